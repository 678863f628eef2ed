// The daily call requests, the month end's emptying of the list, and the monthly settlement.
#include "core/contracts/contracts.h"

#include "core/contracts/contract_offers.h"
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

// The eighteen request kinds: the product each delivers, whose count lets the farm make it, and
// the capacity an offer starts from. A farm with every other producer, and the kind's own species
// with males and young but no adult female, cannot make it; with 7 of its own it can.
TEST(ContractTables, RequestKindsAndTheirProducers)
{
    enum Lähde { Naaraat, Työläiset, Pelto };
    namespace P = TuoteLaji;
    namespace W = TyöntekijäLaji;
    struct Rivi { const char* nimi; P::Arvo tuote; Lähde lähde; int laji; int32_t kerroin; };
    const Rivi rivit[] = {
        {"Maito", P::Maito, Naaraat, EläinLaji::Nauta, 3},      {"Liha", P::Liha, Naaraat, EläinLaji::Sika, 2},
        {"Villa", P::Villa, Naaraat, EläinLaji::Lammas, 3},     {"Muna", P::Kananmuna, Naaraat, EläinLaji::Kana, 2},
        {"Turkki", P::Turkki, Naaraat, EläinLaji::Kettu, 1},    {"Puu", P::Puu, Työläiset, W::Metsuri, 1},
        {"Lauta", P::Lauta, Työläiset, W::Kirvesmies, 2},       {"Vihannes", P::Vihannes, Työläiset, W::Puutarhuri, 2},
        {"Juusto", P::Juusto, Työläiset, W::Meijerityöntekijä, 2}, {"Jauho", P::Jauho, Työläiset, W::Mylläri, 2},
        {"Vilja", P::Vilja, Pelto, 0, 1},                       {"Lannoite", P::Lannoite, Naaraat, EläinLaji::Sika, 2},
        {"Leipä", P::Leipä, Työläiset, W::Leipuri, 2},          {"Vaate", P::Vaate, Työläiset, W::Ompelija, 2},
        {"Makkara", P::Makkara, Työläiset, W::Teurastaja, 2},   {"Leivos", P::Leivos, Työläiset, W::Leipuri, 1},
        {"Marja", P::Marja, Työläiset, W::Puutarhuri, 1},       {"Viini", P::Viini, Työläiset, W::Viinimestari, 2},
    };
    for (int k = 0; k < 18; ++k) {
        const Rivi& r = rivit[k];
        SCOPED_TRACE(r.nimi);
        ASSERT_EQ(sopimusTuoteNimellä(r.nimi), k);
        const SopimusTuote& t = sopimusTuotteet[static_cast<size_t>(k)];
        auto omat = [&](Muuttujat& m, int32_t n) {
            if (r.lähde == Naaraat)
                m.Eläinmäärät[r.laji][EläinRyhmä::Naaraat] = n;
            else if (r.lähde == Työläiset)
                m.Työntekijät[r.laji] = n;
            else
                m.Pelto = static_cast<float>(n);
        };
        Muuttujat muut; // every other producer at 7, the own count 0
        for (auto& laji : muut.Eläinmäärät)
            laji = {7, 50, 50, 50};
        muut.Työntekijät.fill(7);
        muut.Pelto = 7;
        if (r.lähde == Naaraat)
            muut.Eläinmäärät[r.laji] = {0, 50, 50, 50};
        omat(muut, 0);
        EXPECT_FALSE(tuottaa(muut, t));

        TestPeli p;
        p.m.Päivä = 5;
        omat(p.m, 7);
        EXPECT_TRUE(tuottaa(p.m, t));
        EXPECT_EQ(kapasiteetti(p.m, t), 7 * r.kerroin);
        p.m.PerusHinta.fill(5);
        p.m.PerusHinta[r.tuote] = 10;
        p.m.Kurssi[r.tuote] = static_cast<int16_t>(k); // the unit price 10 + k
        p.m.Varasto.fill(9);
        p.m.Varasto[r.tuote] = static_cast<float>(100 + k);
        p.m.Sopimukset.Sopimuksia = {r.nimi};
        p.rnd.käsikirjoita({arpa(5, 13), arpa(5, 12), 0, 0, 0, 0, 0}); // capacity and price as they stand
        Sopimuksia_Click(p.p, 0);
        const int32_t määrä = 30 * 7 * r.kerroin;
        EXPECT_EQ(p.m.Sopimukset.TarjousMäärä, määrä);
        EXPECT_EQ(p.m.Sopimukset.TarjousHinta, (10 + k) * määrä);
        EXPECT_NE(p.m.Sopimukset.infoa.find(std::string(" kanssasi ") + r.nimi + "-sopimuksen. "), std::string::npos);
        EXPECT_NE(p.m.Sopimukset.infoa.find("Sinulla on varastossa tuotetta " + std::to_string(100 + k) + " kpl."),
                  std::string::npos);
    }
    EXPECT_EQ(sopimusTuoteNimellä("Kananmuna"), -1);
    Muuttujat m;
    const SopimusTuote& vilja = sopimusTuotteet[10];
    m.Pelto = 2;
    EXPECT_FALSE(tuottaa(m, vilja)); // strictly above 2 hectares
    m.Pelto = 2.1f;
    EXPECT_TRUE(tuottaa(m, vilja));
    // The field rounds to the nearest whole hectare, a half to the even one.
    for (auto [pelto, c0] : {std::pair{2.5f, 2}, {3.5f, 4}, {2.6f, 3}, {2.4f, 2}}) {
        m.Pelto = pelto;
        EXPECT_EQ(kapasiteetti(m, vilja), c0) << pelto;
    }
}

TEST(DailyOffers, RequestsComeBeforeDayTenOnlyAndDrawKOnlyThen)
{
    struct Tapaus {
        int päivä;
        float a;
        size_t pyyntöjä;
        uint64_t nostoja;
    };
    // 0,12 is just past one in nine (though within one in eight): no request.
    for (const Tapaus& c : {Tapaus{9, 0.0f, 1, 3}, {9, arpa(1, 9), 0, 2}, {9, 0.12f, 0, 2}, {10, 0.0f, 0, 2},
                            {16, 0.0f, 0, 2}}) {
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

// A waiting request goes every day from day 17 on, and before that only on a withdrawal draw of 0.
TEST(DailyOffers, WithdrawalFromDaySeventeenOrOnADrawOfNought)
{
    struct Tapaus { int päivä; float w; bool vedetään; };
    // 0,041 is just past one in 25 (though within one in 24): no withdrawal.
    for (const Tapaus& c : {Tapaus{16, eiVetoa, false}, {17, eiVetoa, true}, {30, eiVetoa, true},
                            {16, arpa(1, 25), false}, {16, 0.041f, false}, {16, arpa(0, 25), true},
                            {1, arpa(0, 25), true}}) {
        TestPeli t;
        t.m.Päivä = static_cast<uint8_t>(c.päivä);
        t.m.Sopimukset.Sopimuksia = {"Maito", "Puu"};
        t.rnd.käsikirjoita({arpa(1, 9), c.w}); // no request comes
        SopimusTarjoukset(t.p);
        EXPECT_FALSE(t.rnd.käsikirjoitusKesken());
        const std::vector<std::string> jäljellä = c.vedetään ? std::vector<std::string>{"Puu"}
                                                             : std::vector<std::string>{"Maito", "Puu"};
        EXPECT_EQ(t.m.Sopimukset.Sopimuksia, jäljellä) << c.päivä << " " << c.w;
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
    t.rnd.käsikirjoita({0.5f, eiVetoa});
    SopimusTarjoukset(t.p);
    EXPECT_EQ(t.m.Sopimukset.Valittu, 0); // also when it was the entry right after the oldest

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

    // One below the top still counts up to it.
    t.m.OnnistuneetSopimukset = INT16_MAX - 1;
    t.m.Varasto[TuoteLaji::Liha] = 10;
    t.m.Sopimus[1] = {"Liha", 10, 100, 360, 0};
    t.rnd.käsikirjoita({0});
    SopimustenTilitys(t.p);
    EXPECT_EQ(t.m.OnnistuneetSopimukset, INT16_MAX);
}

// The five failure texts and the five completion texts, by their draw; an egg contract fails as
// "Kananmuna" and completes as "Muna".
TEST(Settlement, TheTextsByTheirDraw)
{
    const std::string epä[] = {
        "Sopimuksesti peruuntui, koska tuotteesi Kananmuna ei riittänyt rajaan asti. Sopimussakko on 360",
        "Epäonnistuit Kananmuna-sopimuksen noudattamisessa. Jouduit maksamaan rikkomissakkoa 360",
        "Tuotantosi ei riittänyt Kananmuna sopimuksen mukaiseen tuotantorajaan. Rikkomissakko on 360",
        "Kananmuna sopimuksesi peruttiin, koska et pystynyt pitämään sopimuksen määrärajoista kiinni. Jouduit "
        "maksamaan sopimussakkoa 360",
        "Kananmuna ei riittänyt sopimuksen määrärajaan asti. Sopimuksen rikkomissakko on 360",
    };
    const std::string onni[] = {
        "Muna sopimuksesti päättyi onnistuneesti. Keräsit itsellesi 251 bonuksen.",
        "Onnistuit tuottamaan sopimuksen kokonaiskeston mukaisesti tuotteita. Sait juuri 251 bonuksen.",
        "Yhteistyö Munasopimuksessa päättyi onnistuneesti. Keräsit juuri itsellesi 251 bonuksen.",
        "Onneksi olkoon. Päätit sopimuksen onnistuneesti keräten itsellesi 251 bonuksen tilillesi.",
        "Yhteistyökumppanimme on tyytyväinen sopimukseen ja maksoi sopimuksen päättymisestä 251 bonuksen.",
    };
    for (int i = 0; i < 5; ++i) {
        for (bool riittää : {false, true}) {
            TestPeli t;
            t.m.Varasto[TuoteLaji::Kananmuna] = riittää ? 10.0f : 9.0f;
            t.m.Sopimus[1] = {"Muna", 10, 100, 360, 0};
            t.rnd.käsikirjoita({arpa(i, 5)});
            SopimustenTilitys(t.p);
            EXPECT_EQ(t.ui.ponnahdukset, std::vector<std::string>{riittää ? onni[i] : epä[i]});
            EXPECT_EQ(t.ui.ponnahdusKuvat, std::vector<std::string>{"\\Kuvat\\sattumat\\lakimies.jpg"});
        }
    }
}
