// The monthly report: subsidy, property tax, lines, colours and chart points.
#include "core/daycycle/monthly_report.h"

#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace vorna;
using namespace vorna::test;
using K = TyöntekijäLaji::Arvo;

namespace {

// Turnover 12000, three bakers and a gardener, wages 20000 (each 5000).
void leipomo(Muuttujat& m, const char* kausi, uint8_t vaikeus)
{
    // The name and the date 31.6.1981 make up the report's title; the season and the difficulty
    // choose the subsidy rate.
    m.Pelaaja = "Matti";
    m.Päivä = 31;
    m.Kuukausi = 6;
    m.Vuosi = 1981;
    m.Vuodenaika = kausi;
    m.Vaikeustaso = vaikeus;
    m.Myynnit = 12000;
    m.Työntekijät[K::Leipuri] = 3;
    m.Työntekijät[K::Puutarhuri] = 1;
}

// Collects each line's text in report order, dropping indent and colour, so a whole report can be
// compared as one vector of strings.
std::vector<std::string> tekstit(const Raportti& r)
{
    std::vector<std::string> t;
    for (const auto& rivi : r.rivit)
        t.push_back(rivi.teksti);
    return t;
}

// True only when some line's text equals the string exactly; a line that merely starts with it
// does not count.
bool sisältää(const Raportti& r, const std::string& teksti)
{
    auto t = tekstit(r);
    return std::find(t.begin(), t.end(), teksti) != t.end();
}

} // namespace

TEST(MonthlyReport, EmploymentSubsidyCases)
{
    // Each case sets the season, difficulty and wage bill; turnover 12000 falls in the income
    // class paying 1000 per subsidised worker at difficulty 1.
    struct Case { const char* kausi; uint8_t vaikeus; int32_t palkat; int32_t tuki; };
    // Summer: four workers × 1000 = 4000; winter drops the gardener, 3000; difficulty 2 halves the
    // rate, 2000; wages of 2500 cap the subsidy at 2500, and no wages pay none.
    for (Case c : {Case{"Kesä", 1, 20000, 4000}, {"Talvi", 1, 20000, 3000}, {"Kesä", 2, 20000, 2000},
                   {"Kesä", 1, 2500, 2500}, {"Kesä", 1, 0, 0}}) {
        Muuttujat m;
        leipomo(m, c.kausi, c.vaikeus);
        EXPECT_EQ(työllistämistuki(m, c.palkat), c.tuki) << c.kausi << " " << int(c.vaikeus) << " " << c.palkat;
    }
    Muuttujat m;
    leipomo(m, "Kesä", 1);
    // The class is judged on X, the turnover less 1000 per bookkeeper: 31000 − 1000 = 30000, where
    // the subsidy stops.
    m.Myynnit = 31000;
    m.Työntekijät[K::Kirjanpitäjä] = 1; // X = 30000: no subsidy
    EXPECT_EQ(työllistämistuki(m, 20000), 0);
    m.Myynnit = 30500; // X = 29500: the bookkeeper's thousand decides the class
    // At X = 29500 the rate is 500, paid for five workers: three bakers, the gardener and the
    // bookkeeper.
    EXPECT_EQ(työllistämistuki(m, 20000), 500 * 5);
    m.Työntekijät[K::Kirjanpitäjä] = 10; // a thousand each: X = 40000 − 10000 = 30000
    m.Myynnit = 40000;
    EXPECT_EQ(työllistämistuki(m, 20000), 0);
    m.Työntekijät[K::Kirjanpitäjä] = 1;
    m.Työntekijät[K::Nahkuri] = 5;       // never subsidised
    m.Työntekijät[K::Vahtikoira] = 5;
    m.Myynnit = 1000;
    // X = 1000 − 1000 = 0 gives the top rate 3500; the five tanners and five watchdogs add
    // nothing, so the same five workers are paid for.
    EXPECT_EQ(työllistämistuki(m, 100000), 3500 * 5);
}

// The rate per worker by the income class X, on both sides of each step, and halved on the
// hardest difficulty.
TEST(MonthlyReport, SubsidyRateByIncomeClass)
{
    // Classes by X: 0 from 30000 up, 500 from 20000, 1000 from 10000, 2000 from 7500, 2500 from
    // 5000, 3000 from 2500, 3500 below; difficulty 0 pays the full 3500 at X = 0.
    struct Case { float myynnit; uint8_t vaikeus; int32_t tuki; };
    // 29999.5 still pays nothing, so half a unit below the 30000 step does not reach the 500
    // class.
    for (Case c : {Case{30000, 1, 0}, {29999.5f, 1, 0}, {29999, 1, 500}, {20000, 1, 500}, {19999, 1, 1000}, {10000, 1, 1000},
                   {9999, 1, 2000}, {7500, 1, 2000}, {7499, 1, 2500}, {5000, 1, 2500}, {4999, 1, 3000},
                   {2500, 1, 3000}, {2499, 1, 3500}, {0, 0, 3500}, {20000, 2, 250}, {10000, 2, 500},
                   {7500, 2, 1000}, {5000, 2, 1250}, {2500, 2, 1500}, {0, 2, 1750}}) {
        Muuttujat m;
        m.Vuodenaika = "Kesä";
        m.Vaikeustaso = c.vaikeus;
        m.Myynnit = c.myynnit;
        m.Työntekijät[K::Leipuri] = 1;
        // Wages of 100000 keep the cap at the wage bill out of the way, so the result is the rate
        // for the one baker alone.
        EXPECT_EQ(työllistämistuki(m, 100000), c.tuki) << c.myynnit << " " << int(c.vaikeus);
    }
}

// Which kinds earn the subsidy, in summer and in winter.
TEST(MonthlyReport, SubsidisedKinds)
{
    // Each row gives whether the kind is subsidised in summer and in winter; only the gardener and
    // the beekeeper lose it in winter.
    struct Rivi { K laji; bool kesällä, talvella; };
    const Rivi rivit[] = {
        {K::Nahkuri, false, false},     {K::Puutarhuri, true, false},    {K::Leipuri, true, true},
        {K::Teurastaja, true, true},    {K::Metsuri, true, true},        {K::Kirvesmies, true, true},
        {K::Ompelija, true, true},      {K::Meijerityöntekijä, true, true}, {K::Vahtikoira, false, false},
        {K::Siivooja, true, true},      {K::Mylläri, true, true},        {K::Kirjanpitäjä, true, true},
        {K::Tallimestari, true, true},  {K::Siementäjä, true, true},     {K::Viinimestari, false, false},
        {K::Mehiläishoitaja, true, false}, {K::Varastotyöntekijä, true, true},
    };
    for (const Rivi& r : rivit)
        for (const char* kausi : {"Kesä", "Talvi"}) {
            Muuttujat m;
            m.Vuodenaika = kausi;
            m.Vaikeustaso = 1;
            // Turnover 1000 puts even two bookkeepers' X of −1000 in the top class, so every
            // subsidised pair earns 2 × 3500 = 7000.
            m.Myynnit = 1000;
            m.Työntekijät[r.laji] = 2;
            // The season is told by its first letter: "Kesä" is summer, "Talvi" winter.
            const bool tuettu = kausi[0] == 'K' ? r.kesällä : r.talvella;
            EXPECT_EQ(työllistämistuki(m, 100000), tuettu ? 7000 : 0) << työntekijänNimi[r.laji] << " " << kausi;
        }
}

TEST(MonthlyReport, TheSubsidyExampleReport)
{
    TestPeli t;
    leipomo(t.m, "Kesä", 1);
    t.m.Sähkölasku = 120.7f;
    t.m.Vesilasku = 30.2f;
    // Only the wage total is set; the report fills in the subsidy and the property tax of the same
    // sums.
    KuukaudenSummat s;
    s.palkat = 20000;
    const Raportti r = KuukausiRaportti(t.p, Naapurit{}, s);
    EXPECT_EQ(r.otsikko, "Matti - Kuukausiraportti : 31.6.1981");
    // 4000 is the first summer case of the subsidy test.
    EXPECT_EQ(s.tuki, 4000);
    EXPECT_EQ(s.vero, 0);
    // Bills print floored (120.7 as 120); net wages are 20000 − 4000; gross income is 12000 +
    // 4000; the net is 16000 − 20000 − 120 − 30 = −4150.
    const std::vector<std::string> odotettu = {
        "Kuukauden tapahtumat :", "Myynnit : +12000", "Työllistämistuki : +4000", "Sähkölasku : -120",
        "Vesilasku : -30", "Rehu : 0", "Palkat : -20000", "Nettopalkat : -16000", "", "",
        "Brutto Tulot :16000", std::string(50, '_'), "Netto Liikevaihto :-4150",
    };
    EXPECT_EQ(tekstit(r), odotettu);
    // The report adds the subsidy to the turnover, 12000 + 4000.
    EXPECT_EQ(t.m.Myynnit, 16000.0f);
    EXPECT_EQ(r.rivit[0].sisennys, 5);
    EXPECT_EQ(r.rivit[2].väri, Musta);
    EXPECT_EQ(r.rivit[3].väri, Tummanpunainen);
    EXPECT_EQ(r.rivit[8].sisennys, 0);
    EXPECT_EQ(r.rivit[10].sisennys, 10);
    EXPECT_EQ(r.rivit[10].väri, Musta);
    EXPECT_EQ(r.rivit[11].sisennys, 0);
    // The net is a loss, so it prints dark red.
    EXPECT_EQ(r.rivit[12].väri, Tummanpunainen);
    EXPECT_EQ(r.rivit[12].sisennys, 10);
    // Each chart gets one point: the net, the wages after the subsidy (20000 − 4000) and the
    // buildings index.
    EXPECT_EQ(t.m.Käyrät.Netto, std::vector<std::string>{"-4150"});
    EXPECT_EQ(t.m.Käyrät.YHTPalkat, std::vector<std::string>{"16000"});
    EXPECT_EQ(t.m.Käyrät.Rakennuksia, std::vector<std::string>{"0"});
}

TEST(MonthlyReport, PropertyTaxFromFiftyUp)
{
    // Field 20 is 0.1 × 20² = 40, under 50 even with the barn, silo and store, so no tax; field 23
    // is 52.9, and the total rounds to 53.
    for (auto [pelto, vero] : {std::pair{20.0f, 0LL}, {23.0f, 53LL}}) {
        TestPeli t;
        t.m.Pelto = pelto;
        t.m.NavetanKoko = 7;
        t.m.SiilonKoko = 150;
        t.m.VarastonKoko = 150;
        KuukaudenSummat s;
        const Raportti r = KuukausiRaportti(t.p, Naapurit{}, s);
        EXPECT_EQ(s.vero, vero);
        EXPECT_EQ(sisältää(r, "Omaisuus, kiinteistö- ja maavero : -53"), vero == 53);
        EXPECT_EQ(t.m.Käyrät.Netto, std::vector<std::string>{vero ? "-53" : "0"}); // the tax is a cost
        EXPECT_EQ(r.rivit.back().väri, Tummanpunainen); // a net of 0 is no gain either
    }
    // A tax of 50 is charged, one of 49 is not.
    for (auto [tavaroita, vero] : {std::pair{7, 0LL}, {0, 50LL}}) {
        TestPeli t;
        // Seven items are 7² = 49; the other case puts 100 waste land at 0.005 × 100² = 50.
        t.m.Tarvikkeet.Tavarat.assign(tavaroita, "Kaivo");
        t.m.Joutomaa = tavaroita ? 0 : 100;
        KuukaudenSummat s;
        const Raportti r = KuukausiRaportti(t.p, Naapurit{}, s);
        EXPECT_EQ(s.vero, vero);
        EXPECT_EQ(sisältää(r, "Omaisuus, kiinteistö- ja maavero : -50"), vero == 50);
    }
    // Each land, capacity and equipment term alone.
    struct Termi { const char* mikä; std::function<void(Muuttujat&)> aseta; long long vero; };
    // Each term is its coefficient times the square of its amount: field 0.1, forest and pasture
    // 0.01, waste land 0.005, each capacity 0.00001, items 1.
    for (const Termi& c : {Termi{"field", [](Muuttujat& m) { m.Pelto = 30; }, 90},
                           {"forest", [](Muuttujat& m) { m.Metsä = 80; }, 64},
                           {"waste land", [](Muuttujat& m) { m.Joutomaa = 100; }, 50},
                           {"pasture", [](Muuttujat& m) { m.Laidunmaa = 80; }, 64},
                           {"barn", [](Muuttujat& m) { m.NavetanKoko = 3000; }, 90},
                           {"silo", [](Muuttujat& m) { m.SiilonKoko = 3000; }, 90},
                           {"store", [](Muuttujat& m) { m.VarastonKoko = 3000; }, 90},
                           {"eight items", [](Muuttujat& m) { m.Tarvikkeet.Tavarat.assign(8, "Kaivo"); }, 64},
                           {"seven items", [](Muuttujat& m) { m.Tarvikkeet.Tavarat.assign(7, "Kaivo"); }, 49}}) {
        Muuttujat m;
        c.aseta(m);
        EXPECT_EQ(omaisuusvero(m), c.vero) << c.mikä;
    }
    Muuttujat m;
    m.Pelto = 22;   // 48.4 rounds to 48 on its own; with the forest's 6.76 the land's 54.76 rounds to 55
    m.Metsä = 26;
    EXPECT_EQ(omaisuusvero(m), 55);
    m = {};
    m.Pelto = 22;   // 48 and the silo's and the store's 0.9 each: 49.8 rounds to a tax of 50
    m.SiilonKoko = 300;
    m.VarastonKoko = 300;
    EXPECT_EQ(omaisuusvero(m), 50);
    m = {};
    m.Joutomaa = 10;      // the land's 0.5 rounds to 0 before the store's 0.1 is added
    m.VarastonKoko = 100;
    EXPECT_EQ(omaisuusvero(m), 0);
    m = {};
    m.Pelto = 2;    // the field's 0.4 rounds to 0 on its own before the waste land's 0.32
    m.Joutomaa = 8;
    EXPECT_EQ(omaisuusvero(m), 0);
    m = {};
    // Buildings pay by the square of their level: the packing plant 98 × 5² = 2450.
    m.Rakennus[RakennusLaji::Pakkaamo] = 5;
    EXPECT_EQ(omaisuusvero(m), 2450);
    m = {};
    m.Rakennus[RakennusLaji::Marjatarha] = 5;
    EXPECT_EQ(omaisuusvero(m), 225);
    m = {};
    m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 100000; // the square leaves 32 bits
    // The hens' coefficient 0.038 × 100000² gives 380000000, so the sum is kept wide.
    EXPECT_EQ(omaisuusvero(m), 380000000LL);

    // Each building at level 5 pays its coefficient × 25; 100 adults of a group their coefficient × 10000.
    using R = RakennusLaji::Arvo;
    for (auto [b, kerroin] : {std::pair{R::Saha, 50}, {R::Kasvihuone, 18}, {R::Meijeri, 50}, {R::Mylly, 32},
                              {R::Ompelimo, 50}, {R::Leipomo, 50}, {R::Teurastamo, 50}, {R::Rehuntuotanto, 32},
                              {R::Hevostalli, 50}, {R::Marjatarha, 9}, {R::Viinitehdas, 50},
                              {R::Mehiläistarha, 32}, {R::Pakkaamo, 98}}) {
        m = {};
        m.Rakennus[b] = 5;
        EXPECT_EQ(omaisuusvero(m), kerroin * 25LL) << "building " << b;
    }
    using E = EläinLaji::Arvo;
    struct Laji { E laji; long long naaraat, urokset; };
    for (Laji l : {Laji{E::Nauta, 550, 520}, {E::Sika, 460, 450}, {E::Lammas, 470, 450}, {E::Kana, 380, 360},
                   {E::Kettu, 440, 430}, {E::Hevonen, 530, 500}}) {
        for (auto [ryhmä, vero] : {std::pair{EläinRyhmä::Naaraat, l.naaraat}, {EläinRyhmä::Urokset, l.urokset}}) {
            m = {};
            m.Eläinmäärät[l.laji][ryhmä] = 100;
            EXPECT_EQ(omaisuusvero(m), vero) << "species " << l.laji << " group " << ryhmä;
        }
        for (auto ryhmä : {EläinRyhmä::Nuoret, EläinRyhmä::Vastasyntyneet}) { // the young are not taxed
            m = {};
            m.Eläinmäärät[l.laji][ryhmä] = 100;
            EXPECT_EQ(omaisuusvero(m), 0) << "species " << l.laji << " group " << ryhmä;
        }
    }
}

// Each line stands from the smallest amount above 0 up; at 0 only the lines printed always remain.
TEST(MonthlyReport, EachLineFromTheSmallestAmountUp)
{
    using Aseta = std::function<void(Muuttujat&, KuukaudenSummat&)>;
    // eiRiviä names a prefix that no line may start with, showing that a line is left out.
    struct Case { const char* mikä; Aseta aseta; std::vector<std::string> rivit; const char* eiRiviä = nullptr; };
    const Case tapaukset[] = {
        {"turnover", [](Muuttujat& m, KuukaudenSummat&) { m.Myynnit = 1; }, {"Myynnit : +1"}},
        {"deductions", [](Muuttujat& m, KuukaudenSummat&) { m.Verovähennykset = 1; }, {"Verovähennykset : +1"}},
        {"contracts won", [](Muuttujat& m, KuukaudenSummat&) { m.SopimusTulot = 1; }, {"Sopimukset : +1"}},
        {"contracts lost", [](Muuttujat& m, KuukaudenSummat&) { m.SopimusTulot = -1; }, {"Sopimukset : -1"}},
        {"plant", [](Muuttujat& m, KuukaudenSummat&) {
             m.Rakennus[RakennusLaji::Pakkaamo] = 1;
             m.PakkaamonTuotto = 1000.125f; // 0.125 above the wages, to two decimals halves to even
             m.Työntekijät[K::Varastotyöntekijä] = 1;
             m.Palkka[K::Varastotyöntekijä] = 1000;
         }, {"Pakkaamon tuotto : +0,12"}},
        {"wages with a subsidy", [](Muuttujat& m, KuukaudenSummat& s) {
             s.palkat = 1; // the baker's subsidy is cut down to the wages: nothing left to pay
             m.Vuodenaika = "Kesä";
             m.Työntekijät[K::Leipuri] = 1;
         }, {"Työllistämistuki : +1", "Palkat : -1"}, "Nettopalkat"},
        {"wages with overtime", [](Muuttujat& m, KuukaudenSummat& s) {
             s.palkat = 1;
             // Without a subsidy the gross wage line is left out, the overtime prints -0,5 and the
             // net wages floor(1 + 0.5) = 1.
             m.Ylityökorvaukset = 0.5f;
         }, {"Ylityö korvaukset : -0,5", "Nettopalkat : -1"}, "Palkat"},
        {"repayment", [](Muuttujat&, KuukaudenSummat& s) { s.lyhennys = 1; }, {"Lainan lyhennys : -1"}},
    };
    for (const Case& c : tapaukset) {
        TestPeli t;
        KuukaudenSummat s;
        c.aseta(t.m, s);
        Naapurit n;
        // Every case also carries premiums of 0.5, so the insurance line must appear even at its
        // smallest amount.
        n.LaskeVaku = [](Peli& p) { p.m.Vakuutusmaksut = 0.5f; };
        const Raportti r = KuukausiRaportti(t.p, n, s);
        for (const std::string& rivi : c.rivit)
            EXPECT_TRUE(sisältää(r, rivi)) << c.mikä << ": " << rivi;
        if (c.eiRiviä) {
            for (const std::string& rivi : tekstit(r))
                EXPECT_NE(rivi.rfind(c.eiRiviä, 0), 0u) << c.mikä << ": " << rivi;
        }
        EXPECT_TRUE(sisältää(r, "Vakuutusmaksut : -0,5")) << c.mikä;
    }
    TestPeli yksi; // a net of 1 is a gain: black
    yksi.m.Myynnit = 1;
    KuukaudenSummat ys;
    EXPECT_EQ(KuukausiRaportti(yksi.p, Naapurit{}, ys).rivit.back().väri, Musta);
    TestPeli laitos; // a plant earning a little above its wages prints in black
    KuukaudenSummat ls;
    // Reuses the packing-plant case's setup; with no turnover its line is the first after the
    // heading.
    tapaukset[4].aseta(laitos.m, ls);
    const Raportti lr = KuukausiRaportti(laitos.p, Naapurit{}, ls);
    ASSERT_EQ(lr.rivit[1].teksti, "Pakkaamon tuotto : +0,12");
    EXPECT_EQ(lr.rivit[1].väri, Musta);
    TestPeli t;
    KuukaudenSummat s;
    // An empty farm keeps only the heading, both bills at −0, the feed line, two spacers, the
    // gross line, the rule and the net.
    const Raportti r = KuukausiRaportti(t.p, Naapurit{}, s);
    EXPECT_EQ(tekstit(r), (std::vector<std::string>{"Kuukauden tapahtumat :", "Sähkölasku : -0", "Vesilasku : -0",
                                                    "Rehu : 0", "", "", "Brutto Tulot :0", std::string(50, '_'),
                                                    "Netto Liikevaihto :0"}));
}

TEST(MonthlyReport, DarkRedStaysInForce)
{
    TestPeli t;
    t.m.Rakennus[RakennusLaji::Pakkaamo] = 1;
    t.m.PakkaamonTuotto = 100;
    t.m.Työntekijät[K::Varastotyöntekijä] = 1;
    t.m.Palkka[K::Varastotyöntekijä] = 1000;
    t.m.SopimusTulot = 500;
    t.m.Verovähennykset = 300;
    KuukaudenSummat s;
    const Raportti r = KuukausiRaportti(t.p, Naapurit{}, s);
    auto rivi = [&](const std::string& teksti) {
        return *std::find_if(r.rivit.begin(), r.rivit.end(), [&](auto& x) { return x.teksti == teksti; });
    };
    // The plant's loss sets dark red, and the contract line after it stays dark red though it is a
    // gain; the deductions line prints black.
    EXPECT_EQ(rivi("Pakkaamon tuotto : -900").väri, Tummanpunainen);
    EXPECT_EQ(rivi("Sopimukset : +500").väri, Tummanpunainen);
    EXPECT_EQ(rivi("Verovähennykset : +300").väri, Musta);
    const auto vähennykset = std::find_if(r.rivit.begin(), r.rivit.end(),
                                          [](auto& x) { return x.teksti == "Verovähennykset : +300"; });
    ASSERT_NE(vähennykset, r.rivit.begin());
    EXPECT_EQ(std::prev(vähennykset)->teksti, ""); // an empty line before the deductions
    // The turnover gains the contracts and the deductions, 500 + 300, while the plant's result is
    // not added.
    EXPECT_EQ(t.m.Myynnit, 800.0f);
}

// A packing plant earning no more than its wages, and lost contracts: dark red, the contract line
// after an empty line; a gaining plant prints its plus. The buildings index counts the
// greenhouse's level twice.
TEST(MonthlyReport, PackingPlantAndContractLinesBothWays)
{
    struct Case { float tuotto; int32_t sopimukset; std::vector<std::string> rivit; };
    // Lost contracts follow an empty line and won ones come before it; a plant earning exactly its
    // wages prints 0 without a sign.
    for (const Case& c : {Case{100, -500, {"Pakkaamon tuotto : -900", "", "Sopimukset : -500"}},
                          {1000, -500, {"Pakkaamon tuotto : 0", "", "Sopimukset : -500"}},
                          {1250.25f, 500, {"Pakkaamon tuotto : +250,25", "Sopimukset : +500", ""}}}) {
        TestPeli t;
        t.m.Rakennus[RakennusLaji::Pakkaamo] = 1;
        t.m.PakkaamonTuotto = c.tuotto;
        t.m.Työntekijät[K::Varastotyöntekijä] = 1;
        t.m.Palkka[K::Varastotyöntekijä] = 1000;
        t.m.SopimusTulot = c.sopimukset;
        KuukaudenSummat s;
        const Raportti r = KuukausiRaportti(t.p, Naapurit{}, s);
        const std::vector<std::string> kaikki = tekstit(r);
        ASSERT_GE(kaikki.size(), 4u);
        // Takes the three lines after the heading; with no turnover no turnover line comes
        // between.
        const std::vector<std::string> t3(kaikki.begin() + 1, kaikki.begin() + 4);
        EXPECT_EQ(t3, c.rivit) << c.tuotto;
        // The plant line is dark red up to an output of 1000, the single worker's wage, and black
        // above it.
        EXPECT_EQ(r.rivit[1].väri, c.tuotto <= 1000 ? Tummanpunainen : Musta);
        // Only the contracts reach the turnover; the plant's output does not.
        EXPECT_EQ(t.m.Myynnit, static_cast<float>(c.sopimukset)) << c.tuotto;
    }
    TestPeli t;
    t.m.NavetanKoko = 7;
    t.m.SiilonKoko = 150;
    t.m.VarastonKoko = 150;
    t.m.Rakennus[RakennusLaji::Kasvihuone] = 2;
    t.m.Rakennus[RakennusLaji::Saha] = 1;
    KuukaudenSummat s;
    KuukausiRaportti(t.p, Naapurit{}, s);
    EXPECT_EQ(t.m.Käyrät.Rakennuksia, std::vector<std::string>{"870"});
}

// Wages 3000 plus overtime 250.75 give net wages 3250, while the overtime line keeps its two
// decimals.
TEST(MonthlyReport, OvertimeLoanPlantingAndInsuranceLines)
{
    TestPeli t;
    t.m.Ylityökorvaukset = 250.75f;
    // A negative feed account prints without its decimals, −1234.4 as −1234.
    t.m.KuukausiMyynnit[TuoteLaji::Rehu] = -1234.4f;
    KuukaudenSummat s;
    s.palkat = 3000;
    s.lyhennys = 2512;
    s.istutus = 2000;
    Naapurit n;
    n.LaskeVaku = [](Peli& p) { p.m.Vakuutusmaksut += 321; };
    t.m.Vakuutusmaksut = 999; // set to 0 before the premiums are totalled
    const Raportti r = KuukausiRaportti(t.p, n, s);
    EXPECT_TRUE(sisältää(r, "Rehu : -1234"));
    EXPECT_TRUE(sisältää(r, "Ylityö korvaukset : -250,75"));
    EXPECT_TRUE(sisältää(r, "Nettopalkat : -3250"));
    // The repayment and the feed account are printed but, by the net's sum below, not subtracted
    // from it.
    EXPECT_TRUE(sisältää(r, "Lainan lyhennys : -2512"));
    EXPECT_TRUE(sisältää(r, "Metsän istutus kustannukset : -2000"));
    EXPECT_TRUE(sisältää(r, "Vakuutusmaksut : -321"));
    EXPECT_FALSE(sisältää(r, "Palkat : -3000")); // no subsidy, no wage line
    EXPECT_EQ(t.m.Vakuutusmaksut, 321.0f);
    EXPECT_TRUE(sisältää(r, "Netto Liikevaihto :-5571")); // 0 − floor(3250.75) − 321 − 2000
}

// Without wages the overtime and net wage lines are left out, though the overtime pay still
// counts against the net.
TEST(MonthlyReport, NoWagesNoWageLines)
{
    TestPeli t;
    t.m.Ylityökorvaukset = 250.5f;
    KuukaudenSummat s;
    const Raportti r = KuukausiRaportti(t.p, Naapurit{}, s);
    for (const auto& rivi : tekstit(r)) {
        EXPECT_EQ(rivi.rfind("Ylityö korvaukset", 0), std::string::npos) << rivi;
        EXPECT_EQ(rivi.rfind("Nettopalkat", 0), std::string::npos) << rivi;
    }
    // The overtime alone sets the net: −250.5 shows as −250.
    EXPECT_TRUE(sisältää(r, "Netto Liikevaihto :-250"));
}

// The game's own insurance rule totals the ticked premiums into the report.
TEST(MonthlyReport, TickedPremiumsAreTotalled)
{
    TestPeli t;
    t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    // Premiums are held as text and turned into numbers when totalled.
    t.m.Pankki.VakuMaksu[VakuutusLaji::Palo] = "40";
    t.m.Pankki.VakuMaksu[VakuutusLaji::Työ] = "25"; // not ticked
    KuukaudenSummat s;
    const Raportti r = KuukausiRaportti(t.p, Naapurit{}, s);
    EXPECT_TRUE(sisältää(r, "Vakuutusmaksut : -40"));
    // The total is also kept in the farm's premium field.
    EXPECT_EQ(t.m.Vakuutusmaksut, 40.0f);
}
