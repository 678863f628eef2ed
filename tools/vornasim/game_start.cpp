// How vornasim starts and saves a game: the game's own settings reading, new-game set-up, load
// and save, with a start view that shows nothing.
#include "game_start.h"

#include "core/animals/herd_condition.h"
#include "core/daycycle/neighbours.h"
#include "core/daycycle/weather.h"
#include "core/start/continue_game.h"
#include "core/start/new_game.h"
#include "core/start/settings.h"
#include "core/state/save_game.h"
#include "core/state/tables.h"
#include "core/state/window_creation.h"

#include <filesystem>

namespace vorna::sim {

namespace {

// The start window without a screen: the main window's operations are the game's rules.
class HiljainenAloitus : public AloitusNäkymä {
public:
    HiljainenAloitus(Peli& p, const Kansiot& k) : p_(p), k_(k) {}
    void palkkiAskel(float) override {}
    void vaiheTeksti(const std::string&) override {}
    void keskitäLataus() override {}
    void vuodenajanKuva(std::string_view) override {}
    void tähtiKuvat(bool, int) override {}
    void pue(const Pukurivi&) override {}
    void lataaNappikuvat() override {}
    void lataaKursorit() override {}
    void Keli() override { vorna::Keli(p_); }
    void EläintenKunto() override { vorna::EläintenKunto(p_); }
    void Päivitälukemat() override { Naapurit{}.Päivitälukemat(p_); }
    // The songs of the program folder's Midi, as the main window's song list holds them.
    int biisejä() override
    {
        std::error_code ec;
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(pelinPolku(k_, "\\Midi"), ec))
            n += foldCase(e.path().extension().string()) == ".mid";
        return n;
    }
    void soitaBiisi(int) override {}
    void luovuta() override {}
    void päivitäPääikkuna() override {}
    void palautaAlku() override {}

private:
    Peli& p_;
    const Kansiot& k_;
};

} // namespace

bool käynnistä(Peli& p, const Kansiot& kansiot)
{
    p.m.OhjelmanVersio = pelinVersio;
    LuoIkkuna(p, "Vorna"); // made during the intro: its load creates the windows it blackens
    if (!LueAsetukset(p, kansiot))
        return false;
    p.m.VirheLaskuri = 0;
    return true;
}

bool uusiPeli(Peli& p, const Kansiot& kansiot, const std::string& nimi, int vaikeustaso, int tavoite, bool tähdet)
{
    UudenPelinValinnat v;
    v.tähdet = tähdet;
    v.nimi = nimi;
    v.tavoite = std::string(tavoitteenListaTeksti[tavoite]);
    v.vaikeus = std::string(vaikeusasteenNimi[vaikeustaso]);
    HiljainenAloitus näkymä(p, kansiot);
    return HyväksyUusiPeli(p, v) && UusiPeli(p, v, näkymä);
}

// Loads a save as the start window's "Jatka tilannetta" does.
bool avaa(Peli& p, const Kansiot& kansiot, const std::string& nimi)
{
    HiljainenAloitus näkymä(p, kansiot);
    return JatkaPeliä(p, kansiot, nimi, näkymä);
}

bool tallenna(Peli& p, const Kansiot& kansiot, const std::string& nimi)
{
    p.m.Tilanne.Kohde = nimi;
    return TallennaTilanne(p, kansiot);
}

AvauksenNäkymä pääikkunaIlmanNäyttöä()
{
    AvauksenNäkymä n;
    n.Päivitälukemat = [](Peli& p) { Naapurit{}.Päivitälukemat(p); };
    return n;
}

} // namespace vorna::sim
