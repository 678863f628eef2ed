// The settings file and the last save's name.
#include "core/start/settings.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/text_file.h"

namespace vorna {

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
// Nine short lines, or one: anything bigger is no file of the game.
constexpr size_t pieniTiedosto = 64 * 1024;
} // namespace

void asetaAsetus(Muuttujat& m, const Asetus& a, std::string_view rivi)
{
    if (a.totuus)
        m.*a.totuus = parseBool(rivi);
    else
        m.*a.luku = parseInt16(rivi);
}

bool LueAsetukset(Peli& p, const Kansiot& kansiot)
{
    std::optional<std::string> tavut;
    try {
        tavut = readSmallFile(dataTiedosto(kansiot, "Asetukset.dat"), pieniTiedosto);
    } catch (const AjoVirhe& e) {
        if (!raportoi(p, std::string(alkuLatausPaikka), e))
            return false;
        tavut = std::string();
    }
    if (!tavut) {
        p.ui.ilmoitusLaatikko(
            "Vorna ei löytänyt \\Data kansiosta Asetukset.dat tiedostoa. Tähän ei ole muuta syytä, "
            "kuin että olet poistanut sen jotenkin, tai tiedoston lataamisessa on tullut virheitä. Jos "
            "tämä virhesanoma ei poistu jatkossa, asenna vorna uudelleen ja ota yhteyttä pelin "
            "tekijään.");
        return true;
    }
    const std::vector<std::string> rivit = textLines(*tavut);
    const std::string paikka(alkuLatausPaikka);
    std::string puskuri;
    for (size_t i = 0; i < asetukset.size(); ++i) {
        if (i < rivit.size())
            puskuri = rivit[i];
        else if (!raportoi(p, paikka, AjoVirhe(Virhe::LuettuYliLopun)))
            return false;
        try {
            asetaAsetus(p.m, asetukset[i], puskuri);
        } catch (const AjoVirhe& e) {
            if (!raportoi(p, paikka, e))
                return false;
        }
    }
    return true;
}

std::string LueViimeTallennus(Peli& p, const Kansiot& kansiot)
{
    const std::optional<std::string> tavut = readSmallFile(dataTiedosto(kansiot, "Savetus.dat"), pieniTiedosto);
    if (!tavut) {
        p.ui.ilmoitusLaatikko(
            "Vorna ei löytänyt edellisen tilanteen tallennus tiedostoa. Älä yritä tällä kertaa jatkaa "
            "edellistä tilannetta, vaan jos haluat avata tilanteen avaa se itse pelin aikana ja "
            "tallenna uudestaan. Tämän jälkeen tätä virhesanomaa ei pitäisi tulla. Jos saat "
            "ilmoituksen kuitenkin jatkossakin. Ota yhteyttä pelin tekijään.");
        return {};
    }
    const std::vector<std::string> rivit = textLines(*tavut);
    if (rivit.empty())
        throw AjoVirhe(Virhe::LuettuYliLopun);
    if (!kelvollinenTallennusNimi(rivit.front()))
        return {};
    return rivit.front();
}

} // namespace vorna
