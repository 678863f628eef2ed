// Price, wage and yield tables, and the index orders' names.
#include "core/state/tables.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

TEST(Tables, NamesAreComplete)
{
    for (auto n : tuotteenNimi) EXPECT_FALSE(n.empty());
    for (auto n : työntekijänNimi) EXPECT_FALSE(n.empty());
    for (auto n : tarvikkeenNimi) EXPECT_FALSE(n.empty());
    for (auto n : sääKuvanNimi) EXPECT_FALSE(n.empty());
    EXPECT_EQ(tarvikkeenNimi[Tarvike::MyrkkyKärry], "Myrkky kärry");
    // Every product appears once among the bookkeeper's lines.
    std::array<int, TuoteLaji::Lukumäärä> seen{};
    for (const auto& r : kirjanpitoRivit) ++seen[r.tuote];
    for (int s : seen) EXPECT_EQ(s, 1);
    // Each worker kind maps to the trade of the same name.
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        EXPECT_NE(normaaliPalkkaLajiksi[k], NormaaliPalkkaLaji::Lukumäärä);
    EXPECT_EQ(normaaliPalkkaLajiksi[TyöntekijäLaji::Vahtikoira], NormaaliPalkkaLaji::Vahtikoira);
    EXPECT_EQ(normaaliPalkkaLajiksi[TyöntekijäLaji::Tallimestari], NormaaliPalkkaLaji::Tallimestari);
}

TEST(Tables, PricesByDifficulty)
{
    struct Row { TuoteLaji::Arvo tuote; int16_t hinta[3]; };
    const Row rows[] = {
        {TuoteLaji::Maito, {5, 4, 3}},       {TuoteLaji::Turkki, {1500, 1490, 1480}},
        {TuoteLaji::Rehu, {3, 4, 5}},        {TuoteLaji::Lauta, {135, 131, 127}},
        {TuoteLaji::Lannoite, {3, 2, 1}},    {TuoteLaji::Hunaja, {23, 20, 17}},
    };
    const int32_t pelto[3] = {10000, 12000, 14000}, jouto[3] = {5000, 6000, 7000},
                  laidun[3] = {8000, 9500, 11000};
    for (uint8_t d = 0; d < 3; ++d) {
        TestPeli t;
        t.m.Vaikeustaso = d;
        AsetaPerusHinnat(t.p);
        for (const Row& r : rows) EXPECT_EQ(t.m.PerusHinta[r.tuote], r.hinta[d]) << int(d);
        EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Pelto], pelto[d]);
        EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Metsä], pelto[d]);
        EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Joutomaa], jouto[d]);
        EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Laidunmaa], laidun[d]);
        EXPECT_FLOAT_EQ(t.m.SiemenHinta[KasviLaji::Rypsi], 0.35f);
        EXPECT_TRUE(t.ui.ilmoitukset.empty());
    }
}

TEST(Tables, EquipmentBonusesDoNotPileUp)
{
    TestPeli t;
    t.m.Vaikeustaso = 2;
    t.m.OmatTarvikkeet[Tarvike::Turkiskuivaamo] = true;
    t.m.OmatTarvikkeet[Tarvike::Kaavintakone] = true;
    AsetaPerusHinnat(t.p);
    AsetaPerusHinnat(t.p);
    EXPECT_EQ(t.m.PerusHinta[TuoteLaji::Turkki], 1630);

    TestPeli h;
    for (auto i : {Tarvike::Separointikone, Tarvike::Pastörointikammio, Tarvike::Kirnu})
        h.m.OmatTarvikkeet[i] = true;
    AsetaPerusHinnat(h.p);
    EXPECT_EQ(h.m.PerusHinta[TuoteLaji::Maito], 8);
    EXPECT_EQ(h.m.PerusHinta[TuoteLaji::Juusto], 54);
    h.m.OmatTarvikkeet[Tarvike::Kirnu] = false;
    AsetaPerusHinnat(h.p);
    EXPECT_EQ(h.m.PerusHinta[TuoteLaji::Juusto], 53);
}

TEST(Tables, DamagedDifficultyShowsPriceMessageAndKeepsOldValues)
{
    TestPeli t;
    t.m.Vaikeustaso = 20;
    t.m.MaaPerusHinta[MaaLaji::Pelto] = 777;
    AsetaPerusHinnat(t.p);
    EXPECT_EQ(t.m.MaaPerusHinta[MaaLaji::Pelto], 777);
    ASSERT_FALSE(t.ui.ilmoitukset.empty());
    EXPECT_EQ(t.ui.ilmoitukset[0],
              "Vorna suoritti vikatilan perus hintojen määrittelyssä.\nJokin arvo hinnoissa ylitti "
              "maksimi rajan.\nJos tämä viesti ei tullut tilannetta ladattaessa, ilmoita asiasta "
              "pelin tekijälle.\n");
    EXPECT_EQ(t.m.VirhePaikka, "Sub:eissa Perushintoja määritellessä.");
}

TEST(Tables, WagesYieldsAndSeasons)
{
    Muuttujat m;
    AsetaNormaaliPalkat(m);
    AsetaLihamäärät(m);
    EXPECT_EQ(m.NormaaliPalkka[NormaaliPalkkaLaji::Metsuri], 7000);
    EXPECT_EQ(m.NormaaliPalkka[NormaaliPalkkaLaji::Vahtikoira], 100);
    EXPECT_EQ(m.Lihamäärät[LihaLaji::Sonni], 140);
    EXPECT_EQ(m.Lihamäärät[LihaLaji::Kukko], 12);
    const char* expect[13] = {"", "Talvi", "Talvi", "Kevät", "Kevät", "Kesä", "Kesä", "Kesä",
                              "Kesä", "Syksy", "Syksy", "Talvi", "Talvi"};
    for (int k = 0; k <= 12; ++k) EXPECT_EQ(vuodenaikaKuukaudelle(k), expect[k]) << k;
    EXPECT_EQ(vuodenaikaKuukaudelle(13), "");
}
