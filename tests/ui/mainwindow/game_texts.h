// The texts the rules write longest into the message window and the event popup: the wage talks,
// the contract settlement and the random events, each run many times on a farm where all of it
// can happen, with long names and large sums.
#pragma once

#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/contracts/contract_tables.h"
#include "core/contracts/contracts.h"
#include "core/daycycle/random_events.h"
#include "core/daycycle/random_events_tables.h"
#include "core/state/tables.h"
#include "core/workforce/wage_talks.h"
#include "core/workforce/worker_tables.h"
#include "support/busy_farm.h"
#include "support/scripted_ui.h"
#endif

#include <set>
#include <string>

namespace vorna::test {

struct PelinTekstit {
    std::set<std::string> viestit;       // the message window's notices and questions
    std::set<std::string> ponnahdukset;  // the event popup's texts
};

namespace tekstit {

// The busy farm in autumn under a thunderstorm, with every piece of equipment; `i` varies the
// cash, the bookkeeper, the farm's condition and the insurances between runs, since some events
// want one and some the other.
inline void tila(Muuttujat& m, int i)
{
    m = Muuttujat{};
    vilkasTila(m);
    m.Kuukausi = 9;
    m.Vuodenaika = "Syksy";
    m.SäänKuva = SääKuva::Ukkonen;
    m.Raha = std::array{150000.0f, 15000.0f, 60000.0f}[static_cast<size_t>(i % 3)];
    m.Talletus = 0;
    m.Kunto = i % 2 ? 10 : 95;
    m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = i % 2;
    for (int t = 0; t < Tarvike::Lukumäärä; ++t) {
        m.OmatTarvikkeet[t] = true;
        m.Tarvikkeet.Tavarat.emplace_back(tarvikkeenNimi[t]);
    }
    m.Pankki.Vakuutus.fill(i % 4 < 2);
}

inline void kerää(PelinTekstit& tekstit, ScriptedUi& ui)
{
    tekstit.viestit.insert(ui.viestit.begin(), ui.viestit.end());
    tekstit.ponnahdukset.insert(ui.ponnahdukset.begin(), ui.ponnahdukset.end());
    ui.viestit.clear();
    ui.ponnahdukset.clear();
}

} // namespace tekstit

inline PelinTekstit pelinPisimmätTekstit()
{
    PelinTekstit tulos;
    TestPeli t;
    // Wage talks with five-figure wages, answered yes and no in turn.
    for (int i = 0; i < 600; ++i) {
        tekstit::tila(t.m, i);
        t.m.Vaikeustaso = 2;
        t.m.NormaaliPalkka.fill(30000);
        for (const NeuvotteluRivi& r : neuvottelijat) {
            t.m.Työntekijät[r.laji] = 1;
            t.m.Palkka[r.laji] = 30000;
        }
        t.ui.vastaukset = {i % 2 ? "Kyllä" : "Ei"};
        Palkkaneuvottelut(t.p);
        tekstit::kerää(tulos, t.ui);
    }
    // The month's settlement: every product failing its contract and finishing it, with a large fine.
    for (int i = 0; i < 60; ++i) {
        tekstit::tila(t.m, i);
        for (int n = 1; n <= 3; ++n) {
            const SopimusTuote& tuote = sopimusTuotteet[static_cast<size_t>((i * 3 + n) % sopimusTuotteita)];
            t.m.Sopimus[n] = {std::string(tuote.nimi), 1000, 90000, 9000000, 0};
            t.m.Varasto[tuote.tuote] = i % 2 ? 0 : 5000;
        }
        SopimustenTilitys(t.p);
        tekstit::kerää(tulos, t.ui);
    }
    // Every event number on event days, the protection money refused and paid.
    Naapurit naapurit;
    naapurit.Palkkaneuvottelut = [](Peli&) {};
    for (int N = 1; N <= SattumaLaji::Suurin; ++N)
        for (int i = 0; i < 24; ++i) {
            tekstit::tila(t.m, i);
            t.ui.vastaukset = {i % 2 ? "Kyllä" : "Ei"};
            const float numero = (static_cast<float>(N) - 0.5f) / static_cast<float>(SattumaLaji::Suurin);
            t.rnd.käsikirjoita(std::deque<float>{0.9f, 0.0f, numero}); // no wage talk, an event day, N
            Sattumat(t.p, naapurit);
            tekstit::kerää(tulos, t.ui);
        }
    return tulos;
}

} // namespace vorna::test
