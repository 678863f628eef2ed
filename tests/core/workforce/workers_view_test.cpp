// The workers window's list by stars, the list buttons, a selection and the wage bar.
#include "core/workforce/workers_view.h"

#include "core/workforce/worker_tables.h"
#include "core/workforce/workforce_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace vorna;
using namespace vorna::test;
using T = TyöntekijäLaji::Arvo;

// The seventeen kinds: name, normal-wage trade, stars, portrait, whether overtime and the wage bar
// can be set, and the description, as a selection shows them. Every trade's normal wage is set to
// 1000 + its index, so the panel's normal wage tells the trade.
TEST(WorkerTables, TheSeventeenKinds)
{
    // One row per kind: `j` is the index into `NormaaliPalkka` whose value the panel shows as the
    // kind's normal wage, `tähdet` is the fewest stars that put the kind on the menu, and the two
    // flags mark kinds whose overtime switch or wage bar the panel locks.
    struct Rivi {
        T k;
        const char* nimi;
        int j, tähdet;
        const char* kuva;
        bool ylityöKiinteä, palkkaKiinteä;
        const char* kuvaus;
    };
    const Rivi rivit[] = {
        {T::Nahkuri, "Nahkuri", 0, 0, "nahkuri.jpg", true, true,
         "Nahkuri nylkee kettusi turkeiksi, sekä vahtii kettutarhaa. Nahkurin kuukausipalkka on 100 / kk, sekä "
         "erillisveloitus ketun nylkemisestä 500."},
        {T::Puutarhuri, "Puutarhuri", 3, 1, "puutarhuri.jpg", false, false,
         "Puutarhuri hoitaa kasvihuoneestasi ja marjatarhastasi sadon. Puutarhuri ei työskentele talvella, eikä "
         "vaadi silloin palkkaa."},
        {T::Leipuri, "Leipuri", 7, 2, "leipuri.jpg", false, false,
         "Leipuri tuottaa leipää sekä leivoksia. Leipään riittää pelkästään jauhot, mutta leivoksiin tarvitaan myös "
         "kananmunia."},
        {T::Teurastaja, "Teurastaja", 4, 1, "teurastaja.jpg", false, false,
         "Teurastaja teurastaa eläimesi tehokkaammin ja tuottaa lihatuotteita. Teurastaja voi myös suorittaa "
         "teurastuksen automaattisesti."},
        {T::Metsuri, "Metsuri", 2, 1, "metsuri.jpg", false, false,
         "Metsuri hakkaa maa-alueittesi metsiä ja tuottaa siten raakapuuta. Metsuri voi myös istuttaa joutomaasta "
         "metsää takaisin."},
        {T::Kirvesmies, "Kirvesmies", 8, 2, "kirvesmies.jpg", false, false,
         "Kirvesmies työskentelee sahallasi ja höylää raakapuusta lankkuja. Kirvesmies voi osallistua myös "
         "rakennusten rakentamiseen."},
        {T::Ompelija, "Ompelija", 6, 2, "ompelija.jpg", false, false, "Ompelija kutoo villastasi vaatteita."},
        {T::Meijerityöntekijä, "Meijerityöntekijä", 5, 2, "meijeri.jpg", false, false,
         "Meijerityöntekijä tuottaa maidostasi juustoa."},
        {T::Vahtikoira, "Vahtikoira", 13, 0, "koira.jpg", true, true,
         "Vahtikoira pitää kettutytöt sekä porkkanavarkaat hyvin loitolla tilastasi. Vahtikoira syö 100 edestä "
         "koiranmuonaa kuukaudessa."},
        {T::Siivooja, "Siivooja", 10, 0, "siivooja.jpg", false, false,
         "Siivooja pitää tilasi hygienian kunnossa ja estää tautitapauksia. Hyvä hygienia parantaa myös eläinten "
         "poikimista ja tuotantoa."},
        {T::Mylläri, "Mylläri", 9, 1, "mylläri.jpg", false, false,
         "Mylläri työskentelee myllyllä ja jauhaa viljasi jauhoksi."},
        {T::Kirjanpitäjä, "Kirjanpitäjä", 11, 0, "kirjanpitäjä.jpg", true, false,
         "Kirjanpitäjä hoitaa rahalliset asiasi kuten verotuksen ja laskut. Kirjanpitäjä voi myös myydä tuotteitasi "
         "automaattisesti."},
        {T::Tallimestari, "Tallimestari", 1, 2, "Tallimestari.jpg", false, false,
         "Tallimestari hoitaa hevostallisi kunnon ja pitää ratsastustunteja. Yhtä tallimestaria kohden kannattaa "
         "olla aina 2 hevosta."},
        {T::Siementäjä, "Siementäjä", 12, 2, "siementäjä.jpg", true, false,
         "Keinosiementäjä pitää yllä eläimien lisääntymistä."},
        {T::Viinimestari, "Viinimestari", 14, 2, "viinimestari.jpg", false, false,
         "Viinimestari tuottaa marjoistasi viiniä."},
        {T::Mehiläishoitaja, "Mehiläishoitaja", 15, 1, "mehiläishoitaja.jpg", false, false,
         "Mehiläishoitaja hoitaa mehiläistarhaasi ja auttaa tuottamaan hunajaa."},
        {T::Varastotyöntekijä, "Varastotyöntekijä", 16, 3, "Varastotyöntekijä.jpg", false, false,
         "Varastotyöntekijä työskentelee pakkaamossasi. Yksi varastotyöntekijä voi käsitellä noin 2000 tuotetta "
         "päivässä."},
    };
    // A fresh fixture per row, so wages or switches written by one selection cannot leak into the
    // next row's checks.
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        // The name lookup must map each menu name back to the same kind the row names.
        EXPECT_EQ(työntekijäLajiNimellä(r.nimi), r.k);
        Työvoimakoe k;
        Muuttujat& m = k.t.m;
        for (int j = 0; j < NormaaliPalkkaLaji::Lukumäärä; ++j)
            m.NormaaliPalkka[j] = static_cast<int16_t>(1000 + j);
        // Paying the kind exactly its trade's normal wage puts its bar at 0, so the panel's
        // normal-wage figure alone tells which trade the kind reads.
        m.Palkka[r.k] = static_cast<int16_t>(1000 + r.j);
        TyövoimaNäkymä n;
        ValitseLista(k.t.p, n, r.nimi);
        // The portrait is the file name under the people folder; case is kept as the table gives
        // it, e.g. Tallimestari.jpg with a capital.
        EXPECT_EQ(n.akkuna.kuva, std::string("\\Kuvat\\ihmiset\\") + r.kuva);
        EXPECT_EQ(n.akkuna.info, r.kuvaus);
        // The dog's panel always shows a fixed 100, whatever its trade's normal wage; every other
        // kind shows 1000 + its trade index.
        EXPECT_EQ(n.akkuna.palkka, r.k == T::Vahtikoira ? 100 : 1000 + r.j);
        // A kind with fixed overtime shows the text "Ei voida määrittää" and has the switch
        // disabled; both checks run both ways, so a kind with free overtime must show other text
        // and an enabled switch.
        EXPECT_EQ(n.akkuna.YliTyö == "Ei voida määrittää", r.ylityöKiinteä);
        EXPECT_EQ(n.akkuna.ylityöKäytössä, !r.ylityöKiinteä);
        EXPECT_EQ(n.akkuna.mittariKäytössä, !r.palkkaKiinteä);
        // The lambda rebuilds the list on each call because the list depends on `Tähdet`, which
        // the next lines change.
        m.TähtiJärjestelmä = true;
        auto listalla = [&] {
            const auto lista = työvoimaLista(m);
            return std::find(lista.begin(), lista.end(), r.nimi) != lista.end();
        };
        // The row's star count is the exact threshold: listed at that count, dropped at one fewer.
        m.Tähdet = static_cast<uint8_t>(r.tähdet);
        EXPECT_TRUE(listalla());
        // Zero-star kinds have no lower count to try, and subtracting from 0 would wrap the
        // `uint8_t` to 255.
        if (r.tähdet > 0) {
            m.Tähdet = static_cast<uint8_t>(r.tähdet - 1);
            EXPECT_FALSE(listalla());
        }
    }
}

TEST(WorkersView, TheMenuListsTheKindsTheStarsAllowSorted)
{
    Muuttujat m;
    m.TähtiJärjestelmä = true;
    // Star count to list size, from the table above: 0 stars give the 4 zero-star kinds, 1 adds 5
    // for 9, 2 adds 7 for 16, 3 adds the warehouse worker for 17, and more stars add nothing.
    const std::pair<int, size_t> tapaukset[] = {{0, 4}, {1, 9}, {2, 16}, {3, 17}, {5, 17}};
    for (auto [tähdet, määrä] : tapaukset) {
        m.Tähdet = static_cast<uint8_t>(tähdet);
        const auto lista = työvoimaLista(m);
        EXPECT_EQ(lista.size(), määrä) << tähdet;
        // `std::is_sorted` on `std::string` compares bytes, so the order is by character value,
        // e.g. "Kirjanpitäjä" before "Kirvesmies" since 'j' < 'v'.
        EXPECT_TRUE(std::is_sorted(lista.begin(), lista.end())) << tähdet;
    }
    m.Tähdet = 0;
    EXPECT_EQ(työvoimaLista(m), (std::vector<std::string>{"Kirjanpitäjä", "Nahkuri", "Siivooja", "Vahtikoira"}));
    // `Tähdet` is still 0 here, so the full list shows that the star limit is ignored once the
    // star system is off.
    m.TähtiJärjestelmä = false;
    const std::vector<std::string> kaikki = {
        "Kirjanpitäjä", "Kirvesmies", "Leipuri",   "Mehiläishoitaja", "Meijerityöntekijä", "Metsuri",
        "Mylläri",      "Nahkuri",    "Ompelija",  "Puutarhuri",      "Siementäjä",        "Siivooja",
        "Tallimestari", "Teurastaja", "Vahtikoira", "Varastotyöntekijä", "Viinimestari"};
    EXPECT_EQ(työvoimaLista(m), kaikki);
}

TEST(WorkersView, ListButtonsHideThePanelAndIgnoreTheStars)
{
    // The panel starts shown and with a portrait, so the test can tell which list button hides it
    // and which also clears it.
    TyövoimaNäkymä n;
    n.akkuna.näkyy = true;
    n.akkuna.kuva = "x";
    // The worker list takes no game state, so stars cannot shorten it; it has 15 names, not the
    // menu's 17.
    TyöläisetListaan(n);
    EXPECT_EQ(n.Lista, (std::vector<std::string>{"Kirjanpitäjä", "Kirvesmies", "Leipuri", "Mehiläishoitaja",
                                                 "Meijerityöntekijä", "Metsuri", "Mylläri", "Nahkuri", "Ompelija",
                                                 "Puutarhuri", "Siivooja", "Tallimestari", "Teurastaja", "Vahtikoira",
                                                 "Varastotyöntekijä"})); // no Siementäjä nor Viinimestari
    EXPECT_FALSE(n.akkuna.näkyy);
    // The worker button hides the panel but leaves its portrait as it was.
    EXPECT_EQ(n.akkuna.kuva, "x");
    KoneetListaan(n);
    EXPECT_EQ(n.Lista, (std::vector<std::string>{"Hautomakone", "Lypsykone", "Ompelukone", "Puimuri", "Traktori"}));
    // The machine button is the one that empties the portrait.
    EXPECT_TRUE(n.akkuna.kuva.empty());
}

TEST(WorkersView, SelectingAKindFillsThePanel)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    m.Työntekijät[T::Leipuri] = 3;
    m.Ylityö[T::Leipuri] = true;
    ValitseLista(k.t.p, n, "Leipuri");
    EXPECT_TRUE(n.akkuna.näkyy);
    EXPECT_EQ(n.akkuna.työ, "Leipuri");
    EXPECT_EQ(n.akkuna.kuva, "\\Kuvat\\ihmiset\\leipuri.jpg");
    // The fixture pays every kind its normal wage, and the baker's is 5000, so the normal-wage
    // figure and the bar's figure agree.
    EXPECT_EQ(n.akkuna.palkka, 5000);
    EXPECT_EQ(n.akkuna.palk, 5000);
    EXPECT_EQ(n.akkuna.työmies, 3);
    EXPECT_EQ(n.akkuna.YliTyö, "Kyllä");
    EXPECT_TRUE(n.akkuna.mittariKäytössä && n.akkuna.ylityöKäytössä);
    // One selection plays the move sound once; the fixture turned sound effects on.
    EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"siirto"});

    // The miller's overtime is off in the fixture, yet his switch stays enabled.
    ValitseLista(k.t.p, n, "Mylläri"); // overtime off
    EXPECT_EQ(n.akkuna.YliTyö, "Ei");
    EXPECT_TRUE(n.akkuna.ylityöKäytössä);

    // Bookkeeper and inseminator: no overtime switch, but a working bar.
    for (const char* nimi : {"Kirjanpitäjä", "Siementäjä"}) {
        // These two kinds lock only the overtime switch, unlike the tanner and the dog, which lock
        // the bar as well.
        ValitseLista(k.t.p, n, nimi);
        EXPECT_EQ(n.akkuna.YliTyö, "Ei voida määrittää") << nimi;
        EXPECT_FALSE(n.akkuna.ylityöKäytössä) << nimi;
        EXPECT_TRUE(n.akkuna.mittariKäytössä) << nimi;
    }
    // A machine retitles the panel and keeps the last kind's figures.
    ValitseLista(k.t.p, n, "Traktori");
    EXPECT_EQ(n.akkuna.työ, "Traktori");
    EXPECT_EQ(n.akkuna.palkka, 3000);
    EXPECT_TRUE(n.akkuna.ylityöKäytössä && n.akkuna.mittariKäytössä);
}

TEST(WorkersView, TheTannerIsPaidHisNormalWageAndTheDogKeepsHis)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    ValitseLista(k.t.p, n, "Leipuri");
    // 5000 normal + 300 on the bar gives 5300.
    MittariMuuttui(m, n, 300);
    ASSERT_EQ(m.Palkka[T::Leipuri], 5300);
    m.Palkka[T::Nahkuri] = 0; // a new game leaves it unpaid
    // Selecting the tanner rewrites his wage to 100 from the 0 left here and locks both controls.
    ValitseLista(k.t.p, n, "Nahkuri");
    EXPECT_EQ(m.Palkka[T::Nahkuri], 100);
    EXPECT_EQ(n.akkuna.mittari, 0);
    EXPECT_EQ(n.akkuna.palk, 100);
    EXPECT_FALSE(n.akkuna.mittariKäytössä || n.akkuna.ylityöKäytössä);

    m.Palkka[T::Vahtikoira] = 250;
    ValitseLista(k.t.p, n, "Vahtikoira");
    // The dog's panel figure is the fixed 100, while `palk` still shows his real 250.
    EXPECT_EQ(n.akkuna.palkka, 100);
    EXPECT_EQ(n.akkuna.palk, 250); // the bar stood at 0 already: nothing rewritten
    EXPECT_EQ(n.akkuna.mittari, 0);
    EXPECT_FALSE(n.akkuna.mittariKäytössä);
    EXPECT_EQ(m.Palkka[T::Vahtikoira], 250);
    EXPECT_EQ(m.Palkka[T::Leipuri], 5300);
    // The figure becomes the panel's 100 + the bar's 200 = 300.
    MittariMuuttui(m, n, 200); // the dog's bar moves his figure, never his wage
    EXPECT_EQ(n.akkuna.palk, 300);
    EXPECT_EQ(m.Palkka[T::Vahtikoira], 250);
}

TEST(WorkersView, TheBarSetsTheWageTheBillAndTheMotivation)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    m.Työntekijät[T::Metsuri] = 2;
    // The worker total is set by hand, as the bill is read against it.
    n.Työläisiä = 2;
    ValitseLista(k.t.p, n, "Metsuri");
    EXPECT_EQ(n.yhtpalk, "0"); // the bar stood where it was: the bill is not rewritten
    MittariMuuttui(m, n, 1000);
    // 7000 normal + 1000 on the bar gives 8000.
    EXPECT_EQ(m.Palkka[T::Metsuri], 8000);
    EXPECT_EQ(n.akkuna.palk, 8000);
    // The bill is 8000 × the 2 foresters, the only kind with workers.
    EXPECT_EQ(m.Palkat, 16000.0f);
    EXPECT_EQ(n.yhtpalk, "16000");
    // One step per thousand above the normal wage: 8000 − 7000 gives 1.
    EXPECT_EQ(m.Motivaatio[T::Metsuri], 1);

    // A raise above the bar's reach comes down to the normal wage + 1000 on selection, also while
    // the raise locks the bar; selecting it again changes nothing more.
    m.Palkka[T::Leipuri] = 7500;
    m.Korotettu[T::Leipuri] = true;
    ValitseLista(k.t.p, n, "Leipuri");
    EXPECT_EQ(n.akkuna.mittari, 1000);
    EXPECT_EQ(m.Palkka[T::Leipuri], 7500); // the bar already stood at 1000: no change ran
    // Moving to a machine and zeroing its bar lets the next baker selection move the bar from 0 to
    // 1000, so a change runs.
    ValitseLista(k.t.p, n, "Traktori");
    MittariMuuttui(m, n, 0); // a machine's bar writes no wage
    EXPECT_EQ(m.Palkka[T::Leipuri], 7500);
    ValitseLista(k.t.p, n, "Leipuri");
    // The change wrote 5000 + 1000 = 6000, and the raise keeps the bar locked.
    EXPECT_EQ(m.Palkka[T::Leipuri], 6000);
    EXPECT_FALSE(n.akkuna.mittariKäytössä);
    // A marked bill shows that a repeat selection, with the bar already at 1000, runs no change
    // and leaves the bill alone.
    n.yhtpalk = "x";
    ValitseLista(k.t.p, n, "Leipuri");
    EXPECT_EQ(n.yhtpalk, "x");
}

TEST(WorkersView, OpeningFillsTheListAndTheReadouts)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    n.akkuna.näkyy = true;
    n.valittu = "Metsuri";
    n.yhtpalk = "123";
    m.Työntekijät[T::Siivooja] = 2;
    m.Palkka[T::Siivooja] = 8000; // 5 above: (5 / 15) rounds to 0
    AvaaTyövoima(m, n);
    EXPECT_FALSE(n.akkuna.näkyy);
    EXPECT_TRUE(n.valittu.empty());
    // Opening hides the panel, clears the selection and fills the menu with all 17 kinds.
    EXPECT_EQ(n.Lista.size(), 17u);
    EXPECT_EQ(n.Työläisiä, 2);
    EXPECT_EQ(n.Moti, "Normaali");
    EXPECT_EQ(m.Motivaatio[T::Siivooja], 5);
    // No kind has overtime, so all 17 count towards stress, above the 13 that give the calmest
    // rating.
    EXPECT_EQ(n.Stres, "Rento meininki");
    // Opening does not recompute the bill.
    EXPECT_EQ(n.yhtpalk, "123");
}
