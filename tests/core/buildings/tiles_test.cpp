// The building tiles: the month's panels with their estimates, and what a click leaves in the
// info panel.
#include "core/buildings/tiles.h"

#include "core/buildings/building_tables.h"
#include "core/daycycle/daily_bills.h"
#include "core/state/numerics.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

namespace {

namespace R = RakennusLaji;
namespace S = RakennusTyöSarake;

int kohde(R::Arvo b) { return RakennusTyöKohde::rakennukselle(b); }

// The value of the panel line that starts with `alku`; empty when there is no such line.
std::string rivi(const std::string& paneeli, const std::string& alku)
{
    const size_t i = paneeli.find(alku);
    if (i == std::string::npos)
        return {};
    const size_t loppu = paneeli.find("\r\n", i);
    return paneeli.substr(i + alku.size(), loppu == std::string::npos ? std::string::npos : loppu - i - alku.size());
}

} // namespace

TEST(BuildingTiles, UnitPricesFollowTheTemperature)
{
    EXPECT_FLOAT_EQ(yksikköhinnat(-20).sähkö, 3.6f);
    EXPECT_FLOAT_EQ(yksikköhinnat(-20).vesi, 1);
    EXPECT_FLOAT_EQ(yksikköhinnat(30).sähkö, 1);
    EXPECT_FLOAT_EQ(yksikköhinnat(30).vesi, 3.1f);
}

TEST(BuildingTiles, EstimatesOfTheFirstDayAreTheDaysBill)
{
    for (int b = 0; b < R::Lukumäärä; ++b) {
        Muuttujat m;
        m.Lämpötila = -5;
        m.Vaikeustaso = 2;
        m.Päivä = 1;
        m.Rakennus[b] = 3;
        LaskeKulutus(m);
        const std::string p = rakennuksenPaneeli(m, kohde(R::Arvo(b)), yksikköhinnat(m.Lämpötila));
        auto odotus = [](float lasku) { return lasku > 0 ? toText(roundTo(lasku, 2)) : std::string(); };
        EXPECT_EQ(rivi(p, "Sähkölasku arvio : "), odotus(m.Sähkölasku)) << b;
        EXPECT_EQ(rivi(p, "Arvioitu vesilasku: "), odotus(m.Vesilasku)) << b;
    }
}

TEST(BuildingTiles, PanelTexts)
{
    struct Tapaus {
        R::Arvo b;
        uint8_t taso;
        const char* vuodenaika;
        std::function<void(Muuttujat&)> valmistele;
        std::string teksti;
    };
    const std::vector<Tapaus> tapaukset = {
        {R::Saha, 1, "Kesä", [](Muuttujat& m) { m.KuukausiMyynnit[TuoteLaji::Lauta] = 100; },
         "Sahan tämän kk:n tuotto: \r\n\r\nBruttotuotto :100/kk\r\nSähkölasku arvio : 0,84\r\n"
         "Arvioitu vesilasku: 0,03\r\nNettotuotto : 99,13 /kk"},
        {R::Mylly, 2, "Kesä", [](Muuttujat& m) { m.Palkka[TyöntekijäLaji::Mylläri] = 900; m.Työntekijät[TyöntekijäLaji::Mylläri] = 1; },
         "Myllyn tämän kk:n tuotto: \r\n\r\nBruttotuotto :0/kk\r\nSähkölasku arvio : 0,1\r\nNettotuotto : -900,1 /kk"},
        {R::Kasvihuone, 1, "Kevät", [](Muuttujat& m) { m.KuukausiMyynnit[TuoteLaji::Vihannes] = 10.5f; },
         "Kasvihuoneen tämän kk:n tuotto: \r\n\r\nBruttotuotto :10,5/kk\r\nSähkölasku arvio : 0,4\r\n"
         "Arvioitu vesilasku: 0,3\r\nNettotuotto : 9,8 /kk"},
        {R::Kasvihuone, 1, "Talvi", [](Muuttujat&) {},
         "Kasvihuoneen tämän kk:n tuotto: \r\n\r\nBruttotuotto :0/kk\r\nSähkölasku arvio : 0,4\r\n"
         "Arvioitu vesilasku: 0,3\r\n"},
        {R::Marjatarha, 1, "Talvi", [](Muuttujat&) {},
         "Marjatarhan tämän kk:n tuotto: \r\n\r\nBruttotuotto :0/kk\r\nArvioitu vesilasku: 0,36\r\n"},
        {R::Marjatarha, 1, "Kesä", [](Muuttujat& m) { // its net line ends with a line break
             m.KuukausiMyynnit[TuoteLaji::Marja] = 300;
             m.Palkka[TyöntekijäLaji::Puutarhuri] = 100;
             m.Työntekijät[TyöntekijäLaji::Puutarhuri] = 2;
         },
         "Marjatarhan tämän kk:n tuotto: \r\n\r\nBruttotuotto :300/kk\r\nArvioitu vesilasku: 0,36\r\n"
         "Nettotuotto : 99,64 /kk\r\n"},
        {R::Mehiläistarha, 4, "Talvi", [](Muuttujat& m) { m.KuukausiMyynnit[TuoteLaji::Hunaja] = 50; },
         "Mehiläisten tämän kk:n tuotto : \r\n\r\nBruttotuotto :50/kk\r\n"},
        {R::Mehiläistarha, 4, "Syksy", [](Muuttujat& m) { m.KuukausiMyynnit[TuoteLaji::Hunaja] = 50; },
         "Mehiläisten tämän kk:n tuotto : \r\n\r\nBruttotuotto :50/kk\r\nNettotuotto : 50 /kk"},
        {R::Hevostalli, 1, "Kesä", [](Muuttujat& m) {
             m.RatsastusTulot = 1200;
             m.Palkka[TyöntekijäLaji::Tallimestari] = 700;
             m.Työntekijät[TyöntekijäLaji::Tallimestari] = 1;
         },
         "Hevostallin tämän kk:n tuotto: \r\n\r\nBruttotuotto :1200/kk\r\nSähkölasku arvio : 0,07\r\n"
         "Arvioitu vesilasku: 0,24\r\nNettotuotto : 499,69 /kk"},
        {R::Rehuntuotanto, 1, "Kesä", [](Muuttujat&) {},
         "Rehuntuotantolaitos: \r\n\r\nMax tuotantomäärä :10/päivä\r\nEi tuotantoa tässä kuussa\r\n"
         "Sähkölasku arvio : 0,6\r\nArvioitu vesilasku: 0,24\r\nYhteiskulutus : -0,84 /kk"},
        {R::Rehuntuotanto, 5, "Kesä", [](Muuttujat& m) { m.RehuaTuotettu = 120; m.ViljaaKäytetty = 100; },
         "Rehuntuotantolaitos: \r\n\r\nMax tuotantomäärä :134/päivä\r\nKäyttänyt viljaa: 100\r\n"
         "Tuottanut rehua: 120\r\nSähkölasku arvio : 3\r\nArvioitu vesilasku: 1,2\r\nYhteiskulutus : -4,2 /kk"},
        {R::Pakkaamo, 2, "Kesä", [](Muuttujat& m) {
             m.Päivä = 10;
             m.PakkaamonTuotto = 1000.5f;
             m.PakkaamoMaxTuotanto = 1000;
             m.PakkaamoLaatu = 0.1f;
             m.Palkka[TyöntekijäLaji::Varastotyöntekijä] = 500;
             m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = 1;
         },
         "Pakkaamon tämän kk:n tuotot : \r\n\r\nBruttotuotto :1000,5/kk\r\nMax tuotanto/kk : 1000\r\n"
         "Tuotelaatu : 10 %\r\nSähkölasku arvio : 24\r\nNettotuotto : 476,5 /kk"},
        {R::Pakkaamo, 2, "Kesä", [](Muuttujat& m) { // the conveyor's 0.4 a day, unscaled
             m.Päivä = 10;
             m.PakkaamoLaatu = 0.5f;
             m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna] = true;
         },
         "Pakkaamon tämän kk:n tuotot : \r\n\r\nBruttotuotto :0/kk\r\nMax tuotanto/kk : 0\r\n"
         "Tuotelaatu : 50 %\r\nSähkölasku arvio : 28\r\nNettotuotto : -28 /kk"},
    };
    for (const Tapaus& c : tapaukset) {
        Muuttujat m;
        m.Päivä = 1;
        m.Vuodenaika = c.vuodenaika;
        m.Rakennus[c.b] = c.taso;
        c.valmistele(m);
        EXPECT_EQ(rakennuksenPaneeli(m, kohde(c.b), {}), c.teksti) << c.b << " " << c.vuodenaika;
    }
}

TEST(BuildingTiles, ClickFillsTheInfoPanel)
{
    TestPeli t;
    RakennusValinta v;
    t.m.Päivä = 1;
    t.m.Rakennus[R::Saha] = 5;
    valitseRakennus(t.p, v, kohde(R::Saha), {});
    EXPECT_EQ(v.Laajennus, "5 / 5");
    EXPECT_TRUE(v.laajennusNäkyy);
    EXPECT_EQ(v.hinta, 54000);
    EXPECT_EQ(v.Tuote1, "/Kuvat/Tuotteet/puu.jpg");
    EXPECT_EQ(v.Tuote2, "/Kuvat/Tuotteet/lauta.jpg");
    EXPECT_EQ(v.info.rfind("Sahan tämän kk:n tuotto: ", 0), 0u);

    // The barn enables the order again and keeps the caption; its running order changes nothing.
    t.m.Rakennustyö[RakennusTyöKohde::Navetta][S::PäiviäJäljellä] = 9;
    valitseRakennus(t.p, v, RakennusTyöKohde::Navetta, {});
    EXPECT_TRUE(v.tilausKäytössä);
    EXPECT_EQ(v.Command2, "Laajenna");
    EXPECT_FALSE(v.laajennusNäkyy);
    EXPECT_FALSE(v.tuotantoNäkyy);
    EXPECT_TRUE(v.Tuote1.empty());
    EXPECT_EQ(v.info, rakennusRivit[RakennusTyöKohde::Navetta].kuvaus);

    // A running order's note replaces the panel or the description, except the bee garden's panel.
    for (auto [b, taso, note] : {std::tuple{R::Saha, 0, true}, {R::Saha, 2, true}, {R::Mehiläistarha, 0, true},
                                 {R::Mehiläistarha, 1, false}}) {
        t.m.Rakennus[b] = static_cast<uint8_t>(taso);
        t.m.Rakennustyö[kohde(b)][S::PäiviäJäljellä] = 45;
        valitseRakennus(t.p, v, kohde(b), {});
        EXPECT_EQ(v.info == tilausAnnettu, note) << b << " " << taso;
    }
}
