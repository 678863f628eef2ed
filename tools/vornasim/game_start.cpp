// How vornasim starts and saves a game.
// TEMPORARY: the settings reading and the new-game set-up of the start window, and the status
// window's steps after a load, have not landed yet; until they do, this file reads the settings by
// their order, sets up a new game's start values itself (without the market's start jitter) and
// follows a load as the status window does. The save and the load themselves are the game's own.
#include "game_start.h"

#include "core/animals/herd_condition.h"
#include "core/daycycle/weather.h"
#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"
#include "core/state/text_file.h"

#include <filesystem>

namespace vorna::sim {

bool lueAsetukset(Peli& p, const Kansiot& kansiot)
{
    const auto polku = dataTiedosto(kansiot, "Asetukset.dat");
    if (!std::filesystem::exists(polku))
        return true;
    const auto rivit = readTextLines(polku);
    bool Muuttujat::*totuudet[] = {&Muuttujat::Resoluutio800, &Muuttujat::Animaatiot};
    for (size_t i = 0; i < 2 && i < rivit.size(); ++i)
        p.m.*totuudet[i] = parseBool(rivit[i]);
    if (rivit.size() > 2)
        p.m.Odotusaika = parseInt16(rivit[2]);
    bool Muuttujat::*loput[] = {nullptr, &Muuttujat::Musiikki, &Muuttujat::SatunnainenBiisi,
                                &Muuttujat::Autotallennus, &Muuttujat::Äänitehosteet,
                                &Muuttujat::SäästäProsessoria};
    for (size_t i = 3; i < 9 && i < rivit.size(); ++i)
        if (loput[i - 3])
            p.m.*loput[i - 3] = parseBool(rivit[i]);
    return true;
}

bool uusiPeli(Peli& p, const std::string& nimi, int vaikeustaso, int tavoite)
{
    Muuttujat& m = p.m;
    const int d = vaikeustaso;
    m.Pelaaja = nimi;
    m.Tavoite = std::string(tavoitteenTeksti[tavoite]);
    m.Vaikeustaso = static_cast<uint8_t>(d);
    m.Raha = d == 0 ? 15000.0f : d == 1 ? 10000.0f : 8000.0f;
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = 1980;
    m.Vuodenaika = "Kesä";
    m.Lämpötila = 20;
    m.NavetanKoko = static_cast<float>(7 - d);
    m.SiilonKoko = static_cast<float>(150 - 50 * d);
    m.VarastonKoko = static_cast<float>(150 - 50 * d);
    m.MetsääJäljellä = 100;
    m.TähtiJärjestelmä = true;
    m.Varasto[TuoteLaji::Rehu] = static_cast<float>(50 - 10 * d);
    m.RatsastustunninHinta = 60;
    m.PakkaamoLaatu = 1.0f;
    AsetaNormaaliPalkat(m);
    for (int k = 1; k < TyöntekijäLaji::Lukumäärä; ++k)
        m.Palkka[k] = m.NormaaliPalkka[normaaliPalkkaLajiksi[k]];
    AsetaPerusHinnat(p);
    AsetaLihamäärät(m);
    m.Käyrät.Rahatila.push_back(toText(m.Raha));
    Keli(p);
    EläintenKunto(p);
    m.VirheLaskuri = 0;
    return true;
}

bool avaa(Peli& p, const Kansiot& kansiot, const std::string& nimi)
{
    p.m.Tilanne.Kohde = nimi;
    if (!AvaaTilanne(p, kansiot))
        return false;
    Muuttujat& m = p.m;
    AsetaPerusHinnat(p);
    AsetaNormaaliPalkat(m);
    AsetaLihamäärät(m);
    if (auto kausi = vuodenaikaKuukaudelle(m.Kuukausi); !kausi.empty())
        m.Vuodenaika = std::string(kausi);
    Keli(p);
    m.VirheLaskuri = 0;
    Ilmoita(p, "Tilanne avattu onnistuneesti");
    EläintenKunto(p);
    return true;
}

bool tallenna(Peli& p, const Kansiot& kansiot, const std::string& nimi)
{
    p.m.Tilanne.Kohde = nimi;
    return TallennaTilanne(p, kansiot);
}

} // namespace vorna::sim
