// The music player panel: its controls, opening and hiding, and the buttons playing songs.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "ui/mainwindow/player.h"
#include "ui/shell/dressing.h"
#endif

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <string>
#include <vector>

using namespace vorna;

namespace {
// Stands in for the synthesizer. lataa keeps the name and succeeds for any non-empty one.
// soitaLadattu appends whatever was last loaded, so soitetut lists the songs in the order they
// were played. pysäytä only counts stops.
struct Laite : MidiLaite {
    std::string ladattu;
    std::vector<std::string> soitetut;
    int pysäytyksiä = 0;
    bool lataa(const std::string& t) override { return !(ladattu = t).empty(); }
    void soitaLadattu() override { soitetut.push_back(ladattu); }
    void pysäytä() override { ++pysäytyksiä; }
};

// Records the sounds and notices the panel raises, answers yes to any question, ignores the rest
// and reports one sound device.
struct TestiUi : Ui {
    std::vector<std::string> äänet, ilmoitukset;
    void näytäViesti(Muuttujat&) override {}
    void ilmoitusLaatikko(const std::string& t) override { ilmoitukset.push_back(t); }
    bool kysymysLaatikko(const std::string&, const std::string&) override { return true; }
    void ponnahdus(const std::string&, const std::string&) override {}
    void tapahtuma(const std::string&) override {}
    void näytäRaha(const std::string&) override {}
    int äänilaitteita() override { return 1; }
    void soitaÄäni(const std::string& n) override { äänet.push_back(n); }
};

// The main window with its player, three songs and a synthesizer.
struct Pöytä {
    Muuttujat m;
    Random rnd;
    TestiUi ui;
    // Must stay below m, rnd and ui: members are built in declaration order, so declared earlier
    // it would bind to objects not yet constructed.
    Peli p{m, rnd, ui};
    QWidget vorna;
    Laite laite;
    Player* player;
    Pöytä()
    {
        vorna.resize(800, 600);
        // The panel is a Qt child of the plain 800×600 widget, so it is deleted with that widget,
        // and its positions in the checks are relative to it.
        player = new Player(p, &vorna);
        player->midi().MidiFile = {"a.mid", "b.mid", "c.mid"};
        // The player's MIDI is pointed at the fake device, with the three names as the playlist
        // and MiditOK set; the tests read back what reached laite.
        player->midi().laite = &laite;
        player->midi().MiditOK = true;
        m.Äänitehosteet = true;
        vorna.show();
    }
};
} // namespace

class PlayerTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAsDesigned()
    {
        Pöytä t;
        QVERIFY(t.player->isHidden());
        QCOMPARE(t.player->objectName(), QString("Player"));
        QCOMPARE(t.player->size(), QSize(297, 217));
        struct Odotettu {
            const char* nimi;
            QRect paikka;
            const char* teksti;
            const char* vihje;
        };
        // Each row gives the object name, the geometry in the panel, the caption and the tooltip;
        // fromUtf8 because the literals carry Finnish letters as UTF-8 bytes.
        for (const Odotettu& o : {Odotettu{"cmdPlayer1", {16, 184, 41, 25}, "Arvo", "Arvotaan seuraava kappale"},
                                  Odotettu{"stoppi", {64, 184, 49, 25}, "Stop", "Play/Stop"},
                                  Odotettu{"cmdPlayer2", {120, 184, 33, 25}, ">>", "Seuraava kappale"},
                                  Odotettu{"cmdPlayer3", {160, 184, 121, 25}, "Piilota soitin", "Sulje soitin"}}) {
            auto* b = t.player->findChild<QPushButton*>(o.nimi);
            QVERIFY2(b, o.nimi);
            QCOMPARE(b->geometry(), o.paikka);
            QCOMPARE(b->text(), QString::fromUtf8(o.teksti));
            QCOMPARE(b->toolTip(), QString::fromUtf8(o.vihje));
        }
        QCOMPARE(t.player->MidiFile->toolTip(), QString("Soittolista"));
        QCOMPARE(t.player->MidiFile->geometry(), QRect(8, 16, 273, 162));
        QCOMPARE(t.player->SoivaBiisi->text(), QString("Vorna Midi player"));
        QPixmap kuva(30, 20);
        kuva.fill(Qt::darkGreen);
        // asetaKuva hands the panel a picture; the check only needs its 30×20 size kept.
        asetaKuva(t.player, kuva); // the game start's dressing
        QCOMPARE(t.player->pixmap().size(), QSize(30, 20));
    }

    void opensPlaysAndHidesWithoutAnimations()
    {
        Pöytä t;
        t.player->PlayerLogo_Click();
        QVERIFY(t.player->isVisible());
        QCOMPARE(t.player->pos(), QPoint(266, 200));
        QCOMPARE(t.player->MidiFile->count(), 3);
        QCOMPARE(t.player->MidiFile->currentRow(), -1);

        // Trace of the plays: ">>" with no row picks row 0 (a.mid); from row 2 it wraps to row 0
        // (a.mid again); Stop counts one stop; the scripted draw 0.5 over three songs picks row 1
        // (b.mid); the song's end moves to row 2 (c.mid). That gives the four names checked below.
        QTest::mouseClick(t.player->cmdPlayer2, Qt::LeftButton); // no selection: the first song
        QCOMPARE(t.player->MidiFile->currentRow(), 0);
        t.player->MidiFile->setCurrentRow(2); // the player picks the last one
        QTest::mouseClick(t.player->cmdPlayer2, Qt::LeftButton); // wraps around
        QTest::mouseClick(t.player->stoppi, Qt::LeftButton);
        t.rnd.käsikirjoita({0.5f});
        QTest::mouseClick(t.player->cmdPlayer1, Qt::LeftButton);
        QCOMPARE(t.player->MidiFile->currentRow(), 1);
        t.player->BiisiLoppui(); // the end of a song plays the next one
        QCOMPARE(t.player->MidiFile->currentRow(), 2);
        QCOMPARE(t.laite.soitetut, (std::vector<std::string>{"a.mid", "a.mid", "b.mid", "c.mid"}));
        QCOMPARE(t.laite.pysäytyksiä, 1);

        // A double-click on the list plays nothing: the count stays at four.
        QTest::mouseDClick(t.player->MidiFile->viewport(), Qt::LeftButton); // does nothing
        QCOMPARE(t.laite.soitetut.size(), size_t{4});

        // Escape only hides the panel, without a stop.
        QTest::keyClick(t.player->MidiFile, Qt::Key_Escape);
        QVERIFY(t.player->isHidden());
        QCOMPARE(t.laite.pysäytyksiä, 1); // the music plays on
        QCOMPARE(t.ui.äänet, std::vector<std::string>(6, "siirto"));
        QVERIFY(t.ui.ilmoitukset.empty());
    }

    void slidesInAndOutWithAnimations()
    {
        Pöytä t;
        t.m.Animaatiot = true;
        t.player->PlayerLogo_Click();
        QVERIFY(t.player->isVisible());
        QCOMPARE(t.player->pos(), QPoint(266, 200));
        t.player->move(266, 150);
        t.player->PlayerLogo_Click(); // already open: it stays where it is
        QCOMPARE(t.player->pos(), QPoint(266, 150));
        QTest::keyClick(t.player->cmdPlayer1, Qt::Key_Escape);
        QVERIFY(t.player->isHidden());
        // -100 / 15 is integer division and truncates to -6, so the panel must have slid to y -7
        // or further up, past the top edge.
        QVERIFY(t.player->y() < -100 / 15);
    }
};

QTEST_MAIN(PlayerTest)
#include "player_test.moc"
