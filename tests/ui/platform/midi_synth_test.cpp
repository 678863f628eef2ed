// The music's synthesizer, rendered without a sound card: songs make sound, end on the UI
// thread and stop when asked.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "platform/midi_synth.h"
#endif

#include <QtTest>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace vorna;
using vorna::platform::FluidMidi;

namespace {
// Two half-second piano notes, written here so the test needs no song files.
void kirjoitaLyhytKappale(const fs::path& polku)
{
    const unsigned char raita[] = {
        0x00, 0xC0, 0x00,             // piano
        0x00, 0x90, 0x3C, 0x64,       // C on
        0x30, 0x80, 0x3C, 0x40,       // off after a quarter of a second
        0x00, 0x90, 0x40, 0x64,       // E on
        0x30, 0x80, 0x40, 0x40,       // off
        0x00, 0xFF, 0x2F, 0x00,       // end of track
    };
    std::ofstream out(polku, std::ios::binary);
    const unsigned char otsake[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                    'M', 'T', 'r', 'k', 0, 0, 0, sizeof(raita)};
    out.write(reinterpret_cast<const char*>(otsake), sizeof(otsake));
    out.write(reinterpret_cast<const char*>(raita), sizeof(raita));
}

// The loudest sample of `sekunteja` seconds of music.
int huippu(FluidMidi& midi, double sekunteja)
{
    std::vector<int16_t> puskuri(2 * 1024);
    int suurin = 0;
    for (int i = 0; i < static_cast<int>(sekunteja * 44100 / 1024); ++i) {
        midi.kirjoita(puskuri.data(), 1024);
        for (int16_t s : puskuri)
            suurin = std::max(suurin, std::abs(static_cast<int>(s)));
    }
    return suurin;
}
} // namespace

class MidiSynthTest : public QObject {
    Q_OBJECT

private:
    fs::path juuri_;
    Kansiot kansiot_;

private slots:
    void initTestCase()
    {
        QVERIFY2(!platform::gmÄänifontti().empty(), "no General MIDI soundfont installed");
        juuri_ = fs::temp_directory_path() / "vorna_midi_synth_test";
        fs::remove_all(juuri_);
        fs::create_directories(juuri_ / "Midi");
        kirjoitaLyhytKappale(juuri_ / "Midi" / "lyhyt.mid");
        std::ofstream(juuri_ / "Midi" / "teksti.mid") << "not a song";
        kansiot_ = Kansiot{juuri_, juuri_ / "Data"};
    }
    void cleanupTestCase() { fs::remove_all(juuri_); }

    // One of the game's songs when the build has them, else the short one.
    void songSoundsWithoutSoundCard()
    {
        Kansiot pelin{VORNA_PROGRAM_DIR, VORNA_PROGRAM_DIR "/Data"};
        std::vector<std::string> kappaleet = midiTiedostot(pelin);
        Kansiot k = kappaleet.empty() ? kansiot_ : pelin;
        std::string kappale = kappaleet.empty() ? "lyhyt.mid" : kappaleet.front();
        FluidMidi midi(k);
        midi.alustaIlmanÄäntä(platform::gmÄänifontti());
        QVERIFY(huippu(midi, 0.5) < 10); // silence (dither) before a song
        QVERIFY(midi.lataa(kappale));
        midi.soitaLadattu();
        QVERIFY(midi.soi());
        int suurin = huippu(midi, kappaleet.empty() ? 0.5 : 8.0);
        QVERIFY2(suurin > 1000, qPrintable(QString("peak %1 in %2").arg(suurin).arg(kappale.c_str())));
    }

    void endOfSongReachesTheUiThreadOnce()
    {
        FluidMidi midi(kansiot_);
        midi.alustaIlmanÄäntä(platform::gmÄänifontti());
        int loppuja = 0;
        midi.loppui = [&] {
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread()); // no QApplication here for qApp
            ++loppuja;
        };
        QVERIFY(midi.lataa("lyhyt.mid"));
        midi.soitaLadattu();
        huippu(midi, 5.0); // the player ends a while after the last note
        QTRY_COMPARE_WITH_TIMEOUT(loppuja, 1, 2000);
        QVERIFY(!midi.soi());

        // Stopped or replaced songs do not report an end.
        midi.soitaLadattu();
        midi.pysäytä();
        QVERIFY(huippu(midi, 1.0) < 100); // at most a fading echo
        midi.soitaLadattu();
        huippu(midi, 0.2);
        midi.soitaLadattu(); // replaces the one that plays
        QTest::qWait(500);
        QCOMPARE(loppuja, 1);
        huippu(midi, 5.0);
        QTRY_COMPARE_WITH_TIMEOUT(loppuja, 2, 2000);
    }

    void onlySongsLoad()
    {
        FluidMidi midi(kansiot_);
        midi.alustaIlmanÄäntä(platform::gmÄänifontti());
        midi.pysäytä(); // nothing played yet: nothing happens
        midi.soitaLadattu();
        QVERIFY(!midi.soi());
        QVERIFY(!midi.lataa("puuttuu.mid"));
        QVERIFY(!midi.lataa("teksti.mid"));
        QVERIFY(midi.lataa("LYHYT.MID")); // letter case does not matter
        QVERIFY(!midi.lataa("teksti.mid"));
        midi.soitaLadattu(); // the song loaded before plays
        QVERIFY(huippu(midi, 0.5) > 1000);
    }

    // Whatever the machine has, the set-up either works or says why there is no music.
    void setUpWorksOrExplains()
    {
        struct Ui : vorna::Ui {
            std::vector<std::string> ilmoitukset;
            void näytäViesti(Muuttujat&) override {}
            void ilmoitusLaatikko(const std::string& t) override { ilmoitukset.push_back(t); }
            bool kysymysLaatikko(const std::string&, const std::string&) override { return true; }
            void ponnahdus(const std::string&, const std::string&) override {}
            void tapahtuma(const std::string&) override {}
            void näytäRaha(const std::string&) override {}
            int äänilaitteita() override { return 1; }
            void soitaÄäni(const std::string&) override {}
        } ui;
        Muuttujat m;
        Random rnd;
        Peli p{m, rnd, ui};
        FluidMidi midi(kansiot_);
        if (midi.AlustaMidit(p)) {
            QVERIFY(ui.ilmoitukset.empty());
            QVERIFY(midi.lataa("lyhyt.mid"));
            midi.soitaLadattu();
            QVERIFY(midi.soi());
        } else {
            QCOMPARE(ui.ilmoitukset.size(), size_t{1});
            QVERIFY(ui.ilmoitukset[0].rfind("Vorna suoritti vikatilan Midien initializoimisessa.\nVian numero : 440.", 0) == 0);
            QCOMPARE(m.VirhePaikka, std::string("Initializoimassa Midejä"));
            QVERIFY(midi.lataa("lyhyt.mid"));
            midi.soitaLadattu(); // no synthesizer: nothing plays, nothing breaks
            QVERIFY(!midi.soi());
        }
        QVERIFY(midi.SuljeMidit());
    }
};

QTEST_GUILESS_MAIN(MidiSynthTest)
#include "midi_synth_test.moc"
