// The butchers' and tanners' daily slaughter down to the limits.
#include "core/animals/automatic_slaughter.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
using L = TuoteLaji::Arvo;
namespace T = TyöntekijäLaji;

namespace {

// A farm with room in the store, the yields set and every limit at its design value.
void tila(TestPeli& t)
{
    t.m.VarastonKoko = 1000;
    t.m.Lihamäärät = {90, 140, 70, 80, 40, 45, 10, 12};
    t.m.Eläimet.Raja.fill("10");
    t.m.Raha = 10000;
    t.m.VirheLaskuri = 3;
}

} // namespace

TEST(AutomaticSlaughter, FifteenCowsReachTheLimitInThreeDays)
{
    TestPeli t;
    tila(t);
    t.m.Työntekijät[T::Teurastaja] = 1;
    t.m.Eläimet.Teuras[TeurasLaatikko::Lehmä] = true;
    t.m.Eläinmäärät[E::Nauta] = {15, 4, 4, 2}; // the two bulls are within their limit
    const int32_t lehmiä[] = {13, 11, 10, 10};
    for (int32_t odotettu : lehmiä) {
        AutomaattiTeurastus(t.p);
        EXPECT_EQ(t.m.Eläinmäärät[E::Nauta][G::Naaraat], odotettu);
    }
    EXPECT_EQ(t.m.Varasto[L::Liha], 450.0f);
    EXPECT_EQ(t.m.Eläinmäärät[E::Nauta][G::Urokset], 2);
    EXPECT_EQ(t.m.Eläinmäärät[E::Nauta][G::Nuoret], 4);
    EXPECT_EQ(t.m.VirheLaskuri, 0);
    EXPECT_EQ(t.rnd.nostoja(), 0u);
}

TEST(AutomaticSlaughter, PassesAreButchersPlusOneAndOnlyTickedSpecies)
{
    TestPeli t;
    tila(t);
    t.m.Työntekijät[T::Teurastaja] = 4;
    t.m.Eläimet.Teuras[TeurasLaatikko::Kana] = true;
    t.m.Eläimet.Raja[TeurasRaja::Kana] = "0";
    t.m.Eläimet.Raja[TeurasRaja::Kukko] = "1";
    t.m.Eläimet.Raja[TeurasRaja::Sonni] = "0";
    t.m.Eläinmäärät[E::Kana] = {3, 0, 0, 9};
    t.m.Eläinmäärät[E::Nauta] = {20, 0, 0, 20}; // not ticked
    AutomaattiTeurastus(t.p);
    EXPECT_EQ(t.m.Eläinmäärät[E::Kana][G::Naaraat], 0);
    EXPECT_EQ(t.m.Eläinmäärät[E::Kana][G::Urokset], 4);
    EXPECT_EQ(t.m.Eläinmäärät[E::Nauta][G::Naaraat], 20);
    EXPECT_EQ(t.m.Varasto[L::Liha], 3 * 10 + 5 * 12.0f);
}

TEST(AutomaticSlaughter, TannerSkinsFoxesForTwoFursAndAFee)
{
    TestPeli t;
    tila(t);
    t.m.Työntekijät[T::Nahkuri] = 2; // no butcher: only the foxes
    t.m.Eläimet.Teuras[TeurasLaatikko::Kettu] = true;
    t.m.Eläimet.Teuras[TeurasLaatikko::Lammas] = true;
    t.m.Eläimet.Raja[TeurasRaja::Kettu] = "5";
    t.m.Eläinmäärät[E::Kettu] = {9, 0, 0, 1};
    t.m.Eläinmäärät[E::Lammas] = {30, 0, 0, 0};
    AutomaattiTeurastus(t.p);
    EXPECT_EQ(t.m.Eläinmäärät[E::Kettu][G::Naaraat], 6);
    EXPECT_EQ(t.m.Eläinmäärät[E::Kettu][G::Urokset], 1);
    EXPECT_EQ(t.m.Varasto[L::Turkki], 6.0f);
    EXPECT_EQ(t.m.Raha, 8500.0f);
    EXPECT_EQ(t.m.Eläinmäärät[E::Lammas][G::Naaraat], 30);
}

TEST(AutomaticSlaughter, AFullStoreStopsTheWholeDay)
{
    struct Case { float kuorma; bool ylittää; bool pysähtyy; };
    // A load above the store's size stops the day, but only when some herd is above its limit;
    // a load equal to the size lets the slaughter go on.
    for (Case c : {Case{1001, true, true}, {1001, false, false}, {1000, true, false}}) {
        TestPeli t;
        tila(t);
        t.m.Varasto[L::Maito] = c.kuorma;
        t.m.Työntekijät[T::Teurastaja] = 1;
        t.m.Työntekijät[T::Nahkuri] = 1;
        t.m.Eläimet.Teuras.fill(true);
        t.m.Eläinmäärät[E::Lammas] = {c.ylittää ? 12 : 10, 0, 0, 0};
        t.m.Eläinmäärät[E::Kettu] = {c.ylittää ? 12 : 10, 0, 0, 0};
        AutomaattiTeurastus(t.p);
        EXPECT_EQ(t.ui.tapahtumat.size(), c.pysähtyy ? 1u : 0u) << c.kuorma << c.ylittää;
        EXPECT_EQ(t.m.Eläinmäärät[E::Kettu][G::Naaraat], c.pysähtyy ? 12 : 10); // the foxes come last
        EXPECT_EQ(t.m.VirheLaskuri, c.pysähtyy ? 3 : 0);
        if (c.pysähtyy)
            EXPECT_EQ(t.ui.tapahtumat[0], "Varaston tilanpuute esti teurastuksen.");
    }
}

TEST(AutomaticSlaughter, HugeStocksNeitherOverflowNorSlaughter)
{
    TestPeli t;
    tila(t);
    t.m.Varasto.fill(3e38f);
    t.m.VarastonKoko = 3e38f;
    t.m.Työntekijät[T::Teurastaja] = 1;
    t.m.Eläimet.Teuras[TeurasLaatikko::Sika] = true;
    t.m.Eläinmäärät[E::Sika] = {20, 0, 0, 0};
    AutomaattiTeurastus(t.p);
    EXPECT_TRUE(t.ui.ilmoitukset.empty());
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Varaston tilanpuute esti teurastuksen."});
    EXPECT_EQ(t.m.Eläinmäärät[E::Sika][G::Naaraat], 20);
}
