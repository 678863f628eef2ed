// Continuing the last save.
#include "core/start/continue_game.h"

#include "core/start/new_game.h"
#include "core/state/error_reporter.h"
#include "core/state/save_game.h"
#include "core/state/tables.h"
#include "core/state/window_creation.h"

#include <functional>
#include <vector>

namespace vorna {

// Continues the last save in three stretches of steps, each run by ajaVaiheittain: set-up before
// the load, the load itself under vartioitu, and window dressing after it. Each stretch is a
// vector of closures built up front that capture the game, view and folders by reference, so they
// must run within JatkaPeliä. Only the pre-load steps and the load can send the player back to the
// start window. Once the save is open, a stop skips only the remaining dressing. The error count
// VirheLaskuri gathered along the way chooses the closing warning and is then cleared.
const std::array<int16_t, TyöntekijäLaji::Lukumäärä> jatkonPalkat = {
    0, 4000, 5000, 5000, 7000, 5000, 5000, 5000, 100, 3000, 3000, 3000, 7000, 3000, 5000, 4000, 4000};

namespace {

using Vaihe = std::function<void()>;
const std::string paikka = "Alku formi. Jatka tilannetta.";

void latausVaroitus(Peli& p)
{
    // Five or more errors give the serious warning, one to four the milder one, and none gives no
    // notice.
    if (p.m.VirheLaskuri >= 5)
        p.ui.ilmoitusLaatikko("Tilanteen avauksessa syntyi pahoja ongelmia, jotka vaikuttavat pelaamiseen. "
                              "Pelin uudelleen käynnistäminen ja jopa asentaminen on suositeltavaa.");
    else if (p.m.VirheLaskuri >= 1)
        p.ui.ilmoitusLaatikko("Tilanteen avauksessa syntyi ongelma, joka saattaa vaikuttaa pelissä. "
                              "Uudelleen lataaminen saattaa korjata tilanteen");
}

std::vector<Vaihe> ennenLatausta(Peli& p, AloitusNäkymä& n)
{
    Muuttujat& m = p.m;
    return {
        [&] { n.palkkiAskel(175); },
        [&] {
            // Starts at 1, so the first worker kind's wage is left as it was.
            for (int k = 1; k < TyöntekijäLaji::Lukumäärä; ++k)
                m.Palkka[k] = jatkonPalkat[k];
        },
        [&] {
            AsetaNormaaliPalkat(m);
            AsetaLihamäärät(m);
        },
        [&] { n.vaiheTeksti("Jatketaan edellistä.."); },
        [&] {
            m.PakkaamoMaxTuotanto = 1000.0f;
            m.PakkaamoLaatu = 0.1f;
        },
        [&] {
            LuoIkkunat(p, nappiKuvat);
            n.lataaNappikuvat();
        },
    };
}

std::vector<Vaihe> latauksenJälkeen(Peli& p, const Kansiot& kansiot, AloitusNäkymä& n)
{
    Muuttujat& m = p.m;
    std::vector<Vaihe> s = {
        [&] { n.vaiheTeksti("Avataan pelin kursorit.."); },
        [&] {
            // Without the own cursor, the step creates no cursor windows and loads nothing.
            if (!m.OmaKursori)
                return;
            LuoIkkunat(p, kursoriKohteet);
            n.lataaKursorit();
        },
        [&] { n.palkkiAskel(175); },
        [&] { AsetaPerusHinnat(p); },
        [&] { n.tähtiKuvat(m.TähtiJärjestelmä, m.Tähdet); },
    };
    // One step per window picture, with a progress step between consecutive pictures but none
    // after the last. The index is captured by value because the loop variable is gone when the
    // steps run.
    for (size_t i = 0; i < ikkunaKuvat.size(); ++i) {
        s.push_back([&, i] {
            LuoIkkuna(p, ikkunaKuvat[i].ikkuna);
            n.pue(ikkunaKuvat[i]);
        });
        if (i + 1 < ikkunaKuvat.size())
            s.push_back([&] { n.palkkiAskel(175); });
    }
    s.push_back([&] {
        if (!m.Musiikki)
            return;
        // A negative index from ensimmäinenBiisi plays nothing.
        int x = ensimmäinenBiisi(p.rnd, n.biisejä());
        if (x >= 0)
            n.soitaBiisi(x);
    });
    s.push_back([&] { n.palkkiAskel(175); });
    s.push_back([&] {
        // The error_code overload keeps a missing temp file from throwing; its result is ignored.
        std::error_code ec;
        std::filesystem::remove(pelinPolku(kansiot, "\\Data\\temp.dat"), ec);
    });
    s.push_back([&] { vuodenaikaVaihe(m, n); });
    s.push_back([&] { n.Keli(); });
    s.push_back([&] { n.palkkiAskel(175); });
    return s;
}

} // namespace

bool JatkaPeliä(Peli& p, const Kansiot& kansiot, const std::string& viime, AloitusNäkymä& n)
{
    Muuttujat& m = p.m;
    // A stop here runs palautaAlku and returns before the save is opened.
    if (!ajaVaiheittain(p, paikka, ennenLatausta(p, n), [&] { n.palautaAlku(); }))
        return false;
    LuoIkkuna(p, "Tilanne"); // the save-name box is the status window's
    m.Tilanne.Kohde = viime;
    bool avattu = false;
    vartioitu(p, paikka, [&] { avattu = AvaaTilanne(p, kansiot); });
    if (!avattu) { // the load has told the player why
        // Cleared so the failed attempt's errors do not carry into the next start.
        m.VirheLaskuri = 0;
        n.palautaAlku();
        return false;
    }
    // The game is open: a stop at a report only skips the rest of the dressing.
    ajaVaiheittain(p, paikka, latauksenJälkeen(p, kansiot, n));
    // Run as a stretch of its own, so the hand-over and readings still happen when the dressing
    // stretch was stopped.
    ajaVaiheittain(p, paikka, {[&] { n.luovuta(); }, [&] { n.Päivitälukemat(); }});
    // The warning reads the count before it is cleared below.
    latausVaroitus(p);
    m.VirheLaskuri = 0;
    return true;
}

} // namespace vorna
