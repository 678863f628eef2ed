// vornasim: runs days of the game without windows, with the player's actions, for developers.
//   vornasim --data DIR (--name NAME --difficulty 0|1|2 --goal 0|1|2 | --load SAVE) [--days N]
//            [--answers yes|no] [--act D:VERB[:ARG...]]... [--save NAME]
// Prints the event lines, the actions with their notices and lines, the end-of-game story as
// "story: ..." lines and the finished game's "rank LIST PLACE", then "date D.M.YYYY" and
// "cash X". Exits 1 when an error report was raised, 2 on a usage error (before any file is
// touched), 3 when the game (or the next one of "new-game") could not be started, loaded or saved.
#include "game_start.h"
#include "headless_ui.h"
#include "options.h"
#include "run.h"

#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/state/numerics.h"
#include "core/status/end_of_game.h"

#include <iostream>

using namespace vorna;

int main(int argc, char** argv)
{
    const sim::Luettu luettu = sim::lueValinnat(argc, argv);
    const sim::Valinnat& v = luettu.valinnat;
    if (v.apua) {
        sim::tulostaKäyttö(std::cout, "vornasim: runs the game without windows.\n");
        return 0;
    }
    if (!luettu.virhe.empty()) {
        std::cerr << "vornasim: " << luettu.virhe << "\n(vornasim --help lists the options and verbs)\n";
        return 2;
    }
    const Kansiot kansiot{v.data, v.data};
    Muuttujat m;
    Random rnd;
    sim::TulostavaUi ui(std::cout, std::cerr, v.vastaus);
    Peli p{m, rnd, ui};

    if (!sim::käynnistä(p, kansiot))
        return 3;
    const bool alkoi = v.uusiPeli() ? sim::uusiPeli(p, kansiot, v.nimi, v.vaikeus, v.tavoite, v.tähdet) : sim::avaa(p, kansiot, v.lataa);
    if (!alkoi) {
        std::cerr << "vornasim: the game could not be started\n";
        return 3;
    }
    Päivänkulku kulku(naapuritPelille(kansiot));
    kulku.naapurit().LoppuJuttu = [](Peli& p) {
        for (const std::string& rivi : LoppuJuttu(p))
            std::cout << "story: " << rivi << '\n';
    };
    sim::Toimija toimija{p, kansiot, std::cout, sim::pääikkunaIlmanNäyttöä(),
                         [&ui](const std::string& vastaus) { ui.vastaaKerran(vastaus); }};
    sim::pelaa(v, toimija, [&] {
        kulku.SeuraavaPäivä(p);
        if (ui.raporttiAuki) { // the player closes the month's report before the next day
            ui.raporttiAuki = false;
            SuljeKuukausiRaportti(p);
        }
    });
    if (toimija.pysäytetty)
        return 3;
    if (!v.tallenna.empty() && m.Tilanne.TarinaNäkyy)
        sim::eiSaatavilla(toimija, "--save", "the game has ended: the save panel does not open");
    else if (!v.tallenna.empty() && !sim::tallenna(p, kansiot, v.tallenna)) {
        std::cerr << "vornasim: the save failed\n";
        return 3;
    }
    if (m.Tilanne.TarinaNäkyy)
        sim::sijoitaListalle(toimija);
    std::cout << "date " << int(m.Päivä) << '.' << int(m.Kuukausi) << '.' << m.Vuosi << '\n';
    std::cout << "cash " << toText(m.Raha) << '\n';
    return ui.virheraportteja > 0 ? 1 : 0;
}
