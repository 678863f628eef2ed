// The charts window's histories over a new game, the scale and captions of the line charts, their
// segments, and an unreadable item.
#include "core/status/charts.h"

#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/daycycle/monthly_report.h"
#include "core/start/new_game.h"
#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/tables.h"
#include "support/last_entry.h"
#include "support/recording_start_view.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

namespace {

const Kuvaajalaji& kuvaaja(std::string_view lista) { return *kuvaajaListalle(lista); }

Kuvaaja piirrä(TestPeli& t, std::string_view lista, std::vector<std::string> rivit)
{
    const Kuvaajalaji& k = kuvaaja(lista);
    t.m.Käyrät.*k.historia = std::move(rivit);
    return PiirräKuvaaja(t.p, k);
}

} // namespace

TEST(Charts, NewGameHistoriesGrowByTheMonthAndLoadBackItemForItem)
{
    test::TilapäinenKansio kansio;
    TestPeli t;
    test::RecordingStartView näkymä;
    UudenPelinValinnat v;
    v.nimi = "Maija";
    v.vaikeus = "Helppo";
    v.tavoite = tavoitteenListaTeksti[0];
    ASSERT_TRUE(HyväksyUusiPeli(t.p, v) && UusiPeli(t.p, v, näkymä));
    EXPECT_EQ(t.m.Käyrät.Rahatila, std::vector<std::string>{"15000"});

    Päivänkulku kulku{Naapurit{}};
    const size_t n = 3;
    for (size_t kuukausi = 0; kuukausi < n; ++kuukausi) {
        for (int päivä = 0; päivä < 30; ++päivä)
            kulku.SeuraavaPäivä(t.p);
        SuljeKuukausiRaportti(t.p);
    }
    const KäyrätListat& k = t.m.Käyrät;
    EXPECT_EQ(k.Rahatila.size(), n + 1);
    for (const auto* lista : {&k.LV, &k.Netto, &k.YHTPalkat, &k.Eläimiä, &k.Rakennuksia})
        EXPECT_EQ(lista->size(), n);

    // A cash of more than seven digits is kept as the nearest single float's text.
    t.m.Käyrät.Rahatila.push_back(toText(12345678.0f));
    EXPECT_EQ(t.m.Käyrät.Rahatila.back(), "1,234568E+07");
    t.m.Tilanne.Kohde = "Käyrät";
    ASSERT_TRUE(TallennaTilanne(t.p, kansio.kansiot));
    TestPeli ladattu;
    ladattu.m.Käyrät.LV = {"vanha"}; // the load empties the lists first
    ladattu.m.Tilanne.Kohde = "Käyrät";
    ASSERT_TRUE(AvaaTilanne(ladattu.p, kansio.kansiot));
    EXPECT_EQ(ladattu.m.Käyrät, t.m.Käyrät);
}

TEST(Charts, ScaleAndCaptions)
{
    const struct {
        const char* lista;
        std::vector<std::string> rivit;
        float huippu;
        Arvotekstit tekstit;
    } tapaukset[] = {
        {"LV", {}, 100, {"100;-", "50;-", "0;-"}},
        {"Eläimiä", {}, 10, {"10 eläintä", "5 eläintä", "0 eläintä"}},
        {"Rahatila", {"15000"}, 50000, {"50000;-", "25000;-", "0;-"}},
        {"LV", {"12", "500"}, 500, {"500;-", "250;-", "0;-"}},
        {"LV", {"501", "3"}, 1000, {"1000;-", "500;-", "0;-"}},
        {"LV", {"500,75"}, 500, {"500;-", "250;-", "0;-"}}, // a fraction does not raise the top
        {"LV", {"-5", "-200"}, 100, {"100;-", "50;-", "0;-"}},
        {"LV", {"150000000"}, 100000000, {"100 milj", "50 milj", "0;-"}},
        {"LV", {"1500000"}, 2000000, {"2 milj", "1000000;-", "0;-"}},
        {"Rahatila", {"999999"}, 1000000, {"1 milj", "500000;-", "0;-"}},
        {"Rahatila", {"2000000"}, 2500000, {"2 milj", "1 milj", "0;-"}},
        {"Rahatila", {"7000001"}, 7500000, {"7 milj", "3 milj", "0;-"}},
        {"Netto", {"20000000"}, 10000000, {"10 milj", "5 milj", "0;-"}},
        {"YHTPalkat", {"4000"}, 5000, {"5000;-", "2500;-", "0;-"}},
        {"YHTPalkat", {"2000000"}, 5000000, {"5000000;-", "2500000;-", "0;-"}},
        {"Rakennuksia", {"570"}, 1000, {"1000 m/4", "500 m/4", "0 m/4"}},
        // Items as the month end writes them: the float's own text, exponents of both signs.
        {"Rahatila", {toText(12345678.0f)}, 10000000, {"10 milj", "5 milj", "0;-"}},
        {"LV", {toText(0.00001f), toText(-25000000.0f)}, 100, {"100;-", "50;-", "0;-"}},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(std::string(c.lista) + " " + (c.rivit.empty() ? "empty" : c.rivit.front()));
        TestPeli t;
        const Kuvaaja k = piirrä(t, c.lista, c.rivit);
        EXPECT_EQ(k.otsikko, kuvaaja(c.lista).otsikko);
        EXPECT_EQ(k.huippu, c.huippu);
        ASSERT_TRUE(k.tekstit.has_value());
        EXPECT_EQ(*k.tekstit, c.tekstit);
        EXPECT_EQ(k.janat.size(), c.rivit.size());
        EXPECT_TRUE(t.ui.kysymykset.empty()); // every item read, none reported
    }
}

TEST(Charts, SegmentsEndAtTheirItems)
{
    TestPeli t;
    t.m.Äänitehosteet = true;
    t.m.VirheLaskuri = 3;
    const Kuvaaja k = piirrä(t, "Rahatila", {"100", "300", "200"});
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"siirto"});
    EXPECT_EQ(k.huippu, 1000);
    EXPECT_EQ(k.jakaja, 3);  // 1000 / 289 pixels
    EXPECT_EQ(k.askel, 183); // 549 / 3
    ASSERT_EQ(k.janat.size(), 3u);
    const double h = taulunKorkeus;
    const Jana odotetut[] = {
        {0, h - 100 / 3.0, 183, h - 100 / 3.0}, // the first one is flat at the first item
        {183, h - 100 / 3.0, 366, h - 100},
        {366, h - 100, 549, h - 200 / 3.0},
    };
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(k.janat[i].x1, odotetut[i].x1) << i;
        EXPECT_DOUBLE_EQ(k.janat[i].y1, odotetut[i].y1) << i;
        EXPECT_EQ(k.janat[i].x2, odotetut[i].x2) << i;
        EXPECT_DOUBLE_EQ(k.janat[i].y2, odotetut[i].y2) << i;
    }
    EXPECT_EQ(t.m.VirheLaskuri, 0);

    // A one-item cash chart is one flat line across the whole width.
    const Kuvaaja yksi = piirrä(t, "Rahatila", {"15000"});
    ASSERT_EQ(yksi.janat.size(), 1u);
    EXPECT_EQ(yksi.janat[0].x2, taulunLeveys);
    EXPECT_EQ(yksi.janat[0].y1, yksi.janat[0].y2);

    // More than twice as many items as pixels: every segment on the left edge.
    const Kuvaaja monta = piirrä(t, "Eläimiä", std::vector<std::string>(1200, "5"));
    EXPECT_EQ(monta.askel, 0);
    EXPECT_EQ(test::viimeinen(monta.janat).x2, 0);
}

// The divisor and the step are rounded to the nearest whole number, not cut; a divisor below a
// half is 1.
TEST(Charts, DivisorAndStepRoundToTheNearest)
{
    TestPeli t;
    const Kuvaaja k = piirrä(t, "Rahatila", {"6000", "9000", "1", "2", "3"});
    EXPECT_EQ(k.huippu, 10000);
    EXPECT_EQ(k.jakaja, 35); // 10000 / 289 = 34.6
    EXPECT_EQ(k.askel, 110); // 549 / 5 = 109.8
    ASSERT_EQ(k.janat.size(), 5u);
    EXPECT_EQ(k.janat[4].x2, 550);
    EXPECT_DOUBLE_EQ(k.janat[1].y2, taulunKorkeus - 9000 / 35.0);

    const Kuvaaja pieni = piirrä(t, "Eläimiä", {"50"});
    EXPECT_EQ(pieni.jakaja, 1); // 50 / 289 rounds to 0
    ASSERT_EQ(pieni.janat.size(), 1u);
    EXPECT_DOUBLE_EQ(pieni.janat[0].y2, taulunKorkeus - 50.0);
}

TEST(Charts, AnUnreadableItemIsReported)
{
    // Going on: the item is passed over for the top and its segment keeps the value before it.
    TestPeli t;
    const Kuvaaja k = piirrä(t, "Eläimiä", {"40", "Pässi", "80"});
    ASSERT_EQ(t.ui.kysymykset.size(), 2u); // read for the top, then for its segment
    EXPECT_NE(t.ui.kysymykset[0].find("Käyrät formi. Command3 click"), std::string::npos);
    ASSERT_EQ(k.janat.size(), 3u);
    EXPECT_EQ(k.janat[1].y2, k.janat[0].y2);
    EXPECT_EQ(k.huippu, 100);
    EXPECT_FALSE(k.kesken);
    EXPECT_EQ(t.m.VirheLaskuri, 0);

    // Stopping: no captions, nothing drawn, the count stays.
    TestPeli s;
    s.ui.oletusKyllä = false;
    const Kuvaaja seis = piirrä(s, "Eläimiä", {"40", "Pässi", "80"});
    EXPECT_TRUE(seis.kesken);
    EXPECT_FALSE(seis.tekstit.has_value());
    EXPECT_TRUE(seis.janat.empty());
    EXPECT_EQ(s.m.VirheLaskuri, 1);
}

// The net chart follows the bookkeeper alone.
TEST(Charts, NetChartOpenWithABookkeeper)
{
    Muuttujat m;
    EXPECT_FALSE(nettoKäyräAuki(m));
    m.Työntekijät.fill(3);
    m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 0;
    EXPECT_FALSE(nettoKäyräAuki(m));
    m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
    EXPECT_TRUE(nettoKäyräAuki(m));
}

TEST(ChartTables, EveryButtonDrawsItsOwnHistory)
{
    for (const Kuvaajalaji& k : kuvaajat) {
        EXPECT_EQ(kuvaajaNapille(k.nappi), &k);
        EXPECT_EQ(kuvaajaListalle(k.lista), &k);
        ASSERT_FALSE(k.askeleet.empty());
        EXPECT_GT(k.katto, k.askeleet.back()) << k.nappi;
        for (size_t i = 1; i < k.askeleet.size(); ++i)
            EXPECT_LT(k.askeleet[i - 1], k.askeleet[i]) << k.nappi;
    }
    EXPECT_EQ(kuvaajaNapille("Command2"), nullptr);
}

// The six charts: button, history, title, the scale's steps and the top above them, the unit of
// the captions and the error's place text. A largest value of a step takes that step, a little
// more the next.
TEST(ChartTables, TheSixCharts)
{
    struct Rivi {
        const char* nappi;
        const char* lista;
        const char* otsikko;
        std::vector<float> askeleet;
        float katto;
        const char* yksikkö;
        const char* paikka;
    };
    const Rivi rivit[] = {
        {"Command4", "LV", "Brutto liikevaihto",
         {100, 500, 1000, 5000, 10000, 50000, 100000, 200000, 500000, 1000000, 2000000, 5000000, 10000000},
         100000000, ";-", "Käyrät formi. Command4 click"},
        {"Command5", "Netto", "Netto liikevaihto",
         {100, 500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000, 5000000}, 10000000, ";-",
         "Käyrät formi. Command5 click"},
        {"Command6", "Rahatila", "Rahatilanteesi",
         {100, 1000, 5000, 10000, 50000, 100000, 250000, 500000, 750000, 1000000, 2500000, 5000000, 7500000},
         10000000, ";-", "Käyrät formi. Command6 click"},
        {"Command1", "YHTPalkat", "Kokonais palkat",
         {100, 500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000, 5000000}, 10000000, ";-",
         "Käyrät formi. Command1 click"},
        {"Command3", "Eläimiä", "Kaikki eläimet",
         {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 50000, 100000, 1000000}, 10000000, " eläintä",
         "Käyrät formi. Command3 click"},
        {"Command7", "Rakennuksia", "Rakennusten yhteis neliöt",
         {10, 100, 1000, 5000, 10000, 50000, 100000, 500000, 1000000, 5000000}, 10000000, " m/4",
         "Käyrät formi. Command7 click"},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nappi);
        const Kuvaajalaji* k = kuvaajaNapille(r.nappi);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->lista, r.lista);
        for (size_t i = 0; i < r.askeleet.size(); ++i) {
            const float seuraava = i + 1 < r.askeleet.size() ? r.askeleet[i + 1] : r.katto;
            TestPeli t;
            EXPECT_EQ(piirrä(t, r.lista, {toText(r.askeleet[i])}).huippu, r.askeleet[i]);
            const float yli = r.askeleet[i] + std::max(1.0f, r.askeleet[i] / 1e6f); // within seven digits
            EXPECT_EQ(piirrä(t, r.lista, {toText(yli)}).huippu, seuraava);
        }
        TestPeli t;
        const Kuvaaja tyhjä = piirrä(t, r.lista, {});
        EXPECT_EQ(tyhjä.otsikko, r.otsikko);
        ASSERT_TRUE(tyhjä.tekstit.has_value());
        EXPECT_EQ(tyhjä.tekstit->Minimi, std::string("0") + r.yksikkö);
        piirrä(t, r.lista, {"x"});
        ASSERT_FALSE(t.ui.kysymykset.empty());
        EXPECT_NE(t.ui.kysymykset[0].find(std::string("Vian paikka : ") + r.paikka + "\n"), std::string::npos);
    }
}

// The building size the month end records: 10 x barn + silo + store + 100 x the levels, the
// greenhouse counted twice.
TEST(Charts, BuildingSizeCountsTheGreenhouseTwice)
{
    for (auto [saha, koko] : {std::pair{0, "650"}, {2, "850"}}) {
        TestPeli t;
        t.m.NavetanKoko = 7;
        t.m.SiilonKoko = 150;
        t.m.VarastonKoko = 230;
        t.m.Rakennus[RakennusLaji::Kasvihuone] = 1;
        t.m.Rakennus[RakennusLaji::Saha] = static_cast<uint8_t>(saha);
        KuukaudenSummat s;
        KuukausiRaportti(t.p, Naapurit{}, s);
        EXPECT_EQ(t.m.Käyrät.Rakennuksia, std::vector<std::string>{koko});
    }
}
