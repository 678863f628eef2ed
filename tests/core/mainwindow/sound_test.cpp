// Sound effects: the setting, the device check and the click variants.
#include "core/mainwindow/sound.h"

#include "core/state/numerics.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

// With effects off SoitaWav returns before the device check and before any click draw, so even
// zero devices bring no notice, no sound and no draw.
TEST(SoitaWav, SoundOffDoesNothingAtAll)
{
    TestPeli t;
    t.m.Äänitehosteet = false;
    t.ui.laitteita = 0;
    SoitaWav(t.p, "klik");
    SoitaWav(t.p, "virhe");
    EXPECT_EQ(t.rnd.nostoja(), 0u);
    EXPECT_TRUE(t.ui.äänet.empty());
    EXPECT_TRUE(t.ui.ilmoitukset.empty());
}

TEST(SoitaWav, EachClickDrawsOnceForItsVariant)
{
    TestPeli t;
    t.m.Äänitehosteet = true;
    // The draws sit on both sides of each third: 0 and 0.3333333 (just below 1/3) give klik1, 1/3
    // to 0.6666666 give klik2, and 0.99999994 gives klik3, so the variant number is one plus the
    // third the draw falls in.
    t.rnd.käsikirjoita({0.0f, 0.3333333f, 1.0f / 3.0f, 0.5f, 0.6666666f, 0.99999994f});
    for (int i = 0; i < 6; ++i)
        SoitaWav(t.p, "klik");
    EXPECT_EQ(t.rnd.nostoja(), 6u);
    EXPECT_EQ(t.ui.äänet,
              (std::vector<std::string>{"klik1", "klik1", "klik2", "klik2", "klik2", "klik3"}));
}

// Only the exact lower-case "klik" takes a draw; "Klik" and every other name goes to the player
// unchanged.
TEST(SoitaWav, OtherNamesPlayAsTheyAreWithoutDraws)
{
    TestPeli t;
    t.m.Äänitehosteet = true;
    for (const char* nimi : {"siirto", "virhe", "Koputus", "Kolina", "Kärpänen", "Sairas", "Klik"})
        SoitaWav(t.p, nimi);
    EXPECT_EQ(t.rnd.nostoja(), 0u);
    EXPECT_EQ(t.ui.äänet, (std::vector<std::string>{"siirto", "virhe", "Koputus", "Kolina",
                                                    "Kärpänen", "Sairas", "Klik"}));
}

// The device check comes before the click's draw: three calls give one notice for the run, no
// sound and no draw.
TEST(SoitaWav, NoDeviceToldOnceARunAndNothingDrawn)
{
    TestPeli t;
    t.m.Äänitehosteet = true;
    t.ui.laitteita = 0;
    SoitaWav(t.p, "klik");
    SoitaWav(t.p, "siirto");
    SoitaWav(t.p, "klik");
    ASSERT_EQ(t.ui.ilmoitukset.size(), 1u);
    EXPECT_EQ(t.ui.ilmoitukset[0], "Vorna on suorittanut virhetilan. Ongelman syynä on että vorna ei löytänyt "
                                   "koneesta äänikorttia tai sitä ei ole oikein asennettu. Tarkasta äänikortin "
                                   "toimivuus sekä sen ajurit. Jos ongelma jatkuu yhä, valitse asetuksista "
                                   "äänitehosteet pois käytöstä.");
    EXPECT_TRUE(t.ui.äänet.empty());
    EXPECT_EQ(t.rnd.nostoja(), 0u);
}

namespace {
// The player throws a missing-file run error, which sends SoitaWav down its failure path.
struct RikkinäinenUi : test::ScriptedUi {
    void soitaÄäni(const std::string&) override { throw AjoVirhe(Virhe::EiTiedostoa); }
};
} // namespace

TEST(SoitaWav, PlayFailureNamesThePlaceAndTellsThePlayer)
{
    Muuttujat m;
    Random rnd;
    RikkinäinenUi ui;
    Peli p{m, rnd, ui};
    m.Äänitehosteet = true;
    // A counter above zero would show any change made to it by the failure path.
    m.VirheLaskuri = 3;
    SoitaWav(p, "klik");
    EXPECT_EQ(m.VirhePaikka, "Moduulissa. Soitettaessa Wav ääntä.");
    ASSERT_EQ(ui.ilmoitukset.size(), 1u);
    EXPECT_EQ(ui.ilmoitukset[0], "Vorna on suorittanut virhetilan. Ongelman syynä on virhetila wav äänien "
                                 "käsittelyssä. Tarkasta äänien toimivuus. Jos ongelma jatkuu yhä, valitse "
                                 "asetuksista äänitehosteet pois käytöstä.");
    EXPECT_EQ(m.VirheLaskuri, 3); // not the shared error report
    // The notice is the only thing shown; no question is put to the player.
    EXPECT_TRUE(ui.kysymykset.empty());
}
