// Theft, fire, animal activists, lawsuits and accounting errors.
#include "core/daycycle/random_events_fixture.h"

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
        {"with alarms a barn of 14 does not burn", true, 14, 100, 100, {0.0f, 0.0f, 0.0f}, 14, 100, 100, ""},
        {"a store of 200 with alarms does not", true, 10, 100, 200, {0.2f, 0.9f, 0.0f}, 10, 100, 200, ""},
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

TEST(RandomEventLosses, FiresHalveTheStocks)
{
    Sattumakoe varasto;
    varasto.t.m.VarastonKoko = 300;
    varasto.t.m.Varasto[TuoteLaji::Maito] = 7;
    varasto.t.m.Varasto[TuoteLaji::Liha] = 2.5f;
    varasto.t.m.Varasto[TuoteLaji::Rehu] = 7;
    varasto.aja(20, {0.9f, 0.1f, 0.0f, 0.0f});
    EXPECT_EQ(varasto.t.m.Varasto[TuoteLaji::Maito], 3.0f);
    EXPECT_EQ(varasto.t.m.Varasto[TuoteLaji::Liha], 1.0f);
    EXPECT_EQ(varasto.t.m.Varasto[TuoteLaji::Rehu], 7.0f);
    EXPECT_EQ(varasto.kuva(), sattumaKuva("tulipalo.jpg"));
    EXPECT_EQ(varasto.teksti(), "Varastossasi oli tulipalo. Osa varastosta vaurioitui pahasti.");

    Sattumakoe siilo; // half of the feed still overfills the new silo: half of the silo then
    siilo.t.m.SiilonKoko = 300;
    siilo.t.m.Varasto[TuoteLaji::Rehu] = 1000;
    siilo.t.m.Varasto[TuoteLaji::Maito] = 7;
    siilo.aja(20, {0.5f, 0.1f, 0.0f, 0.0f});
    EXPECT_EQ(siilo.t.m.Varasto[TuoteLaji::Rehu], 125.0f);
    EXPECT_EQ(siilo.t.m.Varasto[TuoteLaji::Maito], 7.0f);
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
    EXPECT_EQ(menetys.teksti(), "Laskit veroprosenttisi viime vuonna ihan päin mäntyä ja jouduit maksamaan 2000 "
                                "mätkyjä. Kannattaisi palkata kirjanpitäjä.");
}
