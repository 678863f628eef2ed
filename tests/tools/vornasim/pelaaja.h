// The verbs' test player: a game on the scripted player with a data folder of its own, running
// `--act` verbs as vornasim does and keeping the lines they print.
#pragma once

#include "game_start.h"
#include "options.h"
#include "run.h"

#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vorna::test {

struct Pelaaja {
    TestPeli t;
    TilapäinenKansio kansio;
    std::ostringstream ulos;
    sim::Toimija toimija{t.p, kansio.kansiot, ulos, sim::pääikkunaIlmanNäyttöä(),
                         [this](const std::string& vastaus) { t.ui.vastaukset.push_front(vastaus); }};

    // The first day of a game in summer, with a silo of 100.
    Pelaaja()
    {
        t.m.OhjelmanVersio = 1.5f;
        t.m.Vuodenaika = "Kesä";
        t.m.Päivä = 1;
        t.m.Kuukausi = 6;
        t.m.Vuosi = 1980;
        t.m.SiilonKoko = 100;
        t.m.RatsastustunninHinta = 20; // as the stable's price bar at its first step
    }
    // Runs "VERB:ARG..." as `--act 0:VERB:ARG...` does, its arguments checked first.
    void tee(const std::string& toimi)
    {
        std::string a[] = {"vornasim", "--data", "x", "--load", "x", "--act", "0:" + toimi};
        char* argv[] = {a[0].data(), a[1].data(), a[2].data(), a[3].data(), a[4].data(), a[5].data(), a[6].data()};
        const sim::Luettu l = sim::lueValinnat(7, argv);
        ASSERT_EQ(l.virhe, "") << toimi;
        sim::pelaa(l.valinnat, toimija, [] {});
    }
    // The lines printed so far.
    std::string rivit() const { return ulos.str(); }
};

} // namespace vorna::test
