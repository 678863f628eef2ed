// Names of the index orders, and the price, wage and yield tables.
#include "core/state/tables.h"

#include "core/state/numerics.h"

#include <algorithm>
#include <functional>

namespace vorna {

// Each name table is indexed by the matching enum's Arvo, so its order must follow that enum.
const std::array<std::string_view, TuoteLaji::Lukumäärä> tuotteenNimi = {
    "Maito", "Liha", "Villa", "Kananmuna", "Turkki", "Rehu", "Puu", "Lauta", "Vihannes", "Juusto",
    "Jauho", "Vilja", "Lannoite", "Leipä", "Vaate", "Makkara", "Leivos", "Marja", "Viini", "Hunaja",
};

const std::array<std::string_view, TyöntekijäLaji::Lukumäärä> työntekijänNimi = {
    "Nahkuri", "Puutarhuri", "Leipuri", "Teurastaja", "Metsuri", "Kirvesmies", "Ompelija",
    "Meijerityöntekijä", "Vahtikoira", "Siivooja", "Mylläri", "Kirjanpitäjä", "Tallimestari",
    "Siementäjä", "Viinimestari", "Mehiläishoitaja", "Varastotyöntekijä",
};

// tarvikeNimellä searches this table by exact text and the index found is the Tarvike value; the
// group limits Kaivo and PakkaamonLiukuhihna fall at positions 5 and 23.
const std::array<std::string_view, Tarvike::Lukumäärä> tarvikkeenNimi = {
    "Palohälyttimet", "Sähkö paimenpoika", "Varashälyttimet", "Energiansäästövalot",
    "Suuri lämminvesivaraaja", "Kaivo", "UV-Valot", "Hautomo", "Kerimäkone", "Kutomakone",
    "Teollisuusrukki", "Lypsykone", "Separointikone", "Pastörointikammio", "Kirnu", "Lantasäiliö",
    "Teollisuusuuni", "Kastelujärjestelmä", "Automaattinen syöttölinjasto", "Kylmiö",
    "Käymissäiliö", "Turkiskuivaamo", "Kaavintakone", "Pakkaamon liukuhihna", "Traktori",
    "Puimuri", "Metsäkone", "Lannoitus kärry", "Ojittaja", "Myrkky kärry",
};

const std::array<std::string_view, SääKuva::Lukumäärä> sääKuvanNimi = {
    "Aurinkoinen", "Aurinkopuolipilvinen", "Aurinkopilvinen", "Pilvinen", "Sadekuuro",
    "Sateinen", "Lumisateinen", "Lumipyry", "Ukkonen", "Raekuuro",
};

// For each worker kind in TyöntekijäLaji order, the trade whose normal wage it is compared with in
// LaskeTyytyväisyys.
const std::array<NormaaliPalkkaLaji::Arvo, TyöntekijäLaji::Lukumäärä> normaaliPalkkaLajiksi = {
    NormaaliPalkkaLaji::Nahkuri, NormaaliPalkkaLaji::Puutarhuri, NormaaliPalkkaLaji::Leipuri,
    NormaaliPalkkaLaji::Teurastaja, NormaaliPalkkaLaji::Metsuri, NormaaliPalkkaLaji::Kirvesmies,
    NormaaliPalkkaLaji::Ompelija, NormaaliPalkkaLaji::Meijerityöntekijä,
    NormaaliPalkkaLaji::Vahtikoira, NormaaliPalkkaLaji::Siivooja, NormaaliPalkkaLaji::Mylläri,
    NormaaliPalkkaLaji::Kirjanpitäjä, NormaaliPalkkaLaji::Tallimestari,
    NormaaliPalkkaLaji::Siementäjä, NormaaliPalkkaLaji::Viinimestari,
    NormaaliPalkkaLaji::Mehiläishoitaja, NormaaliPalkkaLaji::Varastotyöntekijä,
};

// Both goal texts share the Pelimoodi index, so the start window's list row and the stored Tavoite
// text correspond.
const std::array<std::string_view, Pelimoodi::Lukumäärä> tavoitteenTeksti = {
    "Vapaa", "Miljoona", "10 vuotta",
};
const std::array<std::string_view, Pelimoodi::Lukumäärä> tavoitteenListaTeksti = {
    "Vapaa ura, ei rajoituksia", "Kerää miljoonasta käteistä", "10 vuoden omaisuuden keruu",
};
const std::array<std::string_view, Vaikeusaste::Lukumäärä> vaikeusasteenNimi = {
    "Helppo", "Normaali", "Vaikea",
};

// Panel order, not TuoteLaji order: row 0 is the egg line, and Rehu's line is labelled as a
// purchase, "OstaRehu".
const std::array<KirjanpitoRivi, TuoteLaji::Lukumäärä> kirjanpitoRivit = {{
    {"MyyMuna", "Muna", TuoteLaji::Kananmuna},
    {"MyyMaito", "Maito", TuoteLaji::Maito},
    {"MyyLiha", "Liha", TuoteLaji::Liha},
    {"MyyVilla", "Villa", TuoteLaji::Villa},
    {"MyyTurkki", "Turkki", TuoteLaji::Turkki},
    {"OstaRehu", "Osta Rehua", TuoteLaji::Rehu},
    {"MyyPuu", "RaakaPuu", TuoteLaji::Puu},
    {"MyyVihannes", "Vihannes", TuoteLaji::Vihannes},
    {"MyyVilja", "Vilja", TuoteLaji::Vilja},
    {"MyyLanta", "Lanta", TuoteLaji::Lannoite},
    {"MyyJuusto", "Juusto", TuoteLaji::Juusto},
    {"MyyMakkara", "Makkara", TuoteLaji::Makkara},
    {"MyyVaate", "Vaate", TuoteLaji::Vaate},
    {"MyyLeivos", "Leivos", TuoteLaji::Leivos},
    {"MyyLauta", "Lauta", TuoteLaji::Lauta},
    {"MyyLeipä", "Leipä", TuoteLaji::Leipä},
    {"MyyJauho", "Jauho", TuoteLaji::Jauho},
    {"MyyMarja", "Marja", TuoteLaji::Marja},
    {"MyyViini", "Viini", TuoteLaji::Viini},
    {"MyyHunaja", "Hunaja", TuoteLaji::Hunaja},
}};

// The same five values the save's entry 119 accepts as steps of 20 from 20 to 100.
const std::array<int16_t, 5> ratsastustunninHinnat = {20, 40, 60, 80, 100};

TarvikeRyhmä tarvikkeenRyhmä(int tarvike)
{
    // Inclusive upper ends: items up to Kaivo (0..5), then up to PakkaamonLiukuhihna (6..23), the
    // rest machines; a negative number also lands in the first group.
    if (tarvike <= Tarvike::Kaivo)
        return TarvikeRyhmä::Tarvikkeita;
    if (tarvike <= Tarvike::PakkaamonLiukuhihna)
        return TarvikeRyhmä::Lisälaitteet;
    return TarvikeRyhmä::Työkoneet;
}

std::vector<std::string>& ryhmänLista(TarvikkeetListat& listat, TarvikeRyhmä ryhmä)
{
    switch (ryhmä) {
    case TarvikeRyhmä::Tarvikkeita: return listat.Tarvikkeita;
    case TarvikeRyhmä::Lisälaitteet: return listat.Lisälaitteet;
    // Work machines and any value outside the enum fall through to Työkoneet.
    case TarvikeRyhmä::Työkoneet: break;
    }
    return listat.Työkoneet;
}

int tarvikeNimellä(std::string_view nimi)
{
    // Linear search; the position found is the item number, and no match gives -1.
    const auto i = std::find(tarvikkeenNimi.begin(), tarvikkeenNimi.end(), nimi);
    return i == tarvikkeenNimi.end() ? -1 : static_cast<int>(i - tarvikkeenNimi.begin());
}

void alustaTarvikelistat(TarvikkeetListat& listat)
{
    // Starts from empty lists so a repeated call does not duplicate names.
    listat = TarvikkeetListat{};
    for (int i = 0; i < Tarvike::Lukumäärä; ++i)
        ryhmänLista(listat, tarvikkeenRyhmä(i)).emplace_back(tarvikkeenNimi[i]);
    // Aura is added after the loop, so it comes after every numbered machine.
    listat.Työkoneet.emplace_back(aura);
}

void rakennaTarvikelistat(Muuttujat& m)
{
    TarvikkeetListat& t = m.Tarvikkeet;
    // All lists, Tavarat included, are emptied first; every item then lands in exactly one list,
    // owned or in its group.
    t = TarvikkeetListat{};
    for (int i = 0; i < Tarvike::Lukumäärä; ++i) {
        std::string nimi(tarvikkeenNimi[i]);
        if (m.OmatTarvikkeet[i])
            t.Tavarat.push_back(std::move(nimi));
        else
            ryhmänLista(t, tarvikkeenRyhmä(i)).push_back(std::move(nimi));
    }
}

std::string_view vuodenaikaKuukaudelle(int kuukausi)
{
    switch (kuukausi) {
    case 11: case 12: case 1: case 2: return "Talvi";
    case 3: case 4: return "Kevät";
    case 5: case 6: case 7: case 8: return "Kesä";
    case 9: case 10: return "Syksy";
    // Any month outside 1..12 gives an empty view, which KuukausiEteenpäin tests for before
    // setting the season.
    default: return {};
    }
}

namespace {

// Product base prices at difficulty 0 and their drop per difficulty step (Rehu rises).
struct Hinta {
    int16_t perus;
    int16_t muutos;
};
// Row i serves product i; level d gives perus + muutos * d, e.g. {1500, -10} at level 2 gives
// 1480, while the positive {3, 1} row rises to 5.
constexpr std::array<Hinta, TuoteLaji::Lukumäärä> tuoteHinnat = {{
    {5, -1}, {16, -2}, {5, -1}, {4, -1}, {1500, -10}, {3, 1}, {125, -4}, {135, -4}, {14, -2},
    {53, -3}, {12, -2}, {5, -1}, {3, -1}, {34, -3}, {60, -3}, {25, -2}, {40, -3}, {10, -2},
    {30, -3}, {23, -3},
}};

// Land base prices per hectare, computed in the order Pelto, Metsä, Joutomaa, Laidunmaa.
struct MaaHinta {
    MaaLaji::Arvo laji;
    int16_t perus;
    int16_t muutos;
};
// Land grows dearer with difficulty: Pelto at level 2 is 10000 + 2000 * 2 = 14000.
constexpr std::array<MaaHinta, MaaLaji::Lukumäärä> maaHinnat = {{
    {MaaLaji::Pelto, 10000, 2000},
    {MaaLaji::Metsä, 10000, 2000},
    {MaaLaji::Joutomaa, 5000, 1000},
    {MaaLaji::Laidunmaa, 8000, 1500},
}};

// Copied as is; seed prices do not vary with difficulty.
constexpr std::array<float, KasviLaji::Lukumäärä> siemenHinnat = {
    0.5f, 0.2f, 0.35f, 0.1f, 0.12f, 0.15f, 0.13f, 1.0f};

// Equipment that raises product prices, tested in this order.
struct Lisä {
    Tarvike::Arvo tarvike;
    TuoteLaji::Arvo tuote;
    int16_t määrä;
};
// Bonuses add on top of the difficulty prices and several may hit one product: owning
// Separointikone, Pastörointikammio and Kirnu adds 3 to Maito, and both fur machines add 150 to
// Turkki.
constexpr std::array<Lisä, 14> tarvikeLisät = {{
    {Tarvike::Kutomakone, TuoteLaji::Vaate, 1},
    {Tarvike::Teollisuusrukki, TuoteLaji::Villa, 1},
    {Tarvike::Separointikone, TuoteLaji::Maito, 1},
    {Tarvike::Pastörointikammio, TuoteLaji::Maito, 1},
    {Tarvike::Kirnu, TuoteLaji::Juusto, 1},
    {Tarvike::Kirnu, TuoteLaji::Maito, 1},
    {Tarvike::Lantasäiliö, TuoteLaji::Lannoite, 1},
    {Tarvike::Teollisuusuuni, TuoteLaji::Leipä, 1},
    {Tarvike::Teollisuusuuni, TuoteLaji::Leivos, 1},
    {Tarvike::Kylmiö, TuoteLaji::Makkara, 2},
    {Tarvike::Kylmiö, TuoteLaji::Liha, 1},
    {Tarvike::Käymissäiliö, TuoteLaji::Viini, 2},
    {Tarvike::Turkiskuivaamo, TuoteLaji::Turkki, 100},
    {Tarvike::Kaavintakone, TuoteLaji::Turkki, 50},
}};

constexpr std::array<int16_t, NormaaliPalkkaLaji::Lukumäärä> normaalitPalkat = {
    100, 6000, 7000, 4000, 5000, 5000, 5000, 5000, 5000, 3000, 3000, 3000, 3000, 100, 5000, 3000, 4000};

constexpr std::array<int16_t, LihaLaji::Lukumäärä> lihaa = {90, 140, 70, 80, 40, 45, 10, 12};

// One statement of the price set-up: a failure shows its message and the next one runs.
void hintaLause(Peli& p, const std::function<void()>& lause)
{
    // Only AjoVirhe is caught; each statement's assignment happens after its checks, so a throw
    // leaves the target at its earlier value.
    try {
        lause();
    } catch (const AjoVirhe& e) {
        p.m.VirhePaikka = "Sub:eissa Perushintoja määritellessä.";
        std::string t = "Vorna suoritti vikatilan perus hintojen määrittelyssä.\n";
        // An overflow gets its own text; any other error shows its number and description.
        if (e.numero() == Virhe::Ylivuoto) {
            t += "Jokin arvo hinnoissa ylitti maksimi rajan.\n"
                 "Jos tämä viesti ei tullut tilannetta ladattaessa, ilmoita asiasta pelin tekijälle.\n";
        } else {
            t += "Vian numero : " + std::to_string(e.numero()) + ". Vika selite : " + e.selite()
                + "\nVorna yrittää jatkaa peliä normaalisti, mutta vika saattaa aiheuttaa tilanteessasi "
                  "häiriöitä.\nIlmoita tästä viasta pelin tekijälle.";
        }
        // After the box the function returns normally, so the caller's loop goes on with the next
        // statement.
        p.ui.ilmoitusLaatikko(t);
    }
}

} // namespace

void AsetaPerusHinnat(Peli& p)
{
    Muuttujat& m = p.m;
    // Held as long long so muutos * d is computed wide and only its result is checked to 16 bits.
    const long long d = m.Vaikeustaso;
    // Base product prices first: the equipment bonuses below add to these values and would be
    // overwritten if run before them.
    for (int i = 0; i < TuoteLaji::Lukumäärä; ++i)
        hintaLause(p, [&] {
            m.PerusHinta[i] = checked16(tuoteHinnat[i].perus + checked16(tuoteHinnat[i].muutos * d));
        });
    for (const MaaHinta& h : maaHinnat)
        hintaLause(p, [&] { m.MaaPerusHinta[h.laji] = checked16(h.perus + checked16(h.muutos * d)); });
    m.SiemenHinta = siemenHinnat;
    // Each owned item adds its bonus through its own hintaLause, so one overflow does not stop the
    // rest.
    for (const Lisä& l : tarvikeLisät)
        if (m.OmatTarvikkeet[l.tarvike])
            hintaLause(p, [&] { m.PerusHinta[l.tuote] = checked16(m.PerusHinta[l.tuote] + l.määrä); });
}

void AsetaNormaaliPalkat(Muuttujat& m) { m.NormaaliPalkka = normaalitPalkat; }

void AsetaLihamäärät(Muuttujat& m) { m.Lihamäärät = lihaa; }

} // namespace vorna
