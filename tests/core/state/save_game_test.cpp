// Saving and loading through the data folder: names, the three files, signatures, failed writes
// and failed loads that leave the running game alone.
#include "core/state/save_game.h"

#include "core/state/limits.h"
#include "core/state/save_file.h"
#include "core/state/save_signature.h"
#include "core/state/tables.h"
#include "core/state/text_file.h"

#include "support/last_entry.h"
#include "support/read_only_folder.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <unistd.h>
#include <sys/resource.h>

using namespace vorna;
using test::TestPeli;
using test::TilapäinenKansio;
using test::VainLuettava;

namespace {

// The exact notice a refused signature check must produce, compared whole with its leading and
// trailing newlines; any change to this text must match the loader's message.
const std::string tarkisteIlmoitus =
    "\nTilanteen avaamisessa esiintyi virhe.\nTodennäköisesti olet yrittänyt murtaa tilanteen salausta, "
    "tai Vornan versio on uudempi, kuin tilanteen. Tämän takia peli ei suostu avaamaan tilannetta.\n";

// A running game about to save under `nimi`.
void tallentaja(TestPeli& t, const std::string& nimi)
{
    // Replaces the whole record with the test's full game, so every save written through this
    // helper starts from the same values and only the target name differs.
    t.m = test::täysiPeli();
    t.m.Tilanne.Kohde = nimi;
}

// A running game of its own, to see that a failed load leaves it alone.
void toinenPeli(TestPeli& t, const std::string& nimi)
{
    // These values differ from the full game's (money 77 against the saved game's), so a load that
    // changes anything in this record shows up in the later comparisons.
    t.m.OhjelmanVersio = 1.5f;
    t.m.TilanteenVersio = 1.5f;
    t.m.Pelaaja = "Toinen";
    t.m.Raha = 77;
    t.m.Käyrät.LV = {"1", "2"};
    t.m.Tarvikkeet.Tavarat = {"Kaivo"};
    t.m.Tilanne.Kohde = nimi;
}

// The record as it must be after a refused or stopped load: only the reporter's own fields move.
void samaPeli(const Muuttujat& ennen, Muuttujat jälkeen)
{
    // The copy taken by value lets the reporter's six fields be overwritten with the old ones, so
    // the equality below checks every other field; the load flag must be cleared even when the
    // load was refused.
    EXPECT_FALSE(jälkeen.Ladataan);
    jälkeen.VirheLaskuri = ennen.VirheLaskuri;
    jälkeen.VirheJatka = ennen.VirheJatka;
    jälkeen.VirhePaikka = ennen.VirhePaikka;
    jälkeen.ViestiTeksti = ennen.ViestiTeksti;
    jälkeen.ViestiVastaus = ennen.ViestiVastaus;
    jälkeen.ViestiTyyppi = ennen.ViestiTyyppi;
    EXPECT_TRUE(jälkeen == ennen);
}

// Builds the save's entries from the full game with the chart lists emptied, then replaces one
// entry by zero-based index, so 7 is entry 8; at() throws on an index past the last entry.
std::vector<std::string> tallennetutRivit(int korvattava, const std::string& teksti)
{
    Muuttujat m = test::täysiPeli();
    m.Käyrät = {};
    std::vector<std::string> rivit = tilanneRivit(m);
    rivit.at(static_cast<size_t>(korvattava)) = teksti;
    return rivit;
}


} // namespace

// The cases mark the bounds: 11 characters pass and 12 fail, and "Äijä Äijä Ä" passes though it
// takes more bytes than characters, so the limit counts characters. Separators, reserved
// punctuation, control characters, edge spaces or dots, ".", "..", characters outside the accepted
// set and byte sequences that are not whole accepted characters are all refused.
TEST(SaveGame, NameTable)
{
    struct Tapaus {
        const char* nimi;
        bool kelpaa;
    };
    const Tapaus tapaukset[] = {
        {"Testi", true}, {"a", true}, {"Äijä Ö-1", true}, {"12345678901", true}, {"€ ja ÿ", true},
        {"Autosave", true}, {"x.y", true},
        {"", false}, {"123456789012", false}, {"Äijä Äijä Ä", true}, {"Äijä Äijä Äy", false},
        {"a/b", false}, {"a\\b", false}, {"a:b", false}, {"a*b", false}, {"a?b", false},
        {"a\"b", false}, {"a<b", false}, {"a>b", false}, {"a|b", false},
        {"a\tb", false}, {"a\nb", false}, {"a\x7F", false},
        {" a", false}, {"a ", false}, {".a", false}, {"a.", false}, {".", false}, {"..", false},
        {"日本", false}, {"a\xC3", false}, {"a\xE4", false}, {"a\xC2\x81", false},
    };
    // The name is printed in quotes so a failing case with edge spaces or control characters can
    // be told apart.
    for (const Tapaus& t : tapaukset)
        EXPECT_EQ(kelvollinenTallennusNimi(t.nimi), t.kelpaa) << '"' << t.nimi << '"';
}

// A save opens by its listed file's name, the ending ".sav" in any letter case, and its signature
// file is found beside it.
TEST(SaveGame, AListedSaveOpensWhateverTheCaseOfItsEnding)
{
    // Each ending gets a fresh folder and a fresh save, which is then renamed, so only the letter
    // case of the ending differs between runs.
    for (const std::string tiedosto : {"Tila.1.sav", "Tila.1.SAV", "Tila.1.Sav"}) {
        SCOPED_TRACE(tiedosto);
        TilapäinenKansio k;
        TestPeli a;
        tallentaja(a, "Tila.1");
        ASSERT_TRUE(TallennaTilanne(a.p, k.kansiot));
        std::filesystem::rename(k.data() / "Tila.1.sav", k.data() / tiedosto);
        // The signature lookup ends in lower-case ".fxf" beside the base name whatever case the
        // listed ending had.
        EXPECT_EQ(tarkisteenTiedosto(k.kansiot, tiedosto), k.data() / "Tila.1.fxf");
        TestPeli b;
        toinenPeli(b, "Muu");
        // b's own target is "Muu", so the save must be found by the listed file name alone; the
        // money check proves the other game was read in.
        EXPECT_TRUE(AvaaListattuTilanne(b.p, k.kansiot, tiedosto));
        EXPECT_EQ(b.m.Raha, 12345680.0f);
        // An empty message list means the load raised no warning either.
        EXPECT_TRUE(b.ui.viestit.empty());
    }
}

TEST(SaveGame, BadNameIsRefusedAndTouchesNoFile)
{
    TilapäinenKansio k;
    // "../Savetus" would reach the folder above data, where the last-save record would land if the
    // name were not checked.
    for (const std::string nimi : {"../Savetus", "", "a/b"}) {
        TestPeli t;
        tallentaja(t, nimi);
        EXPECT_FALSE(TallennaTilanne(t.p, k.kansiot));
        EXPECT_FALSE(AvaaTilanne(t.p, k.kansiot));
        // One refusal for the save and one for the open, each with its own message.
        ASSERT_EQ(t.ui.viestit.size(), 2u);
        EXPECT_TRUE(t.ui.viestit[0].starts_with("Tilannetta ei voi tallentaa tai avata tällä nimellä."));
        EXPECT_FALSE(t.m.Ladataan);
    }
    EXPECT_TRUE(k.tiedostot().empty());
    // The "ohjelma" folder sits beside data, so this shows that the path-escaping name wrote
    // nothing outside data either.
    EXPECT_TRUE(std::filesystem::is_empty(k.kansiot.data.parent_path() / "ohjelma"));
}

TEST(SaveGame, SaveAndLoadGiveTheGameBack)
{
    TilapäinenKansio k;
    TestPeli a;
    tallentaja(a, "Peli 1");
    // A nonzero error count before saving shows that a successful save resets it to 0.
    a.m.VirheLaskuri = 3;
    ASSERT_TRUE(TallennaTilanne(a.p, k.kansiot));
    EXPECT_EQ(a.m.VirheLaskuri, 0);
    // The listing is sorted: the signature, the save, and the last-save record that holds the name
    // with a CRLF ending.
    EXPECT_EQ(k.tiedostot(), (std::vector<std::string>{"Peli 1.fxf", "Peli 1.sav", "Savetus.dat"}));
    EXPECT_EQ(readBytes(k.data() / "Savetus.dat"), "Peli 1\r\n");
    const std::string sav = readBytes(k.data() / "Peli 1.sav");
    // The signature file is derived from the save's bytes alone, so any edit to the .sav makes
    // this comparison fail.
    EXPECT_EQ(readBytes(k.data() / "Peli 1.fxf"), tarkisteTiedosto(sav));

    // b starts as a different game with a different bar position, loan rate and error count, to
    // show what the load overwrites, keeps and resets.
    TestPeli b;
    toinenPeli(b, "Peli 1");
    b.m.Hevostalli.rulla = 0;
    b.m.LainanKorko = 3.5f;
    b.m.VirheLaskuri = 2;
    ASSERT_TRUE(AvaaTilanne(b.p, k.kansiot));
    EXPECT_FALSE(b.m.Ladataan);
    EXPECT_EQ(b.m.VirheLaskuri, 0);
    EXPECT_TRUE(b.ui.kysymykset.empty());
    // Equal entry lists mean every value the save holds came back unchanged.
    EXPECT_EQ(tilanneRivit(b.m), tilanneRivit(a.m));
    EXPECT_EQ(b.m.Raha, 12345680.0f);
    EXPECT_EQ(b.m.Pelaaja, "Äijä ÿþý");
    EXPECT_EQ(b.m.TilanteenVersio, 1.5f);
    EXPECT_EQ(b.m.LainanKorko, 3.5f); // not in the save
    EXPECT_EQ(b.m.RatsastustunninHinta, 80);
    // The equipment lists from the owned items.
    for (int i = 0; i < Tarvike::Lukumäärä; ++i) {
        // Each owned item must appear in the tools list and no unowned one may.
        const auto& tavarat = b.m.Tarvikkeet.Tavarat;
        bool listattu = std::find(tavarat.begin(), tavarat.end(), tarvikkeenNimi[i]) != tavarat.end();
        EXPECT_EQ(listattu, b.m.OmatTarvikkeet[i]) << i;
    }
    EXPECT_EQ(b.m.Tarvikkeet.Tavarat.size() + b.m.Tarvikkeet.Tarvikkeita.size()
                  + b.m.Tarvikkeet.Lisälaitteet.size() + b.m.Tarvikkeet.Työkoneet.size(),
              30u);
    // The insurance figures of the loaded farm.
    EXPECT_EQ(b.m.Pankki.VakuMaksu[VakuutusLaji::Tarvike],
              std::to_string(15 * b.m.Tarvikkeet.Tavarat.size()));
    EXPECT_NE(b.m.Vakuutusmaksut, 0.0f);
    // Saved again, the loaded game writes the same file.
    ASSERT_TRUE(TallennaTilanne(b.p, k.kansiot));
    // A loaded game saves to the same bytes, so save and load are inverses over every saved entry.
    EXPECT_EQ(readBytes(k.data() / "Peli 1.sav"), sav);
}

// Entry 119 holds the lesson price and entry 120 the bar position; here the saved price 20
// disagrees with bar 4.
TEST(SaveGame, LoadSetsWhatTheWindowsSettingsSetOff)
{
    TilapäinenKansio k;
    TestPeli a;
    tallentaja(a, "Asetukset");
    ASSERT_TRUE(TallennaTilanne(a.p, k.kansiot));
    std::vector<std::string> rivit = tilanneRivit(a.m);
    // The price 119 disagrees with the bar 120; a limit box holds an untidy text.
    rivit[118] = " 20 ";
    rivit[119] = " 4 ";
    // 212 - 6 + 5 * 3 = 221, the zero-based index of the limit entry in these lines.
    const size_t raja = 212 - 6 + 5 * 3; // entry 213: the chart lists hold 15 items
    rivit[raja] = "7,9";
    test::kirjoitaTilanne(k.kansiot, "Asetukset", rivit);
    TestPeli b;
    // With sound effects on, a bar moved by the load plays one "siirto" sound.
    b.m.Äänitehosteet = true;
    b.m.Tilanne.Kohde = "Asetukset";
    ASSERT_TRUE(AvaaTilanne(b.p, k.kansiot));
    EXPECT_EQ(b.m.Hevostalli.rulla, 4);
    // The bar moved from its starting position to 4, so the price is set from the bar, 100, and
    // the saved 20 is dropped.
    EXPECT_EQ(b.m.RatsastustunninHinta, 100);
    EXPECT_EQ(b.ui.äänet, std::vector<std::string>{"siirto"});
    // The limit box keeps only the leading digits: "7,9" becomes "7".
    EXPECT_EQ(b.m.Eläimet.Raja[TeurasRaja::Lehmä], "7");

    // A bar already at the saved position does not move: no sound, and the price stays as saved.
    TestPeli c;
    c.m.Äänitehosteet = true;
    c.m.Hevostalli.rulla = 4;
    c.m.Tilanne.Kohde = "Asetukset";
    ASSERT_TRUE(AvaaTilanne(c.p, k.kansiot));
    EXPECT_EQ(c.m.Hevostalli.rulla, 4);
    // With the bar already at 4 there is no move, so the saved price 20 stands and no sound plays.
    EXPECT_EQ(c.m.RatsastustunninHinta, 20);
    EXPECT_TRUE(c.ui.äänet.empty());
}

TEST(SaveGame, AutosaveLeavesTheLastSaveNameAlone)
{
    TilapäinenKansio k;
    // A last-save record already naming another save, to see whether the autosave replaces it.
    writeBytesAtomically(k.data() / "Savetus.dat", "Vanha\r\n");
    TestPeli t;
    tallentaja(t, "Autosave");
    ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
    // The name "Autosave" exactly leaves the record alone.
    EXPECT_EQ(readBytes(k.data() / "Savetus.dat"), "Vanha\r\n");
    EXPECT_TRUE(std::filesystem::exists(k.data() / "Autosave.sav"));
    t.m.Tilanne.Kohde = "autosave";
    ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
    // The lower-case "autosave" is not treated as the autosave here and replaces the record, yet
    // its files land on the existing Autosave files.
    EXPECT_EQ(readBytes(k.data() / "Savetus.dat"), "autosave\r\n");
    // Names match their files regardless of letter case: still one save.
    EXPECT_EQ(k.tiedostot(), (std::vector<std::string>{"Autosave.fxf", "Autosave.sav", "Savetus.dat"}));
}

TEST(SaveGame, SavingTwiceWritesTheSameBytes)
{
    TilapäinenKansio k;
    TestPeli t;
    tallentaja(t, "Sama");
    // Saving twice with no change between must give the same bytes in both files.
    ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
    const std::string sav = readBytes(k.data() / "Sama.sav");
    const std::string fxf = readBytes(k.data() / "Sama.fxf");
    ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
    EXPECT_EQ(readBytes(k.data() / "Sama.sav"), sav);
    EXPECT_EQ(readBytes(k.data() / "Sama.fxf"), fxf);
}

// The disk takes only the first N bytes of a file: the old save stays as it was.
TEST(SaveGame, InterruptedSaveKeepsTheOldFiles)
{
    TilapäinenKansio k;
    TestPeli t;
    tallentaja(t, "Kesken");
    ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
    const std::string sav = readBytes(k.data() / "Kesken.sav");
    const std::string fxf = readBytes(k.data() / "Kesken.fxf");
    // The money changes so that a completed save would differ from the old files.
    t.m.Raha = 1;
    t.m.Tilanne.Kohde = "Kesken";
    // Limits of 0, 100 and 2000 bytes cut the write at its start, in its body and near its end.
    for (rlim_t n : {rlim_t{0}, rlim_t{100}, rlim_t{2000}}) {
        SCOPED_TRACE(n);
        rlimit vanha{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vanha), 0);
        // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignored, the
        // write fails with an error that the save must handle.
        auto* vanhaKäsittelijä = std::signal(SIGXFSZ, SIG_IGN);
        rlimit raja = vanha;
        raja.rlim_cur = n;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &raja), 0);
        bool tallennettu = TallennaTilanne(t.p, k.kansiot);
        ::setrlimit(RLIMIT_FSIZE, &vanha);
        // The old limit and handler come back before any check, so a failed expectation does not
        // leave the limit on the following tests.
        std::signal(SIGXFSZ, vanhaKäsittelijä);
        EXPECT_FALSE(tallennettu);
        EXPECT_EQ(readBytes(k.data() / "Kesken.sav"), sav);
        EXPECT_EQ(readBytes(k.data() / "Kesken.fxf"), fxf);
        EXPECT_EQ(readBytes(k.data() / "Savetus.dat"), "Kesken\r\n");
        // The listing proves no temporary or backup file is left behind by the cut-off write.
        EXPECT_EQ(k.tiedostot(), (std::vector<std::string>{"Kesken.fxf", "Kesken.sav", "Savetus.dat"}));
    }
    // One question per failed save, three in all; the first names the place, error 61 and the
    // full-disk cause.
    ASSERT_EQ(t.ui.kysymykset.size(), 3u);
    EXPECT_NE(t.ui.kysymykset[0].find("Moduulissa. Tallennettaessa tilannetta."), std::string::npos);
    EXPECT_NE(t.ui.kysymykset[0].find("vikanro.61"), std::string::npos);
    EXPECT_NE(t.ui.kysymykset[0].find("Levyllä ei ole tilaa"), std::string::npos);
}

TEST(SaveGame, ReadOnlyFolderKeepsTheOldFiles)
{
    TilapäinenKansio k;
    TestPeli t;
    tallentaja(t, "Suojattu");
    ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
    const std::string sav = readBytes(k.data() / "Suojattu.sav");
    const std::string fxf = readBytes(k.data() / "Suojattu.fxf");
    // VainLuettava tries to make the data folder read-only; päällä tells whether it managed.
    VainLuettava suojaus(k.data());
    Kansiot kohde = k.kansiot;
    int virhe = Virhe::LupaEvätty;
    if (!suojaus.päällä) {
        // Where the folder cannot be made read-only: a data folder under a plain file, which no
        // one can write either (the old save itself).
        kohde.data = k.data() / "Suojattu.sav" / "Data";
        virhe = Virhe::EiPolkua;
    }
    t.m.Raha = 1;
    EXPECT_FALSE(TallennaTilanne(t.p, kohde));
    ASSERT_EQ(t.ui.kysymykset.size(), 1u);
    // The report carries the error number that matches whichever way the folder was blocked.
    EXPECT_NE(t.ui.kysymykset[0].find("vikanro." + std::to_string(virhe)), std::string::npos) << t.ui.kysymykset[0];
    EXPECT_EQ(readBytes(k.data() / "Suojattu.sav"), sav);
    EXPECT_EQ(readBytes(k.data() / "Suojattu.fxf"), fxf);
}

// A game holding a value the load would refuse is not saved: the save it would replace still
// loads, and the player is told why.
TEST(SaveGame, ASaveTheLoadWouldRefuseIsNeverWritten)
{
    // Each change puts one value out of the range the load accepts, while the save it would
    // replace is a good one.
    const struct {
        const char* mikä;
        void (*muuta)(Muuttujat&);
    } tapaukset[] = {
        {"year 0", [](Muuttujat& m) { m.Vuosi = 0; }},
        {"month 0", [](Muuttujat& m) { m.Kuukausi = 0; }},
        {"mares past the limit", [](Muuttujat& m) { m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat] = enintäänPäitä + 1; }},
        {"lesson price off its steps", [](Muuttujat& m) { m.RatsastustunninHinta = 30; }},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.mikä);
        TilapäinenKansio k;
        // Both the autosave name and an ordinary name are tried, in a folder shared by the two.
        for (const char* nimi : {"Autosave", "Pelto"}) {
            TestPeli t;
            tallentaja(t, nimi);
            ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
            const std::string sav = readBytes(k.data() / (std::string(nimi) + ".sav"));
            c.muuta(t.m);
            EXPECT_FALSE(TallennaTilanne(t.p, k.kansiot));
            // The refusal comes as a message, not a question, with error 380 and the note that the
            // old save is kept.
            EXPECT_EQ(test::viimeinen(t.ui.viestit),
                      "Tilannetta " + std::string(nimi) + " ei tallennettu, sillä peli ei voisi avata sitä (vikanro 380, "
                      "Virheellinen ominaisuuden arvo). Aiemmin tallennettu tilanne on tallella ennallaan.");
            EXPECT_TRUE(t.ui.kysymykset.empty());
            EXPECT_EQ(readBytes(k.data() / (std::string(nimi) + ".sav")), sav);
            TestPeli ladattu;
            ladattu.m.Tilanne.Kohde = nimi;
            // The earlier save still opens with no question, so the refused save did not touch it.
            EXPECT_TRUE(AvaaTilanne(ladattu.p, k.kansiot));
            EXPECT_TRUE(ladattu.ui.kysymykset.empty());
        }
        // No temporary or backup file remains for either name.
        EXPECT_EQ(k.tiedostot(), (std::vector<std::string>{"Autosave.fxf", "Autosave.sav", "Pelto.fxf", "Pelto.sav", "Savetus.dat"}));
    }
}

// A folder standing where a save puts its new or its old file is named in the report, and the old
// save stays.
TEST(SaveGame, AFolderInAFilesPlaceIsNamed)
{
    // The four names show the save writing through a .tmp and a .bak name for both the .sav and
    // the .fxf.
    for (const char* kansio : {"Pelto.sav.tmp", "Pelto.fxf.tmp", "Pelto.sav.bak", "Pelto.fxf.bak"}) {
        SCOPED_TRACE(kansio);
        TilapäinenKansio k;
        TestPeli t;
        tallentaja(t, "Pelto");
        ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
        const std::string sav = readBytes(k.data() / "Pelto.sav");
        std::filesystem::create_directory(k.data() / kansio);
        t.m.Raha = 1;
        EXPECT_FALSE(TallennaTilanne(t.p, k.kansiot));
        const std::string raportti = test::viimeinen(t.ui.kysymykset);
        EXPECT_NE(raportti.find("vikanro.75"), std::string::npos) << raportti;
        EXPECT_NE(raportti.find((k.data() / kansio).string() + " paikalla on kansio"), std::string::npos) << raportti;
        // A folder in the way is reported as such, without the advice to check the disk.
        EXPECT_EQ(raportti.find("Tarkista levy"), std::string::npos) << raportti;
        EXPECT_EQ(readBytes(k.data() / "Pelto.sav"), sav);
        // The save does not remove the folder it found in its way.
        EXPECT_TRUE(std::filesystem::is_directory(k.data() / kansio));
    }
}

// A `.sav` larger than any save is refused as too large, not as missing.
TEST(SaveGame, ASaveTooLargeIsToldSo)
{
    TilapäinenKansio k;
    TestPeli t;
    tallentaja(t, "Suuri");
    ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot));
    // 64 << 20 is 67108864 bytes, so the file is made one byte larger than 64 Mt.
    std::filesystem::resize_file(k.data() / "Suuri.sav", (std::uintmax_t{64} << 20) + 1);
    TestPeli b;
    toinenPeli(b, "Suuri");
    const Muuttujat ennen = b.m;
    // A file this large is refused by its size, with a message and no question, and the running
    // game stays as it was.
    EXPECT_FALSE(AvaaTilanne(b.p, k.kansiot));
    EXPECT_TRUE(b.ui.kysymykset.empty());
    EXPECT_EQ(test::viimeinen(b.ui.viestit),
              "Tilannetta Suuri ei voi avata: sen tiedosto on yli 64 Mt, suurempi kuin yksikään pelin tallennus.");
    samaPeli(ennen, b.m);
}

TEST(SaveGame, MissingOrWrongSignatureRefusesTheLoad)
{
    TilapäinenKansio k;
    TestPeli a;
    tallentaja(a, "Merkki");
    ASSERT_TRUE(TallennaTilanne(a.p, k.kansiot));
    const std::string sav = readBytes(k.data() / "Merkki.sav");
    const std::string fxf = readBytes(k.data() / "Merkki.fxf");
    std::string muokattu = sav;
    // One byte of the save's body is changed, so the kept signature no longer matches.
    muokattu[10] = static_cast<char>(muokattu[10] + 1);

    struct Tapaus {
        const char* mikä;
        std::string sav;
        std::optional<std::string> fxf;
    };
    const Tapaus tapaukset[] = {
        {"missing", sav, std::nullopt},
        {"edited sav", muokattu, fxf},
        {"edited fxf", sav, "0\r\n"},
        {"empty fxf", sav, ""},
    };
    // Each case rewrites the save and removes the signature before writing its own, so no case
    // sees the files of the one before.
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.mikä);
        writeBytesAtomically(k.data() / "Merkki.sav", c.sav);
        std::filesystem::remove(k.data() / "Merkki.fxf");
        if (c.fxf)
            writeBytesAtomically(k.data() / "Merkki.fxf", *c.fxf);
        TestPeli b;
        toinenPeli(b, "Merkki");
        const Muuttujat ennen = b.m;
        EXPECT_FALSE(AvaaTilanne(b.p, k.kansiot));
        // Every signature fault gives only this notice, with no question and no other message.
        EXPECT_EQ(b.ui.viestit, std::vector<std::string>{tarkisteIlmoitus});
        EXPECT_TRUE(b.ui.kysymykset.empty());
        samaPeli(ennen, b.m);
    }
}

TEST(SaveGame, MissingSaveBesideItsSignatureIsReported)
{
    TilapäinenKansio k;
    // A signature file with no save beside it.
    writeBytesAtomically(k.data() / "Poistettu.fxf", tarkisteTiedosto(""));
    TestPeli b;
    toinenPeli(b, "Poistettu");
    const Muuttujat ennen = b.m;
    EXPECT_FALSE(AvaaTilanne(b.p, k.kansiot));
    ASSERT_EQ(b.ui.kysymykset.size(), 1u);
    // The missing save comes as a question with error 53, and the game stays as it was.
    EXPECT_NE(b.ui.kysymykset[0].find("vikanro.53"), std::string::npos);
    samaPeli(ennen, b.m);
}

TEST(SaveGame, BadLineInTheMiddle)
{
    TilapäinenKansio k;
    // Entry 1 says 1,4: the report tells the save's version. Entry 8 (the month) is 13.
    std::vector<std::string> rivit = tallennetutRivit(7, " 13 ");
    // The version entry is read with spaces around it and a decimal comma, and the report quotes
    // it.
    rivit[0] = " 1,4 ";
    test::kirjoitaTilanne(k.kansiot, "Vika", rivit);

    TestPeli seis;
    toinenPeli(seis, "Vika");
    seis.m.Kuukausi = 5;
    // The scripted box answers no, which stops the load and leaves the running game as it was.
    seis.ui.laatikkoVastaukset = {false};
    const Muuttujat ennen = seis.m;
    EXPECT_FALSE(AvaaTilanne(seis.p, k.kansiot));
    ASSERT_EQ(seis.ui.kysymykset.size(), 1u);
    EXPECT_NE(seis.ui.kysymykset[0].find("tilanteen versio on 1,4."), std::string::npos);
    EXPECT_NE(seis.ui.kysymykset[0].find("Vian paikka : Moduulissa. Avattaessa tilannetta."), std::string::npos);
    samaPeli(ennen, seis.m);

    TestPeli jatka;
    toinenPeli(jatka, "Vika");
    jatka.m.Kuukausi = 5;
    // Answered yes, the load goes on past the bad entry.
    jatka.ui.laatikkoVastaukset = {true};
    EXPECT_TRUE(AvaaTilanne(jatka.p, k.kansiot));
    EXPECT_EQ(jatka.ui.kysymykset.size(), 1u);
    // The bad month is skipped and the running game's month 5 stays, while later entries are read
    // as saved.
    EXPECT_EQ(jatka.m.Kuukausi, 5); // kept
    EXPECT_EQ(jatka.m.Vuosi, test::täysiPeli().Vuosi); // read on from the next line
    EXPECT_EQ(jatka.m.TuotantoTaso, test::täysiPeli().TuotantoTaso);
    // The version read from entry 1 is kept even though a later entry failed.
    EXPECT_EQ(jatka.m.TilanteenVersio, 1.4f);
    EXPECT_FALSE(jatka.m.Ladataan);
    EXPECT_EQ(jatka.m.VirheLaskuri, 0);
}

TEST(SaveGame, TruncatedFile)
{
    TilapäinenKansio k;
    std::vector<std::string> rivit = tallennetutRivit(0, " 1,5 ");
    // Only the first 200 entries are written, so every entry after them is missing.
    rivit.resize(200);
    test::kirjoitaTilanne(k.kansiot, "Lyhyt", rivit);

    TestPeli seis;
    toinenPeli(seis, "Lyhyt");
    // With the default answer set to no, the first missing-entry report, error 62, stops the load.
    seis.ui.oletusKyllä = false;
    const Muuttujat ennen = seis.m;
    EXPECT_FALSE(AvaaTilanne(seis.p, k.kansiot));
    EXPECT_EQ(seis.ui.kysymykset.size(), 1u);
    EXPECT_NE(seis.ui.kysymykset[0].find("vikanro.62"), std::string::npos);
    samaPeli(ennen, seis.m);

    // Going on past every missing entry: eight reports, then silence; the game is loaded.
    TestPeli jatka;
    toinenPeli(jatka, "Lyhyt");
    // The default answer yes goes on, and the load still succeeds.
    EXPECT_TRUE(AvaaTilanne(jatka.p, k.kansiot));
    EXPECT_EQ(jatka.ui.kysymykset.size(), 8u);
    // The player's name comes from an entry inside the kept 200.
    EXPECT_EQ(jatka.m.Pelaaja, "Äijä ÿþý");
    // Stars, read past the kept entries, end at 0.
    EXPECT_EQ(jatka.m.Tähdet, 0);
    EXPECT_FALSE(jatka.m.Ladataan);
}
