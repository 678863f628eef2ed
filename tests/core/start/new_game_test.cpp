// A new game's start values, the market jitter and the order of the set-up.
#include "core/start/new_game.h"

#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "core/state/window_creation.h"
#include "support/last_entry.h"
#include "support/recording_start_view.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vorna;
using test::RecordingStartView;
using test::TestPeli;

namespace {

struct Aloitus {
    TestPeli t;
    RecordingStartView n;
    bool aloita(const UudenPelinValinnat& v)
    {
        return HyväksyUusiPeli(t.p, v) && UusiPeli(t.p, v, n);
    }
};

// The goal list's items and the goals they store.
const char* const tavoiteLista[3] = {"Vapaa ura, ei rajoituksia", "Kerää miljoonasta käteistä", "10 vuoden omaisuuden keruu"};
const char* const tavoitteet[3] = {"Vapaa", "Miljoona", "10 vuotta"};

UudenPelinValinnat valinnat(std::string vaikeus, int tavoite)
{
    UudenPelinValinnat v;
    v.nimi = "Maija";
    v.vaikeus = std::move(vaikeus);
    v.tavoite = tavoiteLista[tavoite];
    return v;
}

} // namespace

TEST(NewGame, StartValuesByDifficultyAndGoal)
{
    struct Rivi {
        const char* vaikeus;
        uint8_t d;
        float raha, navetta, siilo, varasto, rehu;
    };
    const Rivi rivit[] = {
        {"Helppo", 0, 15000, 7, 150, 150, 50},
        {"Normaali", 1, 10000, 6, 100, 100, 40},
        {"Vaikea", 2, 8000, 5, 50, 50, 30},
    };
    for (const Rivi& r : rivit)
        for (int g = 0; g < 3; ++g) {
            SCOPED_TRACE(std::string(r.vaikeus) + " / " + tavoitteet[g]);
            Aloitus a;
            a.t.m.OmaKursori = true;
            a.t.m.Pellot.Metsitä = true; // ticked in the game before
            a.t.m.TuotantoTaso.fill(40);
            a.t.m.Rakennus[RakennusLaji::Saha] = 3; // a game played before
            ASSERT_TRUE(a.aloita(valinnat(r.vaikeus, g)));
            const Muuttujat& m = a.t.m;
            EXPECT_EQ(m.Pelaaja, "Maija");
            for (const std::string& raja : m.Eläimet.Raja)
                EXPECT_EQ(raja, "10");
            EXPECT_EQ(m.Tavoite, tavoitteet[g]);
            EXPECT_EQ(m.Vaikeustaso, r.d);
            EXPECT_EQ(m.Raha, r.raha);
            EXPECT_EQ(m.NavetanKoko, r.navetta);
            EXPECT_EQ(m.SiilonKoko, r.siilo);
            EXPECT_EQ(m.VarastonKoko, r.varasto);
            EXPECT_EQ(m.Varasto[TuoteLaji::Rehu], r.rehu);
            EXPECT_EQ(m.Päivä, 1);
            EXPECT_EQ(m.Kuukausi, 6);
            EXPECT_EQ(m.Vuosi, 1980);
            EXPECT_EQ(m.Vuodenaika, "Kesä");
            EXPECT_EQ(m.Lämpötila, 20);
            EXPECT_EQ(m.MetsääJäljellä, 100);
            EXPECT_EQ(m.Rakennus[RakennusLaji::Saha], 0);
            EXPECT_EQ(m.Tähdet, 0);
            EXPECT_TRUE(m.TähtiJärjestelmä);
            EXPECT_EQ(m.RatsastustunninHinta, 60);
            EXPECT_EQ(m.PakkaamoLaatu, 1.0f);
            EXPECT_EQ(m.VirheLaskuri, 0);
            EXPECT_EQ(m.Käyrät.Rahatila, std::vector<std::string>{toText(r.raha)});
            // Prices follow the difficulty just set.
            EXPECT_EQ(m.PerusHinta[TuoteLaji::Turkki], 1500 - 10 * r.d);
            EXPECT_EQ(m.Palkka[TyöntekijäLaji::Tallimestari], 6000);
            EXPECT_EQ(m.Palkka[TyöntekijäLaji::Mehiläishoitaja], 3000);
            EXPECT_EQ(m.Palkka[TyöntekijäLaji::Vahtikoira], 100);
            EXPECT_EQ(m.Palkka[TyöntekijäLaji::Nahkuri], 0); // the workers window sets it
            EXPECT_EQ(m.Lihamäärät[LihaLaji::Lehmä], 90);
            EXPECT_EQ(m.Pelto, 0);
            EXPECT_TRUE(m.Pellot.Metsitä); // the player's settings are the next game's too
            EXPECT_EQ(m.TuotantoTaso[TuotantoTasoLaji::Saha], 40);
            EXPECT_FALSE(m.Ohjeet);
        }
}

TEST(NewGame, WagesAreTheNormalWagesOfEachTrade)
{
    Aloitus a;
    a.t.m.Palkka[TyöntekijäLaji::Nahkuri] = 77;
    ASSERT_TRUE(a.aloita(valinnat("Normaali", 0)));
    const int16_t palkat[17] = {77,   4000, 5000, 5000, 7000, 5000, 5000, 5000, 100,
                                3000, 3000, 3000, 6000, 3000, 5000, 3000, 4000};
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        EXPECT_EQ(a.t.m.Palkka[k], palkat[k]) << työntekijänNimi[k];
    std::vector<int> järjestys(palkkaJärjestys.begin(), palkkaJärjestys.end());
    std::sort(järjestys.begin(), järjestys.end());
    for (int k = 1; k < TyöntekijäLaji::Lukumäärä; ++k)
        EXPECT_EQ(järjestys[k - 1], k);
}

TEST(NewGame, EmptyNameIsRefusedAndNothingChanges)
{
    Aloitus a;
    a.t.m.Äänitehosteet = true;
    UudenPelinValinnat v = valinnat("Vaikea", 1);
    for (const char* tyhjä : {"", "日本\x07"}) { // nothing a save could store
        v.nimi = tyhjä;
        a.t.ui.äänet.clear();
        a.t.ui.viestit.clear();
        EXPECT_FALSE(HyväksyUusiPeli(a.t.p, v));
        ASSERT_EQ(a.t.ui.äänet.size(), 2u); // the notice's close button clicks
        EXPECT_EQ(a.t.ui.äänet[0], "virhe");
        EXPECT_EQ(a.t.ui.viestit, std::vector<std::string>{"Et voi aloittaa uutta tilannetta, ennenkuin kirjoitat nimesi."});
    }
    EXPECT_EQ(a.t.m.ViestiTyyppi, 0);
    EXPECT_EQ(a.t.m.Raha, 0);

    v.nimi = " "; // one blank is a name
    EXPECT_TRUE(HyväksyUusiPeli(a.t.p, v));
    v.nimi = "Ä\tx日";
    ASSERT_TRUE(a.aloita(v));
    EXPECT_EQ(a.t.m.Pelaaja, "Äx"); // what the save stores
}

TEST(NewGame, SecretNameAndUnknownChoices)
{
    Aloitus a;
    UudenPelinValinnat v = valinnat("Vaikea", 0);
    v.nimi = "KuusiPuro";
    ASSERT_TRUE(a.aloita(v));
    EXPECT_EQ(a.t.m.Raha, 10000000.0f);
    EXPECT_EQ(a.t.m.Vaikeustaso, 2);
    EXPECT_EQ(a.t.m.Käyrät.Rahatila.at(0), "1E+07");

    Aloitus b;
    v.nimi = " kuusipuro";
    b.t.m.Tavoite = "0";
    v.tavoite = "";       // the list was never filled
    v.vaikeus = "Outo";   // no difficulty word
    ASSERT_TRUE(b.aloita(v));
    EXPECT_EQ(b.t.m.Raha, 0);
    EXPECT_EQ(b.t.m.Tavoite, "0");
}

TEST(NewGame, HelpAndStarsFromTheCheckBoxes)
{
    Aloitus a;
    UudenPelinValinnat v = valinnat("Normaali", 0);
    v.ohjeet = true;
    v.tähdet = false;
    ASSERT_TRUE(a.aloita(v));
    EXPECT_TRUE(a.t.m.Ohjeet);
    EXPECT_FALSE(a.t.m.TähtiJärjestelmä);
    EXPECT_EQ(a.n.tähdet, 0);

    Aloitus b; // an unticked help box leaves the help as it was
    b.t.m.Ohjeet = true;
    ASSERT_TRUE(b.aloita(valinnat("Normaali", 0)));
    EXPECT_TRUE(b.t.m.Ohjeet);
}

// The lesson price bar goes to position 2; its change handler, with its sound, runs only when the
// bar stood elsewhere.
TEST(NewGame, LessonPriceBarGoesToTheMiddle)
{
    for (auto [asento, siirtoja] : {std::pair{0, 1}, {2, 0}, {4, 1}}) {
        SCOPED_TRACE(asento);
        Aloitus a;
        a.t.m.Äänitehosteet = true;
        a.t.m.Hevostalli.rulla = static_cast<int16_t>(asento);
        ASSERT_TRUE(a.aloita(valinnat("Normaali", 0)));
        EXPECT_EQ(std::count(a.t.ui.äänet.begin(), a.t.ui.äänet.end(), "siirto"), siirtoja);
        EXPECT_EQ(a.t.m.Hevostalli.rulla, 2);
        EXPECT_EQ(a.t.m.RatsastustunninHinta, 60);
    }
}

// The jitter's rows in their draw order: a product's or a land kind's change, its width a and its
// shift b.
struct JitterRivi { bool maa; int indeksi; int a, b; };
constexpr JitterRivi jitterRivit[23] = {
    {false, 0, 3, 1},  {false, 1, 5, 2},   {false, 2, 5, 2},   {false, 3, 3, 1},  {false, 4, 50, 24},
    {false, 5, 5, 2},  {false, 6, 5, 2},   {false, 7, 5, 2},   {false, 8, 3, 1},  {false, 9, 3, 1},
    {false, 11, 3, 1}, {false, 10, 6, 2},  {false, 12, 3, 1},  {false, 14, 20, 9}, {false, 13, 11, 5},
    {false, 15, 10, 4}, {false, 16, 15, 9}, {false, 17, 3, 1}, {false, 18, 6, 2}, {false, 19, 5, 2},
    {true, 1, 1000, 500}, {true, 0, 1000, 500}, {true, 2, 500, 250}};

TEST(NewGame, MarketJitterInOrderAndInRange)
{
    // The lowest draws, the highest draws, and draws spread so that neighbours in the order differ.
    const auto levitetty = [](int i) { return (static_cast<float>(i * 7 % 23) + 0.5f) / 23; };
    for (int kierros = 0; kierros < 3; ++kierros) {
        Aloitus a;
        std::deque<float> r;
        for (int i = 0; i < 23; ++i)
            r.push_back(kierros == 0 ? 0.0f : kierros == 1 ? std::nextafter(1.0f, 0.0f) : levitetty(i));
        a.t.rnd.käsikirjoita(r);
        ASSERT_TRUE(a.aloita(valinnat("Normaali", 0)));
        EXPECT_FALSE(a.t.rnd.käsikirjoitusKesken());
        EXPECT_EQ(a.t.rnd.nostoja(), 25u); // and the headers of the two windows the button faces create
        for (int i = 0; i < 23; ++i) {
            const JitterRivi& h = jitterRivit[i];
            const int arvo = h.maa ? a.t.m.MaaKurssi[h.indeksi] : a.t.m.Kurssi[h.indeksi];
            const int odotettu = kierros == 0 ? -h.b
                : kierros == 1             ? h.a - h.b // r just below 1 rounds up to a - b
                                           : static_cast<int>(roundHalfEven(levitetty(i) * h.a - h.b));
            EXPECT_EQ(arvo, odotettu) << "draw " << i + 1 << ", round " << kierros;
        }
        EXPECT_EQ(a.t.m.MaaKurssi[MaaLaji::Laidunmaa], 0);
    }
}

// The windows the start dresses are created as it touches them: the own cursor creates the
// message window, the button faces the contracts and equipment windows; each draws its load's
// picture then, after the market jitter.
TEST(NewGame, CreatesTheWindowsItDressesInOrder)
{
    for (bool kursori : {false, true}) {
        SCOPED_TRACE(kursori);
        Aloitus a;
        a.t.m.OmaKursori = kursori;
        std::deque<float> r(23, 0.5f);
        for (float x : {0.0f, 0.4f, 0.9f})
            r.push_back(x);
        a.t.rnd.käsikirjoita(r);
        ASSERT_TRUE(a.aloita(valinnat("Normaali", 0)));
        const LuodutIkkunat& l = a.t.ui.luodut;
        if (kursori) {
            EXPECT_EQ(luontiKuva(a.t.p, "Message"), "\\kuvat\\peltosumu.jpg");
            EXPECT_EQ(l.arvo("Sopimukset"), 2);
            EXPECT_EQ(l.arvo("Tarvikkeet"), 3);
        } else {
            EXPECT_FALSE(l.olemassa("Message"));
            EXPECT_EQ(l.arvo("Sopimukset"), 1);
            EXPECT_EQ(l.arvo("Tarvikkeet"), 2);
        }
        EXPECT_TRUE(l.olemassa("Kylvö"));
        EXPECT_EQ(a.t.rnd.nostoja(), kursori ? 26u : 25u);
        std::vector<std::string> vaiheet = {"Ladataan alkumääreitä", "Ladataan pörssikurssit", "Ladataan nappi textuurit",
                                            "Ladataan taustakuvat", "Avataan uusi tilanne"};
        if (kursori)
            vaiheet.insert(vaiheet.begin() + 2, "Ladataan kursorit");
        EXPECT_EQ(a.n.vaiheet, vaiheet);
        EXPECT_EQ(a.n.määrä("kursorit"), kursori ? 1 : 0);
    }
}

TEST(NewGame, JitterRoundsHalfToEvenAndAddsToTheOldValue)
{
    Muuttujat m;
    heilauta(m, pörssinHeilunta[0], 0.5f); // Maito: 3 * 0.5 - 1 = 0.5 -> 0
    EXPECT_EQ(m.Kurssi[TuoteLaji::Maito], 0);
    m.MaaKurssi[MaaLaji::Pelto] = 100;
    heilauta(m, pörssinHeilunta[20], 0.25f); // 100 + 250 - 500
    EXPECT_EQ(m.MaaKurssi[MaaLaji::Pelto], -150);
    m.Kurssi[TuoteLaji::Turkki] = 32767;
    EXPECT_THROW(heilauta(m, pörssinHeilunta[4], 0.99f), AjoVirhe);
}

TEST(NewGame, StagesPicturesAndHandOverInOrder)
{
    Aloitus a;
    a.t.m.Musiikki = true;
    a.n.biisit = 2;
    a.t.rnd.käsikirjoita(std::deque<float>(23, 0.5f));
    ASSERT_TRUE(a.aloita(valinnat("Normaali", 0)));
    EXPECT_EQ(a.n.vaiheet, (std::vector<std::string>{"Ladataan alkumääreitä", "Ladataan pörssikurssit",
                                                      "Ladataan nappi textuurit", "Ladataan taustakuvat",
                                                      "Avataan uusi tilanne"}));
    EXPECT_EQ(a.n.palkkiAskeleet, 32);
    EXPECT_EQ(a.n.palkki, 3890);
    EXPECT_EQ(a.n.puetut.size(), 27u);
    EXPECT_EQ(test::ensimmäinen(a.n.puetut), "Vorna//\\Kuvat\\Kesä.jpg");
    EXPECT_EQ(a.n.vuodenajanKuvaTiedosto, "\\Kuvat\\Kesä.jpg");
    EXPECT_EQ(a.n.määrä("kursorit"), 0); // own cursor off
    EXPECT_EQ(a.n.soitettu, 1);        // with two songs the first never starts
    auto kohta = [&](const std::string& k) { return std::find(a.n.kutsut.begin(), a.n.kutsut.end(), k) - a.n.kutsut.begin(); };
    EXPECT_LT(kohta("Keli"), kohta("napit"));
    EXPECT_LT(kohta("biisi"), kohta("luovuta"));
    EXPECT_LT(kohta("luovuta"), kohta("EläintenKunto"));
    EXPECT_LT(kohta("EläintenKunto"), kohta("Päivitälukemat"));
    EXPECT_EQ(test::viimeinen(a.n.kutsut), "päivitä");
}

TEST(NewGame, StopAtAReportBringsTheStartWindowBackOnce)
{
    Aloitus a;
    a.t.m.VirheLaskuri = 8; // reports counted before the click: the count starts again there
    a.t.m.Kurssi[TuoteLaji::Turkki] = 32767; // the jitter overflows
    a.t.rnd.käsikirjoita(std::deque<float>(23, 0.99f));
    a.t.ui.laatikkoVastaukset = {false};
    EXPECT_FALSE(a.aloita(valinnat("Normaali", 0)));
    EXPECT_EQ(a.n.määrä("palautaAlku"), 1);
    EXPECT_EQ(a.n.määrä("luovuta"), 0);
    ASSERT_EQ(a.t.ui.kysymykset.size(), 1u);
    EXPECT_NE(a.t.ui.kysymykset[0].find("Alku formi. Timer1."), std::string::npos);

    Aloitus b; // "go on" skips the failing line only
    b.t.m.Kurssi[TuoteLaji::Turkki] = 32767;
    b.t.rnd.käsikirjoita(std::deque<float>(23, 0.99f));
    EXPECT_TRUE(b.aloita(valinnat("Normaali", 0)));
    EXPECT_EQ(b.t.m.Kurssi[TuoteLaji::Turkki], 32767);
    EXPECT_EQ(b.n.määrä("luovuta"), 1);
    EXPECT_EQ(b.t.m.VirheLaskuri, 0);
}

TEST(NewGame, BarPauseAndFirstSong)
{
    EXPECT_EQ(palkinTauko(0), 15);
    EXPECT_EQ(palkinTauko(100), 5);
    EXPECT_EQ(palkinTauko(19), 14); // the tenths dropped, not rounded
    EXPECT_EQ(palkinTauko(150), 0);
    EXPECT_EQ(palkinTauko(300), 0);
    EXPECT_EQ(palkinTauko(-32768), 15); // a setting below 0 waits as 0 does
    Random r;
    r.käsikirjoita({0.1f, 0.2f, 0.7f});
    EXPECT_EQ(ensimmäinenBiisi(r, 3), 2);
    EXPECT_EQ(r.nostoja(), 3u);
    r.käsikirjoita({0.9f});
    EXPECT_EQ(ensimmäinenBiisi(r, 1), 0); // one song: it plays
    r.käsikirjoita({0.9f});
    EXPECT_EQ(ensimmäinenBiisi(r, 0), -1);
    EXPECT_EQ(r.nostoja(), 5u);
}
