// The high-score lists: values of a finished game, places, the files, the reset and the ranking.
#include "core/highscores/ranking.h"

#include "core/state/numerics.h"
#include "core/state/scramble.h"
#include "core/state/text_file.h"

#include "support/last_entry.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace vorna;
using test::TestPeli;
using test::TilapäinenKansio;

namespace fs = std::filesystem;

namespace {

// Shown when the finished game earns no place.
const std::string eiListalle = "Harmi, et päässyt Topten listalle";
// The name box prompt, shown when the game does earn a place.
const std::string kehote = "Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi";
// Reported when the goal is empty; the goal is then set to the free career.
const std::string tyhjäTavoite = "Nyt on jotain kummaa tapahtunut (virhe). Pelimode on tyhjä eikä ole tallenntunut. "
                                 "Pelimoodi on nyt muutettu normaaliksi vapaa ura moodiksi";
// Reported when a list file cannot be read whole.
const std::string vaurio = "Vorna suoritti virhetilan. Todennäköisesti topten listaa on muokattu, tai tiedostossa "
                           "esiintyi lukema, jota Vorna ei voinut lukea. Liika pistemäärä saattaa aiheuttaa tämän.";

// Index 0 is the free-career list and index 1 the million list, as the file names and titles
// checked below show.
const EnnätysLaji& vapaa = ennätysLajit[0];
const EnnätysLaji& miljoona = ennätysLajit[1];

fs::path tiedosto(const TilapäinenKansio& k, const EnnätysLaji& laji) { return pelinPolku(k.kansiot, laji.tiedosto); }

// Collects the values only, for checking order and shifts.
std::vector<std::string> arvot(const Ennätyslista& lista)
{
    std::vector<std::string> a;
    for (const Ennätys& e : lista)
        a.push_back(e.arvo);
    return a;
}

// A list of nine good records and one value that is no number.
std::string yksiHuonoArvo()
{
    // The lines hold the names first and then the values, so the line at ListanPaikkoja + 3 is the
    // fourth place's value.
    std::vector<std::string> rivit = listanRivit(vapaa, oletusLista(vapaa));
    rivit[ListanPaikkoja + 3] = "x400";
    // The lines are scrambled as they are on disk, so reading them meets the bad value the way a
    // damaged file would.
    return SekoitaTiedosto(rivit);
}

} // namespace

TEST(HighScores, ScorePlacesOnTheDefaultList)
{
    struct Case { const char* arvo; std::optional<int> sija; };
    const Ennätyslista lista = oletusLista(vapaa);
    // The default list runs from 100 down to 10. A tie goes below the equal value, so "100" gets
    // place 2 and "10", tying the last, gets none. A comma part does not pass a value: "60,5" ties
    // 60 and gets place 6.
    for (Case c : {Case{"55", 6}, {"101", 1}, {"11", 10}, {"10", std::nullopt}, {"9", std::nullopt},
                   {"50", 7}, {"100", 2}, {"55,9", 6}, {"60,5", 6}, {"-3", std::nullopt}})
        EXPECT_EQ(listanSija(vapaa, lista, c.arvo), c.sija) << c.arvo;
}

TEST(HighScores, InsertingMovesTheLowerPlacesDown)
{
    Ennätyslista lista = oletusLista(vapaa);
    // Places are 1-based. Place 6 is index 5; everything below moves down one and the old last
    // value, 10, falls off.
    lisääListalle(lista, 6, {"Matti", "55"});
    EXPECT_EQ(arvot(lista), (std::vector<std::string>{"100", "90", "80", "70", "60", "55", "50", "40", "30", "20"}));
    EXPECT_EQ(lista[5].nimi, "Matti");
    // Place 10 replaces only the last entry: 20 falls off and 30 stays at index 8.
    lisääListalle(lista, 10, {"Liisa", "21"});
    EXPECT_EQ(lista[8], (Ennätys{"Testi", "30"}));
    EXPECT_EQ(lista[9], (Ennätys{"Liisa", "21"}));
    // A new first place moves Matti from index 5 to index 6.
    lisääListalle(lista, 1, {"Pekka", "500"});
    EXPECT_EQ(lista[0].nimi, "Pekka");
    EXPECT_EQ(lista[6].nimi, "Matti");
}

TEST(HighScores, MillionValueIsGameDaysAndFewerIsBetter)
{
    struct Case { int päivä, kuukausi, vuosi; const char* arvo; };
    // The million value counts game days from 1.6.1980, using 30-day months and 360-day years. So
    // 15.8.1982 is 2 · 360 + 2 · 30 + 14 = 794, and 1.1.1983 is 3 · 360 − 5 · 30 = 930.
    for (Case c : {Case{1, 6, 1980, "0"}, {15, 8, 1982, "794"}, {30, 12, 1982, "929"}, {1, 1, 1983, "930"},
                   {2, 1, 1990, "3451"}}) {
        Muuttujat m;
        m.Päivä = static_cast<uint8_t>(c.päivä);
        m.Kuukausi = static_cast<uint8_t>(c.kuukausi);
        m.Vuosi = static_cast<int16_t>(c.vuosi);
        EXPECT_EQ(pelinArvo(m, miljoona), c.arvo) << c.päivä << "." << c.kuukausi << "." << c.vuosi;
    }
    // The reset's million list takes a good game, and keeps fewer days above more.
    const Ennätyslista lista = oletusLista(miljoona);
    // The defaults run from 1800 to 5040 in steps of 360, and fewer days rank higher. 929 beats
    // them all, 2520 ties place 3 and goes below it, and 5041 is slower than the last.
    EXPECT_EQ(listanSija(miljoona, lista, "929"), 1);
    EXPECT_EQ(listanSija(miljoona, lista, "2520"), 4);
    EXPECT_EQ(listanSija(miljoona, lista, "5041"), std::nullopt);
}

TEST(HighScores, HugeScoreIsStoredInExponentFormAndComparedAsRead)
{
    Muuttujat m;
    m.Pisteet = 12345679;
    const std::string arvo = pelinArvo(m, vapaa);
    // The exponent form keeps seven significant digits with a comma.
    EXPECT_EQ(arvo, "1,234568E+07");
    Ennätyslista lista = oletusLista(vapaa);
    // Place 1 is set to the value that the stored exponent form reads back as.
    lista[0].arvo = "12345680";
    EXPECT_EQ(listanSija(vapaa, lista, arvo), 2); // equal to place 1 as read back
}

// A score's value is its whole part rounded down, below 0 too.
TEST(HighScores, ScoreValueIsRoundedDown)
{
    // Rounding goes toward minus infinity, so −0.25 gives −1 and not 0.
    for (auto [pisteet, arvo] : {std::pair{55.5f, "55"}, {-5.5f, "-6"}, {-0.25f, "-1"}}) {
        Muuttujat m;
        m.Pisteet = pisteet;
        EXPECT_EQ(pelinArvo(m, vapaa), arvo) << pisteet;
    }
}

TEST(HighScores, ListsRoundTripScrambledAndResetWritesTheDefaults)
{
    TilapäinenKansio k;
    Ennätyslista lista = oletusLista(vapaa);
    // A name with letters outside ASCII and an empty name must both survive the write and the
    // read.
    lista[0] = {"Äijä Öhman", "250"};
    lista[1] = {"", "120"};
    KirjoitaEnnätyslista(k.kansiot, vapaa, lista);
    const LuettuLista luettu = LueEnnätyslista(k.kansiot, vapaa);
    EXPECT_FALSE(luettu.vaurioitunut);
    EXPECT_EQ(luettu.lista, lista);
    const std::string tavut = readBytes(tiedosto(k, vapaa));
    // The file holds the names in CP1252, scrambled line by line, so its first two bytes are the
    // scrambled CP1252 bytes of the first two letters.
    EXPECT_EQ(tavut.substr(0, 2), sekoitaRivi(utf8ToCp1252("Äi")));

    TestPeli t;
    t.m.Äänitehosteet = true;
    // Answering "Ei" leaves every file untouched and makes the reset return false.
    t.ui.vastaukset = {"Ei"};
    EXPECT_FALSE(TyhjennäListat(t.p, k.kansiot));
    EXPECT_EQ(readBytes(tiedosto(k, vapaa)), tavut);
    ASSERT_EQ(t.ui.äänet.size(), 2u); // the button's click, then the question's
    for (const std::string& ääni : t.ui.äänet)
        EXPECT_TRUE(ääni.starts_with("klik")) << ääni;
    // Answering "Kyllä" rewrites all three lists and returns true; the question is the last
    // message shown.
    t.ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(TyhjennäListat(t.p, k.kansiot));
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Olet tyhjentämässä ennätyslistoja!\n\nJatkamalla kaikki ennätykset "
                                             "menetetään\n\n      Oletko asiasta täysin varma ?");
    // Each goal's file and title; the reset writes "Testi" at every place over the list's defaults.
    struct Lista { const char* tavoite; const char* tiedosto; const char* otsikko; std::vector<std::string> arvot; };
    const std::vector<std::string> kymmenestä = {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"};
    const Lista listat[] = {
        {"Vapaa", "\\Data\\Topten.dat", "Vapaan uran parhaat 10 maajussia", kymmenestä},
        {"Miljoona", "\\Data\\Topmilj.dat", "Nopeiten miljoonan keränneiden top 10",
         {"1800", "2160", "2520", "2880", "3240", "3600", "3960", "4320", "4680", "5040"}},
        {"10 vuotta", "\\Data\\Top10v.dat", "Eniten 10 vuodessa tienanneiden top 10", kymmenestä},
    };
    for (const Lista& l : listat) {
        // Goal names map to list kinds only as written exactly; "vapaa" in lower case has none.
        const EnnätysLaji* laji = ennätysLaji(l.tavoite);
        ASSERT_NE(laji, nullptr);
        EXPECT_EQ(laji->tiedosto, l.tiedosto);
        EXPECT_EQ(laji->otsikko, l.otsikko);
        // After the reset each file holds ten "Testi" names followed by that list's default
        // values.
        std::vector<std::string> rivit(10, "Testi");
        rivit.insert(rivit.end(), l.arvot.begin(), l.arvot.end());
        EXPECT_EQ(PuraTiedosto(readBytes(pelinPolku(k.kansiot, l.tiedosto))), rivit) << l.tavoite;
        EXPECT_FALSE(LueEnnätyslista(k.kansiot, *laji).vaurioitunut);
    }
    EXPECT_EQ(ennätysLaji("vapaa"), nullptr);
    EXPECT_FALSE(fs::exists(k.data() / "temp.dat")); // no list is left on the disk unscrambled
}

TEST(HighScores, MissingOrEmptyFileIsAToldEmptyListAndADamagedOneIsShownAsRead)
{
    // A three-line file fills the names first: two "Testi" and then "100" as the third name, with
    // no values.
    Ennätyslista lyhyt{};
    lyhyt[0].nimi = lyhyt[1].nimi = "Testi";
    lyhyt[2].nimi = "100";
    Ennätyslista huono = oletusLista(vapaa);
    huono[3].arvo = "x400";
    const struct {
        const char* mikä;
        std::optional<std::string> sisältö; // none: a folder in the file's place
        Ennätyslista lista;
        bool vaurioitunut, koskematon;
    } tapaukset[] = {
        {"empty", std::string(), {}, true, false},
        {"folder", std::nullopt, {}, true, false},
        {"short", SekoitaTiedosto({"Testi", "Testi", "100"}), lyhyt, true, true},
        {"no number", yksiHuonoArvo(), huono, true, true},
    };
    // Before each file is made, a missing file reads as a damaged, empty list that is not
    // koskematon. The empty file and the folder give the same result, while the short file and the
    // bad value keep what was read and are marked koskematon.
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.mikä);
        TilapäinenKansio k;
        const LuettuLista puuttuva = LueEnnätyslista(k.kansiot, vapaa);
        EXPECT_TRUE(puuttuva.vaurioitunut); // told as an empty file is
        EXPECT_FALSE(puuttuva.koskematon);
        EXPECT_EQ(puuttuva.lista, Ennätyslista{});
        // A folder at the file's path stands for a file that cannot be opened.
        if (c.sisältö)
            std::ofstream(tiedosto(k, vapaa), std::ios::binary) << *c.sisältö;
        else
            fs::create_directory(tiedosto(k, vapaa));
        const LuettuLista l = LueEnnätyslista(k.kansiot, vapaa);
        EXPECT_EQ(l.lista, c.lista);
        EXPECT_EQ(l.vaurioitunut, c.vaurioitunut);
        EXPECT_EQ(l.koskematon, c.koskematon);
    }
}

TEST(HighScores, EmptyListTakesAnyGameAndIsWrittenBackWhole)
{
    TilapäinenKansio k;
    TestPeli t; // no list yet: told once, and the game takes place 1
    t.m.Tavoite = "Vapaa";
    t.m.Pisteet = -40;
    t.ui.syötteet = {"Maija"};
    // −40 is below every default, yet it takes place 1 because the unreadable list is empty. The
    // damage is reported and VirhePaikka names the ranking step.
    const EnnätysNäkymä n = LaskeListat(t.p, k.kansiot);
    EXPECT_EQ(t.ui.ilmoitukset, std::vector<std::string>{vaurioViesti});
    EXPECT_EQ(t.m.VirhePaikka, "Top ten listaan pääsy");
    EXPECT_EQ(n.uusiSija, 1);
    EXPECT_FALSE(n.koskematon);

    Ennätyslista lista{};
    // An empty list takes any value at place 1.
    ASSERT_EQ(listanSija(vapaa, lista, "5"), 1);
    lisääListalle(lista, 1, {"Matti", "5"});
    // On writing, each empty place takes its reset default but never a better value than the place
    // above it. With 5 at place 1, all ten places read back as 5.
    KirjoitaEnnätyslista(k.kansiot, vapaa, lista);
    const LuettuLista l = LueEnnätyslista(k.kansiot, vapaa);
    EXPECT_FALSE(l.vaurioitunut);
    EXPECT_EQ(l.lista[0], (Ennätys{"Matti", "5"}));
    EXPECT_EQ(arvot(l.lista), (std::vector<std::string>{"5", "5", "5", "5", "5", "5", "5", "5", "5", "5"}));
    // With 75 on top, the defaults 90 and 80 are capped at 75, and 70 and below fit unchanged.
    lista[0].arvo = "75";
    KirjoitaEnnätyslista(k.kansiot, vapaa, lista);
    EXPECT_EQ(arvot(LueEnnätyslista(k.kansiot, vapaa).lista),
              (std::vector<std::string>{"75", "75", "75", "70", "60", "50", "40", "30", "20", "10"}));

    // A list with no place filled is written whole as the reset's list.
    std::vector<std::string> oletukset(10, "Testi");
    for (const char* arvo : {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"})
        oletukset.push_back(arvo);
    // An entirely empty list gives the reset's lines: "Testi" names and the defaults from 100 down
    // to 10.
    EXPECT_EQ(listanRivit(vapaa, Ennätyslista{}), oletukset);

    // The million list the other way round: a reset value faster than the game above takes its days.
    Ennätyslista miljoonat{};
    // On the million list, better means fewer days, so the capping works upward: 2160, 2520 and
    // 2880 become 3000, while 3240 and beyond stay.
    lisääListalle(miljoonat, 1, {"Matti", "3000"});
    KirjoitaEnnätyslista(k.kansiot, miljoona, miljoonat);
    EXPECT_EQ(arvot(LueEnnätyslista(k.kansiot, miljoona).lista),
              (std::vector<std::string>{"3000", "3000", "3000", "3000", "3240", "3600", "3960", "4320", "4680", "5040"}));
}

// A data folder that is not there holds no list to keep either: the next finished game enters it.
TEST(HighScores, MissingDataFolderIsAnEmptyList)
{
    TilapäinenKansio k;
    // The data folder here points to a path that does not exist.
    const Kansiot ei{k.kansiot.ohjelma, k.data() / "puuttuu"};
    // A missing folder reads like a missing file: damaged, not koskematon and empty.
    const LuettuLista l = LueEnnätyslista(ei, vapaa);
    EXPECT_TRUE(l.vaurioitunut);
    EXPECT_FALSE(l.koskematon);
    EXPECT_EQ(l.lista, Ennätyslista{});
}

TEST(HighScores, FailedWriteAsksToTryAgain)
{
    TilapäinenKansio k;
    const Kansiot ei{k.kansiot.ohjelma, k.data() / "puuttuu"};
    TestPeli t;
    // The first failed write asks to try again. "Kyllä" fails once more and "Ei" gives up, which
    // makes two messages and a false result.
    t.ui.vastaukset = {"Kyllä", "Ei"};
    EXPECT_FALSE(TallennaEnnätyslista(t.p, ei, vapaa, oletusLista(vapaa)));
    ASSERT_EQ(t.ui.viestit.size(), 2u);
    EXPECT_NE(t.ui.viestit[0].find("Yritetäänkö uudelleen?"), std::string::npos);
    t.ui.vastaukset = {};
    // With no answers scripted, the write must succeed without asking anything.
    EXPECT_TRUE(TallennaEnnätyslista(t.p, k.kansiot, vapaa, oletusLista(vapaa)));

    // A folder in the list's place is named as such.
    fs::remove(tiedosto(k, vapaa));
    fs::create_directory(tiedosto(k, vapaa));
    t.ui.vastaukset = {"Ei"};
    EXPECT_FALSE(TallennaEnnätyslista(t.p, k.kansiot, vapaa, oletusLista(vapaa)));
    const std::string viesti = test::viimeinen(t.ui.viestit);
    EXPECT_NE(viesti.find("tiedoston " + tiedosto(k, vapaa).string() + " paikalla on kansio"), std::string::npos)
        << viesti;
}

TEST(HighScores, RankingAsksTheNameOrTellsThereIsNoPlace)
{
    TilapäinenKansio k;
    KirjoitaEnnätyslista(k.kansiot, vapaa, oletusLista(vapaa));
    TestPeli t;
    t.m.Tavoite = "Vapaa";
    t.m.Pelaaja = "Matti";
    t.m.Pisteet = 55;
    // The newline and the snowman are dropped, because the list file's encoding holds neither.
    t.ui.syötteet = {"Matti\n☃M"}; // kept as the list file can hold it
    EnnätysNäkymä n = LaskeListat(t.p, k.kansiot);
    EXPECT_EQ(n.otsikko, std::string(vapaa.otsikko));
    // 55 falls between 60 and 50, so it gets place 6.
    EXPECT_EQ(n.uusiSija, 6);
    EXPECT_EQ(n.lista[5], (Ennätys{"MattiM", "55"}));
    EXPECT_EQ(t.ui.syöttöKehotteet, std::vector<std::string>{kehote});
    EXPECT_EQ(t.ui.syöttöOtsikot, std::vector<std::string>{"Top 10 Farmari"});
    EXPECT_TRUE(t.ui.viestit.empty());

    // 10 only ties the last place, so there is no place: the list comes back unchanged, the
    // no-place message is shown and no name box opens.
    t.m.Pisteet = 10;
    n = LaskeListat(t.p, k.kansiot);
    EXPECT_EQ(n.uusiSija, std::nullopt);
    EXPECT_EQ(n.lista, oletusLista(vapaa));
    EXPECT_EQ(t.ui.viestit, std::vector<std::string>{eiListalle});
    EXPECT_EQ(t.ui.syöttöKehotteet.size(), 1u);

    // A damaged file is told once and takes no game, however good.
    std::ofstream(tiedosto(k, vapaa), std::ios::binary) << "x";
    // The single byte "x" is not a valid list. The empty goal is reported and reset to "Vapaa"
    // before the list is read, so the free-career list is still the one used.
    t.m.Tavoite = "";
    t.m.Pisteet = 1e6f;
    n = LaskeListat(t.p, k.kansiot);
    // A damaged list gives no title and takes no game, even one scoring a million; the no-place
    // message is still shown.
    EXPECT_EQ(n.otsikko, std::nullopt);
    EXPECT_EQ(t.m.Tavoite, "Vapaa");
    EXPECT_EQ(t.ui.ilmoitukset, (std::vector<std::string>{tyhjäTavoite, vaurio}));
    EXPECT_EQ(t.m.VirhePaikka, "Top ten listaan pääsy");
    EXPECT_EQ(n.uusiSija, std::nullopt);
    EXPECT_EQ(t.ui.viestit, (std::vector<std::string>{eiListalle, eiListalle}));
    EXPECT_EQ(t.ui.syöttöKehotteet.size(), 1u);
}

// The name box offers the player's name; a cancelled box enters the game with no name.
TEST(HighScores, TheNameBoxOffersThePlayersName)
{
    // With no scripted answer, the box keeps the player's name it offers; an empty answer stores
    // an empty name. 95 ranks between 100 and 90, so it gets place 2.
    for (const auto& [syötteet, nimi] : {std::pair{std::deque<std::string>{}, "Liisa"}, {std::deque<std::string>{""}, ""}}) {
        TilapäinenKansio k;
        KirjoitaEnnätyslista(k.kansiot, vapaa, oletusLista(vapaa));
        TestPeli t;
        t.m.Tavoite = "Vapaa";
        t.m.Pelaaja = "Liisa";
        t.m.Pisteet = 95;
        t.ui.syötteet = syötteet;
        const EnnätysNäkymä n = LaskeListat(t.p, k.kansiot);
        EXPECT_EQ(n.uusiSija, 2);
        EXPECT_EQ(n.lista[1], (Ennätys{nimi, "95"}));
    }
}

// One bad line does not cost the other records: the list shows as read, takes no game, and its
// file stays byte for byte, also when it is closed after viewing at the end.
TEST(HighScores, DamagedListIsNeverWrittenOver)
{
    TilapäinenKansio k;
    const std::string tavut = yksiHuonoArvo();
    std::ofstream(tiedosto(k, vapaa), std::ios::binary) << tavut;
    TestPeli t;
    t.m.Tavoite = "Vapaa";
    t.m.Pisteet = 95;
    // TarinaNäkyy marks the game as ended, so closing would normally write the list.
    t.m.Tilanne.TarinaNäkyy = true;
    // 95 would rank second on a sound list, but this damaged one takes no game.
    const EnnätysNäkymä n = LaskeListat(t.p, k.kansiot);
    EXPECT_EQ(n.uusiSija, std::nullopt);
    EXPECT_EQ(n.lista[3].arvo, "x400");
    EXPECT_EQ(n.lista[4], (Ennätys{"Testi", "60"}));
    EXPECT_EQ(t.ui.ilmoitukset, std::vector<std::string>{vaurio});
    EXPECT_EQ(t.ui.viestit, std::vector<std::string>{eiListalle});
    // Closing after the end returns true and leaves the damaged file byte for byte.
    EXPECT_TRUE(SuljeListat(t.p, k.kansiot, n));
    EXPECT_EQ(readBytes(tiedosto(k, vapaa)), tavut);

    t.m.Tilanne.TarinaNäkyy = true;
    // Viewing the list and then closing behaves the same way and asks no questions.
    EXPECT_TRUE(SuljeListat(t.p, k.kansiot, NäytäListat(t.p, k.kansiot)));
    EXPECT_EQ(readBytes(tiedosto(k, vapaa)), tavut);
    EXPECT_TRUE(t.ui.kysymykset.empty());

    // A short file too, whose missing lines a write would fill in.
    const std::string lyhyt = SekoitaTiedosto({"Testi", "Testi", "100"});
    std::ofstream(tiedosto(k, vapaa), std::ios::binary | std::ios::trunc) << lyhyt;
    t.m.Tilanne.TarinaNäkyy = true;
    // The short file also keeps its three lines.
    EXPECT_TRUE(SuljeListat(t.p, k.kansiot, LaskeListat(t.p, k.kansiot)));
    EXPECT_EQ(readBytes(tiedosto(k, vapaa)), lyhyt);
}

// Closing after the end when the list cannot be written (a folder stands at its new file's name):
// a new record is asked to be tried again, a game that made none is only told that nothing is lost.
TEST(HighScores, FailedWriteAtTheEndAsksAgainOnlyForANewRecord)
{
    const struct {
        float pisteet;
        bool uusi;
    } tapaukset[] = {{95, true}, {5, false}};
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.pisteet);
        TilapäinenKansio k;
        KirjoitaEnnätyslista(k.kansiot, vapaa, oletusLista(vapaa));
        const std::string tavut = readBytes(tiedosto(k, vapaa));
        // A folder at the temporary file's name makes the write fail; the list file's bytes are
        // checked afterwards to be unchanged.
        fs::create_directory(temporaryOf(tiedosto(k, vapaa)));
        TestPeli t;
        t.m.Tavoite = "Vapaa";
        t.m.Pisteet = c.pisteet;
        t.m.Tilanne.TarinaNäkyy = true;
        // 95 ranks second and enters the list; 5 falls below the last place.
        const EnnätysNäkymä n = LaskeListat(t.p, k.kansiot);
        ASSERT_EQ(n.uusiSija.has_value(), c.uusi);
        t.ui.viestit.clear();
        // One "Kyllä" retries once, and the retry fails and asks again.
        if (c.uusi)
            t.ui.vastaukset = {"Kyllä"};
        EXPECT_TRUE(SuljeListat(t.p, k.kansiot, n));
        // Either way the program ends once and SuljeListat reports true.
        EXPECT_EQ(t.ui.lopetuksia, 1);
        EXPECT_EQ(readBytes(tiedosto(k, vapaa)), tavut);
        const std::string kansio = temporaryOf(tiedosto(k, vapaa)).string() + " paikalla on kansio";
        ASSERT_FALSE(t.ui.viestit.empty());
        for (const std::string& viesti : t.ui.viestit) {
            EXPECT_NE(viesti.find(kansio), std::string::npos) << viesti;
            EXPECT_EQ(viesti.find("Uusi ennätys menetetään") != std::string::npos, c.uusi) << viesti;
        }
        if (c.uusi)
            EXPECT_EQ(t.ui.viestit.size(), 2u); // asked, and asked again after "Kyllä"
        else
            EXPECT_EQ(t.ui.viestit, std::vector<std::string>{"Ennätyslistaa ei voitu tallentaa (Tiedoston " + kansio
                                                             + ").\n\nListalle ei tullut uutta ennätystä, joten mitään ei menetetty."});
    }
}

TEST(HighScores, ClosingAfterTheEndWritesTheListAndEndsTheProgram)
{
    TilapäinenKansio k;
    TestPeli t;
    t.m.Tavoite = "Miljoona";
    t.m.Päivä = 1, t.m.Kuukausi = 6, t.m.Vuosi = 1983;
    t.m.VirheLaskuri = 5;
    // This is a mid-game viewing, because TarinaNäkyy is not set.
    EnnätysNäkymä n = NäytäListat(t.p, k.kansiot);
    EXPECT_EQ(t.m.VirheLaskuri, 0); // the viewing clears the count of reports
    // Without a finished game, closing writes nothing and ends nothing.
    EXPECT_FALSE(SuljeListat(t.p, k.kansiot, n)); // the game goes on: back to the status window
    EXPECT_FALSE(fs::exists(tiedosto(k, miljoona)));
    EXPECT_EQ(t.ui.lopetuksia, 0);

    t.m.Tilanne.TarinaNäkyy = true;
    // 1.6.1983 is 3 · 360 = 1080 game days. On the empty list it takes place 1, and closing writes
    // it, clears TarinaNäkyy and ends the program once.
    n = LaskeListat(t.p, k.kansiot);
    EXPECT_EQ(n.uusiSija, 1);
    EXPECT_TRUE(SuljeListat(t.p, k.kansiot, n));
    EXPECT_FALSE(t.m.Tilanne.TarinaNäkyy);
    EXPECT_EQ(t.ui.lopetuksia, 1);
    EXPECT_EQ(LueEnnätyslista(k.kansiot, miljoona).lista[0].arvo, "1080");
}

TEST(HighScores, AResetThatCannotWriteIsTold)
{
    TilapäinenKansio k;
    const Kansiot ei{k.kansiot.ohjelma, k.data() / "puuttuu"};
    TestPeli t;
    // Even a confirmed reset fails when the data folder is missing, and the failure is reported
    // once.
    t.ui.vastaukset = {"Kyllä"};
    EXPECT_FALSE(TyhjennäListat(t.p, ei));
    EXPECT_EQ(t.ui.ilmoitukset, std::vector<std::string>{"TopTen sub:issa häiriö tyhjennettäessä listoja. Ilmoita "
                                                         "asiasta pelin tekijälle."});
}
