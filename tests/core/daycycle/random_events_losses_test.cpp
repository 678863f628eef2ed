// Theft, fire, animal activists, lawsuits and accounting errors.
#include "core/daycycle/random_events_fixture.h"

#include <functional>
#include <tuple>

using namespace vorna;
using namespace vorna::test;

TEST(RandomEventLosses, TheftChanceByAlarmsAndGuardDogs)
{
    struct Tapaus {
        bool hälyttimet;
        int32_t koiria;
        float vartija;
        bool varkaus;
    };
    // Without alarms or dogs two in three; with alarms two in five; with alarms and a dog one in three.
    for (Tapaus c : {Tapaus{false, 0, 0.66f, true}, {false, 0, 0.67f, false}, {true, 0, 0.39f, true},
                     {true, 0, 0.4f, false}, {true, 1, 0.33f, true}, {true, 1, 0.34f, false}}) {
        Sattumakoe k;
        k.t.m.Raha = 10000;
        k.t.m.OmatTarvikkeet[Tarvike::Varashälyttimet] = c.hälyttimet;
        k.t.m.Työntekijät[TyöntekijäLaji::Vahtikoira] = c.koiria;
        if (c.varkaus)
            k.aja(19, {c.vartija, 0.5f, 0.5f, 0.0f});
        else
            k.aja(19, {c.vartija});
        EXPECT_EQ(k.t.m.Raha, c.varkaus ? 8999.0f : 10000.0f) << c.hälyttimet << c.koiria << " " << c.vartija;
        EXPECT_EQ(k.t.ui.tapahtumat.size(), c.varkaus ? 1u : 0u);
    }
}

TEST(RandomEventLosses, TheftOfCashAndClothesWithTheInsurance)
{
    Sattumakoe k;
    k.t.m.Raha = 10000;
    k.t.m.Varasto[TuoteLaji::Vaate] = 10;
    k.t.m.PerusHinta[TuoteLaji::Vaate] = 100;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Varkaus] = true;
    // Stolen 1001; compensation floor(1001 × 1.5 × 0.5) = 750 and five clothes at 130.
    k.aja(19, {0.0f, 0.5f, 0.5f, 0.55f, 0.2f});
    EXPECT_EQ(k.t.m.Varasto[TuoteLaji::Vaate], 5.0f);
    EXPECT_EQ(k.t.m.Raha, 10000.0f - 1001.0f + 1400.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Sinulla oli käynyt yöllä varkaita!!"});
    EXPECT_EQ(k.teksti(), "Sinulla oli käynyt yönaikana varkaita.vakuutus korvasi sinulle 1400");
    EXPECT_EQ(k.kuva(), sattumaKuva("varkaita.jpg"));
    EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"Kolina"});
}

TEST(RandomEventLosses, FiresOfTheBarnTheSiloAndTheStore)
{
    struct Tapaus {
        const char* nimi;
        bool hälyttimet;
        float navetta, siilo, varasto;
        std::initializer_list<float> arvot;
        float navettaJälkeen, siiloJälkeen, varastoJälkeen;
        const char* rivi; // empty: no fire
    };
    const Tapaus tapaukset[] = {
        {"a barn of 10 burns", false, 10, 100, 100, {0.1f, 0.9f, 0.5f, 0.5f}, 8, 100, 100,
         "Sinulla oli syttynyt tulipalo navetassasi!"},
        {"a silo of 150 does not", false, 10, 150, 100, {0.5f, 0.9f}, 10, 150, 100, ""},
        {"a silo of 300 does", false, 10, 300, 100, {0.5f, 0.1f, 0.0f, 0.0f}, 10, 250, 100, "Siilossasi oli tulipalo!"},
        {"a store of 300 does", false, 10, 100, 300, {0.9f, 0.1f, 0.0f, 0.0f}, 10, 100, 250, "Varastosi oli syttynyt tuleen!"},
        {"alarms stop two fires in three", true, 100, 100, 100, {0.5f}, 100, 100, 100, ""},
        {"a third is past the alarms' one in three", true, 100, 100, 100, {0.34f}, 100, 100, 100, ""},
        {"with alarms a barn loses up to a fifth", true, 100, 100, 100, {0.0f, 0.1f, 0.9f, 0.5f, 0.0f}, 89, 100, 100,
         "Sinulla oli syttynyt tulipalo navetassasi!"},
        {"with alarms a silo keeps 150", true, 10, 1000, 100, {0.0f, 0.5f, 0.9f, 0.5f, 0.0f}, 10, 550, 100,
         "Siilossasi oli tulipalo!"},
        {"with alarms a barn of 14 does not burn", true, 14, 100, 100, {0.0f, 0.0f, 0.0f}, 14, 100, 100, ""},
        {"a store of 200 with alarms does not", true, 10, 100, 200, {0.2f, 0.9f, 0.0f}, 10, 100, 200, ""},
        {"a store of 201 with alarms does", true, 10, 100, 201, {0.2f, 0.9f, 0.0f, 0.0f, 0.0f}, 10, 100, 151,
         "Varastosi oli syttynyt tuleen!"},
        {"a silo of 151 does", false, 10, 151, 100, {0.5f, 0.1f, 0.0f, 0.0f}, 10, 101, 100, "Siilossasi oli tulipalo!"},
        {"a silo of 201 with alarms does", true, 10, 201, 100, {0.2f, 0.5f, 0.1f, 0.0f, 0.0f}, 10, 151, 100,
         "Siilossasi oli tulipalo!"},
        {"with alarms a barn of 15 does", true, 15, 100, 100, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}, 14, 100, 100,
         "Sinulla oli syttynyt tulipalo navetassasi!"},
        {"the alarms' roll of 0.3 is within its one in three", true, 20, 100, 100, {0.3f, 0.0f, 0.0f, 0.0f, 0.0f}, 19,
         100, 100, "Sinulla oli syttynyt tulipalo navetassasi!"},
        {"a barn loses floor(0.3 × 10 / 4) + 1", false, 10, 100, 100, {0.1f, 0.1f, 0.3f, 0.0f}, 9, 100, 100,
         "Sinulla oli syttynyt tulipalo navetassasi!"},
        // the loss counts fifties in what stands above 100, and above 150 with alarms
        {"a silo loses floor(0.056 × 900 / 50) + 1 fifties", false, 10, 1000, 100, {0.5f, 0.1f, 0.056f, 0.0f}, 10,
         900, 100, "Siilossasi oli tulipalo!"},
        {"with alarms floor(0.9415 × 850 / 50) + 1", true, 10, 1000, 100, {0.0f, 0.5f, 0.1f, 0.9415f, 0.0f}, 10,
         150, 100, "Siilossasi oli tulipalo!"},
        {"a barn loses at most 100 places", false, 1000, 100, 100, {0.1f, 0.9f, 0.999f, 0.0f}, 900, 100, 100,
         "Sinulla oli syttynyt tulipalo navetassasi!"},
        {"a silo loses at most 1000", false, 10, 5000, 100, {0.5f, 0.1f, 0.999f, 0.0f}, 10, 4000, 100,
         "Siilossasi oli tulipalo!"},
    };
    for (const Tapaus& c : tapaukset) {
        Sattumakoe k;
        k.t.m.OmatTarvikkeet[Tarvike::Palohälyttimet] = c.hälyttimet;
        k.t.m.NavetanKoko = c.navetta;
        k.t.m.SiilonKoko = c.siilo;
        k.t.m.VarastonKoko = c.varasto;
        k.aja(20, c.arvot);
        EXPECT_EQ(k.t.m.NavetanKoko, c.navettaJälkeen) << c.nimi;
        EXPECT_EQ(k.t.m.SiilonKoko, c.siiloJälkeen) << c.nimi;
        EXPECT_EQ(k.t.m.VarastonKoko, c.varastoJälkeen) << c.nimi;
        if (*c.rivi) {
            EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{c.rivi}) << c.nimi;
            EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"Tuli"}) << c.nimi;
        } else {
            EXPECT_TRUE(k.hiljaista()) << c.nimi;
        }
    }
}

// The barn fire's picture by floor(Rnd × 2): the second picture from a draw of a half up.
TEST(RandomEventLosses, TheBarnFiresPicture)
{
    for (auto [u, kuva] : {std::pair{0.4f, "tulipalo.jpg"}, {0.5f, "tulipalo2.jpg"}}) {
        Sattumakoe k;
        k.aja(20, {0.1f, u, 0.5f, 0.5f});
        EXPECT_EQ(k.kuva(), sattumaKuva(kuva)) << u;
    }
}

TEST(RandomEventLosses, BarnFireWithTheInsurance)
{
    Sattumakoe k;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    k.aja(20, {0.1f, 0.9f, 0.5f, 0.5f}); // two places lost, 1500 × 2 + 1000 paid
    EXPECT_EQ(k.t.m.Raha, 9000.0f);
    EXPECT_EQ(k.kuva(), sattumaKuva("tulipalo2.jpg"));
    EXPECT_EQ(k.teksti(),
              "Navetassasi oli ollut tulipalo, jonka palomiehet kuitenkin saivat sammutettua.vakuutus korvasi sinulle 4000");
}

// A silo or store fire pays floor(Rnd × 2000) × d / 50 + 500 to the insured: here d is
// (floor(0.3 × 200 / 50) + 1) × 50 = 100 and the payment 500 × 2 + 500.
TEST(RandomEventLosses, SiloAndStoreFiresWithTheInsurance)
{
    struct Case { float kohde; const char* teksti; float siilo, varasto; };
    for (Case c : {Case{0.5f, "Siilosi syttyi tuleen, mutta ei vaurioitunut kokonaan.", 200, 300},
                   {0.9f, "Varastossasi oli tulipalo. Osa varastosta vaurioitui pahasti.", 300, 200}}) {
        Sattumakoe k;
        k.t.m.SiilonKoko = 300;
        k.t.m.VarastonKoko = 300;
        k.t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
        k.aja(20, {c.kohde, 0.1f, 0.3f, 0.25f});
        EXPECT_EQ(k.t.m.Raha, 6500.0f) << c.teksti;
        EXPECT_EQ(k.teksti(), std::string(c.teksti) + "vakuutus korvasi sinulle 1500");
        EXPECT_EQ(k.t.m.SiilonKoko, c.siilo);
        EXPECT_EQ(k.t.m.VarastonKoko, c.varasto);
    }
    // At the draw's top: 1999 × 100 / 50 + 500; a barn of 10 losing 1 place: 2999 × 1 + 1000.
    for (auto [kohde, korvaus] : {std::pair{0.5f, 4498.0f}, {0.9f, 4498.0f}, {0.1f, 3999.0f}}) {
        Sattumakoe k;
        k.t.m.SiilonKoko = 300;
        k.t.m.VarastonKoko = 300;
        k.t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
        k.aja(20, {kohde, 0.1f, kohde == 0.1f ? 0.0f : 0.3f, 0.99999994f});
        EXPECT_EQ(k.t.m.Raha, 5000.0f + korvaus) << kohde;
    }
}

TEST(RandomEventLosses, FiresHalveTheStocks)
{
    Sattumakoe varasto;
    varasto.t.m.VarastonKoko = 300;
    varasto.t.m.Varasto[TuoteLaji::Maito] = 7;
    varasto.t.m.Varasto[TuoteLaji::Liha] = 2.5f;
    varasto.t.m.Varasto[TuoteLaji::Juusto] = 7.5f;
    varasto.t.m.Varasto[TuoteLaji::Rehu] = 7;
    varasto.t.m.Varasto[TuoteLaji::Hunaja] = 9; // the last product
    varasto.t.m.KäytäLannoitetta = true;
    Muuttujat odotettu = varasto.t.m; // nothing else of the farm changes
    varasto.aja(20, {0.9f, 0.1f, 0.0f, 0.0f});
    EXPECT_EQ(varasto.t.m.Varasto[TuoteLaji::Maito], 3.0f);
    EXPECT_EQ(varasto.t.m.Varasto[TuoteLaji::Liha], 1.0f);
    EXPECT_EQ(varasto.t.m.Varasto[TuoteLaji::Juusto], 4.0f); // rounded to 8 before the halving
    EXPECT_EQ(varasto.t.m.Varasto[TuoteLaji::Rehu], 7.0f);
    odotettu.Varasto[TuoteLaji::Maito] = 3;
    odotettu.Varasto[TuoteLaji::Liha] = 1;
    odotettu.Varasto[TuoteLaji::Juusto] = 4;
    odotettu.Varasto[TuoteLaji::Hunaja] = 4;
    odotettu.VarastonKoko = 250;
    EXPECT_TRUE(varasto.t.m == odotettu);
    EXPECT_EQ(varasto.kuva(), sattumaKuva("tulipalo.jpg"));
    EXPECT_EQ(varasto.teksti(), "Varastossasi oli tulipalo. Osa varastosta vaurioitui pahasti.");

    Sattumakoe siilo; // half of the feed still overfills the new silo: half of the silo then
    siilo.t.m.SiilonKoko = 300;
    siilo.t.m.Varasto[TuoteLaji::Rehu] = 1000;
    siilo.t.m.Varasto[TuoteLaji::Maito] = 7;
    siilo.aja(20, {0.5f, 0.1f, 0.0f, 0.0f});
    EXPECT_EQ(siilo.t.m.Varasto[TuoteLaji::Rehu], 125.0f);
    EXPECT_EQ(siilo.t.m.Varasto[TuoteLaji::Maito], 7.0f);

    Sattumakoe täysi; // half of the feed just fills the new silo of 950: it stays
    täysi.t.m.SiilonKoko = 1000;
    täysi.t.m.Varasto[TuoteLaji::Rehu] = 1900;
    täysi.aja(20, {0.5f, 0.1f, 0.0f, 0.0f});
    EXPECT_EQ(täysi.t.m.SiilonKoko, 950.0f);
    EXPECT_EQ(täysi.t.m.Varasto[TuoteLaji::Rehu], 950.0f);
}

TEST(RandomEventLosses, ActivistsReleaseAThirdOfTheLargerHerds)
{
    Sattumakoe k;
    auto& e = k.t.m.Eläinmäärät;
    e[EläinLaji::Kana][EläinRyhmä::Naaraat] = 9;
    e[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 2;
    e[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 3;
    e[EläinLaji::Lammas][EläinRyhmä::Naaraat] = 30;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Varkaus] = true;
    k.aja(23, {0.0f, 0.99f, 0.0f, 0.5f, 0.5f});
    EXPECT_EQ(e[EläinLaji::Kana][EläinRyhmä::Naaraat], 6);
    EXPECT_EQ(e[EläinLaji::Kettu][EläinRyhmä::Naaraat], 2);
    EXPECT_EQ(e[EläinLaji::Nauta][EläinRyhmä::Naaraat], 2);
    EXPECT_EQ(e[EläinLaji::Lammas][EläinRyhmä::Naaraat], 30);
    EXPECT_EQ(k.t.m.Raha, 5000.0f + 3200.0f);
    EXPECT_EQ(k.teksti(),
              "Eläinaktivistit iskivät tilallesi ja vapauttivat osan eläimistäsi luontoon! vakuutus korvasi eläimistä 3200");
    EXPECT_EQ(k.kuva(), sattumaKuva("aktivisti.jpg"));
    EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"Kolina"});

    Sattumakoe kolmasosat; // without alarms or dogs the guard roll is out of three: 0.6 lets them in
    kolmasosat.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 3;
    kolmasosat.aja(23, {0.6f, 0.0f, 0.0f});
    EXPECT_EQ(kolmasosat.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat], 2);
}

// The activists go through the foxes, the hens, the sows and the cows in this order, each with its
// own two draws: how many are let go and what they are worth.
TEST(RandomEventLosses, ActivistsTakeTheSpeciesInTheirOrder)
{
    Sattumakoe k;
    auto& e = k.t.m.Eläinmäärät;
    e[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 9;
    e[EläinLaji::Kana][EläinRyhmä::Naaraat] = 12;
    e[EläinLaji::Sika][EläinRyhmä::Naaraat] = 15;
    e[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 6;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Varkaus] = true;
    k.aja(23, {0.0f, 0.0f, 0.0f, 0.99f, 0.5f, 0.5f, 0.0f, 0.7f, 0.2f});
    EXPECT_EQ(e[EläinLaji::Kettu][EläinRyhmä::Naaraat], 8);  // 1 let go, 500
    EXPECT_EQ(e[EläinLaji::Kana][EläinRyhmä::Naaraat], 8);   // 4, 275 x 4 + 100
    EXPECT_EQ(e[EläinLaji::Sika][EläinRyhmä::Naaraat], 12);  // 3, 100
    EXPECT_EQ(e[EläinLaji::Nauta][EläinRyhmä::Naaraat], 4);  // 2, 1200 x 2 + 100
    EXPECT_EQ(k.t.m.Raha, 5000.0f + 4300.0f);
}

TEST(RandomEventLosses, Lawsuits)
{
    Sattumakoe ketut; // the foxes run off, then the damages of a tenth of the cash
    ketut.t.m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 3;
    ketut.aja(25, {0.99f, 0.5f});
    EXPECT_EQ(ketut.t.m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat], 0);
    EXPECT_EQ(ketut.t.m.Raha, 5000.0f - 1350.0f);
    EXPECT_EQ(ketut.t.ui.tapahtumat, std::vector<std::string>{"Kettujasi oli päässyt vapaaksi!"});
    EXPECT_EQ(ketut.teksti(), "Kettujasi oli päässyt vapaaksi, koska sinulla ei ole nahkuria vahtimassa kettujasi. "
                              "Ketut tuhosivat naapurisi omaisuutta. Jouduit korvaamaan : 1350");
    EXPECT_EQ(ketut.kuva(), sattumaKuva("tuomari.jpg"));
    EXPECT_EQ(ketut.t.ui.äänet, std::vector<std::string>{"Koputus"});

    Sattumakoe metsuri;
    metsuri.t.m.Metsä = 1;
    metsuri.t.m.Työntekijät[TyöntekijäLaji::Metsuri] = 1;
    metsuri.aja(26, {0.5f});
    EXPECT_EQ(metsuri.t.m.Raha, 5000.0f - 2750.0f);

    Sattumakoe vero;
    vero.t.m.Raha = 200000;
    vero.aja(28, {0.5f});
    EXPECT_EQ(vero.t.m.Raha, 200000.0f - 20501.0f);
    EXPECT_EQ(vero.teksti(), "Olit ilmoittanut tulosi väärin verotuksessa. Jouduit maksamaan mätkyjä :20501");
}

TEST(RandomEventLosses, AccountingErrors)
{
    Sattumakoe hyvitys;
    hyvitys.t.m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
    hyvitys.aja(35, {0.25f});
    EXPECT_EQ(hyvitys.t.m.Raha, 5501.0f);
    EXPECT_EQ(hyvitys.t.ui.tapahtumat, std::vector<std::string>{"Laskuvirhe, sait korvauksia"});
    EXPECT_EQ(hyvitys.teksti(),
              "Olit maksanut liikaa veroja viime vuonna. Kirjanpitäjäsi korjasi virheen ja sait 501 veronpalautuksissa.");
    EXPECT_EQ(hyvitys.kuva(), sattumaKuva("lakimies.jpg"));
    EXPECT_TRUE(hyvitys.t.ui.äänet.empty());

    Sattumakoe menetys; // the cash may go below zero
    menetys.t.m.Raha = 100;
    menetys.aja(37, {0.9999f});
    EXPECT_EQ(menetys.t.m.Raha, -1900.0f);
    EXPECT_EQ(menetys.t.ui.tapahtumat, std::vector<std::string>{"Laskuvirhe, menetit rahaa"});
    EXPECT_EQ(menetys.teksti(), "Laskit veroprosenttisi viime vuonna ihan päin mäntyä ja jouduit maksamaan 2000 "
                                "mätkyjä. Kannattaisi palkata kirjanpitäjä.");
}

// The uninsured theft: cash and wine, the second picture, the text without a clause.
TEST(RandomEventLosses, TheftOfWineWithoutTheInsurance)
{
    Sattumakoe k;
    k.t.m.Raha = 10000;
    k.t.m.Varasto[TuoteLaji::Viini] = 10;
    k.t.m.PerusHinta[TuoteLaji::Viini] = 100;
    k.aja(19, {0.0f, 0.5f, 0.5f, 0.55f, 0.7f}); // 1001 stolen, five bottles, the second picture
    EXPECT_EQ(k.t.m.Varasto[TuoteLaji::Viini], 5.0f);
    EXPECT_EQ(k.t.m.Raha, 10000.0f - 1001.0f);
    EXPECT_EQ(k.teksti(), "Sinulla oli käynyt yönaikana varkaita.");
    EXPECT_EQ(k.kuva(), sattumaKuva("varkaita2.jpg"));
}

// The silo's fire: its text, a multiple of 50 lost and its compensation.
TEST(RandomEventLosses, SiloFireWithTheInsurance)
{
    Sattumakoe k;
    k.t.m.SiilonKoko = 300;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    k.aja(20, {0.5f, 0.0f, 0.99f, 0.5f}); // target silo, d = (floor(0.99 × 200 / 50) + 1) × 50 = 200
    EXPECT_EQ(k.t.m.SiilonKoko, 100.0f);
    EXPECT_EQ(k.t.m.Raha, 5000.0f + 1000 * 4 + 500);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Siilossasi oli tulipalo!"});
    EXPECT_EQ(k.teksti(), "Siilosi syttyi tuleen, mutta ei vaurioitunut kokonaan.vakuutus korvasi sinulle 4500");
    EXPECT_EQ(k.kuva(), sattumaKuva("tulipalo.jpg"));
}

// Each species the activists release from: a third of its adult females at most, its worth and
// base; males alone are left alone. Burglar alarms make the guard roll out of four.
TEST(RandomEventLosses, ActivistsBySpecies)
{
    // The worth's draw at a half and at its top: floor(Rnd × v) + b for the one animal released.
    struct Rivi { EläinLaji::Arvo laji; float korvaus, ylin; };
    for (Rivi r : {Rivi{EläinLaji::Kettu, 2000, 3499}, {EläinLaji::Kana, 375, 649}, {EläinLaji::Sika, 1850, 3599},
                   {EläinLaji::Nauta, 3100, 6099}})
        for (float u : {0.5f, 0.99999994f}) {
            Sattumakoe k;
            k.t.m.Pankki.Vakuutus[VakuutusLaji::Varkaus] = true;
            k.t.m.Eläinmäärät[r.laji][EläinRyhmä::Naaraat] = 3;
            k.aja(23, {0.0f, 0.0f, u});
            EXPECT_EQ(k.t.m.Eläinmäärät[r.laji][EläinRyhmä::Naaraat], 2) << r.laji;
            EXPECT_EQ(k.t.m.Raha, 5000.0f + (u == 0.5f ? r.korvaus : r.ylin)) << r.laji << " " << u;
            EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Aktivistit iskivät tilallesi!"});
        }
    Sattumakoe viisi; // five foxes: a third of them is one, whatever the draw
    viisi.t.m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 5;
    viisi.aja(23, {0.0f, 0.99f, 0.0f});
    EXPECT_EQ(viisi.t.m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat], 4);
    Sattumakoe urokset;
    urokset.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Urokset] = 30;
    urokset.aja(23, {0.0f});
    EXPECT_EQ(urokset.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Urokset], 30);
    EXPECT_EQ(urokset.teksti(), "Eläinaktivistit iskivät tilallesi ja vapauttivat osan eläimistäsi luontoon! ");
    for (auto [u, tapahtuu] : {std::pair{0.49f, true}, {0.5f, false}}) {
        Sattumakoe hälytin;
        hälytin.t.m.OmatTarvikkeet[Tarvike::Varashälyttimet] = true;
        hälytin.t.m.Eläinmäärät[EläinLaji::Lammas][EläinRyhmä::Naaraat] = 30;
        hälytin.aja(23, {u});
        EXPECT_EQ(hälytin.t.ui.tapahtumat.size(), tapahtuu ? 1u : 0u) << u;
    }
}

// Each lawsuit: its gate, its lines and its damages (the cash 5000, a tenth of it 500, the draw 0.5).
TEST(RandomEventLosses, EachLawsuitByItsRow)
{
    using T = TyöntekijäLaji::Arvo;
    struct Rivi { int N; std::function<void(Muuttujat&)> tila; std::initializer_list<float> arvot; float vahinko;
                  const char* rivi; const char* teksti; };
    const Rivi rivit[] = {
        {24, [](Muuttujat& m) { m.Työntekijät[T::Vahtikoira] = 1; }, {0.5f}, 1350,
         "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi oikeuteen",
         "Koirasi oli syönyt naapurisi kanoja. Naapuri haastoi sinut oikeuteen. Jouduit korvaamaan : 1350"},
        {25, [](Muuttujat& m) { m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 3; }, {0.0f, 0.5f}, 1350,
         "Kettujasi oli päässyt vapaaksi!",
         "Kettujasi oli päässyt vapaaksi, koska sinulla ei ole nahkuria vahtimassa kettujasi. Ketut tuhosivat "
         "naapurisi omaisuutta. Jouduit korvaamaan : 1350"},
        {26, [](Muuttujat& m) { m.Metsä = 1, m.Työntekijät[T::Metsuri] = 1; }, {0.5f}, 2750,
         "Metsurisi teki virhearvion hakkuussa.",
         "Metsurisi oli hakannut väärältä palstalta puita, jouduit korvaamaan oikeudessa :2750"},
        {27, [](Muuttujat& m) {
             m.Varasto[TuoteLaji::Lannoite] = 1, m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = 1, m.Kunto = 59;
         }, {0.5f}, 2750, "Sikalasi saastuttaa. Jouduit oikeuteen",
         "Sikalasi ja lantavarastosi haisevat ympäri kylää. Jouduit oikeudessa korvaamaan henkisistä kärsimyksistä :2750"},
    };
    for (const Rivi& r : rivit) {
        Sattumakoe k;
        r.tila(k.t.m);
        k.aja(r.N, r.arvot);
        EXPECT_EQ(k.t.m.Raha, 5000.0f - r.vahinko) << r.N;
        EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{r.rivi}) << r.N;
        EXPECT_EQ(k.teksti(), r.teksti) << r.N;
        EXPECT_EQ(k.kuva(), sattumaKuva("tuomari.jpg")) << r.N;
        EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"Koputus"}) << r.N;
    }
    Sattumakoe vero; // the tax office comes only to the rich: a tenth of the cash + 1000 × 0.5, and 1
    vero.t.m.Raha = 200000;
    vero.aja(28, {0.5f});
    EXPECT_EQ(vero.t.m.Raha, 200000.0f - 20501);
    EXPECT_EQ(vero.t.ui.tapahtumat, std::vector<std::string>{"Verokarhun kosto"});
    EXPECT_EQ(vero.teksti(), "Olit ilmoittanut tulosi väärin verotuksessa. Jouduit maksamaan mätkyjä :20501");
    // The pig farm's lawsuit needs the condition below 60 and sows, not boars.
    for (auto [kunto, emakoita, karjuja] : {std::tuple{60, 1, 0}, {30, 0, 5}}) {
        Sattumakoe k;
        k.t.m.Varasto[TuoteLaji::Lannoite] = 1;
        k.t.m.Kunto = static_cast<int16_t>(kunto);
        k.t.m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = emakoita;
        k.t.m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Urokset] = karjuja;
        k.aja(27, {});
        EXPECT_TRUE(k.hiljaista()) << kunto;
    }
}

// The damages by their own rounding: with the cash 5006 a tenth is 501, and the draw 0.9991 makes
// 500.549 of it. The dog and the foxes floor, the forester rounds, the pig farm floors; the tax
// rounds a tenth of 200000 plus 999.6.
TEST(RandomEventLosses, EachLawsuitRoundsItsDamagesItsOwnWay)
{
    using T = TyöntekijäLaji::Arvo;
    struct Rivi { int N; float raha; std::function<void(Muuttujat&)> tila; std::initializer_list<float> arvot; float vahinko; };
    const Rivi rivit[] = {
        {24, 5006, [](Muuttujat& m) { m.Työntekijät[T::Vahtikoira] = 1; }, {0.9991f}, 1600},
        {25, 5006, [](Muuttujat& m) { m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 3; }, {0.0f, 0.9991f}, 1600},
        {26, 5006, [](Muuttujat& m) { m.Metsä = 1, m.Työntekijät[T::Metsuri] = 1; }, {0.9991f}, 3001},
        {27, 5006, [](Muuttujat& m) {
             m.Varasto[TuoteLaji::Lannoite] = 1, m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = 1, m.Kunto = 59;
         }, {0.9991f}, 3000},
        {28, 200000, [](Muuttujat&) {}, {0.9996f}, 21001},
    };
    for (const Rivi& r : rivit) {
        Sattumakoe k;
        k.t.m.Raha = r.raha;
        r.tila(k.t.m);
        k.aja(r.N, r.arvot);
        EXPECT_EQ(k.t.m.Raha, r.raha - r.vahinko) << r.N;
    }
}

// The stolen cash is rounded before its 1 is added; the clothes are taken before the wine.
TEST(RandomEventLosses, TheftRoundsTheCashAndTakesClothesBeforeWine)
{
    Sattumakoe k;
    k.t.m.Raha = 10000;
    k.t.m.Varasto[TuoteLaji::Vaate] = 10;
    k.t.m.Varasto[TuoteLaji::Viini] = 10;
    k.aja(19, {0.0f, 0.5003f, 0.0f, 0.55f, 0.2f, 0.0f}); // 0.5003 x 2000 = 1000.6, rounded 1001
    EXPECT_EQ(k.t.m.Raha, 10000.0f - 1002.0f);
    EXPECT_EQ(k.t.m.Varasto[TuoteLaji::Vaate], 5.0f);
    EXPECT_EQ(k.t.m.Varasto[TuoteLaji::Viini], 8.0f);

    Sattumakoe viides; // a fifth of 10003 is 2000.6, rounded to 2001: at the draw's top 2001 and 1 are taken
    viides.t.m.Raha = 10003;
    viides.aja(19, {0.0f, 0.99999994f, 0.0f, 0.0f});
    EXPECT_EQ(viides.t.m.Raha, 10003.0f - 2002.0f);

    Sattumakoe yksi; // a single piece of clothing is drawn for too, though none of it goes
    yksi.t.m.Raha = 10000;
    yksi.t.m.Varasto[TuoteLaji::Vaate] = 1;
    yksi.aja(19, {0.0f, 0.5f, 0.0f, 0.9f, 0.4f});
    EXPECT_EQ(yksi.t.m.Varasto[TuoteLaji::Vaate], 1.0f);
    EXPECT_EQ(yksi.kuva(), sattumaKuva("varkaita.jpg")); // floor(0.4 × 2) + 1 = 1
}

TEST(RandomEventLosses, AccountingErrorTexts)
{
    Sattumakoe hyvitys;
    hyvitys.t.m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
    hyvitys.aja(34, {0.25f});
    EXPECT_EQ(hyvitys.t.m.Raha, 5501.0f);
    EXPECT_EQ(hyvitys.t.ui.tapahtumat, std::vector<std::string>{"Laskuvirhe, sait korvauksia"});
    EXPECT_EQ(hyvitys.teksti(), "Kirjanpitäjäsi huomasi laskuvirheen tukkuun myydyissä tuotteissa. Sait korvauksia :501");

    Sattumakoe menetys;
    menetys.aja(36, {0.0f});
    EXPECT_EQ(menetys.t.m.Raha, 4999.0f);
    EXPECT_EQ(menetys.t.ui.tapahtumat, std::vector<std::string>{"Laskuvirhe, menetit rahaa"});
    EXPECT_EQ(menetys.teksti(), "Olit myynyt tavaraa tukkuun ylihinnalla. 1 lasku seurasi perässäsi. Kannattaisi hommata "
                                "kirjanpitäjä.");
    EXPECT_EQ(menetys.kuva(), sattumaKuva("lakimies.jpg"));
}
