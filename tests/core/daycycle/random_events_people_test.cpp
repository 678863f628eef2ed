// Resignations, animal diseases, the hygiene praise, work accidents and protection money.
#include "core/daycycle/random_events_fixture.h"

#include "core/state/numerics.h"

#include <tuple>
#include <vector>

using namespace vorna;
using namespace vorna::test;

// Draw 0.5 sets the compensation to floor(0.5 × 1000) + 500 = 1000, taken from cash of 100 with no
// floor at zero.
TEST(RandomEventPeople, TheOnlyWorkerQuitsAndThePayMayTakeTheCashBelowZero)
{
    Sattumakoe k;
    k.t.m.Raha = 100;
    k.t.m.Työntekijät[TyöntekijäLaji::Siivooja] = 1;
    k.aja(31, {0.5f});
    EXPECT_EQ(k.t.m.Työntekijät[TyöntekijäLaji::Siivooja], 0);
    EXPECT_EQ(k.t.m.Raha, -900.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Siivoojasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi"});
    EXPECT_EQ(k.teksti(), "Siivoojasi jätti lakimiehellesi 1000 korvaukset ja otti lopputilin työpaikastasi");
    EXPECT_EQ(k.kuva(), sattumaKuva("lakimies.jpg"));
    // A resignation plays no sound.
    EXPECT_TRUE(k.t.ui.äänet.empty());

    Sattumakoe ylin; // the compensation is floor(r × 1000) + 500, at most 1499
    ylin.t.m.Työntekijät[TyöntekijäLaji::Siivooja] = 1;
    ylin.aja(31, {0.99999994f});
    EXPECT_EQ(ylin.t.m.Raha, 5000.0f - 1499);
}

TEST(RandomEventPeople, DiseaseByTheAnimalsCondition)
{
    struct Tapaus {
        int16_t kunto;
        int32_t kanoja;
        std::initializer_list<float> arvot;
        int32_t jäljellä;
    };
    for (Tapaus c : {Tapaus{50, 10, {}, 10},                      // 50 is clean enough
                     {49, 10, {0.25f}, 10},                       // one in four at 40..49
                     {49, 10, {0.2f, 0.5f, 0.5f, 0.7f}, 8},
                     {20, 10, {0.6f}, 10},                        // one in two at 20..29
                     {19, 10, {0.0f, 0.9f, 0.0f, 0.0f}, 7},       // floor(0.9 × 10 \ 3) + 1 = 3 die
                     {19, 5, {0.99f, 0.99f, 0.0f, 0.0f}, 4},      // certain below 20; 2..5 lose one
                     {19, 2, {0.99f, 0.99f, 0.0f, 0.0f}, 1},
                     {0, 1, {0.0f}, 1}}) {                        // one hen is left alone
        Sattumakoe k;
        k.t.m.Kunto = c.kunto;
        k.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = c.kanoja;
        k.aja(38, c.arvot);
        EXPECT_EQ(k.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat], c.jäljellä) << c.kunto << " " << c.kanoja;
        // One sound plays only when hens die.
        EXPECT_EQ(k.t.ui.äänet.size(), c.jäljellä < c.kanoja ? 1u : 0u);
    }
}

TEST(RandomEventPeople, DiseaseWithTheAnimalInsurance)
{
    Sattumakoe k;
    k.t.m.Kunto = 49;
    k.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 10;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Eläin] = true;
    k.aja(42, {0.2f, 0.5f, 0.5f, 0.7f}); // two cows die, 3000 × 2 + 1000 paid
    EXPECT_EQ(k.t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat], 8);
    // floor(0.5 × 6000) for each of the two cows plus the fixed 1000 is 7000, on top of 5000. The
    // factor 6000 matches the top of 6999 below.
    EXPECT_EQ(k.t.m.Raha, 12000.0f);
    EXPECT_EQ(k.t.ui.tapahtumat,
              std::vector<std::string>{"Tilallasi on esiintynyt Lehmillä tautia! Lehmiä menehtyi tautiin."});
    EXPECT_EQ(k.teksti(), "Lehmilläsi epäiltiin olevan BSE tartunta ja osa niistä päätyi teurastamolle."
                          "Vakuutuksesi korvasi 7000");
    EXPECT_EQ(k.kuva(), sattumaKuva("Tauti.jpg"));
    // 0.7 gives the first picture, Tauti.jpg, and a disease with deaths plays this one sound.
    EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"Kärpänen"});
}

TEST(RandomEventPeople, HygienePraisePaysAGrant)
{
    Sattumakoe k;
    k.t.m.Kunto = 95;
    k.t.m.Työntekijät[TyöntekijäLaji::Siivooja] = 1;
    // With Kunto 95 and a cleaner, the grant is floor(0.0 × 4000) + 500 = 500.
    k.aja(43, {0.0f});
    EXPECT_EQ(k.t.m.Raha, 5500.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Tilan hygienia huippuluokkaa"});
    EXPECT_EQ(k.teksti(), "Terveysviranomaiset kävivät tilallasi ja kehuivat tilasi hygienian taivaisiin! "
                          "Sait lisätukea :500");
    EXPECT_EQ(k.kuva(), sattumaKuva("lakimies.jpg"));

    Sattumakoe ylin; // the grant is floor(r × 4000) + 500, at most 4499
    ylin.t.m.Kunto = 95;
    ylin.t.m.Työntekijät[TyöntekijäLaji::Siivooja] = 1;
    ylin.aja(43, {0.99999994f});
    EXPECT_EQ(ylin.t.m.Raha, 5000.0f + 4499);
}

namespace {

// An accident day: injury 1, cost 1100 (or by the draw `kulu`), worker number w, then one roll of
// 0.5 per kind tested.
void tapaturma(Sattumakoe& k, int w, bool talvi, float kulu = 0.5f)
{
    // Draws: injury, cost floor(r × 2000) + 100 (1100 at 0.5), then the worker number floor(r ×
    // 15) + 1, placed mid-step at (w − 0.5) / 15.
    std::vector<float> arvot{0.0f, kulu, (static_cast<float>(w) - 0.5f) / 15.0f};
    // Winter takes two fewer 0.5 rolls than summer. The draw-count check below fails if this
    // number is off.
    arvot.resize(arvot.size() + (talvi ? 14 : 16), 0.5f);
    if (talvi)
        k.t.m.Vuodenaika = "Talvi";
    // The three leading draws bring Sattumat to event 44: 43.5 / 60 × 60 = 43.5 floors to 43, plus
    // one.
    std::deque<float> kaikki{0.9f, 0.0f, 43.5f / 60.0f};
    kaikki.insert(kaikki.end(), arvot.begin(), arvot.end());
    // The draw count is taken before the run, so the check after it shows exactly the scripted
    // number of draws was used.
    const uint64_t odotetut = k.t.rnd.nostoja() + kaikki.size();
    k.t.rnd.käsikirjoita(kaikki);
    EXPECT_EQ(Sattumat(k.t.p, k.naapurit), 44);
    EXPECT_EQ(k.t.rnd.nostoja(), odotetut);
}

} // namespace

// Each case employs one worker of its kind, paid motivation × 1000. With every roll at 0.5,
// motivation 2 is spared while 1 and 0 are hurt. A gardener is rolled only outside winter.
TEST(RandomEventPeople, AWorkAccidentHurtsTheDrawnKind)
{
    using T = TyöntekijäLaji::Arvo;
    struct Tapaus {
        const char* nimi;
        int w;
        T laji;
        int16_t motivaatio;
        bool talvi;
        bool sattuu;
    };
    for (Tapaus c : {Tapaus{"a tanner's motivation stays 0", 1, T::Nahkuri, 0, false, true},
                     {"a motivation of 2 and the roll 2", 10, T::Siivooja, 2, false, false},
                     {"a motivation of 1 is always hurt", 10, T::Siivooja, 1, false, true},
                     {"nobody of the drawn kind", 10, T::Leipuri, 0, false, false},
                     {"a gardener in summer", 2, T::Puutarhuri, 0, false, true},
                     {"no gardener in winter", 2, T::Puutarhuri, 0, true, false}}) {
        Sattumakoe k;
        k.t.m.Työntekijät[c.laji] = 1;
        k.t.m.Palkka[c.laji] = static_cast<int16_t>(c.motivaatio * 1000);
        tapaturma(k, c.w, c.talvi);
        // A hurt worker costs the 1100 hospital bill, 5000 − 1100; a spared one costs nothing.
        EXPECT_EQ(k.t.m.Raha, c.sattuu ? 3900.0f : 5000.0f) << c.nimi;
        EXPECT_EQ(k.t.ui.äänet.size(), c.sattuu ? 1u : 0u) << c.nimi;
        if (c.sattuu) {
            EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Työtapaturma, jouduit korvaamaan 1100"});
            EXPECT_EQ(k.kuva(), sattumaKuva("tapaturma.jpg"));
            EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"Sairas"});
        } else {
            // No accident leaves no event line, picture or sound.
            EXPECT_TRUE(k.hiljaista()) << c.nimi;
        }
    }
}

TEST(RandomEventPeople, TheBeekeeperIsNeverTheDrawnWorker)
{
    Sattumakoe molemmat; // 15 is the wine master's: one victim, one charge
    molemmat.t.m.Työntekijät[TyöntekijäLaji::Viinimestari] = 1;
    molemmat.t.m.Työntekijät[TyöntekijäLaji::Mehiläishoitaja] = 1;
    tapaturma(molemmat, 15, false);
    EXPECT_EQ(molemmat.t.m.Raha, 3900.0f);
    EXPECT_EQ(molemmat.teksti(), "Viinimestari oli loukannut työpaikalla itsensä, jouduit korvaamaan sairaalamaksuja 1100");

    Sattumakoe mehiläiset;
    mehiläiset.t.m.Työntekijät[TyöntekijäLaji::Mehiläishoitaja] = 1;
    // Every worker number 1..15 is tried on the same farm. None names the beekeeper, so cash and
    // screen stay untouched across all fifteen runs.
    for (int w = 1; w <= 15; ++w)
        tapaturma(mehiläiset, w, false);
    EXPECT_EQ(mehiläiset.t.m.Raha, 5000.0f);
    EXPECT_TRUE(mehiläiset.hiljaista());
}

// The hospital costs floor(r × 2000) + 100: at most 2099.
TEST(RandomEventPeople, TheHospitalCostsAtMost2099)
{
    Sattumakoe k;
    k.t.m.Työntekijät[TyöntekijäLaji::Nahkuri] = 1;
    // floor(0.99999994 × 2000) = 1999, plus 100.
    tapaturma(k, 1, false, 0.99999994f);
    EXPECT_EQ(k.t.m.Raha, 5000.0f - 2099);
}

// Three tanners, insured: no hospital bill is charged, and both texts name the insurance.
TEST(RandomEventPeople, TheAccidentInsurancePaysTheHospital)
{
    Sattumakoe k;
    k.t.m.Työntekijät[TyöntekijäLaji::Nahkuri] = 3;
    k.t.m.Pankki.Vakuutus[VakuutusLaji::Työ] = true;
    tapaturma(k, 1, false);
    EXPECT_EQ(k.t.m.Raha, 5000.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Työtapaturma, vakuutus korvasi sairaalakulut."});
    EXPECT_EQ(k.teksti(), "Nahkuri oli loukannut työpaikalla itsensä, vakuutus korvasi tapaturman.");
}

namespace {

// Sets a farm well above the racketeers' limits, which the next test probes one above each: cash
// 10000, barn 15, silo and store 200.
void rikasTila(Muuttujat& m)
{
    m.Raha = 20000;
    m.NavetanKoko = 20;
    m.SiilonKoko = 300;
    m.VarastonKoko = 300;
}

} // namespace

TEST(RandomEventPeople, PayingProtectionMoney)
{
    Sattumakoe k;
    rikasTila(k.t.m);
    // The queued answer accepts the demand; an empty queue refuses it, as in the refusal tests.
    k.t.ui.vastaukset = {"Kyllä"};
    // The sum is 2000 × 0.5 + 500; the question creates the message window (a draw), its answer
    // clicks and the window draws its next background.
    k.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.2f});
    EXPECT_EQ(k.t.ui.viestit, std::vector<std::string>{
        "Sinun olisi syytä maksaa suojelurahoja jottei tilasi pala niin herkästi\nMaksatko 1500 ?"});
    EXPECT_EQ(k.t.m.ViestiTyyppi, 1);
    // 20000 − (round(2000 × 0.5) + 500).
    EXPECT_EQ(k.t.m.Raha, 18500.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Maksoit suojelurahaa 1500"});
    // The demand is on show while the question waits; the thanks replace it.
    EXPECT_EQ(k.t.ui.ponnahdukset, (std::vector<std::string>{
        "Sinun olisi syytä maksaa suojelurahoja jottei tilasi pala niin herkästi",
        "Loistavaa. Voit nukkua yösi jälleen turvallisesti."}));
    // 0.0 picked the first demand and 0.2 the second thanks, floor(0.2 × 5) = 1.
    EXPECT_EQ(k.kuva(), sattumaKuva("alamaailma.jpg"));
}

// The racketeers come to a farm one above each of their limits: cash 10001, a barn of 16 and a
// silo and a store of 201.
TEST(RandomEventPeople, ProtectionMoneyJustAboveEachLimit)
{
    Sattumakoe k;
    k.t.m.Raha = 10001;
    k.t.m.NavetanKoko = 16;
    k.t.m.SiilonKoko = 201;
    k.t.m.VarastonKoko = 201;
    k.t.ui.vastaukset = {"Kyllä"};
    k.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.2f}); // round(1000.1 × 0.5) + 500 = 1000
    EXPECT_EQ(k.t.m.Raha, 9001.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Maksoit suojelurahaa 1000"});
}

// The sum is a tenth of the cash times the draw, rounded: 2000 x 0.5003 = 1000.6 makes 1001.
TEST(RandomEventPeople, ProtectionMoneyIsRounded)
{
    Sattumakoe k;
    rikasTila(k.t.m);
    k.t.ui.vastaukset = {"Kyllä"};
    k.aja(51, {0.0f, 0.5003f, 0.0f, 0.0f, 0.9f, 0.2f});
    EXPECT_EQ(k.t.m.Raha, 20000.0f - 1501.0f);
}

// No answer is queued here, so each demand is refused. After the window's draws comes a fire roll:
// 0.0 and 0.33 bring the fire, 0.34 and 0.5 do not, and a refusal without fire then draws its
// threat text.
TEST(RandomEventPeople, RefusingProtectionMoney)
{
    Sattumakoe kolmannes; // a draw of a third is past the fire's one in three
    rikasTila(kolmannes.t.m);
    kolmannes.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.34f, 0.0f});
    EXPECT_EQ(kolmannes.t.ui.tapahtumat, std::vector<std::string>{"Kieltäydyit suojelurahasta."});

    Sattumakoe uhkaus;
    rikasTila(uhkaus.t.m);
    uhkaus.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.5f, 0.0f});
    EXPECT_EQ(uhkaus.t.m.Raha, 20000.0f);
    EXPECT_EQ(uhkaus.t.ui.tapahtumat, std::vector<std::string>{"Kieltäydyit suojelurahasta."});
    EXPECT_EQ(uhkaus.teksti(), "Teit juuri elämäsi suurimman virheen!");

    Sattumakoe palo; // one refusal in three: the fire follows with its own draws
    rikasTila(palo.t.m);
    // The fire takes four more draws and burns 3 of the barn's 20 places. The uninsured farm gets
    // nothing, and no refusal line or threat is shown.
    EXPECT_EQ(palo.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f}), 51);
    EXPECT_EQ(palo.t.m.NavetanKoko, 17.0f);
    EXPECT_EQ(palo.t.m.Raha, 20000.0f);
    EXPECT_EQ(palo.t.ui.tapahtumat, std::vector<std::string>{"Sinulla oli syttynyt tulipalo navetassasi!"});
    EXPECT_EQ(palo.kuva(), sattumaKuva("tulipalo.jpg"));
    EXPECT_EQ(palo.teksti(), "Navetassasi oli ollut tulipalo, jonka palomiehet kuitenkin saivat sammutettua.");
    EXPECT_EQ(palo.t.ui.äänet, (std::vector<std::string>{"klik1", "Tuli"}));

    Sattumakoe alle; // a draw just under a third still brings the fire
    rikasTila(alle.t.m);
    alle.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.33f, 0.0f, 0.0f, 0.5f, 0.0f});
    EXPECT_EQ(alle.t.ui.tapahtumat, std::vector<std::string>{"Sinulla oli syttynyt tulipalo navetassasi!"});

    Sattumakoe hälyttimet; // the alarms may stop that fire too
    rikasTila(hälyttimet.t.m);
    hälyttimet.t.m.OmatTarvikkeet[Tarvike::Palohälyttimet] = true;
    // With the alarms the fire ends after one more draw, 0.9. The barn stays whole and no event
    // line is added, not even the refusal.
    hälyttimet.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.0f, 0.9f});
    EXPECT_EQ(hälyttimet.t.m.NavetanKoko, 20.0f);
    EXPECT_TRUE(hälyttimet.t.ui.tapahtumat.empty());
}

TEST(RandomEventPeople, AnOverflowingDeathCountEndsTheEventsBeforeAnyChange)
{
    Sattumakoe k;
    k.t.m.Kunto = 0;
    k.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 200000;
    // A full copy of the state before the run, to show the overflow is raised before any field
    // changes.
    const Muuttujat ennen = k.t.m;
    k.t.rnd.käsikirjoita({0.9f, 0.0f, 37.5f / 60.0f, 0.0f, 0.9f}); // 60000 dead hens do not fit
    try {
        Sattumat(k.t.p, k.naapurit);
        ADD_FAILURE() << "no overflow";
    } catch (const AjoVirhe& e) {
        EXPECT_EQ(e.numero(), Virhe::Ylivuoto);
    }
    EXPECT_TRUE(k.t.m == ennen);
    EXPECT_TRUE(k.hiljaista());
}

// Each resignation: the kind that quits, its list line and its popup text with the pay.
TEST(RandomEventPeople, EachResignationByItsRow)
{
    using T = TyöntekijäLaji::Arvo;
    struct Rivi { int N; T laji; const char* rivi; const char* teksti; };
    const Rivi rivit[] = {
        {29, T::Leipuri, "Leipurisi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Leipurisi ei ollut tyytyväinen työpaikkaansa ja otti lopputilin. Jouduit maksamaan hänelle korvauksia :1000"},
        {30, T::Metsuri, "Metsurisi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Metsurisi otti lopputilin työpaikastaan ja jätti lakimiehellesi korvausvaatimuksen :1000"},
        {31, T::Siivooja, "Siivoojasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Siivoojasi jätti lakimiehellesi 1000 korvaukset ja otti lopputilin työpaikastasi"},
        {32, T::Ompelija, "Ompelijasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Ompelijasi oli tyytymätön työpaikkaansa ja jätti lakimiehellesi 1000 korvaukset"},
        {33, T::Teurastaja, "Teurastajasi otti lopputilin. Hanki kirjanpitäjä hoitamaan asioitasi",
         "Teurastajaasi alkoi tympiä työpaikkasi ja hän otti lopputilin. Lakimiehellesi jäi kuitenkin korvausvaatimus :1000"},
    };
    for (const Rivi& r : rivit) {
        Sattumakoe k;
        // Every listed kind has two workers, so only the event's own kind may drop to one.
        for (const Rivi& muu : rivit)
            k.t.m.Työntekijät[muu.laji] = 2;
        // 0.5 gives a compensation of 1000 in every row.
        k.aja(r.N, {0.5f});
        for (const Rivi& muu : rivit)
            EXPECT_EQ(k.t.m.Työntekijät[muu.laji], muu.laji == r.laji ? 1 : 2) << r.N << " " << muu.laji;
        EXPECT_EQ(k.t.m.Raha, 4000.0f) << r.N;
        EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{r.rivi}) << r.N;
        EXPECT_EQ(k.teksti(), r.teksti) << r.N;
    }
}

// Each disease: the species whose adult females fall ill, its compensation and its texts; the
// first picture for a draw of 1, the second for 0.
TEST(RandomEventPeople, EachDiseaseByItsRow)
{
    using E = EläinLaji::Arvo;
    struct Rivi { int N; E laji; float korvaus; const char* rivi; const char* teksti; };
    const Rivi rivit[] = {
        {38, E::Kana, 500 + 100, "Tilallasi on esiintynyt kanoilla tautia! Kanoja menehtyi tautiin.",
         "Kanoillasi havaittiin siipikarjalla esiintynyttä vaikeasti lausuttavaa tautia ja osa niistä jouduttiin "
         "lopettamaan."},
        {39, E::Lammas, 2000 + 500, "Tilallasi on esiintynyt lampailla tautia! Lampaita menehtyi tautiin.",
         "Lampaillasi epäiltiin olevan hermostosairaus ja osa niistä päätyi laboratorioon tutkimuksiin."},
        {40, E::Sika, 2000 + 500, "Tilallasi on esiintynyt sioilla tautia! Sikoja menehtyi tautiin.",
         "Sikalassasi esiintyi sorkkatautia ja osa eläimistä jouduttiin lopettamaan."},
        {41, E::Kettu, 2000 + 500, "Tilallasi on esiintynyt ketuilla tautia! Kettuja menehtyi tautiin.",
         "Kettujasi kuoli botuliini myrkytykseen!"},
        {42, E::Nauta, 3000 + 1000, "Tilallasi on esiintynyt Lehmillä tautia! Lehmiä menehtyi tautiin.",
         "Lehmilläsi epäiltiin olevan BSE tartunta ja osa niistä päätyi teurastamolle."},
    };
    for (const Rivi& r : rivit) {
        Sattumakoe k;
        k.t.m.Kunto = 10;
        k.t.m.Pankki.Vakuutus[VakuutusLaji::Eläin] = true;
        for (const Rivi& muu : rivit) {
            // Every listed species gets five females and five males, so a loss outside the drawn
            // species or among males would show.
            k.t.m.Eläinmäärät[muu.laji][EläinRyhmä::Naaraat] = 5;
            k.t.m.Eläinmäärät[muu.laji][EläinRyhmä::Urokset] = 5;
        }
        k.aja(r.N, {0.0f, 0.5f, 0.5f, 0.2f}); // one dies
        for (const Rivi& muu : rivit) {
            EXPECT_EQ(k.t.m.Eläinmäärät[muu.laji][EläinRyhmä::Naaraat], muu.laji == r.laji ? 4 : 5) << r.N << " " << muu.laji;
            EXPECT_EQ(k.t.m.Eläinmäärät[muu.laji][EläinRyhmä::Urokset], 5) << r.N << " " << muu.laji;
        }
        // The payment for one death is floor(0.5 × A) + B, written as the row's sum.
        EXPECT_EQ(k.t.m.Raha, 5000.0f + r.korvaus) << r.N;
        EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{r.rivi}) << r.N;
        EXPECT_EQ(k.teksti(), std::string(r.teksti) + "Vakuutuksesi korvasi " + std::to_string(int(r.korvaus))) << r.N;
        // The last draw 0.2 gives the second picture.
        EXPECT_EQ(k.kuva(), sattumaKuva("Tauti2.jpg")) << r.N;
    }
    // The worth's draw at its top: floor(Rnd × A) + B for the one that dies.
    for (auto [N, laji, ylin] : {std::tuple{38, E::Kana, 1099.0f}, {39, E::Lammas, 4499.0f}, {40, E::Sika, 4499.0f},
                                 {41, E::Kettu, 4499.0f}, {42, E::Nauta, 6999.0f}}) {
        Sattumakoe k;
        k.t.m.Kunto = 10;
        k.t.m.Pankki.Vakuutus[VakuutusLaji::Eläin] = true;
        k.t.m.Eläinmäärät[laji][EläinRyhmä::Naaraat] = 5;
        // Only the drawn species' females are set. The worth draw 0.99999994 takes floor(r × A) to
        // A − 1.
        k.aja(N, {0.0f, 0.5f, 0.99999994f, 0.2f});
        EXPECT_EQ(k.t.m.Raha, 5000.0f + ylin) << N;
    }
}

TEST(RandomEventPeople, HygienePraiseNeedsACleaner)
{
    Sattumakoe k;
    k.t.m.Kunto = 95;
    // Without a cleaner no draw is scripted, and the event shows nothing.
    k.aja(43, {});
    EXPECT_TRUE(k.hiljaista());
}

namespace {

// An accident of the injury d to the worker number w, cost 1100, every motivation roll 0.
void tapaturmaLaji(Sattumakoe& k, int d, int w)
{
    // (d − 0.5) / 9 picks injury d, 0.5 gives the 1100 cost, and w picks the worker. Each of the
    // sixteen zero rolls lets the accident happen, and the script must run out exactly.
    std::deque<float> kaikki{0.9f, 0.0f, 43.5f / 60.0f, (static_cast<float>(d) - 0.5f) / 9.0f, 0.5f,
                             (static_cast<float>(w) - 0.5f) / 15.0f};
    kaikki.insert(kaikki.end(), 16, 0.0f);
    k.t.rnd.käsikirjoita(kaikki);
    EXPECT_EQ(Sattumat(k.t.p, k.naapurit), 44);
    EXPECT_FALSE(k.t.rnd.käsikirjoitusKesken());
}

} // namespace

// Each worker number's kind and name, and each injury's words.
TEST(RandomEventPeople, AccidentNamesAndInjuries)
{
    using T = TyöntekijäLaji::Arvo;
    struct Nimi { int w; T laji; const char* nimi; };
    // Worker numbers 1..15 in order, one kind each. The watchdog's text calls it Koira.
    for (Nimi n : {Nimi{1, T::Nahkuri, "Nahkuri "}, {2, T::Puutarhuri, "Puutarhuri "}, {3, T::Leipuri, "Leipuri "},
                   {4, T::Teurastaja, "Teurastaja "}, {5, T::Metsuri, "Metsuri "}, {6, T::Kirvesmies, "Kirvesmies "},
                   {7, T::Ompelija, "Ompelija "}, {8, T::Meijerityöntekijä, "Meijerityöntekijä "},
                   {9, T::Vahtikoira, "Koira "}, {10, T::Siivooja, "Siivooja "}, {11, T::Mylläri, "Mylläri "},
                   {12, T::Kirjanpitäjä, "Kirjanpitäjä "}, {13, T::Tallimestari, "Tallimestari "},
                   {14, T::Siementäjä, "Siementäjä "}, {15, T::Viinimestari, "Viinimestari "}}) {
        Sattumakoe k;
        k.t.m.Työntekijät[n.laji] = 1;
        tapaturmaLaji(k, 1, n.w);
        EXPECT_EQ(k.teksti(), std::string(n.nimi) + "oli loukannut työpaikalla itsensä, jouduit korvaamaan sairaalamaksuja 1100")
            << n.w;
        EXPECT_EQ(k.t.m.Raha, 3900.0f) << n.w;
    }
    const char* vammat[9] = {"oli loukannut työpaikalla itsensä",      "loukkasi itsensä pahasti työpaikalla",
                             "teloi itsensä töissä vakavasti",         "satutti itsensä vakavasti töissä",
                             "kärsi tuskallisen loukkaantumisen töissä", "koki vakavan onnettomuuden työpaikalla",
                             "sai henkisiä traumoja työpaikalla",      "murtui työpaikalla henkisesti",
                             "romahti henkisesti työtehtävissä"};
    // (d − 0.5) / 9 floors to d − 1 ninths, giving each of the nine injury texts in turn.
    for (int d = 1; d <= 9; ++d) {
        Sattumakoe k;
        k.t.m.Työntekijät[T::Nahkuri] = 1;
        tapaturmaLaji(k, d, 1);
        EXPECT_EQ(k.teksti(), std::string("Nahkuri ") + vammat[d - 1] + ", jouduit korvaamaan sairaalamaksuja 1100") << d;
    }
    Sattumakoe varasto; // the warehouse worker is never hurt
    varasto.t.m.Työntekijät[T::Varastotyöntekijä] = 1;
    // None of the fifteen worker numbers names the warehouse worker.
    for (int w = 1; w <= 15; ++w)
        tapaturmaLaji(varasto, 1, w);
    EXPECT_TRUE(varasto.hiljaista());
}

// The six demands, the five thanks and the five threats by their draws.
TEST(RandomEventPeople, ProtectionMoneyTexts)
{
    const char* vaatimukset[6] = {
        "Sinun olisi syytä maksaa suojelurahoja jottei tilasi pala niin herkästi",
        "Ehkä sinun olisi parasta tehdä lahjoitus, jotta tilasi paloherkkyys ei kävisi liian korkeaksi",
        "Olisi parasta maksaa suojelurahaa, jotta eläimesi eivät koe tuskallisia hetkiä",
        "Jos maksat suojelurahaa, saat kaupanpäälle erittäin hyvän palovakuutuksen",
        "Maksa suojeluraha, niin navettasi ei syty niin herkästi tuleen",
        "Jos maksat suojelustasi, perumme hautapaikkasi varauksen sekä hautajaiset."};
    const char* kiitokset[5] = {"Erittäin hyvä, että pääsimme yhteisymmärrykseen.",
                                "Loistavaa. Voit nukkua yösi jälleen turvallisesti.",
                                "Tuon halusinkin kuulla. Navettasi paloturvallisuus on taas taattu.",
                                "Näin arvelinkin. Jos tilallasi on muita ongelmia, niin soittele.",
                                "Hienoa. Muista, että tämä keskustelu oli vain pahaa unta."};
    const char* uhkaukset[5] = {"Teit juuri elämäsi suurimman virheen!", "Toivottavasti menetät yö unesi!",
                                "Tulet vielä katumaan tätä!", "Meidän kanssa ei kannata alkaa leikkimään!",
                                "Selvä. Nahkurin orsilla tavataan!"};
    auto rikas = [](Muuttujat& m) {
        m.Raha = 20000;
        m.NavetanKoko = 20;
        m.SiilonKoko = 300;
        m.VarastonKoko = 300;
    };
    // The first five demands are paid, and their draws (i + 0.5) / 5 pick each thanks. The sixth
    // is refused with a 0.5 roll that brings no fire, then the threat draw 0.1 picks the first
    // threat.
    for (int i = 0; i < 6; ++i) {
        const bool maksaa = i < 5;
        Sattumakoe k;
        rikas(k.t.m);
        k.t.ui.vastaukset = {maksaa ? "Kyllä" : "Ei"};
        const float vaatimus = (static_cast<float>(i) + 0.5f) / 6, vastaus = (static_cast<float>(i % 5) + 0.5f) / 5;
        if (maksaa)
            k.aja(51, {vaatimus, 0.5f, 0.0f, 0.0f, 0.9f, vastaus});
        else
            k.aja(51, {vaatimus, 0.5f, 0.0f, 0.0f, 0.9f, 0.5f, vastaus});
        // The demand pops up first and the reply second.
        ASSERT_EQ(k.t.ui.ponnahdukset.size(), 2u) << i;
        EXPECT_EQ(k.t.ui.ponnahdukset[0], vaatimukset[i]);
        EXPECT_EQ(k.t.ui.viestit, std::vector<std::string>{std::string(vaatimukset[i]) + "\nMaksatko 1500 ?"});
        EXPECT_EQ(k.teksti(), maksaa ? kiitokset[i] : uhkaukset[i % 5]) << i;
    }
    // Covers the threats the loop above cannot reach: (g − 0.5) / 5 picks threat g, after a 0.5
    // roll that brings no fire.
    for (int g = 2; g <= 5; ++g) {
        Sattumakoe k;
        rikas(k.t.m);
        k.t.ui.vastaukset = {"Ei"};
        k.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.5f, (static_cast<float>(g) - 0.5f) / 5});
        EXPECT_EQ(k.teksti(), uhkaukset[g - 1]) << g;
        EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Kieltäydyit suojelurahasta."});
    }
}
