// The music: song list, song picks, playing and the set-up failure.
#include "core/mainwindow/music.h"

#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace vorna;
using test::TestPeli;

namespace {
// A synthesizer that records what it was asked to do; songs named "rikki*" do not load.
struct FakeLaite : MidiLaite {
    // ladattu holds the last song that loaded. soitetut records every play, and pysäytyksiä counts
    // stops.
    std::string ladattu;
    std::vector<std::string> soitetut;
    int pysäytyksiä = 0;
    bool lataa(const std::string& tiedosto) override
    {
        // rfind from position 0 is a starts-with test. A failed load returns before ladattu
        // changes, so the previous song stays loaded.
        if (tiedosto.rfind("rikki", 0) == 0)
            return false;
        ladattu = tiedosto;
        return true;
    }
    void soitaLadattu() override
    {
        // A play with nothing ever loaded records nothing, so soitetut lists only real plays.
        if (!ladattu.empty())
            soitetut.push_back(ladattu);
    }
    void pysäytä() override { ++pysäytyksiä; }
};

// midi.laite points into this same object. A copied or moved Soitin would keep pointing at the
// source's device, so each test builds its own in place.
struct Soitin {
    TestPeli t;
    FakeLaite laite;
    Midi midi;
    explicit Soitin(std::vector<std::string> kappaleet)
    {
        midi.laite = &laite;
        // MiditOK is set so that play requests reach the fake device. The failure test clears it
        // afterwards.
        midi.MiditOK = true;
        midi.MidiFile = std::move(kappaleet);
    }
};

const std::vector<std::string> Kolme{"a.mid", "b.mid", "c.mid"};
} // namespace

TEST(Musiikki, RandomPickEndsForNoneOneAndTwoSongs)
{
    struct Tapaus {
        int kappaleita;
        uint64_t nostoja;
        int valittu;
    };
    // No songs: nothing is drawn and the pick stays −1. One song: one draw is taken and index 0 is
    // accepted, because the first song is the only choice.
    for (Tapaus c : {Tapaus{0, 0, -1}, Tapaus{1, 1, 0}}) {
        Soitin s(std::vector<std::string>(static_cast<size_t>(c.kappaleita), "x.mid"));
        ArvoBiisi(s.t.rnd, s.midi);
        EXPECT_EQ(s.t.rnd.nostoja(), c.nostoja) << c.kappaleita;
        EXPECT_EQ(s.midi.valittu, c.valittu) << c.kappaleita;
    }
    // Two songs: draws until the second comes up, every time.
    Soitin s({"a.mid", "b.mid"});
    // With two songs, floor(2 × draw) gives 0 for 0.1 and 0.49, both rejected as the first song.
    // 0.5 gives 1, so three draws are taken.
    s.t.rnd.käsikirjoita({0.1f, 0.49f, 0.5f});
    ArvoBiisi(s.t.rnd, s.midi);
    EXPECT_EQ(s.t.rnd.nostoja(), 3u);
    EXPECT_EQ(s.midi.valittu, 1);
    // Since index 0 is always rejected among two songs, every further pick must be the second
    // song.
    for (int i = 0; i < 200; ++i) {
        ArvoBiisi(s.t.rnd, s.midi);
        ASSERT_EQ(s.midi.valittu, 1);
    }
}

TEST(Musiikki, RandomPickNeverTheFirstOfMany)
{
    Soitin s(Kolme);
    // 0.2 gives floor(0.6) = 0, which is rejected, then 0.5 gives 1. The second pick rejects 0.0
    // and takes 0.99, which gives floor(2.97) = 2. That makes four draws in all.
    s.t.rnd.käsikirjoita({0.2f, 0.5f, 0.0f, 0.99f});
    ArvoBiisi(s.t.rnd, s.midi);
    EXPECT_EQ(s.midi.valittu, 1); // floor(3 * 0.5)
    ArvoBiisi(s.t.rnd, s.midi);
    EXPECT_EQ(s.midi.valittu, 2);
    EXPECT_EQ(s.t.rnd.nostoja(), 4u);
}

TEST(Musiikki, NextWrapsAroundAndStartsFromTheFirst)
{
    Soitin s(Kolme);
    // −1 (nothing picked) moves to the first song, and the last song (2) wraps back to 0.
    for (auto [ennen, jälkeen] : {std::pair{-1, 0}, {0, 1}, {1, 2}, {2, 0}}) {
        s.midi.valittu = ennen;
        SeuraavaBiisi(s.midi);
        EXPECT_EQ(s.midi.valittu, jälkeen) << ennen;
    }
    // An empty list leaves the pick at −1 rather than wrapping to 0.
    Soitin tyhjä({});
    SeuraavaBiisi(tyhjä.midi);
    EXPECT_EQ(tyhjä.midi.valittu, -1);
}

TEST(Musiikki, ButtonsPlayAndStopAfterTheirSound)
{
    Soitin s(Kolme);
    s.t.m.Äänitehosteet = true;
    s.midi.valittu = 2;
    // The pick is on the last song, so ">>" wraps to a.mid. After the stop, b.mid follows. The
    // random draw of 0.9 gives floor(3 × 0.9) = 2, so c.mid plays.
    SeuraavaJaSoita(s.t.p, s.midi); // ">>" on the last song
    PysäytäSoitto(s.t.p, s.midi);
    SeuraavaJaSoita(s.t.p, s.midi); // after a stop: the song after the stopped one
    s.t.rnd.käsikirjoita({0.9f});
    ArvoJaSoita(s.t.p, s.midi);
    EXPECT_EQ(s.laite.soitetut, (std::vector<std::string>{"a.mid", "b.mid", "c.mid"}));
    EXPECT_EQ(s.laite.pysäytyksiä, 1);
    // Sound effects are on, so each of the four button presses plays "siirto" once, the stop
    // included.
    EXPECT_EQ(s.t.ui.äänet, std::vector<std::string>(4, "siirto"));
    EXPECT_EQ(s.t.rnd.nostoja(), 1u);
    EXPECT_TRUE(s.t.ui.ilmoitukset.empty());
}

TEST(Musiikki, EndOfSongFollowsTheOrderSetting)
{
    Soitin s({"a.mid", "b.mid"});
    s.midi.valittu = 1;
    // Order setting off: song 1 of 2 ends and play wraps to a.mid.
    BiisiLoppui(s.t.p, s.midi);
    EXPECT_EQ(test::viimeinen(s.laite.soitetut), "a.mid");
    s.t.m.SatunnainenBiisi = true;
    BiisiLoppui(s.t.p, s.midi); // with two songs the random pick plays the second
    EXPECT_EQ(test::viimeinen(s.laite.soitetut), "b.mid");
    // Only a lower bound is checked, because the unscripted draws may reject the first song any
    // number of times.
    EXPECT_GE(s.t.rnd.nostoja(), 1u);
}

TEST(Musiikki, FailuresToPlay)
{
    // Not set up: every play request tells so; stop does nothing; picks still move.
    Soitin ei(Kolme);
    // The first play request gives a notice, but the pick still moves to 0. The stop reaches
    // neither the device nor the notices.
    ei.midi.MiditOK = false;
    SeuraavaJaSoita(ei.t.p, ei.midi);
    PysäytäSoitto(ei.t.p, ei.midi);
    EXPECT_EQ(ei.midi.valittu, 0);
    EXPECT_EQ(ei.laite.pysäytyksiä, 0);
    EXPECT_TRUE(ei.laite.soitetut.empty());
    EXPECT_EQ(ei.t.ui.ilmoitukset,
              std::vector<std::string>{"Midejä ei saatu alustettua. Midit eivät ehkä tule toimimaan oikein."});

    // A song that does not load: told once, and the song before starts again.
    Soitin s({"a.mid", "rikki.mid"});
    s.midi.valittu = 0;
    // a.mid loads and plays, then rikki.mid fails to load. The fake keeps a.mid and plays it
    // again, and only one notice is given.
    SoitaMidiDX(s.t.p, s.midi);
    s.midi.valittu = 1;
    SoitaMidiDX(s.t.p, s.midi);
    EXPECT_EQ(s.laite.soitetut, (std::vector<std::string>{"a.mid", "a.mid"}));
    ASSERT_EQ(s.t.ui.ilmoitukset.size(), 1u);
    EXPECT_EQ(s.t.ui.ilmoitukset[0], "Peli ei löytänyt midejä musiikkikansiosta. Tarkasta midejen sijainti ja korjaa "
                                     "mahdolliset virheet. Ongelman jatkuessa ota yhteyttä pelin tekijään.");

    // An empty song folder: nothing to pick, told the same.
    Soitin tyhjä({});
    // An empty list takes no draw and gives one notice.
    ArvoJaSoita(tyhjä.t.p, tyhjä.midi);
    EXPECT_EQ(tyhjä.t.ui.ilmoitukset.size(), 1u);
    EXPECT_EQ(tyhjä.t.rnd.nostoja(), 0u);
}

TEST(Musiikki, SongListIsTheMidFilesSortedByName)
{
    namespace fs = std::filesystem;
    // A fresh folder under the temp directory is used and removed afterwards.
    fs::path juuri = fs::temp_directory_path() / "vorna_midi_lista";
    fs::remove_all(juuri);
    // A directory named like a .mid file must not be listed.
    fs::create_directories(juuri / "MIDI" / "alikansio.mid");
    // By name whatever the letter case: "Zorba" after "valssi".
    for (const char* nimi : {"polkka.mid", "Zorba.mid", "Humppa.MID", "valssi.mid", "lueminut.txt", "a.midi"})
        std::ofstream(juuri / "MIDI" / nimi) << "MThd";
    // Songs are read from the first folder's "MIDI" subfolder.
    Kansiot k{juuri, juuri / "Data"};
    // The extension match ignores letter case: "Humppa.MID" is listed, while ".midi" and ".txt"
    // are not. Sorting also ignores case.
    EXPECT_EQ(midiTiedostot(k), (std::vector<std::string>{"Humppa.MID", "polkka.mid", "valssi.mid", "Zorba.mid"}));
    fs::remove_all(juuri);
    // With the folder gone, the list is simply empty.
    EXPECT_TRUE(midiTiedostot(k).empty());
}

TEST(Musiikki, SetUpFailureExplainsTheCause)
{
    TestPeli t;
    // Virhe::EiTiedostoa appears in the notice as number 53 with the description "Tiedostoa ei
    // löydy".
    midienAlustusEpäonnistui(t.p, AjoVirhe(Virhe::EiTiedostoa), MidiVika::EiÄänifonttia);
    midienAlustusEpäonnistui(t.p, AjoVirhe(440, "Connection refused"), MidiVika::EiÄänilaitetta);
    EXPECT_EQ(t.m.VirhePaikka, "Initializoimassa Midejä");
    ASSERT_EQ(t.ui.ilmoitukset.size(), 2u);
    EXPECT_EQ(t.ui.ilmoitukset[0].rfind("Vorna suoritti vikatilan Midien initializoimisessa.\n"
                                        "Vian numero : 53. Vika selite : Tiedostoa ei löydy\n",
                                        0),
              0u);
    // The missing-soundfont cause names the package to install; the missing-device cause mentions
    // the sound device instead.
    EXPECT_NE(t.ui.ilmoitukset[0].find("timgm6mb-soundfont"), std::string::npos);
    EXPECT_NE(t.ui.ilmoitukset[1].find("Vian numero : 440. Vika selite : Connection refused"),
              std::string::npos);
    EXPECT_NE(t.ui.ilmoitukset[1].find("äänilaitetta"), std::string::npos);
    for (const std::string& i : t.ui.ilmoitukset)
        EXPECT_TRUE(i.ends_with(" Peli tulee jatkumaan muuten normaalisti, mutta et tule kuulemaan musiikkia taustalla."));
    // Both failures only inform; no question is asked.
    EXPECT_TRUE(t.ui.kysymykset.empty());
}

TEST(Musiikki, MainWindowNoticeNamesTheLinuxCause)
{
    const struct {
        int numero;
        MidiVika syy;
        const char* syyssä;
    } tapaukset[] = {{53, MidiVika::EiÄänifonttia, "äänipankkia"}, {440, MidiVika::EiÄänilaitetta, "äänilaitetta"}};
    for (const auto& c : tapaukset) {
        const std::string t = pääikkunanMidivirheenTeksti(c.numero, "selite", c.syy);
        // The header and the number use CRLF line ends, and so does the closing sentence checked
        // below.
        EXPECT_EQ(t.rfind("Vorna suoritti vikatilan DirectX 8:n latauksessa.\nVian numero : " + std::to_string(c.numero)
                              + ". Vika selite : selite\r\n",
                          0),
                  0u);
        EXPECT_NE(t.find(c.syyssä), std::string::npos);
        EXPECT_TRUE(t.ends_with("\r\nPeli tulee toimimaan muuten normaalisti, mutta et tule kuulemaan musiikkia taustalla."));
        // None of these phrases may appear in the notice.
        for (const char* vanha : {"Vista", ".dll", "keskustelupalsta"})
            EXPECT_EQ(t.find(vanha), std::string::npos) << vanha;
    }
}
