// vornasim's options and verbs: the usage errors of --act, and each verb doing what its window's
// control does, on the scripted player.
#include "headless_ui.h"
#include "pelaaja.h"

#include "core/highscores/highscore_lists.h"
#include "core/products/bookkeeper.h"
#include "core/state/file_io.h"
#include "core/state/save_game.h"
#include "core/status/score.h"
#include "support/last_entry.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace vorna;
using namespace vorna::sim;
using test::Pelaaja;
using test::TestPeli;
using test::TilapäinenKansio;
using T = TuoteLaji::Arvo;

namespace {

// Puts "vornasim" in front as the program's own first argument, then hands lueValinnat pointers
// into the strings of a, which stay valid because a is not resized after the loop and outlives the
// call; peliVaaditaan false lets a command line with no game choice pass.
Luettu lue(std::vector<std::string> a, bool peliVaaditaan = true)
{
    a.insert(a.begin(), "vornasim");
    std::vector<char*> argv;
    for (std::string& s : a)
        argv.push_back(s.data());
    return lueValinnat(static_cast<int>(argv.size()), argv.data(), {}, peliVaaditaan);
}

} // namespace

TEST(VornasimOptions, BadActsAreUsageErrorsNamingTheAct)
{
    // These options give the run 10 days, so acts may name days 0 to 10, and "11:save:Eka" falls
    // outside that range.
    const std::vector<std::string> peli = {"--data", "d", "--name", "N", "--difficulty", "1", "--goal", "0", "--days", "10"};
    const struct {
        std::string toimi;
        std::string syy;
    } tapaukset[] = {
        {"0:sel:Maito", "unknown verb 'sel'"},
        {"0:sell", "sell takes sell:PRODUCT, not 0"},
        {"0:sell:Maito:Liha", "not 2"},
        {"0:sell:Maitoo", "'Maitoo' is no PRODUCT"},
        {"0:buy-feed:Rehu", "not 1"},
        {"0:autosell:Maito:all", "'all' is no whole|half|off"},
        {"0:autofeed:yes", "'yes' is no on|off"},
        {"0:save:", "'' is no NAME"},
        {"0:buy-land:Pelto:5", "'5' is no HA"},
        {"0:sell-land:Suo:1", "'Suo' is no KIND"},
        {"0:forest:yes", "'yes' is no on|off"},
        {"11:save:Eka", "day 11 is outside 0..10"},
        {"-1:save:Eka", "'-1' is no day"},
        {"x", "'x' is no day"},
        {"0", "no verb"},
    };
    // A valid "0:open:Eka" goes before each bad act, so the error has to name the act that failed
    // and not just the first one given.
    for (const auto& c : tapaukset) {
        std::vector<std::string> a = peli;
        a.insert(a.end(), {"--act", "0:open:Eka", "--act", c.toimi});
        const std::string virhe = lue(a).virhe;
        // Each error must quote the failing act followed by ": ", and must also contain the
        // expected reason somewhere in the message.
        EXPECT_NE(virhe.find("--act " + c.toimi + ": "), std::string::npos) << virhe;
        EXPECT_NE(virhe.find(c.syy), std::string::npos) << virhe;
    }
}

TEST(VornasimRun, ActsRunBeforeTheirDayInTheOrderGiven)
{
    // Static, so the capture-less lambda in the verb can reach it without capturing anything.
    static std::vector<std::string> loki;
    // A verb that only records its first argument, so the log shows the order in which the acts
    // ran.
    static const Verbi kirjaa{"kirjaa", "", {}, "", [](Toimija&, const Arvot& a) { loki.push_back(a[0]); }};
    Valinnat v;
    v.päivät = 3;
    // The acts are given out of day order: "a" on day 3, "b" on day 0, "c" on day 3 and "d" on day
    // 1.
    for (const auto& [päivä, nimi] : {std::pair{3, "a"}, {0, "b"}, {3, "c"}, {1, "d"}})
        v.toimet.push_back({päivä, &kirjaa, {nimi}, nimi});
    TestPeli t;
    std::ostringstream ulos;
    Toimija toimija{t.p, {}, ulos, {}};
    pelaa(v, toimija, [] { loki.push_back("day"); });
    // Traced: day 0 runs b, then the day; day 1 runs d, then the day; day 2 has no acts; day 3
    // comes after the last of the three days and runs a before c, in the order given.
    EXPECT_EQ(loki, (std::vector<std::string>{"b", "day", "d", "day", "day", "a", "c"}));
    // Each act that runs prints "act: " followed by its last field, here just its name.
    EXPECT_EQ(ulos.str(), "act: b\nact: d\nact: a\nact: c\n");
}

// Once the story is told the status window shows it and does not close: its save panel does not
// open, no other window is reached, and the days are over.
TEST(VornasimRun, AfterTheStoryOnlyTheStatusWindowActs)
{
    Pelaaja p;
    // A yes answer is queued for the scripted player, and the retire act uses it to end the game.
    p.t.ui.vastaukset = {"Kyllä"};
    const Luettu l = lue({"--data", "d", "--load", "x", "--days", "2", "--act", "0:retire", "--act", "0:save:Jälkeen",
                          "--act", "0:sell:Maito", "--act", "2:delete:Jälkeen"});
    ASSERT_EQ(l.virhe, "");
    int päiviä = 0;
    pelaa(l.valinnat, p.toimija, [&] { ++päiviä; });
    // No day is played: the story ends the days while day 0's acts are still running.
    EXPECT_EQ(päiviä, 0);
    const std::string rivit = p.rivit();
    for (const char* rivi : {"act: 0:save:Jälkeen\nunavailable: save: the game has ended: the save panel does not open\n",
                             "act: 0:sell:Maito\nunavailable: sell: the game has ended: the status window shows the "
                             "story and does not close\n",
                             "act: 2:delete:Jälkeen\nunavailable: delete: the days ended with the story\n"})
        EXPECT_NE(rivit.find(rivi), std::string::npos) << rivi << "\n" << rivit;
    // The refused save leaves no file behind.
    EXPECT_FALSE(std::filesystem::exists(p.kansio.data() / "Jälkeen.sav"));
}

// A next game whose name the start window refuses leaves no game: the run stops there.
TEST(VornasimRun, RefusedNextGameStopsTheRun)
{
    Pelaaja p;
    // A settings file is written into the data folder before the run, so the start window that
    // new-game opens finds it.
    writeBytesAtomically(p.kansio.data() / "Asetukset.dat",
                         "False\r\nFalse\r\n50\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n");
    // A one-character name, which the start window refuses with the notice checked at the end of
    // this test.
    const Luettu l = lue({"--data", "d", "--load", "x", "--days", "2", "--act", "0:new-game:\u2603:0:0", "--act",
                          "0:sell:Maito"});
    ASSERT_EQ(l.virhe, "");
    int päiviä = 0;
    pelaa(l.valinnat, p.toimija, [&] { ++päiviä; });
    // The run is stopped, so the later "sell" act is never reached and never prints its "act:"
    // line.
    EXPECT_TRUE(p.toimija.pysäytetty);
    EXPECT_EQ(päiviä, 0);
    EXPECT_NE(p.rivit().find("unavailable: new-game: the next game could not be started"), std::string::npos) << p.rivit();
    EXPECT_EQ(p.rivit().find("act: 0:sell:Maito"), std::string::npos);
    EXPECT_EQ(test::viimeinen(p.t.ui.viestit), "Et voi aloittaa uutta tilannetta, ennenkuin kirjoitat nimesi.");
}

// vornasim's player answers a question as told, but not for ever: the fourth time in a row the
// same question comes it gives up. Anything shown between starts the count again.
TEST(VornasimPlayer, GivesUpAQuestionAskedOverAndOver)
{
    std::ostringstream ulos, virheet;
    TulostavaUi ui(ulos, virheet, "Kyllä");
    Muuttujat m;
    Random rnd;
    Peli peli{m, rnd, ui};
    // A, A, A makes three in a row and B starts the count again, so the next three A's are all
    // still answered.
    for (const char* k : {"A", "A", "A", "B", "A", "A", "A"})
        EXPECT_EQ(Kysy(peli, k), "Kyllä") << k;
    // Anything shown also starts the count again, as the day-change event does here.
    ui.tapahtuma("Päivä vaihtui");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Kysy(peli, "A"), "Kyllä");
    // The fourth A in a row, with nothing shown in between, is answered "Ei".
    ASSERT_EQ(Kysy(peli, "A"), "Ei"); // not for ever

    // A list that cannot be written is tried three times more, then given up.
    TilapäinenKansio k;
    const std::filesystem::path lista = pelinPolku(k.kansiot, ennätysLajit[0].tiedosto);
    // A folder put where the list file should go makes each write attempt fail.
    std::filesystem::create_directory(lista);
    ulos.str("");
    EXPECT_FALSE(TallennaEnnätyslista(peli, k.kansiot, ennätysLajit[0], oletusLista(ennätysLajit[0])));
    const std::string kysymys = "notice: Ennätyslistaa ei voitu tallentaa, sillä tiedoston " + lista.string()
        + " paikalla on kansio.";
    size_t kertoja = 0;
    for (size_t i = ulos.str().find(kysymys); i != std::string::npos; i = ulos.str().find(kysymys, i + 1))
        ++kertoja;
    // Four notices in total: the first attempt plus three more tries.
    EXPECT_EQ(kertoja, 4u) << ulos.str();
}

TEST(VornasimOptions, GameChoiceAndDaysWithoutAGame)
{
    // A new game (name, difficulty and goal) with no --load is enough.
    EXPECT_EQ(lue({"--data", "d", "--name", "N", "--difficulty", "1", "--goal", "0"}).virhe, "");
    // Choosing both a new game and --load is an error.
    EXPECT_NE(lue({"--data", "d", "--name", "N", "--difficulty", "1", "--goal", "0", "--load", "A"}).virhe, "");
    EXPECT_NE(lue({"--data", "d"}).virhe, "");
    // With peliVaaditaan false a run with no game passes, but --days still needs a game.
    EXPECT_EQ(lue({"--data", "d"}, false).virhe, "");
    EXPECT_NE(lue({"--data", "d", "--days", "1"}, false).virhe, "");
    // Leaving out --data is an error even when the game is chosen.
    EXPECT_NE(lue({"--name", "N", "--difficulty", "1", "--goal", "0"}).virhe, "");
    EXPECT_TRUE(lue({"--data", "d", "--help"}).valinnat.apua);
}

TEST(VornasimVerbs, NamesAreUniqueAndHelpListsTheGamesNames)
{
    std::vector<std::string_view> nimet;
    for (const Verbi* v : kaikkiVerbit()) {
        // Each verb name must not appear among the names already collected.
        EXPECT_EQ(std::count(nimet.begin(), nimet.end(), v->nimi), 0) << v->nimi;
        nimet.push_back(v->nimi);
    }
    std::ostringstream ohje;
    tulostaVerbit(ohje);
    // The help text lists the argument patterns and also the game's product names.
    for (const char* s : {"sell-half:PRODUCT", "autosell:PRODUCT:whole|half|off", "delete:NAME", "Kananmuna, Turkki"})
        EXPECT_NE(ohje.str().find(s), std::string::npos) << s;
}

TEST(VornasimVerbs, TradesGoThroughTheInfoBox)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    m.Raha = 1000;
    m.PerusHinta[T::Liha] = 20;
    m.Kurssi[T::Liha] = 1;
    m.Varasto[T::Liha] = 10;
    p.tee("sell:Liha");
    EXPECT_EQ(m.Varasto[T::Liha], 0);
    EXPECT_EQ(m.Raha, 1210);
    EXPECT_EQ(m.KuukausiMyynnit[T::Liha], 210);
    // Worked: Yhteishinta 21 is base price 20 plus Pörssikurssi 1 plus season 0; 10 items × 21 =
    // 210, so cash goes from 1000 to 1210.
    EXPECT_NE(p.rivit().find("info: Liha / Perushinta: 20 / Pörssikurssi: 1 / Vuodenaika : 0 / Yhteishinta: 21 "
                                "/ x Tuotteita : 10 / Yhteensä : 210\n"),
              std::string::npos)
        << p.rivit();

    m.PerusHinta[T::Kananmuna] = 8;
    m.Kurssi[T::Kananmuna] = 2;
    m.Varasto[T::Kananmuna] = 7;
    p.tee("sell-half:Kananmuna");
    // Selling half of the 7 eggs leaves 3 in stock, and cash rises by 35, from 1210 to 1245.
    EXPECT_EQ(m.Varasto[T::Kananmuna], 3);
    EXPECT_EQ(m.Raha, 1245);

    m.PerusHinta[T::Rehu] = 2;
    m.Varasto[T::Rehu] = -5; // the stock labels' refresh after the purchase makes it 0 first
    p.tee("buy-feed");
    EXPECT_EQ(m.Varasto[T::Rehu], 100);
    // The charge is 105 units at a base price of 2, yet the stock ends at 100; no notice is shown
    // when the purchase passes.
    EXPECT_EQ(m.Raha, 1245 - 2 * 105);
    EXPECT_TRUE(p.t.ui.viestit.empty());
}

TEST(VornasimVerbs, RefusalsAreTheWindowsNotices)
{
    Pelaaja p;
    p.t.m.Raha = 1;
    p.t.m.PerusHinta[T::Rehu] = 2;
    p.tee("buy-feed");
    // Cash of 1 is below the price of 2, so the window's notice is shown and no feed is added.
    EXPECT_EQ(p.t.ui.viestit, (std::vector<std::string>{"Rahatilanteesi on 1. Sinulla ei ole varaa"}));
    EXPECT_EQ(p.t.m.Varasto[T::Rehu], 0);
}

TEST(VornasimVerbs, BookkeepersPanelNeedsABookkeeper)
{
    Pelaaja p;
    TuotteetAsetukset& a = p.t.m.Tuotteet;
    p.tee("autosell:Villa:half");
    p.tee("autofeed:on");
    EXPECT_FALSE(a.Myy[T::Villa]);
    EXPECT_FALSE(a.Myy[T::Rehu]);
    // Without a bookkeeper neither toggle changes anything, and Villa keeps its default style
    // tyyliKaikki.
    EXPECT_EQ(a.Tyyli[T::Villa], tyyliKaikki);
    EXPECT_NE(p.rivit().find("unavailable: autosell: no bookkeeper"), std::string::npos);
    EXPECT_NE(p.rivit().find("unavailable: autofeed: no bookkeeper"), std::string::npos);

    p.t.m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
    const struct {
        std::string toimi;
        bool myy;
        std::string_view tyyli;
    } vaiheet[] = {
        {"autosell:Villa:half", true, tyyliPuolet},
        {"autosell:Villa:half", true, tyyliPuolet},
        {"autosell:Villa:whole", true, tyyliKaikki},
        {"autosell:Villa:off", false, tyyliKaikki},
    };
    // Asking for half twice keeps half, because it sets the state rather than toggling it; "off"
    // clears selling but leaves the style at tyyliKaikki.
    for (const auto& v : vaiheet) {
        p.tee(v.toimi);
        EXPECT_EQ(a.Myy[T::Villa], v.myy) << v.toimi;
        EXPECT_EQ(a.Tyyli[T::Villa], v.tyyli) << v.toimi;
    }
    a.Tyyli[T::Maito] = "muu"; // a save can hold any text: the toggle passes through "Kaikki"
    p.tee("autosell:Maito:half");
    EXPECT_EQ(a.Tyyli[T::Maito], tyyliPuolet);
    p.tee("autofeed:on");
    // autofeed works through the Myy flag of Rehu.
    EXPECT_TRUE(a.Myy[T::Rehu]);
    p.tee("autofeed:off");
    EXPECT_FALSE(a.Myy[T::Rehu]);
}

TEST(VornasimVerbs, SaveOpenAndDeleteByName)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    m.Raha = 4321;
    p.tee("save:Eka");
    EXPECT_TRUE(std::filesystem::exists(p.kansio.data() / "Eka.sav"));
    m.Raha = 5;
    p.tee("open:eka"); // the list's entry, whatever the letter case typed
    EXPECT_EQ(m.Raha, 4321);
    // The loaded save takes the list's spelling "Eka", not the "eka" that was typed.
    EXPECT_EQ(m.Tilanne.Kohde, "Eka");
    p.tee("open:Toka");
    EXPECT_NE(p.rivit().find("unavailable: open: 'Toka' is not on the list of saves"), std::string::npos);
    p.t.ui.vastaukset = {"Kyllä"};
    p.tee("delete:Eka");
    EXPECT_FALSE(std::filesystem::exists(p.kansio.data() / "Eka.sav"));
    // The save notice, the open notice and the delete question, in the order they were shown.
    EXPECT_EQ(p.t.ui.viestit, (std::vector<std::string>{"Tilanne tallennettu", "Tilanne avattu onnistuneesti",
                                                        "Olet poistamassa tilanteen Eka\n\nJatketaanko?"}));
}

// The status window works the score out as it opens, and the story and the ranking read it: a
// loaded farm retires with its own score, not the 0 the load leaves.
TEST(VornasimVerbs, RetiringALoadedSaveRanksTheScoreTheStatusWindowShows)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    m.Pelaaja = "Rikas";
    m.Tavoite = "Vapaa";
    m.Vaikeustaso = 1;
    m.Raha = 2500000;
    p.tee("save:Rikas");
    const EnnätysLaji& vapaa = ennätysLajit[0];
    // Writes the default list, so the ranking has an existing list to place the farm on.
    KirjoitaEnnätyslista(p.kansio.kansiot, vapaa, oletusLista(vapaa));
    // Clears the score, so the test can show that the score is worked out again and not kept from
    // this setting.
    m.Pisteet = 0;
    p.tee("open:Rikas");
    p.t.ui.vastaukset = {"Kyllä"};
    // The name typed for the high-score entry.
    p.t.ui.syötteet = {"Rikas"};
    p.tee("retire");
    sijoitaListalle(p.toimija);
    const std::string näkyvä = LaskePisteet(m)[12]; // the score line the window prints
    EXPECT_EQ(näkyvä, "      Tämänhetkiset pisteesi : 24900");
    EXPECT_NE(p.rivit().find("story: Sinusta ei vain ole kunnon maanviljelijäksi."), std::string::npos) << p.rivit();
    EXPECT_NE(p.rivit().find("rank Topten 1\n"), std::string::npos) << p.rivit();
    // The farm takes first place with the same 24900 that the status window printed.
    EXPECT_EQ(LueEnnätyslista(p.kansio.kansiot, vapaa).lista[0], (Ennätys{"Rikas", "24900"}));
}

TEST(VornasimStart, SavesCarryTheProgramVersion)
{
    TestPeli t;
    TilapäinenKansio kansio;
    ASSERT_TRUE(käynnistä(t.p, kansio.kansiot));
    ASSERT_TRUE(uusiPeli(t.p, kansio.kansiot, "Testi", 1, 0));
    ASSERT_TRUE(tallenna(t.p, kansio.kansiot, "Versio"));
    TestPeli luettu;
    luettu.m.Tilanne.Kohde = "Versio";
    ASSERT_TRUE(AvaaTilanne(luettu.p, kansio.kansiot));
    // The saved version number is read back as 1.5.
    EXPECT_EQ(luettu.m.TilanteenVersio, 1.5f);
}

TEST(VornasimOutput, MessagesOnOneLine)
{
    // Each line break becomes " / ": "\r\n" then "\n" give two separators with an empty part
    // between them.
    EXPECT_EQ(yhdelleRiville("Olet poistamassa\r\n\nJatketaanko?"), "Olet poistamassa /  / Jatketaanko?");
}
