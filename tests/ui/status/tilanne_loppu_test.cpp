// The end of a game in the status window: retirement, the story, the high-score list with the
// finished game on it and on disk, and a new game after the story that plays, saves and closes its
// status window.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "core/highscores/highscore_lists.h"
#include "core/state/save_game.h"
#include "core/status/end_of_game.h"
#include "ui/highscores/topten.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
#include "ui/start/alku.h"
#include "ui/status/tilanne.h"
#endif
#include "ui/texts_check.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <filesystem>

using namespace vorna;
namespace fs = std::filesystem;

// Plays the end of a game in the status window. init replaces the message boxes, the text prompt
// and the shell's quit hook with recorders, so each test can check what was asked and whether the
// program tried to quit.
class TilanneLoppuTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;
    // The texts of the messages answered by vastaa, in order.
    QStringList viestit_;
    // The prompts shown by the replaced text box, which always answers "Maija".
    QStringList kehotteet_;
    // Counts calls of the shell's quit hook; the program itself never closes during these tests.
    int lopetukset_ = 0;

    Sovellus& s() { return *p_->s; }
    Tilanne& tilanne() { return s().ikkunat().hae<Tilanne>(); }
    template <class W = QWidget>
    W* osa(Lomake& l, const char* nimi) { return l.findChild<W*>(nimi); }
    QPushButton* nappi(const char* nimi) { return osa<QPushButton>(tilanne(), nimi); }
    Kansiot kansiot() { return s().kansiot(); }

    // The next message is answered once it is open.
    void vastaa(const QString& vastaus)
    {
        QTimer::singleShot(10, [this, vastaus] {
            Message& w = s().ikkunat().hae<Message>();
            QVERIFY(w.isVisible());
            viestit_ << w.Txt[0]->text();
            (vastaus == "Kyllä" ? w.kyllä : vastaus == "Ei" ? w.ei : w.sulje)->click();
        });
    }
    void avaaTilanne()
    {
        // Command[7] of the main window opens the status window.
        p_->vorna().Command[7]->click();
        QCOMPARE(s().pohja().nykyinen(), &tilanne());
    }
    // Retires with "Kyllä": the story shows and the status text is gone.
    void eläkkeelle()
    {
        // "Kyllä" is queued first, because Command4 asks whether to retire.
        vastaa("Kyllä");
        nappi("Command4")->click();
        QVERIFY(osa(tilanne(), "Tarina")->isVisible());
        QVERIFY(osa<QLabel>(tilanne(), "Tarina")->text().contains("Sinun tarinasi:"));
        QVERIFY(tilanne().tulostettu().empty());
    }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        // In order: notices go to p_->ilmoitukset, yes/no questions answer true, and text prompts
        // are recorded and answered "Maija", the name a top-ten entry gets.
        platform::korvaaLaatikot({[this](const QString& t) { p_->ilmoitukset << t; },
                                  [](const QString&) { return true; },
                                  [this](const QString& kehote, const QString&) {
                                      kehotteet_ << kehote;
                                      return QString("Maija");
                                  }});
        s().pikaIntro = true;
        // The hook counts instead of quitting, so lopetukset_ shows whether closing the list would
        // end the program.
        s().pohja().asetaLopettaja([this] { ++lopetukset_; });
        p_->m().Pelaaja = "Matti";
        p_->m().Tavoite = "Vapaa";
        p_->m().Vaikeustaso = 1;
        p_->m().Raha = 25000;
        p_->m().Pelto = 10; // a score of 950
        viestit_.clear();
        kehotteet_.clear();
        lopetukset_ = 0;
        // The first list is written back to its default on disk, which has "Testi" first, so each
        // test starts from the same list.
        KirjoitaEnnätyslista(kansiot(), ennätysLajit[0], oletusLista(ennätysLajit[0]));
    }
    void cleanup() { p_.reset(); }

    void retiredGameEntersTheListOnDisk()
    {
        avaaTilanne();
        // The first answer "Ei" leaves the story hidden. eläkkeelle then answers "Kyllä", so the
        // same question is recorded twice.
        vastaa("Ei");
        nappi("Command4")->click();
        QVERIFY(!osa(tilanne(), "Tarina")->isVisible());
        eläkkeelle();
        QCOMPARE(viestit_, (QStringList{"Haluatko varmasti siirtyä eläkkeelle?", "Haluatko varmasti siirtyä eläkkeelle?"}));
        nappi("Command3")->click(); // the game has ended: the window stays
        QCOMPARE(s().pohja().nykyinen(), &tilanne());

        // After retirement, Command7 shows the list with the finished game entered. The prompt
        // asks once for a name, and "Maija" stands first with 950, while the file on disk still
        // holds the old list.
        nappi("Command7")->click();
        Topten& lista = s().ikkunat().hae<Topten>();
        QVERIFY(lista.isVisible());
        QVERIFY(!tilanne().isEnabled());
        QCOMPARE(lista.otsikko(), QString("Vapaan uran parhaat 10 maajussia"));
        QCOMPARE(kehotteet_, QStringList{"Onneksi olkoon, pääsit Top 10 joukkoon. Kirjoita nimesi"});
        QCOMPARE(osa<QLabel>(lista, "n1")->text(), QString("Maija"));
        QCOMPARE(osa<QLabel>(lista, "p1")->text(), QString("950"));
        QCOMPARE(osa<QLabel>(lista, "p10")->text(), QString("20"));
        QVERIFY(LueEnnätyslista(kansiot(), ennätysLajit[0]).lista[0].nimi == "Testi"); // not written yet

        // Closing the list of a finished game writes it to disk and calls the quit hook once. On
        // disk, Maija is now first and the tenth place holds Testi with 20.
        osa<QPushButton>(lista, "Command1")->click();
        QCOMPARE(lopetukset_, 1);
        const Ennätyslista levyllä = LueEnnätyslista(kansiot(), ennätysLajit[0]).lista;
        QVERIFY(levyllä[0] == (Ennätys{"Maija", "950"}));
        QVERIFY(levyllä[9] == (Ennätys{"Testi", "20"}));
    }

    // A ten-year career retired twice prints the story again below the first, which stays in view.
    void aStoryToldAgainGoesBelowTheFirst()
    {
        // On the ten-year goal, the first retirement is in 1990 and the second in 1991.
        p_->m().Tavoite = "10 vuotta";
        p_->m().Vuosi = 1990;
        avaaTilanne();
        eläkkeelle();
        p_->m().Vuosi = 1991;
        eläkkeelle();
        // The stored story holds both tellings, twice as many lines as one telling.
        QCOMPARE(p_->m().Tilanne.Tarina.size(), 2 * tarinanRivit(p_->m()).size());
        const QString näkyy = osa<QLabel>(tilanne(), "Tarina")->text();
        // The shown text still begins with the first telling's heading and its 1990 year, so the
        // first telling stays in view above the second.
        QVERIFY(näkyy.startsWith("\n         Sinun tarinasi:\n"));
        QVERIFY(näkyy.contains("eläkkeelle vuonna 1990."));
    }

    void listWindowTextsAndTitlesByGoal()
    {
        Topten& lista = s().ikkunat().hae<Topten>();
        VERTAA_TEKSTIT(lista, {
            {"Otsikko", "Parhaiden maajussien taulu"}, {"Label1", "1"}, {"Label2", "2"}, {"Label9", "9"},
            {"Label10", "10"}, {"Command2", "Tyhjennä listat"}, {"Command1", "Sulje"},
        });
        // The list's title follows Tavoite at the moment the list opens. Each round reopens it
        // with Command8 and closes it with Command1.
        const std::pair<const char*, const char*> otsikot[] = {
            {"Vapaa", "Vapaan uran parhaat 10 maajussia"},
            {"Miljoona", "Nopeiten miljoonan keränneiden top 10"},
            {"10 vuotta", "Eniten 10 vuodessa tienanneiden top 10"},
        };
        avaaTilanne();
        for (auto [tavoite, otsikko] : otsikot) {
            p_->m().Tavoite = tavoite;
            nappi("Command8")->click();
            QCOMPARE(osa<QLabel>(lista, "Otsikko")->text(), QString::fromUtf8(otsikko));
            osa<QPushButton>(lista, "Command1")->click();
        }
    }

    void viewingTheListsGoesBackToTheStatusWindow()
    {
        avaaTilanne();
        // Command8 only views the lists; the game has not ended.
        nappi("Command8")->click();
        Topten& lista = s().ikkunat().hae<Topten>();
        QVERIFY(lista.isVisible());
        QVERIFY(osa(lista, "Viiva")->isVisible());
        QCOMPARE(osa(lista, "Viiva")->geometry(), QRect(0, 48, 336, 1)); // the line under the first place
        QCOMPARE(osa<QLabel>(lista, "p1")->text(), QString("100"));
        // Money changed while the list is open is counted when the list closes. 35000 gives 1050,
        // against 950 at 25000, and lopetukset_ stays 0 because viewing never quits.
        p_->m().Raha = 35000;
        osa<QPushButton>(lista, "Command1")->click();
        QVERIFY(!lista.isVisible());
        QVERIFY(tilanne().isEnabled());
        QCOMPARE(p_->m().Pisteet, 1050.0f); // the score recomputed
        QCOMPARE(lopetukset_, 0);
    }

    // The old game had help and had shown its cash sign; the next one, begun without help,
    // shows neither the sign nor a help box.
    void aNewGameLeavesNothingOfTheOldOnScreen()
    {
        // The old game has help on and shows the money sign before a new game is chosen.
        p_->m().Ohjeet = true;
        p_->vorna().näytä();
        QVERIFY(p_->vorna().Ohje->isVisible());
        s().ui().näytäRaha("723");
        Lomake& kyltti = *s().ikkunat().olemassa("RahaKyltti");
        QVERIFY(kyltti.isVisible());
        avaaTilanne();
        QVERIFY(osa(tilanne(), "Ohje")->isVisible());
        vastaa("Kyllä");
        // Command10 asks whether to start a new game; the queued "Kyllä" answers it.
        nappi("Command10")->click();
        QTRY_VERIFY(s().pohja().nykyinen() == s().ikkunat().olemassa("Alku"));
        QVERIFY(!kyltti.isVisible());

        Lomake& alku = *s().ikkunat().olemassa("Alku");
        // The start window's help box is unchecked, so the new game begins without help.
        QVERIFY(!osa<QCheckBox>(alku, "Ohjeita")->isChecked());
        osa<QLineEdit>(alku, "Nimesi")->setText("Toinen");
        QTest::mouseClick(osa(alku, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(s().pohja().nykyinen() == &p_->vorna());
        QVERIFY(!p_->m().Ohjeet);
        QVERIFY(!kyltti.isVisible());
        QVERIFY(!p_->vorna().Ohje->isVisible());
        avaaTilanne();
        QVERIFY(!osa(tilanne(), "Ohje")->isVisible());
    }

    // An event popup belongs to its game: a new game, a retirement or a load closes it, whether it
    // stood on top or under the status window, and forgets who opened it. The next game starts as
    // one begun at the start of the program.
    void aGameThatEndsOrGivesWayTakesItsPopupAlong_data()
    {
        // The columns are how the game gives way (uusi is a new game, eläke is retirement, avaus
        // is a load) and whether the popup lies under the status window, which makes six rows.
        QTest::addColumn<QString>("loppu");
        QTest::addColumn<bool>("alla");
        for (const char* loppu : {"uusi", "eläke", "avaus"}) {
            QTest::newRow((std::string(loppu) + ", päällä").c_str()) << QString(loppu) << false;
            QTest::newRow((std::string(loppu) + ", alla").c_str()) << QString(loppu) << true;
        }
    }
    void aGameThatEndsOrGivesWayTakesItsPopupAlong()
    {
        QFETCH(QString, loppu);
        QFETCH(bool, alla);
        // The game is saved as "Vanha" with 25000 before the money changes to 777. Loading it
        // later shows as the money going back to 25000.
        p_->m().Tilanne.Kohde = "Vanha";
        QVERIFY(TallennaTilanne(s().peli(), kansiot()));
        p_->m().Raha = 777;
        Ikkuna& ponnahdus = s().ikkunat().hae<Ikkuna>();
        s().ui().ponnahdus("", "Oikeudenkäynti");
        // Records who opened the popup; retirement and loading are checked to clear it.
        p_->m().IkkunanAvaaja = "Työvoima";
        avaaTilanne();
        // The popup's close button centre, in the shell surface's coordinates. The first check
        // shows the popup is still on top after the status window opens.
        const QPoint sulje = ponnahdus.Command1->mapTo(s().pohja().pinta(), ponnahdus.Command1->rect().center());
        QCOMPARE(s().pohja().pinta()->childAt(sulje), ponnahdus.Command1);
        if (alla) {
            // After a click at (20, 580) in the shell's viewport, the popup's close button is no
            // longer the topmost widget at its centre, so the popup lies under.
            QTest::mouseClick(s().pohja().viewport(), Qt::LeftButton, {}, QPoint(20, 580));
            QVERIFY(s().pohja().pinta()->childAt(sulje) != ponnahdus.Command1);
        }

        if (loppu == "uusi") {
            vastaa("Kyllä");
            nappi("Command10")->click();
            Lomake& alku = *s().ikkunat().olemassa("Alku");
            QTRY_VERIFY(s().pohja().nykyinen() == &alku);
            QVERIFY(!ponnahdus.isVisible());
            // The start window's Command1 is the topmost widget at its own point, so nothing left
            // of the old popup covers it.
            QCOMPARE(s().pohja().pinta()->childAt(s().pohja().pinta()->mapFromGlobal(
                         osa(alku, "Command1")->mapToGlobal(QPoint(5, 5)))),
                     osa(alku, "Command1"));
            osa<QLineEdit>(alku, "Nimesi")->setText("Toinen");
            QTest::mouseClick(osa(alku, "Command1"), Qt::LeftButton);
            QTRY_VERIFY(s().pohja().nykyinen() == &p_->vorna());
            QVERIFY(!ponnahdus.isVisible());
            // The next game is checked to start as at program start: 10000 money, 1.6.1980,
            // summer, and a day that plays.
            QCOMPARE(p_->m().Raha, 10000.0f);
            QCOMPARE((std::array{int(p_->m().Päivä), int(p_->m().Kuukausi), int(p_->m().Vuosi)}),
                     (std::array{1, 6, 1980}));
            QCOMPARE(p_->m().Vuodenaika, std::string("Kesä"));
            p_->vorna().Command[4]->click();
            QTRY_COMPARE(p_->m().Päivä, uint8_t(2));
        } else if (loppu == "eläke") {
            eläkkeelle();
            QVERIFY(!ponnahdus.isVisible());
            QCOMPARE(s().pohja().nykyinen(), &tilanne());
            QCOMPARE(p_->m().IkkunanAvaaja, std::string());
            // An event after the story (the million's last day goes on) closes back to the story.
            s().ui().ponnahdus("", "Tulipalo");
            ponnahdus.Command1->click();
            QVERIFY(!ponnahdus.isVisible());
            QCOMPARE(s().pohja().nykyinen(), &tilanne());
            QVERIFY(osa(tilanne(), "Tarina")->isVisible());
        } else {
            // Command1 opens the file list, and Vanha.sav is selected by clicking its row.
            nappi("Command1")->click();
            auto* lista = osa<QListWidget>(tilanne(), "File");
            const QList<QListWidgetItem*> rivi = lista->findItems("Vanha.sav", Qt::MatchExactly);
            QCOMPARE(rivi.size(), 1);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(rivi[0]).center());
            // An empty answer presses sulje on the success message.
            vastaa("");
            nappi("Command6")->click();
            QCOMPARE(viestit_, QStringList{"Tilanne avattu onnistuneesti"});
            QCOMPARE(p_->m().Raha, 25000.0f);
            QVERIFY(!ponnahdus.isVisible());
            QCOMPARE(p_->m().IkkunanAvaaja, std::string());
        }
    }

    void newGameAfterTheStoryPlaysSavesAndCloses()
    {
        avaaTilanne();
        eläkkeelle();
        vastaa("Kyllä");
        nappi("Command10")->click();
        QTRY_VERIFY(s().pohja().nykyinen() == s().ikkunat().olemassa("Alku"));
        // Once the new game is chosen, the player's name becomes "0" and the story flag is cleared
        // before the start window fills them in.
        QCOMPARE(p_->m().Pelaaja, std::string("0"));
        QVERIFY(!p_->m().Tilanne.TarinaNäkyy);

        Lomake& alku = *s().ikkunat().olemassa("Alku");
        osa<QLineEdit>(alku, "Nimesi")->setText("Toinen");
        QTest::mouseClick(osa(alku, "Command1"), Qt::LeftButton);
        QTRY_VERIFY(s().pohja().nykyinen() == &p_->vorna());
        QCOMPARE(p_->m().Pelaaja, std::string("Toinen"));
        QCOMPARE(p_->m().Raha, 10000.0f); // "Normaali", the start window's own
        QCOMPARE(p_->m().Vuosi, int16_t(1980));

        p_->vorna().Command[4]->click(); // a day
        QTRY_COMPARE(p_->m().Päivä, uint8_t(2));
        avaaTilanne();
        QVERIFY(!osa(tilanne(), "Tarina")->isVisible());
        // Command1 shows the save panel "akkuna". The name is typed into Kohde, Command5 saves it,
        // and vastaa("") closes the message that follows.
        nappi("Command1")->click();
        QVERIFY(osa(tilanne(), "akkuna")->isVisible());
        QTest::keyClicks(osa(tilanne(), "Kohde"), "Toinen");
        vastaa("");
        nappi("Command5")->click();
        QVERIFY(fs::exists(fs::path(kansiot().data) / "Toinen.sav"));
        // Command3 closes the status window back to the main window, and the quit hook stays
        // uncalled.
        nappi("Command3")->click();
        QCOMPARE(s().pohja().nykyinen(), &p_->vorna());
        QCOMPARE(lopetukset_, 0);
    }
};

QTEST_MAIN(TilanneLoppuTest)
#include "tilanne_loppu_test.moc"
