// The contracts window's rules: building an offer, accepting, rejecting, the display and
// cancelling.
#include "core/contracts/contract_offers.h"

#include "core/contracts/contract_tables.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorna;
using test::TestPeli;

namespace {

// A draw that makes Int(n x r) = i.
float arpa(int i, int n) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(n); }

// A farm with `lehmiä` cows, milk at 3 a unit, and one request for milk waiting.
void maitotila(TestPeli& t, int lehmiä)
{
    t.m.Päivä = 5;
    t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = lehmiä;
    t.m.PerusHinta[TuoteLaji::Maito] = 3;
    t.m.Sopimukset.Sopimuksia = {"Maito"};
}

// Scripted terms: capacity factor index, price factor index, duration index, then amount and
// payment draws of 0.
void ehdot(TestPeli& t, int kapasiteetti, int hinta, int kesto)
{
    t.rnd.käsikirjoita({arpa(kapasiteetti, 13), arpa(hinta, 12), arpa(kesto, 12), 0, 0, 0, 0});
}

} // namespace

TEST(ContractOffers, OneCowCapacityByTheThirteenFactors)
{
    const int odotettu[13] = {2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5}; // 1.5 and 4.5 go to the even
    for (int i = 0; i < 13; ++i) {
        TestPeli t;
        maitotila(t, 1);
        t.rnd.käsikirjoita({arpa(i, 13), arpa(5, 12), 0, 0, 0, 0.999f, 0});
        Sopimuksia_Click(t.p, 0);
        EXPECT_EQ(t.m.Sopimukset.TarjousMäärä, 30 * odotettu[i]) << i; // 0.1 x c x r stays below 1
    }
}

TEST(ContractOffers, DrawOrderAndTheOfferText)
{
    TestPeli t;
    maitotila(t, 10); // c0 = 30
    t.m.PerusHinta[TuoteLaji::Maito] = 8;
    t.m.Kurssi[TuoteLaji::Maito] = 2; // p0 = 10
    t.m.Varasto[TuoteLaji::Maito] = 100.5f;
    t.m.Päivä = 28;
    t.m.Äänitehosteet = true;
    // capacity x0.5, price x1.6, 12 months, "Eräs Pitäjän", "yhtiö", amount and payment draws
    t.rnd.käsikirjoita({0, 0.99f, 0.5f, 0.99f, 0, 0.99f, 0.5f});
    Sopimuksia_Click(t.p, 0);
    const SopimuksetIkkuna& s = t.m.Sopimukset;
    EXPECT_FALSE(t.rnd.käsikirjoitusKesken());
    EXPECT_EQ(s.TarjousMäärä, 451);  // 30 x 15 + Int(1.5 x 0.99)
    EXPECT_EQ(s.TarjousHinta, 7216); // 16 x 451 + Int(1.6 x 0.5)
    EXPECT_EQ(s.TarjousSakko, 9600); // 40 x 16 x 15
    EXPECT_EQ(s.TarjousKesto, 12);
    EXPECT_TRUE(s.TarjousAuki);
    EXPECT_EQ(s.infoa,
              "Eräs Pitäjän yhtiö on valmis tekemään kanssasi Maito-sopimuksen. yhtiö haluaa, että tuotat "
              "kuukaudessa 451 kyseistä tuotetta. yhtiö on valmis maksamaan sinulle 7216/kk kyseisestä tuotannosta. "
              "Jos et pysty tuottamaan määräajassa sovittua määrää tuotteita, tai purat sopimuksen joudut maksamaan "
              "sopimus sakkoa 9600. Jos taas pystyt tuottamaan koko 12 kuukauden ajan tuotetta maksaa yhtiö "
              "sinulle 6720 bonusta .Sopimuksen kesto on 12 kk.\r\n\r\nSinulla on varastossa tuotetta 100,5 kpl."
              "Sinulla on 2 päivää aikaa saada 350,5 tuotetta, ennen sopimuksen alkamista.");
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Maito], 100.5f); // an offer never touches the stock
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"siirto"});
}

// The amount's extra draw scales with the capacity and the payment's with the unit price: capacity
// x1.7 (51) and price x0.5 (5) keep the two apart.
TEST(ContractOffers, AmountAndPaymentDrawsScaleWithTheirOwnTerms)
{
    TestPeli t;
    maitotila(t, 10); // c0 = 30
    t.m.PerusHinta[TuoteLaji::Maito] = 10;
    t.rnd.käsikirjoita({0.99f, 0, 0.5f, 0, 0, 0.99f, 0.99f});
    Sopimuksia_Click(t.p, 0);
    EXPECT_EQ(t.m.Sopimukset.TarjousMäärä, 1535); // 30 x 51 + Int(5,1 x 0,99)
    EXPECT_EQ(t.m.Sopimukset.TarjousHinta, 7675); // 5 x 1535 + Int(0,5 x 0,99)
    EXPECT_EQ(t.m.Sopimukset.TarjousSakko, 10200);
}

// A capacity or a unit price below 1 is raised to 1: no cows and milk below nothing still make an
// offer of 30 units for 30.
TEST(ContractOffers, CapacityAndPriceBelowOneAreRaisedToOne)
{
    TestPeli t;
    maitotila(t, 0);
    t.m.Kurssi[TuoteLaji::Maito] = -5; // p0 = -2
    ehdot(t, 5, 5, 0);
    Sopimuksia_Click(t.p, 0);
    EXPECT_EQ(t.m.Sopimukset.TarjousMäärä, 30);
    EXPECT_EQ(t.m.Sopimukset.TarjousHinta, 30);
    EXPECT_EQ(t.m.Sopimukset.TarjousSakko, 40);
}

TEST(ContractOffers, NoDaysLeftSentenceOnTheLastTwoDays)
{
    for (int päivä : {29, 30}) {
        TestPeli t;
        maitotila(t, 1);
        t.m.Päivä = static_cast<uint8_t>(päivä);
        ehdot(t, 5, 5, 0);
        Sopimuksia_Click(t.p, 0);
        EXPECT_TRUE(t.m.Sopimukset.infoa.ends_with("Sinulla on varastossa tuotetta 0 kpl.")) << päivä;
    }
    // Nor when the stock already covers the amount a month (90 here).
    for (float varasto : {90.0f, 89.0f}) {
        TestPeli t;
        maitotila(t, 1);
        t.m.Varasto[TuoteLaji::Maito] = varasto;
        ehdot(t, 5, 5, 0);
        Sopimuksia_Click(t.p, 0);
        const std::string loppu = varasto == 90 ? "Sinulla on varastossa tuotetta 90 kpl."
                                                : "Sinulla on varastossa tuotetta 89 kpl.Sinulla on 25 päivää aikaa "
                                                  "saada 1 tuotetta, ennen sopimuksen alkamista.";
        EXPECT_TRUE(t.m.Sopimukset.infoa.ends_with(loppu)) << t.m.Sopimukset.infoa;
    }
}

// The company's name: a first word of six and a company word of five, each by its own draw.
TEST(ContractOffers, CompanyNames)
{
    const char* alut[] = {"Paikallinen", "Lähialueen", "Eräs Kunnan", "Eräs Kylän", "Naapurikylän", "Eräs Pitäjän"};
    const char* sanat[] = {"yhtiö", "firma", "tukku", "välittäjä", "kauppa"};
    for (int a = 0; a < 6; ++a) {
        for (int b = 0; b < 5; ++b) {
            TestPeli t;
            maitotila(t, 1);
            t.rnd.käsikirjoita({arpa(5, 13), arpa(5, 12), 0, arpa(a, 6), arpa(b, 5), 0, 0});
            Sopimuksia_Click(t.p, 0);
            const std::string sana = sanat[b];
            EXPECT_TRUE(t.m.Sopimukset.infoa.starts_with(std::string(alut[a]) + " " + sana +
                                                         " on valmis tekemään kanssasi Maito-sopimuksen. " + sana +
                                                         " haluaa"))
                << t.m.Sopimukset.infoa;
        }
    }
}

TEST(ContractOffers, BonusShowsRoundedOnThePanelButTruncatedInTheText)
{
    TestPeli t;
    maitotila(t, 1); // c = 3, p = 3: penalty 360
    ehdot(t, 5, 5, 0);
    Sopimuksia_Click(t.p, 0);
    EXPECT_EQ(t.m.Sopimukset.TarjousSakko, 360);
    EXPECT_NE(t.m.Sopimukset.infoa.find(" sinulle 251 bonusta"), std::string::npos);
    ASSERT_TRUE(HyväksyTarjous(t.p));
    EXPECT_EQ(sopimustenNäkymä(t.m).paikat[0].bonus, "252");
}

TEST(ContractOffers, AnOpenOfferHoldsTheWindow)
{
    TestPeli t;
    maitotila(t, 1);
    t.m.Sopimukset.Sopimuksia = {"Maito", "Maito"};
    t.m.Äänitehosteet = true;
    ehdot(t, 5, 5, 0);
    Sopimuksia_Click(t.p, 1);
    const std::string tarjous = t.m.Sopimukset.infoa;
    t.ui.äänet.clear();
    Sopimuksia_Click(t.p, 1); // the request under negotiation: only its sound
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"siirto"});
    Sopimuksia_Click(t.p, 0); // another: refused, and the selection goes back
    EXPECT_EQ(t.m.Sopimukset.Valittu, 1);
    EXPECT_EQ(test::viimeinen(t.ui.viestit),
              "Olet yhteydessä juuri kyseiseen firmaan, sinun on päätettävä hyväksytkö vai hylkäätkö sopimuksen.");
    EXPECT_EQ(t.m.Sopimukset.infoa, tarjous); // no new offer was built
    EXPECT_FALSE(TarjouksetSuljettavissa(t.p));
    EXPECT_FALSE(SopimuksetSuljettavissa(t.p));
    HylkääTarjous(t.p);
    EXPECT_FALSE(t.m.Sopimukset.TarjousAuki);
    EXPECT_TRUE(t.m.Sopimukset.infoa.empty());
    EXPECT_EQ(t.m.Sopimukset.Sopimuksia.size(), 1u);
    EXPECT_TRUE(SopimuksetSuljettavissa(t.p));
}

TEST(ContractOffers, AcceptFillsTheLowestFreeSlotUntilThreeAreTaken)
{
    TestPeli t;
    maitotila(t, 1);
    t.m.Sopimus[1] = {"Liha", 1, 2, 3, 4};
    t.m.Sopimus[3] = {"Puu", 1, 2, 3, 4};
    t.m.Sopimukset.Sopimuksia = {"Maito", "Maito"};
    ehdot(t, 5, 5, 7); // 13 months
    Sopimuksia_Click(t.p, 0);
    ASSERT_TRUE(HyväksyTarjous(t.p));
    EXPECT_EQ(t.m.Sopimus[2], (SopimusTiedot{"Maito", 90, 270, 360, 13}));
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Teit juuri Maito sopimuksen.");
    EXPECT_EQ(t.m.Sopimukset.Sopimuksia.size(), 1u);
    EXPECT_FALSE(t.m.Sopimukset.TarjousAuki);
    EXPECT_TRUE(t.m.Sopimukset.infoa.empty());
    EXPECT_EQ(t.m.Sopimukset.Valittu, -1);
    EXPECT_FALSE(HyväksyTarjous(t.p)); // nothing selected

    ehdot(t, 5, 5, 0);
    Sopimuksia_Click(t.p, 0);
    EXPECT_FALSE(HyväksyTarjous(t.p)); // three contracts: the offer stays open
    EXPECT_EQ(test::viimeinen(t.ui.viestit),
              "Sinulla on jo 3 sopimusta. Peru yksi sopimuksista, tai odota viimeisen sopimuksen loppumista.");
    EXPECT_TRUE(t.m.Sopimukset.TarjousAuki);
    HylkääTarjous(t.p);
    EXPECT_TRUE(t.m.Sopimukset.Sopimuksia.empty());

    // The last slot takes an offer as well.
    t.m.Sopimus[3] = {};
    t.m.Sopimukset.Sopimuksia = {"Maito"};
    ehdot(t, 5, 5, 0);
    Sopimuksia_Click(t.p, 0);
    ASSERT_TRUE(HyväksyTarjous(t.p));
    EXPECT_EQ(t.m.Sopimus[3].Tuote, "Maito");
}

TEST(ContractOffers, OwnContractsDisplay)
{
    Muuttujat m;
    m.Sopimus[1] = {"Muna", 60, 180, 7200, 12};
    m.Sopimus[2] = {"Puu", 30, 1000, 100, 17};
    m.Sopimus[3] = {"Liha", 30, 10, 100, 0};
    m.OnnistuneetSopimukset = 4;
    m.EpäonnistuneetSopimukset = 2;
    const SopimustenNäkymä n = sopimustenNäkymä(m);
    EXPECT_EQ(n.paikat[0].tuote, "Muna");
    EXPECT_EQ(n.paikat[0].määrä, "60 /KK");
    EXPECT_EQ(n.paikat[0].hinta, "180 /KK");
    EXPECT_EQ(n.paikat[0].kesto, "1 v ");
    EXPECT_EQ(n.paikat[0].bonus, "5040");
    EXPECT_EQ(n.paikat[1].kesto, "1 v 5 kk");
    EXPECT_EQ(n.paikat[2].kesto, "0");
    for (auto [kesto, teksti] : {std::pair{1, "1 kk"}, {11, "11 kk"}, {13, "1 v 1 kk"}}) {
        m.Sopimus[3].Kesto = kesto;
        EXPECT_EQ(sopimustenNäkymä(m).paikat[2].kesto, teksti) << kesto;
    }
    m.Sopimus[3].Kesto = 0;
    EXPECT_EQ(n.yhttulot, "1190");
    EXPECT_EQ(n.läpi, "4");
    EXPECT_EQ(n.epä, "2");
    m.Sopimus[1] = {};
    EXPECT_EQ(sopimustenNäkymä(m).paikat[0].hinta, "0"); // a free slot
}

TEST(ContractOffers, CancelTakesTheChosenContractsOwnPenalty)
{
    TestPeli t;
    maitotila(t, 1);
    t.m.Raha = 100;
    t.m.Sopimus[2] = {"Puu", 30, 1000, 400, 5};
    EXPECT_FALSE(PeruSopimus(t.p)); // nothing chosen
    ValitsePeruttava(t.p, 2);
    ehdot(t, 5, 5, 0);
    Sopimuksia_Click(t.p, 0); // an offer open meanwhile
    t.ui.vastaukset = {"Ei", "Kyllä"};
    EXPECT_FALSE(PeruSopimus(t.p));
    EXPECT_EQ(t.m.Sopimus[2].Tuote, "Puu");
    EXPECT_TRUE(PeruSopimus(t.p));
    EXPECT_EQ(test::viimeinen(t.ui.viestit),
              "Olet perumassa Puu-sopimusta. Tämä tarkoittaa sitä, että sinun on maksettava rikkomissakkoa 400. "
              "Oletko varma sopimuksen perumisesta ?");
    EXPECT_EQ(t.m.Raha, -300.0f);
    EXPECT_EQ(t.m.Sopimus[2], SopimusTiedot{});
    EXPECT_EQ(t.m.EpäonnistuneetSopimukset, 1);
    EXPECT_TRUE(t.m.Sopimukset.Peruttava.empty());
    EXPECT_TRUE(HyväksyTarjous(t.p)); // the offer keeps its own penalty
    EXPECT_EQ(t.m.Sopimus[1].Sakko, 360);

    // A refresh of the own contracts drops the choice: "Peru sopimus" then does nothing.
    ValitsePeruttava(t.p, 1);
    EXPECT_EQ(t.m.Sopimukset.Peruttava, "Maito");
    Päivitälukemat(t.m);
    EXPECT_TRUE(t.m.Sopimukset.Peruttava.empty());
    EXPECT_FALSE(PeruSopimus(t.p));
    EXPECT_EQ(t.m.Sopimus[1].Tuote, "Maito");
}

TEST(ContractOffers, HugeFarmsNeverOverflow)
{
    TestPeli t;
    maitotila(t, 200'000'000); // c0 = 600 million
    t.m.PerusHinta[TuoteLaji::Maito] = 30000;
    t.m.Kurssi[TuoteLaji::Maito] = 30000; // a 16-bit sum would overflow
    ehdot(t, 12, 11, 0);
    Sopimuksia_Click(t.p, 0);
    EXPECT_EQ(t.m.Sopimukset.TarjousSakko, INT32_MAX);
    EXPECT_EQ(t.m.Sopimukset.TarjousHinta, INT32_MAX);
    EXPECT_EQ(t.m.Sopimukset.TarjousMäärä, INT32_MAX);
    ASSERT_TRUE(HyväksyTarjous(t.p));
    t.m.Sopimus[2] = t.m.Sopimus[3] = t.m.Sopimus[1];
    EXPECT_EQ(sopimustenNäkymä(t.m).yhttulot, "6442450941");
}

// "Uudet sopimukset" tells whether requests wait; an open offer holds the panel and the window.
TEST(ContractOffers, PanelHelpAndAnOpenOffersRefusals)
{
    TestPeli t;
    UudetSopimuksetOhje(t.p);
    EXPECT_EQ(t.m.Sopimukset.infoa, "Sinulla ei ole tällä hetkellä tullut yhtään sopimustarjousta. Sopimustarjouksia "
                                    "saattaa ilmestyä sinulle, kun kykenet tuottamaan yhtiöiden haluamia tuotteita.");
    maitotila(t, 1);
    UudetSopimuksetOhje(t.p);
    EXPECT_EQ(t.m.Sopimukset.infoa,
              "Sopimus listalla on sinulle jätetyt soittopyynnöt. Valitsemalla haluttu sopimus soitat sopimuksen "
              "tarjoajalle. Tarjouksen kuultua sinun on päätettävä välittömästi hyväksytkö sopimuksen, vai hylkäätkö "
              "tehdyn tarjouksen.");
    t.m.Sopimukset.Valittu = 0; // a request selected but no offer open: the window closes
    EXPECT_TRUE(SopimuksetSuljettavissa(t.p));
    ehdot(t, 5, 5, 0);
    Sopimuksia_Click(t.p, 0);
    t.m.Äänitehosteet = true;
    EXPECT_FALSE(TarjouksetSuljettavissa(t.p));
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Olet parhaillaan yhteydessä juuri kyseiseen firmaan, sinun on päätettävä "
                                             "hyväksytkö vai hylkäätkö sopimuksen.");
    EXPECT_EQ(std::count(t.ui.äänet.begin(), t.ui.äänet.end(), "siirto"), 0); // its request stays selected
    EXPECT_FALSE(SopimuksetSuljettavissa(t.p));
    EXPECT_EQ(test::viimeinen(t.ui.viestit),
              "Olet yhteydessä juuri kyseiseen firmaan, sinun on päätettävä hyväksytkö vai hylkäätkö sopimuksen.");
    t.m.Sopimukset.Valittu = -1; // an open offer without a selected request holds the window no longer
    EXPECT_TRUE(SopimuksetSuljettavissa(t.p));
}
