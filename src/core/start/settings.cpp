// The settings file and the last save's name.
#include "core/start/settings.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/text_file.h"

#include <algorithm>
#include <cmath>

namespace vorna {

const std::array<Asetus, 9> asetukset = {{
    {"Resoluutio800", &Muuttujat::Resoluutio800, nullptr, 0, 0, 1},
    {"Animaatiot", &Muuttujat::Animaatiot, nullptr, 1, 0, 1},
    {"Odotusaika", nullptr, &Muuttujat::Odotusaika, 50, 0, 100},
    {"OmaKursori", &Muuttujat::OmaKursori, nullptr, 1, 0, 1},
    {"Musiikki", &Muuttujat::Musiikki, nullptr, 1, 0, 1},
    {"SatunnainenBiisi", &Muuttujat::SatunnainenBiisi, nullptr, 1, 0, 1},
    {"Autotallennus", &Muuttujat::Autotallennus, nullptr, 1, 0, 1},
    {"Äänitehosteet", &Muuttujat::Äänitehosteet, nullptr, 1, 0, 1},
    {"SäästäProsessoria", &Muuttujat::SäästäProsessoria, nullptr, 1, 0, 1},
}};

namespace {
// Nine short lines, or one: anything bigger is no file of the game.
constexpr size_t pieniTiedosto = 64 * 1024;

void oletukseksi(Muuttujat& m, const Asetus& a)
{
    if (a.totuus)
        m.*a.totuus = a.oletus != 0;
    else
        m.*a.luku = a.oletus;
}
} // namespace

void asetaAsetus(Muuttujat& m, const Asetus& a, std::string_view rivi)
{
    if (a.totuus) {
        m.*a.totuus = parseBool(rivi);
        return;
    }
    double arvo = roundHalfEven(parseNumber(rivi));
    m.*a.luku = static_cast<int16_t>(std::clamp<double>(arvo, a.pienin, a.suurin));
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
    for (size_t i = 0; i < asetukset.size(); ++i) {
        const Asetus& a = asetukset[i];
        if (i >= rivit.size()) {
            for (size_t j = i; j < asetukset.size(); ++j)
                oletukseksi(p.m, asetukset[j]);
            return raportoi(p, std::string(alkuLatausPaikka), AjoVirhe(Virhe::LuettuYliLopun));
        }
        try {
            asetaAsetus(p.m, a, rivit[i]);
        } catch (const AjoVirhe& e) {
            oletukseksi(p.m, a);
            if (!raportoi(p, std::string(alkuLatausPaikka), e))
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
