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
    // With sound effects on, each shown report plays one sound, so the sound count tells how many
    // reports were shown.
    t.m.Äänitehosteet = true;
    for (int i = 1; i <= 9; ++i)
        raportoi(t.p, "Vorna pää formi. Seuraava päivä kohdassa.", AjoVirhe(Virhe::Ylivuoto));
    // ASSERT ends the test before the indexing below if fewer than eight questions came.
    ASSERT_EQ(t.ui.kysymykset.size(), 8u);
    EXPECT_FALSE(has(t.ui.kysymykset[3], "Huom!"));
    // The fifth report (index 4) is the first to carry the warning, with the running count in it.
    EXPECT_TRUE(has(t.ui.kysymykset[4], "Huom! pelissä on tullut jo 5 ongelmaa."));
    EXPECT_TRUE(has(t.ui.kysymykset[7], "Huom! pelissä on tullut jo 8 ongelmaa."));
    EXPECT_EQ(t.ui.äänet.size(), 8u); // the ninth plays nothing either
    // The counter also counts the ninth, silent report.
    EXPECT_EQ(t.m.VirheLaskuri, 9);
    // The ninth keeps the place text, the shown ones are cleared.
    EXPECT_EQ(t.m.VirhePaikka, "Vorna pää formi. Seuraava päivä kohdassa.");
}

TEST(ErrorReporter, SilentReportKeepsLastAnswer)
{
    TestPeli t;
    // Starting at 7, the next report is the eighth and is still shown; the one after it is the
    // ninth and is silent.
    t.m.VirheLaskuri = 7;
    // Only one scripted answer is given, so the ninth report must not ask again. It must return
    // the eighth report's No.
    t.ui.laatikkoVastaukset = {false};
    EXPECT_FALSE(raportoi(t.p, "x", AjoVirhe(6)));
    EXPECT_FALSE(raportoi(t.p, "x", AjoVirhe(6))); // ninth: silent, still No
    EXPECT_EQ(t.ui.kysymykset.size(), 1u);
}

TEST(ErrorReporter, ReportTextByNumberPlaceAndVersion)
{
    TestPeli t;
    // An empty place prints as "Tuntematon / määrittämätön". The report's framing lines are
    // indented by 20 spaces.
    raportoi(t.p, "", AjoVirhe(Virhe::EiTiedostoa));
    const std::string& r = t.ui.kysymykset.at(0);
    EXPECT_TRUE(has(r, std::string(20, ' ') + "Vian paikka : Tuntematon / määrittämätön\n"));
    EXPECT_TRUE(has(r, "Vian syy : vikanro.53  Selite : "));
    EXPECT_TRUE(has(r, "Ratkaisu:\nOlet todennäköisesti poistanut"));
    EXPECT_TRUE(r.starts_with("Jossain kohtaa pelissä esiintyi vika"));
    EXPECT_TRUE(r.ends_with("\n" + std::string(20, ' ')
                            + "Yritetäänkö jatkaa virhetilanteesta, vai ohitetaanko ongelmakohta?"));
    EXPECT_TRUE(t.m.VirhePaikka.empty());

    // A number with no solution text of its own gets the fallback sentence.
    raportoi(t.p, "x", AjoVirhe(999));
    EXPECT_TRUE(has(t.ui.kysymykset.at(1), "Tähän ongelmaan ei löydy ratkaisua"));

    // The version text appears only when the error is TyyppiEiTäsmää, the place names the loading
    // of a situation, and the two versions differ. Versions print with a decimal comma: 1.5f
    // becomes "1,5".
    t.m.OhjelmanVersio = 1.5f;
    t.m.TilanteenVersio = 1.4f;
    raportoi(t.p, "Moduulissa. Avattaessa tilannetta.", AjoVirhe(Virhe::TyyppiEiTäsmää));
    EXPECT_TRUE(has(t.ui.kysymykset.at(2), "Tämän vornan versio on 1,5 ja ladattavan tilanteen "
                                           "data:n mukaan tilanteen versio on 1,4."));
    raportoi(t.p, "Moduulissa. Tallennettaessa tilannetta.", AjoVirhe(Virhe::TyyppiEiTäsmää)); // not the load
    // With a save place, the number's own solution is shown: the text the table below lists under
    // 13.
    EXPECT_TRUE(has(t.ui.kysymykset.at(3), "Ratkaisu:\nOlet kirjoittanut pelissä numeron"));
    t.m.TilanteenVersio = 1.5f;
    // Equal versions also fall back to the number's own text.
    raportoi(t.p, "Moduulissa. Avattaessa tilannetta.", AjoVirhe(Virhe::TyyppiEiTäsmää));
    EXPECT_TRUE(has(t.ui.kysymykset.at(4), "Ratkaisu:\nOlet kirjoittanut pelissä numeron"));
}

TEST(ErrorReporter, StepsResumeOrLeave)
{
    for (bool jatka : {true, false}) {
        TestPeli t;
        // The one scripted answer decides the run: Yes resumes after the failing step, No leaves
        // the procedure.
        t.ui.laatikkoVastaukset = {jatka};
        std::vector<int> ajetut;
        bool siivottu = false;
        bool valmis = ajaVaiheittain(
            t.p, "paikka",
            {[&] { ajetut.push_back(1); }, [&] { throw AjoVirhe(Virhe::Ylivuoto); },
             [&] { ajetut.push_back(3); }},
            [&] { siivottu = true; });
        // On Yes, step 2 is skipped, step 3 still runs, the result is true and no cleanup runs. On
        // No, the steps stop after step 2, the cleanup runs and the result is false.
        EXPECT_EQ(valmis, jatka);
        EXPECT_EQ(siivottu, !jatka);
        EXPECT_EQ(ajetut, (jatka ? std::vector<int>{1, 3} : std::vector<int>{1}));
        // VirheJatka keeps the answer that was given.
        EXPECT_EQ(t.m.VirheJatka, jatka);
    }
}

TEST(ErrorReporter, OtherFailuresAreReportedToo)
{
    TestPeli t;
    // An exception that is not AjoVirhe is reported too, and out_of_range shows as error 51. Here
    // vartioitu returns true with no scripted answer given.
    EXPECT_TRUE(vartioitu(t.p, "p", [] { throw std::out_of_range("index"); }));
    ASSERT_EQ(t.ui.kysymykset.size(), 1u);
    EXPECT_TRUE(has(t.ui.kysymykset[0], "vikanro.51"));
}

// The solution text of each error number, word for word.
TEST(ErrorReporter, SolutionTextByNumber)
{
    struct Rivi { int numero; const char* ratkaisu; };
    // Numbers 53 and 76 share one text, and 5 gets the fallback.
    const Rivi rivit[] = {
        {13, "Olet kirjoittanut pelissä numeron tilalle kirjaimen tai muun merkin. Korjaa ongelma jatkamalla peliä ja "
             "vaihtamalla merkit numeroiksi"},
        {53, "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston jota tarvitaan. Ongelma "
             "korjaantuu palauttamalla tiedosto takaisin tai asentamalla pelin uudestaan."},
        {76, "Olet todennäköisesti poistanut tai nimennyt jostain kansiosta tiedoston jota tarvitaan. Ongelma "
             "korjaantuu palauttamalla tiedosto takaisin tai asentamalla pelin uudestaan."},
        {380, "Olet todennäköisesti muuttanut tiedostojen sisältöä. Ongelma korjaantuu vasta kun tiedostot on "
              "palautettu ennalleen. Jos ongelma ei korjaannu asenna peli uudestaan."},
        {62, "Tiedosto jota avattiin on väärän kokoinen. Olet todennäköisesti muokannut tiedostojen sisältöä tai "
             "nimennyt niitä uudestaan. Ongelma korjaantuu vasta kun tiedostot on palautettu ennalleen. Ongelman "
             "jatkuessa asenna peli uudestaan."},
        {52, "Tiedostosta ladattaessa avattiin tietoa joka ei täsmää pelin koodiin. Olet todennäköisesti muokannut "
             "tiedostojen sisältöä tai nimennyt niitä uudestaan. Ongelma korjaantuu vasta kun tiedostot on palautettu "
             "ennalleen. Ongelman jatkuessa asenna peli uudestaan."},
        {6, "Pelin jokin muuttuja ylitti sen maksimiarvon. Jos pelasit tilannetta missä oli satoja miljardeja rahaa "
            "tai jotain muuta ominaisuutta, aiheutti tämä mahdollisesti ongelman. Vältä jatkossa suuruudenhullujen "
            "numeroiden tavoittelu!"},
        {5, "Tähän ongelmaan ei löydy ratkaisua"},
    };
    for (const Rivi& r : rivit) {
        // A fresh TestPeli for each row keeps the error counter at zero, so no warning follows the
        // solution.
        TestPeli t;
        raportoi(t.p, "paikka", AjoVirhe(r.numero, "selite"));
        ASSERT_EQ(t.ui.kysymykset.size(), 1u);
        // The trailing "\n\n" checks that the solution text ends exactly there.
        EXPECT_TRUE(has(t.ui.kysymykset[0], std::string("\nRatkaisu:\n") + r.ratkaisu + "\n\n")) << r.numero;
    }
}

// A whole report: its lines in order, the version text for a load of another version, and from the
// fifth report on the warning with its count.
TEST(ErrorReporter, TheWholeReport)
{
    TestPeli t;
    t.m.OhjelmanVersio = 1.5f;
    t.m.TilanteenVersio = 1.25f;
    // With the counter at 4, this report is the fifth, so it carries the warning with the count 5.
    t.m.VirheLaskuri = 4;
    // A load place plus differing versions puts the version text in place of error 62's own
    // solution. 1.25f prints as "1,25", keeping both decimals.
    raportoi(t.p, "Moduulissa. Avattaessa tilannetta.", AjoVirhe(62, "Input past end of file"));
    const std::string S20(20, ' ');
    const std::string& r = t.ui.kysymykset.at(0);
    EXPECT_TRUE(r.starts_with("Jossain kohtaa pelissä esiintyi vika, mutta peli yrittää itse ratkaista ongelman.\n"
                              "Jos ohjelma kaatuu seuraavaksi, voit jatkaa tilannettasi lataamalla Autosave.sav "
                              "tilanteen."));
    // Three newlines separate the solution from the warning; two end the warning before the
    // closing question.
    const std::string loppu =
        "\n\n" + S20 + "Vian paikka : Moduulissa. Avattaessa tilannetta.\n" + S20
        + "Vian syy : vikanro.62  Selite : Input past end of file\n\nRatkaisu:\nTämän vornan versio on 1,5 ja "
          "ladattavan tilanteen data:n mukaan tilanteen versio on 1,25. Joudut joko jatkamaan tilannetta "
          "vanhemmalla vorna:n versiolla tai aloittamalla uusi tilanne. Jos ongelma ei kuitenkaan johdu tästä ota "
          "yhteyttä pelin tekijään.\n\n\nHuom! pelissä on tullut jo 5 ongelmaa. Peliä ei todennäköisesti voida "
          "enään jatkaa normaalisti. Sulje peli ja yritä käynnistää uudestaan. Jos ongelma ei korjaannu asenna peli "
          "uudestaan. Jos ongelmaa ei ratkaista vieläkään lataa peli sivustolta uudestaan.\n\n"
        + S20 + "Yritetäänkö jatkaa virhetilanteesta, vai ohitetaanko ongelmakohta?";
    EXPECT_TRUE(r.ends_with(loppu)) << r;
}
