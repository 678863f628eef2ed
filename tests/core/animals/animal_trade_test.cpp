// The animals window's commands: the kind table, picking a kind, the amount, buying, selling and
// slaughtering by hand.
#include "core/animals/animal_trade.h"

#include "core/animals/animal_tables.h"
#include "core/start/dressing_tables.h"
#include "core/state/limits.h"
#include "core/state/tables.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorna;
using namespace vorna::test;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
using L = TuoteLaji::Arvo;
namespace T = TyöntekijäLaji;

namespace {

// A test game for the animals window: sound effects on, ample cash, room in the barn and the
// store, the meat yields set and every slaughter limit at "10". Field v holds the window's current
// pick and amount, and valitse sets both before each command is tried.
struct Kauppa : TestPeli {
    EläinValinta v;
    Kauppa()
    {
        // Sound effects on: the cases below expect clicks, "siirto" and "virhe" in ui.äänet.
        m.Äänitehosteet = true;
        m.Raha = 100000;
        m.NavetanKoko = 1000;
        m.VarastonKoko = 10000;
        // Yields by kind: cow 90, bull 140, sow 70, boar 80, ewe 40, ram 45, hen 10, rooster 12.
        // The kind table below reads these back as each kind's meat figure.
        m.Lihamäärät = {90, 140, 70, 80, 40, 45, 10, 12};
        // The limits are kept as text, as the window's boxes hold them.
        m.Eläimet.Raja.fill("10");
    }
    // The amount is set after the pick, which keeps the old amount. The sounds and money readouts
    // the pick makes are cleared, so each check sees only what the command under test produces.
    void valitse(const char* nimi, int32_t määrä = 1)
    {
        // Name lookup gives -1 for a name that is not in the table; see the last loop of
        // TheKindTable.
        valitseEläin(p, v, eläinTyyppiNimellä(nimi));
        v.määrä = määrä;
        ui.äänet.clear();
        ui.rahat.clear();
    }
};

} // namespace

// The twelve kinds as the game names, pictures, prices and slaughters them; a pick shows the meat
// figure and the description's opening, a slaughter of one gives meat, a fur or a refusal.
TEST(AnimalKinds, TheKindTable)
{
    struct Laji {
        const char* nimi;
        const char* kuvaOhjain;
        const char* kuva;
        E laji;
        G ryhmä;
        double osto, myynti, lihaa;
        float liha, turkki; // one slaughtered without a butcher or a tanner; 0, 0: refused
        const char* kuvaus;
    };
    // The stallion shows a meat figure of 80 though it cannot be slaughtered, while the mare shows
    // 0; both have liha and turkki at 0, so they are refused.
    const Laji lajit[] = {
        {"Lehmä", "Image1", "\\Kuvat\\Eläimet\\Lehmä.gif", E::Nauta, G::Naaraat, 5000, 4000, 90, 90, 0,
         "Tuottaa maitoa noin 10 litraa/päivä, sivutuotteena lantaa. Teurastaessa lihaa 90 kg."},
        {"Sonni", "Image9", "\\Kuvat\\Eläimet\\Sonni.gif", E::Nauta, G::Urokset, 5000, 4000, 140, 140, 0,
         "Tuottaa teurastaessa lihaa 140 kg, sivutuotteena lantaa."},
        {"Emakko", "Image3", "\\Kuvat\\Eläimet\\Emakko.gif", E::Sika, G::Naaraat, 3000, 1000, 70, 70, 0,
         "Emakko tuottaa lannoitetta muutaman kilon päivässä ja teurastaessa lihaa 70."},
        {"Karju", "Image11", "\\Kuvat\\Eläimet\\Karju.gif", E::Sika, G::Urokset, 3000, 1000, 80, 80, 0,
         "Karju tuottaa lannoitetta muutaman kilon päivässä. Teurastaessa tuottaa lihaa 80."},
        {"Lammas", "Image2", "\\Kuvat\\Eläimet\\Lammas.gif", E::Lammas, G::Naaraat, 3000, 2000, 40, 40, 0,
         "Lammas tuottaa villaa noin 3 kg/päivä, sivutuotteena vähän lantaa. Teurastaessa lihaa 40 kg."},
        {"Pässi", "Image10", "\\Kuvat\\Eläimet\\Pässi.gif", E::Lammas, G::Urokset, 3000, 2000, 45, 45, 0,
         "Tuottaa villaa noin 1 kg/päivä, sivutuotteena vähän lantaa. Tuottaa teurastaessa lihaa 45."},
        {"Kana", "Image4", "\\Kuvat\\Eläimet\\Kana.gif", E::Kana, G::Naaraat, 500, 300, 10, 10, 0,
         "Tuottaa munia noin 3 kpl/päivä, sivutuotteena vähän lantaa. Teurastaessa lihaa 10 kg."},
        {"Kukko", "Image12", "\\Kuvat\\Eläimet\\Kukko.gif", E::Kana, G::Urokset, 500, 300, 12, 12, 0,
         "Kukko tuottaa teurastaessa lihaa 12 kg."},
        {"Kettu", "Image5", "\\Kuvat\\Eläimet\\KettuNaaras.gif", E::Kettu, G::Naaraat, 3000, 1000, 0, 0, 1,
         "Tuottaa turkiksia teurastaessa."},
        {"Uros Kettu", "Image13", "\\Kuvat\\Eläimet\\KettuUros.gif", E::Kettu, G::Urokset, 3000, 1000, 0, 0, 1,
         "Urospuolinen kettu tuottaa turkiksia teurastaessa."},
        {"Tamma", "Image6", "\\Kuvat\\Eläimet\\Tamma.gif", E::Hevonen, G::Naaraat, 7000, 6000, 0, 0, 0,
         "Tammalla voit pitää ratsastustunteja, jos omistat hevostallin, sekä olet palkannut tallimestarin."},
        {"Ori", "Image14", "\\Kuvat\\Eläimet\\Ori.gif", E::Hevonen, G::Urokset, 7000, 6000, 80, 0, 0,
         "Orilla voit pitää ratsastustunteja, jos omistat hevostallin ja olet palkannut tallimestarin."},
    };
    for (const Laji& l : lajit) {
        SCOPED_TRACE(l.nimi);
        // The index is checked before it is used to reach eläinTyypit.
        const int i = eläinTyyppiNimellä(l.nimi);
        ASSERT_GE(i, 0);
        const EläinTyyppi& t = eläinTyypit[static_cast<size_t>(i)];
        EXPECT_EQ(t.laji, l.laji);
        EXPECT_EQ(t.ryhmä, l.ryhmä);
        EXPECT_EQ(t.kuvaOhjain, l.kuvaOhjain);
        // The kind's picture control must be dressed with its own file in the "Eläimet" window.
        const bool kuvaPuetaan = std::any_of(ikkunaKuvat.begin(), ikkunaKuvat.end(), [&](const Pukurivi& r) {
            return r.ikkuna == "Eläimet" && r.kohde == l.kuvaOhjain && r.tiedosto == l.kuva;
        });
        EXPECT_TRUE(kuvaPuetaan);

        // A fresh game for each kind, so one slaughter's meat or furs cannot add to the next.
        Kauppa k;
        AsetaLihamäärät(k.m); // the yields a started or continued game sets
        // One head of the kind, so a slaughter of one has something to take.
        k.m.Eläinmäärät[l.laji][l.ryhmä] = 1;
        k.valitse(l.nimi);
        EXPECT_EQ(k.v.otsikko, l.nimi);
        EXPECT_EQ(k.v.ostohinta, l.osto);
        EXPECT_EQ(k.v.myyntihinta, l.myynti);
        EXPECT_EQ(k.v.lihaa, l.lihaa);
        EXPECT_TRUE(k.v.info.starts_with(l.kuvaus)) << k.v.info;
        // A refused kind keeps its one head and puts nothing in the store.
        const bool teurastetaan = l.liha > 0 || l.turkki > 0;
        EXPECT_EQ(TeurastaEläimiä(k.p, k.v), teurastetaan);
        EXPECT_EQ(k.m.Eläinmäärät[l.laji][l.ryhmä], teurastetaan ? 0 : 1);
        // With no butcher, one head gives exactly its yield, e.g. 90 kg for a cow; a fox gives one
        // fur and no meat.
        EXPECT_EQ(k.m.Varasto[L::Liha], l.liha);
        EXPECT_EQ(k.m.Varasto[L::Turkki], l.turkki);
    }
    for (const char* loppu : {"Tammaa ei ole mahdollista teurastaa!", "Oria ei ole mahdollista teurastaa!"}) {
        Kauppa k;
        // The first ending belongs to the mare and the second to the stallion, told apart by the
        // ending's first letter.
        k.valitse(loppu[0] == 'T' ? "Tamma" : "Ori");
        EXPECT_TRUE(k.v.info.ends_with(loppu)) << k.v.info;
    }
    // Lookup is exact: a different case, a different spacing, a missing space and the empty string
    // all fail.
    for (const char* muu : {"Eläin", "Uros kettu", "UrosKettu", "lehmä", ""})
        EXPECT_EQ(eläinTyyppiNimellä(muu), -1) << muu;
}

TEST(AnimalTrade, PickShowsTheKindAndKeepsTheAmount)
{
    Kauppa k;
    // An amount chosen before the pick must survive it.
    k.v.määrä = 100;
    valitseEläin(k.p, k.v, eläinTyyppiNimellä("Sonni"));
    EXPECT_EQ(k.v.otsikko, "Sonni");
    EXPECT_EQ(k.v.määrä, 100);
    // Totals come from the amount and the prices: 100 × 5000 = 500000 to buy, 100 × 4000 = 400000
    // to sell.
    EXPECT_EQ(k.v.yhtosto(), 500000);
    EXPECT_EQ(k.v.yhtmyynti(), 400000);
    EXPECT_EQ(k.v.lihaa, 140);
    EXPECT_EQ(k.v.info.substr(0, 35), "Tuottaa teurastaessa lihaa 140 kg, ");
    // A pick plays "siirto" once and refreshes the money readout once.
    EXPECT_EQ(k.ui.äänet, std::vector<std::string>{"siirto"});
    EXPECT_EQ(k.ui.rahat.size(), 1u);
    valitseEläin(k.p, k.v, eläinTyyppiNimellä("Ori"));
    EXPECT_EQ(k.v.lihaa, 80);
    valitseEläin(k.p, k.v, eläinTyyppiNimellä("Tamma"));
    EXPECT_EQ(k.v.lihaa, 0);

    // Plus steps 1 → 10 → 100 and stays at 100. Minus steps back, so after 100 it gives 10, not
    // 100.
    const std::pair<int32_t, int32_t> plus[] = {{1, 10}, {10, 100}, {100, 100}};
    for (auto [ennen, jälkeen] : plus) {
        k.v.määrä = ennen;
        määräPlus(k.v);
        EXPECT_EQ(k.v.määrä, jälkeen);
        määräMiinus(k.v);
        EXPECT_EQ(k.v.määrä, ennen == 100 ? 10 : ennen);
    }
    // Minus stops at 1 and never goes lower.
    k.v.määrä = 1;
    määräMiinus(k.v);
    EXPECT_EQ(k.v.määrä, 1);
}

TEST(AnimalTrade, BuyingChecksCashThenBarnAndEqualityPasses)
{
    struct Case { float raha; float navetta; int32_t määrä; const char* viesti; };
    // Ten hens at 500 cost 5000, so cash of 4999 is 1 short. One hen is named in the singular, and
    // from -20 it is 520 short.
    const std::string puuttuu10 = "Rahasi eivät riitä!\n\nRahatilanteesi on 4999\nEläimet maksaa 5000\nSinulta puuttuu 1";
    const std::string puuttuu1 = "Rahasi eivät riitä!\n\nRahatilanteesi on -20\nEläin maksaa 500\nSinulta puuttuu 520";
    // Barn room counts adults: 10 cattle plus 5 roosters is 15, and 10 hens make 25. A barn of 25
    // is enough, since equality passes, while 24 is refused.
    const Case tapaukset[] = {
        {5000, 1000, 10, nullptr}, {4999, 1000, 10, puuttuu10.c_str()}, {-20, 1000, 1, puuttuu1.c_str()},
        {5000, 25, 10, nullptr}, {5000, 24, 10, "Sinulla ei ole tilaa navetassasi."},
        {4999, 24, 10, puuttuu10.c_str()}, // short of both: only the cash is told
    };
    for (const Case& c : tapaukset) {
        Kauppa k;
        k.m.Eläinmäärät[E::Nauta] = {5, 50, 50, 5}; // adults 10, with the bulls; the young take no place
        k.m.Eläinmäärät[E::Kana][G::Urokset] = 5;
        k.valitse("Kana", c.määrä);
        k.m.Raha = c.raha;
        k.m.NavetanKoko = c.navetta;
        // The result tells whether the purchase was made and which limit box, if any, it passed.
        const KaupanTulos tulos = OstaEläimiä(k.p, k.v);
        EXPECT_EQ(tulos.tehty, c.viesti == nullptr);
        if (c.viesti) {
            EXPECT_EQ(k.ui.viestit, std::vector<std::string>{c.viesti});
            // On a refusal the error sound comes first, and nothing is paid or added.
            EXPECT_EQ(test::ensimmäinen(k.ui.äänet), "virhe"); // then the notice's own click
            EXPECT_EQ(k.m.Raha, c.raha);
            EXPECT_EQ(k.m.Eläinmäärät[E::Kana][G::Naaraat], 0);
        } else {
            // All 5000 is spent and the readout shows "0"; the single sound is a click.
            EXPECT_EQ(k.m.Raha, 0.0f);
            EXPECT_EQ(k.m.Eläinmäärät[E::Kana][G::Naaraat], 10);
            EXPECT_EQ(k.ui.äänet.size(), 1u);
            EXPECT_EQ(k.ui.äänet[0].substr(0, 4), "klik");
            EXPECT_EQ(k.ui.rahat, std::vector<std::string>{"0"});
        }
    }
}

// A kind may reach the head limit, not pass it, whatever room the barn has: the first kind of the
// table, one between and the last.
TEST(AnimalTrade, BuyingStopsAtTheHeadLimit)
{
    struct Rivi { const char* nimi; E laji; G ryhmä; };
    for (Rivi r : {Rivi{"Lehmä", E::Nauta, G::Naaraat}, {"Pässi", E::Lammas, G::Urokset},
                   {"Ori", E::Hevonen, G::Urokset}}) {
        Kauppa k;
        k.m.Raha = 1e9f;
        k.m.NavetanKoko = 1e6f;
        // The herd is 100 below the head limit, so buying 100 reaches the limit exactly.
        k.m.Eläinmäärät[r.laji][r.ryhmä] = enintäänPäitä - 100;
        k.valitse(r.nimi, 100);
        EXPECT_TRUE(OstaEläimiä(k.p, k.v).tehty) << r.nimi;
        EXPECT_EQ(k.m.Eläinmäärät[r.laji][r.ryhmä], enintäänPäitä);
        // Cash is kept so the check below can show that the refused purchase costs nothing.
        const float raha = k.m.Raha;
        k.valitse(r.nimi, 1);
        EXPECT_FALSE(OstaEläimiä(k.p, k.v).tehty) << r.nimi;
        // The refusal names the limit, 50000 of each kind.
        EXPECT_EQ(k.ui.viestit, std::vector<std::string>{"Tarkasta eläinten määrä!\n\nSinulla voi olla enintään "
                                                         "50000 kutakin eläintä\n\n"});
        EXPECT_EQ(k.m.Eläinmäärät[r.laji][r.ryhmä], enintäänPäitä);
        EXPECT_EQ(k.m.Raha, raha);
    }
}

TEST(AnimalTrade, BuyingPastAnActiveLimitWarnsButBuysAll)
{
    Kauppa k;
    k.m.Eläinmäärät[E::Kana][G::Naaraat] = 3;
    // 3 + 10 = 13 hens passes the limit of 5, but the species' box is not ticked, so no warning is
    // given.
    k.m.Eläimet.Raja[TeurasRaja::Kana] = "5";
    k.valitse("Kana", 10);
    EXPECT_FALSE(OstaEläimiä(k.p, k.v).rajaYlittyi); // not ticked: no warning
    k.m.Eläimet.Teuras[TeurasLaatikko::Kana] = true;
    // Ticked, the same purchase warns with the box, yet all ten are still bought: 3 + 10 + 10 =
    // 23.
    EXPECT_EQ(OstaEläimiä(k.p, k.v).rajaYlittyi, TeurasLaatikko::Kana);
    EXPECT_EQ(k.m.Eläinmäärät[E::Kana][G::Naaraat], 23);
    // With the fox box ticked and every limit at "10", 100 male foxes pass their limit.
    k.m.Eläimet.Teuras[TeurasLaatikko::Kettu] = true;
    k.m.Raha = 1000000;
    k.valitse("Uros Kettu", 100);
    EXPECT_EQ(OstaEläimiä(k.p, k.v).rajaYlittyi, TeurasLaatikko::Kettu);
    // Ten stallions only reach the limits of 10, so no warning comes and all ten are bought.
    k.valitse("Ori", 10);
    EXPECT_FALSE(OstaEläimiä(k.p, k.v).rajaYlittyi);
    EXPECT_EQ(k.m.Eläinmäärät[E::Hevonen][G::Urokset], 10);
}

// Each kind's purchase is held against its own limit box, under its species' check box, by its own
// herd: the other sex of the species stands far above every limit.
TEST(AnimalTrade, EachKindWarnsByItsOwnLimitAndBox)
{
    using R = TeurasRaja::Arvo;
    using B = TeurasLaatikko::Arvo;
    // Each kind is listed with its own limit and its species' box; both sexes of a species share
    // one box.
    struct Rivi { const char* nimi; E laji; G ryhmä; R raja; B laatikko; };
    const Rivi rivit[] = {
        {"Lehmä", E::Nauta, G::Naaraat, R::Lehmä, B::Lehmä},        {"Sonni", E::Nauta, G::Urokset, R::Sonni, B::Lehmä},
        {"Lammas", E::Lammas, G::Naaraat, R::Lammas, B::Lammas},    {"Pässi", E::Lammas, G::Urokset, R::Pässi, B::Lammas},
        {"Emakko", E::Sika, G::Naaraat, R::Sika, B::Sika},          {"Karju", E::Sika, G::Urokset, R::Karju, B::Sika},
        {"Kana", E::Kana, G::Naaraat, R::Kana, B::Kana},            {"Kukko", E::Kana, G::Urokset, R::Kukko, B::Kana},
        {"Kettu", E::Kettu, G::Naaraat, R::Kettu, B::Kettu},        {"Uros Kettu", E::Kettu, G::Urokset, R::KettuUros, B::Kettu},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        struct Asetus { bool omaLaatikko; const char* omaRaja; const char* muutRajat; bool varoitus; };
        // The herd reaches 3: a limit of 3 is not passed.
        for (Asetus a : {Asetus{true, "2", "100", true}, {true, "3", "100", false}, {false, "2", "2", false},
                         {true, "100", "2", false}}) {
            Kauppa k;
            k.m.Raha = 1e7f;
            // Every box is ticked first, so only the kind's own box setting can silence the
            // warning.
            k.m.Eläimet.Teuras.fill(true);
            k.m.Eläimet.Teuras[r.laatikko] = a.omaLaatikko;
            k.m.Eläimet.Raja.fill(a.muutRajat);
            k.m.Eläimet.Raja[r.raja] = a.omaRaja;
            k.m.Eläinmäärät[r.laji] = {200, 200, 200, 200};
            // Two head plus the one bought makes the herd of 3.
            k.m.Eläinmäärät[r.laji][r.ryhmä] = 2;
            k.valitse(r.nimi);
            const KaupanTulos tulos = OstaEläimiä(k.p, k.v);
            ASSERT_TRUE(tulos.tehty);
            EXPECT_EQ(tulos.rajaYlittyi, a.varoitus ? std::optional(r.laatikko) : std::nullopt)
                << a.omaLaatikko << " " << a.omaRaja;
        }
    }
}

TEST(AnimalTrade, SellingTheWholeHerdPassesOneMoreIsRefused)
{
    Kauppa k;
    k.m.Eläinmäärät[E::Lammas][G::Urokset] = 10;
    // Ten rams at 2000 bring 20000, so cash goes from 5 to 20005, and the whole herd may be sold.
    k.valitse("Pässi", 10);
    k.m.Raha = 5;
    EXPECT_TRUE(MyyEläimiä(k.p, k.v));
    EXPECT_EQ(k.m.Raha, 20005.0f);
    EXPECT_EQ(k.m.Eläinmäärät[E::Lammas][G::Urokset], 0);
    k.ui.äänet.clear();
    // The herd is empty now, so one more is refused with its amount named.
    k.v.määrä = 1;
    EXPECT_FALSE(MyyEläimiä(k.p, k.v));
    EXPECT_EQ(k.ui.viestit, std::vector<std::string>{"Tarkasta eläinten määrä!\n\nOlet myymässä 1 eläintä\n\n"});
    // The command's click sounds before the error sound.
    ASSERT_GE(k.ui.äänet.size(), 2u);
    EXPECT_EQ(k.ui.äänet[0].substr(0, 4), "klik");
    EXPECT_EQ(k.ui.äänet[1], "virhe");
    EXPECT_EQ(k.m.Raha, 20005.0f);
}

// Each of the twelve kinds is sold from its own herd at its own price, the first and the last too.
TEST(AnimalTrade, EachKindIsSoldFromItsOwnHerdAtItsPrice)
{
    struct Rivi { const char* nimi; E laji; G ryhmä; float hinta; };
    const Rivi rivit[] = {
        {"Lehmä", E::Nauta, G::Naaraat, 4000},   {"Sonni", E::Nauta, G::Urokset, 4000},
        {"Emakko", E::Sika, G::Naaraat, 1000},   {"Karju", E::Sika, G::Urokset, 1000},
        {"Lammas", E::Lammas, G::Naaraat, 2000}, {"Pässi", E::Lammas, G::Urokset, 2000},
        {"Kana", E::Kana, G::Naaraat, 300},      {"Kukko", E::Kana, G::Urokset, 300},
        {"Kettu", E::Kettu, G::Naaraat, 1000},   {"Uros Kettu", E::Kettu, G::Urokset, 1000},
        {"Tamma", E::Hevonen, G::Naaraat, 6000}, {"Ori", E::Hevonen, G::Urokset, 6000},
    };
    for (const Rivi& r : rivit) {
        Kauppa k;
        // Every herd starts at 20, so a sale from the wrong herd or species shows as a count other
        // than 20.
        for (auto& laji : k.m.Eläinmäärät)
            laji = {20, 20, 20, 20};
        k.valitse(r.nimi, 10);
        k.m.Raha = 5;
        EXPECT_TRUE(MyyEläimiä(k.p, k.v)) << r.nimi;
        // Money rises by ten times the kind's sale price.
        EXPECT_EQ(k.m.Raha, 5 + 10 * r.hinta) << r.nimi;
        for (int s = 0; s < EläinLaji::Lukumäärä; ++s)
            for (int g = 0; g < 4; ++g)
                EXPECT_EQ(k.m.Eläinmäärät[s][g], s == r.laji && g == r.ryhmä ? 10 : 20) << r.nimi << s << g;
    }
}

TEST(AnimalTrade, SlaughterGivesMeatBonusAndFurs)
{
    struct Case { const char* nimi; int32_t määrä; int32_t teurastajia; int32_t nahkureita; float liha; float turkit; float raha; };
    // A butcher raises the meat: 10 cows give 1260 kg instead of 900, and one rooster 17 kg
    // instead of 12. A tanner alone does not. With a tanner, foxes give two furs each at 500 per
    // fox; without one, one fur each and no fee.
    for (Case c : {Case{"Kukko", 1, 1, 0, 17, 0, 100000}, {"Lehmä", 10, 1, 0, 1260, 0, 100000},
                   {"Lehmä", 10, 0, 1, 900, 0, 100000}, {"Kettu", 10, 1, 1, 0, 20, 95000},
                   {"Uros Kettu", 10, 0, 0, 0, 10, 100000}}) {
        Kauppa k;
        k.m.Työntekijät[T::Teurastaja] = c.teurastajia;
        k.m.Työntekijät[T::Nahkuri] = c.nahkureita;
        for (auto& laji : k.m.Eläinmäärät)
            laji = {10, 0, 0, 10};
        k.valitse(c.nimi, c.määrä);
        EXPECT_TRUE(TeurastaEläimiä(k.p, k.v)) << c.nimi;
        // eläinMäärä gives the picked kind's own count, the one the slaughter takes from.
        EXPECT_EQ(eläinMäärä(k.m, eläinTyyppiNimellä(c.nimi)), 10 - c.määrä);
        EXPECT_EQ(k.m.Varasto[L::Liha], c.liha) << c.nimi;
        EXPECT_EQ(k.m.Varasto[L::Turkki], c.turkit) << c.nimi;
        EXPECT_EQ(k.m.Raha, c.raha) << c.nimi;
        // The tanner's fee message is shown exactly when money was charged.
        EXPECT_EQ(k.v.info == "Nahkuri veloitti sinua nylkemisestä 500 / kettu", c.raha < 100000) << c.nimi;
        EXPECT_EQ(test::viimeinen(k.ui.äänet).substr(0, 4), "klik");
    }
}

TEST(AnimalTrade, SlaughterRefusals)
{
    const std::string määrä = "Tarkasta eläinten määrä!\n\nEt voi teurastaa enempää eläimiä, kuin sinulla on\n\n";
    const std::string hevoset = "Hevosia ei oteta vastaan teurastamolla.";
    struct Case { const char* nimi; int32_t määrä; int32_t lauma; float kuorma; std::string viesti; };
    // The store check counts what the slaughter would add against the store size: 9930 + 80 is 10
    // over, and 9901 + 10 × 10 is 1 over. A fox adds no meat, yet a store already at 10001 is 1
    // over.
    const Case tapaukset[] = {
        {"Lehmä", 100, 10, 0, määrä},
        {"Kettu", 100, 10, 0, määrä},     // foxes above the herd are told, not passed over
        {"Tamma", 1, 0, 0, hevoset},      // so are horses with none in the stable
        {"Ori", 1, 3, 0, hevoset},
        {"Kettu", 1, 10, 10001, "Sinulla ei ole tilaa varastossa.\nVaraston koko : 10000Varastossa tavaraa : "
                                "10001Tilankäyttö ylittyy : 1"},
        {"Ori", 1, 3, 9930, "Sinulla ei ole tilaa varastossa.\nVaraston koko : 10000Varastossa tavaraa : "
                            "9930Tilankäyttö ylittyy : 10"}, // the stallion's 80 kg count first
        {"Kana", 10, 10, 9901, "Sinulla ei ole tilaa varastossa.\nVaraston koko : 10000Varastossa tavaraa : "
                               "9901Tilankäyttö ylittyy : 1"},
    };
    for (const Case& c : tapaukset) {
        Kauppa k;
        eläinMäärä(k.m, eläinTyyppiNimellä(c.nimi)) = c.lauma;
        k.m.Varasto[L::Maito] = c.kuorma;
        k.valitse(c.nimi, c.määrä);
        // The whole state is taken before the slaughter, so a refusal can be shown to change
        // nothing else.
        const Muuttujat ennen = k.m;
        EXPECT_FALSE(TeurastaEläimiä(k.p, k.v)) << c.nimi;
        EXPECT_EQ(k.ui.viestit, std::vector<std::string>{c.viesti});
        EXPECT_EQ(test::ensimmäinen(k.ui.äänet), "virhe");
        // The message text and answer are the only fields a refusal may change; they are copied
        // back before the compare.
        k.m.ViestiTeksti = ennen.ViestiTeksti;
        k.m.ViestiVastaus = ennen.ViestiVastaus;
        EXPECT_TRUE(k.m == ennen) << c.nimi;
    }
    Kauppa täsmälleen; // meat that fills the store exactly passes
    täsmälleen.m.Eläinmäärät[E::Kana][G::Naaraat] = 10;
    täsmälleen.m.Varasto[L::Maito] = 9900;
    täsmälleen.valitse("Kana", 10);
    EXPECT_TRUE(TeurastaEläimiä(täsmälleen.p, täsmälleen.v));
    // Ten hens at 10 kg bring the store to exactly 10000.
    EXPECT_EQ(täsmälleen.m.Varasto[L::Liha], 100.0f);
}
