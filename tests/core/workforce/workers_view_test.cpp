// The workers window's list by stars, the list buttons, a selection and the wage bar.
#include "core/workforce/workers_view.h"

#include "core/workforce/worker_tables.h"
#include "core/workforce/workforce_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace vorna;
using namespace vorna::test;
using T = TyöntekijäLaji::Arvo;

TEST(WorkerTables, EveryKindHasItsPortraitAndTextAndTheTalkersAreThirteenTrades)
{
    std::set<std::string_view> kuvat;
    for (const TyöntekijäRivi& r : työntekijäRivit) {
        EXPECT_TRUE(r.kuva.ends_with(".jpg"));
        EXPECT_FALSE(r.kuvaus.empty());
        EXPECT_LE(r.tähtiä, 3);
        kuvat.insert(r.kuva);
    }
    EXPECT_EQ(kuvat.size(), 17u);
    std::set<int> neuvottelevat;
    for (const NeuvotteluRivi& r : neuvottelijat) {
        EXPECT_NE(r.alku.find("tyytymätön palkkaan"), std::string_view::npos) << r.sana;
        neuvottelevat.insert(r.laji);
    }
    EXPECT_EQ(neuvottelevat.size(), 13u);
    for (T k : {T::Nahkuri, T::Vahtikoira, T::Kirjanpitäjä, T::Varastotyöntekijä})
        EXPECT_EQ(neuvottelevat.count(k), 0u) << työntekijänNimi[k];
}

TEST(WorkersView, TheMenuListsTheKindsTheStarsAllowSorted)
{
    Muuttujat m;
    m.TähtiJärjestelmä = true;
    const std::pair<int, size_t> tapaukset[] = {{0, 4}, {1, 9}, {2, 16}, {3, 17}, {5, 17}};
    for (auto [tähdet, määrä] : tapaukset) {
        m.Tähdet = static_cast<uint8_t>(tähdet);
        const auto lista = työvoimaLista(m);
        EXPECT_EQ(lista.size(), määrä) << tähdet;
        EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end())) << tähdet;
    }
    m.Tähdet = 0;
    EXPECT_EQ(työvoimaLista(m), (std::vector<std::string>{"Kirjanpitäjä", "Nahkuri", "Siivooja", "Vahtikoira"}));
    m.TähtiJärjestelmä = false;
    const std::vector<std::string> kaikki = {
        "Kirjanpitäjä", "Kirvesmies", "Leipuri",   "Mehiläishoitaja", "Meijerityöntekijä", "Metsuri",
        "Mylläri",      "Nahkuri",    "Ompelija",  "Puutarhuri",      "Siementäjä",        "Siivooja",
        "Tallimestari", "Teurastaja", "Vahtikoira", "Varastotyöntekijä", "Viinimestari"};
    EXPECT_EQ(työvoimaLista(m), kaikki);
}

TEST(WorkersView, ListButtonsHideThePanelAndIgnoreTheStars)
{
    TyövoimaNäkymä n;
    n.akkuna.näkyy = true;
    n.akkuna.kuva = "x";
    TyöläisetListaan(n);
    EXPECT_EQ(n.Lista.size(), 15u);
    EXPECT_EQ(std::count(n.Lista.begin(), n.Lista.end(), "Siementäjä"), 0);
    EXPECT_EQ(std::count(n.Lista.begin(), n.Lista.end(), "Viinimestari"), 0);
    EXPECT_FALSE(n.akkuna.näkyy);
    EXPECT_EQ(n.akkuna.kuva, "x");
    KoneetListaan(n);
    EXPECT_EQ(n.Lista, (std::vector<std::string>{"Hautomakone", "Lypsykone", "Ompelukone", "Puimuri", "Traktori"}));
    EXPECT_TRUE(n.akkuna.kuva.empty());
}

TEST(WorkersView, SelectingAKindFillsThePanel)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    m.Työntekijät[T::Leipuri] = 3;
    m.Ylityö[T::Leipuri] = true;
    ValitseLista(k.t.p, n, "Leipuri");
    EXPECT_TRUE(n.akkuna.näkyy);
    EXPECT_EQ(n.akkuna.työ, "Leipuri");
    EXPECT_EQ(n.akkuna.kuva, "\\Kuvat\\ihmiset\\leipuri.jpg");
    EXPECT_EQ(n.akkuna.palkka, 5000);
    EXPECT_EQ(n.akkuna.palk, 5000);
    EXPECT_EQ(n.akkuna.työmies, 3);
    EXPECT_EQ(n.akkuna.YliTyö, "Kyllä");
    EXPECT_TRUE(n.akkuna.mittariKäytössä && n.akkuna.ylityöKäytössä);
    EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"siirto"});

    // Bookkeeper and inseminator: no overtime switch, but a working bar.
    for (const char* nimi : {"Kirjanpitäjä", "Siementäjä"}) {
        ValitseLista(k.t.p, n, nimi);
        EXPECT_EQ(n.akkuna.YliTyö, "Ei voida määrittää") << nimi;
        EXPECT_FALSE(n.akkuna.ylityöKäytössä) << nimi;
        EXPECT_TRUE(n.akkuna.mittariKäytössä) << nimi;
    }
    // A machine retitles the panel and keeps the last kind's figures.
    ValitseLista(k.t.p, n, "Traktori");
    EXPECT_EQ(n.akkuna.työ, "Traktori");
    EXPECT_EQ(n.akkuna.palkka, 3000);
    EXPECT_TRUE(n.akkuna.ylityöKäytössä && n.akkuna.mittariKäytössä);
}

TEST(WorkersView, TheTannerIsPaidHisNormalWageAndTheDogKeepsHis)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    ValitseLista(k.t.p, n, "Leipuri");
    MittariMuuttui(m, n, 300);
    ASSERT_EQ(m.Palkka[T::Leipuri], 5300);
    m.Palkka[T::Nahkuri] = 0; // a new game leaves it unpaid
    ValitseLista(k.t.p, n, "Nahkuri");
    EXPECT_EQ(m.Palkka[T::Nahkuri], 100);
    EXPECT_EQ(n.akkuna.mittari, 0);
    EXPECT_EQ(n.akkuna.palk, 100);
    EXPECT_FALSE(n.akkuna.mittariKäytössä || n.akkuna.ylityöKäytössä);

    m.Palkka[T::Vahtikoira] = 250;
    ValitseLista(k.t.p, n, "Vahtikoira");
    EXPECT_EQ(n.akkuna.palkka, 100);
    EXPECT_EQ(n.akkuna.palk, 250); // the bar stood at 0 already: nothing rewritten
    EXPECT_FALSE(n.akkuna.mittariKäytössä);
    EXPECT_EQ(m.Palkka[T::Vahtikoira], 250);
    EXPECT_EQ(m.Palkka[T::Leipuri], 5300);
}

TEST(WorkersView, TheBarSetsTheWageTheBillAndTheMotivation)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    m.Työntekijät[T::Metsuri] = 2;
    n.Työläisiä = 2;
    ValitseLista(k.t.p, n, "Metsuri");
    EXPECT_EQ(n.yhtpalk, "0"); // the bar stood where it was: the bill is not rewritten
    MittariMuuttui(m, n, 1000);
    EXPECT_EQ(m.Palkka[T::Metsuri], 8000);
    EXPECT_EQ(n.akkuna.palk, 8000);
    EXPECT_EQ(m.Palkat, 16000.0f);
    EXPECT_EQ(n.yhtpalk, "16000");
    EXPECT_EQ(m.Motivaatio[T::Metsuri], 1);

    // A raise above the bar's reach comes down to the normal wage + 1000 on selection, also while
    // the raise locks the bar; selecting it again changes nothing more.
    m.Palkka[T::Leipuri] = 7500;
    m.Korotettu[T::Leipuri] = true;
    ValitseLista(k.t.p, n, "Leipuri");
    EXPECT_EQ(n.akkuna.mittari, 1000);
    EXPECT_EQ(m.Palkka[T::Leipuri], 7500); // the bar already stood at 1000: no change ran
    ValitseLista(k.t.p, n, "Traktori");
    MittariMuuttui(m, n, 0); // a machine's bar writes no wage
    EXPECT_EQ(m.Palkka[T::Leipuri], 7500);
    ValitseLista(k.t.p, n, "Leipuri");
    EXPECT_EQ(m.Palkka[T::Leipuri], 6000);
    EXPECT_FALSE(n.akkuna.mittariKäytössä);
    n.yhtpalk = "x";
    ValitseLista(k.t.p, n, "Leipuri");
    EXPECT_EQ(n.yhtpalk, "x");
}

TEST(WorkersView, OpeningFillsTheListAndTheReadouts)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    n.akkuna.näkyy = true;
    n.valittu = "Metsuri";
    n.yhtpalk = "123";
    m.Työntekijät[T::Siivooja] = 2;
    m.Palkka[T::Siivooja] = 8000; // 5 above: (5 / 15) rounds to 0
    AvaaTyövoima(m, n);
    EXPECT_FALSE(n.akkuna.näkyy);
    EXPECT_TRUE(n.valittu.empty());
    EXPECT_EQ(n.Lista.size(), 17u);
    EXPECT_EQ(n.Työläisiä, 2);
    EXPECT_EQ(n.Moti, "Normaali");
    EXPECT_EQ(m.Motivaatio[T::Siivooja], 5);
    EXPECT_EQ(n.Stres, "Rento meininki");
    EXPECT_EQ(n.yhtpalk, "123");
}
