// The forester: the portrait's rule, the replanting box and the month end's planting.
#include "core/land/forester.h"

#include "core/daycycle/daycycle_fixture.h"
#include "core/daycycle/month_end.h"
#include "core/state/limits.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorna;
using namespace vorna::test;
using K = TyöntekijäLaji::Arvo;

namespace {

struct Istutus : TestPeli {
    Istutus(int32_t metsureita, float raha)
    {
        m.Pellot.Metsitä = true;
        m.Työntekijät[K::Metsuri] = metsureita;
        m.Joutomaa = 5;
        m.Raha = raha;
    }
};

bool raportissa(const Raportti& r, const std::string& teksti)
{
    return std::any_of(r.rivit.begin(), r.rivit.end(), [&](const RaportinRivi& rivi) { return rivi.teksti == teksti; });
}

} // namespace

TEST(Forester, OneForesterPlantsTwoHectaresAtTheMonthEnd)
{
    Istutus t(1, 10000);
    hiljainenTila(t.m);
    t.m.Raha = 10000;
    t.m.Päivä = 31;
    const Raportti r = KuukaudenVaihde(t.p, Naapurit{});
    EXPECT_EQ(t.m.Joutomaa, 3.0f);
    EXPECT_EQ(t.m.Metsä, 2.0f);
    EXPECT_TRUE(raportissa(r, "Metsän istutus kustannukset : -2000"));
    EXPECT_TRUE(t.ui.tapahtumat.empty());
}

TEST(Forester, PlantingStopsWhenTheCashRunsOut)
{
    // A hectare is planted while the cash is 1000 or more.
    for (float raha : {2000.0f, 1999.0f}) {
        Istutus t(1, raha);
        EXPECT_EQ(IstutaMetsää(t.p), raha == 2000 ? 2000 : 1000) << raha;
        EXPECT_EQ(t.ui.tapahtumat.size(), raha == 2000 ? 0u : 1u) << raha;
    }

    Istutus t(2, 1500);
    EXPECT_EQ(IstutaMetsää(t.p), 1000);
    EXPECT_EQ(t.m.Raha, 500.0f);
    EXPECT_EQ(t.m.Metsä, 1.0f);
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Metsän istuttamiseen ei ole varaa."});
    EXPECT_TRUE(t.ui.listaNäkyy);
    EXPECT_TRUE(t.m.Pellot.Metsitä); // the next month end tries again

    // The cash is asked first: half a hectare of waste land and too little cash tells of the cash.
    Istutus puoli(1, 500);
    puoli.m.Joutomaa = 0.5f;
    EXPECT_EQ(IstutaMetsää(puoli.p), 0);
    EXPECT_EQ(puoli.ui.tapahtumat, std::vector<std::string>{"Metsän istuttamiseen ei ole varaa."});
}

TEST(Forester, NothingIsPlantedWithoutTheBoxWasteLandOrAForester)
{
    struct Case { bool metsitä; float joutomaa; int32_t metsureita; };
    for (Case c : {Case{false, 5, 1}, {true, 0, 1}, {true, 5, 0}}) {
        Istutus t(c.metsureita, 10000);
        t.m.Pellot.Metsitä = c.metsitä;
        t.m.Joutomaa = c.joutomaa;
        EXPECT_EQ(IstutaMetsää(t.p), 0);
        EXPECT_EQ(t.m.Raha, 10000.0f);
        EXPECT_TRUE(t.ui.tapahtumat.empty());
    }
    // Waste land running out ends the passes quietly; its last whole hectare is planted.
    for (auto [joutomaa, kulut, jää] : {std::tuple{2.5f, 2000, 0.5f}, {1.0f, 1000, 0.0f}}) {
        Istutus t(3, 10000);
        t.m.Joutomaa = joutomaa;
        EXPECT_EQ(IstutaMetsää(t.p), kulut) << joutomaa;
        EXPECT_EQ(t.m.Joutomaa, jää) << joutomaa;
        EXPECT_TRUE(t.ui.tapahtumat.empty());
    }
}

TEST(Forester, PlantingStopsAtTheHectareLimit)
{
    Istutus t(3, 10000);
    t.m.Metsä = enintäänHehtaareja - 1.5f;
    EXPECT_EQ(IstutaMetsää(t.p), 1000);
    EXPECT_EQ(t.m.Metsä, enintäänHehtaareja - 0.5f);
    EXPECT_EQ(t.m.Joutomaa, 4.0f);
    EXPECT_TRUE(t.ui.tapahtumat.empty());
}

TEST(Forester, PortraitNeedsASawmillAndTheBoxIsSilentWhileLoading)
{
    Muuttujat m;
    m.Työntekijät[K::Metsuri] = 1;
    EXPECT_FALSE(metsuriTarjolla(m));
    m.Rakennus[RakennusLaji::Saha] = 1;
    EXPECT_TRUE(metsuriTarjolla(m));
    m.Työntekijät[K::Metsuri] = 0;
    EXPECT_FALSE(metsuriTarjolla(m));

    TestPeli t;
    t.m.Äänitehosteet = true;
    MetsitäKlikki(t.p, true);
    EXPECT_TRUE(t.m.Pellot.Metsitä);
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"siirto"}); // the player's click sounds
    t.m.Ladataan = true;
    MetsitäKlikki(t.p, false);
    EXPECT_FALSE(t.m.Pellot.Metsitä);
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"siirto"}); // the load's is silent
}
