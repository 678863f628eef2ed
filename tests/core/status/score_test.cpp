// The status window's score and status lines.
#include "core/status/score.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
namespace T = TyöntekijäLaji;
namespace E = EläinLaji;
namespace R = EläinRyhmä;

namespace {

Muuttujat tila(uint8_t vaikeus, float raha)
{
    Muuttujat m;
    m.Vaikeustaso = vaikeus;
    m.Raha = raha;
    return m;
}

} // namespace

TEST(Score, Farms)
{
    struct Tapaus {
        const char* nimi;
        Muuttujat m;
        float pisteet;
    };
    std::vector<Tapaus> tapaukset;

    Muuttujat pelto = tila(1, 25000);
    pelto.Pelto = 10;
    tapaukset.push_back({"normal farm with a field", pelto, 950});

    tapaukset.push_back({"hard, in debt: rounded down", tila(2, -100), -102});

    Muuttujat laaja = tila(0, 40000);
    laaja.Talletus = 15000;
    laaja.Laina = 5000;
    laaja.Metsä = 5;
    laaja.Rakennus[RakennusLaji::Saha] = 2;
    laaja.Rakennus[RakennusLaji::Pakkaamo] = 1;
    laaja.Työntekijät[T::Nahkuri] = 1;
    laaja.Työntekijät[T::Varastotyöntekijä] = 3;
    laaja.Tarvikkeet.Tavarat = {"Kaivo", "Traktori"};
    laaja.Eläinmäärät[E::Kana][R::Naaraat] = 20;
    laaja.Eläinmäärät[E::Kana][R::Urokset] = 1;
    laaja.Eläinmäärät[E::Nauta][R::Naaraat] = 2;
    laaja.Eläinmäärät[E::Nauta][R::Urokset] = 1;
    laaja.OnnistuneetSopimukset = 3;
    laaja.EpäonnistuneetSopimukset = 1;
    tapaukset.push_back({"easy farm with a bit of everything", laaja, 1139});

    Muuttujat uudet = laaja; // young, newborn and the uncounted trades add nothing
    for (int laji = 0; laji < E::Lukumäärä; ++laji) {
        uudet.Eläinmäärät[laji][R::Nuoret] = 50;
        uudet.Eläinmäärät[laji][R::Vastasyntyneet] = 70;
    }
    for (T::Arvo k : {T::Teurastaja, T::Vahtikoira, T::Siementäjä})
        uudet.Työntekijät[k] = 9;
    tapaukset.push_back({"young animals and uncounted workers", uudet, 1139});

    Muuttujat muut = tila(1, 10000); // pigs, sheep, foxes 3000; horses 7000
    for (E::Arvo laji : {E::Sika, E::Lammas, E::Kettu})
        muut.Eläinmäärät[laji][R::Urokset] = 1;
    muut.Eläinmäärät[E::Hevonen][R::Naaraat] = 1;
    muut.EpäonnistuneetSopimukset = 2;
    tapaukset.push_back({"other species and a bad contract balance", muut, (9000 + 7000 - 200) / 100});

    // Every land kind, each below a whole hectare but one: the sum is rounded down, not each kind. Each
    // counted trade its own count (1 to 14), so a trade left out or counted twice shows.
    Muuttujat kaikki = tila(1, 10000);
    kaikki.Pelto = 0.25f;
    kaikki.Metsä = 0.5f;
    kaikki.Joutomaa = 2;
    kaikki.Laidunmaa = 0.25f;
    int määrä = 0;
    for (T::Arvo k : {T::Nahkuri, T::Puutarhuri, T::Leipuri, T::Metsuri, T::Kirvesmies, T::Ompelija,
                      T::Meijerityöntekijä, T::Siivooja, T::Mylläri, T::Kirjanpitäjä, T::Tallimestari, T::Viinimestari,
                      T::Mehiläishoitaja, T::Varastotyöntekijä})
        kaikki.Työntekijät[k] = ++määrä;
    tapaukset.push_back({"every land kind and every counted trade", kaikki, (8000 * 3 + 1000 * 105) / 100});

    for (Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        LaskePisteet(t.m);
        EXPECT_EQ(t.m.Pisteet, t.pisteet);
    }
}

TEST(Score, StatusLines)
{
    Muuttujat m = tila(1, 25000);
    m.Pelto = 3.7f;
    m.Laidunmaa = 0.5f;
    m.Eläinmäärät[E::Lammas][R::Naaraat] = 4;
    m.Eläinmäärät[E::Lammas][R::Nuoret] = 6;
    m.Rakennus[RakennusLaji::Mylly] = 3;
    m.Työntekijät[T::Metsuri] = 2;
    m.Työntekijät[T::Vahtikoira] = 1;
    m.Tarvikkeet.Tavarat = {"Kaivo"};
    m.EpäonnistuneetSopimukset = 2;
    const TilanneTeksti rivit = LaskePisteet(m);
    const TilanneTeksti odotettu = {
        "      Tämänhetkinen tilanteesi",
        "",
        "      Vaikeustaso : Normaali",
        "      Nettokäteinen : 25000",
        "      Maaomistukset : 4",
        "      Eläimet : 4",
        "      Rakennuksia : 3",
        "      Työntekijöitä : 2",
        "      Tarvikkeita : 1",
        "      Työkoneita : 0",
        "      Sopimusten saldo : -2",
        "",
        "      Tämänhetkiset pisteesi : 918",
        "",
    };
    EXPECT_EQ(rivit, odotettu);
    // (25000 + 8000 x 4 + 10000 x 3 + 1000 x 2 + 1000 + 3000 x 4 - 100 x 2 - 10000) / 100
    EXPECT_EQ(m.Pisteet, 918.0f);
}

// The animals line counts the adult females and males of every species, each its own count.
TEST(Score, AnimalsLineCountsTheAdultsOfEverySpecies)
{
    Muuttujat m = tila(1, 0);
    for (int laji = 0; laji < E::Lukumäärä; ++laji) {
        m.Eläinmäärät[laji][R::Naaraat] = laji + 1;
        m.Eläinmäärät[laji][R::Urokset] = 10 * (laji + 1);
        m.Eläinmäärät[laji][R::Nuoret] = 100;
    }
    EXPECT_EQ(LaskePisteet(m)[5], "      Eläimet : 231"); // 11 x (1 + 2 + ... + 6)
}

TEST(Score, MoneyWithUnits)
{
    struct Tapaus {
        float raha;
        const char* rivi;
    };
    const Tapaus tapaukset[] = {
        {999999, "      Nettokäteinen : 999999"},
        {1000000, "      Nettokäteinen : 1 Miljoonaa"},
        {2345678, "      Nettokäteinen : 2,35 Miljoonaa"},
        {-1500000, "      Nettokäteinen : -1500000"},
        {1.25e9f, "      Nettokäteinen : 1,2 Miljardia"},
    };
    for (const Tapaus& t : tapaukset) {
        Muuttujat m = tila(2, t.raha);
        EXPECT_EQ(LaskePisteet(m)[3], t.rivi);
    }
    Muuttujat suuri = tila(2, 1.6e8f); // (160000000 - 8000) / 80 = 1999900 points
    EXPECT_EQ(LaskePisteet(suuri)[12], "      Tämänhetkiset pisteesi : 2 Miljoonaa");
}

// Each weight alone at the edge of a point: one of the kind with cash one below the start cash is
// a point short of weight / 100, with the start cash exactly weight / 100. Each level at its own
// start cash plus one divisor, and one below. Land is rounded down as a sum: 2,75 ha is 2.
TEST(Score, EachWeightAndLevelAtTheEdgeOfAPoint)
{
    using Asetus = void (*)(Muuttujat&);
    const std::pair<Asetus, int> painot[] = {
        {[](Muuttujat& m) { m.Eläinmäärät[E::Kana][R::Urokset] = 1; }, 500},
        {[](Muuttujat& m) { m.Eläinmäärät[E::Kettu][R::Naaraat] = 1; }, 3000},
        {[](Muuttujat& m) { m.Eläinmäärät[E::Nauta][R::Urokset] = 1; }, 5000},
        {[](Muuttujat& m) { m.Eläinmäärät[E::Hevonen][R::Naaraat] = 1; }, 7000},
        {[](Muuttujat& m) { m.Pelto = 1; }, 8000},
        {[](Muuttujat& m) { m.Rakennus[RakennusLaji::Mylly] = 1; }, 10000},
        {[](Muuttujat& m) { m.Työntekijät[T::Leipuri] = 1; }, 1000},
        {[](Muuttujat& m) { m.Tarvikkeet.Tavarat = {"Kaivo"}; }, 1000},
        {[](Muuttujat& m) { m.OnnistuneetSopimukset = 1; }, 100},
        {[](Muuttujat& m) { m.Joutomaa = 2.75f; }, 16000},
    };
    for (size_t i = 0; i < std::size(painot); ++i)
        for (float raha : {9999.0f, 10000.0f}) {
            Muuttujat m = tila(1, raha);
            painot[i].first(m);
            LaskePisteet(m);
            EXPECT_EQ(m.Pisteet, static_cast<float>(painot[i].second / 100 - (raha < 10000 ? 1 : 0))) << i << " " << raha;
        }
    struct Taso { uint8_t vaikeus; float raha; float pisteet; };
    for (Taso t : {Taso{0, 15120, 1}, {0, 15119, 0}, {1, 10100, 1}, {1, 10099, 0}, {2, 8080, 1}, {2, 8079, 0}}) {
        Muuttujat m = tila(t.vaikeus, t.raha);
        LaskePisteet(m);
        EXPECT_EQ(m.Pisteet, t.pisteet) << int(t.vaikeus) << " " << t.raha;
    }
}
