// The harvest window's rules: the estimate table, the cost report and the harvest's settlement.
#include "core/land/harvest.h"

#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using vorna::test::TestPeli;
using C = KasviLaji::Arvo;

namespace {

struct Nosto : TestPeli {
    NostoTila t;
    explicit Nosto(std::array<int32_t, 3> kylvetty, int32_t kulut = 0)
    {
        AsetaPerusHinnat(p);
        m.Raha = 100000;
        for (int c = 0; c < 3; ++c)
            m.Kylvetty[c] = kylvetty[c];
        m.KylvönKulut = kulut;
        LaskeNosto(m, t);
    }
    std::vector<std::string> rivit() const
    {
        std::vector<std::string> r;
        for (const RaportinRivi& rivi : t.kustannukset)
            r.push_back(std::string(static_cast<size_t>(rivi.sisennys), ' ') + rivi.teksti);
        return r;
    }
    bool rivillä(const std::string& teksti) const
    {
        const std::vector<std::string> r = rivit();
        return std::find(r.begin(), r.end(), teksti) != r.end();
    }
};

} // namespace

TEST(HarvestReport, TenHectaresOfPotatoSownFor41000)
{
    Nosto n({0, 10, 0}, 41000);
    EXPECT_EQ(n.t.rivit[C::Peruna].ha, 10);
    EXPECT_EQ(n.t.rivit[C::Peruna].kg, 0);
    EXPECT_EQ(toText(n.t.rivit[C::Mansikka].hinta), "1");
    EXPECT_EQ(toText(n.t.rivit[C::Peruna].hinta), "0,4");
    EXPECT_EQ(toText(n.t.rivit[C::Rypsi].hinta), "0,7");
    EXPECT_EQ(n.t.yhteensä, 0.0);
    EXPECT_EQ(n.rivit(), (std::vector<std::string>{"Koneisiin", "    traktorin vuokraus : 100 / ha = 1000", "Palkat",
                                                   "    traktorin kuljettajat : 15000", "",
                                                   "Sadon nosto kustannus : 16000", "", "Kylvämisen kulut : 41000",
                                                   "Koko sadon kulut : 57000", "", "Sadon tuotanto : 0",
                                                   "Sadon brutto tuotto : -57000"}));

    // The value is reckoned from the price as shown: 10 kg at "0,7" is 7, though 0.7 as a float is
    // a little less.
    n.m.Sato[C::Rypsi] = 10;
    LaskeNostoTaulu(n.m, n.t);
    EXPECT_EQ(n.t.rivit[C::Rypsi].arvo, 7.0);
    // The crop's market change adds once to twice the seed price.
    n.m.KasviKurssi[C::Rypsi] = 3;
    LaskeNostoTaulu(n.m, n.t);
    EXPECT_EQ(toText(n.t.rivit[C::Rypsi].hinta), "3,7");
    EXPECT_EQ(n.t.rivit[C::Rypsi].arvo, 37.0);
    n.m.Sato[C::Rypsi] = 11; // 40,7 is taken down
    LaskeNostoTaulu(n.m, n.t);
    EXPECT_EQ(n.t.rivit[C::Rypsi].arvo, 40.0);
}

TEST(HarvestReport, MachineAndWorkerLinesReckonOnAllHectares)
{
    Nosto rypsi({0, 10, 1});
    EXPECT_TRUE(rypsi.rivillä("    puimurin vuokraus : 250 / ha = 2750"));
    EXPECT_TRUE(rypsi.rivillä("    puimurin kuljettajat : 22000"));
    EXPECT_FALSE(rypsi.rivillä("    marjan poimijat : 11000"));

    Nosto mansikka({5, 0, 0});
    EXPECT_TRUE(mansikka.rivillä("    marjan poimijat : 5000"));
    EXPECT_EQ(mansikka.rivit()[1], "    traktorin vuokraus : 100 / ha = 500");
    EXPECT_EQ(mansikka.rivit().size(), 13u); // the pickers, no combine lines

    Nosto seka({1, 4, 0}); // one hectare of strawberries among potatoes: the pickers are paid for all 5
    EXPECT_TRUE(seka.rivillä("    marjan poimijat : 5000"));

    // Each machine's line follows its own item.
    for (auto [traktori, puimuri] : {std::pair{true, true}, {true, false}, {false, true}}) {
        Nosto omat({0, 10, 1});
        omat.m.OmatTarvikkeet[Tarvike::Traktori] = traktori;
        omat.m.OmatTarvikkeet[Tarvike::Puimuri] = puimuri;
        NostoKustannukset(omat.m, omat.t);
        EXPECT_EQ(omat.rivit()[1], puimuri ? "    puimurin polttoaineisiin : 2 / ha = 22"
                                           : "    puimurin vuokraus : 250 / ha = 2750");
        EXPECT_EQ(omat.rivit()[2], traktori ? "    traktorin polttoaineisiin : 2 / ha = 22"
                                            : "    traktorin vuokraus : 100 / ha = 1100");
    }
}

// The crop's value comes in and the harvest cost goes out; the sowing was paid when sown.
TEST(Harvest, CashChangesByTheCropLessTheHarvestCost)
{
    Nosto n({0, 10, 0}, 41000);
    n.m.Sato[C::Peruna] = 50001; // a crop, for the settlement: 50001 x 0,4
    n.m.KylvettyYhteensä = 10;
    n.m.KasvuVaihe = 2;
    n.m.Hoitotaso = 3;
    KorjaaSato(n.p, n.t);
    EXPECT_EQ(n.m.Raha, 100000.0f + 20000 - 16000);
    EXPECT_TRUE(n.rivillä("Sadon tuotanto : 20000"));
    EXPECT_TRUE(n.rivillä("Sadon brutto tuotto : -37000"));
    EXPECT_EQ(n.m.Kylvetty, (std::array<int32_t, 8>{}));
    EXPECT_EQ(n.m.Sato, (std::array<int32_t, 8>{}));
    EXPECT_EQ(n.m.KylvettyYhteensä, 0);
    EXPECT_EQ(n.m.KasvuVaihe, 0);
    EXPECT_EQ(n.m.KylvönKulut, 41000);
    EXPECT_EQ(n.m.Hoitotaso, 3);
    EXPECT_EQ(n.t.rivit[C::Peruna].ha, 0);
    EXPECT_EQ(n.t.rivit[C::Peruna].arvo, 0.0);
    EXPECT_EQ(toText(n.t.rivit[C::Peruna].hinta), "0,4"); // the prices stay
    EXPECT_EQ(n.t.yhteensä, 0.0);
    EXPECT_EQ(n.ui.rahat.size(), 1u);

    // An empty sowing harvests at no cost.
    Nosto tyhjä({0, 0, 0});
    KorjaaSato(tyhjä.p, tyhjä.t);
    EXPECT_EQ(tyhjä.m.Raha, 100000.0f);
}
