// Hiring up to the buildings' room and the worker limit, firing and its lawsuit, and the overtime
// switches.
#include "core/workforce/hiring.h"

#include "core/state/limits.h"
#include "core/workforce/workforce_fixture.h"

#include "support/last_entry.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
using T = TyöntekijäLaji::Arvo;
using B = RakennusLaji::Arvo;

namespace {

const std::string eiRakennustaViesti = "Sinun ei kannata palkata kyseistä työntekijää, koska sinulla ei ole vielä "
                                       "edes rakennusta missä voisi tehdä töitä.";
const std::string täynnäViesti = "Olet palkkaamassa enemmän työvoimaa, kuin rakennuksellesi mahtuu työntekijöitä. "
                                 "Laajenna ensin rakennusta, ennenkuin palkkaat lisää työvoimaa.";
const std::string rajaViesti = "Sinulla voi olla enintään 1000 kutakin työntekijää. Et voi palkata enempää.";

// Hires `kertaa` times through the window's panel; the count reached.
int32_t palkkaa(Työvoimakoe& k, TyövoimaNäkymä& n, const std::string& nimi, int kertaa)
{
    ValitseLista(k.t.p, n, nimi);
    for (int i = 0; i < kertaa; ++i)
        OtaTöihin(k.t.p, n);
    return n.akkuna.työmies;
}

} // namespace

TEST(Hiring, BuildingsLimitTheirWorkers)
{
    struct Tapaus {
        const char* nimi;
        std::vector<std::pair<B, uint8_t>> tasot;
        int yrityksiä;
        int32_t palkattu;
        std::string viesti; // the last refusal, or none
        int32_t alussa = 0;
    };
    const Tapaus tapaukset[] = {
        {"Leipuri", {{B::Leipomo, 2}}, 5, 4, täynnäViesti},
        {"Leipuri", {}, 1, 0, eiRakennustaViesti},
        {"Puutarhuri", {{B::Marjatarha, 1}, {B::Kasvihuone, 3}}, 7, 6, täynnäViesti},
        {"Puutarhuri", {{B::Kasvihuone, 1}}, 2, 2, ""},
        {"Puutarhuri", {}, 1, 0, eiRakennustaViesti},
        {"Varastotyöntekijä", {{B::Pakkaamo, 5}}, 10, 10, ""},
        {"Metsuri", {}, 25, 25, ""},
        {"Vahtikoira", {}, 3, 3, ""},
        {"Metsuri", {}, 3, enintäänTyöntekijöitä, rajaViesti, enintäänTyöntekijöitä - 2}, // no building: the limit
        {"Leipuri", {{B::Leipomo, 5}}, 1, 10, täynnäViesti, 10}, // the building's room is told first
    };
    for (const Tapaus& c : tapaukset) {
        Työvoimakoe k;
        TyövoimaNäkymä n;
        for (auto [b, taso] : c.tasot)
            k.t.m.Rakennus[b] = taso;
        k.t.m.Työntekijät[työntekijäLajiNimellä(c.nimi)] = c.alussa;
        EXPECT_EQ(palkkaa(k, n, c.nimi, c.yrityksiä), c.palkattu) << c.nimi;
        EXPECT_EQ(k.t.m.Työntekijät[työntekijäLajiNimellä(c.nimi)], c.palkattu) << c.nimi;
        const bool kieltoja = !c.viesti.empty();
        EXPECT_EQ(k.t.ui.viestit.size(), kieltoja ? 1u : 0u) << c.nimi;
        if (kieltoja) {
            EXPECT_EQ(test::viimeinen(k.t.ui.viestit), c.viesti) << c.nimi;
        }
    }
}

TEST(Hiring, AHireRefreshesTheBillAndTheReadoutsARefusalNothing)
{
    Työvoimakoe k;
    TyövoimaNäkymä n;
    k.t.m.Ylityö.fill(true); // no kind without overtime: a burnout
    palkkaa(k, n, "Siivooja", 2);
    EXPECT_EQ(k.t.m.Palkat, 6000.0f);
    EXPECT_EQ(n.yhtpalk, "6000");
    EXPECT_EQ(n.Työläisiä, 2);
    EXPECT_EQ(n.Stres, "Burnout!");
    EXPECT_EQ(n.Moti, "Normaali");
    n.Stres = "vanha";
    palkkaa(k, n, "Mylläri", 1); // no mill
    EXPECT_EQ(n.Stres, "vanha");
    EXPECT_EQ(n.Työläisiä, 2);
}

// The farm's first hire rates the new staff at once: the total is written before the two ratings
// read it, and the motivation is worked out from the wages (every wage 2000 above the normal one).
TEST(Hiring, TheFirstHireIsRatedByTheNewTotal)
{
    Työvoimakoe k;
    TyövoimaNäkymä n;
    for (int kind = 1; kind < TyöntekijäLaji::Lukumäärä; ++kind)
        k.t.m.Palkka[kind] = static_cast<int16_t>(k.normaali(kind) + 2000);
    k.t.m.Ylityö.fill(true);
    ValitseLista(k.t.p, n, "Siivooja");
    n.Stres = n.Moti = "ennen";
    k.t.ui.äänet.clear();
    OtaTöihin(k.t.p, n);
    EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"siirto"});
    EXPECT_EQ(n.Työläisiä, 1);
    EXPECT_EQ(n.Stres, "Burnout!");
    EXPECT_EQ(n.Moti, "Hyvä");
}

TEST(Firing, ALawsuitOneTimeInThreeWhileThereIsCash)
{
    struct Tapaus {
        float raha;
        std::deque<float> arvot; // the roll, then the cost's draw
        float kulu;              // 0: no lawsuit
    };
    const Tapaus tapaukset[] = {
        {10000, {0.0f, 0.0f}, 3500},
        {10000, {0.3f, 0.99999994f}, 5499},
        {10000, {0.34f}, 0},  // the roll gives 2
        {0, {0.0f}, 0},       // no cash, no court
        {-500, {0.0f}, 0},
        {100, {0.1f, 0.5f}, 3510}, // the cash goes below zero
        {1, {0.0f, 0.0f}, 3500},   // any cash above 0 is enough
    };
    for (const Tapaus& c : tapaukset) {
        Työvoimakoe k;
        TyövoimaNäkymä n;
        k.t.m.Raha = c.raha;
        k.t.m.Työntekijät[T::Leipuri] = 2;
        ValitseLista(k.t.p, n, "Leipuri");
        n.Stres = "ennen";
        const uint64_t nostot = k.t.rnd.nostoja() + c.arvot.size();
        k.t.rnd.käsikirjoita(c.arvot);
        Erota(k.t.p, n);
        EXPECT_EQ(k.t.rnd.nostoja(), nostot) << c.raha;
        EXPECT_EQ(k.t.m.Työntekijät[T::Leipuri], 1);
        EXPECT_EQ(n.akkuna.työmies, 1);
        EXPECT_EQ(n.Työläisiä, 1);
        EXPECT_EQ(n.Stres, "ennen"); // only the total is refreshed
        EXPECT_EQ(k.t.m.Raha, c.raha - c.kulu) << c.raha;
        if (c.kulu == 0) {
            EXPECT_TRUE(k.t.ui.ponnahdukset.empty()) << c.raha;
            EXPECT_TRUE(k.t.m.IkkunanAvaaja.empty()) << c.raha;
            continue;
        }
        EXPECT_EQ(k.t.m.IkkunanAvaaja, "Työvoima");
        EXPECT_EQ(k.t.ui.ponnahdusKuvat, std::vector<std::string>{"\\Kuvat\\sattumat\\tuomari.jpg"});
        EXPECT_EQ(test::viimeinen(k.t.ui.ponnahdukset), oikeusjutunTeksti("Leipuri", c.kulu));
        EXPECT_EQ(test::viimeinen(k.t.ui.äänet), "Koputus");
    }
    EXPECT_EQ(oikeusjutunTeksti("Leipuri", 4321),
              "Leipuri ei ollut tyytyväinen erottamiseen ja haastoi sinut oikeuteen. Jouduit korvaamaan :4321");
}

TEST(Firing, NoWorkerRemovedNoLawsuit)
{
    Työvoimakoe k;
    TyövoimaNäkymä n;
    k.t.m.Työntekijät[T::Leipuri] = 1;
    ValitseLista(k.t.p, n, "Leipuri");
    k.t.m.Työntekijät[T::Leipuri] = 0; // quit in the wage talks; the panel still shows one
    k.t.rnd.käsikirjoita({0.0f});
    Erota(k.t.p, n);
    ValitseLista(k.t.p, n, "Traktori"); // a machine's panel shows the last kind's count
    n.akkuna.työmies = 1;
    k.t.rnd.käsikirjoita({0.0f});
    Erota(k.t.p, n);
    EXPECT_FALSE(k.t.rnd.käsikirjoitusKesken());
    EXPECT_EQ(k.t.m.Raha, 10000.0f);
    EXPECT_TRUE(k.t.ui.ponnahdukset.empty());

    // A panel showing no worker makes no roll at all.
    n.akkuna.työmies = 0;
    const uint64_t nostot = k.t.rnd.nostoja();
    Erota(k.t.p, n);
    EXPECT_EQ(k.t.rnd.nostoja(), nostot);
}

// Firing takes the worker of the kind on the panel, the first and the last kind of the order too,
// and the last worker of a kind as well.
TEST(Firing, TakesTheWorkerOfThePanelsKind)
{
    for (int32_t työssä : {3, 1})
        for (T kind : {T::Nahkuri, T::Leipuri, T::Varastotyöntekijä}) {
            Työvoimakoe k;
            TyövoimaNäkymä n;
            k.t.m.Työntekijät.fill(työssä);
            ValitseLista(k.t.p, n, std::string(työntekijänNimi[kind]));
            k.t.rnd.käsikirjoita({0.5f}); // no lawsuit
            Erota(k.t.p, n);
            for (int muu = 0; muu < TyöntekijäLaji::Lukumäärä; ++muu)
                EXPECT_EQ(k.t.m.Työntekijät[muu], muu == kind ? työssä - 1 : työssä) << kind << " " << muu;
            EXPECT_EQ(n.akkuna.työmies, työssä - 1) << kind;
            EXPECT_EQ(k.t.ui.äänet, (std::vector<std::string>{"siirto", "siirto"})); // the pick and the button
        }
}

TEST(Overtime, SwitchesTheListedKindAndRatesTheStress)
{
    Työvoimakoe k;
    TyövoimaNäkymä n;
    n.Työläisiä = 1;
    ValitseLista(k.t.p, n, "Leipuri");
    AsetaYlityö(k.t.p, n, true);
    EXPECT_TRUE(k.t.m.Ylityö[T::Leipuri]);
    EXPECT_EQ(n.akkuna.YliTyö, "Kyllä");
    EXPECT_EQ(n.Stres, "Rento meininki");
    AsetaYlityö(k.t.p, n, false);
    EXPECT_FALSE(k.t.m.Ylityö[T::Leipuri]);
    EXPECT_EQ(n.akkuna.YliTyö, "Ei");
    EXPECT_EQ(test::viimeinen(k.t.ui.äänet), "siirto");
    ValitseLista(k.t.p, n, "Nahkuri");
    AsetaYlityö(k.t.p, n, true);
    EXPECT_FALSE(k.t.m.Ylityö[T::Nahkuri]);
    EXPECT_EQ(n.akkuna.YliTyö, "Kyllä");
}

// Each trade is held by its own building: with every other building at level 5 and its own at 1 it
// takes two workers, with its own at 0 none. The trades without a building hire on a bare farm.
TEST(Hiring, EachTradeIsHeldByItsOwnBuilding)
{
    struct Rivi { const char* nimi; std::vector<B> rakennukset; };
    const Rivi rivit[] = {
        {"Nahkuri", {}}, {"Puutarhuri", {B::Marjatarha, B::Kasvihuone}}, {"Leipuri", {B::Leipomo}},
        {"Teurastaja", {B::Teurastamo}}, {"Metsuri", {}}, {"Kirvesmies", {B::Saha}}, {"Ompelija", {B::Ompelimo}},
        {"Meijerityöntekijä", {B::Meijeri}}, {"Vahtikoira", {}}, {"Siivooja", {}}, {"Mylläri", {B::Mylly}},
        {"Kirjanpitäjä", {}}, {"Tallimestari", {B::Hevostalli}}, {"Siementäjä", {}},
        {"Viinimestari", {B::Viinitehdas}}, {"Mehiläishoitaja", {B::Mehiläistarha}},
        {"Varastotyöntekijä", {B::Pakkaamo}},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.nimi);
        if (r.rakennukset.empty()) {
            Työvoimakoe k;
            TyövoimaNäkymä n;
            EXPECT_EQ(palkkaa(k, n, r.nimi, 3), 3);
            EXPECT_TRUE(k.t.ui.viestit.empty());
            continue;
        }
        for (B oma : r.rakennukset) { // the gardener: either of his two is enough
            Työvoimakoe k;
            TyövoimaNäkymä n;
            k.t.m.Rakennus.fill(5);
            for (B b : r.rakennukset)
                k.t.m.Rakennus[b] = 0;
            EXPECT_EQ(palkkaa(k, n, r.nimi, 1), 0);
            EXPECT_EQ(k.t.ui.viestit, std::vector<std::string>{eiRakennustaViesti});
            k.t.m.Rakennus[oma] = 1;
            EXPECT_EQ(palkkaa(k, n, r.nimi, 3), 2);
            EXPECT_EQ(test::viimeinen(k.t.ui.viestit), täynnäViesti);
        }
    }
}

// Overtime switches for fifteen kinds; the tanner and the dog have none.
TEST(Overtime, FifteenKindsSwitch)
{
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k) {
        Työvoimakoe t;
        TyövoimaNäkymä n;
        const std::string nimi(työntekijänNimi[k]);
        ValitseLista(t.t.p, n, nimi);
        AsetaYlityö(t.t.p, n, true);
        EXPECT_EQ(t.t.m.Ylityö[k], nimi != "Nahkuri" && nimi != "Vahtikoira") << nimi;
    }
}
