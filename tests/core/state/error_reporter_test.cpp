// The shared error report and the long procedures' step runner.
#include "core/state/error_reporter.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

namespace {
bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }
} // namespace

TEST(ErrorReporter, WarningFromFifthReportSilenceAfterEighth)
{
    TestPeli t;
    t.m.Äänitehosteet = true;
    for (int i = 1; i <= 9; ++i)
        raportoi(t.p, "Vorna pää formi. Seuraava päivä kohdassa.", AjoVirhe(Virhe::Ylivuoto));
    ASSERT_EQ(t.ui.kysymykset.size(), 8u);
    EXPECT_FALSE(has(t.ui.kysymykset[3], "Huom!"));
    EXPECT_TRUE(has(t.ui.kysymykset[4], "Huom! pelissä on tullut jo 5 ongelmaa."));
    EXPECT_TRUE(has(t.ui.kysymykset[7], "Huom! pelissä on tullut jo 8 ongelmaa."));
    EXPECT_EQ(t.ui.äänet.size(), 8u); // the ninth plays nothing either
    EXPECT_EQ(t.m.VirheLaskuri, 9);
    // The ninth keeps the place text, the shown ones are cleared.
    EXPECT_EQ(t.m.VirhePaikka, "Vorna pää formi. Seuraava päivä kohdassa.");
}

TEST(ErrorReporter, SilentReportKeepsLastAnswer)
{
    TestPeli t;
    t.m.VirheLaskuri = 7;
    t.ui.laatikkoVastaukset = {false};
    EXPECT_FALSE(raportoi(t.p, "x", AjoVirhe(6)));
    EXPECT_FALSE(raportoi(t.p, "x", AjoVirhe(6))); // ninth: silent, still No
    EXPECT_EQ(t.ui.kysymykset.size(), 1u);
}

TEST(ErrorReporter, ReportTextByNumberPlaceAndVersion)
{
    TestPeli t;
    raportoi(t.p, "", AjoVirhe(Virhe::EiTiedostoa));
    const std::string& r = t.ui.kysymykset.at(0);
    EXPECT_TRUE(has(r, std::string(20, ' ') + "Vian paikka : Tuntematon / määrittämätön\n"));
    EXPECT_TRUE(has(r, "Vian syy : vikanro.53  Selite : "));
    EXPECT_TRUE(has(r, "Ratkaisu:\nOlet todennäköisesti poistanut"));
    EXPECT_TRUE(r.starts_with("Jossain kohtaa pelissä esiintyi vika"));
    EXPECT_TRUE(r.ends_with("\n" + std::string(20, ' ')
                            + "Yritetäänkö jatkaa virhetilanteesta, vai ohitetaanko ongelmakohta?"));
    EXPECT_TRUE(t.m.VirhePaikka.empty());

    raportoi(t.p, "x", AjoVirhe(999));
    EXPECT_TRUE(has(t.ui.kysymykset.at(1), "Tähän ongelmaan ei löydy ratkaisua"));

    t.m.OhjelmanVersio = 1.5f;
    t.m.TilanteenVersio = 1.4f;
    raportoi(t.p, "Moduulissa. Avattaessa tilannetta.", AjoVirhe(Virhe::TyyppiEiTäsmää));
    EXPECT_TRUE(has(t.ui.kysymykset.at(2), "Tämän vornan versio on 1,5 ja ladattavan tilanteen "
                                           "data:n mukaan tilanteen versio on 1,4."));
    t.m.TilanteenVersio = 1.5f;
    raportoi(t.p, "Moduulissa. Avattaessa tilannetta.", AjoVirhe(Virhe::TyyppiEiTäsmää));
    EXPECT_TRUE(has(t.ui.kysymykset.at(3), "Olet kirjoittanut pelissä numeron"));
}

TEST(ErrorReporter, StepsResumeOrLeave)
{
    for (bool jatka : {true, false}) {
        TestPeli t;
        t.ui.laatikkoVastaukset = {jatka};
        std::vector<int> ajetut;
        bool siivottu = false;
        bool valmis = ajaVaiheittain(
            t.p, "paikka",
            {[&] { ajetut.push_back(1); }, [&] { throw AjoVirhe(Virhe::Ylivuoto); },
             [&] { ajetut.push_back(3); }},
            [&] { siivottu = true; });
        EXPECT_EQ(valmis, jatka);
        EXPECT_EQ(siivottu, !jatka);
        EXPECT_EQ(ajetut, (jatka ? std::vector<int>{1, 3} : std::vector<int>{1}));
        EXPECT_EQ(t.m.VirheJatka, jatka);
    }
}

TEST(ErrorReporter, OtherFailuresAreReportedToo)
{
    TestPeli t;
    EXPECT_TRUE(vartioitu(t.p, "p", [] { throw std::out_of_range("index"); }));
    ASSERT_EQ(t.ui.kysymykset.size(), 1u);
    EXPECT_TRUE(has(t.ui.kysymykset[0], "vikanro.51"));
}
