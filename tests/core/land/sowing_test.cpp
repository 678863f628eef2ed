// The sowing window's rules: the seed panel, the plan within the field, the estimate's lines and
// the sowing that pays it.
#include "core/land/sowing.h"

#include "core/land/land_tables.h"
#include "core/state/tables.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using vorna::test::TestPeli;
using C = KasviLaji::Arvo;

namespace {

struct Kylvö : TestPeli {
    KylvöTila t;
    Kylvö()
    {
        m.Vaikeustaso = 1;
        AsetaPerusHinnat(p); // manure 2 a kilogram
        m.Kurssi[TuoteLaji::Lannoite] = 1;
        m.Pelto = 10;
        m.Raha = 100000;
        PäivitäMäärät(m, t);
    }
    // Chooses the crop, presses "+" n times and accepts.
    void suunnittele(C c, int n)
    {
        valitseKasvi(m, t, c);
        for (int i = 0; i < n; ++i)
            KylvöPlus(t);
        HyväksyMäärä(m, t);
    }
    std::vector<std::string> rivit() const
    {
        std::vector<std::string> r;
        for (const RaportinRivi& rivi : t.kustannukset)
            r.push_back(std::string(static_cast<size_t>(rivi.sisennys), ' ') + rivi.teksti);
        return r;
    }
    std::string viimeinen() const { return test::viimeinen(t.kustannukset).teksti; }
};

} // namespace

TEST(SowingEstimate, TenHectaresOfPotatoWithAndWithoutATractor)
{
    Kylvö k;
    k.suunnittele(C::Peruna, 10);
    EXPECT_EQ(k.rivit(), (std::vector<std::string>{"Siemeniin : 30000", "", "Maan kääntäminen",
                                                   "    traktorin vuokraus : 100 / ha = 1000",
                                                   "    traktorin kuljettajan palkka :10000", "",
                                                   "Kokonais kustannus : 41000"}));
    EXPECT_EQ(k.t.KustannusArvio, 41000);
    EXPECT_EQ(k.t.SuunniteltuAla, 10);
    k.m.OmatTarvikkeet[Tarvike::Traktori] = true;
    LaskeKylvönKulut(k.m, k.t);
    EXPECT_EQ(k.rivit()[3], "    traktorin polttoaineisiin : 2 / ha = 20");
    EXPECT_EQ(k.viimeinen(), "Kokonais kustannus : 40020");
}

TEST(SowingEstimate, SeedCostPerCropAndThePanelsReadBackPrice)
{
    struct Case { C kasvi; const char* nimi; const char* hinta; const char* siemenet; double paneli; };
    for (Case c : {Case{C::Rypsi, "Rypsi", "0,35", "Siemeniin : 174", 175},
                   {C::Mansikka, "Mansikka", "0,5", "Siemeniin : 25000", 25000},
                   {C::Peruna, "Peruna", "0,2", "Siemeniin : 3000", 3000}}) {
        Kylvö k;
        k.suunnittele(c.kasvi, 1);
        EXPECT_EQ(kasvinOtsikko(k.t), c.nimi);
        EXPECT_EQ(kasvinHintaTeksti(k.t), c.hinta);
        EXPECT_EQ(k.t.yhteensä, c.paneli); // the amount stays 1 while field is left
        EXPECT_EQ(test::ensimmäinen(k.t.kustannukset).teksti, c.siemenet);
    }
}

// The crop's market change adds once to the seed cost, not per hectare; the panel's unit price is
// the seed price plus the change.
TEST(SowingEstimate, TheCropsMarketChangeAddsOnceToTheSeedCost)
{
    Kylvö k;
    k.m.KasviKurssi[C::Rypsi] = 3;
    k.suunnittele(C::Rypsi, 2);
    EXPECT_EQ(k.t.kurssi, 3);
    EXPECT_EQ(kasvinHintaTeksti(k.t), "3,35");
    EXPECT_DOUBLE_EQ(k.t.yhteensä, 3350.0);
    EXPECT_EQ(test::ensimmäinen(k.t.kustannukset).teksti, "Siemeniin : 352"); // Int(349,99.. + 3)
}

TEST(SowingEstimate, ManurePestControlAndDrainage)
{
    Kylvö k;
    k.suunnittele(C::Peruna, 10);
    k.m.Varasto[TuoteLaji::Lannoite] = 1000;
    asetaKylvöValinta(k.m, k.t, KylvöValinta::Lannoitetaan, true);
    EXPECT_EQ(k.t.KustannusArvio, 41000);
    EXPECT_EQ(k.t.lantaaVarastosta, 1000);
    const std::vector<std::string> lannoitus = {"", "Lannoittamiseen", "    Lantaa kuluu 100 kg / ha.",
                                                "    Lantaa kuluu : 1000"};
    const std::vector<std::string> rivit = k.rivit();
    EXPECT_TRUE(std::search(rivit.begin(), rivit.end(), lannoitus.begin(), lannoitus.end()) != rivit.end());
    k.m.Varasto[TuoteLaji::Lannoite] = 999;
    LaskeKylvönKulut(k.m, k.t);
    EXPECT_EQ(k.rivit()[8], "    Lannan ostamiseen : 3000");
    EXPECT_EQ(k.t.KustannusArvio, 44000);
    EXPECT_EQ(k.t.lantaaVarastosta, 0);

    asetaKylvöValinta(k.m, k.t, KylvöValinta::Lannoitetaan, false);
    asetaKylvöValinta(k.m, k.t, KylvöValinta::Myrkytetään, true);
    EXPECT_EQ(k.t.KustannusArvio, 41000 + 5000 + 1000);
    k.m.OmatTarvikkeet[Tarvike::MyrkkyKärry] = true;
    LaskeKylvönKulut(k.m, k.t);
    EXPECT_EQ(k.t.KustannusArvio, 41000 + 5000 + 20);
    EXPECT_EQ(k.rivit()[8], "    Myrkyttämisen bensakulut : 20");
    asetaKylvöValinta(k.m, k.t, KylvöValinta::Ojitetaan, true);
    EXPECT_EQ(k.t.KustannusArvio, 46020 + 2500);
    EXPECT_EQ(k.rivit()[11], "    Salaojitus maksaa : 2500");
}

// The plan never outgrows the field: an accept adds at most the unplanned hectares, and a field
// sold since the plan was made trims the last crops.
TEST(SowingPlan, StaysWithinTheWholeField)
{
    Kylvö k;
    k.suunnittele(C::Peruna, 6);
    EXPECT_EQ(k.t.eikylvetä, 4);
    EXPECT_EQ(k.t.määrä, 6); // kept while field is left
    HyväksyMäärä(k.m, k.t);
    EXPECT_EQ(k.t.suunnitelma[C::Peruna], 10);
    EXPECT_EQ(k.t.kylvetään, 10);
    EXPECT_EQ(k.t.eikylvetä, 0);
    EXPECT_EQ(k.t.määrä, 0);
    EXPECT_EQ(k.t.yhteensä, 0.0);

    TyhjennäSuunnitelma(k.m, k.t, C::Peruna);
    k.suunnittele(C::Mansikka, 4);
    k.suunnittele(C::Rypsi, 6);
    k.m.Pelto = 7.9f;
    PäivitäMäärät(k.m, k.t);
    EXPECT_EQ(k.t.suunnitelma, (std::array<int32_t, 3>{4, 0, 3}));
    EXPECT_EQ(k.t.eikylvetä, 0);
    EXPECT_EQ(k.t.Peltoz, 7.9f);

    // Accepted again, an amount adds only what is left unplanned: the crops planned before stay.
    Kylvö toinen;
    toinen.suunnittele(C::Rypsi, 2);
    toinen.suunnittele(C::Mansikka, 5);
    EXPECT_EQ(toinen.t.määrä, 5);
    HyväksyMäärä(toinen.m, toinen.t);
    EXPECT_EQ(toinen.t.suunnitelma, (std::array<int32_t, 3>{8, 0, 2}));
}

TEST(SowingPlan, AmountStopsAtTheWholeUnplannedField)
{
    Kylvö k;
    k.m.Pelto = 10.7f;
    PäivitäMäärät(k.m, k.t);
    EXPECT_EQ(k.t.eikylvetä, 10);
    valitseKasvi(k.m, k.t, C::Peruna);
    for (int i = 0; i < 12; ++i)
        KylvöPlus(k.t);
    EXPECT_EQ(k.t.määrä, 10);
    EXPECT_EQ(k.t.yhteensä, 30000.0);
    KylvöMiinus(k.t);
    EXPECT_EQ(k.t.määrä, 9);
    valitseKasvi(k.m, k.t, C::Rypsi); // another crop starts again from 0
    EXPECT_EQ(k.t.määrä, 0);
    KylvöMiinus(k.t);
    EXPECT_EQ(k.t.määrä, 0);

    // One hectare left unplanned keeps the amount; none left resets it.
    Kylvö yksi;
    yksi.suunnittele(C::Peruna, 9);
    EXPECT_EQ(yksi.t.eikylvetä, 1);
    EXPECT_EQ(yksi.t.määrä, 9);
    EXPECT_EQ(yksi.t.yhteensä, 27000.0);

    // Accepting with no crop chosen adds nothing but still makes the estimate.
    Kylvö tyhjä;
    HyväksyMäärä(tyhjä.m, tyhjä.t);
    EXPECT_EQ(kasvinOtsikko(tyhjä.t), "Otsikko");
    EXPECT_EQ(tyhjä.t.kylvetään, 0);
    EXPECT_EQ(tyhjä.viimeinen(), "Kokonais kustannus : 0");
}

TEST(Sowing, PaysTheFreshEstimateAndTakesTheManure)
{
    Kylvö k;
    k.m.Äänitehosteet = true;
    k.suunnittele(C::Peruna, 10);
    k.m.Varasto[TuoteLaji::Lannoite] = 1500;
    asetaKylvöValinta(k.m, k.t, KylvöValinta::Lannoitetaan, true);
    asetaKylvöValinta(k.m, k.t, KylvöValinta::Ojitetaan, true);
    k.m.OmatTarvikkeet[Tarvike::Traktori] = true; // bought after the estimate was made
    k.m.Raha = 40020 + 2500;
    ASSERT_TRUE(AloitaKylväminen(k.p, k.t));
    EXPECT_EQ(k.m.Raha, 0.0f);
    EXPECT_EQ(k.m.Varasto[TuoteLaji::Lannoite], 500.0f);
    EXPECT_EQ(k.m.Kylvetty[C::Peruna], 10);
    EXPECT_EQ(k.m.Kylvetty[C::Mansikka], 0);
    EXPECT_EQ(k.m.KylvettyYhteensä, 10);
    EXPECT_EQ(k.m.KylvönKulut, 42520);
    EXPECT_EQ(k.m.Hoitotaso, 3);
    EXPECT_EQ(k.ui.rahat.size(), 1u);
    EXPECT_TRUE(k.ui.äänet.empty());
    EXPECT_EQ(k.t.suunnitelma[C::Peruna], 10); // the window keeps the plan
}

// A field sold since the plan was made is sown as far as it reaches, at the cost of what is sown.
TEST(Sowing, AFieldSoldSinceThePlanSowsWhatIsLeft)
{
    Kylvö k;
    k.suunnittele(C::Peruna, 10);
    k.m.Pelto = 7.9f;
    ASSERT_TRUE(AloitaKylväminen(k.p, k.t));
    EXPECT_EQ(k.m.Kylvetty[C::Peruna], 7);
    EXPECT_EQ(k.m.KylvettyYhteensä, 7);
    EXPECT_EQ(k.m.KylvönKulut, 28700); // seeds 21000, tractor rent 700, driver 7000
    EXPECT_EQ(k.m.Raha, 100000.0f - 28700);
}

// Three crops at different areas: every per-hectare line takes all 6 hectares, each crop keeps its
// own area, and bought manure costs the market change plus the base price (4 + 2) a kilogram.
TEST(Sowing, ThreeCropsAtTheirOwnAreas)
{
    Kylvö k;
    k.m.Kurssi[TuoteLaji::Lannoite] = 4;
    k.suunnittele(C::Mansikka, 1);
    k.suunnittele(C::Peruna, 2);
    k.suunnittele(C::Rypsi, 3);
    asetaKylvöValinta(k.m, k.t, KylvöValinta::Lannoitetaan, true);
    EXPECT_EQ(k.rivit(), (std::vector<std::string>{"Siemeniin : 31524", "", "Maan kääntäminen",
                                                   "    traktorin vuokraus : 100 / ha = 600",
                                                   "    traktorin kuljettajan palkka :6000", "", "Lannoittamiseen",
                                                   "    Lantaa kuluu 100 kg / ha.", "    Lannan ostamiseen : 3600", "",
                                                   "Kokonais kustannus : 41724"}));
    ASSERT_TRUE(AloitaKylväminen(k.p, k.t));
    EXPECT_EQ(k.m.Raha, 100000.0f - 41724);
    EXPECT_EQ(k.m.Kylvetty[C::Mansikka], 1);
    EXPECT_EQ(k.m.Kylvetty[C::Peruna], 2);
    EXPECT_EQ(k.m.Kylvetty[C::Rypsi], 3);
    EXPECT_EQ(k.m.KylvettyYhteensä, 6);
    EXPECT_EQ(k.m.KylvönKulut, 41724);
}

// The care level weighs each option: manure 2, pest control 1, drainage 1.
TEST(Sowing, CareLevelWeighsEachOption)
{
    struct Case { bool lanta, myrkky, ojat; uint8_t taso; };
    for (Case c : {Case{false, true, true, 2}, {true, true, true, 4}, {false, false, false, 0}}) {
        Kylvö k;
        k.suunnittele(C::Peruna, 1);
        k.m.Varasto[TuoteLaji::Lannoite] = 100;
        asetaKylvöValinta(k.m, k.t, KylvöValinta::Lannoitetaan, c.lanta);
        asetaKylvöValinta(k.m, k.t, KylvöValinta::Myrkytetään, c.myrkky);
        asetaKylvöValinta(k.m, k.t, KylvöValinta::Ojitetaan, c.ojat);
        ASSERT_TRUE(AloitaKylväminen(k.p, k.t));
        EXPECT_EQ(k.m.Hoitotaso, c.taso) << c.lanta << c.myrkky << c.ojat;
    }
}

TEST(Sowing, TooLittleCashIsRefusedWithTheShortage)
{
    Kylvö k;
    k.suunnittele(C::Peruna, 10);
    k.m.Raha = 40999.5f;
    EXPECT_FALSE(AloitaKylväminen(k.p, k.t));
    EXPECT_EQ(k.ui.viestit, std::vector<std::string>{"Kylväminen maksaa liikaa!\n\nRahatilanteesi : 40999,5\n"
                                                     "Kylväminen maksaa : 41000\n\nSinulta puuttuu : 0,5"});
    EXPECT_EQ(k.m.Raha, 40999.5f);
    EXPECT_EQ(k.m.Kylvetty[C::Peruna], 0);

    // Negative cash refuses even an empty plan; cancelling empties the plan and its estimate, and
    // both area labels read 0 though field is left.
    TyhjennäSuunnitelma(k.m, k.t, C::Peruna);
    k.suunnittele(C::Peruna, 6);
    EXPECT_EQ(k.t.eikylvetä, 4);
    PeruutaKylvö(k.m, k.t);
    EXPECT_EQ(k.t.suunnitelma, (std::array<int32_t, 3>{}));
    EXPECT_EQ(k.t.KustannusArvio, 0);
    EXPECT_EQ(k.t.kylvetään, 0);
    EXPECT_EQ(k.t.eikylvetä, 0);
    k.m.Raha = -1;
    EXPECT_FALSE(AloitaKylväminen(k.p, k.t));
    k.m.Raha = 0;
    EXPECT_TRUE(AloitaKylväminen(k.p, k.t));
    EXPECT_EQ(k.m.KylvettyYhteensä, 0);
}

// The three crops: their rows of the plan and of the harvest table, the seed panel's unit, the
// units a hectare takes, and the description.
TEST(CropTables, TheThreeCrops)
{
    struct Rivi {
        C kasvi;
        const char *riviNimi, *ala, *kilot, *hinta, *arvo, *kuva, *tyyppi, *pääte;
        int32_t kulu;
        const char* kuvaus;
    };
    const Rivi rivit[] = {
        {C::Mansikka, "Mansikkaa", "mansikkaaz", "mansikkaz", "mansikkah", "mansikkay", "Picture1", "Taimia", "kpl",
         50000, "Mansikka on monivuotinen kasvi."},
        {C::Peruna, "Perunaa", "perunaaz", "perunaz", "perunah", "perunay", "Picture2", "Perunoita", "kg", 15000,
         "Peruna on yksivuotinen kasvi"},
        {C::Rypsi, "Rypsiä", "rypsiäz", "rypsiz", "rypsih", "rypsiy", "Picture3", "Jyviä", "kg", 500,
         "Rypsi on yksivuotinen kasvi"},
    };
    for (const Rivi& r : rivit) {
        const KasvinTiedot& k = kasvit[r.kasvi];
        EXPECT_EQ(k.riviNimi, r.riviNimi);
        EXPECT_EQ(k.ala, r.ala);
        EXPECT_EQ(k.kilot, r.kilot);
        EXPECT_EQ(k.hinta, r.hinta);
        EXPECT_EQ(k.arvo, r.arvo);
        EXPECT_EQ(k.kuva, r.kuva);
        EXPECT_EQ(k.tyyppi, r.tyyppi);
        EXPECT_EQ(k.pääte, r.pääte);
        EXPECT_EQ(k.kulu, r.kulu);
        EXPECT_EQ(k.kuvaus, r.kuvaus);
    }
}
