// The menu's rules: the charts' middle year, panel backgrounds, the zoom arithmetic, the popup's
// close and the star texts.
#include "core/mainwindow/animation.h"
#include "core/mainwindow/main_window_tables.h"
#include "core/mainwindow/menu_rules.h"
#include "core/mainwindow/music.h"
#include "core/mainwindow/quit.h"
#include "core/workforce/workers_view.h"

#include "core/state/numerics.h"
#include "core/state/ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace vorna;

// Each pair is a current year and the middle year the charts should show. The middle year does not
// move by one per year: 1983, 1984 and 1985 all give 1982, and 1980 and 1981 both give 1980. The
// table therefore fixes the exact rounding, not only the trend.
TEST(MenuRules, ChartsMiddleYear)
{
    const std::pair<int16_t, int16_t> tapaukset[] = {
        {1980, 1980}, {1981, 1980}, {1982, 1981}, {1983, 1982}, {1984, 1982}, {1985, 1982}, {1987, 1984}, {1990, 1985},
    };
    for (auto [vuosi, keski] : tapaukset)
        EXPECT_EQ(käyrienKeskivuosi(vuosi), keski) << vuosi;
    EXPECT_THROW(käyrienKeskivuosi(5000), AjoVirhe); // months beyond 16 bits
}

// The time axis's last date: day, month and year, each without leading zeros.
TEST(MenuRules, ChartsLastDate)
{
    // Only day, month and year are set. The expected text shows single-digit day 7 written as "7",
    // not "07".
    Muuttujat m;
    m.Päivä = 7;
    m.Kuukausi = 11;
    m.Vuosi = 1982;
    EXPECT_EQ(päivämääräTeksti(m), "7.11.1982");
}

TEST(MenuRules, PanelBackgroundIsOneOfFiveFromOneDraw)
{
    Random rnd;
    rnd.käsikirjoita({0.0f, 0.999f, 0.4f});
    EXPECT_EQ(satunnainenTausta(rnd), "\\Kuvat\\Valotausta1.jpg");
    EXPECT_EQ(satunnainenTausta(rnd), "\\Kuvat\\Valotausta5.jpg");
    EXPECT_EQ(satunnainenTausta(rnd), "\\Kuvat\\Valotausta3.jpg");
    // Three calls took three draws, so each background costs exactly one draw and nothing is
    // redrawn.
    EXPECT_EQ(rnd.nostoja(), 3u);
}

TEST(Zoom, StepCountsAndPauses)
{
    // At setting 0 the step is 50: 9000 / 50 = 180 shrink steps. At setting 100 the counts match a
    // step of 150: 9000 / 150 = 60.
    EXPECT_EQ(kutistusAskeleet(9000, 0), 180);
    EXPECT_EQ(kutistusAskeleet(9000, 100), 60);
    // The grow counts from zero up to the first height strictly above the window's. 180 × 50 =
    // 9000 is not above 9000, so one more step is needed, giving 181.
    EXPECT_EQ(kasvatusAskeleet(9000, 0), 181); // ends at the first height above the window's
    EXPECT_EQ(kasvatusAskeleet(9000, 100), 61);
    // Settings outside 0..100 are bounded, so every animation ends.
    EXPECT_EQ(kutistusAskeleet(9000, -50), 180);
    // 32767 is treated as 100 and −50 as 0, so neither a huge nor a negative setting makes the
    // step zero or backwards.
    EXPECT_EQ(kutistusAskeleet(9000, 32767), 60);
    // Height 10 is already below 50, yet the shrink still takes one step, so the count is never
    // zero.
    EXPECT_EQ(kutistusAskeleet(10, 0), 1);
    // Steps of 50: the shrink stops at the first height below 50, the grow at the first above the
    // window's; heights on each side of a whole number of steps.
    const struct { int korkeus, kutistus, kasvatus; } reunat[] = {
        {8999, 179, 180}, {9000, 180, 181}, {9049, 180, 181}, {9050, 181, 182},
    };
    // Shrink matches floor(height / 50) with a minimum of one: 8999 gives 179 (8999 − 179 × 50 =
    // 49). Grow matches floor(height / 50) + 1: 9050 gives 182, because 181 × 50 = 9050 is not
    // above 9050.
    for (const auto& r : reunat) {
        EXPECT_EQ(kutistusAskeleet(r.korkeus, 0), r.kutistus) << r.korkeus;
        EXPECT_EQ(kasvatusAskeleet(r.korkeus, 0), r.kasvatus) << r.korkeus;
    }

    // The rows fit uni = 11 − setting / 10 (integer), väistöt = setting + 1, main-window yields =
    // 101 − setting, and half step = 25 + setting / 2. For example, 55 gives 6, 56, 46 and 52.5.
    // The plain half step drops the .5 (52), and the exact one keeps it. −3 behaves as 0 and 500
    // as 100.
    const struct {
        int16_t odotus;
        int uni, väistöt, pääVäistöt;
        double t, tarkkaT;
    } tapaukset[] = {
        {0, 11, 1, 101, 25, 25}, {9, 11, 10, 92, 29, 29.5}, {55, 6, 56, 46, 52, 52.5}, {100, 1, 101, 1, 75, 75},
        {-3, 11, 1, 101, 25, 25}, {500, 1, 101, 1, 75, 75},
    };
    for (const auto& t : tapaukset) {
        Zoomaus z = Zoomaus::asetuksesta(t.odotus);
        EXPECT_EQ(z.uni(), t.uni) << t.odotus;
        EXPECT_EQ(z.väistöt(), t.väistöt) << t.odotus;
        EXPECT_EQ(z.pääikkunanKutistusVäistöt(), t.pääVäistöt) << t.odotus;
        EXPECT_EQ(z.puoliaskel(), t.t) << t.odotus;
        EXPECT_EQ(z.puoliaskel(true), t.tarkkaT) << t.odotus;
    }
}

// Twice the setting, as read; no setting overflows the wait or makes it endless.
TEST(Zoom, PopupWaitIsTwiceTheSettingWithinItsRange)
{
    // Negative settings give 0. Doubling is capped at 32767: 16383 × 2 = 32766 passes through, but
    // 16384 × 2 = 32768 does not fit and becomes 32767.
    const std::pair<int16_t, int> tapaukset[] = {{0, 0}, {100, 200}, {250, 500}, {16383, 32766}, {16384, 32767},
                                                 {32767, 32767}, {-1, 0}, {-32768, 0}};
    for (auto [odotus, ms] : tapaukset)
        EXPECT_EQ(ponnahduksenOdotus(odotus), ms) << odotus;
}

// Closing the popup shows the window that opened it (only the workers window names itself) or
// else the main window; once the story shows, nothing: the story stays. The opener is forgotten.
TEST(Popup, ClosingShowsItsOpenerOrTheMainWindow)
{
    struct Tapaus {
        bool tarina;
        const char* avaaja;
        const char* seuraava;
    };
    // The opener is matched case-sensitively: "työvoima" in lower case falls back to the main
    // window "Vorna". Any opener other than "Työvoima" does the same, as "Tuotteet" shows. With
    // the story showing, the result is empty even for "Työvoima".
    const Tapaus tapaukset[] = {
        {false, "", "Vorna"},          {false, "Työvoima", "Työvoima"}, {false, "työvoima", "Vorna"},
        {false, "Tuotteet", "Vorna"},  {true, "Työvoima", ""},          {true, "", ""},
    };
    for (const Tapaus& c : tapaukset) {
        Muuttujat m;
        m.Tilanne.TarinaNäkyy = c.tarina;
        m.IkkunanAvaaja = c.avaaja;
        EXPECT_EQ(PonnahdusSuljettu(m), c.seuraava) << c.tarina << " " << c.avaaja;
        // The opener is cleared in every row, including those where the story blocks any window
        // from being shown.
        EXPECT_EQ(m.IkkunanAvaaja, "") << c.tarina << " " << c.avaaja;
    }
}

TEST(MainWindowTables, StarRequirementTextsAndMenu)
{
    // Star 0's requirement is a single line of animals, silo and storage. Later stars add lines of
    // contracts, plants, workers, supplies and land, as the star 4 text shows.
    EXPECT_EQ(tähdenVaatimusTeksti(0), "Tähden saavuttamiseen :\nEläimiä : 10, Siilo : 200, Varasto : 200\n");
    EXPECT_EQ(tähdenVaatimusTeksti(4),
              "Tähden saavuttamiseen :\nEläimiä : 100, Siilo : 5000, Varasto : 5000\n, 10 sopimusta, 6 jalostamoa, "
              "10 työntekijää, 10 tarviketta\n, maa-alueita 100 hehtaaria\n");
    std::set<std::string_view> avattavat;
    for (const Valikkonappi& n : valikkoNapit) {
        // Button positions are in twips. Each button must end within 12000 across and 9000 down.
        EXPECT_LE(n.vasen + n.leveys, 12000) << n.nimi;
        EXPECT_LE(n.ylä + n.korkeus, 9000) << n.nimi;
        if (!n.avaa.empty())
            avattavat.insert(n.avaa);
    }
    // Eleven distinct windows are opened. Of the thirteen buttons, "Command4" and "Lopetus" open
    // none, so every other button opens a different window.
    EXPECT_EQ(avattavat.size(), 11u);
    // No hover entry sets its own button back, so the hovered button keeps its highlight.
    for (const Korostus& k : valikonKorostukset)
        for (std::string_view p : k.palautettavat)
            EXPECT_NE(p, k.nappi);
}

// The menu buttons: caption, tool tip, the window each opens and its place in twips, in tab order.
TEST(MainWindowTables, MenuButtonsByTheTable)
{
    struct Rivi { const char* nimi; const char* teksti; const char* vihje; const char* avaa; int vasen, ylä, leveys; };
    // The rows are in tab order, not name order. "Command10" comes after "Command4", and "Lopetus"
    // is last although it sits at the top of the window.
    const Rivi rivit[13] = {
        {"Command1", "Eläimet", "Eläinten osto, myynti ja teurastus", "Eläimet", 120, 7680, 1695},
        {"Command2", "Rakennukset", "Jalostus rakennukset", "Rakennukset", 1920, 7680, 1620},
        {"Command3", "Tuotteet", "Ostettavat ja myytävät tuotteet", "Tuotteet", 3600, 7680, 1575},
        {"Command5", "Maa alueet", "Metsä ja pelto omistukset", "Pellot", 5280, 7680, 1575},
        {"Command6", "Pankkiasiat", "Laina ja talletus", "Pankki", 6960, 7680, 1575},
        {"Command7", "Tilanne", "Tilanteen tallentaminen sekä eläke", "Tilanne", 8640, 7680, 1575},
        {"Command8", "Työvoima", "Työntekijöiden palkkaaminen", "Työvoima", 10320, 7680, 1575},
        {"Hepotalli", "Hevostalli", "Hevosten tulot ja tunnit", "Hevostalli", 120, 8280, 1695},
        {"Stat", "Statistiikka", "Statistiikkaa menestyksestäsi", "Käyrät", 1920, 8280, 1575},
        {"Command4", "Seuraava päivä", "Päivän kulutus (Enter pohjassa pikavalinta)", "", 3960, 8400, 2535},
        {"Command10", "Sopimukset", "", "Sopimukset", 8640, 8280, 1575},
        {"Command9", "Tarvikkeet", "Lisä tarvikkeet", "Tarvikkeet", 10320, 8280, 1575},
        {"Lopetus", "Lopeta peli", "Lopeta pelaaminen", "", 10200, 240, 1575},
    };
    for (int i = 0; i < 13; ++i) {
        const Valikkonappi& n = valikkoNapit[i];
        const Rivi& r = rivit[i];
        EXPECT_EQ(n.nimi, r.nimi) << i;
        EXPECT_EQ(n.teksti, r.teksti) << r.nimi;
        EXPECT_EQ(n.vihje, r.vihje) << r.nimi;
        EXPECT_EQ(n.avaa, r.avaa) << r.nimi;
        EXPECT_EQ(n.vasen, r.vasen) << r.nimi;
        EXPECT_EQ(n.ylä, r.ylä) << r.nimi;
        EXPECT_EQ(n.leveys, r.leveys) << r.nimi;
        // Every button shares height 495, which is why the row table has no height column.
        EXPECT_EQ(n.korkeus, 495) << r.nimi;
    }
}

// Each menu button's hover: the buttons it sets back to 12 points and its help text.
TEST(MainWindowTables, MenuHoverSetsAndHelpTexts)
{
    // The lambda returns the twelve listed buttons in list order, minus those given. "Command10"
    // is not among the twelve, so it is never set back by these lists.
    const auto kaikki = [](std::initializer_list<const char*> paitsi) {
        std::vector<std::string> n;
        for (const char* b : {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7",
                              "Command8", "Command9", "Hepotalli", "Lopetus", "Stat"})
            if (std::find_if(paitsi.begin(), paitsi.end(), [&](const char* p) { return std::string(p) == b; })
                == paitsi.end())
                n.push_back(b);
        return n;
    };
    struct Rivi { const char* nappi; std::vector<std::string> palautettavat; const char* ohje; };
    // Most hovers set back all others except themselves and "Command9". "Command7", "Command8" and
    // "Command9" also set back "Command9", apart from themselves. "Command10" sets back only the
    // four buttons written out.
    const Rivi rivit[] = {
        {"Command1", kaikki({"Command1", "Command9"}),
         "Tästä valikosta pääset ostamaan eläimiä. Eläimet ovat pelin tärkein osa jolla lähdet rakentamaan maatilaasi. "
         "Ensimmäinen hyvä valinta pelissä on ostaa eläimiä."},
        {"Command2", kaikki({"Command2", "Command9"}),
         "Tästä valikosta pääset ostamaan rakennuksia maatilallesi. Voit myös laajentaa varastojasi, siiloa tai "
         "navettaa. Lisäksi uusilla jalostus rakennuksilla voit päästä tuottamaan uusia tuotteita."},
        {"Command3", kaikki({"Command3", "Command9"}),
         "Tämä valikko siirtää sinut tuote valikoimaan. Tuotteista voit ostaa eläimille ravintoa, eli rehua. "
         "Lisäksi voit myydä tuotteista eläimiesi tuottamia tuotteita, joilla tienaat rahaa."},
        {"Command4", kaikki({"Command4", "Command9"}),
         "Tämä valikko kuluttaa yhden päivän. Päivän aikana eläimet syövät rehua, tuottavat sekä jalostuslaitokset, "
         "työntekijät ja koneistukset tuottavat jalostustuotteita. Joka 30 päivä vaihtuu kuukausi, milloin maksat "
         "laskusi ja näet kuukauden tuotantosi."},
        {"Command5", kaikki({"Command5", "Command9"}),
         "Tämä valikko sisältää metsiin sekä peltoihin liittyvät asiat. Voit ostaa peltoja tai metsiä tai vaikka "
         "kylvää syksyllä peltosi. Tässä vaiheessa sinun ei kannata perehtyä maa-alueisiin niiden kalliin hinnan "
         "takia."},
        {"Command6", kaikki({"Command6", "Command9"}),
         "Tämä valikko sisältää kaiken pankki toiminnan, niin lainoista, talletuksista, porssikursseista aina "
         "vakuutuksiin asti. Sinun on hyvä alussa tarkasta mitä vakuutuksia tulet tarvitsemaan tilallesi ja ehkä myös "
         "ottaa ne. Hädän tullen pieni laina ei ole pahitteeksi."},
        {"Command7", kaikki({"Command7"}),
         "Tämä valikko sisältää tilannekatsauksen, tilanteen tallenntamisen, vanhan tilanteen lataamisen sekä "
         "eläkkeelle jäämisen. Sinun on syytä tarkastaa lähemmin tilanteen tallentamista, jota tulet tarvitsemaan. "
         "Tilanne on aina syytä tallentaa ennen isoja investointeja."},
        {"Command8", kaikki({"Command8"}),
         "Tämä valikko sisältää työntekijöiden palkkauksen, niiden palkkojen maksun sekä irtisanomiset. Sinun ei ole "
         "syytä vielä perehtyä tähän valikkoon."},
        {"Command9", kaikki({"Command9"}),
         "Valikko sisältää tuotantoon, jalostamiseen sekä lisä tarvikkeisiin liittyviä laitteita sekä koneita. Näillä "
         "välineillä saat parannettua tilasi tuotantoa, perushintoja tai muuta vastaavaa."},
        {"Command10", {"Command6", "Command7", "Command8", "Command9"},
         "Sopimukset sisältävät eri firmojen kanssa tehdyt tuote sopimukset. Sopimukset edellyttävät pitkän aikavälin "
         "tuotantoa sekä sopimusten määrä rajoissa pysymistä."},
        {"Hepotalli", kaikki({"Hepotalli", "Command9"}),
         "Tämä valikko sisältää hevostallin valinnat, kuten ratsastustuntejen hinnoittelun. Tätä valikkoa et tarvitse "
         "pelissä kuin harvoin."},
        {"Stat", kaikki({"Stat", "Command9"}),
         "Tämä valikko on oivallinen väline tutkia tilasi tuotantoa brutto tai netto käyrinä. Statistiikka näyttää "
         "sinulle tilasi tuotannon sekä kulut kätevästi."},
        {"Lopetus", kaikki({"Lopetus", "Command9"}), ""},
    };
    // This is an ASSERT, so a table of another length stops the test before the index loop reads
    // past either array.
    ASSERT_EQ(valikonKorostukset.size(), std::size(rivit));
    for (size_t i = 0; i < std::size(rivit); ++i) {
        const Korostus& k = valikonKorostukset[i];
        EXPECT_EQ(k.nappi, rivit[i].nappi) << i;
        // Empty entries in a hover's list are dropped before comparing, so padding in the table
        // does not count as a button.
        std::vector<std::string> palautettavat;
        for (std::string_view p : k.palautettavat)
            if (!p.empty())
                palautettavat.emplace_back(p);
        EXPECT_EQ(palautettavat, rivit[i].palautettavat) << rivit[i].nappi;
        EXPECT_EQ(k.ohje, rivit[i].ohje) << rivit[i].nappi;
    }
    // The quit button's hover row has an empty help text; its text is held in LopetusOhje.
    EXPECT_STREQ(LopetusOhje, "Tämä valikko sulkee vornan välittömästi, ilman eläkkeelle jäämistä.");
    EXPECT_STREQ(PlayerLogoOhje, "Valikko avaa midi soittimen, josta voit valita soitettavan kappaleen tai "
                                 "sammuittaa jo soivan.");
}

// The main window's other texts: the welcome, the phone, the readouts' help, the stars' tips and
// requirements and the congratulation for all five.
TEST(MainWindowTables, HelpTipsAndStarTexts)
{
    EXPECT_EQ(tervetuloOhje, "Tervetuloa ensimmäistä kertaa vorna pelin pariin. Tämä on vornan pää valikko, josta "
                             "kuljet eri paikkoihin valikkonappejen avulla. Alhaalla näet napit, joita painamalla "
                             "pääset ostamaan eläimiä, rakennuksia, maa-alueita tai muita tarpeellista.");
    EXPECT_EQ(puhelinOhje, "Puhelin ilmoittaa sinulle, jos joku on jättänyt puhelinvastaajaasi kyselyn mahdollisesta "
                           "sopimuksesta eri tuotteiden kanssa.");
    // The four readouts' help must come in this order, each paired with its control name.
    const std::pair<const char*, const char*> ohjeet[4] = {
        {"Image1", "Mittarit kertovat sinulle rehutilanteen, varastossa olevat tuotteet, eläinten määrän navetassa "
                   "sekä tilan hygienian. Näitä mittareita tarkkaillessa on helppo pysyä mukana rehun kulutuksessa, "
                   "tuotteiden myynneissä tai eläinten lisääntymisessä."},
        {"Image2", "Päivämäärästä näet milloin kuukauden päätös on tulossa sekä näet vuodenajan. Vuodenaika "
                   "vaikuttaa tuotteiden tuotantoon joko positiivisessa tai negatiivisessä mielessä."},
        {"liikevaihtoz", "Liike vaihto kertoo sinulle kyseisen kuukauden kulut ja menot. Liikevaihdosta näet "
                         "todellisen kuukauden tuoton ja voit varautua paremmin kuukauden vaihteen laskuihin ja "
                         "muihin menoihin."},
        {"Rahaz", "Tästä näet käteismäärän. Palkkaamalla kirjanpitäjän näet myös liikevaihdon."},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lukemienOhjeet[i].ohjain, ohjeet[i].first);
        EXPECT_EQ(lukemienOhjeet[i].ohje, ohjeet[i].second) << ohjeet[i].first;
    }
    const char* järjestys[5] = {"Ensimmäinen", "Toinen", "Kolmas", "Neljäs", "Viides"};
    // Each tip is its ordinal word followed by one shared sentence, so only the first word differs
    // among the five.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tähtienVihjeet[i], std::string(järjestys[i]) + " tähti. Klikkaa tähteä nähdäksesti mitä sinun on "
                                                                  "saavutettava, jotta tilasi ansaitsee kyseisen tähden.");
    // The thresholds rise with each star: animals 10, 20, 30, 50, 100 and silo and storage 200 up
    // to 5000. From the third star on, the text has two more lines.
    const char* vaatimukset[5] = {
        "Tähden saavuttamiseen :\nEläimiä : 10, Siilo : 200, Varasto : 200\n",
        "Tähden saavuttamiseen :\nEläimiä : 20, Siilo : 400, Varasto : 400, ainakin 1 työntekijä, ainakin 1 tarvike\n",
        "Tähden saavuttamiseen :\nEläimiä : 30, Siilo : 600, Varasto : 600\n, 1 onnistunut sopimus, 1 jalostamo, 3 "
        "työntekijää, 4 tarviketta\n, maa-alueita 5 hehtaaria\n",
        "Tähden saavuttamiseen :\nEläimiä : 50, Siilo : 1000, Varasto : 1000\n, 3 sopimusta, 3 jalostamoa, 5 "
        "työntekijää, 8 tarviketta\n, maa-alueita 50 hehtaaria\n",
        "Tähden saavuttamiseen :\nEläimiä : 100, Siilo : 5000, Varasto : 5000\n, 10 sopimusta, 6 jalostamoa, 10 "
        "työntekijää, 10 tarviketta\n, maa-alueita 100 hehtaaria\n"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tähdenVaatimusTeksti(i), vaatimukset[i]) << i;
    EXPECT_EQ(kaikkiTähdetTeksti, "Sinulla on jo saavutettuna kaikki tähdet. Tilasi on valittu yhdeksi maamme "
                                  "parhaaksi maatilaksi.");
    // Each doubled backslash in the literal is one backslash in the path.
    EXPECT_EQ(onnittelukuva, "\\Kuvat\\sattumat\\Onnittelu.jpg");
}

// The workers the menu lists by the stars earned.
TEST(MainWindowTables, WorkersListByStars)
{
    using S = std::set<std::string>;
    // These four are listed at every star count. Each later set adds to the one before, so no
    // worker disappears as stars grow.
    const S aina = {"Kirjanpitäjä", "Siivooja", "Vahtikoira", "Nahkuri"};
    S yksi = aina, kaksi, kolme;
    yksi.insert({"Puutarhuri", "Metsuri", "Mehiläishoitaja", "Teurastaja", "Mylläri"});
    kaksi = yksi;
    kaksi.insert({"Ompelija", "Leipuri", "Meijerityöntekijä", "Kirvesmies", "Tallimestari", "Siementäjä", "Viinimestari"});
    kolme = kaksi;
    kolme.insert("Varastotyöntekijä");
    Muuttujat m;
    m.TähtiJärjestelmä = true;
    // Five stars give the same list as three, so no worker is added above three stars.
    for (auto [tähdet, odotettu] : {std::pair{0, aina}, {1, yksi}, {2, kaksi}, {3, kolme}, {5, kolme}}) {
        m.Tähdet = static_cast<uint8_t>(tähdet);
        const std::vector<std::string> lista = työvoimaLista(m);
        EXPECT_EQ(S(lista.begin(), lista.end()), odotettu) << tähdet;
    }
    // With the star system off, the full three-star list is shown even at zero stars.
    m.Tähdet = 0;
    m.TähtiJärjestelmä = false;
    const std::vector<std::string> lista = työvoimaLista(m);
    EXPECT_EQ(S(lista.begin(), lista.end()), kolme);
}
