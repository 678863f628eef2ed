// The run of vornasim and vornashot.
#include "run.h"

#include "core/highscores/ranking.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace vorna::sim {

void pelaa(const Valinnat& v, Toimija& t, const std::function<void()>& päivä)
{
    // Pointers into `v.toimet`, so `v` must outlive the run; the stable sort keeps the given order
    // among actions of the same day.
    std::vector<const Toimi*> toimet;
    for (const Toimi& x : v.toimet)
        toimet.push_back(&x);
    std::stable_sort(toimet.begin(), toimet.end(), [](const Toimi* a, const Toimi* b) { return a->päivä < b->päivä; });
    auto seuraava = toimet.begin();
    for (long d = 0;; ++d) {
        // With --days 2: day 0's actions, a day, day 1's actions, a day, day 2's actions, then
        // return, so exactly --days days run and day N's actions run after the last.
        for (; seuraava != toimet.end() && (*seuraava)->päivä == d; ++seuraava) {
            const Verbi& verbi = *(*seuraava)->verbi;
            t.ulos << "act: " << (*seuraava)->teksti << '\n';
            // After the story only the status window's verbs still run.
            if (t.p.m.Tilanne.TarinaNäkyy && verbi.ikkuna != "Tilanne")
                eiSaatavilla(t, verbi.nimi, "the game has ended: the status window shows the story and does not close");
            else
                verbi.toimi(t, (*seuraava)->arvot);
            if (t.pysäytetty)
                return;
        }
        // Every action not yet run is reported unavailable, each with its "act:" line.
        if (t.p.m.Tilanne.TarinaNäkyy) { // the story told: the player goes to the lists
            for (; seuraava != toimet.end(); ++seuraava) {
                t.ulos << "act: " << (*seuraava)->teksti << '\n';
                eiSaatavilla(t, (*seuraava)->verbi->nimi, "the days ended with the story");
            }
            return;
        }
        if (d == v.päivät)
            return;
        päivä();
    }
}

void sijoitaListalle(Toimija& t)
{
    const EnnätysNäkymä n = LaskeListat(t.p, t.kansiot);
    // The list is named by the stem of its table's file; "none" when no list applies.
    const std::string lista = n.laji ? pelinPolku({}, n.laji->tiedosto).stem().string() : "none";
    t.ulos << "rank " << lista << ' ' << (n.uusiSija ? std::to_string(*n.uusiSija) : "none") << '\n';
    SuljeListat(t.p, t.kansiot, n);
}

} // namespace vorna::sim
