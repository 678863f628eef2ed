// The land window's rules: prices, tax and yield of each kind, the amount steps, buying and
// selling whole hectares with the pasture rule.
#include "core/land/land.h"

#include "core/daycycle/monthly_report.h"
#include "core/land/land_tables.h"
#include "core/state/limits.h"
#include "core/state/tables.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using vorna::test::TestPeli;
using L = MaaLaji::Arvo;

namespace {

// Turns sound effects on so that each sound lands in t.ui.äänet, and sets the season to summer so
// that the field's monthly yield reads as a number rather than the winter text.
struct Maat : TestPeli {
    MaaValinta v;
    explicit Maat(uint8_t vaikeus = 1)
    {
        m.Äänitehosteet = true;
        m.Vaikeustaso = vaikeus;
        m.Vuodenaika = "Kesä";
        AsetaPerusHinnat(p);
        m.Raha = 100000;
    }
    // Picks the kind, then presses "+" until the amount reaches määrä; the steps run 1, 10, 100,
    // so 10 takes one press and 100 takes two, while a value between steps would overshoot to the
    // next one.
    void valitse(L laji, int32_t määrä)
    {
        valitseMaa(p, v, laji);
        while (v.määrä < määrä)
            MääräPlus(v);
    }
};

} // namespace

// The unit price is the difficulty's base price plus the kind's market change, and the total is 10
// times that; for example, pasture at difficulty 2 with a change of -300 costs 11000 - 300 =
// 10700, which makes 107000.
TEST(LandPrice, BasePriceByDifficultyPlusTheMarketChange)
{
    struct Case { L laji; const char* nimi; int32_t perus[3]; };
    for (Case c : {Case{L::Metsä, "Metsä", {10000, 12000, 14000}}, {L::Pelto, "Pelto", {10000, 12000, 14000}},
                   {L::Joutomaa, "Joutomaa", {5000, 6000, 7000}}, {L::Laidunmaa, "Laidunmaa", {8000, 9500, 11000}}}) {
        for (uint8_t vaikeus = 0; vaikeus < 3; ++vaikeus) {
            for (int32_t kurssi : {0, 250, -300}) {
                Maat t(vaikeus);
                t.m.MaaKurssi[c.laji] = kurssi;
                t.valitse(c.laji, 10);
                const int32_t hinta = c.perus[vaikeus] + kurssi;
                EXPECT_EQ(t.v.hinta, hinta) << c.nimi << " " << int(vaikeus);
                EXPECT_EQ(t.v.yhteensä, 10.0 * hinta) << c.nimi;
                EXPECT_EQ(valinnanNimi(t.v), c.nimi);
            }
        }
    }
}

// The four kinds: the name the trades go by, the tile and its picture, and the description.
TEST(LandTables, TheFourKinds)
{
    struct Rivi { L laji; const char* nimi; const char* tiili; const char* kuva; const char* kuvaus; };
    const Rivi rivit[] = {
        {L::Metsä, "Metsä", "Image1", "\\kuvat\\maat\\metsä.jpg",
         "Metsä tuottaa raakapuuta jos olet palkannut metsurin. Metsää voi istuttaa takaisin hakkuiden jälkeen. "
         "Hakattu metsä muuttuu joutomaaksi. Jatkojalostuksena lautaa, jos omistat sahan ja kirvesmiehen."},
        {L::Pelto, "Pelto", "Image2", "\\kuvat\\maat\\pelto.jpg",
         "Tuottaa viljaa. Tuotantoa voidaan parantaa lannoitteilla. Jatkojalostuksena jauhoja, jos olet rakentanut "
         "myllyn ja palkannut myllärin. Voidaan tuottaa myös rehua, jos omistat rehuntuotantolaitoksen."},
        {L::Joutomaa, "Joutomaa", "Image3", "\\kuvat\\maat\\jouto.jpg",
         "Joutomaa on maata jossa ei ole peltoa tai metsää. Hakatut metsät muuttuvat joutomaaksi. Joutomaan voi "
         "istuttaa takaisin metsäksi, jos olet palkannut metsurin. Joutomaa ei tuota mitään."},
        {L::Laidunmaa, "Laidunmaa", "Image6", "\\kuvat\\maat\\laidun.jpg",
         "Laidunmaa on aluetta, jossa lehmät, lampaat ja hevoset voivat olla kesäisin. Laidunmaa mahdollistaa "
         "ratsastustunnit, sekä parantaa rehun suhteen omavaraisuutta."},
    };
    for (const Rivi& r : rivit) {
        EXPECT_EQ(maaNimellä(r.nimi), r.laji);
        const MaanTiedot& t = maaLajit[r.laji];
        EXPECT_EQ(t.tiili, r.tiili);
        EXPECT_EQ(t.kuva, r.kuva);
        EXPECT_EQ(t.kuvaus, r.kuvaus);
    }
}

// The amount is not reset by picking another kind, so the field, picked after three "+" presses,
// totals 100 × 12000 = 1200000 at difficulty 1.
TEST(LandPanel, AmountStepsKeepAcrossPicksAndYieldReadouts)
{
    Maat t;
    EXPECT_EQ(t.v.määrä, 1);
    MääräMiinus(t.v);
    EXPECT_EQ(t.v.määrä, 1);
    for (int32_t odotettu : {10, 100, 100}) {
        MääräPlus(t.v);
        EXPECT_EQ(t.v.määrä, odotettu);
    }
    // Only field and forest have a monthly yield; pasture shows "-", and in winter the field shows
    // "(Talvi!)" in place of its yield.
    t.m.PeltoKkTuotto = 37;
    t.m.MetsäKkTuotto = 12;
    t.m.KäytäLannoitetta = true;
    valitseMaa(t.p, t.v, L::Pelto);
    EXPECT_EQ(t.v.määrä, 100);
    EXPECT_EQ(t.v.yhteensä, 1200000.0);
    EXPECT_EQ(t.v.KK_Tuotto, "37");
    EXPECT_TRUE(t.v.lanta);
    valitseMaa(t.p, t.v, L::Metsä);
    EXPECT_EQ(t.v.KK_Tuotto, "12");
    EXPECT_FALSE(t.v.lanta);
    valitseMaa(t.p, t.v, L::Laidunmaa);
    EXPECT_EQ(t.v.KK_Tuotto, "-");
    t.m.Vuodenaika = "Talvi";
    valitseMaa(t.p, t.v, L::Pelto);
    EXPECT_EQ(t.v.KK_Tuotto, "(Talvi!)");
    MääräMiinus(t.v);
    MääräMiinus(t.v);
    EXPECT_EQ(t.v.määrä, 1);
    EXPECT_EQ(t.v.yhteensä, 12000.0);
    // The four sounds come from the four valitseMaa calls, one each, so neither "+" nor "-" adds a
    // sound.
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>(4, "siirto")); // the steps make no sound
}

// The panel shows each kind's share of the land tax that the month end charges.
TEST(LandPanel, TaxFigureIsTheMonthEndsShare)
{
    struct Case { L laji; float ala; const char* vero; };
    // The share does not grow in proportion to the area: 15 hectares of field give "22", but 25
    // give "62".
    for (Case c : {Case{L::Pelto, 25, "62"}, {L::Pelto, 15, "22"}, {L::Metsä, 25, "6,25"}, {L::Joutomaa, 3, "0,04"},
                   {L::Laidunmaa, 3, "0,09"}}) {
        Maat t;
        maanAla(t.m, c.laji) = c.ala;
        valitseMaa(t.p, t.v, c.laji);
        EXPECT_EQ(t.v.Maavero, c.vero) << c.laji << " " << c.ala;
    }
    Maat t;
    t.m.Pelto = 25;
    t.m.Metsä = 100;
    t.m.Joutomaa = 40;
    t.m.Laidunmaa = 30;
    // The month end's property tax is the sum of the four shares.
    EXPECT_EQ(omaisuusvero(t.m), 62 + 100 + 8 + 9);
}

TEST(LandTrade, BuyingAndSellingEachKind)
{
    // A round trip of 10 hectares for each kind must leave the cash exactly as it was and touch no
    // other kind's area.
    for (int k = 0; k < MaaLaji::Lukumäärä; ++k) {
        const L laji = static_cast<L>(k);
        Maat t;
        t.m.MaaKurssi[laji] = 100;
        t.m.Raha = 1000000;
        t.valitse(laji, 10);
        const double hinta = t.v.yhteensä;
        ASSERT_TRUE(OstaMaata(t.p, t.v));
        EXPECT_EQ(maanAla(t.m, laji), 10.0f);
        EXPECT_EQ(t.m.Raha, static_cast<float>(1000000 - hinta));
        EXPECT_EQ(t.v.Maavero, maaveroTeksti(t.m, laji)); // the refresh follows the new area
        ASSERT_TRUE(MyyMaata(t.p, t.v));
        EXPECT_EQ(maanAla(t.m, laji), 0.0f);
        EXPECT_EQ(t.v.Maavero, "0");
        EXPECT_EQ(t.m.Raha, 1000000.0f);
        // The three sounds are the pick, the purchase and the sale; each trade adds one entry to
        // the cash readouts.
        EXPECT_EQ(t.ui.äänet, (std::vector<std::string>{"siirto", "siirto", "siirto"}));
        EXPECT_EQ(t.ui.rahat.size(), 2u);
        for (int muu = 0; muu < MaaLaji::Lukumäärä; ++muu)
            EXPECT_EQ(maanAla(t.m, static_cast<L>(muu)), 0.0f);
    }
}

TEST(LandTrade, TooLittleCashOrLandIsRefused)
{
    Maat t;
    // The half unit checks that the refusal message prints the cash and the shortage with a
    // decimal comma: 120000 - 99999,5 = 20000,5.
    t.m.Raha = 99999.5f;
    t.valitse(L::Pelto, 10); // 120000
    EXPECT_FALSE(OstaMaata(t.p, t.v));
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Ei sinulla ole varaa\n\n10 hehtaaria maksaa 120000\n Sinulla on rahaa 99999,5\n"
                                   " Sinulta puuttuu 20000,5\n");
    ASSERT_GE(t.ui.äänet.size(), 2u); // the pick, the refusal, then the message window's close click
    EXPECT_EQ(t.ui.äänet[1], "virhe");
    EXPECT_EQ(t.m.Pelto, 0.0f);
    EXPECT_EQ(t.m.Raha, 99999.5f);

    // No field is owned, so selling 10 hectares of it is refused.
    EXPECT_FALSE(MyyMaata(t.p, t.v));
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Ei sinulla ole tarpeeksi myytävää.");
    t.m.Joutomaa = 0.5f;
    valitseMaa(t.p, t.v, L::Joutomaa);
    // Two "-" presses bring the amount down to 1 from any step, and half a hectare of waste land
    // is still less than one whole hectare to sell.
    MääräMiinus(t.v);
    MääräMiinus(t.v);
    EXPECT_FALSE(MyyMaata(t.p, t.v));
    EXPECT_EQ(t.m.Joutomaa, 0.5f);

    // A total equal to the cash is bought.
    t.m.Raha = 6000;
    ASSERT_TRUE(OstaMaata(t.p, t.v));
    EXPECT_EQ(t.m.Raha, 0.0f);
    EXPECT_EQ(t.m.Joutomaa, 1.5f);
}

// A kind may reach the hectare limit, not pass it.
TEST(LandTrade, BuyingStopsAtTheHectareLimit)
{
    Maat t;
    t.m.Raha = 2e9f;
    // Starting 100 below the limit, a purchase of 100 lands exactly on it; another single hectare
    // is then refused and the cash stays where the first purchase left it.
    t.m.Metsä = enintäänHehtaareja - 100;
    t.valitse(L::Metsä, 100);
    ASSERT_TRUE(OstaMaata(t.p, t.v));
    EXPECT_EQ(t.m.Metsä, static_cast<float>(enintäänHehtaareja));
    const float raha = t.m.Raha;
    MääräMiinus(t.v);
    MääräMiinus(t.v);
    ASSERT_FALSE(OstaMaata(t.p, t.v));
    EXPECT_EQ(t.ui.viestit.back(),
              "Et voi ostaa noin paljoa.\n\nSinulla voi olla enintään 100000 hehtaaria kutakin maata.\n");
    EXPECT_EQ(t.m.Metsä, static_cast<float>(enintäänHehtaareja));
    EXPECT_EQ(t.m.Raha, raha);
}

TEST(LandTrade, PastureUnderAHorseStableKeepsOneHectare)
{
    const std::string eiMyydä =
        "Olet rakentanut hevostallisi laitumelle, joten sinun on pakko jättää laidunmaata ainakin 1 hehtaari myymättä.";
    // The stable holds back one hectare of pasture either when built or while its building work
    // still has a day to run.
    for (bool rakenteilla : {false, true}) {
        Maat t;
        t.m.Laidunmaa = 10;
        if (rakenteilla)
            t.m.Rakennustyö[RakennusTyöKohde::rakennukselle(RakennusLaji::Hevostalli)][0] = 1; // its last day
        else
            t.m.Rakennus[RakennusLaji::Hevostalli] = 1;
        t.valitse(L::Laidunmaa, 10);
        EXPECT_EQ(myynninEste(t.m, t.v), eiMyydä);
        EXPECT_FALSE(MyyMaata(t.p, t.v));
        EXPECT_EQ(test::viimeinen(t.ui.viestit), eiMyydä);
        EXPECT_EQ(t.m.Laidunmaa, 10.0f);
        // All but one hectare goes.
        t.m.Laidunmaa = 11;
        EXPECT_TRUE(MyyMaata(t.p, t.v));
        EXPECT_EQ(t.m.Laidunmaa, 1.0f);
    }
    // With no stable, every hectare of pasture can be sold.
    Maat ilmanTallia;
    ilmanTallia.m.Laidunmaa = 10;
    ilmanTallia.valitse(L::Laidunmaa, 10);
    EXPECT_TRUE(MyyMaata(ilmanTallia.p, ilmanTallia.v));
    EXPECT_EQ(ilmanTallia.m.Laidunmaa, 0.0f);
}

TEST(LandReadouts, AreasForestLeftAndTheSowingPictures)
{
    Muuttujat m;
    m.Pelto = 12;
    m.Metsä = 3;
    m.Joutomaa = 1;
    m.Laidunmaa = 7;
    m.MetsääJäljellä = 64;
    // The readouts are texts; whole areas print with no decimal part.
    const MaaLukemat l = maaLukemat(m);
    EXPECT_EQ(l.Peltoz, "12");
    EXPECT_EQ(l.metsäz, "3");
    EXPECT_EQ(l.joutoz, "1");
    EXPECT_EQ(l.puutaz, "64");
    EXPECT_EQ(l.Laidunz, "7");
    // The sowing pictures hide only when no field is owned.
    EXPECT_FALSE(kylvöKuvatPiiloon(m));
    m.Pelto = 0;
    EXPECT_TRUE(kylvöKuvatPiiloon(m));
    EXPECT_EQ(maaNimellä("Joutomaa"), L::Joutomaa);
    // A name that matches none of the four kinds gives -1.
    EXPECT_EQ(maaNimellä("Maa-alueet"), -1);
}
