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
