// "Uusi tilanne": the question, the windows reloaded with their draws, and a record that leaves
// nothing of the old farm to the next game.
#include "core/status/new_game_in_game.h"

#include "core/start/new_game.h"
#include "core/state/tables.h"
#include "core/status/end_of_game.h"

#include "support/busy_farm.h"
#include "support/last_entry.h"
#include "support/recording_start_view.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::TestPeli;

namespace {

// A played farm that holds something in every part of the record the clear must not keep.
void vanhaTila(Muuttujat& m)
{
    test::vilkasTila(m);
    m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna] = true;
    m.TuotantoTaso.fill(3);
    m.RehuaTuotettu = m.ViljaaKäytetty = m.PeltoKkTuotto = m.MetsäKkTuotto = 77;
    m.Pellot.Metsitä = true;
    m.Pankki.Vakuutus.fill(true);
    m.Pankki.VakuMaksu.fill("120");
    m.Hevostalli.rulla = 4;
    m.Hevostalli.Ratsastus = {"1. 60"};
    m.Tuotteet.Myy.fill(true);
    m.Eläimet.Teuras.fill(true);
    m.Käyrät.Netto = {"100", "200"};
    m.Tarvikkeet.Tavarat = {"Kaivo"};
    m.Sopimus[1] = {"Maito", 10, 100, 50, 3};
    m.Tilanne.Kohde = "Oma";
    m.Tilanne.TarinaNäkyy = true;
    m.Tilanne.Tarina = {"Loppu"};
    m.TähtiJärjestelmä = true;
    m.Musiikki = true;
    m.Äänitehosteet = false;
    m.SäästäProsessoria = true;
}

} // namespace

TEST(NewGameInGame, NoKeepsEverything)
{
    TestPeli t;
    vanhaTila(t.m);
    t.m.Äänitehosteet = true;
    const Muuttujat ennen = t.m;
    t.ui.vastaukset = {"Ei"};
    EXPECT_FALSE(UusiTilanne(t.p));
    EXPECT_EQ(test::ensimmäinen(t.ui.äänet).rfind("klik", 0), 0u); // the button's click
    EXPECT_EQ(t.m.ViestiVastaus, "Ei");
    t.m.ViestiVastaus = ennen.ViestiVastaus;
    t.m.ViestiTeksti = ennen.ViestiTeksti;
    t.m.ViestiTyyppi = ennen.ViestiTyyppi;
    EXPECT_EQ(t.m, ennen);
    EXPECT_EQ(t.ui.viestit, std::vector<std::string>{"Menetät nykyisen tilanteesi. Oletko aivan varma?"});
}

// The forester's tick, the production rates and the stable's price bar stay; the conveyor, the
// month's production counters and the lesson ledger go with the old farm.
TEST(NewGameInGame, ClearsTheRecordKeepingOnlyThePlayersSettings)
{
    TestPeli t;
    vanhaTila(t.m);
    // Every program setting away from its blank value, so each one kept shows.
    t.m.NäyttöVaihdettu = t.m.SatunnainenBiisi = t.m.OmaKursori = t.m.Äänitehosteet = true;
    t.ui.vastaukset = {"Kyllä"};
    ASSERT_TRUE(UusiTilanne(t.p));
    Muuttujat odotettu;
    odotettu.NäyttöVaihdettu = odotettu.SatunnainenBiisi = odotettu.OmaKursori = odotettu.Äänitehosteet = true;
    for (std::string* s : {&odotettu.Pelaaja, &odotettu.Tavoite, &odotettu.ViestiVastaus, &odotettu.ViestiTeksti,
                           &odotettu.VirhePaikka, &odotettu.IkkunanAvaaja, &odotettu.Vuodenaika})
        *s = "0";
    odotettu.TähtiJärjestelmä = true;
    odotettu.Musiikki = true;
    odotettu.SäästäProsessoria = true;
    odotettu.Tilanne.Kohde = "Oma";
    odotettu.Pellot.Metsitä = true;
    odotettu.TuotantoTaso.fill(3);
    odotettu.Hevostalli.rulla = 4; // the stable's bar stays where it was: the next start sets it
    alustaTarvikelistat(odotettu.Tarvikkeet); // the reloaded equipment window lists everything unowned
    EXPECT_EQ(t.m, odotettu);
    EXPECT_FALSE(t.m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna]);
    EXPECT_EQ(t.m.RehuaTuotettu, 0);
    EXPECT_FALSE(t.m.Tilanne.TarinaNäkyy); // the next game can close the status window and save
    EXPECT_EQ(t.ui.listaTyhjennetty, 1);
}

TEST(NewGameInGame, ReloadsTheSevenWindowsWithNewDraws)
{
    TestPeli t;
    TestPeli sama; // the same question alone, then one header draw per window in their order
    t.ui.luodut.aseta("Työvoima", 2);
    t.ui.vastaukset = sama.ui.vastaukset = {"Kyllä"};
    ASSERT_TRUE(UusiTilanne(t.p));
    Kysy(sama.p, uusiTilanneKysymys);
    // The seven windows in the order they are reloaded, each drawing its header.
    for (std::string_view ikkuna : {"Tarvikkeet", "Eläimet", "Käyrät", "Rakennukset", "Sopimukset", "Tuotteet", "Työvoima"})
        EXPECT_EQ(t.ui.luodut.arvo(ikkuna), static_cast<int>(sama.rnd.rnd() * 3) + 1) << ikkuna;
    EXPECT_EQ(t.rnd.rnd(), sama.rnd.rnd());
}

TEST(NewGameInGame, TheNextGameStartsAsAFreshOne)
{
    UudenPelinValinnat v;
    v.nimi = "Toinen";
    v.tavoite = "Vapaa ura, ei rajoituksia";
    v.vaikeus = "Helppo";
    TestPeli tuore;
    test::RecordingStartView n1;
    ASSERT_TRUE(UusiPeli(tuore.p, v, n1));

    TestPeli t;
    vanhaTila(t.m);
    t.m.TähtiJärjestelmä = false;
    t.m.Musiikki = false;
    t.m.SäästäProsessoria = false;
    t.m.Äänitehosteet = false;
    t.m.Tilanne.Kohde.clear();
    const Muuttujat vanha = t.m;
    TyhjennäTilanne(t.m);
    test::RecordingStartView n2;
    ASSERT_TRUE(UusiPeli(t.p, v, n2));
    // The forester's tick and the production rates come from the game before; the stable's bar is
    // moved back by the start.
    EXPECT_TRUE(t.m.Pellot.Metsitä);
    EXPECT_EQ(t.m.TuotantoTaso, vanha.TuotantoTaso);
    t.m.Pellot.Metsitä = tuore.m.Pellot.Metsitä;
    t.m.TuotantoTaso = tuore.m.TuotantoTaso;
    // The message and error texts stay "0" until used; everything else is the fresh game's.
    for (std::string* s : {&t.m.ViestiVastaus, &t.m.ViestiTeksti, &t.m.VirhePaikka, &t.m.IkkunanAvaaja}) {
        EXPECT_EQ(*s, "0");
        s->clear();
    }
    EXPECT_EQ(t.m, tuore.m);
}
