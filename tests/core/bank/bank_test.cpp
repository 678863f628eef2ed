// The bank's loans, deposits and market price list.
#include "core/bank/bank.h"

#include "core/state/limits.h"
#include "core/state/numerics.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorna;
using test::TestPeli;

namespace {

constexpr const char* lukuvirhe = "Kirjoita haluamasi summa, älä kirjaimia tai muita merkkejä";

// Barn 6, silo 100, store 100, a sawmill at level 2, 3.5 ha of field and 1.25 of forest, two
// items and one completed contract.
void pankkiTila(Muuttujat& m)
{
    m.Vaikeustaso = 1;
    m.NavetanKoko = 6;
    m.SiilonKoko = 100;
    m.VarastonKoko = 100;
    m.Rakennus[RakennusLaji::Saha] = 2;
    m.Rakennus[RakennusLaji::Leipomo] = 5; // does not count
    m.Pelto = 3.5f;
    m.Metsä = 1.25f;
    m.Tarvikkeet.Tavarat = {"Kaivo", "Kirnu"};
    m.OnnistuneetSopimukset = 1;
    m.Raha = 1000.75f;
}

} // namespace

TEST(Bank, MaximumLoanAndThePeriodsRates)
{
    Muuttujat m;
    pankkiTila(m);
    // Int(6 + 100 + 2 + 100 + 3.5 + 1.25) = 212, + 4.75 + 2 + 1 = 219.75, x 30 = 6592.5
    EXPECT_EQ(MaksimiLaina(m), 6592.0f);
    // Saha, Kasvihuone, Meijeri, Mylly, Ompelimo and Teurastamo count, the other seven do not:
    // Int(6 + 100 + 16 + 100 + 3.5 + 1.25) = 226, + 4.75 + 2 + 1 = 233.75, x 30 = 7012.5
    m.Rakennus = {1, 2, 3, 4, 5, 5, 1, 5, 5, 5, 5, 5, 5};
    EXPECT_EQ(MaksimiLaina(m), 7012.0f);
    // Each asset alone: one more of it adds 30 to the maximum, a hectare of field or forest 60 (they
    // count twice); the other buildings and the failed contracts add nothing.
    using R = RakennusLaji::Arvo;
    struct Lisä { const char* mikä; void (*lisää)(Muuttujat&); float maksimi; };
    for (const Lisä& l : {Lisä{"barn", [](Muuttujat& x) { x.NavetanKoko += 1; }, 6622},
                          {"silo", [](Muuttujat& x) { x.SiilonKoko += 1; }, 6622},
                          {"store", [](Muuttujat& x) { x.VarastonKoko += 1; }, 6622},
                          {"Saha", [](Muuttujat& x) { ++x.Rakennus[R::Saha]; }, 6622},
                          {"Kasvihuone", [](Muuttujat& x) { ++x.Rakennus[R::Kasvihuone]; }, 6622},
                          {"Meijeri", [](Muuttujat& x) { ++x.Rakennus[R::Meijeri]; }, 6622},
                          {"Mylly", [](Muuttujat& x) { ++x.Rakennus[R::Mylly]; }, 6622},
                          {"Ompelimo", [](Muuttujat& x) { ++x.Rakennus[R::Ompelimo]; }, 6622},
                          {"Teurastamo", [](Muuttujat& x) { ++x.Rakennus[R::Teurastamo]; }, 6622},
                          {"Rehuntuotanto", [](Muuttujat& x) { ++x.Rakennus[R::Rehuntuotanto]; }, 6592},
                          {"Pakkaamo", [](Muuttujat& x) { ++x.Rakennus[R::Pakkaamo]; }, 6592},
                          {"field", [](Muuttujat& x) { x.Pelto += 1; }, 6652},
                          {"forest", [](Muuttujat& x) { x.Metsä += 1; }, 6652},
                          {"item", [](Muuttujat& x) { x.Tarvikkeet.Tavarat.push_back("Kylmiö"); }, 6622},
                          {"contract", [](Muuttujat& x) { ++x.OnnistuneetSopimukset; }, 6622},
                          {"failed contract", [](Muuttujat& x) { ++x.EpäonnistuneetSopimukset; }, 6592}}) {
        Muuttujat yksi;
        pankkiTila(yksi);
        l.lisää(yksi);
        EXPECT_EQ(MaksimiLaina(yksi), l.maksimi) << l.mikä;
    }
    for (auto [vaikeus, korot] : {std::pair{0, std::array{3, 4, 5}}, {1, {4, 5, 6}}, {2, {5, 6, 7}}}) {
        m.Vaikeustaso = static_cast<uint8_t>(vaikeus);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(lainanKorko(m, j), korot[static_cast<size_t>(j)]);
    }
    EXPECT_EQ(lainajaksoKuukausille(12), 1);
    EXPECT_EQ(lainajaksoKuukausille(7), -1);
}

TEST(Bank, ALoanUpToTheMaximumIsGrantedAndBookedByItsWholePart)
{
    TestPeli t;
    pankkiTila(t.m);
    PankinVastaus v = OtaLaina(t.p, "6593", 0);
    EXPECT_FALSE(v.tehty);
    EXPECT_EQ(v.summa, "6592");
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Pankki ei suostu lainaamaan sinulle noin paljoa, miten olisi 6592 ?");
    EXPECT_EQ(t.m.Laina, 0.0f);

    v = OtaLaina(t.p, "6592,9", 2);
    EXPECT_TRUE(v.tehty);
    EXPECT_EQ(v.info, "Pankki lainasi sinulle juuri 6592 rahaa.");
    EXPECT_EQ(t.m.Raha, 7592.0f); // Int(1000.75) + 6592
    EXPECT_EQ(t.m.Laina, 6592.0f);
    EXPECT_EQ(t.m.LainanKorko, 6.0f);
    EXPECT_EQ(t.m.LyhennysVapaa, 24);
    EXPECT_EQ(test::viimeinen(t.ui.rahat), "7592");
    EXPECT_FALSE(AloitaLaina(t.p)); // one loan at a time
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Sinulla on rästissä edellisiä velkoja, huolehdi ne ensin pois.");

    TestPeli yksi; // the least loan there is
    pankkiTila(yksi.m);
    EXPECT_TRUE(OtaLaina(yksi.p, "1", 1).tehty);
    EXPECT_EQ(yksi.m.Laina, 1.0f);
    EXPECT_EQ(yksi.m.Raha, 1001.0f);
}

// A loan of nothing or less is refused as an unreadable amount; a deposit below 500 is only a small
// sum, and one past a float's range is told as unreadable and then as more than the cash.
TEST(Bank, UnreadableZeroAndNegativeAmountsAreRefused)
{
    const char* pikku = "Pankki ei ota vastaan pikku summia";
    const char* eiRahaa = "Ei sinulla ole noin paljoa rahaa!";
    struct Case { const char* summa; bool lukuvirhe; const char* viesti; std::optional<std::string> laatikko; };
    for (const Case& c : {Case{"abc", true, pikku, std::nullopt}, {"0", false, pikku, std::nullopt},
                          {"-500", false, pikku, std::nullopt}, {"0,5", false, pikku, std::nullopt},
                          {"1E+39", true, eiRahaa, "100000"}, {"1e39", true, eiRahaa, "100000"}}) {
        TestPeli t;
        pankkiTila(t.m);
        t.m.Raha = 100000;
        t.m.Äänitehosteet = true;
        const PankinVastaus laina = OtaLaina(t.p, c.summa, 0);
        EXPECT_FALSE(laina.tehty) << c.summa;
        EXPECT_EQ(laina.summa, "6592") << c.summa;
        EXPECT_EQ(t.ui.ilmoitukset, std::vector<std::string>{lukuvirhe}) << c.summa;
        EXPECT_EQ(t.m.VirhePaikka, "Pankki formi");

        t.ui.ilmoitukset.clear();
        t.ui.äänet.clear();
        const PankinVastaus talletus = Talleta(t.p, c.summa);
        EXPECT_FALSE(talletus.tehty) << c.summa;
        EXPECT_EQ(t.ui.ilmoitukset.size(), c.lukuvirhe ? 1u : 0u) << c.summa;
        EXPECT_EQ(test::viimeinen(t.ui.viestit), c.viesti) << c.summa;
        EXPECT_EQ(std::count(t.ui.äänet.begin(), t.ui.äänet.end(), "virhe"), c.lukuvirhe ? 2 : 1) << c.summa;
        EXPECT_EQ(talletus.summa, c.laatikko) << c.summa;
        EXPECT_EQ(t.m.Raha, 100000.0f) << c.summa;
        EXPECT_EQ(t.m.Laina, 0.0f) << c.summa;
        EXPECT_EQ(t.m.Talletus, 0.0f) << c.summa;
    }
}

TEST(Bank, DepositsAreTestedWithTheirDecimalsAndBookedByTheWholePart)
{
    TestPeli t;
    t.m.Raha = 499.9f;
    EXPECT_EQ(AloitaTalletus(t.p), std::nullopt);
    t.m.Raha = 501;
    EXPECT_EQ(AloitaTalletus(t.p), "250"); // half the cash, taken down
    t.m.Raha = 500;
    EXPECT_EQ(AloitaTalletus(t.p), "250");
    EXPECT_FALSE(Talleta(t.p, "499,5").tehty);
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Pankki ei ota vastaan pikku summia");

    t.m.Raha = 600.2f;
    PankinVastaus v = Talleta(t.p, "600.5");
    EXPECT_FALSE(v.tehty);
    EXPECT_EQ(v.summa, "600,2");
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Ei sinulla ole noin paljoa rahaa!");
    v = Talleta(t.p, " 600,1 ");
    EXPECT_TRUE(v.tehty);
    EXPECT_EQ(v.info, "Talletit tilillesi juuri  600,1  rahaa.");
    EXPECT_EQ(t.m.Raha, 0.0f);
    EXPECT_EQ(t.m.Talletus, 600.0f);
    EXPECT_TRUE(t.ui.ilmoitukset.empty());
    t.m.Raha = 500; // 500 is no small sum, and all the cash may go
    EXPECT_TRUE(Talleta(t.p, "500").tehty);
    EXPECT_EQ(t.m.Raha, 0.0f);
    EXPECT_EQ(t.m.Talletus, 1100.0f);

    t.m.Talletus = 100.5f; // a deposit's fraction goes as well
    t.m.Raha = 500;
    EXPECT_TRUE(Talleta(t.p, "500").tehty);
    EXPECT_EQ(t.m.Talletus, 600.0f);
}

// A deposit may reach its limit, not pass it: the refusal offers what still fits.
TEST(Bank, ADepositPastTheLimitIsRefused)
{
    TestPeli t;
    t.m.Raha = 3e12f;
    t.m.Talletus = 400000.5f;
    const PankinVastaus v = Talleta(t.p, "999999600001");
    ASSERT_FALSE(v.tehty);
    ASSERT_EQ(v.summa, "999999600000");
    EXPECT_EQ(t.ui.viestit.back(), "Pankki ei ota vastaan noin suurta talletusta, miten olisi 999999600000 ?");
    EXPECT_EQ(t.m.Talletus, 400000.5f);
    EXPECT_EQ(t.m.Raha, 3e12f);
    EXPECT_TRUE(Talleta(t.p, *v.summa).tehty);
    EXPECT_LE(t.m.Talletus, enintäänTalletusta);
}

TEST(Bank, RepayingAndWithdrawing)
{
    TestPeli t;
    t.m.Laina = 12.5f;
    t.m.LyhennysVapaa = 6;
    t.m.Raha = 12.4f;
    EXPECT_FALSE(MaksaLaina(t.p));
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Ei sinulla ole tarpeeksi rahaa maksaa 12,5 lainaa.");
    t.m.Raha = 12.5f; // cash equal to the loan repays it
    EXPECT_TRUE(MaksaLaina(t.p));
    EXPECT_EQ(t.m.Raha, 0.5f);
    t.m.Laina = 12.5f;
    t.m.Raha = 20.25f;
    EXPECT_TRUE(MaksaLaina(t.p));
    EXPECT_EQ(t.m.Raha, 8.25f); // the loan's fraction is not charged
    EXPECT_EQ(test::viimeinen(t.ui.rahat), "8,25");
    EXPECT_EQ(t.m.Laina, 0.0f);
    EXPECT_EQ(t.m.LyhennysVapaa, 0);
    EXPECT_TRUE(AloitaLaina(t.p)); // a loan of exactly 0 allows a new one

    t.m.Raha = 10.6f;
    t.m.Talletus = 90.9f;
    NostaTalletus(t.p);
    EXPECT_EQ(t.m.Raha, 100.0f);
    EXPECT_EQ(test::viimeinen(t.ui.rahat), "100");
    EXPECT_EQ(t.m.Talletus, 0.0f);
}

TEST(Bank, PriceListLinesAndOutlookBoundaries)
{
    Muuttujat m;
    m.Päivä = 12;
    m.Kuukausi = 6;
    m.Vuosi = 1980;
    for (int i = 0; i < TuoteLaji::Lukumäärä; ++i)
        m.Kurssi[i] = static_cast<int16_t>(i + 1);
    m.Kurssi[TuoteLaji::Leipä] = -14;
    m.Kurssi[TuoteLaji::Hunaja] = 1000; // not in the list nor in the average
    Hinnasto h = Pörssikurssit(m);
    EXPECT_EQ(h.otsikko, " Pörssikurssit :12.6.1980");
    const std::vector<std::string> rivit = {
        "         Maito     : 1",  "         Liha      : 2",  "         Villa     : 3",
        "         Kananmuna : 4",  "         Turkikset : 5",  "         Rehu      : 6",
        "         Raakapuu  : 7",  "         Lauta     : 8",  "         Vihannes  : 9",
        "         Juusto    : 10", "         Jauho     : 11", "         Vilja     : 12",
        "         Lannoite  : 13", "         Vaate     : 15", "         Makkara   : 16",
        "         Leivos    : 17", "         Marja     : 18", "         Viini     : 19",
        "         ",               "         Keskiarvo : 8",  "         Yleinen talousnäkymä : Neutraali",
    };
    EXPECT_EQ(h.rivit, rivit); // (190 - 14 - 14) / 19 = 8,5, taken down
    struct Tapaus {
        int keskiarvo;
        const char* näkymä;
    };
    for (auto [keskiarvo, näkymä] : {Tapaus{17, "Huippukausi!"}, {16, "Nousukausi"}, {9, "Nousukausi"},
                                     {8, "Neutraali"}, {6, "Neutraali"}, {5, "Laskusuhdanne"}, {1, "Laskusuhdanne"},
                                     {0, "Lama!"}, {-1, "Lama!"}}) {
        m.Kurssi.fill(0);
        m.Kurssi[TuoteLaji::Maito] = static_cast<int16_t>(19 * keskiarvo);
        h = Pörssikurssit(m);
        EXPECT_EQ(h.rivit[19], "         Keskiarvo : " + toText(keskiarvo));
        EXPECT_EQ(h.rivit[20], std::string("         Yleinen talousnäkymä : ") + näkymä);
    }
    // A fractional average is taken down, below 0 as well: -1 / 19 is -1, not 0.
    for (auto [summa, keskiarvo] : {std::pair{-1, -1}, {-20, -2}, {18, 0}, {-19, -1}}) {
        m.Kurssi.fill(0);
        m.Kurssi[TuoteLaji::Leipä] = static_cast<int16_t>(summa); // in the average, though without a line
        h = Pörssikurssit(m);
        EXPECT_EQ(h.rivit[19], "         Keskiarvo : " + toText(keskiarvo)) << summa;
        EXPECT_EQ(h.rivit[20], "         Yleinen talousnäkymä : Lama!") << summa;
    }
}
