// Hunters, storms, broken equipment and escaped animals.
#include "core/daycycle/random_events_fixture.h"

#include <tuple>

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
    // With the mares gone, only the adjective and species draws are scripted. No count is drawn
    // and no event line is added, so the list keeps the first run's single line.
    hevoset.aja(52, {0.9f, 0.7f});
    EXPECT_EQ(hevoset.t.ui.tapahtumat.size(), 1u);

    Sattumakoe lauma; // 30 cows, aimed at by floor(0.4 × 2) + 1 = 1: floor(0.99 × 30 \ 5) + 1 = 6 shot
    lauma.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 30;
    lauma.aja(52, {0.0f, 0.4f, 0.99f});
    // 30 − 6; the 0.0 adjective draw plays no part in the count.
    EXPECT_EQ(lauma.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat], 24);
}

// On a hail day a silo of 100 takes no draws. The seven draws are the store's three (a, loss,
// payment), the barn's three and one for the text.
TEST(RandomEventNature, AStormOnAHailDay)
{
    Sattumakoe k;
    Muuttujat& m = k.t.m;
    m.SäänKuva = SääKuva::Raekuuro;
    m.SiilonKoko = 100; // untouched
    m.VarastonKoko = 300;
    m.NavetanKoko = 20;
    // The fire insurance pays for the store and the barn; without it the payment sums below would
    // not reach Raha.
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
    // Store 300 with a = floor(0.0 × 3) = 0 has 200 above the margin of 100, which is 4 fifties.
    // floor(4 × 0.5) + 1 = 3 fifties go, so 300 − 150.
    EXPECT_EQ(m.VarastonKoko, 150.0f);
    // Barn 20 with the draw 0.0: floor(20 / 4 × 0.5) + 1 = 3 places lost.
    EXPECT_EQ(m.NavetanKoko, 17.0f);
    // Store floor(0.5 × 1500) × 3 + 500 = 2750, and barn floor(0.0 × 3000) × 3 + 800 = 800,
    // together 3550.
    EXPECT_EQ(m.Raha, 5000.0f + 3550.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Rehu], 50.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Marja], 3.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Vihannes], 4.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Hunaja], 3.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Vilja], 1.0f);
    EXPECT_EQ(m.Varasto[TuoteLaji::Maito], 9.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Myrsky teki tuhoja tilallasi!"});
    // 0.2 picks the second storm text, floor(0.2 × 5) = 1, and the insurance sum is appended
    // without a space.
    EXPECT_EQ(k.teksti(), "Raivoisa myrsky repi tilasi riekaleiksi.Vakuutus korvasi sinulle 3550");
    EXPECT_EQ(k.kuva(), sattumaKuva("myrsky.jpg"));
    // A storm plays no sound.
    EXPECT_TRUE(k.t.ui.äänet.empty());
}

// The silo's draws come before the store's; a silo of 1000 with a = 0 has 900 at stake, a store of
// 500 with a = 1 has 350; the barn of 100 loses up to a quarter. Feed equal to the new silo stays.
TEST(RandomEventNature, AStormOnTheSiloTheStoreAndTheBarn)
{
    Sattumakoe k;
    Muuttujat& m = k.t.m;
    m.SäänKuva = SääKuva::Ukkonen;
    m.SiilonKoko = 1000;
    m.VarastonKoko = 500;
    m.NavetanKoko = 100;
    m.Varasto[TuoteLaji::Rehu] = 100;
    m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    // Ten draws: the silo's a, loss and payment, the store's three, the barn's three, and the
    // text.
    k.aja(53, {0.0f, 0.99f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f});
    EXPECT_EQ(m.SiilonKoko, 100.0f);   // (floor(18 x 0.99) + 1) x 50 = 900 lost
    EXPECT_EQ(m.VarastonKoko, 450.0f); // (floor(7 x 0) + 1) x 50
    EXPECT_EQ(m.NavetanKoko, 87.0f);   // floor(100 / 4 x 0.5) + 1
    // Every payment draw is 0.0, so the insured get only the fixed parts: 500 for the silo, 500
    // for the store and 800 for the barn.
    EXPECT_EQ(m.Raha, 5000.0f + 500 + 500 + 800);
    EXPECT_EQ(m.Varasto[TuoteLaji::Rehu], 100.0f);
}

// The silo's loss counts fifties of what stands above 50 × a + 100, a = floor(r × 3): a silo of 101
// loses 50; one of 1000 with a draw of 0.6 (a = 1) and 0.9415 loses (floor(17 × 0.9415) + 1) × 50.
TEST(RandomEventNature, AStormTakesFiftiesAboveTheSilosMargin)
{
    // 17 × 0.9415 = 16.0055 just clears 16, so all 17 fifties above the margin of 150 go. The silo
    // of 101 has no whole fifty above 100, yet it still loses the minimum of one.
    for (auto [siilo, a, u, jää] : {std::tuple{101.0f, 0.0f, 0.5f, 51.0f}, {1000.0f, 0.6f, 0.9415f, 150.0f}}) {
        Sattumakoe k;
        k.t.m.SäänKuva = SääKuva::Ukkonen;
        k.t.m.SiilonKoko = siilo;
        k.aja(53, {a, u, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        EXPECT_EQ(k.t.m.SiilonKoko, jää) << siilo;
    }
}

// The barn loses floor(100 / 4 × 0.55) + 1 = 14 places, and the insured get floor(r × 3000) for
// each lost place, at most 2999, and 800.
TEST(RandomEventNature, TheBarnsLossIsFlooredAndPaidByThePlace)
{
    Sattumakoe k;
    k.t.m.SäänKuva = SääKuva::Ukkonen;
    k.t.m.SiilonKoko = 100;
    k.t.m.VarastonKoko = 100;
    k.t.m.NavetanKoko = 100;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    // 0.99999994 is the largest float below 1, so floor(r × 3000) = 2999 for each of the 14 lost
    // places.
    k.aja(53, {0.0f, 0.55f, 0.99999994f, 0.0f});
    EXPECT_EQ(k.t.m.NavetanKoko, 86.0f);
    EXPECT_EQ(k.t.m.Raha, 5000.0f + 2999 * 14 + 800);

    Sattumakoe b; // b = floor(0.9 × 5) = 4: floor(100 / 8 × 0.55) + 1 = 7 places
    b.t.m.SäänKuva = SääKuva::Ukkonen;
    b.t.m.SiilonKoko = 100;
    b.t.m.VarastonKoko = 100;
    b.t.m.NavetanKoko = 100;
    // Uninsured, the barn still takes three draws before the text's draw.
    b.aja(53, {0.9f, 0.55f, 0.0f, 0.0f});
    EXPECT_EQ(b.t.m.NavetanKoko, 93.0f);

    Sattumakoe siilo; // a silo's damage at the draw's top: 1499 for each fifty lost, and 500
    siilo.t.m.SäänKuva = SääKuva::Ukkonen;
    siilo.t.m.SiilonKoko = 1000;
    siilo.t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    siilo.aja(53, {0.0f, 0.0f, 0.99999994f, 0.0f, 0.0f, 0.0f, 0.0f}); // 50 lost
    EXPECT_EQ(siilo.t.m.SiilonKoko, 950.0f);
    // floor(0.99999994 × 1500) = 1499 for the one fifty plus the silo's 500. The barn, left at its
    // starting size, adds its fixed 800 with a payment draw of 0.0.
    EXPECT_EQ(siilo.t.m.Raha, 5000.0f + 1499 + 500 + 800);
}

// a = floor(0.99 × 3) = 2 puts the margin at 200, above a silo of 120. The loss is held at zero,
// but the insured still get the silo's fixed 500 and the barn's 800.
TEST(RandomEventNature, AStormNeverEnlargesASmallSilo)
{
    Sattumakoe k;
    k.t.m.SäänKuva = SääKuva::Ukkonen;
    k.t.m.SiilonKoko = 120;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Palo] = true;
    // a = 2 leaves a negative margin; the loss would be -50.
    k.aja(53, {0.99f, 0.99f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_EQ(k.t.m.SiilonKoko, 120.0f);
    // The unset barn loses floor(size / 4 × 0.0) + 1 = 1 place, so it started at 10.
    EXPECT_EQ(k.t.m.NavetanKoko, 9.0f);
    EXPECT_EQ(k.t.m.Raha, 5000.0f + 500.0f + 800.0f);
}

// The first draw picks among the owned items, so with one item any draw from 0.0 to 0.999 picks
// it. With the equipment insurance the draws run item, payment, text.
TEST(RandomEventNature, TheOnlyItemAlwaysBreaks)
{
    for (float u : {0.0f, 0.999f}) {
        Sattumakoe k;
        Muuttujat& m = k.t.m;
        m.OmatTarvikkeet[Tarvike::Palohälyttimet] = true;
        m.Tarvikkeet.Tavarat = {"Palohälyttimet"};
        m.Tarvikkeet.Tarvikkeita = {"Kaivo"};
        m.Pankki.Vakuutus[VakuutusLaji::Tarvike] = true;
        // Payment floor(0.5 × 5000) + 1000 = 3500, and 0.7 picks the fourth text, since floor(0.7
        // × 5) = 3.
        k.aja(54, {u, 0.5f, 0.7f});
        EXPECT_FALSE(m.OmatTarvikkeet[Tarvike::Palohälyttimet]);
        EXPECT_TRUE(m.Tarvikkeet.Tavarat.empty());
        // The broken item leaves Tavarat, loses its ownership flag and is appended after the
        // entries already in Tarvikkeita.
        EXPECT_EQ(m.Tarvikkeet.Tarvikkeita, (std::vector<std::string>{"Kaivo", "Palohälyttimet"}));
        EXPECT_EQ(m.Raha, 8500.0f);
        EXPECT_EQ(k.teksti(), "Syystä tai toisesta Palohälyttimet meni rikki, eikä sitä saa enään kuntoon."
                              "Vakuutus korvasi sinulle 3500");
        EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Tarvikkeesi hajosi!"});
        EXPECT_EQ(k.kuva(), sattumaKuva("korjaaja.jpg"));
    }
}

// The equipment insurance pays floor(r × 5000) + 1000: at most 5999.
TEST(RandomEventNature, TheEquipmentInsurancePaysAtMost5999)
{
    Sattumakoe k;
    k.t.m.OmatTarvikkeet[Tarvike::Kaivo] = true;
    k.t.m.Tarvikkeet.Tavarat = {"Kaivo"};
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Tarvike] = true;
    // floor(0.99999994 × 5000) = 4999, plus 1000.
    k.aja(54, {0.0f, 0.99999994f, 0.0f});
    EXPECT_EQ(k.t.m.Raha, 5000.0f + 5999);
}

TEST(RandomEventNature, ABrokenMachineGoesBackToTheMachines)
{
    Sattumakoe k; // without the insurance there is no payment draw
    Muuttujat& m = k.t.m;
    m.OmatTarvikkeet[Tarvike::Traktori] = true;
    m.OmatTarvikkeet[Tarvike::Kaivo] = true;
    m.Tarvikkeet.Tavarat = {"Kaivo", "Traktori"};
    // 0.5 picks the second of the two items, Traktori, and 0.0 picks the first text.
    k.aja(54, {0.5f, 0.0f});
    EXPECT_EQ(m.Tarvikkeet.Tavarat, std::vector<std::string>{"Kaivo"});
    // A machine goes to Työkoneet rather than Tarvikkeita, and the untouched Kaivo keeps its flag.
    EXPECT_EQ(m.Tarvikkeet.Työkoneet, std::vector<std::string>{"Traktori"});
    EXPECT_FALSE(m.OmatTarvikkeet[Tarvike::Traktori]);
    EXPECT_TRUE(m.OmatTarvikkeet[Tarvike::Kaivo]);
    EXPECT_EQ(k.teksti(), "Traktori oli tullut tiensä päähän ja hajosi korjauskelvottomaksi.");
}

// Draws: escape roll 0.4, cost 0.5, consequence 0.6 (floor(0.6 × 4) = 2, with no charge), opening
// 0.9 (floor(0.9 × 3) = 2), then one draw for each herd of the ten that stands above five.
TEST(RandomEventNature, EscapedAnimalsFromHerdsAboveFive)
{
    Sattumakoe k;
    Muuttujat& m = k.t.m;
    m.Laidunmaa = 5;
    for (auto& laji : m.Eläinmäärät)
        laji = {5, 5, 5, 5};
    // Only this herd exceeds five. Herds of exactly five draw nothing, and the 40 vixens are not
    // among the herds that can escape.
    m.Eläinmäärät[EläinLaji::Lammas][EläinRyhmä::Urokset] = 6;
    m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 40;
    auto odotettu = m.Eläinmäärät;
    odotettu[EläinLaji::Lammas][EläinRyhmä::Urokset] = 2;
    // The herd's draw 0.99 takes floor(0.99 × 5) = 4 sheep, leaving 2.
    k.aja(55, {0.4f, 0.5f, 0.6f, 0.9f, 0.99f});
    EXPECT_EQ(m.Eläinmäärät, odotettu);
    EXPECT_EQ(m.Raha, 5000.0f);
    EXPECT_EQ(k.teksti(), "Tilasi laitumella tapahtui pakooperaatio.Eläimiäsi ei löydetty etsinnöistä huolimatta.");
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Eläimiä karkasi laitumeltasi!"});
    EXPECT_EQ(k.kuva(), sattumaKuva("pako.jpg"));
}

// Without the electric fence a roll of 0.4 escapes and 0.5 does not; with it, 0.16 escapes and
// 0.17 does not. A failed roll ends the event after that one draw.
TEST(RandomEventNature, EscapeFines)
{
    struct Tapaus {
        float raha;
        bool aita;
        float pako;
        float rahaJälkeen; // the fine is a tenth of the cash × 0.5, never below 0
        const char* teksti;
    };
    // Cash 20 gives round(2 × 0.5) = 1. Cash −1000 would give a negative fine, which is held at 0
    // and still printed.
    for (Tapaus c : {Tapaus{5000, false, 0.4f, 4750, "Eläimiäsi oli karannut laitumelta.Jouduit maksamaan sakkoja huolimattomuudestasi 250"},
                     {-1000, false, 0.4f, -1000, "Eläimiäsi oli karannut laitumelta.Jouduit maksamaan sakkoja huolimattomuudestasi 0"},
                     {5000, true, 0.16f, 4750, "Eläimiäsi oli karannut laitumelta.Jouduit maksamaan sakkoja huolimattomuudestasi 250"},
                     {5000, true, 0.17f, 5000, ""},
                     {5000, false, 0.5f, 5000, ""},
                     {20, false, 0.4f, 19, "Eläimiäsi oli karannut laitumelta.Jouduit maksamaan sakkoja huolimattomuudestasi 1"}}) {
        Sattumakoe k;
        k.t.m.Raha = c.raha;
        k.t.m.Laidunmaa = 1;
        k.t.m.OmatTarvikkeet[Tarvike::SähköPaimenpoika] = c.aita;
        // An empty expected text marks the cases where the escape fails, so only the roll is
        // scripted.
        if (*c.teksti)
            k.aja(55, {c.pako, 0.5f, 0.0f, 0.0f});
        else
            k.aja(55, {c.pako});
        EXPECT_EQ(k.t.m.Raha, c.rahaJälkeen) << c.raha << " " << c.pako;
        EXPECT_EQ(k.teksti(), c.teksti);
    }
    Sattumakoe pyöristys; // 500 x 0.5013 = 250.65: the fine is rounded to 251
    pyöristys.t.m.Laidunmaa = 1;
    pyöristys.aja(55, {0.4f, 0.5013f, 0.0f, 0.0f});
    EXPECT_EQ(pyöristys.t.m.Raha, 5000.0f - 251.0f);
}

// The five hunters by their draw.
TEST(RandomEventNature, HuntersAdjectives)
{
    const char* adjektiivit[5] = {"Likinäköinen", "Häiriintynyt", "Epätarkka", "Liipasinherkkä", "Puolisokea"};
    for (int i = 0; i < 5; ++i) {
        Sattumakoe k;
        k.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 3;
        k.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Urokset] = 3;
        k.aja(52, {(static_cast<float>(i) + 0.5f) / 5, 0.2f, 0.0f});
        EXPECT_EQ(k.teksti(), std::string(adjektiivit[i]) + " metsästäjä ampui lehmiäsi luullen niitä hirviksi");
        EXPECT_EQ(k.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat], 2);
        EXPECT_EQ(k.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Urokset], 3);
    }
}

// The five storm texts by their draw (a barn of 8 alone, no insurance).
TEST(RandomEventNature, StormTexts)
{
    const char* tekstit[5] = {"Myrsky teki tilallasi suuria tuhoja.", "Raivoisa myrsky repi tilasi riekaleiksi.",
                              "Tilaasi riepotteli kova myrsky.", "Raju myrsky tuhosi tilaasi.",
                              "Tilasi joutui myrskyn repimäksi."};
    for (int i = 0; i < 5; ++i) {
        Sattumakoe k;
        k.t.m.SäänKuva = SääKuva::Ukkonen;
        k.t.m.SiilonKoko = 100;
        k.t.m.VarastonKoko = 100;
        k.t.m.NavetanKoko = 8;
        // A silo and a store of 100 draw nothing. The barn's three zero draws take floor(8 / 4 ×
        // 0) + 1 = 1 place, and the fourth draw picks the text.
        k.aja(53, {0.0f, 0.0f, 0.0f, (static_cast<float>(i) + 0.5f) / 5});
        EXPECT_EQ(k.teksti(), tekstit[i]);
        EXPECT_EQ(k.t.m.NavetanKoko, 7.0f);
        EXPECT_EQ(k.t.m.Raha, 5000.0f);
    }
}

// The five ways an item breaks, by their draw.
TEST(RandomEventNature, BreakdownTexts)
{
    const std::string tekstit[5] = {"Kaivo oli tullut tiensä päähän ja hajosi korjauskelvottomaksi.",
                                    "Tarvikkeistasi Kaivo hajosi niin, ettei sitä saa korjattua.",
                                    "Kaivo hajosi täysin korjauskelvottomaksi.",
                                    "Syystä tai toisesta Kaivo meni rikki, eikä sitä saa enään kuntoon.",
                                    "Sinun Kaivo hajosi täysin korjauskelvottomaksi."};
    for (int i = 0; i < 5; ++i) {
        Sattumakoe k;
        k.t.m.OmatTarvikkeet[Tarvike::Kaivo] = true;
        k.t.m.Tarvikkeet.Tavarat = {"Kaivo"};
        // Uninsured, so there is no payment draw: the item draw, then the text as floor(r × 5).
        k.aja(54, {0.0f, (static_cast<float>(i) + 0.5f) / 5});
        EXPECT_EQ(k.teksti(), tekstit[i]);
        EXPECT_EQ(k.t.m.Tarvikkeet.Tarvikkeita, std::vector<std::string>{"Kaivo"});
    }
}

// The escape's openings and consequences by their draws.
TEST(RandomEventNature, EscapeTexts)
{
    const std::string alut[3] = {"Eläimiäsi oli karannut laitumelta.", "Osa eläimistäsi oli karannut laitumelta.",
                                 "Tilasi laitumella tapahtui pakooperaatio."};
    const std::string seuraukset[4] = {"Jouduit maksamaan sakkoja huolimattomuudestasi 250",
                                       "Eläinten palauttaminen takaisin tilalle tuli maksamaan 250",
                                       "Eläimiäsi ei löydetty etsinnöistä huolimatta.",
                                       "Etsinnöistä huolimatta eläimet katosivat jäljettömiin."};
    for (int m = 0; m < 4; ++m)
        for (int a = 0; a < 3; ++a) {
            Sattumakoe k;
            k.t.m.Laidunmaa = 1;
            // m picks the consequence by floor(r × 4) and a picks the opening by floor(r × 3).
            // Only the first two consequences charge 500 × 0.5 = 250.
            k.aja(55, {0.4f, 0.5f, (static_cast<float>(m) + 0.5f) / 4, (static_cast<float>(a) + 0.5f) / 3});
            EXPECT_EQ(k.teksti(), alut[a] + seuraukset[m]) << m << " " << a;
            EXPECT_EQ(k.t.m.Raha, m < 2 ? 4750.0f : 5000.0f) << m;
        }
}

// Ten herds in their order each lose their own draw; young, newborn and foxes stay.
TEST(RandomEventNature, EscapedHerdsInTheirOrder)
{
    using E = EläinLaji::Arvo;
    using G = EläinRyhmä::Arvo;
    const std::pair<E, G> laumat[10] = {{E::Kana, G::Naaraat},  {E::Kana, G::Urokset},  {E::Lammas, G::Naaraat},
                                        {E::Lammas, G::Urokset}, {E::Nauta, G::Naaraat}, {E::Nauta, G::Urokset},
                                        {E::Sika, G::Naaraat},   {E::Sika, G::Urokset},  {E::Hevonen, G::Naaraat},
                                        {E::Hevonen, G::Urokset}};
    Sattumakoe k;
    Muuttujat& m = k.t.m;
    m.Laidunmaa = 5;
    for (auto& laji : m.Eläinmäärät)
        laji = {20, 20, 20, 20};
    std::vector<float> arvot = {0.4f, 0.5f, 0.9f, 0.5f};
    auto odotettu = m.Eläinmäärät;
    for (int i = 0; i < 10; ++i) {
        const int karkaa = 1 + i % 4; // 1, 2, 3, 4, 1, 2, ...
        // (karkaa + 0.5) / 5 floors to karkaa fifths, so each herd loses exactly karkaa.
        arvot.push_back((static_cast<float>(karkaa) + 0.5f) / 5);
        odotettu[laumat[i].first][laumat[i].second] -= karkaa;
    }
    // Sattumat runs here on a hand-built script. 54.5 / 60 selects event 55, as 43.5 / 60 selects
    // 44 in the accident helpers. The escape's four draws and the ten herd draws follow.
    std::deque<float> kaikki{0.9f, 0.0f, 54.5f / 60.0f};
    kaikki.insert(kaikki.end(), arvot.begin(), arvot.end());
    k.t.rnd.käsikirjoita(kaikki);
    Sattumat(k.t.p, k.naapurit);
    // Every scripted draw was used, so no group outside the ten took a draw, even though each
    // stands at 20.
    EXPECT_FALSE(k.t.rnd.käsikirjoitusKesken());
    EXPECT_EQ(m.Eläinmäärät, odotettu);
}
