// Ten years of a busy farm: every rule of the day and the month runs without an error report.
#include "core/daycycle/day_step.h"
#include "core/daycycle/month_end.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorna;
using namespace vorna::test;

namespace {

void vilkasTila(Muuttujat& m)
{
    m.Pelaaja = "Pitkä";
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = 1982;
    m.Vuodenaika = "Kesä";
    m.Vaikeustaso = 2;
    m.Tavoite = "10 vuotta";
    m.Lämpötila = 20;
    m.Raha = 50000;
    m.Laina = 20000;
    m.LainanKorko = 6;
    m.Talletus = 10000;
    m.TähtiJärjestelmä = true;
    m.NavetanKoko = 800;
    m.SiilonKoko = 2000;
    m.VarastonKoko = 5000;
    AsetaNormaaliPalkat(m);
    for (auto& laji : m.Eläinmäärät)
        laji = {40, 10, 5, 10};
    m.Rakennus.fill(2);
    m.TuotantoTaso.fill(80);
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k) {
        m.Työntekijät[k] = 2;
        m.Palkka[k] = static_cast<int16_t>(m.NormaaliPalkka[normaaliPalkkaLajiksi[k]] + 1500);
    }
    m.Ylityö.fill(true);
    m.Rakennustyö[RakennusTyöKohde::Varasto] = {40, 500};
    m.KäytäLautoja = true;
    m.Pelto = 30;
    m.Metsä = 3;
    m.MetsääJäljellä = 100;
    m.Joutomaa = 4;
    m.Laidunmaa = 10;
    m.Pellot.Metsitä = true;
    m.KäytäLannoitetta = true;
    m.Varasto.fill(100);
    m.Varasto[TuoteLaji::Rehu] = 3000;
    m.PerusHinta[TuoteLaji::Rehu] = 5;
    m.RatsastustunninHinta = 60;
    m.Tuotteet.Myy[TuoteLaji::Rehu] = true;
    m.Autotallennus = true;
}

} // namespace

TEST(LongRun, TenYearsOfABusyFarm)
{
    TestPeli t;
    vilkasTila(t.m);
    int tallennuksia = 0;
    Naapurit n;
    n.TallennaTilanne = [&](Peli& p) {
        ++tallennuksia;
        EXPECT_EQ(p.m.Päivä, 1);
        EXPECT_EQ(p.m.Myynnit, 0.0f);
    };
    Päivänkulku kulku(n);
    for (int i = 0; i < 3600; ++i) {
        ASSERT_TRUE(kulku.SeuraavaPäivä(t.p));
        if (!t.ui.raportit.empty() && i % 30 == 29)
            SuljeKuukausiRaportti(t.p);
        ASSERT_TRUE(t.ui.kysymykset.empty()) << t.ui.kysymykset.front();
        ASSERT_TRUE(std::isfinite(t.m.Raha));
        ASSERT_GE(t.m.Päivä, 1);
        ASSERT_LE(t.m.Päivä, 30);
    }
    EXPECT_EQ(t.m.Vuosi, 1992);
    EXPECT_EQ(t.m.Kuukausi, 6);
    EXPECT_EQ(tallennuksia, 120);
    EXPECT_EQ(t.ui.raportit.size(), 120u);
    EXPECT_EQ(t.m.Käyrät.Netto.size(), 120u);
    EXPECT_EQ(t.m.VarastonKoko, 5500.0f);
    EXPECT_GT(t.m.Tähdet, 0);
}
