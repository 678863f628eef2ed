// The windows' load-time draws: made once when a window is created, in the game's order.
#include "core/state/window_creation.h"

#include "core/state/window_creation_tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

namespace {

// A program just started: no window exists yet.
struct Alusta : TestPeli {
    Alusta() { ui.luodut = {}; }
};

} // namespace

TEST(WindowCreation, DrawsOnceAtCreationAndAgainAfterUnload)
{
    struct Tapaus {
        const char* ikkuna;
        float r;
        const char* kuva;
    };
    const Tapaus tapaukset[] = {
        {"Pankki", 0.0f, "\\kuvat\\otsikko1.jpg"},    {"Käyrät", 0.34f, "\\kuvat\\otsikko2.jpg"},
        {"Tilanne", 0.99f, "\\kuvat\\otsikko3.jpg"},  {"Message", 0.49f, "\\kuvat\\peltosumu.jpg"},
        {"Message", 0.5f, "\\kuvat\\peltosumu2.jpg"},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(std::string(t.ikkuna) + " " + std::to_string(t.r));
        Alusta a;
        a.rnd.käsikirjoita({t.r, 0.0f});
        LuoIkkuna(a.p, t.ikkuna);
        LuoIkkuna(a.p, t.ikkuna); // a second touch finds it
        EXPECT_EQ(a.rnd.nostoja(), 1u);
        EXPECT_EQ(luontiKuva(a.p, t.ikkuna), t.kuva);
        PuraIkkuna(a.p, t.ikkuna);
        EXPECT_EQ(luontiKuva(a.p, t.ikkuna), "");
        LuoIkkuna(a.p, t.ikkuna); // loaded again: its load draws again
        EXPECT_EQ(a.rnd.nostoja(), 2u);
    }

    Alusta hiljaiset; // windows whose load draws nothing
    for (const char* ikkuna : {"Hevostalli", "Raportti", "Topten", "Kylvö", "ikkuna", "Alku"})
        LuoIkkuna(hiljaiset.p, ikkuna);
    EXPECT_EQ(hiljaiset.rnd.nostoja(), 0u);
    EXPECT_EQ(luontiKuva(hiljaiset.p, "Hevostalli"), "");
}

// The main window, made during the start-up, creates the cash sign and the twelve windows it
// blackens; the eight of them with a header draw it in that order.
TEST(WindowCreation, TheMainWindowsLoadCreatesItsWindowsInOrder)
{
    Alusta a;
    const std::array<const char*, 8> järjestys = {"Eläimet",  "Käyrät",      "Pankki",  "Pellot",
                                                  "Työvoima", "Rakennukset", "Tilanne", "Tuotteet"};
    std::deque<float> r;
    for (size_t i = 0; i < järjestys.size(); ++i)
        r.push_back(i % 3 / 3.0f + 0.1f); // headers 1, 2, 3, 1, 2, ...
    a.rnd.käsikirjoita(r);
    LuoIkkuna(a.p, "Vorna");
    EXPECT_EQ(a.rnd.nostoja(), järjestys.size());
    for (size_t i = 0; i < järjestys.size(); ++i)
        EXPECT_EQ(a.ui.luodut.arvo(järjestys[i]), static_cast<int>(i % 3) + 1) << järjestys[i];
    for (std::string_view w : pääikkunanMustat)
        EXPECT_TRUE(a.ui.luodut.olemassa(w)) << w;
    EXPECT_TRUE(a.ui.luodut.olemassa("RahaKyltti"));
}

// The first message creates its window; every answer clicks and then draws the next background.
TEST(WindowCreation, MessagesDrawTheirBackgrounds)
{
    Alusta a;
    a.m.Äänitehosteet = true;
    LuoIkkuna(a.p, "Vorna");
    const uint64_t alussa = a.rnd.nostoja();
    a.rnd.käsikirjoita({0.9f, 0.0f, 0.1f, 0.0f, 0.7f});
    Ilmoita(a.p, "Eka");
    EXPECT_EQ(a.rnd.nostoja(), alussa + 3);
    EXPECT_EQ(a.ui.äänet, std::vector<std::string>{"klik1"});
    EXPECT_EQ(luontiKuva(a.p, "Message"), "\\kuvat\\peltosumu.jpg");
    Ilmoita(a.p, "Toka");
    EXPECT_EQ(a.rnd.nostoja(), alussa + 5);
    EXPECT_EQ(luontiKuva(a.p, "Message"), "\\kuvat\\peltosumu2.jpg");
}

TEST(WindowCreationTables, EveryWindowListedOnce)
{
    std::set<std::string_view> nähdyt;
    for (const IkkunanArvonta& a : latausArvonnat)
        EXPECT_TRUE(nähdyt.insert(a.ikkuna).second) << a.ikkuna;
    // The windows the main window blackens, and those a message disables, in their order.
    EXPECT_EQ(std::vector<std::string_view>(pääikkunanMustat.begin(), pääikkunanMustat.end()),
              (std::vector<std::string_view>{"Eläimet", "Vorna", "Hevostalli", "Käyrät", "Pankki", "Pellot", "Työvoima",
                                             "Rakennukset", "Raportti", "Tilanne", "Topten", "Tuotteet"}));
    EXPECT_EQ(std::vector<std::string_view>(viestinEstämät.begin(), viestinEstämät.end()),
              (std::vector<std::string_view>{"Vorna", "Eläimet", "Hevostalli", "ikkuna", "Käyrät", "Pankki", "Pellot",
                                             "RahaKyltti", "Rakennukset", "Raportti", "Tilanne", "Topten", "Tuotteet",
                                             "Työvoima"}));
}
