// The settings file and the last save's name.
#include "core/start/settings.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/text_file.h"

namespace vorna {

// Reads the settings file and the last save's name, both as the leading lines of data files
// converted from Windows-1252. Each row of asetukset maps a line, by position, to a Boolean or a
// 16-bit member of Muuttujat. Exactly one of each row's two pointers is set, and asetaAsetus
// chooses by that. LueAsetukset converts line i into row i, so the file's line order must match
// the table.
const std::array<Asetus, 9> asetukset = {{
    {"Resoluutio800", &Muuttujat::Resoluutio800, nullptr},
    {"Animaatiot", &Muuttujat::Animaatiot, nullptr},
    {"Odotusaika", nullptr, &Muuttujat::Odotusaika},
    {"OmaKursori", &Muuttujat::OmaKursori, nullptr},
    {"Musiikki", &Muuttujat::Musiikki, nullptr},
    {"SatunnainenBiisi", &Muuttujat::SatunnainenBiisi, nullptr},
    {"Autotallennus", &Muuttujat::Autotallennus, nullptr},
    {"Äänitehosteet", &Muuttujat::Äänitehosteet, nullptr},
    {"SäästäProsessoria", &Muuttujat::SäästäProsessoria, nullptr},
}};

namespace {
// A line of the files read here is a few letters: a longer one keeps this much.
constexpr size_t pisinRivi = 64 * 1024;

// The first `count` lines of a data file, as the game's UTF-8 texts, and what stands at its name.
Alkurivit lueAlku(const Kansiot& kansiot, std::string_view nimi, size_t count)
{
    // Reads at most count lines, each capped at pisinRivi; the conversion comes after, so the cap
    // counts the file's bytes.
    Alkurivit alku = readFirstLines(dataTiedosto(kansiot, nimi), count, pisinRivi);
    for (std::string& rivi : alku.rivit)
        rivi = cp1252ToUtf8(rivi);
    return alku;
}
} // namespace

void asetaAsetus(Muuttujat& m, const Asetus& a, std::string_view rivi)
{
    // If the parse throws, the member is never assigned and keeps its value.
    if (a.totuus)
        m.*a.totuus = parseBool(rivi);
    else
        m.*a.luku = parseInt16(rivi);
}

bool LueAsetukset(Peli& p, const Kansiot& kansiot)
{
    const std::string paikka(alkuLatausPaikka);
    Alkurivit alku;
    // Only a failure to open the file is caught here, as a single report.
    try {
        alku = lueAlku(kansiot, "Asetukset.dat", asetukset.size());
    } catch (const AjoVirhe& e) { // one report of why the file does not open; the settings stay
        return raportoi(p, paikka, e);
    }
    // A missing file is shown in a notice, not reported, and counts as success with the current
    // settings kept.
    if (alku.laji == Tiedostolaji::Puuttuu) {
        p.ui.ilmoitusLaatikko(
            "Vorna ei löytänyt \\Data kansiosta Asetukset.dat tiedostoa. Tähän ei ole muuta syytä, "
            "kuin että olet poistanut sen jotenkin, tai tiedoston lataamisessa on tullut virheitä. Jos "
            "tämä virhesanoma ei poistu jatkossa, asenna vorna uudelleen ja ota yhteyttä pelin "
            "tekijään.");
        return true;
    }
    if (alku.laji != Tiedostolaji::Tiedosto)
        return raportoi(p, paikka, eiTiedosto(dataTiedosto(kansiot, "Asetukset.dat"), alku.laji));
    std::string puskuri;
    for (size_t i = 0; i < asetukset.size(); ++i) {
        if (i < alku.rivit.size())
            puskuri = alku.rivit[i];
        else if (!raportoi(p, paikka, AjoVirhe(Virhe::LuettuYliLopun)))
            return false;
        try {
            asetaAsetus(p.m, asetukset[i], puskuri);
        } catch (const AjoVirhe& e) {
            // A line that fails to convert is reported, and going on moves to the next setting.
            if (!raportoi(p, paikka, e))
                return false;
        }
    }
    return true;
}

std::string LueViimeTallennus(Peli& p, const Kansiot& kansiot)
{
    // Here a failure to open the file is not caught, and an empty file throws, so both go to the
    // caller.
    const Alkurivit alku = lueAlku(kansiot, "Savetus.dat", 1);
    if (alku.laji != Tiedostolaji::Tiedosto) {
        p.ui.ilmoitusLaatikko(
            "Vorna ei löytänyt edellisen tilanteen tallennus tiedostoa. Älä yritä tällä kertaa jatkaa "
            "edellistä tilannetta, vaan jos haluat avata tilanteen avaa se itse pelin aikana ja "
            "tallenna uudestaan. Tämän jälkeen tätä virhesanomaa ei pitäisi tulla. Jos saat "
            "ilmoituksen kuitenkin jatkossakin. Ota yhteyttä pelin tekijään.");
        return {};
    }
    if (alku.rivit.empty())
        throw AjoVirhe(Virhe::LuettuYliLopun);
    // An invalid name is dropped silently, unlike a missing file.
    if (!kelvollinenTallennusNimi(alku.rivit.front()))
        return {};
    return alku.rivit.front();
}

} // namespace vorna
