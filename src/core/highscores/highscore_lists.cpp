// The high-score list files: scrambled like the saves, twenty lines of names and values.
#include "core/highscores/highscore_lists.h"

#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"
#include "core/state/scramble.h"
#include "core/state/text_file.h"

#include <algorithm>
#include <cmath>

namespace vorna {

// The million list counts game days from 1.6.1980: its defaults run from five to fourteen years.
const std::array<EnnätysLaji, 3> ennätysLajit = {{
    {"Vapaa", "\\Data\\Topten.dat", "Vapaan uran parhaat 10 maajussia", false,
     {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
    {"Miljoona", "\\Data\\Topmilj.dat", "Nopeiten miljoonan keränneiden top 10", true,
     {1800, 2160, 2520, 2880, 3240, 3600, 3960, 4320, 4680, 5040}},
    {"10 vuotta", "\\Data\\Top10v.dat", "Eniten 10 vuodessa tienanneiden top 10", false,
     {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
}};

const char* const vaurioViesti =
    "Vorna suoritti virhetilan. Todennäköisesti topten listaa on muokattu, tai tiedostossa esiintyi lukema, "
    "jota Vorna ei voinut lukea. Liika pistemäärä saattaa aiheuttaa tämän.";
const char* const tyhjennysKysymys =
    "Olet tyhjentämässä ennätyslistoja!\n\nJatkamalla kaikki ennätykset menetetään\n\n      Oletko asiasta täysin varma ?";
const char* const tyhjennysVirhe = "TopTen sub:issa häiriö tyhjennettäessä listoja. Ilmoita asiasta pelin tekijälle.";

// Linear search by the goal's exact name; returns nullptr for a goal with no list.
const EnnätysLaji* ennätysLaji(std::string_view tavoite)
{
    for (const EnnätysLaji& laji : ennätysLajit)
        if (laji.tavoite == tavoite)
            return &laji;
    return nullptr;
}

// Every place gets the name Testi and the kind's default value for that place.
Ennätyslista oletusLista(const EnnätysLaji& laji)
{
    Ennätyslista lista;
    for (int i = 0; i < ListanPaikkoja; ++i)
        lista[i] = {"Testi", std::to_string(laji.oletusArvot[i])};
    return lista;
}

// Emits all ten names, then all ten values, the layout `LueEnnätyslista` reads back. A place with
// an empty value takes the whole default entry, name included. Example on the million list, where
// lower is better: place 0 holds 2500 and place 1 is empty. The default 2160 would beat 2500, so
// place 1 takes 2500 instead.
std::vector<std::string> listanRivit(const EnnätysLaji& laji, const Ennätyslista& lista)
{
    const Ennätyslista oletus = oletusLista(laji);
    Ennätyslista kokonainen = lista;
    for (int i = 0; i < ListanPaikkoja; ++i) {
        if (!kokonainen[i].arvo.empty())
            continue;
        kokonainen[i] = oletus[i];
        if (i == 0)
            continue;
        // Never better than the place above, so the list stays in its order.
        const double ylempi = std::floor(parseNumber(kokonainen[i - 1].arvo));
        const double oma = laji.oletusArvot[i];
        if (laji.pieninParas ? oma < ylempi : oma > ylempi)
            kokonainen[i].arvo = kokonainen[i - 1].arvo;
    }
    std::vector<std::string> rivit;
    for (const Ennätys& e : kokonainen)
        rivit.push_back(e.nimi);
    for (const Ennätys& e : kokonainen)
        rivit.push_back(e.arvo);
    return rivit;
}

// A read failure or an empty file marks the list damaged. In that case `koskematon` is set only
// when the read failed for a reason other than a missing file or path. After a successful read,
// fewer than twenty lines or any value that does not parse sets both flags. Missing lines leave
// their fields empty.
LuettuLista LueEnnätyslista(const Kansiot& kansiot, const EnnätysLaji& laji)
{
    LuettuLista luettu;
    std::string tavut;
    try {
        tavut = readBytes(pelinPolku(kansiot, laji.tiedosto));
    } catch (const AjoVirhe& e) {
        // Told as an empty file is. No list yet holds nothing to keep: a game enters the empty list.
        luettu.vaurioitunut = true;
        luettu.koskematon = e.numero() != Virhe::EiTiedostoa && e.numero() != Virhe::EiPolkua; // there, but unreadable
        return luettu;
    }
    if (tavut.empty()) { // nothing to keep: a game enters the empty list
        luettu.vaurioitunut = true;
        return luettu;
    }
    const std::vector<std::string> rivit = PuraTiedosto(tavut);
    bool ehjä = rivit.size() >= 2 * ListanPaikkoja;
    for (size_t i = 0; i < ListanPaikkoja; ++i) {
        Ennätys& e = luettu.lista[i];
        if (i < rivit.size())
            e.nimi = rivit[i];
        if (ListanPaikkoja + i < rivit.size())
            e.arvo = rivit[ListanPaikkoja + i];
        try {
            parseNumber(e.arvo);
        } catch (const AjoVirhe&) {
            ehjä = false;
        }
    }
    luettu.vaurioitunut = luettu.koskematon = !ehjä;
    return luettu;
}

void KirjoitaEnnätyslista(const Kansiot& kansiot, const EnnätysLaji& laji, const Ennätyslista& lista)
{
    writeBytesAtomically(pelinPolku(kansiot, laji.tiedosto), SekoitaTiedosto(listanRivit(laji, lista)));
}

bool TallennaEnnätyslista(Peli& p, const Kansiot& kansiot, const EnnätysLaji& laji, const Ennätyslista& lista,
                          bool uusiEnnätys)
{
    // Loops until the write succeeds. Without a new record, a failure is reported once and false
    // is returned, since nothing is lost. With a new record, the player is asked after each
    // failure, and any answer other than Kyllä gives up with false.
    for (;;) {
        try {
            KirjoitaEnnätyslista(kansiot, laji, lista);
            return true;
        } catch (const AjoVirhe& e) {
            const std::filesystem::path polku = pelinPolku(kansiot, laji.tiedosto);
            std::error_code ec;
            // The reason names a folder sitting at the file's path, or else gives the error's own
            // text. The error_code overload keeps this test from throwing.
            const std::string syy = std::filesystem::is_directory(polku, ec)
                ? ", sillä tiedoston " + polku.string() + " paikalla on kansio. Siirrä kansio pois sen tieltä."
                : " (" + e.selite() + ").";
            if (!uusiEnnätys) { // the file keeps the list as it was: nothing to lose
                Ilmoita(p, "Ennätyslistaa ei voitu tallentaa" + syy + "\n\nListalle ei tullut uutta ennätystä, "
                           "joten mitään ei menetetty.");
                return false;
            }
            if (Kysy(p, "Ennätyslistaa ei voitu tallentaa" + syy + "\n\nUusi ennätys menetetään, ellei tallennus "
                        "onnistu. Yritetäänkö uudelleen?") != "Kyllä")
                return false;
        }
    }
}

bool TyhjennäListat(Peli& p, const Kansiot& kansiot)
{
    SoitaWav(p, "klik");
    // Only the answer Ei cancels; any other answer goes on to clear the lists.
    if (Kysy(p, tyhjennysKysymys) == "Ei")
        return false;
    std::vector<FileContents> tiedostot;
    // All three lists are rebuilt from their defaults and handed over together in one write call.
    // On failure the player gets an error message and the function returns false.
    for (const EnnätysLaji& laji : ennätysLajit)
        tiedostot.push_back({pelinPolku(kansiot, laji.tiedosto), SekoitaTiedosto(listanRivit(laji, oletusLista(laji)))});
    try {
        writeFilesAtomically(tiedostot);
    } catch (const AjoVirhe&) {
        p.ui.ilmoitusLaatikko(tyhjennysVirhe);
        return false;
    }
    return true;
}

} // namespace vorna
