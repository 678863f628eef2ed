// The horse stable: the pasture crowding with its colour, and the price bar.
#include "core/animals/stable.h"

#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;

namespace {
constexpr Väri vihreä{50, 200, 50}, keltainen{200, 200, 80}, punainen{200, 50, 50};
}

TEST(Stable, CrowdingAndColour)
{
    struct Case { float laidun; int32_t tammat, oriit; const char* näkyy; Väri väri; };
    for (Case c : {Case{0, 1, 0, "100", punainen}, {4, 12, 0, "75", keltainen}, {4, 6, 5, "68", vihreä},
                   {4, 16, 0, "100", punainen}, {4, 40, 3, "100", punainen}, {2, 0, 0, "0", vihreä},
                   {0, 0, 0, "0", vihreä}, {2.5f, 7, 2, "90", keltainen}}) {
        Muuttujat m;
        m.Laidunmaa = c.laidun;
        m.Eläinmäärät[E::Hevonen][G::Naaraat] = c.tammat;
        m.Eläinmäärät[E::Hevonen][G::Urokset] = c.oriit;
        const LaitumenLukemat l = laitumenLukemat(m);
        EXPECT_EQ(l.KapasiteettiZ, c.näkyy) << c.laidun << " ha, " << c.tammat + c.oriit;
        EXPECT_EQ(l.väri, c.väri) << c.laidun << " ha, " << c.tammat + c.oriit;
        EXPECT_EQ(l.Hevonenz, std::to_string(c.tammat + c.oriit));
    }
    // The figure the lessons take is clamped too, not only the one on show: 201 horses on room
    // for 200 are 100 %, 199 are 99.5 %.
    for (auto [hevosia, käyttö] : {std::pair{201, 100.0}, {199, 99.5}, {1, 0.5}}) {
        Muuttujat m;
        m.Laidunmaa = 50;
        m.Eläinmäärät[E::Hevonen][G::Naaraat] = hevosia;
        EXPECT_DOUBLE_EQ(laitumenKäyttö(m), käyttö) << hevosia;
    }
    // The colour follows the whole percent on show: 74.9 % is still green.
    EXPECT_EQ(käytönVäri(74), vihreä);
    EXPECT_EQ(käytönVäri(99), keltainen);
}

TEST(Stable, PriceBarPositions)
{
    TestPeli t;
    t.m.Äänitehosteet = true;
    t.m.RatsastustunninHinta = 60;
    const int hinnat[] = {20, 40, 60, 80, 100};
    for (int asento = 0; asento <= 4; ++asento) {
        EXPECT_EQ(AsetaTuntihinta(t.p, asento), std::to_string(hinnat[asento]));
        EXPECT_EQ(t.m.RatsastustunninHinta, hinnat[asento]);
        EXPECT_EQ(t.m.Hevostalli.rulla, asento);
    }
    EXPECT_EQ(t.ui.äänet.size(), 5u);
    EXPECT_EQ(test::viimeinen(t.ui.äänet), "siirto");
    AsetaTuntihinta(t.p, 7); // no price of its own: the last one stands
    EXPECT_EQ(t.m.RatsastustunninHinta, 100);
    AsetaTuntihinta(t.p, 5); // nor has the position just past the last
    EXPECT_EQ(t.m.RatsastustunninHinta, 100);
}

// The race button's notice and the race cost panel, word for word, with the panel's print columns.
TEST(Stable, RaceNoticeAndCostPanel)
{
    EXPECT_STREQ(raviIlmoitus, "HUOM! Tämä vornan versio on ainoastaan väliversio, koska sitä haluttiin jakoon. Ravi "
                               "ei ole toiminnassa ja saattaa olla, ettei edes tule olemaan lopullisessa pelissä, "
                               "koska veikkaus tuottaa yllättävän paljon ongelmia.");
    const std::pair<const char*, int> rivit[] = {
        {"Trailerin vuokraus        : 100", 4}, {"Bensakulut raviradalle   : 20", 4}, {"Osallistumis kustannus  : 50", 4},
        {"______________________________________", 0}, {"Yhteensä : 170", 19}, // print columns 5, 1 and 20
    };
    ASSERT_EQ(ravinKustannukset.size(), std::size(rivit));
    for (size_t i = 0; i < std::size(rivit); ++i) {
        EXPECT_EQ(ravinKustannukset[i].teksti, rivit[i].first);
        EXPECT_EQ(ravinKustannukset[i].sisennys, rivit[i].second) << i;
    }
}

// The main window's stable button needs the stable built and a mare: stallions alone do not open it.
TEST(Stable, TheButtonNeedsTheStableAndAMare)
{
    struct Case { uint8_t taso; int32_t tammat, oriit; bool auki; };
    for (Case c : {Case{1, 1, 0, true}, {0, 3, 3, false}, {2, 0, 3, false}}) {
        Muuttujat m;
        m.Rakennus[RakennusLaji::Hevostalli] = c.taso;
        m.Eläinmäärät[E::Hevonen][G::Naaraat] = c.tammat;
        m.Eläinmäärät[E::Hevonen][G::Urokset] = c.oriit;
        EXPECT_EQ(talliAuki(m), c.auki) << int(c.taso) << " " << c.tammat << " " << c.oriit;
    }
}
