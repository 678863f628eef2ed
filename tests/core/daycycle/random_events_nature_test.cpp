// Hunters, storms, broken equipment and escaped animals.
#include "core/daycycle/random_events_fixture.h"

using namespace vorna;
using namespace vorna::test;

TEST(RandomEventNature, HuntersShootAFifthOfTheCowsOrMares)
{
    Sattumakoe lehmät;
    lehmät.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 12;
    lehmät.aja(52, {0.0f, 0.2f, 0.99f});
    EXPECT_EQ(lehmät.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat], 10);
    EXPECT_EQ(lehmät.t.ui.tapahtumat, std::vector<std::string>{"Metsästäjä ampui eläimiäsi"});
    EXPECT_EQ(lehmät.teksti(), "Likinäköinen metsästäjä ampui lehmiäsi luullen niitä hirviksi");
    EXPECT_EQ(lehmät.kuva(), sattumaKuva("Metsästäjä.jpg"));

    Sattumakoe hevoset; // a herd below 10 loses one; an empty herd nothing
    hevoset.t.m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat] = 1;
    hevoset.aja(52, {0.9f, 0.7f, 0.99f});
    EXPECT_EQ(hevoset.t.m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat], 0);
    EXPECT_EQ(hevoset.teksti(), "Puolisokea metsästäjä ampui hevosiasi luullen niitä hirviksi");
    hevoset.aja(52, {0.9f, 0.7f});
    EXPECT_EQ(hevoset.t.ui.tapahtumat.size(), 1u);
}

TEST(RandomEventNature, AStormOnAHailDay)
{
    Sattumakoe k;
    Muuttujat& m = k.t.m;
    m.SäänKuva = SääKuva::Raekuuro;
    m.SiilonKoko = 100; // untouched
    m.VarastonKoko = 300;
    m.NavetanKoko = 20;
    m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    m.Varasto[TuoteLaji::Rehu] = 1000;
    m.Varasto[TuoteLaji::Marja] = 7;
    m.Varasto[TuoteLaji::Vihannes] = 7.5f;
    m.Varasto[TuoteLaji::Hunaja] = 6.5f;
    m.Varasto[TuoteLaji::Vilja] = 2.5f;
    m.Varasto[TuoteLaji::Maito] = 9;
    // Store: 150 lost, 750 × 3 + 500; barn: 3 places, 800; then the text.
    k.aja(53, {0.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f, 0.2f});
    EXPECT_EQ(m.SiilonKoko, 100.0f);
    EXPECT_EQ(m.VarastonKoko, 150.0f);
    EXPECT_EQ(m.NavetanKoko, 17.0f);
    EXPECT_EQ(m.Raha, 5000.0f + 3550.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Rehu], 50.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Marja], 3.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Vihannes], 4.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Hunaja], 3.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Vilja], 1.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Maito], 9.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Myrsky teki tuhoja tilallasi!"});
    EXPECT_EQ(k.teksti(), "Raivoisa myrsky repi tilasi riekaleiksi.Vakuutus korvasi sinulle 3550");
    EXPECT_EQ(k.kuva(), sattumaKuva("myrsky.jpg"));
    EXPECT_TRUE(k.t.ui.äänet.empty());
}

TEST(RandomEventNature, AStormNeverEnlargesASmallSilo)
{
    Sattumakoe k;
    k.t.m.SäänKuva = SääKuva::Ukkonen;
    k.t.m.SiilonKoko = 120;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    // a = 2 leaves a negative margin; the loss would be -50.
    k.aja(53, {0.99f, 0.99f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(k.t.m.SiilonKoko, 120.0f);
    EXPECT_EQ(k.t.m.NavetanKoko, 9.0f);
    EXPECT_EQ(k.t.m.Raha, 5000.0f + 500.0f + 800.0f);
}

TEST(RandomEventNature, TheOnlyItemAlwaysBreaks)
{
    for (float u : {0.0f, 0.999f}) {
        Sattumakoe k;
        Muuttujat& m = k.t.m;
        m.OmatTarvikkeet[Tarvike::Palohälyttimet] = true;
        m.Tarvikkeet.Tavarat = {"Palohälyttimet"};
        m.Tarvikkeet.Tarvikkeita = {"Kaivo"};
        m.Pankki.Vakuutus[VakuutusLaji::Tarvike] = true;
        k.aja(54, {u, 0.5f, 0.7f});
        EXPECT_FALSE(m.OmatTarvikkeet[Tarvike::Palohälyttimet]);
        EXPECT_TRUE(m.Tarvikkeet.Tavarat.empty());
        EXPECT_EQ(m.Tarvikkeet.Tarvikkeita, (std::vector<std::string>{"Kaivo", "Palohälyttimet"}));
        EXPECT_EQ(m.Raha, 8500.0f);
        EXPECT_EQ(k.teksti(), "Syystä tai toisesta Palohälyttimet meni rikki, eikä sitä saa enään kuntoon."
                              "Vakuutus korvasi sinulle 3500");
        EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Tarvikkeesi hajosi!"});
        EXPECT_EQ(k.kuva(), sattumaKuva("korjaaja.jpg"));
    }
}

TEST(RandomEventNature, ABrokenMachineGoesBackToTheMachines)
{
    Sattumakoe k; // without the insurance there is no payment draw
    Muuttujat& m = k.t.m;
    m.OmatTarvikkeet[Tarvike::Traktori] = true;
    m.OmatTarvikkeet[Tarvike::Kaivo] = true;
    m.Tarvikkeet.Tavarat = {"Kaivo", "Traktori"};
    k.aja(54, {0.5f, 0.0f});
    EXPECT_EQ(m.Tarvikkeet.Tavarat, std::vector<std::string>{"Kaivo"});
    EXPECT_EQ(m.Tarvikkeet.Työkoneet, std::vector<std::string>{"Traktori"});
    EXPECT_FALSE(m.OmatTarvikkeet[Tarvike::Traktori]);
    EXPECT_TRUE(m.OmatTarvikkeet[Tarvike::Kaivo]);
    EXPECT_EQ(k.teksti(), "Traktori oli tullut tiensä päähän ja hajosi korjauskelvottomaksi.");
}

TEST(RandomEventNature, EscapedAnimalsFromHerdsAboveFive)
{
    Sattumakoe k;
    Muuttujat& m = k.t.m;
    m.Laidunmaa = 5;
    for (auto& laji : m.Eläinmäärät)
        laji = {5, 5, 5, 5};
    m.Eläinmäärät[EläinLaji::Lammas][EläinRyhmä::Urokset] = 6;
    m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 40;
    auto odotettu = m.Eläinmäärät;
    odotettu[EläinLaji::Lammas][EläinRyhmä::Urokset] = 2;
    k.aja(55, {0.4f, 0.5f, 0.6f, 0.9f, 0.99f});
    EXPECT_EQ(m.Eläinmäärät, odotettu);
    EXPECT_EQ(m.Raha, 5000.0f);
    EXPECT_EQ(k.teksti(), "Tilasi laitumella tapahtui pakooperaatio.Eläimiäsi ei löydetty etsinnöistä huolimatta.");
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Eläimiä karkasi laitumeltasi!"});
    EXPECT_EQ(k.kuva(), sattumaKuva("pako.jpg"));
}

TEST(RandomEventNature, EscapeFines)
{
    struct Tapaus {
        float raha;
        bool aita;
        float pako;
        float rahaJälkeen; // the fine is a tenth of the cash × 0.5, never below 0
        const char* teksti;
    };
    for (Tapaus c : {Tapaus{5000, false, 0.4f, 4750, "Eläimiäsi oli karannut laitumelta.Jouduit maksamaan sakkoja huolimattomuudestasi 250"},
                     {-1000, false, 0.4f, -1000, "Eläimiäsi oli karannut laitumelta.Jouduit maksamaan sakkoja huolimattomuudestasi 0"},
                     {5000, true, 0.16f, 4750, "Eläimiäsi oli karannut laitumelta.Jouduit maksamaan sakkoja huolimattomuudestasi 250"},
                     {5000, true, 0.17f, 5000, ""},
                     {5000, false, 0.5f, 5000, ""}}) {
        Sattumakoe k;
        k.t.m.Raha = c.raha;
        k.t.m.Laidunmaa = 1;
        k.t.m.OmatTarvikkeet[Tarvike::SähköPaimenpoika] = c.aita;
        if (*c.teksti)
            k.aja(55, {c.pako, 0.5f, 0.0f, 0.0f});
        else
            k.aja(55, {c.pako});
        EXPECT_EQ(k.t.m.Raha, c.rahaJälkeen) << c.raha << " " << c.pako;
        EXPECT_EQ(k.teksti(), c.teksti);
    }
}
