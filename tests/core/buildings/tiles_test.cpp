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

// The work slot of a building kind, as used by the panel and click functions.
int kohde(R::Arvo b) { return RakennusTyöKohde::rakennukselle(b); }

// The value of the panel line that starts with `alku`; empty when there is no such line.
std::string rivi(const std::string& paneeli, const std::string& alku)
{
    // The search is for a substring anywhere in the panel, so the first occurrence of alku wins,
    // even in the middle of a line.
    const size_t i = paneeli.find(alku);
    if (i == std::string::npos)
        return {};
    // The value runs up to the next CRLF, or to the end when alku is on the last line. A line that
    // is present but has nothing after alku also gives an empty result, just as a missing line
    // does.
    const size_t loppu = paneeli.find("\r\n", i);
    return paneeli.substr(i + alku.size(), loppu == std::string::npos ? std::string::npos : loppu - i - alku.size());
}

} // namespace

// Worked values: at -11 electricity is 51 x 0.06 = 3.06 and water 21 x 0.05 = 1.05; at 24
// electricity would be 16 x 0.06 = 0.96 and is raised to 1.
TEST(BuildingTiles, UnitPricesFollowTheTemperature)
{
    // Electricity (40 - t) x 0.06 and water (t + 32) x 0.05, neither below 1.
    struct Case { int16_t lämpötila; float sähkö, vesi; };
    for (Case c : {Case{-20, 3.6f, 1}, {-13, 3.18f, 1}, {-12, 3.12f, 1}, {-11, 3.06f, 1.05f}, {0, 2.4f, 1.6f},
                   {20, 1.2f, 2.6f}, {23, 1.02f, 2.75f}, {24, 1, 2.8f}, {30, 1, 3.1f}}) {
        // EXPECT_FLOAT_EQ allows a few units in the last place, since products like 51 x 0.06 do
        // not come out exact in float.
        EXPECT_FLOAT_EQ(yksikköhinnat(c.lämpötila).sähkö, c.sähkö) << c.lämpötila;
        EXPECT_FLOAT_EQ(yksikköhinnat(c.lämpötila).vesi, c.vesi) << c.lämpötila;
    }
}

// On day 1, each building's panel estimates must equal the bills that LaskeKulutus puts in the
// state, rounded to two decimals.
TEST(BuildingTiles, EstimatesOfTheFirstDayAreTheDaysBill)
{
    for (int b = 0; b < R::Lukumäärä; ++b) {
        Muuttujat m;
        m.Lämpötila = -5;
        m.Vaikeustaso = 2;
        m.Päivä = 1;
        // Only building b is set to level 3, so the day's bills in the state are that building's
        // alone.
        m.Rakennus[b] = 3;
        LaskeKulutus(m);
        const std::string p = rakennuksenPaneeli(m, kohde(R::Arvo(b)), yksikköhinnat(m.Lämpötila));
        // A zero bill expects an empty value, which rivi also returns when the panel has no such
        // line.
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
    // Worked nets: Saha 100 - 0,84 - 0,03 = 99,13; the mill in summer 0 - 0,1 - 900 wages =
    // -900,1. The feed plant's Yhteiskulutus is minus the sum of its two bills.
    const std::vector<Tapaus> tapaukset = {
        {R::Saha, 1, "Kesä", [](Muuttujat& m) { m.KuukausiMyynnit[TuoteLaji::Lauta] = 100; },
         "Sahan tämän kk:n tuotto: \r\n\r\nBruttotuotto :100/kk\r\nSähkölasku arvio : 0,84\r\n"
         "Arvioitu vesilasku: 0,03\r\nNettotuotto : 99,13 /kk"},
        {R::Mylly, 2, "Kesä", [](Muuttujat& m) { m.Palkka[TyöntekijäLaji::Mylläri] = 900; m.Työntekijät[TyöntekijäLaji::Mylläri] = 1; },
         "Myllyn tämän kk:n tuotto: \r\n\r\nBruttotuotto :0/kk\r\nSähkölasku arvio : 0,1\r\nNettotuotto : -900,1 /kk"},
        {R::Mylly, 2, "Talvi", [](Muuttujat&) {}, // only the seasonal panels drop their net in winter
         "Myllyn tämän kk:n tuotto: \r\n\r\nBruttotuotto :0/kk\r\nSähkölasku arvio : 0,1\r\nNettotuotto : -0,1 /kk"},
        {R::Kasvihuone, 1, "Kevät", [](Muuttujat& m) { m.KuukausiMyynnit[TuoteLaji::Vihannes] = 10.5f; },
         "Kasvihuoneen tämän kk:n tuotto: \r\n\r\nBruttotuotto :10,5/kk\r\nSähkölasku arvio : 0,4\r\n"
         "Arvioitu vesilasku: 0,3\r\nNettotuotto : 9,8 /kk"},
        {R::Kasvihuone, 1, "Talvi", [](Muuttujat&) {},
         "Kasvihuoneen tämän kk:n tuotto: \r\n\r\nBruttotuotto :0/kk\r\nSähkölasku arvio : 0,4\r\n"
         "Arvioitu vesilasku: 0,3\r\n"},
        {R::Marjatarha, 1, "Talvi", [](Muuttujat&) {},
         "Marjatarhan tämän kk:n tuotto: \r\n\r\nBruttotuotto :0/kk\r\nArvioitu vesilasku: 0,36\r\n"},
        {R::Marjatarha, 1, "Kesä", [](Muuttujat& m) { // its net line ends with a line break
             // The net counts wage times workers: 300 - 2 x 100 - 0,36 = 99,64.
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
             // The stable's gross is the riding income: 1200 - 700 - 0,07 - 0,24 = 499,69.
             m.RatsastusTulot = 1200;
             m.Palkka[TyöntekijäLaji::Tallimestari] = 700;
             m.Työntekijät[TyöntekijäLaji::Tallimestari] = 1;
         },
         "Hevostallin tämän kk:n tuotto: \r\n\r\nBruttotuotto :1200/kk\r\nSähkölasku arvio : 0,07\r\n"
         "Arvioitu vesilasku: 0,24\r\nNettotuotto : 499,69 /kk"},
        {R::Rehuntuotanto, 1, "Kesä", [](Muuttujat&) {},
         "Rehuntuotantolaitos: \r\n\r\nMax tuotantomäärä :10/päivä\r\nEi tuotantoa tässä kuussa\r\n"
         "Sähkölasku arvio : 0,6\r\nArvioitu vesilasku: 0,24\r\nYhteiskulutus : -0,84 /kk"},
        {R::Rehuntuotanto, 1, "Kesä", [](Muuttujat& m) { m.RehuaTuotettu = 1; m.ViljaaKäytetty = 1; },
         "Rehuntuotantolaitos: \r\n\r\nMax tuotantomäärä :10/päivä\r\nKäyttänyt viljaa: 1\r\n"
         "Tuottanut rehua: 1\r\nSähkölasku arvio : 0,6\r\nArvioitu vesilasku: 0,24\r\nYhteiskulutus : -0,84 /kk"},
        {R::Rehuntuotanto, 5, "Kesä", [](Muuttujat& m) { m.RehuaTuotettu = 120; m.ViljaaKäytetty = 100; },
         "Rehuntuotantolaitos: \r\n\r\nMax tuotantomäärä :134/päivä\r\nKäyttänyt viljaa: 100\r\n"
         "Tuottanut rehua: 120\r\nSähkölasku arvio : 3\r\nArvioitu vesilasku: 1,2\r\nYhteiskulutus : -4,2 /kk"},
        {R::Pakkaamo, 2, "Kesä", [](Muuttujat& m) {
             // 1000,5 - 500 wages - 24 electricity = 476,5; a quality of 0.1 shows as 10 %.
             m.Päivä = 10;
             m.PakkaamonTuotto = 1000.5f;
             m.PakkaamoMaxTuotanto = 1000;
             m.PakkaamoLaatu = 0.1f;
             m.Palkka[TyöntekijäLaji::Varastotyöntekijä] = 500;
             m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] = 1;
         },
         "Pakkaamon tämän kk:n tuotot : \r\n\r\nBruttotuotto :1000,5/kk\r\nMax tuotanto/kk : 1000\r\n"
         "Tuotelaatu : 10 %\r\nSähkölasku arvio : 24\r\nNettotuotto : 476,5 /kk"},
        {R::Pakkaamo, 1, "Kesä", [](Muuttujat& m) { m.Vaikeustaso = 1; }, // the net takes 1,8 as 2
         "Pakkaamon tämän kk:n tuotot : \r\n\r\nBruttotuotto :0/kk\r\nMax tuotanto/kk : 0\r\n"
         "Tuotelaatu : 0 %\r\nSähkölasku arvio : 1,8\r\nNettotuotto : -2 /kk"},
        {R::Pakkaamo, 2, "Kesä", [](Muuttujat& m) { // the conveyor's 0.4 a day, unscaled
             // At day 10 and level 2, the electricity of 24 without the conveyor becomes 24 + 10 x
             // 0,4 = 28.
             m.Päivä = 10;
             m.PakkaamoLaatu = 0.5f;
             m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna] = true;
         },
         "Pakkaamon tämän kk:n tuotot : \r\n\r\nBruttotuotto :0/kk\r\nMax tuotanto/kk : 0\r\n"
         "Tuotelaatu : 50 %\r\nSähkölasku arvio : 28\r\nNettotuotto : -28 /kk"},
    };
    // Each case starts from a fresh state on day 1 with the given season and level, and passes
    // default-initialised unit prices.
    for (const Tapaus& c : tapaukset) {
        Muuttujat m;
        m.Päivä = 1;
        m.Vuodenaika = c.vuodenaika;
        m.Rakennus[c.b] = c.taso;
        c.valmistele(m);
        EXPECT_EQ(rakennuksenPaneeli(m, kohde(c.b), {}), c.teksti) << c.b << " " << c.vuodenaika;
    }
}

// The packing plant's net takes its electricity rounded to cents first and then to a whole:
// 3,498 is 3,5 and then 4, not 3.
TEST(BuildingTiles, PackingPlantsNetRoundsItsBillToCentsFirst)
{
    Muuttujat m;
    m.Päivä = 1;
    m.Vaikeustaso = 0;
    m.Rakennus[R::Pakkaamo] = 1;
    // Unit prices are electricity 2.915 and water 1.
    const std::string p = rakennuksenPaneeli(m, kohde(R::Pakkaamo), {2.915f, 1}); // 1 x 0,6 x 2 x 2,915
    EXPECT_EQ(rivi(p, "Sähkölasku arvio : "), "3,5");
    // Rounding 3,498 straight to a whole would give -3; rounding to cents first gives 3,5 and then
    // -4.
    EXPECT_EQ(rivi(p, "Nettotuotto : "), "-4 /kk");
}

TEST(BuildingTiles, ClickFillsTheInfoPanel)
{
    TestPeli t;
    RakennusValinta v;
    t.m.Päivä = 1;
    // Level 5 is the top level: the level label reads "5 / 5", and the price shown is 4.5 x 12000
    // = 54000.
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
    // With nine days still running, the barn's order stays enabled, unlike a processing
    // building's, and its description is kept as the info.
    valitseRakennus(t.p, v, RakennusTyöKohde::Navetta, {});
    EXPECT_TRUE(v.tilausKäytössä);
    EXPECT_EQ(v.Command2, "Laajenna");
    EXPECT_FALSE(v.laajennusNäkyy);
    EXPECT_FALSE(v.tuotantoNäkyy);
    EXPECT_TRUE(v.Tuote1.empty());
    EXPECT_EQ(v.info, rakennusRivit[RakennusTyöKohde::Navetta].kuvaus);

    // A running order's note replaces the panel or the description, to its last day, except the bee
    // garden's panel.
    for (auto [b, taso, päivät, note] :
         {std::tuple{R::Saha, 0, 45, true}, {R::Saha, 2, 1, true}, {R::Saha, 2, 0, false},
          {R::Mehiläistarha, 0, 1, true}, {R::Mehiläistarha, 1, 45, false}}) {
        // Saha at level 0 with 45 days, or at level 2 with 1 day, shows the note; at 0 days the
        // order is over and the panel returns. The bee garden shows the note over its description
        // at level 0 but keeps its panel at level 1.
        t.m.Rakennus[b] = static_cast<uint8_t>(taso);
        t.m.Rakennustyö[kohde(b)][S::PäiviäJäljellä] = static_cast<int16_t>(päivät);
        valitseRakennus(t.p, v, kohde(b), {});
        EXPECT_EQ(v.info == tilausAnnettu, note) << b << " " << taso << " " << päivät;
    }
}

// Each standing building's panel: its heading, the month's income it counts as gross, its own
// electricity and water factors and the wages of its own workers. Level 1, "Normaali", day 2, unit
// prices 1: each bill is six times the factor. Every product sold 7, every kind one worker at
// 100 + its index.
TEST(BuildingTiles, EachPanelsHeadingGrossBillsAndWages)
{
    namespace P = TuoteLaji;
    // The expected bills are six times each building's factor under the header's settings; for
    // example, Saha's 1000 - 2,52 - 0,09 = 997,39 against a net of 892,39 puts its wages at 105.
    struct Rivi { R::Arvo b; const char* otsikko; std::vector<int> tuotteet; const char* sähkö; const char* vesi; const char* netto; };
    const Rivi rivit[] = {
        {R::Saha, "Sahan tämän kk:n tuotto: ", {P::Lauta}, "2,52", "0,09", "892,39"},
        {R::Kasvihuone, "Kasvihuoneen tämän kk:n tuotto: ", {P::Vihannes}, "1,2", "0,9", "896,9"},
        {R::Meijeri, "Meijerin tämän kk:n tuotto: ", {P::Juusto}, "1,8", "0,84", "890,36"},
        {R::Mylly, "Myllyn tämän kk:n tuotto: ", {P::Jauho}, "0,15", "", "889,85"},
        {R::Ompelimo, "Ompelimon tämän kk:n tuotto: ", {P::Vaate}, "2,1", "0,06", "891,84"},
        {R::Leipomo, "Leipomon tämän kk:n tuotto: ", {P::Leivos, P::Leipä}, "3", "0,9", "894,1"},
        {R::Teurastamo, "Teurastamon tämän kk:n tuotto: ", {P::Makkara}, "2,64", "0,78", "893,58"},
        {R::Hevostalli, "Hevostallin tämän kk:n tuotto: ", {}, "0,2", "0,72", "887,08"},
        {R::Marjatarha, "Marjatarhan tämän kk:n tuotto: ", {P::Marja}, "", "1,08", "897,92"},
        {R::Viinitehdas, "Viinitehtaan tämän kk:n tuotto: ", {P::Viini}, "2,7", "0,78", "882,52"},
        {R::Mehiläistarha, "Mehiläisten tämän kk:n tuotto : ", {P::Hunaja}, "", "", "885"},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.otsikko);
        Muuttujat m;
        m.Vaikeustaso = 1;
        m.Päivä = 2;
        m.Vuodenaika = "Kesä";
        m.Rakennus[r.b] = 1;
        // Every product sells 7, so a building that counted another's product would show a gross
        // above 1000.
        m.KuukausiMyynnit.fill(7);
        for (size_t i = 0; i < r.tuotteet.size(); ++i) // a building of two products has 600 + 400
            m.KuukausiMyynnit[r.tuotteet[i]] = r.tuotteet.size() == 1 ? 1000.0f : i == 0 ? 600.0f : 400.0f;
        // The stable has no product of its own; its 1000 gross comes from the riding income.
        if (r.b == R::Hevostalli)
            m.RatsastusTulot = 1000;
        for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k) {
            m.Työntekijät[k] = 1;
            m.Palkka[k] = static_cast<int16_t>(100 + k);
        }
        const std::string p = rakennuksenPaneeli(m, kohde(r.b), {});
        EXPECT_TRUE(p.starts_with(std::string(r.otsikko) + "\r\n\r\nBruttotuotto :1000/kk\r\n")) << p;
        EXPECT_EQ(rivi(p, "Sähkölasku arvio : "), r.sähkö);
        EXPECT_EQ(rivi(p, "Arvioitu vesilasku: "), r.vesi);
        // An empty expected bill matches a panel that has no line for that bill.
        EXPECT_EQ(rivi(p, "Nettotuotto : "), std::string(r.netto) + " /kk");
    }
}

// What a tile tells: the building's description while it is not built (the capacity tiles always),
// its topic and help text, and for the eight with a rate the raw material and product it shows.
TEST(BuildingTiles, DescriptionsHelpAndGoods)
{
    struct Rivi { const char* nimi; const char* kuvaus; const char* aihe; const char* ohje; const char* raaka; const char* jaloste; };
    const Rivi rivit[] = {
        {"Navetta", "Navatta on tila missä kaikki eläimet asustavat.", "Navetta", "Navetta on kaikkien eläinten koti.", "", ""},
        {"Siilo", "Siilo on rakennus, johon varastoit kaiken rehun.", "Siilo", "Siilo on sinun rehuvarastosi.", "", ""},
        {"Varasto", "Varasto on rakennus mihin kaikki tuotteesi säilötään.", "Varasto",
         "Varasto on paikka johon säilöt kaikki tuotteesi ennen niiden myymistä.", "", ""},
        {"Saha", "Sahan rakennus mahdollistaa raakapuun jalostuksen laudoiksi.", "Saha",
         "Saha mahdollistaa lautojen tuotannon.", "puu.jpg", "lauta.jpg"},
        {"Kasvihuone", "Kasvihuoneen rakennus mahdollistaa vihannesten tuoton.", "Kasvihuone",
         "Kasvihuone tuottaa sinulle vihanneksia kevällä, kesällä ja syksyllä.", "", ""},
        {"Meijeri", "Meijerin rakennus Mahdollistaa juuston tuoton maidosta.", "Meijeri",
         "Meijeri jalostaa sinulle maidosta juustoa.", "maito.jpg", "juusto.jpg"},
        {"Mylly", "Myllyn rakennus mahdollistaa jauhon tuoton viljasta.", "Mylly",
         "Mylly tuottaa sinulle viljasta jauhoja.", "vilja.jpg", "jauho.jpg"},
        {"Ompelimo", "Ompelimon rakennus mahdollistaa villan jalostuksen vaatteiksi.", "Ompelimo",
         "Ompelimo jalostaa villastasi vaatteita.", "villa.jpg", "vaate.jpg"},
        {"Leipomo", "Leipomon rakennus mahdollistaa jauhojen tuoton leiväksi tai leivoksiksi.", "Leipomo",
         "Leipomo tuottaa sinulle leivoksia sekä leipiä.", "jauho.jpg", "leipä.jpg"},
        {"Teurastamo",
         "Teurastamon rakennus mahdollistaa raakalihan jalostuksen lihatuotteiksi, jos olet palkannut teurastajan.",
         "Teurastamo", "Teurastamo mahdollistaa parempituottoisen teurastuksen, sekä raaka-lihan jatkojalostuksen.",
         "liha.jpg", "makkara.jpg"},
        {"Rehuntuotanto", "Rehuntuotantolaitoksen rakennus mahdollistaa viljan jalostuksen rehuksi.", "Rehuntuotanto",
         "Rehuntuotanto laitos tuottaa sinulle ylijäämä viljasta rehua.", "vilja.jpg", "rehu.jpg"},
        {"Hevostalli", "Hevostallilla pääset pitämään ratsastustunteja.", "Hevostalli",
         "Hevostalli mahdollistaa ratsastustuntejen pitämisen.", "", ""},
        {"Marjatarha", "Marjaviljelmä tuottaa sinulle marjoja, jos olet palkannut puutarhurin.", "Marjatarha",
         "Marjatarha tuottaa sinulle erilaisia marjoja.", "", ""},
        {"Viinitehdas", "Viininvalmistamo tuottaa marjoista viiniä.", "Viinin valmistamo",
         "Viinin valmistamo jatkojalostaa marjasi viiniksi.", "marja.jpg", "viini.jpg"},
        {"Mehiläistarha", "Mehiläistarha mahdollistaa hunajan tuotannon, jos mehiläishoitaja on palkattuna.",
         "Mehiläistarha", "", "", ""},
        {"Pakkaamo", "Pakkaamossa pakataan ja merkitään logollasi tuotteet, ennen niiden lähettämistä tukkuun.",
         "Pakkaamo", "", "", ""},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        const int k = rakennusNimellä(r.nimi);
        ASSERT_GE(k, 0);
        EXPECT_EQ(rakennusRivit[k].aihe, r.aihe);
        // The table may hold longer help text; only its start is compared.
        EXPECT_TRUE(rakennusRivit[k].ohje.starts_with(r.ohje)) << rakennusRivit[k].ohje;
        // starts_with("") is always true, so this check is what proves the help of the last two
        // rows is really empty.
        EXPECT_EQ(rakennusRivit[k].ohje.empty(), *r.ohje == '\0');
        TestPeli t;
        RakennusValinta v;
        valitseRakennus(t.p, v, k, {});
        // At level 0 every tile, capacity tiles included, shows the building's description at the
        // start of the info.
        EXPECT_TRUE(v.info.starts_with(r.kuvaus)) << v.info;
        // The capacity tiles have no level entry and no goods, so they stop after the description.
        if (k < RakennusTyöKohde::EnsimmäinenRakennus)
            continue;
        // Built at level 1, each building shows its goods pictures under /Kuvat/Tuotteet/; a
        // building without goods leaves both empty.
        t.m.Rakennus[k - RakennusTyöKohde::EnsimmäinenRakennus] = 1;
        valitseRakennus(t.p, v, k, {});
        EXPECT_EQ(v.Tuote1, *r.raaka ? std::string("/Kuvat/Tuotteet/") + r.raaka : "");
        EXPECT_EQ(v.Tuote2, *r.jaloste ? std::string("/Kuvat/Tuotteet/") + r.jaloste : "");
    }
}
