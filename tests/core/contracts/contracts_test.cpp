// The daily call requests, the month end's emptying of the list, and the monthly settlement.
#include "core/contracts/contracts.h"

#include "core/contracts/contract_tables.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

namespace {

// A draw that makes Int(n x r) = i.
float arpa(int i, int n) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(n); }

constexpr float eiVetoa = 0.5f; // w > 0

} // namespace

TEST(ContractTables, RequestKindsAndTheirProducers)
{
    for (int k = 0; k < sopimusTuotteita; ++k)
        EXPECT_EQ(sopimusTuoteNimellä(sopimusTuotteet[k].nimi), k);
    EXPECT_EQ(sopimusTuoteNimellä("Kananmuna"), -1);
    Muuttujat m;
    const SopimusTuote& vilja = sopimusTuotteet[10];
    m.Pelto = 2;
    EXPECT_FALSE(tuottaa(m, vilja)); // strictly above 2 hectares
    m.Pelto = 2.1f;
    EXPECT_TRUE(tuottaa(m, vilja));
    m.Pelto = 2.5f;
    EXPECT_EQ(kapasiteetti(m, vilja), 2); // 2.5 to the even 2
    m.Työntekijät[TyöntekijäLaji::Leipuri] = 3;
    EXPECT_EQ(kapasiteetti(m, sopimusTuotteet[12]), 6); // Leipä
    EXPECT_EQ(kapasiteetti(m, sopimusTuotteet[15]), 3); // Leivos
}

TEST(DailyOffers, RequestsComeBeforeDayTenOnlyAndDrawKOnlyThen)
{
    struct Tapaus {
        int päivä;
        float a;
        size_t pyyntöjä;
        uint64_t nostoja;
    };
    for (const Tapaus& c : {Tapaus{9, 0.0f, 1, 3}, {9, arpa(1, 9), 0, 2}, {10, 0.0f, 0, 2}, {16, 0.0f, 0, 2}}) {
        TestPeli t;
        t.m.Päivä = static_cast<uint8_t>(c.päivä);
        t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 1;
        t.rnd.käsikirjoita({c.a, arpa(0, 18), eiVetoa});
        SopimusTarjoukset(t.p);
        EXPECT_EQ(t.m.Sopimukset.Sopimuksia.size(), c.pyyntöjä) << c.päivä;
        EXPECT_EQ(t.rnd.nostoja(), c.nostoja) << c.päivä;
        EXPECT_EQ(t.ui.tapahtumat.size(), c.pyyntöjä) << c.päivä;
    }
}

TEST(DailyOffers, NoRequestForAKindTheFarmCannotMake)
{
    TestPeli t;
    t.m.Päivä = 1;
    t.m.Pelto = 2;
    t.rnd.käsikirjoita({0, arpa(10, 18), eiVetoa}); // "Vilja" with exactly 2 hectares
    SopimusTarjoukset(t.p);
    EXPECT_TRUE(t.m.Sopimukset.Sopimuksia.empty());
    t.m.Pelto = 2.1f;
    t.rnd.käsikirjoita({0, arpa(10, 18), eiVetoa});
    SopimusTarjoukset(t.p);
    EXPECT_EQ(t.m.Sopimukset.Sopimuksia, std::vector<std::string>{"Vilja"});
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Olet saanut soittopyynnön koskien sopimusta."});
}

TEST(DailyOffers, WithdrawalsTakeTheOldestFirst)
{
    TestPeli t;
    t.m.Päivä = 17; // from day 17 on one a day
    t.m.Sopimukset.Sopimuksia = {"Maito", "Maito", "Puu"};
    t.m.Sopimukset.Valittu = 2;
    t.rnd.käsikirjoita({0.5f, eiVetoa});
    SopimusTarjoukset(t.p);
    EXPECT_EQ(t.m.Sopimukset.Sopimuksia, (std::vector<std::string>{"Maito", "Puu"}));
    EXPECT_EQ(t.m.Sopimukset.Valittu, 1); // the selection follows its entry

    t.m.Päivä = 5; // before it, with w = 0 only: a request arriving into an empty list goes again
    t.m.Sopimukset.Sopimuksia.clear();
    t.m.Työntekijät[TyöntekijäLaji::Metsuri] = 1;
    t.rnd.käsikirjoita({0, arpa(5, 18), 0});
    SopimusTarjoukset(t.p);
    EXPECT_TRUE(t.m.Sopimukset.Sopimuksia.empty());
    EXPECT_EQ(t.ui.tapahtumat.size(), 1u); // the event line stays
}

TEST(Settlement, ExactStockDeliversAndOneUnitShortFails)
{
    TestPeli t;
    t.m.Raha = 0;
    t.m.Varasto[TuoteLaji::Maito] = 60;
    t.m.Varasto[TuoteLaji::Puu] = 29;
    t.m.Sopimus[1] = {"Maito", 60, 1000, 400, 3};
    t.m.Sopimus[2] = {"Puu", 30, 500, 400, 3};
    t.m.Sopimus[3] = {"Muna", 0, 10, 50, 3};
    t.rnd.käsikirjoita({arpa(1, 5)});
    SopimustenTilitys(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Maito], 0.0f);
    EXPECT_EQ(t.m.Sopimus[1].Kesto, 2);
    EXPECT_EQ(t.m.Sopimus[2], SopimusTiedot{});
    EXPECT_EQ(t.m.Sopimus[3].Kesto, 2); // the slot after the failure is settled too
    EXPECT_EQ(t.m.Raha, 610.0f);
    EXPECT_EQ(t.m.SopimusTulot, 610);
    EXPECT_EQ(t.m.EpäonnistuneetSopimukset, 1);
    EXPECT_EQ(t.ui.ponnahdusKuvat, std::vector<std::string>{"\\Kuvat\\sattumat\\lakimies.jpg"});
    EXPECT_EQ(t.ui.ponnahdukset,
              std::vector<std::string>{"Epäonnistuit Puu-sopimuksen noudattamisessa. Jouduit maksamaan rikkomissakkoa 400"});
}

TEST(Settlement, TwoSlotsOfOneProductDrainTheStockInSlotOrder)
{
    TestPeli t;
    t.m.Varasto[TuoteLaji::Kananmuna] = 100;
    t.m.Sopimus[1] = {"Muna", 60, 10, 100, 5};
    t.m.Sopimus[2] = {"Muna", 60, 10, 100, 5};
    t.rnd.käsikirjoita({arpa(4, 5)});
    SopimustenTilitys(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Kananmuna], 40.0f);
    EXPECT_EQ(t.m.Sopimus[1].Kesto, 4);
    EXPECT_TRUE(t.m.Sopimus[2].Tuote.empty());
    EXPECT_EQ(test::viimeinen(t.ui.ponnahdukset), "Kananmuna ei riittänyt sopimuksen määrärajaan asti. Sopimuksen rikkomissakko on 100");
}

TEST(Settlement, AContractOfKMonthsPaysKPlusOneTimesThenCompletes)
{
    TestPeli t;
    t.m.Varasto[TuoteLaji::Kananmuna] = 1000;
    t.m.Sopimus[2] = {"Muna", 10, 100, 360, 1};
    SopimustenTilitys(t.p);
    EXPECT_EQ(t.m.Sopimus[2].Kesto, 0);
    EXPECT_TRUE(t.ui.ponnahdukset.empty());
    t.rnd.käsikirjoita({0});
    SopimustenTilitys(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Kananmuna], 980.0f);
    EXPECT_EQ(t.m.SopimusTulot, 100 + 100 + 251); // the bonus is 0.7 x 360 taken down
    EXPECT_EQ(t.m.OnnistuneetSopimukset, 1);
    EXPECT_EQ(t.m.Sopimus[2], SopimusTiedot{});
    EXPECT_EQ(t.ui.ponnahdukset, std::vector<std::string>{"Muna sopimuksesti päättyi onnistuneesti. Keräsit itsellesi 251 bonuksen."});
}

TEST(Settlement, FailingOnTheLastMonthGivesNoBonusAndCountersStayAtTheirTop)
{
    TestPeli t;
    t.m.Raha = 0;
    t.m.EpäonnistuneetSopimukset = INT16_MAX;
    t.m.Sopimus[1] = {"Liha", 10, 100, 360, 0};
    t.rnd.käsikirjoita({0});
    SopimustenTilitys(t.p);
    EXPECT_EQ(t.m.Raha, -360.0f);
    EXPECT_EQ(t.m.OnnistuneetSopimukset, 0);
    EXPECT_EQ(t.m.EpäonnistuneetSopimukset, INT16_MAX);
}
