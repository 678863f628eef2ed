// The farmer's life story at the end of a game.
#include "core/status/end_of_game.h"

#include "core/animals/animal_tables.h"
#include "core/daycycle/stars_goal.h"
#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"

#include <array>
#include <span>

namespace vorna {

// The question Eläkkeelle asks before the story is shown.
const char* const eläkeKysymys = "Haluatko varmasti siirtyä eläkkeelle?";

namespace {

namespace T = TyöntekijäLaji;

// The workers the story counts.
constexpr std::array<T::Arvo, 13> tarinanTyöntekijät = {
    T::Puutarhuri, T::Leipuri,  T::Teurastaja, T::Metsuri,      T::Kirvesmies,   T::Ompelija,    T::Meijerityöntekijä,
    T::Vahtikoira, T::Siivooja, T::Mylläri,    T::Kirjanpitäjä, T::Tallimestari, T::Viinimestari,
};
// The story counts the levels of the first eleven buildings (the beehives and the packing plant
// not).
constexpr int tarinanRakennuksia = 11;

// Links a goal's exact name to the sentence that describes it.
struct Tavoiteteksti {
    std::string_view tavoite;
    std::string_view teksti;
};
constexpr std::array<Tavoiteteksti, 3> tavoitteet = {{
    {"Vapaa", "Menestyä mahdollisimman hyvin maataloudessa."},
    {"Miljoona", "Kerätä mahdollisimman nopeasti miljoonan."},
    {"10 vuotta", "Kerätä mahdollisimman paljon omaisuutta 10:ssä vuodessa."},
}};

// A table row: the text of the first row whose lower bound the value reaches.
struct Porras {
    double alaraja;
    std::string_view teksti;
};

// Walks every row and keeps the last bound that the value reaches, so the rows must rise. For
// example, 75000 points in vapaanTuomio picks the 50000 row.
std::string_view porras(std::span<const Porras> portaat, double arvo)
{
    std::string_view t;
    for (const Porras& p : portaat)
        if (arvo >= p.alaraja)
            t = p.teksti;
    return t;
}

// The lowest bound, so the first row of a table catches any finite value.
constexpr double ääretön = -1e300;

constexpr std::array<Porras, 5> vapaanTuomio = {{
    {ääretön, "et ehtinyt saavuttaa mitään tavoitteita. tulet elämään köyhyydessä."},
    {10000, " saavutit itsellesi surkean eläkkeen, jolla ei tee mitään."},
    {50000, " saavutit itsellesi pienehkön maatilan ja eläkkeen."},
    {100000, " saavutit itsellesi kohtalaisen maatilan ja sopivan eläkkeen."},
    {200000, "saavutit itsellesi valtavan omaisuuden sekä mukavan eläkerahaston."},
}};
// The bounds are inclusive: exactly 40000 points gives the good pension sentence.
constexpr std::array<Porras, 3> kymmenenTuomio = {{
    {ääretön, "Et saavuttanut 10 vuodessa aikaan paljoa mitään!"},
    {40000, "Ehdit 10 vuoden aikana saavuttaa itsellesi hyvän eläkkeen."},
    {100000, "Ehdit 10 vuoden aikana kerätä itsellesi valtavan omaisuuden!"},
}};
// The million's verdict by the year it was reached.
constexpr std::array<Porras, 3> miljoonanTuomio = {{
    {ääretön, "Ehdit kerätä miljoonan todella nopeasti kasaan!"},
    {1985, "Ehdit kerätä miljoonan keskiverto nopeudella."},
    {1990, "Ehdit kerätä miljoonasi liian hitaasti."},
}};
constexpr std::string_view eiMiljoonaa = "Et edes saanut kerättyä koko miljoonaa kasaan.";

// The money word; a net cash of nothing or less gets the smallest.
struct Yläporras {
    double yläraja; // up to and including
    std::string_view teksti;
};
// The first row whose upper bound the value does not pass is chosen. So 10000 gives "vaivaiset"
// and 10001 gives "sopivat".
constexpr std::array<Yläporras, 6> rahasanat = {{
    {10000, "vaivaiset"},
    {50000, "sopivat"},
    {100000, "mukavat"},
    {200000, "mahtavat"},
    {500000, "valtavat"},
    {1e300, "älyttömät"},
}};
constexpr std::array<Yläporras, 6> arvosanat = {{
    {10000, "Loppujen lopuksi olit vain surkea maanviljelijä, jolla ei ole tulevaisuutta."},
    {50000, "Sinusta ei vain ole kunnon maanviljelijäksi."},
    {100000, "Osaat maatilan hoidon, mutta et menesty taloudellisesti."},
    {200000, "Olet ihan hyvä maanviljelijä, joka osaa myös menestyä taloudellisesti."},
    {400000, "Olet todella taitava maanviljelijä ja osaat ottaa taloudellisen hyödyn irti."},
    {1e300, "Olet todella hyvä maanviljelijä joka osaa sijoituksilla tienata omaisuuden!"},
}};

// A value above every bound falls back to the last row's text.
std::string_view yläporras(std::span<const Yläporras> portaat, double arvo)
{
    for (const Yläporras& p : portaat)
        if (arvo <= p.yläraja)
            return p.teksti;
    return portaat.back().teksti;
}

// A line of a count table: the text around the count, for counts from `ala` (inclusive) below
// `ylä` (exclusive) unless the row says otherwise; every row whose range holds the count is
// printed.
struct Määrärivi {
    double ala;
    double ylä;
    std::string_view alku;
    std::string_view loppu;
    bool määrä = true;      // the count stands between the two parts
    bool alaPois = false;   // above `ala`, not from it
    bool yläMukaan = false; // up to `ylä` and with it
};

constexpr double paljon = 1e300;
// Zero animals gives only the sentence without a count, and exactly 10 falls in the "ainoastaan"
// row.
constexpr std::array<Määrärivi, 6> eläinrivit = {{
    {ääretön, 1, "Et omista yhtään eläintä, joka on surkeasti!", "", false},
    {1, 10, "Omistat vaivaiset ", " eläintä."},
    {10, 50, "Omistat ainoastaan ", " eläintä."},
    {50, 100, "Omistat kohtalaiset ", " eläintä."},
    {100, 200, "Omistat mukavat ", " eläintä"},
    {200, paljon, "Omistat valtavat ", " eläintä, joka on suurtilallisen merkki."},
}};
// The bounds are building levels summed: 1 to 4, 5 to 8, and 9 and up.
constexpr std::array<Määrärivi, 4> rakennusrivit = {{
    {ääretön, 1, "Et rakentanut tilallesi yhtään rakennusta!", "", false},
    {1, 5, "Rakensit tilallesi vaivaiset ", " rakennusta."},
    {5, 9, "Rakennutit tilallesi mukavat", " rakennusta."},
    {9, paljon, "Rakennutit tilallesi valtavat ", " rakennusta!"},
}};
// Land between 50 and 100 hectares gets a line of its own.
constexpr std::array<Määrärivi, 5> maarivit = {{
    {ääretön, 1, "Et omistanut yhtään hehtaaria maata, joka on todella huonosti!", "", false},
    {0, 10, "Maata omistit vain vaivaiset ", " hehtaaria.", true, true},
    {10, 50, "Omistit maata kohtalaiset ", " hehtaaria."},
    {50, 100, "Omistit maata mukavat ", " hehtaaria.", true, false, true},
    {100, paljon, "Omistit maata valtavat ", " hehtaaria, joka on hyvin!", true, true},
}};
constexpr std::array<Määrärivi, 3> työntekijärivit = {{
    {ääretön, 1, "Sinulla ei ole yhtään työntekijää.", "", false},
    {1, 10, "Sinulla on ", " alaista palkkalistoilla."},
    {10, paljon, "Sinulla on ", " alaista palkkalistoilla, joka on hyvin."},
}};

void määrärivit(std::vector<std::string>& rivit, std::span<const Määrärivi> taulu, double määrä,
                const std::string& teksti)
{
    for (const Määrärivi& r : taulu)
        if ((r.alaPois ? määrä > r.ala : määrä >= r.ala) && (r.yläMukaan ? määrä <= r.ylä : määrä < r.ylä))
            rivit.push_back(std::string(r.alku) + (r.määrä ? teksti + std::string(r.loppu) : ""));
}

// An unknown goal gives an empty description line.
std::string_view tavoiteteksti(std::string_view tavoite)
{
    for (const Tavoiteteksti& t : tavoitteet)
        if (t.tavoite == tavoite)
            return t.teksti;
    return "";
}

} // namespace

std::vector<std::string> tarinanRivit(const Muuttujat& m)
{
    // Net worth is cash minus the loan plus the deposit, worked out as a float.
    const float netto = m.Raha - m.Laina + m.Talletus;
    const long long eläimet = aikuisiaYhteensä(m);
    long long rakennukset = 0;
    // Sums the level counts of buildings 0 to 10.
    for (int b = 0; b < tarinanRakennuksia; ++b)
        rakennukset += m.Rakennus[b];
    const float maa = m.Metsä + m.Pelto + m.Joutomaa;
    long long työntekijät = 0;
    for (T::Arvo k : tarinanTyöntekijät)
        työntekijät += m.Työntekijät[k];
    const bool miljoona = m.Tavoite == "Miljoona";

    std::string tuomio;
    // Below a million net, the verdict is eiMiljoonaa whatever the year. The "10 vuotta" goal is
    // judged by points in its own table, and any other goal string is judged by the free table.
    if (miljoona) {
        tuomio = miljoonanNetto(m) < 1000000.0 ? std::string(eiMiljoonaa) : std::string(porras(miljoonanTuomio, m.Vuosi));
    } else if (m.Tavoite == "10 vuotta") {
        tuomio = porras(kymmenenTuomio, m.Pisteet);
    } else {
        tuomio = porras(vapaanTuomio, m.Pisteet);
    }

    // The years come from Vuosi - 1980; for example, 1992 gives "12 vuoden".
    std::vector<std::string> rivit = {
        "",
        "         Sinun tarinasi:",
        "",
        "    Aloitit maatalous uran vuonna 1980 ja jäit",
        "   eläkkeelle vuonna " + toText(m.Vuosi) + ". Tavoitteenasi oli ",
        "        " + std::string(tavoiteteksti(m.Tavoite)),
        "          ja näiden " + toText(static_cast<int>(m.Vuosi) - 1980) + " vuoden",
        "  aikana " + tuomio,
    };
    // The million goal leaves out the money line.
    if (!miljoona)
        rivit.push_back("  Rahaa sinulle jäi kouraan " + std::string(yläporras(rahasanat, netto)) + " " + toText(netto)
                        + " yhteensä.");
    // Each count goes in as a double for the range tests and as text for the sentence.
    määrärivit(rivit, eläinrivit, static_cast<double>(eläimet), toText(eläimet));
    määrärivit(rivit, rakennusrivit, static_cast<double>(rakennukset), toText(rakennukset));
    määrärivit(rivit, maarivit, maa, toText(maa));
    määrärivit(rivit, työntekijärivit, static_cast<double>(työntekijät), toText(työntekijät));
    // The closing grade is judged by points, whatever the goal.
    rivit.push_back(std::string(yläporras(arvosanat, m.Pisteet)));
    rivit.push_back("");
    rivit.push_back("       Loppu.......");
    return rivit;
}

std::vector<std::string> LoppuJuttu(Peli& p)
{
    Muuttujat& m = p.m;
    // The popup is closed before anything else, even when no story follows.
    SuljePelinPonnahdus(p); // the game has ended
    // Only the free goal skips a second story. Under any other goal, a repeat call adds the lines
    // to Tarina again.
    if (m.Tavoite == "Vapaa" && m.Tilanne.TarinaNäkyy)
        return {};
    // Set before the lines are built; from then on PonnahdusSuljettu gives no window to return to.
    m.Tilanne.TarinaNäkyy = true;
    std::vector<std::string> rivit = tarinanRivit(m);
    // The same lines are appended to the story record and also returned to the caller.
    m.Tilanne.Tarina.insert(m.Tilanne.Tarina.end(), rivit.begin(), rivit.end());
    return rivit;
}

std::vector<std::string> Eläkkeelle(Peli& p)
{
    SoitaWav(p, "klik");
    // Any reply but "Kyllä" returns an empty story and changes nothing.
    if (Kysy(p, eläkeKysymys) != "Kyllä")
        return {};
    return LoppuJuttu(p);
}

} // namespace vorna
