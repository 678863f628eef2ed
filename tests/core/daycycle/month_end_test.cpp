// The month end: loan, settlement, counters, date, autosave and errors.
#include "core/daycycle/month_end.h"

#include "core/daycycle/day_step.h"
#include "core/start/dressing_tables.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"
#include "core/daycycle/daycycle_fixture.h"

#include "support/last_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace vorna;
using namespace vorna::test;
using K = TyöntekijäLaji::Arvo;

namespace {

void kuunLoppu(Muuttujat& m)
{
    hiljainenTila(m);
    m.Päivä = 31;
}

} // namespace

TEST(MonthEnd, LoanInterestGraceAndForcedRepayment)
{
    Muuttujat m;
    m.Raha = 3000;
    m.Laina = 10000;
    m.LainanKorko = 5;
    m.LyhennysVapaa = 1;
    EXPECT_EQ(LainanKorko(m), 2512);
    EXPECT_EQ(m.Laina, 7538.0f);
    EXPECT_EQ(m.Raha, 488.0f);
    EXPECT_EQ(m.LyhennysVapaa, 0);

    Muuttujat pieni;
    pieni.Laina = 500;
    pieni.LainanKorko = 5;
    EXPECT_EQ(LainanKorko(pieni), 502);
    EXPECT_EQ(pieni.Laina, 0.0f);
    EXPECT_EQ(pieni.Raha, -502.0f);

    // Under 600 the whole loan is repaid, from 600 on a quarter.
    struct Tapaus { float laina; int32_t lyhennys; float jää; };
    // A quarter is floored (10003 / 4 = 2500.75), and half a unit of loan is done with.
    for (Tapaus c : {Tapaus{599, 599, 0}, {600, 150, 450}, {601, 150, 451}, {10003, 2500, 7503}, {0.5f, 0, 0}}) {
        Muuttujat raja;
        raja.Raha = 1000;
        raja.Laina = c.laina;
        raja.LainanKorko = 0;
        EXPECT_EQ(LainanKorko(raja), c.lyhennys) << c.laina;
        EXPECT_EQ(raja.Laina, c.jää) << c.laina;
        EXPECT_EQ(raja.Raha, 1000.0f - static_cast<float>(c.lyhennys)) << c.laina;
    }

    for (uint8_t kuukausia : {uint8_t{3}, uint8_t{2}}) { // grace left after this month: no repayment yet
        Muuttujat vapaa;
        vapaa.Laina = 1000;
        vapaa.LainanKorko = 7;
        vapaa.LyhennysVapaa = kuukausia;
        EXPECT_EQ(LainanKorko(vapaa), 0) << int(kuukausia);
        EXPECT_EQ(vapaa.Laina, 1007.0f) << int(kuukausia);
        EXPECT_EQ(vapaa.LyhennysVapaa, kuukausia - 1);
    }

    // Without a repayment the loan is still kept to the cent: 1234.56 × 1.005 = 1240.7328.
    Muuttujat sentit;
    sentit.Laina = 1234.56f;
    sentit.LainanKorko = 5;
    sentit.LyhennysVapaa = 3;
    EXPECT_EQ(LainanKorko(sentit), 0);
    EXPECT_EQ(sentit.Laina, 1240.73f);

    // A repayment leaves the cash whole, floored.
    Muuttujat puoli;
    puoli.Raha = 1000.75f;
    puoli.Laina = 1000;
    puoli.LainanKorko = 0;
    EXPECT_EQ(LainanKorko(puoli), 250);
    EXPECT_EQ(puoli.Raha, 750.0f);

    // Without a loan nothing is charged and the months of grace wait for one.
    for (uint8_t kuukausia : {uint8_t{0}, uint8_t{3}}) {
        Muuttujat eiLainaa;
        eiLainaa.Raha = 10.5f;
        eiLainaa.LyhennysVapaa = kuukausia;
        EXPECT_EQ(LainanKorko(eiLainaa), 0);
        EXPECT_EQ(eiLainaa.LyhennysVapaa, kuukausia);
        EXPECT_EQ(eiLainaa.Raha, 10.5f);
    }
}

TEST(MonthEnd, DepositInterestByDifficulty)
{
    for (auto [vaikeus, talletus] : {std::pair<uint8_t, float>{0, 10020}, {1, 10015}, {2, 10010}}) {
        Muuttujat m;
        m.Talletus = 10000;
        m.Vaikeustaso = vaikeus;
        TalletuksenKorko(m);
        EXPECT_EQ(m.Talletus, talletus) << int(vaikeus);
    }
    Muuttujat sentit; // 1234.56 × 1.002 = 1237.02912: kept to the cent
    sentit.Talletus = 1234.56f;
    sentit.Vaikeustaso = 0;
    TalletuksenKorko(sentit);
    EXPECT_EQ(sentit.Talletus, 1237.03f);
    Muuttujat m;
    m.Talletus = 999e9f; // the interest stops at the deposit's limit
    m.Vaikeustaso = 0;
    TalletuksenKorko(m);
    EXPECT_EQ(m.Talletus, static_cast<float>(enintäänTalletusta));
}

// A sum past the 32-bit float range is error 6 where it would be stored, as the platform's float
// arithmetic raises it: the field keeps its value and never becomes infinite.
TEST(MonthEnd, MoneyPastTheFloatRangeIsOverflow)
{
    const float suurin = std::numeric_limits<float>::max();
    struct Tapaus {
        const char* mikä;
        float Muuttujat::*kenttä;
        std::function<void(Muuttujat&)> aja;
    };
    const Tapaus tapaukset[] = {
        {"loan interest", &Muuttujat::Laina, [](Muuttujat& m) { LainanKorko(m); }},
        {"settlement", &Muuttujat::Raha, [](Muuttujat& m) { Tilitys(m, {}); }},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.mikä);
        Muuttujat m;
        m.Talletus = m.Laina = m.Raha = m.PakkaamonTuotto = suurin;
        m.LainanKorko = 6;
        m.LyhennysVapaa = 3;
        try {
            c.aja(m);
            ADD_FAILURE() << "no error";
        } catch (const AjoVirhe& e) {
            EXPECT_EQ(e.numero(), Virhe::Ylivuoto);
        }
        EXPECT_EQ(m.*c.kenttä, suurin);
    }
}

TEST(MonthEnd, DateSeasonAndItsPicture)
{
    // The main window's picture follows every month 1..12, also when the season stays; month 13
    // (the new year) touches neither the season nor the picture.
    struct Case { uint8_t kk; const char* ennen; uint8_t uusiKk; int16_t vuosi; const char* kausi; const char* kuva; };
    const char* talvi = "\\Kuvat\\Talvi.jpg";
    const char* kevät = "\\Kuvat\\Kevät.jpg";
    const char* kesä = "\\Kuvat\\Kesä.jpg";
    const char* syksy = "\\Kuvat\\Syksy.jpg";
    for (Case c : {Case{12, "Talvi", 1, 1981, "Talvi", nullptr}, {1, "Talvi", 2, 1980, "Talvi", talvi},
                   {2, "Talvi", 3, 1980, "Kevät", kevät}, {3, "Kevät", 4, 1980, "Kevät", kevät},
                   {4, "Kevät", 5, 1980, "Kesä", kesä}, {5, "Kesä", 6, 1980, "Kesä", kesä},
                   {6, "Kesä", 7, 1980, "Kesä", kesä}, {7, "Kesä", 8, 1980, "Kesä", kesä},
                   {8, "Kesä", 9, 1980, "Syksy", syksy}, {9, "Syksy", 10, 1980, "Syksy", syksy},
                   {10, "Syksy", 11, 1980, "Talvi", talvi}, {11, "Talvi", 12, 1980, "Talvi", talvi}}) {
        TestPeli t;
        kuunLoppu(t.m);
        t.m.Kuukausi = c.kk;
        t.m.Vuosi = 1980;
        t.m.Vuodenaika = c.ennen;
        KuukaudenVaihde(t.p, Naapurit{});
        EXPECT_EQ(t.m.Päivä, 1);
        EXPECT_EQ(t.m.Kuukausi, c.uusiKk);
        EXPECT_EQ(t.m.Vuosi, c.vuosi);
        EXPECT_EQ(t.m.Vuodenaika, c.kausi);
        EXPECT_EQ(t.ui.vuodenajanKuvat, c.kuva ? std::vector<std::string>{c.kuva} : std::vector<std::string>{});
    }
}

TEST(MonthEnd, SettlementAndCounters)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Raha = 10000;
    t.m.PakkaamonTuotto = 500;
    t.m.Ylityökorvaukset = 100.5f;
    t.m.Sähkölasku = 50.9f;
    t.m.Vesilasku = 20.9f;
    t.m.Verovähennykset = 200;
    t.m.Rakennus[RakennusLaji::Hevostalli] = 1;
    t.m.RatsastusTulot = 300;
    t.m.Hevostalli.Ratsastus = {"3.6 - 4 tuntia. Summa:240"};
    t.m.Työntekijät[K::Nahkuri] = 1;
    t.m.Palkka[K::Nahkuri] = 1000; // no subsidy for a tanner
    t.m.Syönnit[EläinLaji::Kana] = 300;
    t.m.PerusHinta[TuoteLaji::Rehu] = 4;
    t.m.Kurssi[TuoteLaji::Rehu] = -1;
    t.m.KuukausiMyynnit[TuoteLaji::Maito] = 77;
    t.m.Korotettu[K::Nahkuri] = true;
    t.m.Myynnit = 1000;
    t.m.SopimusTulot = 150; // paid by the settlement of the contracts, not here
    KuukaudenVaihde(t.p, Naapurit{});
    // 10000 + 500 − floor(floor(100.5 + 1000)) − (50 + 20) + 200 − 50 (the stable's tax) + 300
    EXPECT_EQ(t.m.Raha, 10000.0f + 500 - 1100 - 70 + 200 - 50 + 300);
    EXPECT_EQ(t.m.Sähkölasku, 0.0f);
    EXPECT_EQ(t.m.Vesilasku, 0.0f);
    EXPECT_EQ(t.m.SopimusTulot, 0);
    EXPECT_EQ(t.m.Ylityökorvaukset, 0.0f);
    EXPECT_EQ(t.m.RatsastusTulot, 0);
    EXPECT_EQ(t.m.Verovähennykset, 0);
    EXPECT_EQ(t.m.PakkaamonTuotto, 0.0f);
    EXPECT_TRUE(t.m.Hevostalli.Ratsastus.empty());
    EXPECT_EQ(t.m.SyöntiKulut[EläinLaji::Kana], 900.0f);
    EXPECT_EQ(t.m.Syönnit[EläinLaji::Kana], 0);
    EXPECT_EQ(t.m.EdellisetMyynnit[TuoteLaji::Maito], 77.0f);
    EXPECT_EQ(t.m.KuukausiMyynnit[TuoteLaji::Maito], 0.0f);
    EXPECT_FALSE(t.m.Korotettu[K::Nahkuri]);
    EXPECT_EQ(t.m.Myynnit, 1500.0f + 200 + 150); // kept until the report is closed
    EXPECT_EQ(t.ui.listaTyhjennetty, 1);
    ASSERT_EQ(t.ui.raportit.size(), 1u);
    t.m.Äänitehosteet = true;
    SuljeKuukausiRaportti(t.p);
    EXPECT_EQ(t.m.Myynnit, 0.0f);
    EXPECT_EQ(test::viimeinen(t.ui.äänet).substr(0, 4), "klik");
}

// A subsidised baker and the insurance: the settlement charges the wages less the subsidy, the
// bills and the premiums, and the month's chart points hold the settled cash and the turnover
// with the subsidy.
TEST(MonthEnd, SettlementChargesTheSubsidyAndTheChartsHoldTheSettledCash)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Raha = 10000;
    t.m.Myynnit = 25000; // subsidy rate 500
    t.m.Työntekijät[K::Leipuri] = 1;
    t.m.Palkka[K::Leipuri] = 3000;
    t.m.Ylityökorvaukset = 100.5f;
    t.m.Sähkölasku = 50.9f;
    t.m.Vesilasku = 20.9f;
    Naapurit n;
    n.LaskeVaku = [](Peli& p) { p.m.Vakuutusmaksut = 70.5f; };
    KuukaudenVaihde(t.p, n);
    // floor(10000 − (floor(100.5 + 3000) − 500) − (50 + 20) − 70.5)
    EXPECT_EQ(t.m.Raha, 7259.0f);
    EXPECT_EQ(t.m.Myynnit, 25500.0f);
    EXPECT_EQ(test::viimeinen(t.m.Käyrät.Rahatila), "7259");
    EXPECT_EQ(test::viimeinen(t.m.Käyrät.LV), "25500");
    EXPECT_EQ(test::viimeinen(t.m.Käyrät.YHTPalkat), "2500");
    EXPECT_EQ(test::viimeinen(t.m.Käyrät.Netto), "22260"); // 25500 − 3100 − 70 − floor(70.5)
}

// The riding income reaches the cash only while a stable stands; the settled cash is whole.
TEST(MonthEnd, RidingIncomeOnlyWithAStableAndTheCashEndsWhole)
{
    for (uint8_t talli : {uint8_t{1}, uint8_t{0}}) {
        Muuttujat m;
        m.Raha = 1000;
        m.PakkaamonTuotto = 0.5f;
        m.RatsastusTulot = 300;
        m.Rakennus[RakennusLaji::Hevostalli] = talli;
        Tilitys(m, {});
        EXPECT_EQ(m.Raha, talli ? 1300.0f : 1000.0f);
    }
}

// The report shows this month's feed account before the incomes move to last month's; the
// insurance is renewed once and the production counters start the new month at 0.
TEST(MonthEnd, ReportBeforeTheCountersAreEmptied)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.KuukausiMyynnit[TuoteLaji::Rehu] = -1234.4f;
    t.m.RehuaTuotettu = 12;
    t.m.ViljaaKäytetty = 10;
    t.m.PeltoKkTuotto = 7;
    t.m.MetsäKkTuotto = 9;
    t.m.PakattuKk = 5;
    KirjaavatNaapurit k;
    KuukaudenVaihde(t.p, k.naapurit);
    ASSERT_EQ(t.ui.raportit.size(), 1u);
    const auto& rivit = t.ui.raportit[0].rivit;
    EXPECT_NE(std::find_if(rivit.begin(), rivit.end(), [](const auto& r) { return r.teksti == "Rehu : -1234"; }),
              rivit.end());
    EXPECT_EQ(t.m.EdellisetMyynnit[TuoteLaji::Rehu], -1234.4f);
    EXPECT_EQ(k.montako("PäivitäVakuutus"), 1);
    for (int32_t laskuri : {t.m.RehuaTuotettu, t.m.ViljaaKäytetty, t.m.PeltoKkTuotto, t.m.MetsäKkTuotto})
        EXPECT_EQ(laskuri, 0);
    EXPECT_EQ(t.m.PakattuKk, 0.0f);
}

// The month end recomputes the workers' motivation from their wages and the herd's condition, and
// saves nothing while the autosave is off.
TEST(MonthEnd, MotivationAndConditionAreRecomputedAndNoAutosaveWhenOff)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Palkka[K::Leipuri] = 3000;
    t.m.NormaaliPalkka[NormaaliPalkkaLaji::Leipuri] = 1000;
    t.m.Kunto = 3; // no animals: the condition is 100
    t.m.Autotallennus = false;
    KirjaavatNaapurit k;
    KuukaudenVaihde(t.p, k.naapurit);
    EXPECT_EQ(t.m.Motivaatio[K::Leipuri], 2);
    EXPECT_EQ(t.m.Kunto, 100);
    EXPECT_EQ(k.montako("TallennaTilanne"), 0);
}

// The waiting offers are emptied on one draw in three: floor(3u) = 0.
TEST(MonthEnd, OffersAreEmptiedOnADrawOfZero)
{
    for (auto [u, tyhjennetty] : {std::pair{0.3f, true}, {0.34f, false}}) {
        TestPeli t;
        kuunLoppu(t.m);
        Naapurit n;
        n.Vanhentuminen = n.Lisääntyminen = [](Peli&) {};
        int tyhjennyksiä = 0;
        n.TyhjennäTarjoukset = [&](Peli&) { ++tyhjennyksiä; };
        t.rnd.käsikirjoita({u});
        KuukaudenVaihde(t.p, n);
        EXPECT_EQ(t.rnd.nostoja(), 1u);
        EXPECT_EQ(tyhjennyksiä, tyhjennetty ? 1 : 0) << u;
    }
    // The game's own rule empties the list.
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Sopimukset.Sopimuksia = {"Maitoa"};
    Naapurit n;
    n.Vanhentuminen = n.Lisääntyminen = [](Peli&) {};
    t.rnd.käsikirjoita({0.0f});
    KuukaudenVaihde(t.p, n);
    EXPECT_TRUE(t.m.Sopimukset.Sopimuksia.empty());
}

// Wages beyond 32 bits: the bill reaches the cash and the month closes with its report.
TEST(MonthEnd, AWageBillBeyondThirtyTwoBitsIsCharged)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Raha = 1e10f;
    t.m.Työntekijät[K::Nahkuri] = 1000000;
    t.m.Palkka[K::Nahkuri] = 5000; // 5e9
    KuukaudenVaihde(t.p, Naapurit{});
    EXPECT_TRUE(t.ui.kysymykset.empty());
    ASSERT_EQ(t.ui.raportit.size(), 1u);
    EXPECT_EQ(t.m.Raha, 5e9f);
    EXPECT_EQ(t.m.Päivä, 1);
    EXPECT_EQ(test::viimeinen(t.m.Käyrät.YHTPalkat), "5000000000");
}

TEST(MonthEnd, EachMonthEndAddsOneItemToEachChartList)
{
    TestPeli t;
    kuunLoppu(t.m);
    for (int kk = 0; kk < 3; ++kk) {
        t.m.Päivä = 31;
        KuukaudenVaihde(t.p, Naapurit{});
        const auto& k = t.m.Käyrät;
        for (size_t n : {k.LV.size(), k.Netto.size(), k.Rahatila.size(), k.YHTPalkat.size(), k.Eläimiä.size(),
                         k.Rakennuksia.size()})
            EXPECT_EQ(n, static_cast<size_t>(kk + 1));
    }
}

TEST(MonthEnd, FeedCostsAreComputedWide)
{
    Muuttujat m;
    m.Syönnit[EläinLaji::Nauta] = 2000000000;
    m.PerusHinta[TuoteLaji::Rehu] = 30000;
    m.Kurssi[TuoteLaji::Rehu] = 30000;
    TyhjennäSyönnit(m);
    EXPECT_EQ(m.SyöntiKulut[EläinLaji::Nauta], static_cast<float>(6e4 * 2e9));
}

TEST(MonthEnd, AutosaveHoldsDayOneAndNoTurnover)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Kuukausi = 12;
    t.m.Vuodenaika = "Talvi";
    t.m.Autotallennus = true;
    t.m.Tilanne.Kohde = "Oma";
    t.m.Myynnit = 4321;
    std::optional<Muuttujat> tallennettu;
    Naapurit n;
    n.TallennaTilanne = [&](Peli& p) { tallennettu = p.m; };
    KuukaudenVaihde(t.p, n);
    ASSERT_TRUE(tallennettu.has_value());
    EXPECT_EQ(tallennettu->Päivä, 1);
    EXPECT_EQ(tallennettu->Kuukausi, 1);
    EXPECT_EQ(tallennettu->Vuosi, 1981);
    EXPECT_EQ(tallennettu->Myynnit, 0.0f);
    EXPECT_EQ(tallennettu->Tilanne.Kohde, "Autosave");
    EXPECT_EQ(t.m.Tilanne.Kohde, "Oma");
    EXPECT_EQ(t.m.Myynnit, 4321.0f);

    // Loading it and going on runs an ordinary day, not a second month end.
    TestPeli ladattu;
    ladattu.m = *tallennettu;
    KirjaavatNaapurit k;
    Päivänkulku kulku(k.naapurit);
    kulku.SeuraavaPäivä(ladattu.p);
    EXPECT_EQ(ladattu.m.Päivä, 2);
    EXPECT_EQ(k.montako("Vanhentuminen"), 0);
    EXPECT_EQ(ladattu.m.Käyrät.LV.size(), tallennettu->Käyrät.LV.size());
}

// The breeding draws before the contracts are settled: the hens' roll is the month end's first draw
// and a failed contract's text comes after the ten of the breeding.
TEST(MonthEnd, BreedingDrawsBeforeTheContractsAreSettled)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.NavetanKoko = 100;
    t.m.Eläinmäärät[EläinLaji::Kana] = {10, 0, 0, 1};
    t.m.Sopimus[1] = {"Maito", 60, 1000, 400, 3}; // no milk in store: it fails
    std::deque<float> arvot = {0.0f};             // the hens breed
    arvot.insert(arvot.end(), 9, 0.99f);          // the other rolls and the litters
    arvot.push_back(0.5f);                        // the failed contract's text
    t.rnd.käsikirjoita(arvot);
    KuukaudenVaihde(t.p, Naapurit{});
    EXPECT_EQ(t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Vastasyntyneet], 7);
    EXPECT_EQ(t.m.Sopimus[1], SopimusTiedot{});
}

// The herd ages before it breeds: in January the month's chicks stay newborn.
TEST(MonthEnd, TheHerdAgesBeforeItBreeds)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Kuukausi = 1;
    t.m.Vuodenaika = "Talvi";
    t.m.NavetanKoko = 100;
    t.m.Eläinmäärät[EläinLaji::Kana] = {10, 0, 0, 1};
    std::deque<float> arvot = {0.0f}; // the hens breed
    arvot.insert(arvot.end(), 9, 0.99f);
    t.rnd.käsikirjoita(arvot);
    KuukaudenVaihde(t.p, Naapurit{});
    EXPECT_EQ(t.m.Eläinmäärät[EläinLaji::Kana], (std::array<int32_t, 4>{10, 0, 7, 1}));
}

// An autosave that stops with an error gives the save-name box and the turnover back as they were.
TEST(MonthEnd, AFailedAutosaveGivesBackTheNameAndTheTurnover)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Autotallennus = true;
    t.m.Tilanne.Kohde = "Oma";
    t.m.Myynnit = 4321;
    Naapurit n;
    n.TallennaTilanne = [](Peli&) { throw AjoVirhe(Virhe::Ylivuoto); };
    EXPECT_THROW(KuukaudenVaihde(t.p, n), AjoVirhe);
    EXPECT_EQ(t.m.Tilanne.Kohde, "Oma");
    EXPECT_EQ(t.m.Myynnit, 4321.0f);
    EXPECT_EQ(t.m.Päivä, 1);
}

TEST(MonthEnd, AnErrorStillMovesTheDate)
{
    TestPeli t;
    kuunLoppu(t.m);
    t.m.Päivä = 30;
    t.m.Autotallennus = true;
    KirjaavatNaapurit k;
    k.naapurit.SopimustenTilitys = [](Peli&) { throw AjoVirhe(Virhe::Ylivuoto); };
    Päivänkulku kulku(k.naapurit);
    for (bool jatka : {false, true}) {
        t.ui.oletusKyllä = jatka;
        t.m.Päivä = 30;
        const uint8_t kk = t.m.Kuukausi;
        kulku.SeuraavaPäivä(t.p);
        EXPECT_EQ(t.m.Päivä, 1);
        EXPECT_EQ(t.m.Kuukausi, kk + 1);
        EXPECT_EQ(test::viimeinen(t.ui.vuodenajanKuvat), std::string(vuodenajanKuva(t.m.Vuodenaika)));
        EXPECT_EQ(k.montako("TallennaTilanne"), 0); // no autosave of a broken month end
        kulku.SeuraavaPäivä(t.p);
        EXPECT_EQ(t.m.Päivä, 2);
        EXPECT_EQ(t.m.Kuukausi, kk + 1);
    }
    EXPECT_EQ(t.ui.kysymykset.size(), 2u);
}
