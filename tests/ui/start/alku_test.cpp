// The start window driven like a player: its load, the name refusal, the difficulty buttons, the
// keys, a new game started with Enter, and a continue whose load is refused.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/text_file.h"
#include "support/scripted_ui.h"
#include "platform/message_box.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/start/alku.h"
#endif

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace vorna;

namespace {

// A player who answers every question "Kyllä" and records what he was shown.
struct Pelaaja : test::ScriptedUi {
    Pelaaja() { oletusVastaus = "Kyllä"; }
    bool viestiKaatuu = false; // the next message fails with a run-time error
    // The flag is read and cleared in one step, so only the next message throws; every later one
    // goes through to ScriptedUi as usual.
    void näytäViesti(Muuttujat& m) override
    {
        if (std::exchange(viestiKaatuu, false))
            throw AjoVirhe(Virhe::VirheellinenArvo);
        ScriptedUi::näytäViesti(m);
    }
    // The notices of the start window itself: the main window's load, made during the intro,
    // tells of its own missing pictures and music in a bare program folder.
    std::vector<std::string> omat() const
    {
        std::vector<std::string> o;
        // rfind from position 0 can only match at the start, so the first test drops notices that
        // begin with that text; DirectX and Midien are dropped wherever they appear in a notice.
        for (const std::string& i : ilmoitukset)
            if (i.rfind("Tuotteiden kuvien", 0) != 0 && i.find("DirectX") == std::string::npos
                && i.find("Midien") == std::string::npos)
                o.push_back(i);
        return o;
    }
};

} // namespace

// Each slot gets a fresh folder and settings from init, then calls käynnistä itself, so a test can
// change or remove the data files before the start window loads them.
class AlkuTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that init can replace it; the previous folder and all its files are
    // deleted when the new one takes its place.
    std::unique_ptr<QTemporaryDir> kansio_;
    std::unique_ptr<Sovellus> s_;
    // Not owned: the Sovellus owns the player once käynnistä moves it in, so this pointer is valid
    // only while s_ lives.
    Pelaaja* pelaaja_ = nullptr;
    int lopetukset_ = 0;

    void kirjoita(const char* nimi, const std::string& tavut)
    {
        // init must have made the Data folder first; the write goes to the same folder that
        // käynnistä gives the game as its data folder.
        writeBytesAtomically(std::filesystem::path(kansio_->path().toStdString()) / "Data" / nimi, tavut);
    }
    void käynnistä()
    {
        auto pelaaja = std::make_unique<Pelaaja>();
        // The raw pointer is taken before the move, because the unique_ptr is empty after it.
        pelaaja_ = pelaaja.get();
        // The temporary folder is the program folder and its Data subfolder the data folder, so
        // the game finds no pictures or music there.
        Kansiot k{std::filesystem::path(kansio_->path().toStdString()), std::filesystem::path(kansio_->path().toStdString()) / "Data"};
        s_ = std::make_unique<Sovellus>(k, std::move(pelaaja));
        s_->pikaIntro = true;
        // Ending the program only increments lopetukset_, so an Esc press can be counted without
        // ending the test run.
        s_->pohja().asetaLopettaja([this] { ++lopetukset_; });
        näytäAlku(*s_);
    }
    template <class T = QWidget>
    T* ohjain(const char* nimi)
    {
        Lomake* alku = s_->ikkunat().olemassa("Alku");
        // After a game starts, Alku is unloaded and the lookup returns null, so callers must not
        // use ohjain once the main window is current. Names are read as UTF-8 because some contain
        // ä.
        return alku ? alku->findChild<T*>(QString::fromUtf8(nimi)) : nullptr;
    }
    QString vaikeus() { return ohjain<QLabel>("VTaso(0)")->text(); }
    void liiku(const char* nimi)
    {
        QWidget* w = ohjain(nimi);
        // A move with no button held at (2, 2) inside the control, with the matching screen
        // position; sendEvent delivers it at once, so the font change can be read right after.
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    qreal koko(const char* nimi) { return ohjain(nimi)->font().pointSizeF(); }

private slots:
    void init()
    {
        // Notices are discarded and every question gets true.
        platform::korvaaLaatikot({[](const QString&) {}, [](const QString&) { return true; }});
        kansio_ = std::make_unique<QTemporaryDir>();
        QDir(kansio_->path()).mkpath("Data");
        // loadFillsTheWindow expects Odotusaika 100, Animaatiot on and OmaKursori off from these
        // nine lines.
        kirjoita("Asetukset.dat", "False\r\nTrue\r\n100\r\nFalse\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\n");
        // Names the last save Farmi without writing a save of that name; the start window shows it
        // in Viime2 and enables Command2.
        kirjoita("Savetus.dat", "Farmi\r\n");
        lopetukset_ = 0;
    }
    // Only the game is torn down here; the folder stays until the next init replaces it.
    void cleanup() { s_.reset(); }

    void loadFillsTheWindow()
    {
        käynnistä();
        QCOMPARE(s_->pohja().nykyinen(), s_->ikkunat().olemassa("Alku"));
        QVERIFY(s_->ikkunat().olemassa("Vorna")); // made during the intro, hidden
        QVERIFY(!s_->ikkunat().olemassa("Vorna")->isVisible());
        auto* lista = ohjain<QListWidget>("Lista");
        QCOMPARE(lista->count(), 3);
        QCOMPARE(lista->item(2)->text(), QString("10 vuoden omaisuuden keruu"));
        QCOMPARE(lista->currentRow(), 0);
        QCOMPARE(vaikeus(), QString("Normaali"));
        QCOMPARE(ohjain<QLabel>("Viime2")->text(), QString("Farmi"));
        QVERIFY(ohjain("Command2")->isEnabled());
        QVERIFY(ohjain<QCheckBox>("TP_Valinta")->isChecked());
        QVERIFY(!ohjain<QCheckBox>("Ohjeita")->isChecked());
        QVERIFY(!ohjain("Lataus")->isVisible());
        QCOMPARE(s_->m.OhjelmanVersio, 1.5f);
        QCOMPARE(s_->m.Odotusaika, int16_t(100));
        QVERIFY(s_->m.Animaatiot);
        QVERIFY(!s_->m.OmaKursori);
        // A box centred on the 800 x 600 surface reports (399, 299), because QRect::center counts
        // the inclusive right and bottom edges.
        QCOMPARE(ohjain("ikkuna")->geometry().center(), QPoint(399, 299));
        // omat has already dropped the main window's notices about its own pictures and music, so
        // none may be left.
        QVERIFY(pelaaja_->omat().empty());
    }

    // The window's captions and tips, the goal list's items and the difficulty's start word.
    void controlsCarryTheirTextsAndTips()
    {
        käynnistä();
        struct Rivi { const char* nimi; const char* teksti; const char* vihje; };
        for (Rivi r : {Rivi{"Label1", "Nimesi :", ""},
                       {"Nimesi", nullptr, "Kirjoita itsellesi nimi, ennenkuin aloitat uuden tilanteen"},
                       {"Command1", "Aloita uusi tilanne", "Aloittaa uuden tilanteen valitsemallasi tehtävällä, vaikeustasolla ja nimellä"},
                       {"Command2", "Jatka tilannetta", "Jatkaa edellistä tallettamaasi tilannetta"},
                       {"Command3", "Nosta vaikeustasoa", ""}, {"Command4", "Laske vaikeustasoa", ""},
                       {"VTaso(0)", "Normaali", "Aloitettavan tilanteen vaikeustaso"}, {"VTaso(1)", "Normaali", ""},
                       {"TxtTaso(0)", "Vaikeustaso", ""}, {"TxtTaso(1)", "Vaikeustaso", ""},
                       {"ValitseTehtävä(0)", "Valitse tehtävä", ""}, {"ValitseTehtävä(1)", "Valitse tehtävä", ""},
                       {"Lista", nullptr, "Voit tästä valita pelityylin miten haluat peliä pelata. Tämä vaikuttaa lähinnä "
                                          "pelin päättymisen kannalta."},
                       {"Ohjeita", "Pelaan peliä ensimmäistä kertaa ja haluan ohjeita",
                        "Tämä valinta antaa pelaajalle pieniä ohjeita miten peliä pelataan."},
                       {"TP_Valinta", "Käytä pelissä tähtipisteytysjärjestelmää",
                        "Tilasi taso pisteytetään tähdillä ja saavutetut tähdet avaavat pelin eri ominaisuuksia auki"},
                       {"Texti", "Ladataan uutta tilannetta", ""}}) {
            QWidget* w = ohjain(r.nimi);
            QVERIFY2(w, r.nimi);
            // A null caption skips the text check; the tooltip is always compared, and an empty
            // string means the control has none.
            if (r.teksti)
                QCOMPARE(w->property("text").toString(), QString::fromUtf8(r.teksti));
            QCOMPARE(w->toolTip(), QString::fromUtf8(r.vihje));
        }
        auto* lista = ohjain<QListWidget>("Lista");
        QCOMPARE(lista->count(), 3);
        QCOMPARE(lista->item(0)->text(), QString("Vapaa ura, ei rajoituksia"));
        QCOMPARE(lista->item(1)->text(), QString("Kerää miljoonasta käteistä"));
        QCOMPARE(lista->item(2)->text(), QString("10 vuoden omaisuuden keruu"));
    }

    void noLastSaveDisablesContinue()
    {
        QFile::remove(kansio_->path() + "/Data/Savetus.dat");
        käynnistä();
        QVERIFY(!ohjain("Command2")->isEnabled());
        // The missing file is reported exactly once.
        QCOMPARE(pelaaja_->omat().size(), size_t(1));
        s_.reset();
        // A named save that cannot be used also disables continue, and this time gives no notice.
        kirjoita("Savetus.dat", "..\\..\\jotain\\liian\\pitkää\r\n");
        käynnistä();
        QVERIFY(!ohjain("Command2")->isEnabled());
        QVERIFY(pelaaja_->omat().empty());
    }

    void emptyNameIsRefused()
    {
        käynnistä();
        QTest::mouseClick(ohjain("Command1"), Qt::LeftButton);
        QCOMPARE(pelaaja_->viestit,
                 std::vector<std::string>{"Et voi aloittaa uutta tilannetta, ennenkuin kirjoitat nimesi."});
        QVERIFY(ohjain("ikkuna")->isVisible());
        QVERIFY(!ohjain("Lataus")->isVisible());
        // No game was started, so the money is still at its initial 0.
        QCOMPARE(s_->m.Raha, 0.0f);

        // A failure in the click is reported under its place; the window stays as it was.
        pelaaja_->viestiKaatuu = true;
        // The refusal message now throws. The error shows up as one question naming the click, and
        // the window stays unchanged.
        QTest::mouseClick(ohjain("Command1"), Qt::LeftButton);
        QCOMPARE(pelaaja_->kysymykset.size(), size_t(1));
        QVERIFY(pelaaja_->kysymykset[0].find("Vian paikka : Alku formi. Command1 click") != std::string::npos);
        QVERIFY(ohjain("ikkuna")->isVisible());
        QVERIFY(!ohjain("Lataus")->isVisible());
    }

    void difficultyStopsAtBothEnds()
    {
        käynnistä();
        // One press down from Vaikea returns to Normaali, so Vaikea is one step above the start.
        // The second and third presses hit the top end, and likewise three presses down stop at
        // Helppo.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(ohjain("Command3"), Qt::LeftButton);
        QCOMPARE(vaikeus(), QString("Vaikea"));
        QCOMPARE(ohjain<QLabel>("VTaso(1)")->text(), QString("Vaikea"));
        QTest::mouseClick(ohjain("Command4"), Qt::LeftButton);
        QCOMPARE(vaikeus(), QString("Normaali"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(ohjain("Command4"), Qt::LeftButton);
        QCOMPARE(vaikeus(), QString("Helppo"));
        QCOMPARE(ohjain<QLabel>("VTaso(1)")->text(), QString("Helppo"));
    }

    void escEndsTheProgramExceptInTheListAndBoxes()
    {
        käynnistä();
        // Esc in the goal list or in a checkbox ends nothing. In the name box or on a button it
        // ends the program once each, counted by the replaced ender.
        QTest::keyClick(ohjain("Lista"), Qt::Key_Escape);
        QTest::keyClick(ohjain("Ohjeita"), Qt::Key_Escape);
        QCOMPARE(lopetukset_, 0);
        ohjain<QLineEdit>("Nimesi")->setText("Maija");
        QTest::keyClick(ohjain("Nimesi"), Qt::Key_Escape);
        QCOMPARE(lopetukset_, 1);
        QTest::keyClick(ohjain("Command3"), Qt::Key_Escape);
        QCOMPARE(lopetukset_, 2);
    }

    void hoverGrowsAndShrinksTheButtons()
    {
        käynnistä();
        // Hovering grows a button from 10 to 12 points.
        liiku("Command3");
        QCOMPARE(koko("Command3"), 12.0);
        liiku("Command1"); // resets only Command2
        QCOMPARE(koko("Command1"), 12.0);
        QCOMPARE(koko("Command3"), 12.0);
        // Moving onto the window's body returns all four buttons to 10 points.
        liiku("ikkuna");
        for (const char* b : {"Command1", "Command2", "Command3", "Command4"})
            QCOMPARE(koko(b), 10.0);
    }

    void enterInTheNameBoxStartsTheGame()
    {
        käynnistä();
        ohjain<QLineEdit>("Nimesi")->setText("Maija");
        // Row 2 is the ten-year goal, stored as Tavoite "10 vuotta". One press down from Normaali
        // gives Vaikeustaso 0.
        ohjain<QListWidget>("Lista")->setCurrentRow(2);
        QTest::mouseClick(ohjain("Command4"), Qt::LeftButton);
        // Return in the name box starts the game just as Command1 would.
        QTest::keyClick(ohjain("Nimesi"), Qt::Key_Return);
        QTRY_VERIFY(s_->pohja().nykyinen() == s_->ikkunat().olemassa("Vorna"));
        // The start window is unloaded after the start, not just hidden.
        QTRY_VERIFY(!s_->ikkunat().olemassa("Alku"));
        QCOMPARE(s_->m.Pelaaja, std::string("Maija"));
        QCOMPARE(s_->m.Tavoite, std::string("10 vuotta"));
        QCOMPARE(s_->m.Vaikeustaso, uint8_t(0));
        QCOMPARE(s_->m.Raha, 15000.0f);
        QCOMPARE(s_->m.Vuodenaika, std::string("Kesä"));
        QCOMPARE(s_->m.Kunto, int16_t(100));
        QVERIFY(pelaaja_->kysymykset.empty());
    }

    // Typed or pasted, the name keeps only what a save stores, and every save gives it back.
    void nameBoxTakesOnlyWhatASaveStores()
    {
        käynnistä();
        auto* nimi = ohjain<QLineEdit>("Nimesi");
        // Each character is sent as a key with its own text. The space is kept; the last two
        // characters are not.
        for (QChar merkki : QString::fromUtf8("Äijä 日本")) // typed, the last two on a keyboard of another script
            QTest::sendKeyEvent(QTest::Click, nimi, Qt::Key_unknown, QString(merkki), Qt::NoModifier);
        // Of the pasted characters only €, ÿ and x remain, so the box reads "Äijä €ÿx".
        nimi->insert(QString::fromUtf8("\x07€\tÿ\xC2\x81x\n")); // as a paste
        QCOMPARE(nimi->text(), QString::fromUtf8("Äijä €ÿx"));
        QTest::keyClick(nimi, Qt::Key_Return);
        QTRY_VERIFY(s_->pohja().nykyinen() == s_->ikkunat().olemassa("Vorna"));
        QCOMPARE(s_->m.Pelaaja, std::string("Äijä €ÿx"));
        Kansiot k{kansio_->path().toStdString(), kansio_->path().toStdString() + "/Data"};
        Muuttujat tallennettava = s_->m, ladattu;
        Random r;
        Pelaaja ui;
        // The save and the load each use their own Peli and state, so the name read back cannot
        // come from the copy still in memory.
        Peli tallentaja{tallennettava, r, ui}, lataaja{ladattu, r, ui};
        // The same save name on both sides, so the load reads exactly what was just written.
        tallennettava.Tilanne.Kohde = ladattu.Tilanne.Kohde = "Nimi";
        QVERIFY(TallennaTilanne(tallentaja, k));
        QVERIFY(AvaaTilanne(lataaja, k));
        QCOMPARE(ladattu.Pelaaja, std::string("Äijä €ÿx"));
        QVERIFY(ui.kysymykset.empty());
    }

    void continueOpensTheLastSave()
    {
        {
            Muuttujat m;
            Random r;
            Pelaaja ui;
            Peli p{m, r, ui};
            // Month 10 is later read back as the season Syksy.
            m.Pelaaja = "Matti";
            m.Tavoite = "Miljoona";
            m.Päivä = 5;
            m.Kuukausi = 10;
            m.Vuosi = 1983;
            m.Raha = 4321;
            m.RatsastustunninHinta = 20;
            // Matches the last save named by init's Savetus.dat, so Command2 opens this file.
            m.Tilanne.Kohde = "Farmi";
            Kansiot k{kansio_->path().toStdString(), kansio_->path().toStdString() + "/Data"};
            QVERIFY(TallennaTilanne(p, k));
        }
        käynnistä();
        QTest::mouseClick(ohjain("Command2"), Qt::LeftButton);
        QTRY_VERIFY(s_->pohja().nykyinen() == s_->ikkunat().olemassa("Vorna"));
        QCOMPARE(s_->m.Pelaaja, std::string("Matti"));
        QCOMPARE(s_->m.Raha, 4321.0f);
        QCOMPARE(s_->m.Vuodenaika, std::string("Syksy"));
        QCOMPARE(s_->m.PakkaamoMaxTuotanto, 1000.0f);
        // Windows touched on the way may miss their pictures in this bare program folder.
        for (const auto& i : pelaaja_->omat())
            QVERIFY2(i.find("kuvi") != std::string::npos, i.c_str());
        QVERIFY(pelaaja_->viestit.empty());
    }

    void refusedContinueBringsTheControlsBack()
    {
        käynnistä();
        // init writes no save named Farmi, so the load is refused with one message and the start
        // window takes over again.
        QTest::mouseClick(ohjain("Command2"), Qt::LeftButton);
        QCOMPARE(s_->m.Tilanne.Kohde, std::string("Farmi"));
        QCOMPARE(s_->pohja().nykyinen(), s_->ikkunat().olemassa("Alku"));
        for (const char* n : {"Nimesi", "Lista", "Command1", "Command2", "VTaso(0)", "TP_Valinta"})
            QVERIFY2(ohjain(n)->isVisible(), n);
        // The loading box is hidden again along with the controls restored above.
        QVERIFY(!ohjain("Lataus")->isVisible());
        QCOMPARE(pelaaja_->viestit.size(), size_t(1)); // the load's refusal
        // and a new game still starts from there
        ohjain<QLineEdit>("Nimesi")->setText("Maija");
        // Starting a new game still works after the refused load.
        QTest::mouseClick(ohjain("Command1"), Qt::LeftButton);
        QTRY_VERIFY(s_->pohja().nykyinen() == s_->ikkunat().olemassa("Vorna"));
    }
};

QTEST_MAIN(AlkuTest)
#include "alku_test.moc"
