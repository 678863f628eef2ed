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
    // a load equal to the size lets the slaughter go on. The load is rounded to a whole number first.
    for (Case c : {Case{1001, true, true}, {1001, false, false}, {1000, true, false}, {1000.6f, true, true},
                   {1000.4f, true, false}}) {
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
        if (c.pysähtyy) {
            EXPECT_EQ(t.ui.tapahtumat[0], "Varaston tilanpuute esti teurastuksen.");
        }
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

// Each box lets its own species go, each kind down to its own limit with its own yield. Every
// species stands a little above its limits, by its own figures, young and newborn besides.
TEST(AutomaticSlaughter, EachKindByItsOwnBoxLimitAndYield)
{
    using B = TeurasLaatikko::Arvo;
    using R = TeurasRaja::Arvo;
    struct Laji { B laatikko; E laji; R naarasRaja, urosRaja; float naaraanLiha, uroksenLiha; };
    const Laji lajit[] = {
        {B::Lehmä, E::Nauta, R::Lehmä, R::Sonni, 90, 140},    {B::Lammas, E::Lammas, R::Lammas, R::Pässi, 40, 45},
        {B::Sika, E::Sika, R::Sika, R::Karju, 70, 80},        {B::Kana, E::Kana, R::Kana, R::Kukko, 10, 12},
        {B::Kettu, E::Kettu, R::Kettu, R::KettuUros, 0, 0},
    };
    for (const Laji& l : lajit) {
        SCOPED_TRACE(l.laji);
        TestPeli t;
        tila(t);
        t.m.VarastonKoko = 100000;
        const bool ketut = l.laji == E::Kettu;
        t.m.Työntekijät[ketut ? T::Nahkuri : T::Teurastaja] = 3; // four passes a kind
        t.m.Eläimet.Teuras[l.laatikko] = true;
        for (const Laji& muu : lajit) { // one above the limit for the females, three for the males
            t.m.Eläinmäärät[muu.laji] = {20 + muu.laji, 5, 5, 30 + muu.laji};
            t.m.Eläimet.Raja[muu.naarasRaja] = std::to_string(19 + muu.laji);
            t.m.Eläimet.Raja[muu.urosRaja] = std::to_string(27 + muu.laji);
        }
        AutomaattiTeurastus(t.p);
        for (const Laji& muu : lajit) {
            const bool tämä = muu.laji == l.laji;
            EXPECT_EQ(t.m.Eläinmäärät[muu.laji], (std::array<int32_t, 4>{20 + muu.laji - (tämä ? 1 : 0), 5, 5,
                                                                         30 + muu.laji - (tämä ? 3 : 0)}))
                << muu.laji;
        }
        EXPECT_EQ(t.m.Varasto[L::Liha], l.naaraanLiha + 3 * l.uroksenLiha);
        EXPECT_EQ(t.m.Varasto[L::Turkki], ketut ? 8.0f : 0.0f);
        EXPECT_EQ(t.m.Raha, ketut ? 8000.0f : 10000.0f);
    }
}

// The foxes go only with a tanner employed and their box ticked: a butcher does not skin them.
TEST(AutomaticSlaughter, FoxesNeedATannerAndTheirBox)
{
    struct Case { int32_t teurastajia, nahkureita; bool laatikko; int32_t kettuja; };
    for (Case c : {Case{1, 0, true, 12}, {0, 1, false, 12}, {1, 1, false, 12}, {0, 1, true, 10}}) {
        TestPeli t;
        tila(t);
        t.m.Työntekijät[T::Teurastaja] = c.teurastajia;
        t.m.Työntekijät[T::Nahkuri] = c.nahkureita;
        t.m.Eläimet.Teuras.fill(true);
        t.m.Eläimet.Teuras[TeurasLaatikko::Kettu] = c.laatikko;
        t.m.Eläinmäärät[E::Kettu] = {12, 0, 0, 0};
        AutomaattiTeurastus(t.p);
        EXPECT_EQ(t.m.Eläinmäärät[E::Kettu][G::Naaraat], c.kettuja) << c.teurastajia << c.nahkureita << c.laatikko;
        EXPECT_EQ(t.m.Varasto[L::Turkki], 2.0f * (12 - c.kettuja));
        EXPECT_EQ(t.m.Raha, 10000.0f - 500 * (12 - c.kettuja));
    }
}
