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
// A piano song of `nuotteja` notes, each `iskuja` ticks long (96 ticks a quarter note, half a
// second at the default tempo), written here so the test needs no song files.
void kirjoitaKappale(const fs::path& polku, int nuotteja, unsigned char iskuja)
{
    std::vector<unsigned char> raita = {0x00, 0xC0, 0x00}; // piano
    for (int i = 0; i < nuotteja; ++i) {
        const unsigned char nuotti = static_cast<unsigned char>(0x3C + 4 * (i % 3));
        for (unsigned char tavu : std::initializer_list<unsigned char>{0x00, 0x90, nuotti, 0x64, iskuja, 0x80, nuotti, 0x40})
            raita.push_back(tavu);
    }
    for (unsigned char tavu : std::initializer_list<unsigned char>{0x00, 0xFF, 0x2F, 0x00}) // end of track
        raita.push_back(tavu);
    std::ofstream out(polku, std::ios::binary);
    const unsigned char otsake[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                                    'M', 'T', 'r', 'k', 0, 0, 0, static_cast<unsigned char>(raita.size())};
    out.write(reinterpret_cast<const char*>(otsake), sizeof(otsake));
    out.write(reinterpret_cast<const char*>(raita.data()), static_cast<std::streamsize>(raita.size()));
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
        kirjoitaKappale(juuri_ / "Midi" / "lyhyt.mid", 2, 0x30);  // half a second
        kirjoitaKappale(juuri_ / "Midi" / "pitkä.mid", 16, 0x60); // eight seconds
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

    // A song's end is told once, on the UI thread, after it has played to its end; a stopped or
    // a replaced song tells nothing. The test renders the music itself in short stretches and
    // lets the UI thread run after each, so an end is told within about a second of music after
    // it happened (the player ends some seconds after the last note).
    void endOfSongReachesTheUiThreadOnce()
    {
        FluidMidi midi(kansiot_);
        midi.alustaIlmanÄäntä(platform::gmÄänifontti());
        double soitettu = 0;                // seconds rendered of the song played last
        std::vector<double> loput;          // `soitettu` at each end told
        midi.loppui = [&] {
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread()); // no QApplication here for qApp
            loput.push_back(soitettu);
        };
        auto soita = [&](const char* kappale) {
            QVERIFY(midi.lataa(kappale));
            midi.soitaLadattu();
            soitettu = 0;
        };
        auto kuuntele = [&](double sekunteja) {
            for (double s = 0; s < sekunteja; s += 0.1) {
                huippu(midi, 0.1);
                soitettu += 0.1;
                QTest::qWait(20);
            }
        };

        soita("lyhyt.mid");
        kuuntele(5.0); // the player ends a while after the last note
        QTRY_COMPARE_WITH_TIMEOUT(loput.size(), size_t{1}, 5000);
        QVERIFY(loput[0] >= 0.5);
        QVERIFY(!midi.soi());

        soita("lyhyt.mid");
        midi.pysäytä();
        QVERIFY(huippu(midi, 1.0) < 100); // at most a fading echo
        soita("lyhyt.mid");
        kuuntele(0.2);
        soita("pitkä.mid"); // replaces the one that plays, before its end
        kuuntele(14.0);
        // The next end told is the long song's, after its eight seconds: neither the stopped nor
        // the replaced song, which would have ended some four seconds in, was told meanwhile.
        QTRY_COMPARE_WITH_TIMEOUT(loput.size(), size_t{2}, 5000);
        QVERIFY2(loput[1] >= 8.0, qPrintable(QString("told after %1 s of the long song").arg(loput[1])));
        QVERIFY(!midi.soi());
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
