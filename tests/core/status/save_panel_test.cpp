// The save panel: the list of saves, the name rules of save, open and delete, and what an open
// brings up to date.
#include "core/status/save_panel.h"

#include "core/state/text_file.h"

#include "support/last_entry.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace vorna;
using test::TestPeli;
using test::TilapäinenKansio;

namespace fs = std::filesystem;

namespace {

const std::string tallennettu = "Tilanne tallennettu";
const std::string avattu = "Tilanne avattu onnistuneesti";

void kirjoita(const fs::path& tiedosto, const std::string& sisältö = "x")
{
    std::ofstream(tiedosto, std::ios::binary) << sisältö;
}

// A running game in its second month of 1981.
void peli(TestPeli& t)
{
    t.m.OhjelmanVersio = 1.5f;
    t.m.TilanteenVersio = 1.5f;
    t.m.Pelaaja = "Testaaja";
    t.m.Tavoite = "Vapaa";
    t.m.Vaikeustaso = 1;
    t.m.Päivä = 14;
    t.m.Kuukausi = 2;
    t.m.Vuosi = 1981;
    t.m.Vuodenaika = "Talvi";
    t.m.Raha = 4321;
    t.m.RatsastustunninHinta = 20;
    t.m.Äänitehosteet = true;
}

// Saves the game under `nimi` through the panel, with nothing listed.
void tallenna(TestPeli& t, const Kansiot& k, const std::string& nimi)
{
    t.m.Tilanne.Kohde = nimi;
    ASSERT_TRUE(TallennaKomento(t.p, k, {}));
}

bool alkaa(const std::string& s, const std::string& alku) { return s.rfind(alku, 0) == 0; }

} // namespace

TEST(SavePanel, ListAndNames)
{
    TilapäinenKansio kansio;
    for (const char* nimi : {"b.sav", "A.SAV", "Tila.1.sav", "c.fxf", "Savetus.dat", "äijä.sav", ".sav", "B.sav"})
        kirjoita(kansio.data() / nimi);
    fs::create_directory(kansio.data() / "kansio.sav");
    const std::vector<std::string> lista = tilanteidenLista(kansio.kansiot);
    // By name whatever the case; names alike but for their case capital first.
    EXPECT_EQ(lista, (std::vector<std::string>{"A.SAV", "B.sav", "b.sav", "Tila.1.sav", "äijä.sav"}));

    EXPECT_TRUE(nimiListalla(lista, "a"));
    EXPECT_TRUE(nimiListalla(lista, "ÄIJÄ"));
    EXPECT_TRUE(nimiListalla(lista, "Tila.1"));
    EXPECT_FALSE(nimiListalla(lista, "Tila"));
    EXPECT_FALSE(nimiListalla(lista, ""));
    EXPECT_FALSE(nimiListalla({}, "a"));

    EXPECT_EQ(nimiListalta("Tila.1.sav"), "Tila.1");
    EXPECT_EQ(nimiListalta("A.SAV"), "A");
    EXPECT_EQ(nimiListalta(std::string(120, 'x') + ".sav"), std::string(101, 'x'));
    EXPECT_EQ(nimiListalta(std::string(150, 'x')), std::string(101, 'x'));
    std::string ääkköset;
    for (int i = 0; i < 110; ++i)
        ääkköset += "ä";
    EXPECT_EQ(nimiListalta(ääkköset), ääkköset.substr(0, 202)); // 101 characters, 2 bytes each
}

TEST(SavePanel, SaveRefusesBadNames)
{
    struct Tapaus {
        const char* nimi;
        const char* viestinAlku;
    };
    const Tapaus tapaukset[] = {
        {"", "Olet tallentamassa ilman nimeä\n\nKirjoita tallennettavalle tilanteelle nimi tai valitse korvattava "
             "tilanne listalta."},
        {"123456789012", "Tallennettava tiedostonimi on liian pitkä. Kirjoita lyhempi nimi"},
        {"ääkkösiä_123", "Tallennettava tiedostonimi on liian pitkä."},
        {"../ulos", "Tilannetta ei voi tallentaa tai avata tällä nimellä."},
        {"a\\b", "Tilannetta ei voi tallentaa tai avata tällä nimellä."},
        {" alku", "Tilannetta ei voi tallentaa tai avata tällä nimellä."},
    };
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.nimi);
        TilapäinenKansio kansio;
        TestPeli t;
        peli(t);
        t.m.Tilanne.Kohde = tapaus.nimi;
        EXPECT_FALSE(TallennaKomento(t.p, kansio.kansiot, {}));
        ASSERT_EQ(t.ui.viestit.size(), 1u);
        EXPECT_TRUE(alkaa(t.ui.viestit[0], tapaus.viestinAlku)) << t.ui.viestit[0];
        ASSERT_EQ(t.ui.äänet.size(), 3u); // the button's click, the refusal, the notice's close
        EXPECT_TRUE(alkaa(t.ui.äänet[0], "klik"));
        EXPECT_EQ(t.ui.äänet[1], "virhe");
        EXPECT_TRUE(kansio.tiedostot().empty());
        EXPECT_FALSE(fs::exists(kansio.data().parent_path() / "ulos.sav"));
    }
}

TEST(SavePanel, SaveWritesAndAsksBeforeOverwriting)
{
    TilapäinenKansio kansio;
    TestPeli t;
    peli(t);
    tallenna(t, kansio.kansiot, "Tila 11 mrk"); // 11 characters, a blank inside
    EXPECT_EQ(t.ui.viestit, std::vector<std::string>{tallennettu});
    EXPECT_EQ(kansio.tiedostot(), (std::vector<std::string>{"Savetus.dat", "Tila 11 mrk.fxf", "Tila 11 mrk.sav"}));

    const fs::path sav = kansio.data() / "Tila 11 mrk.sav";
    const std::string ennen = readBytes(sav);
    const std::vector<std::string> lista = tilanteidenLista(kansio.kansiot);
    t.m.Raha = 99;
    for (const char* vastaus : {"Ei", "Kyllä"}) {
        SCOPED_TRACE(vastaus);
        t.ui.viestit.clear();
        t.ui.vastaukset = {vastaus};
        t.m.Tilanne.Kohde = "tila 11 MRK"; // the same save in other letters
        const bool kirjoitettu = TallennaKomento(t.p, kansio.kansiot, lista);
        EXPECT_EQ(test::ensimmäinen(t.ui.viestit), "Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?");
        EXPECT_EQ(kirjoitettu, std::string(vastaus) == "Kyllä");
        EXPECT_EQ(readBytes(sav) != ennen, kirjoitettu);
        EXPECT_EQ(t.ui.viestit.size(), kirjoitettu ? 2u : 1u);
    }
    EXPECT_EQ(test::viimeinen(t.ui.viestit), tallennettu);
    EXPECT_EQ(kansio.tiedostot().size(), 3u); // written over, not beside

    // A save that cannot be written (its data folder is gone) is not told as saved.
    Kansiot poissa = kansio.kansiot;
    poissa.data /= "poissa";
    t.ui.viestit.clear();
    t.m.Tilanne.Kohde = "Este";
    TallennaKomento(t.p, poissa, {});
    EXPECT_TRUE(std::find(t.ui.viestit.begin(), t.ui.viestit.end(), tallennettu) == t.ui.viestit.end());
    EXPECT_FALSE(t.ui.kysymykset.empty()); // the error report tells why
}

// The length counts letters, not bytes: eleven letters with four two-byte ones save.
TEST(SavePanel, ElevenLettersSaveWhateverTheirBytes)
{
    TilapäinenKansio kansio;
    TestPeli t;
    peli(t);
    tallenna(t, kansio.kansiot, "Ääkkösiä_12");
    EXPECT_EQ(t.ui.viestit, std::vector<std::string>{tallennettu});
    EXPECT_TRUE(fs::exists(kansio.data() / "Ääkkösiä_12.sav"));
}

TEST(SavePanel, OpenRefusals)
{
    TilapäinenKansio kansio;
    TestPeli t;
    peli(t);
    tallenna(t, kansio.kansiot, "Tila.1");
    t.ui.viestit.clear();
    t.ui.äänet.clear();
    const Muuttujat ennen = t.m;

    t.m.Tilanne.Kohde = "";
    EXPECT_FALSE(AvaaKomento(t.p, kansio.kansiot, tilanteidenLista(kansio.kansiot), {}));
    EXPECT_EQ(t.ui.viestit, std::vector<std::string>{"Valitse ensin tilanne jonka avaat"});
    EXPECT_TRUE(alkaa(test::ensimmäinen(t.ui.äänet), "klik")); // the button's own click first
    EXPECT_EQ(t.ui.äänet.end()[-2], "virhe"); // before the notice's close button clicks

    t.m.Tilanne.Kohde = "Tila"; // not on the list
    EXPECT_FALSE(AvaaKomento(t.p, kansio.kansiot, tilanteidenLista(kansio.kansiot), {}));
    ASSERT_EQ(t.ui.ilmoitukset.size(), 1u);
    EXPECT_EQ(t.ui.ilmoitukset[0], "Olet käytänyt tilanteen nimessä pisteitä ja Vorna ei saa nyt avattua tilannetta. "
                                   "Poista virheellinen tiedosto ja tallenna tilanne uudestaan.");

    // A save whose signature is gone is refused by the load; the running game stays.
    fs::remove(kansio.data() / "Tila.1.fxf");
    t.m.Tilanne.Kohde = nimiListalta("Tila.1.sav");
    EXPECT_FALSE(AvaaKomento(t.p, kansio.kansiot, tilanteidenLista(kansio.kansiot), {}));
    EXPECT_EQ(t.m.Raha, ennen.Raha);
    EXPECT_EQ(t.ui.lopetuksia, 0);
    EXPECT_EQ(t.ui.listaTyhjennetty, 0);
}

// The list shows what the data folder holds; a listed save opens whatever its name.
TEST(SavePanel, OpenTakesAnyListedSave)
{
    for (const char* nimi : {"Pitkä nimi talli", " alku", "TALLI"}) {
        SCOPED_TRACE(nimi);
        TilapäinenKansio kansio;
        TestPeli t;
        peli(t);
        tallenna(t, kansio.kansiot, "Talli");
        const std::string uusi = nimi;
        fs::rename(kansio.data() / "Talli.sav", kansio.data() / (uusi + ".sav"));
        fs::rename(kansio.data() / "Talli.fxf", kansio.data() / (uusi + ".fxf"));
        t.m.Raha = 10;
        t.m.Tilanne.Kohde = nimiListalta(uusi + ".sav");
        EXPECT_TRUE(AvaaKomento(t.p, kansio.kansiot, tilanteidenLista(kansio.kansiot), {}));
        EXPECT_EQ(t.m.Raha, 4321.0f);
    }
}

TEST(SavePanel, OpenBringsTheGameUpToDate)
{
    struct Tapaus {
        uint8_t kuukausi;
        const char* kausi;
        const char* kuva;
    };
    const Tapaus tapaukset[] = {
        {1, "Talvi", "\\Kuvat\\Talvi.jpg"},  {2, "Talvi", "\\Kuvat\\Talvi.jpg"},  {3, "Kevät", "\\Kuvat\\Kevät.jpg"},
        {4, "Kevät", "\\Kuvat\\Kevät.jpg"},  {5, "Kesä", "\\Kuvat\\Kesä.jpg"},    {8, "Kesä", "\\Kuvat\\Kesä.jpg"},
        {9, "Syksy", "\\Kuvat\\Syksy.jpg"},  {10, "Syksy", "\\Kuvat\\Syksy.jpg"}, {11, "Talvi", "\\Kuvat\\Talvi.jpg"},
        {12, "Talvi", "\\Kuvat\\Talvi.jpg"},
    };
    for (const Tapaus& tapaus : tapaukset) {
        SCOPED_TRACE(tapaus.kausi);
        TilapäinenKansio kansio;
        TestPeli t;
        peli(t);
        t.m.Kuukausi = tapaus.kuukausi;
        tallenna(t, kansio.kansiot, "Talli");
        // The game goes on: cash spent, another season, prices lost, errors counted.
        t.m.Raha = 10;
        t.m.Kuukausi = 6;
        t.m.Vuodenaika = "Kesä";
        t.m.PerusHinta = {};
        t.m.VirheLaskuri = 3;
        t.ui.viestit.clear();

        std::vector<std::string> järjestys;
        AvauksenNäkymä n;
        n.tähtiKuvat = [&](Peli& p) { järjestys.push_back("tähdet " + std::to_string(p.m.Tähdet)); };
        n.Keli = [&](Peli& p) { järjestys.push_back("keli " + p.m.Vuodenaika); };
        n.EläintenKunto = [&](Peli&) { järjestys.push_back("kunto " + std::to_string(t.ui.viestit.size())); };
        n.Päivitälukemat = [&](Peli& p) { järjestys.push_back("lukemat " + std::to_string(p.m.Raha)); };
        t.m.Tilanne.Kohde = nimiListalta("Talli.sav");
        EXPECT_TRUE(AvaaKomento(t.p, kansio.kansiot, tilanteidenLista(kansio.kansiot), n));

        EXPECT_EQ(t.m.Raha, 4321.0f);
        EXPECT_EQ(t.m.Kuukausi, tapaus.kuukausi);
        EXPECT_EQ(t.m.Vuodenaika, tapaus.kausi);
        EXPECT_EQ(t.ui.vuodenajanKuvat, std::vector<std::string>{tapaus.kuva});
        EXPECT_NE(t.m.PerusHinta[TuoteLaji::Maito], 0);
        EXPECT_EQ(t.m.VirheLaskuri, 0);
        EXPECT_EQ(t.ui.listaTyhjennetty, 1);
        EXPECT_EQ(t.ui.viestit, std::vector<std::string>{avattu});
        EXPECT_EQ(järjestys, (std::vector<std::string>{"tähdet 0", std::string("keli ") + tapaus.kausi, "kunto 1",
                                                       "lukemat 4321.000000"}));
    }
}

TEST(SavePanel, Delete)
{
    TilapäinenKansio kansio;
    TestPeli t;
    peli(t);
    for (const char* nimi : {"Pois", "Tila.1", "Jää", "A"})
        tallenna(t, kansio.kansiot, nimi);
    kirjoita(kansio.data() / " outo.sav");
    auto lista = [&] { return tilanteidenLista(kansio.kansiot); };
    auto onSave = [&](const char* nimi) { return fs::exists(kansio.data() / (std::string(nimi) + ".sav")); };
    t.ui.viestit.clear();

    t.m.Tilanne.Kohde = ""; // nothing at all, even with an entry selected
    t.ui.äänet.clear();
    EXPECT_FALSE(PoistaKomento(t.p, kansio.kansiot, lista(), std::string("Pois.sav")));
    EXPECT_TRUE(t.ui.äänet.empty() && t.ui.viestit.empty() && onSave("Pois"));

    t.m.Tilanne.Kohde = "pois";
    t.ui.vastaukset = {"Ei"};
    EXPECT_FALSE(PoistaKomento(t.p, kansio.kansiot, lista(), std::nullopt));
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Olet poistamassa tilanteen pois\n\nJatketaanko?");
    EXPECT_TRUE(alkaa(test::ensimmäinen(t.ui.äänet), "klik")); // before the question
    EXPECT_TRUE(onSave("Pois"));

    t.ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PoistaKomento(t.p, kansio.kansiot, lista(), std::nullopt));
    EXPECT_FALSE(onSave("Pois"));
    EXPECT_FALSE(fs::exists(kansio.data() / "Pois.fxf")); // the signature goes with it

    t.m.Tilanne.Kohde = "a"; // a name of one letter is a name
    t.ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PoistaKomento(t.p, kansio.kansiot, lista(), std::nullopt));
    EXPECT_FALSE(onSave("A"));

    // A name not on the list: the selected entry goes, as the question names it.
    t.m.Tilanne.Kohde = "Tila";
    t.ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PoistaKomento(t.p, kansio.kansiot, lista(), std::string("Tila.1.sav")));
    EXPECT_EQ(test::viimeinen(t.ui.viestit), "Olet poistamassa tilanteen Tila.1.sav\n\nJatketaanko?");
    EXPECT_FALSE(onSave("Tila.1"));
    EXPECT_FALSE(fs::exists(kansio.data() / "Tila.1.fxf"));
    EXPECT_TRUE(onSave("Jää"));

    // Not listed and nothing selected (or a selection the list does not hold): refused.
    for (std::optional<std::string> valittu : {std::optional<std::string>(), std::optional<std::string>("../x.sav")}) {
        t.ui.äänet.clear();
        EXPECT_FALSE(PoistaKomento(t.p, kansio.kansiot, lista(), valittu));
        EXPECT_EQ(test::viimeinen(t.ui.viestit), "Valitse ensin tilanne jonka poistat");
        EXPECT_EQ(test::ensimmäinen(t.ui.äänet), "virhe");
    }

    // A listed save goes whatever its name: the name came from the folder, not from typing.
    t.m.Tilanne.Kohde = " outo";
    t.ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PoistaKomento(t.p, kansio.kansiot, lista(), std::nullopt));
    EXPECT_FALSE(onSave(" outo"));

    // The save went from under the list: the box tells so and the list is read again.
    const std::vector<std::string> vanha = lista();
    fs::remove(kansio.data() / "Jää.sav");
    t.m.Tilanne.Kohde = "Jää";
    t.ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PoistaKomento(t.p, kansio.kansiot, vanha, std::nullopt));
    EXPECT_EQ(test::viimeinen(t.ui.ilmoitukset), "Tilannetta ei löydetty Data/ kansiosta jostain kumman syystä. Peli "
                                                 "ohittaa vian itsestään. Vian jatkuessa ota yhteyytä tekijään.");

    // A signature that cannot be removed (a folder with a file in its place): the save goes and
    // the box gives the error's number.
    tallenna(t, kansio.kansiot, "Kansio");
    fs::remove(kansio.data() / "Kansio.fxf");
    fs::create_directory(kansio.data() / "Kansio.fxf");
    kirjoita(kansio.data() / "Kansio.fxf" / "sisältö");
    t.m.Tilanne.Kohde = "Kansio";
    t.ui.vastaukset = {"Kyllä"};
    EXPECT_TRUE(PoistaKomento(t.p, kansio.kansiot, lista(), std::nullopt));
    EXPECT_FALSE(onSave("Kansio"));
    EXPECT_EQ(test::viimeinen(t.ui.ilmoitukset), "Vorna suoritti odottamattoman vian numero : 75 poistettaessa vanhaa "
                                                 "tilannetta. Peli ratkaisi ongelman itse, mutta ongelman jatkuessa on "
                                                 "syytä ottaa yhteyttä pelin tekijään.");
}
