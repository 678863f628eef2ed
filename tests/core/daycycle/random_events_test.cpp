// The random events' frame, the gates of the chain, spoilage and the relatives' gifts.
#include "core/daycycle/random_events_fixture.h"

#include "core/state/limits.h"
#include "core/state/shared_rules.h"

#include <functional>

using namespace vorna;
using namespace vorna::test;

// Each pair is a starting Päivä and whether one SeuraavaPäivä step reaches the random events.
// Starts 1, 29 and 30 must skip them, while 2 and 28 show that the hook does fire on ordinary
// days.
TEST(RandomEvents, NeverOnTheDaysStepsReachingTwoThirtyOrThirtyOne)
{
    for (auto [alku, kutsuttu] : {std::pair{1, false}, {29, false}, {30, false}, {2, true}, {28, true}}) {
        TestPeli t;
        hiljainenTila(t.m);
        t.m.Päivä = static_cast<uint8_t>(alku);
        Naapurit n;
        bool kutsu = false;
        // The wrapper only records that it was called and then forwards to the real Sattumat, so
        // the day runs unchanged.
        n.Sattumat = [&](Peli& p, const Naapurit& nn) {
            kutsu = true;
            Sattumat(p, nn);
        };
        // The day cycle is built on n, so its SeuraavaPäivä goes through the recording wrapper
        // rather than the plain function.
        Päivänkulku kulku(n);
        kulku.SeuraavaPäivä(t.p);
        EXPECT_EQ(kutsu, kutsuttu) << alku;
    }
}

TEST(RandomEvents, ADayWithoutTheRollChangesOnlyTheMotivations)
{
    Sattumakoe k;
    k.t.m.Palkka[TyöntekijäLaji::Leipuri] = 3000; // the normal wages are 0: motivation 3, no talks
    k.t.m.Työntekijät[TyöntekijäLaji::Leipuri] = 1;
    k.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 4;
    // The expected farm is the start state with only the satisfaction pass applied. The equality
    // below therefore proves that Sattumat touched nothing else.
    Muuttujat odotettu = k.t.m;
    LaskeTyytyväisyys(odotettu);
    ASSERT_EQ(odotettu.Motivaatio[TyöntekijäLaji::Leipuri], 3);
    // The first draw, 0.0, is the lowest wage-talk draw possible, yet motivation 3 still blocks
    // talks, matching the {Leipuri, 3, 0.0f, false} case below.
    k.t.rnd.käsikirjoita({0.0f, 0.5f}); // the daily roll is 15
    EXPECT_EQ(Sattumat(k.t.p, k.naapurit), 0);
    // Exactly two draws are consumed, the talk check and the daily roll. Without an event day, no
    // event draws follow.
    EXPECT_EQ(k.t.rnd.nostoja(), 2u);
    EXPECT_TRUE(k.t.m == odotettu);
    EXPECT_TRUE(k.hiljaista());
    EXPECT_EQ(k.t.ui.ponnahdusKuvaTyhjennetty, 0);
    EXPECT_EQ(k.neuvotteluja, 0);
}

// An event day comes when Int(u x 29) is 0: u below 1 / 29.
TEST(RandomEvents, TheDailyRollIsOneInTwentyNine)
{
    // 0.0344 × 29 = 0.9976 truncates to 0 and gives an event day, while 0.0345 × 29 = 1.0005
    // truncates to 1 and gives none. This pins the edge tightly around 1/29.
    for (auto [u, tapahtumapäivä] : {std::pair{0.0344f, true}, {0.0345f, false}}) {
        Sattumakoe k;
        k.t.rnd.käsikirjoita({0.9f, u, 20.5f / 60.0f}); // no talks, the roll, the number 21
        // Sattumat returns the event number on an event day and 0 otherwise. Event 21 itself does
        // nothing, so only the returned number and the cleared picture show that the day was
        // taken.
        EXPECT_EQ(Sattumat(k.t.p, k.naapurit), tapahtumapäivä ? 21 : 0) << u;
        EXPECT_EQ(k.t.ui.ponnahdusKuvaTyhjennetty, tapahtumapäivä ? 1 : 0) << u;
    }
}

// The cases are read row by row. At motivation 0, a draw of 0.19 brings talks but 0.2 does not. At
// -12 even 0.99 brings them, and at 3 even 0.0 does not.
TEST(RandomEvents, WageTalksWhenTheRollAndTheMotivationsStayBelowThree)
{
    using L = TyöntekijäLaji::Arvo;
    struct Tapaus {
        L laji; // the only kind off the normal wage
        int16_t motivaatio;
        float u;
        bool neuvottelut;
    };
    for (Tapaus c : {Tapaus{L::Leipuri, 0, 0.19f, true}, {L::Leipuri, 0, 0.2f, false}, {L::Leipuri, -12, 0.99f, true},
                     {L::Leipuri, 3, 0.0f, false}, {L::Siementäjä, -12, 0.99f, true},
                     {L::Viinimestari, -12, 0.99f, false}}) { // the wine master is not counted
        Sattumakoe k;
        // Wages are set relative to the kind's own normal wage, so each 1000 above or below it
        // shifts the motivation by one, as in the 3000-over-0 setup giving 3.
        const int16_t normaali = k.t.m.NormaaliPalkka[normaaliPalkkaLajiksi[c.laji]];
        k.t.m.Palkka[c.laji] = static_cast<int16_t>(normaali + c.motivaatio * 1000);
        k.t.m.Työntekijät[c.laji] = 2;
        // -1 is a marker value. Talks overwrite Palkat, and without talks it must stay exactly -1.
        k.t.m.Palkat = -1;
        k.t.rnd.käsikirjoita({c.u, 0.5f});
        Sattumat(k.t.p, k.naapurit);
        EXPECT_EQ(k.neuvotteluja, c.neuvottelut ? 1 : 0) << c.laji << " " << c.motivaatio << " " << c.u;
        // After talks, Palkat is the two workers times the kind's wage, so a wage of normal -
        // 12000 yields twice that figure.
        EXPECT_EQ(k.t.m.Palkat, c.neuvottelut ? 2.0f * k.t.m.Palkka[c.laji] : -1.0f);
    }
}

// Each row: the number, the farm, the event's draws and whether the event happens.
struct Portti {
    const char* nimi;
    int N;
    std::function<void(Muuttujat&)> tila;
    std::initializer_list<float> arvot;
    bool tapahtuu;
};

// Each row sets a farm just inside or just outside one event's condition. For gifts, Raha plus
// Talletus decides: 59999 + 40000 = 99999 gives a gift, 100000 does not, and -1000 + 100500 =
// 99500 still does.
TEST(RandomEvents, TheGatesOfTheChain)
{
    using T = TyöntekijäLaji::Arvo;
    // A shared setup that hires one bookkeeper. It is reused as a whole setup and inside other
    // lambdas.
    auto kirjanpitäjä = [](Muuttujat& m) { m.Työntekijät[T::Kirjanpitäjä] = 1; };
    const Portti portit[] = {
        {"21 is nothing", 21, [](Muuttujat& m) { m.Raha = 50000; }, {}, false},
        {"22 is nothing", 22, [](Muuttujat&) {}, {}, false},
        {"56 is nothing", 56, [](Muuttujat& m) { m.Laidunmaa = 5; }, {}, false},
        {"60 is nothing", 60, [](Muuttujat&) {}, {}, false},
        {"gift at 99999", 9, [](Muuttujat& m) { m.Raha = 59999, m.Talletus = 40000; }, {0.1f, 0.1f, 0.1f}, true},
        {"no gift at 100000", 9, [](Muuttujat& m) { m.Raha = 60000, m.Talletus = 40000; }, {}, false},
        {"negative cash lets gifts in", 13, [](Muuttujat& m) { m.Raha = -1000, m.Talletus = 100500; }, {0.1f, 0.1f, 0.1f}, true},
        {"no theft at 8000", 19, [](Muuttujat& m) { m.Raha = 8000; }, {}, false},
        {"theft at 8001", 19, [](Muuttujat& m) { m.Raha = 8001; }, {0.0f, 0.5f, 0.5f, 0.0f}, true},
        {"no activists without animals", 23, [](Muuttujat&) {}, {}, false},
        {"activists for one young pig", 23, [](Muuttujat& m) { m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Nuoret] = 1; },
         {0.0f}, true},
        {"no dog, no dog lawsuit", 24, [](Muuttujat&) {}, {}, false},
        {"no fox lawsuit with two foxes", 25, [](Muuttujat& m) {
             // Two vixens are not enough for the fox lawsuit, while the tanner row below uses five
             // to isolate the tanner as the blocker.
             m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 2;
         }, {}, false},
        {"no forester's lawsuit without a forest", 26, [](Muuttujat& m) { m.Työntekijät[T::Metsuri] = 1; }, {}, false},
        {"no forester's lawsuit without a forester", 26, [](Muuttujat& m) { m.Metsä = 5; }, {}, false},
        {"no pig lawsuit without manure", 27, [](Muuttujat& m) {
             // Five sows and Kunto 50 but no fertilizer in stock: the missing manure alone must
             // keep event 27 quiet.
             m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = 5, m.Kunto = 50;
         }, {}, false},
        {"no fox lawsuit with a tanner", 25, [](Muuttujat& m) {
             m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 5;
             // Five vixens would otherwise be the lawsuit farm; a single tanner is what blocks it
             // here.
             m.Työntekijät[T::Nahkuri] = 1;
         }, {}, false},
        {"tax lawsuit only above 100000", 28, [](Muuttujat& m) { m.Raha = 100000; }, {}, false},
        {"tax lawsuit at 100001", 28, [](Muuttujat& m) { m.Raha = 100001; }, {0.5f}, true},
        {"refund with a bookkeeper at 19999", 34, [&](Muuttujat& m) { kirjanpitäjä(m), m.Raha = 19999; }, {0.5f}, true},
        {"no refund at 20000", 35, [&](Muuttujat& m) { kirjanpitäjä(m), m.Raha = 20000; }, {}, false},
        {"no refund without a bookkeeper", 34, [](Muuttujat&) {}, {}, false},
        {"a loss without a bookkeeper", 36, [](Muuttujat&) {}, {0.5f}, true},
        {"no loss with a bookkeeper", 37, kirjanpitäjä, {}, false},
        {"a resignation without a bookkeeper", 29, [](Muuttujat& m) { m.Työntekijät[T::Leipuri] = 1; }, {0.5f}, true},
        {"no resignation with a bookkeeper", 29, [&](Muuttujat& m) { kirjanpitäjä(m), m.Työntekijät[T::Leipuri] = 1; }, {}, false},
        {"no resignation without the worker", 33, [](Muuttujat&) {}, {}, false},
        {"hygiene needs Kunto above 90", 43, [](Muuttujat& m) { m.Kunto = 90, m.Työntekijät[T::Siivooja] = 1; }, {}, false},
        {"hygiene at 91", 43, [](Muuttujat& m) { m.Kunto = 91, m.Työntekijät[T::Siivooja] = 1; }, {0.5f}, true},
        {"hygiene needs cash below 50000", 43, [](Muuttujat& m) {
             // Kunto 95 and a cleaner pass the other hygiene gates, so cash at 50000 is the only
             // thing stopping the event.
             m.Kunto = 95, m.Työntekijät[T::Siivooja] = 1, m.Raha = 50000;
         }, {}, false},
        {"no protection money at 10000", 51, [](Muuttujat& m) {
             // These four rows share the 20000 / 20 / 300 / 300 farm and each lowers exactly one
             // of cash, barn, silo or store. Each of those values alone must block event 51.
             m.Raha = 10000, m.NavetanKoko = 20, m.SiilonKoko = 300, m.VarastonKoko = 300;
         }, {}, false},
        {"no protection money with a barn of 15", 51, [](Muuttujat& m) {
             m.Raha = 20000, m.NavetanKoko = 15, m.SiilonKoko = 300, m.VarastonKoko = 300;
         }, {}, false},
        {"no protection money with a silo of 200", 51, [](Muuttujat& m) {
             m.Raha = 20000, m.NavetanKoko = 20, m.SiilonKoko = 200, m.VarastonKoko = 300;
         }, {}, false},
        {"no protection money with a store of 200", 51, [](Muuttujat& m) {
             m.Raha = 20000, m.NavetanKoko = 20, m.SiilonKoko = 300, m.VarastonKoko = 200;
         }, {}, false},
        {"storm on a day of thunder", 53, [](Muuttujat& m) { m.SäänKuva = SääKuva::Ukkonen; }, {0.1f, 0.1f, 0.1f, 0.1f}, true},
        {"storm on a day of hail", 53, [](Muuttujat& m) { m.SäänKuva = SääKuva::Raekuuro; }, {0.1f, 0.1f, 0.1f, 0.1f}, true},
        {"no storm on a rainy day", 53, [](Muuttujat& m) { m.SäänKuva = SääKuva::Sateinen; }, {}, false},
        {"nothing breaks without equipment", 54, [](Muuttujat&) {}, {}, false},
        {"no escape without pasture", 55, [](Muuttujat&) {}, {}, false},
        {"no escape in winter", 55, [](Muuttujat& m) { m.Laidunmaa = 5, m.Vuodenaika = "Talvi"; }, {}, false},
        // The number after each single event is not that event's, though its farm is there.
        {"24 is no activists'", 24, [](Muuttujat& m) { m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 1; },
         {}, false},
        {"26 is no fox lawsuit", 26, [](Muuttujat& m) {
             // Three vixens, run under 26, which is the forester's number, so the fox farm must
             // not leak into the next event.
             m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] = 3;
         }, {}, false},
        {"27 is no forester's lawsuit", 27, [](Muuttujat& m) { m.Metsä = 1, m.Työntekijät[T::Metsuri] = 1; }, {}, false},
        {"28 is no pig lawsuit", 28, [](Muuttujat& m) {
             // The pig-lawsuit farm of fertilizer, a sow and low Kunto, run at 28, whose tax
             // lawsuit only starts above 100000 in cash.
             m.Varasto[TuoteLaji::Lannoite] = 1, m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = 1, m.Kunto = 59;
         }, {}, false},
        {"29 is no tax lawsuit", 29, [](Muuttujat& m) { m.Raha = 200000; }, {}, false},
        {"36 is no refund", 36, kirjanpitäjä, {}, false},
        {"43 is no disease", 43, [](Muuttujat& m) {
             // A dirty farm with cows, run at 43, where hygiene needs Kunto above 90, so Kunto 10
             // must give nothing.
             m.Kunto = 10, m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 5;
         }, {}, false},
        {"44 is no hygiene praise", 44, [](Muuttujat& m) { m.Kunto = 95, m.Työntekijät[T::Siivooja] = 1; },
         {0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
          0.5f}, false}, // the accident strikes the tanner's number, and there is no tanner
        {"52 is no protection money", 52, [](Muuttujat& m) {
             // Event 52 still consumes two draws on this farm, yet neither the farm nor the event
             // lines may change.
             m.Raha = 20000, m.NavetanKoko = 20, m.SiilonKoko = 300, m.VarastonKoko = 300;
         }, {0.0f, 0.0f}, false}, // the hunters find no cows
        {"54 is no storm", 54, [](Muuttujat& m) { m.SäänKuva = SääKuva::Ukkonen; }, {}, false},
        {"55 is no breakdown", 55, [](Muuttujat& m) { m.Tarvikkeet.Tavarat = {"Kaivo"}; }, {}, false},
    };
    for (const Portti& p : portit) {
        Sattumakoe k;
        p.tila(k.t.m);
        // A snapshot of the farm before the run. Silent rows must leave it equal, not merely
        // produce no event line.
        const Muuttujat ennen = k.t.m;
        // aja forces event N with the row's draws, and the returned number must be N itself
        // whether or not the event fires.
        EXPECT_EQ(k.aja(p.N, p.arvot), p.N) << p.nimi;
        EXPECT_EQ(!k.t.ui.tapahtumat.empty(), p.tapahtuu) << p.nimi;
        EXPECT_EQ(k.t.ui.ponnahdusKuvaTyhjennetty, 1) << p.nimi; // no earlier picture stays
        if (!p.tapahtuu) {
            EXPECT_TRUE(k.hiljaista()) << p.nimi;
            EXPECT_TRUE(k.t.m == ennen) << p.nimi;
        }
    }
}

TEST(RandomEvents, SpoilageByTheAnimalsCondition)
{
    struct Tapaus {
        int16_t kunto;
        float mahdollisuus;
        bool pilaantuu;
    };
    // At Kunto 19 and at 0, even a 0.999 chance draw spoils. At 100 the edge lies between 0.09
    // (spoils) and 0.1 (does not), and at 50 a draw of 0.19 still spoils.
    for (Tapaus c : {Tapaus{19, 0.999f, true}, {0, 0.999f, true}, {100, 0.09f, true}, {100, 0.1f, false}, {50, 0.19f, true}}) {
        Sattumakoe k;
        k.t.m.Kunto = c.kunto;
        k.t.m.Varasto[TuoteLaji::Maito] = 40;
        // The product draw exists only when spoilage passes: 0.15 × 9 = 1.35 floors to 1, the
        // second product in SpoilageOfEachProduct's order, which is milk.
        if (c.pilaantuu)
            k.aja(4, {c.mahdollisuus, 0.15f}); // the product draw 1: milk
        else
            k.aja(4, {c.mahdollisuus});
        // Spoilage empties the chosen stock completely, from 40 to 0, rather than removing a part
        // of it.
        EXPECT_EQ(k.t.m.Varasto[TuoteLaji::Maito], c.pilaantuu ? 0.0f : 40.0f) << c.kunto << " " << c.mahdollisuus;
        if (c.pilaantuu) {
            EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Maitosi pilaantui säiliössä!"});
            EXPECT_EQ(k.kuva(), sattumaKuva("pilaantunut.jpg"));
            EXPECT_EQ(k.teksti(), "Varastosi on niin likainen että maitosi pilaantuivat. Kannattaisi palkata enemmän siivoojia.");
        }
    }
}

TEST(RandomEvents, SpoilageOfAProductOutOfStockDoesNothing)
{
    Sattumakoe k;
    k.t.m.Varasto[TuoteLaji::Kananmuna] = 0;
    k.t.m.Varasto[TuoteLaji::Maito] = 40;
    const Muuttujat ennen = k.t.m;
    // Both draws are 0.0, so the chance passes and the first product, eggs, is picked. With no
    // eggs, nothing happens, and the stocked milk is not spoiled in their place.
    k.aja(1, {0.0f, 0.0f}); // eggs
    EXPECT_TRUE(k.hiljaista());
    EXPECT_TRUE(k.t.m == ennen);

    Sattumakoe yksi; // one egg is stock enough to spoil
    yksi.t.m.Varasto[TuoteLaji::Kananmuna] = 1;
    yksi.aja(1, {0.0f, 0.0f});
    EXPECT_EQ(yksi.t.m.Varasto[TuoteLaji::Kananmuna], 0.0f);
    EXPECT_EQ(yksi.t.ui.tapahtumat, std::vector<std::string>{"Kananmunasi pilaantuivat!"});
}

TEST(RandomEvents, ProductGifts)
{
    Sattumakoe k;
    // 0.6 picks the second picture and 0.0 the first giver. The three amounts follow in order:
    // milk 0.99 gives its top of 5, cheese 0.0 gives 1, and bread 1 + floor(0.5 × 4) gives 3.
    k.aja(12, {0.6f, 0.0f, 0.99f, 0.0f, 0.5f});
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Mummosi kävi sinulle kaupassa."});
    EXPECT_EQ(k.teksti(), "Mummosi kävi sinulle kaupassa.");
    EXPECT_EQ(k.kuva(), sattumaKuva("suku2.jpg"));
    EXPECT_EQ(k.t.m.Varasto[TuoteLaji::Maito], 5.0f);
    EXPECT_EQ(k.t.m.Varasto[TuoteLaji::Juusto], 1.0f);
    EXPECT_EQ(k.t.m.Varasto[TuoteLaji::Leipä], 3.0f);

    Sattumakoe liha;
    // Picture draw 0.0, then 0.99 picks the twelfth giver, Tuttavasi, and 0.99 gives the meat's
    // top of 20. Event 10 shows the hunter's picture whatever the picture draw.
    liha.aja(10, {0.0f, 0.99f, 0.99f});
    EXPECT_EQ(liha.teksti(), "Tuttavasi oli käynyt hirvimetsällä ja antoi sinulle lihaa");
    EXPECT_EQ(liha.kuva(), sattumaKuva("Metsästäjä.jpg"));
    EXPECT_EQ(liha.t.m.Varasto[TuoteLaji::Liha], 20.0f);
}

TEST(RandomEvents, AnimalGiftsNeedRoomInTheBarn)
{
    struct Tapaus {
        float raha;
        int32_t eläimiä; // in a barn of 10
        float k;
        int32_t annetut;
    };
    // Draw 0.9 gives 3 hens, plus one more when cash is below 1000. With 5 young cattle all 4 fit,
    // but with 6 the gift of 4 is refused outright rather than cut down, while 3 still fit.
    for (Tapaus c : {Tapaus{500, 5, 0.9f, 4}, {500, 6, 0.9f, 0}, {5000, 6, 0.9f, 3}, {5000, 12, 0.0f, 0},
                     {1000, 6, 0.9f, 3}}) { // the extra animal comes only below 1000
        Sattumakoe k;
        k.t.m.Raha = c.raha;
        k.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Nuoret] = c.eläimiä;
        // 0.1 × 12 = 1.2 picks the second giver, Setäsi.
        k.aja(15, {0.0f, 0.1f, c.k});
        EXPECT_EQ(k.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat], c.annetut) << c.raha << " " << c.eläimiä;
        EXPECT_EQ(k.t.ui.tapahtumat.size(), c.annetut > 0 ? 1u : 0u);
        if (c.annetut > 0)
            EXPECT_EQ(k.teksti(), "Setäsi antoi sinulle kanoja.");
        else
            EXPECT_TRUE(k.hiljaista());
    }
    Sattumakoe lammas; // one sheep needs two free places
    lammas.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 8;
    lammas.aja(16, {0.0f, 0.0f});
    EXPECT_EQ(lammas.t.m.Eläinmäärät[EläinLaji::Lammas][EläinRyhmä::Naaraat], 1);
    // The same farm is run again, now holding the first sheep and 9 hens. Too little room means
    // the count stays at one.
    lammas.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 9;
    lammas.aja(16, {0.0f, 0.0f});
    EXPECT_EQ(lammas.t.m.Eläinmäärät[EläinLaji::Lammas][EläinRyhmä::Naaraat], 1);
    Sattumakoe pyöristys; // a barn of 1.6 has 2 free places, rounded: room for one sheep
    pyöristys.t.m.NavetanKoko = 1.6f;
    pyöristys.aja(16, {0.0f, 0.0f});
    EXPECT_EQ(pyöristys.t.m.Eläinmäärät[EläinLaji::Lammas][EläinRyhmä::Naaraat], 1);
    Sattumakoe täysi; // a herd at the head limit takes only what fits
    // The barn is made huge so only the head limit binds. Draw 0.9 with cash 500 would give 4
    // hens, but only 2 fit under enintäänPäitä, so the gift is clipped here instead of refused.
    täysi.t.m.NavetanKoko = 1e6f;
    täysi.t.m.Raha = 500;
    täysi.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = enintäänPäitä - 2;
    täysi.aja(15, {0.0f, 0.1f, 0.9f});
    EXPECT_EQ(täysi.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat], enintäänPäitä);
    EXPECT_EQ(täysi.teksti(), "Setäsi antoi sinulle kanoja.");
}

// Each product the spoilage can pick: its line, its popup text, its picture.
TEST(RandomEvents, SpoilageOfEachProduct)
{
    using L = TuoteLaji::Arvo;
    struct Rivi { L tuote; const char* rivi; const char* teksti; };
    const Rivi rivit[] = {
        {L::Kananmuna, "Kananmunasi pilaantuivat!",
         "Varastosi on niin likainen, että kananmunasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
        {L::Maito, "Maitosi pilaantui säiliössä!",
         "Varastosi on niin likainen että maitosi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
        {L::Juusto, "Juustosi pilaantui varastossa!",
         "Varastosi on niin likainen että juustosi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
        {L::Leipä, "Leipäsi homehtuivat varastossa!",
         "Varastosi on niin likainen että leipäsi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
        {L::Vihannes, "Vihanneksesi pilaantuivat varastossa!",
         "Varastosi on niin likainen että vihanneksesi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
        {L::Liha, "Lihasi pilaantui varastossa!",
         "Varastosi on niin likainen että lihasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
        {L::Makkara, "Makkarasi pilaantuivat varastossa!",
         "Varastosi on niin likainen että makkarasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
        {L::Leivos, "Leivoksesi pilaantuivat varastossa!",
         "Varastosi on niin likainen että leivoksesi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
        {L::Marja, "Marjasi pilaantuivat varastossa!",
         "Varastosi on niin likainen että marjasi pilaantuivat. Kannattaisi palkata enemmän siivoojia."},
    };
    for (int y = 0; y < 9; ++y) {
        const Rivi& r = rivit[y];
        Sattumakoe k;
        // At Kunto 0 spoilage always happens, so the 0.5 chance draw never decides the case.
        k.t.m.Kunto = 0;
        for (const Rivi& muu : rivit)
            k.t.m.Varasto[muu.tuote] = 40;
        // (y + 0.5) / 9 is the middle of row y's ninth. For example, y = 3 gives 3.5 / 9, and
        // times 9 that is 3.5, which picks Leipä.
        k.aja(8, {0.5f, (static_cast<float>(y) + 0.5f) / 9});
        for (const Rivi& muu : rivit)
            EXPECT_EQ(k.t.m.Varasto[muu.tuote], muu.tuote == r.tuote ? 0.0f : 40.0f) << y << " " << muu.tuote;
        EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{r.rivi}) << y;
        EXPECT_EQ(k.teksti(), r.teksti) << y;
        EXPECT_EQ(k.kuva(), sattumaKuva("pilaantunut.jpg")) << y;
    }
}

// The twelve givers by their draw, and the relatives' two pictures.
TEST(RandomEvents, GiftGivers)
{
    const char* antajat[12] = {"Mummosi", "Setäsi", "Serkkusi", "Veljesi", "Kaverisi", "Enosi",
                               "Siskosi", "Naapurisi", "Tätisi", "Vaarisi", "Sukulaisesi", "Tuttavasi"};
    for (int r = 1; r <= 12; ++r) {
        // The first draw picks the picture by floor(u × 2): 0.6 gives 1, the second picture, for
        // even r, and 0.4 gives 0 for odd r.
        const bool toinen = r % 2 == 0;
        Sattumakoe k;
        // (r - 0.5) / 12 lands in the middle of giver r's twelfth; r = 5 gives 4.5 / 12, which
        // picks Kaverisi. The final 0.0 is the bread amount.
        k.aja(13, {toinen ? 0.6f : 0.4f, (static_cast<float>(r) - 0.5f) / 12, 0.0f}); // floor(u × 2)
        EXPECT_EQ(k.teksti(), std::string(antajat[r - 1]) + " oli leiponut sinulle leipää.");
        EXPECT_EQ(k.kuva(), sattumaKuva(toinen ? "suku2.jpg" : "suku.jpg")) << r;
    }
}

// Each gift number: its words, what it adds (a stock, or the adult females of a species) and the
// range of its draw. Grandmother gives, on a farm with cash enough and an empty barn of ten.
TEST(RandomEvents, GiftsByNumber)
{
    using L = TuoteLaji::Arvo;
    using E = EläinLaji::Arvo;
    // kohde encodes two kinds of target. Below 100 it is a product index, and 100 or more is 100
    // plus the species index.
    struct Lisäys { int kohde; float pienin, suurin; }; // kohde: a product, or 100 + species
    struct Rivi { int N; const char* pääte; std::vector<Lisäys> lisäykset; };
    const Rivi rivit[] = {
        {9, " kutoi sinulle villapaitoja", {{L::Vaate, 2, 6}}},
        {10, " oli käynyt hirvimetsällä ja antoi sinulle lihaa", {{L::Liha, 1, 20}}},
        {11, " toi sinulle ylimääräisiä lautoja.", {{L::Lauta, 2, 20}}},
        {12, " kävi sinulle kaupassa.", {{L::Maito, 1, 5}, {L::Juusto, 1, 3}, {L::Leipä, 1, 4}}},
        {13, " oli leiponut sinulle leipää.", {{L::Leipä, 1, 15}}},
        {14, " keräsi sinulle vihanneksia.", {{L::Vihannes, 2, 15}}},
        {15, " antoi sinulle kanoja.", {{100 + E::Kana, 1, 3}}},
        {16, " antoi sinulle lampaan.", {{100 + E::Lammas, 1, 1}}},
        {17, " antoi sinulle sikojaan.", {{100 + E::Sika, 1, 3}}},
        {18, " antoi sinulle kettujaan.", {{100 + E::Kettu, 1, 3}}},
    };
    for (const Rivi& r : rivit)
        for (float u : {0.0f, 0.99999994f}) {
            SCOPED_TRACE(std::to_string(r.N) + " u " + std::to_string(u));
            Sattumakoe k;
            // The picture draw 0.1 selects the first picture and the giver draw 0.0 selects
            // Mummosi. One amount draw per addition follows.
            std::vector<float> arvot = {0.1f, 0.0f};
            // Event 16 always gives exactly one sheep, so it takes no amount draw at all.
            if (r.N != 16)
                arvot.insert(arvot.end(), r.lisäykset.size(), u);
            // The prefix is the no-talks draw, the event-day roll, and the event number. For
            // example, N = 12 gives 11.5 / 60, which times 60 is 11.5 and selects 12.
            std::deque<float> kaikki{0.9f, 0.0f, (static_cast<float>(r.N) - 0.5f) / 60.0f};
            kaikki.insert(kaikki.end(), arvot.begin(), arvot.end());
            k.t.rnd.käsikirjoita(kaikki);
            Sattumat(k.t.p, k.naapurit);
            // All scripted draws must be used, and the count check below also forbids any extra
            // draw.
            EXPECT_FALSE(k.t.rnd.käsikirjoitusKesken());
            EXPECT_EQ(k.t.rnd.nostoja(), kaikki.size()); // no draw for a product an animal gift lacks
            const std::string teksti = std::string("Mummosi") + r.pääte;
            EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{teksti});
            EXPECT_EQ(k.teksti(), teksti);
            EXPECT_EQ(k.kuva(), sattumaKuva(r.N == 10 ? "Metsästäjä.jpg" : "suku.jpg"));
            for (const Lisäys& l : r.lisäykset) {
                // 0.0 must give each range's low end and 0.99999994, the largest float below 1,
                // its high end. Hens reaching exactly 3 shows no extra animal is added at this
                // farm's cash.
                const float odotettu = u > 0 ? l.suurin : l.pienin;
                // Animal gifts land only in group 0 of the species, and every other group stays at
                // zero.
                if (l.kohde >= 100) {
                    for (int ryhmä = 0; ryhmä < 4; ++ryhmä)
                        EXPECT_EQ(k.t.m.Eläinmäärät[l.kohde - 100][ryhmä], ryhmä == 0 ? odotettu : 0) << ryhmä;
                } else {
                    EXPECT_EQ(k.t.m.Varasto[l.kohde], odotettu) << l.kohde;
                }
            }
        }
}
