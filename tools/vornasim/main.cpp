// vornasim: runs days of the game without windows, for developers.
//   vornasim --data DIR (--name NAME --difficulty 0|1|2 --goal 0|1|2 | --load SAVE) [--days N]
//            [--answers yes|no] [--save NAME]
// Prints the event lines, then "date D.M.YYYY" and "cash X". Exits 1 when an error report was
// raised, 2 on a usage error, 3 when the game could not be started, loaded or saved.
#include "game_start.h"
#include "headless_ui.h"

#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/state/numerics.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

using namespace vorna;

struct Valinnat {
    std::string data, nimi, lataa, tallenna;
    int vaikeus = -1, tavoite = -1;
    long päivät = 0;
    std::string vastaus = "Ei";
};

std::optional<long> luku(std::string_view s, long pienin, long suurin)
{
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size() || v < pienin || v > suurin)
        return std::nullopt;
    return v;
}

std::optional<Valinnat> lueValinnat(int argc, char** argv)
{
    Valinnat v;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (i + 1 >= argc)
            return std::nullopt;
        const std::string_view arvo = argv[++i];
        if (a == "--data") v.data = arvo;
        else if (a == "--name") v.nimi = arvo;
        else if (a == "--load") v.lataa = arvo;
        else if (a == "--save") v.tallenna = arvo;
        else if (a == "--difficulty" || a == "--goal") {
            auto n = luku(arvo, 0, 2);
            if (!n)
                return std::nullopt;
            (a == "--difficulty" ? v.vaikeus : v.tavoite) = static_cast<int>(*n);
        } else if (a == "--days") {
            auto n = luku(arvo, 0, 100000000L);
            if (!n)
                return std::nullopt;
            v.päivät = *n;
        } else if (a == "--answers") {
            if (arvo != "yes" && arvo != "no")
                return std::nullopt;
            v.vastaus = arvo == "yes" ? "Kyllä" : "Ei";
        } else
            return std::nullopt;
    }
    const bool uusi = !v.nimi.empty() && v.vaikeus >= 0 && v.tavoite >= 0 && v.lataa.empty();
    const bool vanha = !v.lataa.empty() && v.nimi.empty() && v.vaikeus < 0 && v.tavoite < 0;
    if (v.data.empty() || (!uusi && !vanha))
        return std::nullopt;
    return v;
}

} // namespace

int main(int argc, char** argv)
{
    const auto valinnat = lueValinnat(argc, argv);
    if (!valinnat) {
        std::cerr << "käyttö: vornasim --data DIR (--name NAME --difficulty 0|1|2 --goal 0|1|2 | --load SAVE)"
                     " [--days N] [--answers yes|no] [--save NAME]\n";
        return 2;
    }
    const Valinnat& v = *valinnat;
    const Kansiot kansiot{v.data, v.data};
    Muuttujat m;
    Random rnd;
    sim::TulostavaUi ui(std::cout, std::cerr, v.vastaus);
    Peli p{m, rnd, ui};

    if (!sim::käynnistä(p, kansiot))
        return 3;
    const bool alkoi = v.lataa.empty() ? sim::uusiPeli(p, kansiot, v.nimi, v.vaikeus, v.tavoite) : sim::avaa(p, kansiot, v.lataa);
    if (!alkoi) {
        std::cerr << "vornasim: peliä ei voitu aloittaa\n";
        return 3;
    }
    Päivänkulku kulku(naapuritPelille(kansiot));
    for (long i = 0; i < v.päivät; ++i) {
        kulku.SeuraavaPäivä(p);
        if (ui.raporttiAuki) { // the player closes the month's report before the next day
            ui.raporttiAuki = false;
            SuljeKuukausiRaportti(p);
        }
    }
    if (!v.tallenna.empty() && !sim::tallenna(p, kansiot, v.tallenna)) {
        std::cerr << "vornasim: tallennus epäonnistui\n";
        return 3;
    }
    std::cout << "date " << int(m.Päivä) << '.' << int(m.Kuukausi) << '.' << m.Vuosi << '\n';
    std::cout << "cash " << toText(m.Raha) << '\n';
    return ui.virheraportteja > 0 ? 1 : 0;
}
