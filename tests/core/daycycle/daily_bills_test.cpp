// The day's electricity and water.
#include "core/daycycle/daily_bills.h"

#include <gtest/gtest.h>

using namespace vorna;

TEST(DailyBills, TemperatureFactors)
{
    struct Case { int16_t lämpö; double sähkö, vesi; };
    // A store of 1000 (electricity 1 × f) and a barn of 100 (electricity 0.5, water 0.45), difficulty 0.
    for (Case c : {Case{20, 1.5 * 2 * 1.2, 0.45 * 2 * 2.6}, {-20, 1.5 * 2 * 3.6, 0.45 * 2 * 1},
                   {30, 1.5 * 2 * 1, 0.45 * 2 * 3.1}}) {
        Muuttujat m;
        m.Lämpötila = c.lämpö;
        m.VarastonKoko = 1000;
        m.NavetanKoko = 100;
        LaskeKulutus(m);
        EXPECT_NEAR(m.Sähkölasku, c.sähkö, 1e-5) << c.lämpö;
        EXPECT_NEAR(m.Vesilasku, c.vesi, 1e-5) << c.lämpö;
    }
}

TEST(DailyBills, StoreOnlyAndFoxFarm)
{
    Muuttujat m;
    m.Lämpötila = 20;
    m.VarastonKoko = 1000;
    LaskeKulutus(m);
    EXPECT_FLOAT_EQ(m.Sähkölasku, 2.4f);
    EXPECT_EQ(m.Vesilasku, 0.0f);

    Muuttujat k;
    k.Lämpötila = 20;
    k.Vaikeustaso = 1;
    k.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 60;
    k.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Urokset] = 40;
    k.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Nuoret] = 500; // young drink nothing here
    LaskeKulutus(k);
    EXPECT_FLOAT_EQ(k.Vesilasku, 0.78f);
}

// A building's amounts take the heating and the warm-water factors like the store's and the
// barn's: a sawmill of level 2 at -20 °C (e = 3.6, w = 1) on difficulty 0.
TEST(DailyBills, BuildingsTakeTheTemperatureFactors)
{
    Muuttujat m;
    m.Lämpötila = -20;
    m.Rakennus[RakennusLaji::Saha] = 2;
    LaskeKulutus(m);
    EXPECT_NEAR(m.Sähkölasku, 0.42 * 2 * 2 * 3.6, 1e-5);
    EXPECT_NEAR(m.Vesilasku, 0.015 * 2 * 2 * 1, 1e-6);
}

TEST(DailyBills, BuildingsAndEquipment)
{
    Muuttujat m;
    m.Lämpötila = 40;  // e = 1
    m.Rakennus[RakennusLaji::Pakkaamo] = 2;
    m.Rakennus[RakennusLaji::Mehiläistarha] = 5; // costs nothing
    m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna] = true;
    m.OmatTarvikkeet[Tarvike::Kastelujärjestelmä] = true;
    m.OmatTarvikkeet[Tarvike::Metsäkone] = true; // costs nothing
    LaskeKulutus(m);
    EXPECT_NEAR(m.Sähkölasku, 2 * 0.6 * 2 + 0.4 + 0.2, 1e-5);
    EXPECT_NEAR(m.Vesilasku, 0.9, 1e-6);
}

// At 40 °C on difficulty 0 a level, an adult or an owned item adds its own row: a building's
// amounts × 2 (e = 1, w = 3.6 for water), an adult's water × 2 × 3.6, an item's amounts as they are.
TEST(DailyBills, EachBuildingAdultAndItemByItsRow)
{
    using R = RakennusLaji::Arvo;
    struct Rivi { int i; double sähkö, vesi; };
    const auto lasku = [](auto aseta) {
        Muuttujat m;
        m.Lämpötila = 40;
        aseta(m);
        LaskeKulutus(m);
        return std::pair<double, double>{m.Sähkölasku, m.Vesilasku};
    };
    for (Rivi r : {Rivi{R::Saha, 0.42, 0.015}, {R::Kasvihuone, 0.2, 0.15}, {R::Meijeri, 0.3, 0.14},
                   {R::Mylly, 0.025, 0}, {R::Ompelimo, 0.35, 0.01}, {R::Leipomo, 0.5, 0.15},
                   {R::Teurastamo, 0.44, 0.13}, {R::Rehuntuotanto, 0.3, 0.12}, {R::Hevostalli, 0.033, 0.12},
                   {R::Marjatarha, 0, 0.18}, {R::Viinitehdas, 0.45, 0.13}, {R::Mehiläistarha, 0, 0},
                   {R::Pakkaamo, 0.6, 0}}) {
        const auto [sähkö, vesi] = lasku([&](Muuttujat& m) { m.Rakennus[r.i] = 1; });
        EXPECT_NEAR(sähkö, r.sähkö * 2, 1e-6) << "building " << r.i;
        EXPECT_NEAR(vesi, r.vesi * 2 * 3.6, 1e-6) << "building " << r.i;
    }
    using E = EläinLaji::Arvo;
    for (Rivi r : {Rivi{E::Nauta, 0, 0.002}, {E::Sika, 0, 0.0015}, {E::Lammas, 0, 0.001}, {E::Kana, 0, 0.0005},
                   {E::Kettu, 0, 0.001}, {E::Hevonen, 0, 0.002}}) {
        const auto [sähkö, vesi] = lasku([&](Muuttujat& m) { m.Eläinmäärät[r.i][EläinRyhmä::Urokset] = 1000; });
        EXPECT_EQ(sähkö, 0.0) << "species " << r.i;
        EXPECT_NEAR(vesi, 1000 * r.vesi * 2 * 3.6, 1e-5) << "species " << r.i;
    }
    using V = Tarvike::Arvo;
    for (Rivi r : {Rivi{V::UVValot, 0.2, 0}, {V::Hautomo, 0.1, 0}, {V::Kerimäkone, 0.2, 0}, {V::Kutomakone, 0.2, 0},
                   {V::Teollisuusrukki, 0.1, 0}, {V::Lypsykone, 0.3, 0.02}, {V::Separointikone, 0.3, 0.02},
                   {V::Pastörointikammio, 0.3, 0.02}, {V::Kirnu, 0.4, 0.02}, {V::Teollisuusuuni, 0.5, 0},
                   {V::Kastelujärjestelmä, 0.2, 0.9}, {V::AutomaattinenSyöttölinjasto, 0.2, 0.5},
                   {V::Kylmiö, 0.4, 0}, {V::Käymissäiliö, 0.1, 0.01}, {V::Turkiskuivaamo, 0.4, 0},
                   {V::PakkaamonLiukuhihna, 0.4, 0}, {V::Palohälyttimet, 0.04, 0},
                   {V::SähköPaimenpoika, 0.06, 0}, {V::Varashälyttimet, 0.05, 0}}) {
        const auto [sähkö, vesi] = lasku([&](Muuttujat& m) { m.OmatTarvikkeet[r.i] = true; });
        EXPECT_NEAR(sähkö, r.sähkö, 1e-6) << "item " << r.i;
        EXPECT_NEAR(vesi, r.vesi, 1e-6) << "item " << r.i;
    }
}

TEST(DailyBills, SaversCutTheMonthsWholeBill)
{
    Muuttujat m;
    m.Lämpötila = 40;
    m.VarastonKoko = 500; // a = 500 × 0.001 × 2 = 1 a day
    m.OmatTarvikkeet[Tarvike::Energiansäästövalot] = true;
    LaskeKulutus(m);
    EXPECT_FLOAT_EQ(m.Sähkölasku, 0.95f);
    LaskeKulutus(m);
    EXPECT_FLOAT_EQ(m.Sähkölasku, 1.8525f);

    Muuttujat w;
    w.Lämpötila = -12; // w = 1
    w.NavetanKoko = 1000; // 4.5 × 2 = 9 a day
    w.OmatTarvikkeet[Tarvike::Kaivo] = true;
    w.OmatTarvikkeet[Tarvike::SuuriLämminvesivaraaja] = true;
    LaskeKulutus(w);
    EXPECT_FLOAT_EQ(w.Vesilasku, 9 * 0.81f);
    EXPECT_NEAR(w.Sähkölasku, 1000 * 0.005 * 2 * 3.12 + 0.04, 1e-4);
}

// The lamps' factor takes the day's items with it, the savers' own electricity comes after it,
// and the items are added as they are at any temperature.
TEST(DailyBills, LampsCutTheItemsButNotTheSaversElectricity)
{
    struct Case { int16_t lämpö; bool kaivo; double sähkö, vesi; };
    // A store of 500 (0.5 × 2 × e), irrigation (0.2 and 0.9) and the lamps.
    for (Case c : {Case{20, false, (0.5 * 2 * 1.2 + 0.2) * 0.95, 0.9}, {40, true, (0.5 * 2 + 0.2) * 0.95 + 0.02, 0.9 * 0.9}}) {
        Muuttujat m;
        m.Lämpötila = c.lämpö;
        m.VarastonKoko = 500;
        m.OmatTarvikkeet[Tarvike::Kastelujärjestelmä] = true;
        m.OmatTarvikkeet[Tarvike::Energiansäästövalot] = true;
        m.OmatTarvikkeet[Tarvike::Kaivo] = c.kaivo;
        LaskeKulutus(m);
        EXPECT_NEAR(m.Sähkölasku, c.sähkö, 1e-5) << c.lämpö;
        EXPECT_NEAR(m.Vesilasku, c.vesi, 1e-6) << c.lämpö;
    }
}
