// One event day with a chosen event number and scripted draws, on a quiet summer farm.
#pragma once

#include "core/daycycle/daycycle_fixture.h"
#include "core/daycycle/random_events.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

namespace vorna::test {

struct Sattumakoe {
    TestPeli t;
    Naapurit naapurit;
    int neuvotteluja = 0;

    Sattumakoe()
    {
        hiljainenTila(t.m);
        t.m.Äänitehosteet = true;
        naapurit.Palkkaneuvottelut = [this](Peli&) { ++neuvotteluja; };
    }

    // An event day: no wage talks, the daily roll 1, the number N, then the event's own draws,
    // which must all be taken and no more.
    int16_t aja(int N, std::initializer_list<float> tapahtumanArvot)
    {
        std::deque<float> arvot{0.9f, 0.0f, (static_cast<float>(N) - 0.5f) / 60.0f};
        arvot.insert(arvot.end(), tapahtumanArvot);
        const uint64_t odotetut = t.rnd.nostoja() + arvot.size();
        t.rnd.käsikirjoita(arvot);
        const int16_t numero = Sattumat(t.p, naapurit);
        EXPECT_FALSE(t.rnd.käsikirjoitusKesken()) << "numero " << N;
        EXPECT_EQ(t.rnd.nostoja(), odotetut) << "numero " << N;
        return numero;
    }

    // Nothing was shown or heard.
    bool hiljaista() const
    {
        return t.ui.tapahtumat.empty() && t.ui.ponnahdukset.empty() && t.ui.äänet.empty();
    }
    std::string kuva() const { return t.ui.ponnahdusKuvat.empty() ? "" : t.ui.ponnahdusKuvat.back(); }
    std::string teksti() const { return t.ui.ponnahdukset.empty() ? "" : t.ui.ponnahdukset.back(); }
};

inline std::string sattumaKuva(const std::string& tiedosto) { return "\\Kuvat\\sattumat\\" + tiedosto; }

} // namespace vorna::test
