// The status window: opened from the main window with its score, the save panel's save, open and
// delete through the message window, the Esc rule, hover help and the way back.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "ui/mainwindow/message.h"
#include "ui/status/tilanne.h"
#endif
#include "ui/texts_check.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <fstream>

using namespace vorna;
namespace fs = std::filesystem;

// Each test slot gets a fresh game window from init and loses it in cleanup, so saves, cash and
// score set in one slot never reach the next.
class TilanneTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;
    // Filled by the timer in vastaa and emptied in init, so a test can compare the whole list or
    // only its last entry.
    QStringList viestit_; // the texts of the messages answered

    // Looked up through the fixture on every call, so no pointer to the window outlives the p_
    // that init replaces.
    Tilanne& tilanne() { return p_->s->ikkunat().hae<Tilanne>(); }
    // findChild searches every level under the status window and gives nullptr when no child of
    // that name has type W.
    template <class W = QWidget>
    W* osa(const char* nimi) { return tilanne().findChild<W*>(nimi); }
    QPushButton* nappi(const char* nimi) { return osa<QPushButton>(nimi); }
    // data("") gives the data directory itself, which the save test creates before writing a file
    // into it.
    fs::path data(const std::string& tiedosto) { return fs::path(p_->data.path().toStdString()) / tiedosto; }
    // Rows are read top to bottom, so comparing with a QStringList also checks the order the panel
    // lists the saves in.
    QStringList lista()
    {
        QStringList rivit;
        for (int i = 0; i < osa<QListWidget>("File")->count(); ++i)
            rivit << osa<QListWidget>("File")->item(i)->text();
        return rivit;
    }

    // The next message is answered by `vastaus` ("Kyllä", "Ei" or "" for a notice) once it is open.
    void vastaa(const QString& vastaus)
    {
        // The answer is queued before the click that opens the message, because the lambda expects
        // to find the message already open when the event loop runs it ten milliseconds later.
        QTimer::singleShot(10, [this, vastaus] {
            Message& w = p_->s->ikkunat().hae<Message>();
            // A failed check here returns only from the lambda, so the message is then left
            // unanswered.
            QVERIFY(w.isVisible());
            QVERIFY(!tilanne().isEnabled()); // the status window waits under the message
            viestit_ << w.Txt[0]->text();
            (vastaus == "Kyllä" ? w.kyllä : vastaus == "Ei" ? w.ei : w.sulje)->click();
        });
    }
    // A real mouse click at the row's centre, so the list reacts as it would to a user; exactly
    // one exact match is required, so a missing or doubled file name fails here.
    void klikkaaListaa(const QString& rivi)
    {
        auto* lista = osa<QListWidget>("File");
        const QList<QListWidgetItem*> osumat = lista->findItems(rivi, Qt::MatchExactly);
        QCOMPARE(osumat.size(), 1);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(osumat[0]).center());
    }
    // Command[7] of the main window opens the status window; the last check asks that it became
    // pohja's current page, not only that it is shown.
    void avaaTilanne()
    {
        p_->vorna().Command[7]->click();
        QVERIFY(tilanne().isVisible());
        QCOMPARE(p_->s->pohja().nykyinen(), &tilanne());
    }
    // Escape goes straight to the named control, so the Esc rule can be tried from a button, the
    // list or the name box.
    void esc(const char* nimi) { QTest::keyClick(osa(nimi), Qt::Key_Escape); }

private slots:
    // Every test starts with difficulty 1, 25000 cash and 10 fields; the scores checked below come
    // from these values.
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        p_->m().Vaikeustaso = 1;
        p_->m().Raha = 25000;
        p_->m().Pelto = 10;
        viestit_.clear();
    }
    void cleanup() { p_.reset(); }

    void openedFromTheMenuWithTheScore()
    {
        avaaTilanne();
        // 950 with 10 fields; escClosesThePanelThenTheWindow raises the fields to 20 and gets
        // 1750.
        QCOMPARE(p_->m().Pisteet, 950.0f);
        const std::vector<std::string>& rivit = tilanne().tulostettu();
        // Fourteen printed lines, with the score on the thirteenth (index 12) after six spaces.
        QCOMPARE(rivit.size(), size_t(14));
        QCOMPARE(QString::fromStdString(rivit[12]), QString("      Tämänhetkiset pisteesi : 950"));
        // The save panel stays hidden until Command1 is clicked.
        QVERIFY(!osa("akkuna")->isVisible());
        for (const char* nappi : {"Command1", "Command3", "Command4", "Command8", "Command10"})
            QVERIFY2(osa(nappi)->isVisible(), nappi);
        QVERIFY(!osa("Tarina")->isVisible());
        // On opening, the keyboard is on Command3.
        QCOMPARE(p_->s->pohja().pinta()->focusWidget(), nappi("Command3"));
    }

    void saveOpenAndDeleteThroughThePanel()
    {
        Vorna& v = p_->vorna();
        // Stars are on when the game is saved and off when the save is opened, so the stars drawn
        // afterwards can only come from the file.
        p_->m().TähtiJärjestelmä = true;
        p_->m().Tähdet = 2;
        // A file already in the directory shows that the list reads the disk and puts it before
        // the new save.
        fs::create_directories(data(""));
        { std::ofstream(data("Autosave.sav")) << "x"; }
        avaaTilanne();
        nappi("Command1")->click();
        QVERIFY(osa("akkuna")->isVisible());
        // Open stays off until a row of the list is picked.
        QVERIFY(!nappi("Command6")->isEnabled());
        QCOMPARE(p_->s->pohja().pinta()->focusWidget(), osa("Kohde"));
        QTest::keyClicks(osa("Kohde"), "Kotitila");
        // Typing in the name box writes straight into the game state's Tilanne.Kohde.
        QCOMPARE(p_->m().Tilanne.Kohde, std::string("Kotitila"));

        vastaa("");
        nappi("Command5")->click();
        QCOMPARE(viestit_, QStringList{"Tilanne tallennettu"});
        // The list is read again after saving and now holds the new file as well.
        QCOMPARE(lista(), (QStringList{"Autosave.sav", "Kotitila.sav"}));
        // One save writes two files, the .sav and the .fxf.
        QVERIFY(fs::exists(data("Kotitila.sav")) && fs::exists(data("Kotitila.fxf")));

        // The game moves on; the save comes back.
        p_->m().Raha = 12;
        // Cash, month, stars and events all change here, so the checks after the load show that it
        // replaced each of them.
        p_->m().Kuukausi = 11;
        p_->m().TähtiJärjestelmä = false;
        v.lisääTapahtuma("Jotain tapahtui");
        klikkaaListaa("Kotitila.sav");
        // Clicking a row fills the name box with the name without ".sav" and turns Open on.
        QCOMPARE(osa<QLineEdit>("Kohde")->text(), QString("Kotitila"));
        QVERIFY(nappi("Command6")->isEnabled());
        vastaa("");
        nappi("Command6")->click();
        QCOMPARE(viestit_.last(), QString("Tilanne avattu onnistuneesti"));
        // Back to the saved 25000, not the 12 set after saving.
        QCOMPARE(p_->m().Raha, 25000.0f);
        QCOMPARE(p_->m().Vuodenaika, std::string("Kesä"));
        // The events added after saving are cleared and the list is hidden.
        QCOMPARE(v.Lista->count(), 0);
        QVERIFY(v.Lista->isHidden());
        QVERIFY(!v.TP_Kuva[0]->isHidden()); // the loaded game's stars are drawn
        // Opening a save leaves both the window and the panel open.
        QVERIFY(tilanne().isVisible() && osa("akkuna")->isVisible());

        // Typing disables the open button again.
        QTest::keyClicks(osa("Kohde"), "x");
        QVERIFY(!nappi("Command6")->isEnabled());
        // setText does not turn Open back on; Command9 removes the save by the name in the box
        // once the question is answered with Kyllä.
        osa<QLineEdit>("Kohde")->setText("Kotitila");
        vastaa("Kyllä");
        nappi("Command9")->click();
        QCOMPARE(viestit_.last(), QString("Olet poistamassa tilanteen Kotitila\n\nJatketaanko?"));
        QVERIFY(!fs::exists(data("Kotitila.sav")));
        QVERIFY(!fs::exists(data("Kotitila.fxf"))); // its signature goes with it
        QCOMPARE(lista(), QStringList{"Autosave.sav"});

        // Closing the panel and the window: the main window shows the loaded cash, the keyboard is
        // on the next-day button and the name box is empty.
        nappi("Command2")->click();
        QVERIFY(!osa("akkuna")->isVisible());
        nappi("Command3")->click();
        QVERIFY(!tilanne().isVisible());
        QCOMPARE(p_->s->pohja().nykyinen(), &v);
        QCOMPARE(v.Rahaz->text(), QString("25000"));
        // Back in the main window the keyboard is on Command[4].
        QCOMPARE(v.focusWidget(), v.Command[4]);
        // Closing the window empties both the name in the game state and the name box.
        QCOMPARE(p_->m().Tilanne.Kohde, std::string());
        QVERIFY(osa<QLineEdit>("Kohde")->text().isEmpty());
    }

    void overwriteAskedAndRefusals()
    {
        avaaTilanne();
        nappi("Command1")->click();
        // The first save of this test, with its notice closed.
        QTest::keyClicks(osa("Kohde"), "Tila");
        vastaa("");
        nappi("Command5")->click();
        klikkaaListaa("Tila.sav");
        // "TILA" differs from the listed Tila.sav only in case, yet the question about saving over
        // an old game is still asked.
        osa<QLineEdit>("Kohde")->setText("TILA");
        // The write time is kept so the refusal can be shown to have left the file as it was.
        const auto ennen = fs::last_write_time(data("Tila.sav"));
        vastaa("Ei");
        nappi("Command5")->click();
        QCOMPARE(viestit_.last(), QString("Olet tallentamassa vanhan tilanteen päälle. Jatketaanko?"));
        // Answering Ei leaves the file unwritten.
        QCOMPARE(fs::last_write_time(data("Tila.sav")), ennen);
        QVERIFY(osa<QListWidget>("File")->currentItem()->isSelected()); // the list was not read again

        // Too long a name is refused with a notice, and nothing is saved.
        osa<QLineEdit>("Kohde")->setText("liian pitkä nimi");
        vastaa("");
        nappi("Command5")->click();
        QCOMPARE(viestit_.last(), QString("Tallennettava tiedostonimi on liian pitkä. Kirjoita lyhempi nimi"));

        osa<QLineEdit>("Kohde")->setText("Muu");
        // Open is turned on by hand to reach the open path with a name not on the list.
        nappi("Command6")->setEnabled(true);
        // This refusal comes through the fixture's ilmoitukset and not through Message, so no
        // answer is queued.
        const qsizetype laatikoita = p_->ilmoitukset.size();
        nappi("Command6")->click(); // a name not on the list is refused with the platform's box
        QCOMPARE(p_->ilmoitukset.size(), laatikoita + 1);
        QVERIFY(p_->ilmoitukset.last().startsWith("Olet käytänyt tilanteen nimessä pisteitä"));
        // The cash is unchanged, so nothing was loaded.
        QCOMPARE(p_->m().Raha, 25000.0f);
    }

    void escClosesThePanelThenTheWindow()
    {
        avaaTilanne();
        nappi("Command1")->click();
        // Raising the fields while the panel is open shows whether closing it prints the score
        // again.
        p_->m().Pelto = 20; // the score is printed afresh when the panel closes
        QTest::keyClick(osa("Kohde"), Qt::Key_A);
        QCOMPARE(osa<QLineEdit>("Kohde")->text(), QString("a")); // other keys type as usual
        // Escape from a panel button closes only the panel, and the window stays open.
        esc("Command9");
        QVERIFY(!osa("akkuna")->isVisible());
        QVERIFY(tilanne().isVisible());
        // 1750 with 20 fields, against 950 with 10 in openedFromTheMenuWithTheScore.
        QCOMPARE(p_->m().Pisteet, 1750.0f);
        nappi("Command1")->click();
        // From the list, too, Escape closes only the panel.
        esc("File");
        QVERIFY(!osa("akkuna")->isVisible());
        // With the panel closed, Escape closes the whole window and the main window comes back.
        esc("Command1");
        QVERIFY(!tilanne().isVisible());
        QVERIFY(p_->vorna().isVisible());
    }

    void hoverSizesAndHelp()
    {
        // With Ohjeet on, the help label is shown and starts with its greeting.
        p_->m().Ohjeet = true;
        avaaTilanne();
        auto* ohje = osa<QLabel>("Ohje");
        QVERIFY(ohje->isVisible());
        QCOMPARE(ohje->text(), QString("Tervetuloa tilanne valikkoon"));
        // A mouse move is sent straight to the widget without moving the real pointer, which is
        // enough to run the windows' hover handling.
        auto liiku = [](QWidget* w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        liiku(nappi("Command3"));
        QCOMPARE(nappi("Command3")->font().pointSize(), 12);
        QVERIFY(ohje->text().startsWith("Sulje tilanne valikko"));
        liiku(nappi("Command1"));
        QCOMPARE(nappi("Command1")->font().pointSize(), 12);
        QCOMPARE(nappi("Command3")->font().pointSize(), 10);
        QVERIFY(ohje->text().startsWith("Tilanteen avaus ja tallennus"));
        // Moving over the window itself puts every button back to 10 points.
        liiku(&tilanne());
        QCOMPARE(nappi("Command1")->font().pointSize(), 10);

        // Every button's help, word for word; the story's close button and the new game have none.
        nappi("Command1")->click(); // the save panel's buttons come into reach
        const std::pair<const char*, const char*> ohjeet[] = {
            {"Command3", "Sulje tilanne valikko ja palaa takaisin Vornan pää valikkoon."},
            {"Command4", "Tämä valikko on vaihe jota sinun ei tässä vaiheessa kannata miettiä. Eläkkeelle jäänti laskee "
                         "vuosien tuotannot ja pisteyttää menestyksesti. Lopuksi verrataan pääsetkö parhaiden "
                         "farmareiden joukkoon listoille."},
            {"Command8", "Ennätys listoista näet eläkkeelle jääneiden farmareiden listan. Parhaat farmarit pääsevät "
                         "parhaiden joukkoon."},
            {"Command1", "Tilanteen avaus ja tallennus valikosta voit ladata vanhan tilanteesi tai tallentaa nykyisen "
                         "tilanteesi, jotta voit jatkaa sitä ensikerralla."},
            {"Command2", "Valikko sulkee tilanteen avauksen ja tallentamis valikon."},
            {"Command5", "Valikko tallentaa nykyisen tilanteesi. Muista kirjoittaa tilanteelle nimi tai valita listasta "
                         "korvattava tilanne."},
            {"Command6", "Tilanteen avauksella voit jatkaa tallennettuja tilanteitasi. Muista että menetät nykyisen "
                         "tilanteesi jos avaat nyt eri tilanteen."},
        };
        // Each button's help is compared word for word with its text in the table.
        for (auto [nimi, teksti] : ohjeet) {
            liiku(nappi(nimi));
            QCOMPARE(ohje->text(), QString::fromUtf8(teksti));
        }
        // Command10 has no help of its own, so hovering it keeps the text from the last button.
        const QString ennen = ohje->text();
        liiku(nappi("Command10"));
        QCOMPARE(ohje->text(), ennen);
    }

    void fixedTextsAndTips()
    {
        // Every difference is listed in one failure; Kohde with "" asks for an empty name box, and
        // Command7 has only its caption checked.
        VERTAA_TEKSTIT(tilanne(), {
            {"Command3", "Sulje", "Palaa takaisin päävalikkoon"},
            {"Command4", "Jää eläkkeelle", "Lopeta peli ja jää eläkkeelle"},
            {"Command8", "Ennätys listat", "Näyttää Vornan ennätyslistat"}, {"Command7", "Sulje"},
            {"Command1", "Avaa/Tallenna", "Avaa tai tallentaa valitsemasi tilanteen"}, {"Label1", "Tilanteet :"},
            {"Label2", "Nimi:"}, {"Kohde", ""}, {"Command5", "Tallenna", "Tallenna pelaamasi tilanne"},
            {"Command6", "Avaa", "Avaa valittu tilanne"}, {"Command9", "Poista", "Poista valittu tilanne"},
            {"Command2", "Sulje", "Sulje ikkuna"},
            {"Command10", "Uusi tilanne", "Jos haluat päästä Vornapelin alkuvalikkoon, valitse tämä"},
        });
    }
};

QTEST_MAIN(TilanneTest)
#include "tilanne_test.moc"
