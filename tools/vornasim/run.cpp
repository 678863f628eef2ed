// The run of vornasim and vornashot.
#include "run.h"

#include <algorithm>
#include <ostream>

namespace vorna::sim {

void pelaa(const Valinnat& v, Toimija& t, const std::function<void()>& päivä)
{
    std::vector<const Toimi*> toimet;
    for (const Toimi& x : v.toimet)
        toimet.push_back(&x);
    std::stable_sort(toimet.begin(), toimet.end(), [](const Toimi* a, const Toimi* b) { return a->päivä < b->päivä; });
    auto seuraava = toimet.begin();
    for (long d = 0;; ++d) {
        for (; seuraava != toimet.end() && (*seuraava)->päivä == d; ++seuraava) {
            t.ulos << "act: " << (*seuraava)->teksti << '\n';
            (*seuraava)->verbi->toimi(t, (*seuraava)->arvot);
        }
        if (d == v.päivät)
            return;
        päivä();
    }
}

} // namespace vorna::sim
