// A save never lost: every file operation of a save failing or cut off in turn, a save loop killed
// at random moments, and the leftovers of an interrupted save found again or tidied at start.
#include "core/state/save_files.h"

#include "core/highscores/highscore_lists.h"
#include "core/state/numerics.h"
#include "core/state/save_file.h"
#include "core/state/save_game.h"
#include "core/state/save_signature.h"
#include "core/state/scramble.h"
#include "core/state/text_file.h"

#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace vorna;
using test::TestPeli;
using test::TilapäinenKansio;

namespace {

// The power going off: thrown past every handler of the game.
struct Katkos {};

// The disk of a save that fails (error 61) or stops dead at operation number `kohta`; a `kohta`
// below 0 never stops. Failing counts the writes and renames, which can fail; stopping counts every
// operation, and a write stopped leaves its file half written. A disk that loses its folder's
// changes (`Tapa::KatkosTahdistamatta`) stops the same way, and then the renames made since the
// last sync of the folder are lost, each file back under its old name, while the removals stay
// done: the worst a folder not yet synced can come back as. Its cut-off is played, so it flushes
// nothing to the device: thousands of cut-offs take a moment.
class KatkeavaLevy : public Levy {
public:
    enum class Tapa { Vika, Katkos, KatkosTahdistamatta };
    KatkeavaLevy(Tapa tapa, int kohta) : tapa_(tapa), kohta_(kohta) {}
    int operaatioita = 0;
    bool osui = false;

    void kirjoita(const std::filesystem::path& p, std::string_view b) override
    {
        try {
            askel(true);
        } catch (const Katkos&) {
            kirjoitaSuoraan(p, b.substr(0, b.size() / 2));
            throw;
        }
        kirjoitaSuoraan(p, b);
    }
    void nimeä(const std::filesystem::path& a, const std::filesystem::path& b) override
    {
        askel(true);
        if (tapa_ == Tapa::KatkosTahdistamatta)
            nimetyt_.push_back({a, b, readSmallFile(a, suurinTallennus), readSmallFile(b, suurinTallennus)});
        Levy::nimeä(a, b);
    }
    void poista(const std::filesystem::path& p) override
    {
        askel(false);
        if (tapa_ == Tapa::KatkosTahdistamatta)
            poistetut_.push_back(p);
        Levy::poista(p);
    }
    void tahdista(const std::filesystem::path&) override
    {
        askel(false);
        nimetyt_.clear();
        poistetut_.clear();
    }

private:
    struct Nimeys {
        std::filesystem::path mistä, mihin;
        std::optional<std::string> mistäTavut, mihinTavut;
    };
    void askel(bool voiPettää)
    {
        if (tapa_ == Tapa::Vika && !voiPettää)
            return;
        if (operaatioita++ != kohta_)
            return;
        osui = true;
        if (tapa_ == Tapa::Vika)
            throw AjoVirhe(Virhe::LevyTäynnä);
        if (tapa_ == Tapa::KatkosTahdistamatta)
            kadotaTahdistamattomat();
        throw Katkos{};
    }
    void kadotaTahdistamattomat()
    {
        const auto palauta = [](const std::filesystem::path& p, const std::optional<std::string>& tavut) {
            if (tavut)
                kirjoitaSuoraan(p, *tavut);
            else
                Levy().poista(p);
        };
        for (auto n = nimetyt_.rbegin(); n != nimetyt_.rend(); ++n) {
            palauta(n->mihin, n->mihinTavut);
            palauta(n->mistä, n->mistäTavut);
        }
        for (const auto& p : poistetut_)
            Levy().poista(p);
    }
    // Made new, as `Levy::kirjoita` makes it, but left to the system's cache. (No test of this disk
    // puts a folder in a file's place.)
    static void kirjoitaSuoraan(const std::filesystem::path& p, std::string_view b)
    {
        std::filesystem::remove(p);
        std::ofstream(p, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
    }
    Tapa tapa_;
    int kohta_;
    std::vector<Nimeys> nimetyt_;
    std::vector<std::filesystem::path> poistetut_;
};

// Two games told apart by their cash.
Muuttujat peli(float raha)
{
    Muuttujat m = test::täysiPeli();
    m.Raha = raha;
    m.Tilanne.Kohde = "Pelto";
    return m;
}

// The cash of the game the name loads now, 0 when it does not load.
float ladattuRaha(const Kansiot& k)
{
    TestPeli t;
    t.m.Tilanne.Kohde = "Pelto";
    return AvaaTilanne(t.p, k) ? t.m.Raha : 0;
}

// A folder with the old game saved under "Pelto" and the last save's name "Vanha".
void vanhaTallennus(TilapäinenKansio& k)
{
    TestPeli t;
    t.m = peli(1);
    KatkeavaLevy levy(KatkeavaLevy::Tapa::Katkos, -1);
    ASSERT_TRUE(TallennaTilanne(t.p, k.kansiot, levy));
    writeBytesAtomically(k.data() / "Savetus.dat", "Vanha\r\n", levy);
}

// The files of a data folder, by name.
using Tiedostot = std::vector<std::pair<std::string, std::string>>;
Tiedostot tiedostot(const TilapäinenKansio& k)
{
    Tiedostot t;
    for (const std::string& nimi : k.tiedostot())
        t.emplace_back(nimi, readBytes(k.data() / nimi));
    return t;
}

// The data folder made to hold these files and nothing else.
void aseta(TilapäinenKansio& k, const Tiedostot& t)
{
    for (const std::string& nimi : k.tiedostot())
        std::filesystem::remove(k.data() / nimi);
    for (const auto& [nimi, tavut] : t)
        std::ofstream(k.data() / nimi, std::ios::binary) << tavut;
}

const std::vector<std::string> siistiKansio = {"Pelto.fxf", "Pelto.sav", "Savetus.dat"};

// The game of cash `raha` saved under "Pelto" on a disk that stops at operation `kohta`; true when
// it stopped there (false: the save ran whole).
bool katkaistuTallennus(TilapäinenKansio& k, int kohta, KatkeavaLevy::Tapa tapa = KatkeavaLevy::Tapa::Katkos,
                        float raha = 2)
{
    TestPeli t;
    t.m = peli(raha);
    KatkeavaLevy levy(tapa, kohta);
    try {
        TallennaTilanne(t.p, k.kansiot, levy);
    } catch (const Katkos&) {
    }
    return levy.osui;
}

} // namespace

// A failed save says so and leaves the old game; a failure of the last save's name alone is only
// told, the game is saved. No temporary file stays behind either way.
TEST(SaveFiles, EachFailingOperationKeepsTheOldGameOrSavesTheNew)
{
    bool kaikkiOhi = false;
    for (int kohta = 0; !kaikkiOhi; ++kohta) {
        SCOPED_TRACE(kohta);
        TilapäinenKansio k;
        vanhaTallennus(k);
        TestPeli t;
        t.m = peli(2);
        KatkeavaLevy levy(KatkeavaLevy::Tapa::Vika, kohta);
        const bool tallennettu = TallennaTilanne(t.p, k.kansiot, levy);
        kaikkiOhi = !levy.osui;
        EXPECT_EQ(k.tiedostot(), siistiKansio);
        const std::string viime = readBytes(k.data() / "Savetus.dat");
        if (!tallennettu) {
            EXPECT_EQ(ladattuRaha(k.kansiot), 1.0f);
            ASSERT_EQ(t.ui.kysymykset.size(), 1u);
            EXPECT_NE(t.ui.kysymykset[0].find("vikanro.61"), std::string::npos);
            EXPECT_NE(t.ui.kysymykset[0].find("Aiemmin tallennettu tiedosto on tallella ennallaan."), std::string::npos);
            EXPECT_EQ(viime, "Vanha\r\n");
            continue;
        }
        EXPECT_EQ(ladattuRaha(k.kansiot), 2.0f);
        EXPECT_TRUE(t.ui.kysymykset.empty());
        if (levy.osui) { // the last save's name: the game is saved all the same
            EXPECT_EQ(viime, "Vanha\r\n");
            ASSERT_EQ(t.ui.viestit.size(), 1u);
            EXPECT_TRUE(t.ui.viestit[0].starts_with("Tilanne Pelto on tallennettu, mutta"));
        } else {
            EXPECT_EQ(viime, "Pelto\r\n");
            EXPECT_TRUE(t.ui.viestit.empty());
        }
    }
}

// The two ways a disk can stop: with every finished step lasting, or with the renames since the
// folder's last sync lost.
constexpr KatkeavaLevy::Tapa katkokset[] = {KatkeavaLevy::Tapa::Katkos, KatkeavaLevy::Tapa::KatkosTahdistamatta};

// Cut off at any operation, the name loads the old game or the new one; the load puts the files
// right, or the next start does.
TEST(SaveFiles, CutOffAtEachOperationLoadsTheOldOrTheNewGame)
{
    for (const auto tapa : katkokset) {
        bool vanhaNähty = false, uusiNähty = false, kaikkiOhi = false;
        for (int kohta = 0; !kaikkiOhi; ++kohta) {
            SCOPED_TRACE(testing::Message() << (tapa == KatkeavaLevy::Tapa::Katkos ? "steps last" : "unsynced lost")
                                            << ", cut at " << kohta);
            TilapäinenKansio k;
            vanhaTallennus(k);
            kaikkiOhi = !katkaistuTallennus(k, kohta, tapa);
            const bool alkuEnsin = kohta % 2 == 0;
            if (alkuEnsin)
                siivoaKeskeneräiset(k.kansiot);
            const float raha = ladattuRaha(k.kansiot);
            EXPECT_TRUE(raha == 1.0f || raha == 2.0f) << raha;
            vanhaNähty |= raha == 1.0f;
            uusiNähty |= raha == 2.0f;
            std::vector<std::string> tilanteenTiedostot = k.tiedostot();
            std::erase_if(tilanteenTiedostot, [](const std::string& n) { return !n.starts_with("Pelto"); });
            EXPECT_EQ(tilanteenTiedostot, (std::vector<std::string>{"Pelto.fxf", "Pelto.sav"}));
            if (!alkuEnsin)
                siivoaKeskeneräiset(k.kansiot);
            EXPECT_EQ(k.tiedostot(), siistiKansio);
        }
        EXPECT_TRUE(vanhaNähty);
        EXPECT_TRUE(uusiNähty);
    }
}

// A save cut off at any operation, then the repair of what it left cut off at any of its own, alone
// or as the first step of the next save: the next load still finds the game that the repair found,
// or the next save's.
TEST(SaveFiles, RepairCutOffAtEachStepLosesNoGame)
{
    for (const auto tapa : katkokset) {
        for (const bool vanhanPäälle : {true, false}) {
            bool tallennusOhi = false;
            for (int ensin = 0; !tallennusOhi; ++ensin) {
                // The folder as the first cut-off left it.
                TilapäinenKansio k;
                if (vanhanPäälle)
                    vanhaTallennus(k);
                tallennusOhi = !katkaistuTallennus(k, ensin, tapa);
                const Tiedostot katkaistu = tiedostot(k);
                const float löydetty = ladattuRaha(k.kansiot);
                if (vanhanPäälle)
                    EXPECT_TRUE(löydetty == 1.0f || löydetty == 2.0f) << ensin;
                for (const bool tallentaen : {false, true}) {
                    bool korjausOhi = false;
                    for (int sitten = 0; !korjausOhi; ++sitten) {
                        SCOPED_TRACE(testing::Message()
                                     << (tapa == KatkeavaLevy::Tapa::Katkos ? "steps last" : "unsynced lost") << ", "
                                     << (vanhanPäälle ? "over a game" : "a new name") << ", save cut at " << ensin << ", "
                                     << (tallentaen ? "next save" : "repair") << " cut at " << sitten);
                        aseta(k, katkaistu);
                        if (tallentaen) {
                            korjausOhi = !katkaistuTallennus(k, sitten, tapa, 3);
                            const float raha = ladattuRaha(k.kansiot);
                            EXPECT_TRUE(raha == löydetty || raha == 3.0f) << raha;
                            continue;
                        }
                        KatkeavaLevy levy(tapa, sitten);
                        try {
                            lueTilannePari(k.kansiot, "Pelto", levy);
                        } catch (const Katkos&) {
                        }
                        korjausOhi = !levy.osui;
                        EXPECT_EQ(ladattuRaha(k.kansiot), löydetty);
                    }
                }
            }
        }
    }
}

// A process saving in a loop, killed at random moments: each time the name loads one of its games.
TEST(SaveFiles, KilledSaveLoopLeavesAGameToLoad)
{
    TilapäinenKansio k;
    vanhaTallennus(k);
    std::mt19937 arpa(16);
    for (int kerta = 0; kerta < 25; ++kerta) {
        SCOPED_TRACE(kerta);
        const pid_t lapsi = ::fork();
        ASSERT_GE(lapsi, 0);
        if (lapsi == 0) {
            TestPeli t;
            for (float raha = 1;; raha = 3 - raha) {
                t.m = peli(raha);
                TallennaTilanne(t.p, k.kansiot);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(arpa() % 20000));
        ::kill(lapsi, SIGKILL);
        int tila = 0;
        ::waitpid(lapsi, &tila, 0);
        ASSERT_TRUE(WIFSIGNALED(tila));
        const float raha = ladattuRaha(k.kansiot);
        EXPECT_TRUE(raha == 1.0f || raha == 2.0f) << raha;
    }
}

// What an interrupted save can leave: each is found again, put in place, and the rest removed.
TEST(SaveFiles, LeftoversAreRecoveredAtStart)
{
    const std::string vanha = SekoitaTiedosto(tilanneRivit(peli(1)));
    const std::string uusi = SekoitaTiedosto(tilanneRivit(peli(2)));
    struct Tapaus {
        const char* mikä;
        std::vector<std::pair<std::string, std::string>> tiedostot;
        float raha;
    };
    const Tapaus tapaukset[] = {
        {"new .sav beside old .fxf", {{"Pelto.sav", uusi}, {"Pelto.fxf", tarkisteTiedosto(vanha)},
                                      {"Pelto.fxf.tmp", tarkisteTiedosto(uusi)}, {"Pelto.fxf.bak", tarkisteTiedosto(vanha)}},
         2},
        {"old pair moved aside, new one incomplete", {{"Pelto.sav.bak", vanha}, {"Pelto.fxf.bak", tarkisteTiedosto(vanha)},
                                  {"Pelto.sav.tmp", uusi}}, 1},
        {"half-written new files", {{"Pelto.sav", vanha}, {"Pelto.fxf", tarkisteTiedosto(vanha)},
                                    {"Pelto.sav.tmp", uusi.substr(0, 100)}}, 1},
        {"old pair left aside", {{"Pelto.sav", uusi}, {"Pelto.fxf", tarkisteTiedosto(uusi)},
                                 {"Pelto.sav.bak", vanha}, {"Pelto.fxf.bak", tarkisteTiedosto(vanha)}},
         2},
        {"no pair fits", {{"Pelto.sav", uusi}, {"Pelto.fxf", tarkisteTiedosto(vanha)},
                          {"Pelto.sav.tmp", uusi.substr(0, 100)}}, 0},
    };
    for (const Tapaus& c : tapaukset) {
        SCOPED_TRACE(c.mikä);
        TilapäinenKansio k;
        for (const auto& [nimi, tavut] : c.tiedostot)
            writeBytesAtomically(k.data() / nimi, tavut);
        writeBytesAtomically(k.data() / "Topten.dat.tmp", "kesken");
        writeBytesAtomically(k.data() / "Savetus.dat", "Pelto\r\n");
        siivoaKeskeneräiset(k.kansiot);
        EXPECT_EQ(k.tiedostot(), siistiKansio);
        EXPECT_EQ(ladattuRaha(k.kansiot), c.raha);
    }
}

// A link planted where a write makes its temporary file is never followed: the file it points to
// stays as it was, and the data file comes out a file of its own.
TEST(SaveFiles, TemporariesAreMadeNewNeverThroughALink)
{
    const auto tallenna = [](const Kansiot& k) {
        TestPeli t;
        t.m = peli(2);
        EXPECT_TRUE(TallennaTilanne(t.p, k));
    };
    const struct {
        const char* tiedosto;
        std::function<void(const Kansiot&)> kirjoita;
    } tapaukset[] = {
        {"Savetus.dat", tallenna},
        {"Pelto.sav", tallenna},
        {"Topten.dat", [](const Kansiot& k) { KirjoitaEnnätyslista(k, ennätysLajit[0], oletusLista(ennätysLajit[0])); }},
        {"Asetukset.dat",
         [](const Kansiot& k) {
             std::filesystem::create_directories(k.ohjelma / "Data");
             writeBytesAtomically(k.ohjelma / "Data" / "Asetukset.dat", "1\r\n");
             EXPECT_EQ(alustaDatakansio(k), std::nullopt);
         }},
    };
    for (const auto& c : tapaukset) {
        SCOPED_TRACE(c.tiedosto);
        TilapäinenKansio k;
        const std::filesystem::path muualla = k.data().parent_path() / "muualla.txt";
        writeBytesAtomically(muualla, "ei pelin tiedosto");
        std::filesystem::create_symlink(muualla, k.data() / (std::string(c.tiedosto) + ".tmp"));
        c.kirjoita(k.kansiot);
        EXPECT_EQ(readBytes(muualla), "ei pelin tiedosto");
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(k.data() / c.tiedosto)));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(k.data() / (std::string(c.tiedosto) + ".tmp"))));
    }
}
