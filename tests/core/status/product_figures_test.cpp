// Last month's product figures: gross and net lines, the costs each net line takes, the growing
// season, the long figures and the red of a negative figure.
#include "core/status/product_figures.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
namespace T = TyöntekijäLaji;
namespace R = RakennusLaji;
namespace P = TuoteLaji;

namespace {

// The printed line of product k, after the first line's line feed.
const RaportinRivi& rivi(const TuoteTaulu& t, int k) { return t.rivit.at(k + 1); }

// Sets both the head count and the wage of one kind. A net line that takes wages takes count times
// wage, as 3 bakers at 2000 give 6000.
void palkkaa(Muuttujat& m, int laji, int32_t montako, int16_t palkka)
{
    m.Työntekijät[laji] = montako;
    m.Palkka[laji] = palkka;
}

} // namespace

// With no sales yet, every gross line reads 0 in black. The bread and pastry net lines each take
// the bakers' full 3 × 2000 and turn red at −6000. A zero net stays black.
TEST(ProductFigures, NewGameFiguresAndTheBakersWages)
{
    Muuttujat m;
    m.Kuukausi = 6;
    palkkaa(m, T::Leipuri, 3, 2000);
    const TuoteTaulu brutto = tuotteidenLuvut(m, false);
    EXPECT_EQ(brutto.otsikko, "Viime kk:n tuotteiden brutto myynti");
    // One leading blank line plus one line per product.
    ASSERT_EQ(brutto.rivit.size(), 21u);
    EXPECT_EQ(brutto.rivit[0].teksti, "");
    for (const RaportinRivi& r : brutto.rivit)
        EXPECT_EQ(r.väri, Musta) << r.teksti;
    EXPECT_EQ(rivi(brutto, P::Kananmuna).teksti, "Muna : 0");
    EXPECT_EQ(rivi(brutto, P::Leipä).teksti, "Leipä : 0");
    EXPECT_EQ(rivi(brutto, P::Leipä).sisennys, 4); // print column 5

    const TuoteTaulu netto = tuotteidenLuvut(m, true);
    EXPECT_EQ(netto.otsikko, "Viime kk:n tuotteiden netto tulot");
    for (int k : {P::Leipä, P::Leivos}) {
        EXPECT_EQ(rivi(netto, k).teksti, std::string(k == P::Leipä ? "Leipä" : "Leivos") + " : -6000");
        EXPECT_EQ(rivi(netto, k).väri, Punainen);
    }
    EXPECT_EQ(rivi(netto, P::Maito).teksti, "Maito : 0");
    EXPECT_EQ(rivi(netto, P::Maito).väri, Musta);
}

// Every product sold 10000. Milk takes the cattle feed: 10000 − 2500.5 = 7499.5. Fur takes the fox
// feed and the tanner: 10000 − 1000 − 100 = 8900. Sausage takes the two slaughterers' 3000, and
// meat takes it too once a slaughterhouse stands. Vegetables take half of the gardeners' 2 × 3001
// = 6002 while the greenhouse stands. Berries take all 6002 while the berry garden stands, and
// honey takes the beekeeper's 3000 with an apiary.
TEST(ProductFigures, NetLinesTakeTheirCosts)
{
    Muuttujat m;
    m.Kuukausi = 6;
    m.EdellisetMyynnit.fill(10000);
    m.SyöntiKulut[EläinLaji::Nauta] = 2500.5f;
    m.SyöntiKulut[EläinLaji::Kettu] = 1000;
    palkkaa(m, T::Teurastaja, 2, 1500);
    palkkaa(m, T::Puutarhuri, 2, 3001);
    palkkaa(m, T::Mehiläishoitaja, 1, 3000);
    palkkaa(m, T::Nahkuri, 1, 100);
    m.Rakennus[R::Kasvihuone] = 1;
    m.Rakennus[R::Marjatarha] = 2;
    const struct {
        int kuukausi;
        int tuote;
        const char* rivi;
    } tapaukset[] = {
        {6, P::Maito, "Maito : 7499,5"},
        {6, P::Turkki, "Turkki : 8900"},
        {6, P::Liha, "Liha : 10000"}, // no slaughterhouse
        {6, P::Makkara, "Makkara : 7000"},
        {6, P::Vihannes, "Vihannes : 6999"}, // half of 6002
        {6, P::Marja, "Marja : 3998"},
        {6, P::Hunaja, "Hunaja : 10000"}, // no apiary
        {12, P::Vihannes, "Vihannes : 10000"},
        {3, P::Marja, "Marja : 10000"},
        {11, P::Marja, "Marja : 3998"},
    };
    // The same state is reused and only the month changes, so the buildings set above apply to
    // every row. Months 12 and 3 leave the seasonal lines at 10000.
    for (const auto& c : tapaukset) {
        m.Kuukausi = static_cast<uint8_t>(c.kuukausi);
        EXPECT_EQ(rivi(tuotteidenLuvut(m, true), c.tuote).teksti, c.rivi) << c.kuukausi;
    }
    m.Rakennus[R::Teurastamo] = 1;
    EXPECT_EQ(rivi(tuotteidenLuvut(m, true), P::Liha).teksti, "Liha : 7000");
    // Each seasonal line by its own building: no greenhouse, the berry garden standing.
    m.Rakennus[R::Kasvihuone] = 0;
    // The month is still 11 from the last row, inside the season, so the full 10000 comes from the
    // missing greenhouse.
    EXPECT_EQ(rivi(tuotteidenLuvut(m, true), P::Vihannes).teksti, "Vihannes : 10000");
    EXPECT_EQ(rivi(tuotteidenLuvut(m, true), P::Marja).teksti, "Marja : 3998");
    m.Rakennus[R::Marjatarha] = 0;
    m.Rakennus[R::Mehiläistarha] = 1;
    // With the berry garden gone, the berry line keeps its 10000 even though the apiary now
    // stands.
    EXPECT_EQ(rivi(tuotteidenLuvut(m, true), P::Marja).teksti, "Marja : 10000");
    EXPECT_EQ(rivi(tuotteidenLuvut(m, true), P::Hunaja).teksti, "Hunaja : 7000");
}

// 0.1f widened to double shows its tail, 0,100000001490116, at fifteen significant digits. Milk's
// net line and the gross line print 0,1.
TEST(ProductFigures, WideFiguresShowTheirTail)
{
    Muuttujat m;
    m.Kuukausi = 1;
    m.EdellisetMyynnit[P::Maito] = 0.1f;
    m.EdellisetMyynnit[P::Puu] = 0.1f;
    const TuoteTaulu netto = tuotteidenLuvut(m, true);
    EXPECT_EQ(rivi(netto, P::Maito).teksti, "Maito : 0,1");
    EXPECT_EQ(rivi(netto, P::Puu).teksti, "Raakapuu : 0,100000001490116");
    EXPECT_EQ(rivi(tuotteidenLuvut(m, false), P::Puu).teksti, "Raakapuu : 0,1");
}

// Each net line's number type by the line itself: a wide line shows the single sales figure's
// tail, a single one does not; every gross line is single.
TEST(ProductFigures, EachNetLineByItsOwnWidth)
{
    Muuttujat m;
    m.Kuukausi = 6;
    m.EdellisetMyynnit.fill(0.1f);
    // Indexed by product: true where the net line prints the widened tail of the single figure.
    const bool leveä[P::Lukumäärä] = {false, false, false, false, true,  false, true, true,  false, true,
                                      true,  false, false, true,  true,  true,  true, false, true,  false};
    const TuoteTaulu netto = tuotteidenLuvut(m, true);
    const TuoteTaulu brutto = tuotteidenLuvut(m, false);
    for (int k = 0; k < P::Lukumäärä; ++k) {
        const std::string& teksti = rivi(netto, k).teksti;
        EXPECT_TRUE(teksti.ends_with(leveä[k] ? " : 0,100000001490116" : " : 0,1")) << teksti;
        EXPECT_TRUE(rivi(brutto, k).teksti.ends_with(" : 0,1")) << k;
    }
}

TEST(ProductFigures, TheButtonPlaysItsSound)
{
    test::TestPeli t;
    t.m.Äänitehosteet = true;
    // With sound effects on, printing plays one move sound and nothing else.
    TulostaTuotteet(t.p, true);
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"siirto"});
}

// Every line's label and what its net takes off: each species' feed and each kind's wages at their
// own figures (feed 1000 + 10 x species, one worker of kind w at 100 + w), every building standing.
TEST(ProductFigures, EveryLineByItsOwnCosts)
{
    Muuttujat m;
    m.EdellisetMyynnit.fill(10000);
    for (int s = 0; s < EläinLaji::Lukumäärä; ++s)
        m.SyöntiKulut[s] = static_cast<float>(1000 + 10 * s);
    for (int w = 0; w < T::Lukumäärä; ++w)
        palkkaa(m, w, 1, static_cast<int16_t>(100 + w));
    // Every building stands, so every cost that needs a building applies.
    m.Rakennus.fill(1);
    const char* nimiöt[] = {"Maito : ",    "Liha : ",  "Villa : ", "Muna : ",     "Turkki : ", "Rehu : ",  "Raakapuu : ",
                           "Lauta : ",    "Vihannes : ", "Juusto : ", "Jauho : ",  "Vilja : ",  "Lanta : ", "Leipä : ",
                           "Vaate : ",    "Makkara : ", "Leivos : ", "Marja : ",   "Viini : ",  "Hunaja : "};
    const char* netot[] = {"9000", "9897", "8980", "8970", "8860", "10000", "9896", "9895", "9950", "9893",
                           "9890", "10000", "10000", "9898", "9894", "9897", "9898", "9899", "9886", "9885"};
    struct Kausi { uint8_t kuukausi; bool kasvaa; };
    // Months 3 and 12 lie outside the growing season, and 4 and 11 are its edges inside it. Out of
    // season the vegetable, berry and honey lines keep the full 10000.
    for (Kausi k : {Kausi{3, false}, {4, true}, {6, true}, {11, true}, {12, false}}) {
        m.Kuukausi = k.kuukausi;
        const TuoteTaulu brutto = tuotteidenLuvut(m, false);
        const TuoteTaulu netto = tuotteidenLuvut(m, true);
        for (int p = 0; p < P::Lukumäärä; ++p) {
            // Gross lines ignore costs and season alike.
            EXPECT_EQ(rivi(brutto, p).teksti, std::string(nimiöt[p]) + "10000") << p;
            const bool kausituote = p == P::Vihannes || p == P::Marja || p == P::Hunaja;
            const std::string odotus = kausituote && !k.kasvaa ? "10000" : netot[p];
            EXPECT_EQ(rivi(netto, p).teksti, std::string(nimiöt[p]) + odotus) << p << " " << int(k.kuukausi);
        }
    }
}
