// Resignations, animal diseases, the hygiene praise, work accidents and protection money.
#include "core/daycycle/random_events_fixture.h"

#include "core/state/numerics.h"

#include <vector>

using namespace vorna;
using namespace vorna::test;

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
    EXPECT_TRUE(k.t.ui.äänet.empty());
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
                     {19, 5, {0.99f, 0.99f, 0.0f, 0.0f}, 4},      // certain below 20; 2..5 lose one
                     {0, 1, {0.0f}, 1}}) {                        // one hen is left alone
        Sattumakoe k;
        k.t.m.Kunto = c.kunto;
        k.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = c.kanoja;
        k.aja(38, c.arvot);
        EXPECT_EQ(k.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat], c.jäljellä) << c.kunto << " " << c.kanoja;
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
    EXPECT_EQ(k.t.m.Raha, 12000.0f);
    EXPECT_EQ(k.t.ui.tapahtumat,
              std::vector<std::string>{"Tilallasi on esiintynyt Lehmillä tautia! Lehmiä menehtyi tautiin."});
    EXPECT_EQ(k.teksti(), "Lehmilläsi epäiltiin olevan BSE tartunta ja osa niistä päätyi teurastamolle."
                          "Vakuutuksesi korvasi 7000");
    EXPECT_EQ(k.kuva(), sattumaKuva("Tauti.jpg"));
    EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"Kärpänen"});
}

TEST(RandomEventPeople, HygienePraisePaysAGrant)
{
    Sattumakoe k;
    k.t.m.Kunto = 95;
    k.t.m.Työntekijät[TyöntekijäLaji::Siivooja] = 1;
    k.aja(43, {0.0f});
    EXPECT_EQ(k.t.m.Raha, 5500.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Tilan hygienia huippuluokkaa"});
    EXPECT_EQ(k.teksti(), "Terveysviranomaiset kävivät tilallasi ja kehuivat tilasi hygienian taivaisiin! "
                          "Sait lisätukea :500");
}

namespace {

// An accident day: injury 1, cost 1100, worker number w, then one roll of 0.5 per kind tested.
void tapaturma(Sattumakoe& k, int w, bool talvi)
{
    std::vector<float> arvot{0.0f, 0.5f, (static_cast<float>(w) - 0.5f) / 15.0f};
    arvot.resize(arvot.size() + (talvi ? 14 : 16), 0.5f);
    if (talvi)
        k.t.m.Vuodenaika = "Talvi";
    std::deque<float> kaikki{0.9f, 0.0f, 43.5f / 60.0f};
    kaikki.insert(kaikki.end(), arvot.begin(), arvot.end());
    const uint64_t odotetut = k.t.rnd.nostoja() + kaikki.size();
    k.t.rnd.käsikirjoita(kaikki);
    EXPECT_EQ(Sattumat(k.t.p, k.naapurit), 44);
    EXPECT_EQ(k.t.rnd.nostoja(), odotetut);
}

} // namespace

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
                     {"nobody of the drawn kind", 10, T::Leipuri, 0, false, false},
                     {"a gardener in summer", 2, T::Puutarhuri, 0, false, true},
                     {"no gardener in winter", 2, T::Puutarhuri, 0, true, false}}) {
        Sattumakoe k;
        k.t.m.Työntekijät[c.laji] = 1;
        k.t.m.Palkka[c.laji] = static_cast<int16_t>(c.motivaatio * 1000);
        tapaturma(k, c.w, c.talvi);
        EXPECT_EQ(k.t.m.Raha, c.sattuu ? 3900.0f : 5000.0f) << c.nimi;
        EXPECT_EQ(k.t.ui.äänet.size(), c.sattuu ? 1u : 0u) << c.nimi;
        if (c.sattuu) {
            EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Työtapaturma, jouduit korvaamaan 1100"});
            EXPECT_EQ(k.kuva(), sattumaKuva("tapaturma.jpg"));
            EXPECT_EQ(k.t.ui.äänet, std::vector<std::string>{"Sairas"});
        } else {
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
    for (int w = 1; w <= 15; ++w)
        tapaturma(mehiläiset, w, false);
    EXPECT_EQ(mehiläiset.t.m.Raha, 5000.0f);
    EXPECT_TRUE(mehiläiset.hiljaista());
}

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
    k.t.ui.vastaukset = {"Kyllä"};
    // The sum is 2000 × 0.5 + 500; the question creates the message window (a draw), its answer
    // clicks and the window draws its next background.
    k.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.2f});
    EXPECT_EQ(k.t.ui.viestit, std::vector<std::string>{
        "Sinun olisi syytä maksaa suojelurahoja jottei tilasi pala niin herkästi\nMaksatko 1500 ?"});
    EXPECT_EQ(k.t.m.ViestiTyyppi, 1);
    EXPECT_EQ(k.t.m.Raha, 18500.0f);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Maksoit suojelurahaa 1500"});
    // The demand is on show while the question waits; the thanks replace it.
    EXPECT_EQ(k.t.ui.ponnahdukset, (std::vector<std::string>{
        "Sinun olisi syytä maksaa suojelurahoja jottei tilasi pala niin herkästi",
        "Loistavaa. Voit nukkua yösi jälleen turvallisesti."}));
    EXPECT_EQ(k.kuva(), sattumaKuva("alamaailma.jpg"));
}

TEST(RandomEventPeople, RefusingProtectionMoney)
{
    Sattumakoe uhkaus;
    rikasTila(uhkaus.t.m);
    uhkaus.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.5f, 0.0f});
    EXPECT_EQ(uhkaus.t.m.Raha, 20000.0f);
    EXPECT_EQ(uhkaus.t.ui.tapahtumat, std::vector<std::string>{"Kieltäydyit suojelurahasta."});
    EXPECT_EQ(uhkaus.teksti(), "Teit juuri elämäsi suurimman virheen!");

    Sattumakoe palo; // one refusal in three: the fire follows with its own draws
    rikasTila(palo.t.m);
    EXPECT_EQ(palo.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f}), 51);
    EXPECT_EQ(palo.t.m.NavetanKoko, 17.0f);
    EXPECT_EQ(palo.t.m.Raha, 20000.0f);
    EXPECT_EQ(palo.t.ui.tapahtumat, std::vector<std::string>{"Sinulla oli syttynyt tulipalo navetassasi!"});
    EXPECT_EQ(palo.kuva(), sattumaKuva("tulipalo.jpg"));
    EXPECT_EQ(palo.teksti(), "Navetassasi oli ollut tulipalo, jonka palomiehet kuitenkin saivat sammutettua.");
    EXPECT_EQ(palo.t.ui.äänet, (std::vector<std::string>{"klik1", "Tuli"}));

    Sattumakoe hälyttimet; // the alarms may stop that fire too
    rikasTila(hälyttimet.t.m);
    hälyttimet.t.m.OmatTarvikkeet[Tarvike::Palohälyttimet] = true;
    hälyttimet.aja(51, {0.0f, 0.5f, 0.0f, 0.0f, 0.9f, 0.0f, 0.9f});
    EXPECT_EQ(hälyttimet.t.m.NavetanKoko, 20.0f);
    EXPECT_TRUE(hälyttimet.t.ui.tapahtumat.empty());
}

TEST(RandomEventPeople, AnOverflowingDeathCountEndsTheEventsBeforeAnyChange)
{
    Sattumakoe k;
    k.t.m.Kunto = 0;
    k.t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 200000;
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
