// The wage negotiations: three draws per kind on every run, the four gates of a talk, the halving
// of a refused demand and the worker who quits.
#include "core/workforce/wage_talks.h"

#include "core/workforce/workforce_fixture.h"

#include "support/last_entry.h"

#include <gtest/gtest.h>

#include <deque>

using namespace vorna;
using namespace vorna::test;
using T = TyöntekijäLaji::Arvo;

namespace {

// Draws that keep a kind out of the talks (its first chance misses), and draws that start them
// with the highest demand, 599, for a kind paid its normal wage.
const std::deque<float> ohi = {0.5f, 0.0f, 0.0f};
const std::deque<float> osuu = {0.0f, 0.999f, 0.999f};
// Each message draws the message window's next background as it closes (the sound is off).
const std::deque<float> tausta = {0.0f};

std::deque<float> jono(std::initializer_list<std::deque<float>> osat)
{
    std::deque<float> kaikki;
    for (const auto& o : osat)
        kaikki.insert(kaikki.end(), o.begin(), o.end());
    return kaikki;
}

} // namespace

TEST(WageTalks, ARunWithoutTalksMakesItsThirtyNineDraws)
{
    Työvoimakoe k;
    k.t.m.Työntekijät[T::Nahkuri] = 3; // the tanner never negotiates
    k.t.rnd.käsikirjoita(jono({osuu, osuu, osuu}));
    Palkkaneuvottelut(k.t.p);
    EXPECT_EQ(k.t.rnd.nostoja(), 39u);
    EXPECT_TRUE(k.t.ui.viestit.empty());
    EXPECT_TRUE(k.t.ui.ponnahdukset.empty());
    EXPECT_FALSE(k.t.m.Korotettu[T::Metsuri]);
}

TEST(WageTalks, TheFourGatesOfATalk)
{
    struct Tapaus {
        uint8_t vaikeus;
        int lisä;         // the wage above the normal wage
        int32_t työntekijät;
        float u1, u2, u3; // the kind's three draws
        bool neuvotellaan;
    };
    const Tapaus tapaukset[] = {
        {1, 0, 1, 0.0f, 0.999f, 0.999f, true},
        {1, 0, 0, 0.0f, 0.999f, 0.999f, false},   // nobody to negotiate
        {1, 598, 1, 0.0f, 0.999f, 0.999f, true},  // just below the normal wage + 599
        {1, 599, 1, 0.0f, 0.999f, 0.999f, false},
        {1, 300, 1, 0.0f, 0.999f, 0.0f, false},   // a demand of 100 is not above the wage
        {1, 0, 1, 0.0f, 0.0f, 0.999f, false},     // the second chance misses
        // The second chance: the wage - Int(u x twice the normal wage) + 100 must be below 3.
        {1, 0, 1, 0.0f, 0.50703f, 0.999f, true},  // 7000 - 7098 + 100 = 2
        {1, 0, 1, 0.0f, 0.50696f, 0.999f, false}, // 7000 - 7097 + 100 = 3
        {1, 300, 1, 0.0f, 0.54f, 0.999f, true},   // 7300 - 7560 + 100: twice the normal wage, not the wage
        {1, 300, 1, 0.0f, 0.52f, 0.999f, false},  // 7300 - 7280 + 100
        {0, 0, 1, 0.0277f, 0.999f, 0.999f, true}, // one in 36
        {0, 0, 1, 0.0278f, 0.999f, 0.999f, false},
        {2, 0, 1, 0.0312f, 0.999f, 0.999f, true}, // one in 32
        {2, 0, 1, 0.0313f, 0.999f, 0.999f, false},
    };
    for (const Tapaus& c : tapaukset) {
        Työvoimakoe k;
        k.t.m.Äänitehosteet = false;
        k.t.m.Vaikeustaso = c.vaikeus;
        k.t.m.Työntekijät[T::Metsuri] = c.työntekijät;
        k.t.m.Palkka[T::Metsuri] = static_cast<int16_t>(7000 + c.lisä);
        k.t.ui.oletusVastaus = "Kyllä";
        k.t.rnd.käsikirjoita(jono({ohi, {c.u1, c.u2, c.u3}}));
        Palkkaneuvottelut(k.t.p);
        EXPECT_EQ(k.t.ui.viestit.size(), c.neuvotellaan ? 1u : 0u) << int(c.vaikeus) << " " << c.lisä << " " << c.u1;
        EXPECT_EQ(k.t.m.Korotettu[T::Metsuri], c.neuvotellaan);
        EXPECT_EQ(k.t.rnd.nostoja(), c.neuvotellaan ? 40u : 39u);
    }
}

TEST(WageTalks, ARefusedDemandIsHalvedUntilAccepted)
{
    Työvoimakoe k;
    k.t.m.Äänitehosteet = false;
    k.t.m.Työntekijät[T::Metsuri] = 1;
    std::deque<float> arvot = jono({ohi, osuu});
    for (int i = 0; i < 11; ++i) { // each time the smaller demand: Int(u × 2) + 1 is 2 up to u's top
        k.t.ui.vastaukset.push_back("Ei");
        arvot.insert(arvot.end(), {tausta[0], i % 2 == 0 ? 0.5f : 0.99f, tausta[0]});
    }
    k.t.ui.vastaukset.push_back("Kyllä");
    k.t.rnd.käsikirjoita(jono({arvot, tausta}));
    Palkkaneuvottelut(k.t.p);

    std::vector<int> vaatimukset;
    const std::string ennen = "Metsuri ilmoitti palkkavaatimukseksi ";
    for (const std::string& v : k.t.ui.viestit)
        if (auto i = v.find(ennen); i != std::string::npos)
            vaatimukset.push_back(std::stoi(v.substr(i + ennen.size())) - 7000);
        else
            EXPECT_EQ(v, "Metsuri miettii uutta palkkavaatimusta.");
    EXPECT_EQ(vaatimukset, (std::vector<int>{599, 299, 149, 74, 37, 18, 9, 4, 2, 1, 0, 0}));
    EXPECT_EQ(test::ensimmäinen(k.t.ui.viestit), "\nPalkkaneuvottelu :\n\nMetsuri on tyytymätön maksamaasi palkkaan ja haluaa "
                                      "uusia sopimuksensa.\nMetsuri ilmoitti palkkavaatimukseksi 7599 / kk.\n\n"
                                      "Suostutko uuteen sopimukseen?");
    // An accepted demand of 0 leaves the wage and still marks the raise.
    EXPECT_EQ(k.t.m.Palkka[T::Metsuri], 7000);
    EXPECT_TRUE(k.t.m.Korotettu[T::Metsuri]);
    EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{"Metsuri sai palkankorotuksen"});
    EXPECT_EQ(test::ensimmäinen(k.t.ui.ponnahdukset),
              "Metsurisi on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.");
    EXPECT_EQ(k.t.ui.ponnahdukset[1], "Neuvottelussa ei päästy vielä yhteisymmärrykseen");
    EXPECT_EQ(test::viimeinen(k.t.ui.ponnahdukset), "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on 7000 / kk");
    EXPECT_EQ(test::viimeinen(k.t.ui.ponnahdusKuvat), "\\Kuvat\\sattumat\\lakimies.jpg");
    EXPECT_EQ(k.t.rnd.nostoja(), 39u + 11u + 23u); // 23 messages
}

TEST(WageTalks, AWorkerWhoQuitsEndsTheRun)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    m.Äänitehosteet = false;
    m.Työntekijät[T::Tallimestari] = 1;
    m.Työntekijät[T::Metsuri] = 2;
    m.Työntekijät[T::Puutarhuri] = 1; // would talk on this run's draws
    m.Palkka[T::Metsuri] = 6000;
    k.t.ui.vastaukset = {"Kyllä", "Ei"};
    // The stable master agrees; the forester refuses and quits: the roll (u below a half gives 1),
    // the bill, the notice.
    k.t.rnd.käsikirjoita(jono({osuu, tausta, osuu, tausta, {0.49f, 0.5f}, tausta, osuu}));
    Palkkaneuvottelut(k.t.p);

    EXPECT_EQ(m.Palkka[T::Tallimestari], 6599);
    EXPECT_TRUE(m.Korotettu[T::Tallimestari]);
    EXPECT_EQ(m.Työntekijät[T::Metsuri], 1);
    EXPECT_EQ(m.Palkka[T::Metsuri], 6000);
    EXPECT_FALSE(m.Korotettu[T::Metsuri]);
    EXPECT_EQ(m.Raha, 10000.0f - 7000.0f); // the bill: half of twice the wage + 1000
    EXPECT_EQ(test::viimeinen(k.t.ui.viestit),
              "Sopimuksesi ei miellyttänyt. Metsuri otti lopputilin ja hänen lakimiehensä jätti 7000 laskun sinulle!");
    EXPECT_EQ(test::viimeinen(k.t.ui.ponnahdukset), "Metsuri otti lopputilin ja 7000 korvausvaatimuksen");
    EXPECT_EQ(k.t.ui.tapahtumat,
              (std::vector<std::string>{"Tallimestari sai palkankorotuksen", "Metsuri otti lopputilin"}));
    EXPECT_EQ(k.t.ui.ponnahdukset[1], "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on 6599 / kk");
    EXPECT_TRUE(k.t.rnd.käsikirjoitusKesken()); // the gardener's draws were never taken
    EXPECT_EQ(k.t.rnd.nostoja(), 11u);
}

// The thirteen trades in the order they are examined, each with its word, its normal-wage trade j
// (normal wages 5000 + 10 j here), its popup and its agreement text. A wage of the normal wage +
// 598 lets the highest demand start the talks; + 599 does not.
TEST(WageTalks, TheThirteenTradesInTheirOrder)
{
    struct Rivi { T k; const char* sana; int j; const char* alku; bool heti; };
    const char* lopuksi = " on tyytymätön palkkaan ja haluaa palkankorotuksen. Palkkaneuvottelut ovat käynnissä.";
    const Rivi rivit[] = {
        {T::Tallimestari, "Tallimestari", 1, "Tallimestarisi", false}, {T::Metsuri, "Metsuri", 2, "Metsurisi", true},
        {T::Puutarhuri, "Puutarhuri", 3, "Puutarhurisi", true},       {T::Teurastaja, "Teurastaja", 4, "Teurastajasi", true},
        {T::Meijerityöntekijä, "Meijerityöntekijä", 5, "Meijerityöntekijäsi", true},
        {T::Ompelija, "Ompelija", 6, "Ompelijasi", true},             {T::Leipuri, "Leipuri", 7, "Leipurisi", true},
        {T::Kirvesmies, "Kirvesmies", 8, "Kirvesmies", true},         {T::Mylläri, "Mylläri", 9, "Myllärisi", true},
        {T::Siementäjä, "Siementäjä", 12, "Siementäjäsi", true},      {T::Viinimestari, "Viinimestari", 14, "Viinimestarisi", true},
        {T::Mehiläishoitaja, "Mehiläishoitaja", 15, "Mehiläishoitajasi", true},
        {T::Siivooja, "Siivooja", 10, "siivoojasi", true},
    };
    for (size_t i = 0; i < std::size(rivit); ++i) {
        const Rivi& r = rivit[i];
        SCOPED_TRACE(r.sana);
        for (int lisä : {598, 599}) {
            Työvoimakoe k;
            Muuttujat& m = k.t.m;
            m.Äänitehosteet = false;
            m.Työntekijät.fill(1);
            for (int j = 0; j < NormaaliPalkkaLaji::Lukumäärä; ++j)
                m.NormaaliPalkka[j] = static_cast<int16_t>(5000 + 10 * j);
            const int16_t palkka = static_cast<int16_t>(5000 + 10 * r.j + lisä);
            m.Palkka[r.k] = palkka;
            k.t.ui.oletusVastaus = "Kyllä";
            std::deque<float> arvot;
            for (size_t j = 0; j < std::size(rivit); ++j) {
                const std::deque<float>& osa = j == i ? osuu : ohi;
                arvot.insert(arvot.end(), osa.begin(), osa.end());
                if (j == i && lisä == 598)
                    arvot.push_back(tausta[0]);
            }
            k.t.rnd.käsikirjoita(arvot);
            Palkkaneuvottelut(k.t.p);
            EXPECT_FALSE(k.t.rnd.käsikirjoitusKesken());
            if (lisä == 599) {
                EXPECT_TRUE(k.t.ui.viestit.empty());
                continue;
            }
            const std::string sana = r.sana, uusi = std::to_string(palkka + 599);
            EXPECT_EQ(k.t.ui.viestit, std::vector<std::string>{"\nPalkkaneuvottelu :\n\n" + sana +
                                                               " on tyytymätön maksamaasi palkkaan ja haluaa uusia "
                                                               "sopimuksensa.\n" + sana +
                                                               " ilmoitti palkkavaatimukseksi " + uusi +
                                                               " / kk.\n\nSuostutko uuteen sopimukseen?"});
            const std::string sopimus = r.heti ? "Sopimuksessa päästiin heti yhteisymmärrykseen. Uusi palkka on "
                                               : "Sopimuksessa päästiin yhteisymmärrykseen. Uusi palkka on ";
            EXPECT_EQ(k.t.ui.ponnahdukset, (std::vector<std::string>{r.alku + std::string(lopuksi), sopimus + uusi + " / kk"}));
            EXPECT_EQ(k.t.ui.tapahtumat, std::vector<std::string>{sana + " sai palkankorotuksen"});
            EXPECT_EQ(m.Palkka[r.k], palkka + 599);
            EXPECT_TRUE(m.Korotettu[r.k]);
        }
    }
}
