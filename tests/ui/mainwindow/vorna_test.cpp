// The main window: every menu button opens its window and "Takaisin" comes back with the focus on
// the next-day button, with animations on and off; set-ups on the controls a window has; an
// error on the way is reported and the exchange completes; no second action inside a busy one;
// the next day; the star lock; hover help.
#include "fixture.h"

#ifndef Q_MOC_RUN
#include "core/state/numerics.h"
#include "core/state/window_creation.h"
#include "support/scripted_ui.h"
#include "ui/mainwindow/menu.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/report.h"
#endif

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "support/last_entry.h" // after <QTest>

using namespace vorna;

namespace {

// The menu buttons and the windows they open.
const std::vector<std::pair<QString, QString>> valikko = {
    {"Command1", "Eläimet"},  {"Command2", "Rakennukset"}, {"Command3", "Tuotteet"}, {"Command5", "Pellot"},
    {"Command6", "Pankki"},   {"Command7", "Tilanne"},     {"Command8", "Työvoima"}, {"Hepotalli", "Hevostalli"},
    {"Stat", "Käyrät"},       {"Command10", "Sopimukset"}, {"Command9", "Tarvikkeet"},
};

// A mouse move over a control, as the window system sends it.
void liikuta(QWidget* w)
{
    // A move with no button held, at local point (5,5); sendEvent delivers it at once, so the
    // hover's effect can be checked on the next line.
    QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Each slot runs against a fresh Peliikkuna made by init and dropped by cleanup, so no game state
// carries from one test to the next.
class VornaTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;

    // findChild returns nullptr when no button has that name; callers click the result directly.
    QPushButton* nappi(QWidget& w, const QString& nimi) { return w.findChild<QPushButton*>(nimi); }
    // The close button: "Takaisin" of a window not built yet, the status window's `Command3`, the
    // charts window's `Command2`, the window's own `Command1` else.
    QPushButton* takaisin(QWidget& w)
    {
        // Tried in order: a "Takaisin" button, then Command3 for Tilanne and Command2 for Käyrät,
        // and finally Command1. For example, Tilanne without "Takaisin" yields its Command3.
        QPushButton* b = nappi(w, "Takaisin");
        if (!b && w.objectName() == "Tilanne")
            b = nappi(w, "Command3");
        if (!b && w.objectName() == "Käyrät")
            b = nappi(w, "Command2");
        return b ? b : nappi(w, "Command1");
    }

    // Walks the eleven menu entries in turn. Every check runs right after click() returns, so
    // opening and closing, animated or not, must be complete by then. The fixture's animaatiot
    // sets a short wait per step, which keeps the animated run quick.
    void avaaJaPalaa(bool animaatiot)
    {
        p_->animaatiot(animaatiot);
        Vorna& v = p_->vorna();
        for (const auto& [nimi, ikkuna] : valikko) {
            nappi(v, nimi)->click();
            // The window is looked up by its name from valikko; a null result fails the test with
            // that name.
            Lomake* w = p_->s->ikkunat().olemassa(ikkuna);
            QVERIFY2(w, qPrintable(ikkuna));
            QCOMPARE(p_->s->pohja().nykyinen(), w);
            QVERIFY(w->isVisible() && w->isEnabled());
            QCOMPARE(w->geometry(), QRect(0, 0, 800, 600));
            QVERIFY(!v.isVisible());
            takaisin(*w)->click();
            QCOMPARE(p_->s->pohja().nykyinen(), &v);
            QVERIFY(v.isVisible() && v.isEnabled() && !w->isVisible());
            QCOMPARE(v.geometry(), QRect(0, 0, 800, 600));
            // Command[4] is the next-day button; after each return the keyboard must be back on
            // it.
            QCOMPARE(v.focusWidget(), v.Command[4]);
        }
        // After all eleven round trips, no wait may be left open.
        QVERIFY(!p_->s->pohja().kiireinen());
    }

private slots:
    // Builds the main window and shows it, with the fixture's date 1.6.1980, 5000 in cash and a
    // lesson price of 20.
    void init() { p_ = std::make_unique<test::Peliikkuna>(); }
    // Dropping the Peliikkuna deletes the game and calls korvaaLaatikot with no replacements.
    void cleanup() { p_.reset(); }

    void everyMenuButtonOpensItsWindowAndComesBack() { avaaJaPalaa(false); }
    void everyMenuButtonOpensAndComesBackAnimated() { avaaJaPalaa(true); }

    // Only the nine windows other than Sopimukset and Tarvikkeet are required to exist after the
    // load alone; whether those two exist is not checked.
    void loadTouchesTheFeatureWindowsAndPlacesTheCashSign()
    {
        for (const auto& [nimi, ikkuna] : valikko) // all but the two the load does not touch
            if (ikkuna != "Sopimukset" && ikkuna != "Tarvikkeet")
                QVERIFY2(p_->s->ikkunat().olemassa(ikkuna), qPrintable(ikkuna));
        Lomake* kyltti = p_->s->ikkunat().olemassa("RahaKyltti");
        QVERIFY(kyltti);
        // The cash sign sits flush with the 800-pixel right edge, at the top.
        QCOMPARE(kyltti->x() + kyltti->width(), 800);
        QCOMPARE(kyltti->y(), 0);
        // The fixture's OhjelmanVersio 1.5f shows as "v 1,5", with a comma for the decimal point.
        QCOMPARE(p_->vorna().Versio->text(), QString("v 1,5"));
        QCOMPARE(p_->vorna().AlkuKorkeus, int16_t{9000});
        // Star 1 begins where star 0 ends: its x equals star 0's x plus star 1's width, so the
        // stars sit edge to edge.
        QVERIFY(p_->vorna().TP_Kuva[1]->x() == p_->vorna().TP_Kuva[0]->x() + p_->vorna().TP_Kuva[1]->width());
    }

    // The window's captions and tips as designed, the star icons' tips, and the menu's buttons as
    // the game lists them.
    void designTextsAndTips()
    {
        Vorna& v = p_->vorna();
        // A null caption skips the text check and checks only the tip; an empty tip means none is
        // expected. The caption is read through the "text" property, so labels and buttons take
        // the same path.
        struct Rivi { const char* nimi; const char* teksti; const char* vihje; };
        for (Rivi r : {Rivi{"Label1", "Raha:", ""}, {"Label2", "Päivämäärä :", ""}, {"liikevaihtozz", "Liikevaihto :", ""},
                       {"Rahaz", nullptr, "Netto Käteinen"}, {"Päiväz", nullptr, "Päivä"}, {"Kuukausiz", nullptr, "Kuukausi"},
                       {"Vuosiz", nullptr, "Vuosi"}, {"Vuodenaikaz", nullptr, "Vuodenaika"},
                       {"liikevaihtoz", nullptr, "Kuukauden tämänhetkinen liikevaihto"},
                       {"AsteLuku", nullptr, "Tämän päivän lämpötila"}, {"Versio", "v 1,5", "Vornan versionumero"},
                       {"Image1", nullptr, "Tilanne mittarit"}, {"Lista", nullptr, "Ilmoitus lista"},
                       {"Puhelin", nullptr, "Sinulle on jätetty soittopyyntö sopimuksesta"}}) {
            QWidget* w = v.findChild<QWidget*>(QString::fromUtf8(r.nimi));
            QVERIFY2(w, r.nimi);
            if (r.teksti)
                QCOMPARE(w->property("text").toString(), QString::fromUtf8(r.teksti));
            QCOMPARE(w->toolTip(), QString::fromUtf8(r.vihje));
        }
        // Expected rectangles come from Lomake::twipit applied to the design's figures, not from
        // pixel numbers.
        QCOMPARE(v.Puhelin->geometry(), Lomake::twipit(9480, 6960, 600, 600));
        // All five star tips share one sentence, led by the ordinal word of the star.
        const char* järjestys[5] = {"Ensimmäinen", "Toinen", "Kolmas", "Neljäs", "Viides"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(v.TP_Kuva[i]->toolTip(), QString::fromUtf8(järjestys[i])
                                                  + " tähti. Klikkaa tähteä nähdäksesti mitä sinun on saavutettava, "
                                                    "jotta tilasi ansaitsee kyseisen tähden.");
        struct Nappi { QPushButton* nappi; const char* teksti; const char* vihje; };
        // Rows hold the buttons themselves, read from the Command array and the named members;
        // Sopimukset is expected to carry no tip.
        for (Nappi n : {Nappi{v.Command[1], "Eläimet", "Eläinten osto, myynti ja teurastus"},
                        {v.Command[4], "Seuraava päivä", "Päivän kulutus (Enter pohjassa pikavalinta)"},
                        {v.Command[10], "Sopimukset", ""}, {v.Stat, "Statistiikka", "Statistiikkaa menestyksestäsi"},
                        {v.Lopetus, "Lopeta peli", "Lopeta pelaaminen"}}) {
            QCOMPARE(n.nappi->text(), QString::fromUtf8(n.teksti));
            QCOMPARE(n.nappi->toolTip(), QString::fromUtf8(n.vihje));
        }
        QCOMPARE(v.Command[4]->geometry(), Lomake::twipit(3960, 8400, 2535, 495));
    }

    // A window the menu opens before it exists (an unloaded one) is created after the click:
    // the click's draw comes first, then the window's header.
    void aWindowCreatedByItsOpeningDrawsAfterTheClick()
    {
        // The fixture's game is dropped first, because this test builds its own Sovellus around a
        // ScriptedUi that records sounds; the boxes are replaced here and reset at the end.
        p_.reset();
        QTemporaryDir ohjelma, data;
        auto pelaaja = std::make_unique<test::ScriptedUi>();
        // The reference is taken before the move, since pelaaja is empty once Sovellus owns the
        // player interface.
        test::ScriptedUi& ui = *pelaaja;
        platform::korvaaLaatikot({[](const QString&) {}, [](const QString&) { return true; }});
        Sovellus s(Kansiot{ohjelma.path().toStdString(), data.path().toStdString()}, std::move(pelaaja));
        s.m.Äänitehosteet = true;
        Vorna& v = s.ikkunat().hae<Vorna>();
        s.pohja().show();
        v.näytä();
        // Unloading Pankki makes the click create the window; processEvents runs whatever is
        // pending before the click.
        s.ikkunat().pura("Pankki");
        QCoreApplication::processEvents();
        // Two scripted draws, used in order: the click takes 0.0 and plays klik1, then the bank
        // window's creation takes 0.99 for its header, recorded as otsikko3. The expected pair
        // therefore shows that the click drew first.
        s.rnd.käsikirjoita({0.0f, 0.99f});
        v.Command[6]->click();
        QCOMPARE(test::ensimmäinen(ui.äänet), std::string("klik1"));
        // luontiKuva reports the header picture chosen when the window was created.
        QCOMPARE(luontiKuva(s.peli(), "Pankki"), std::string("\\kuvat\\otsikko3.jpg"));
        platform::korvaaLaatikot({});
    }

    void workersListFollowsTheStars()
    {
        // With the star system on and one star, the worker window lists nine kinds, led by
        // Kirjanpitäjä, and its "akkuna" label stays hidden.
        p_->m().TähtiJärjestelmä = true;
        p_->m().Tähdet = 1;
        p_->vorna().Command8_Click();
        auto* lista = p_->s->ikkunat().olemassa("Työvoima")->findChild<QListWidget*>("Lista");
        QCOMPARE(lista->count(), 9);
        QCOMPARE(lista->item(0)->text(), QString("Kirjanpitäjä"));
        QVERIFY(!p_->s->ikkunat().olemassa("Työvoima")->findChild<QLabel*>("akkuna")->isVisible());
    }

    void errorOnTheWayIsReportedAndTheExchangeCompletes()
    {
        p_->m().Vuosi = 5000; // the charts' middle year leaves 16 bits: run-time error 6
        p_->kysymysVastaus = false; // the player stops the handler
        p_->vorna().Stat->click();
        // The one question is the error report. Answering no still leaves the charts window
        // current with nothing waiting, and its close button returns to the main window.
        QCOMPARE(p_->kysymykset.size(), 1);
        Lomake* käyrät = p_->s->ikkunat().olemassa("Käyrät");
        QCOMPARE(p_->s->pohja().nykyinen(), käyrät);
        QVERIFY(!p_->s->pohja().kiireinen());
        takaisin(*käyrät)->click();
        QCOMPARE(p_->s->pohja().nykyinen(), &p_->vorna());
    }

    void noSecondActionWhileBusy()
    {
        Vorna& v = p_->vorna();
        bool tehty = false;
        // Fires 20 ms later, inside odotaKunnes's wait. There both calls must do nothing: the page
        // stays the main window and the day stays 1.
        QTimer::singleShot(20, [&] {
            // Inside the wait of a message: the menu and the next day do nothing.
            v.Command1_Click();
            v.SeuraavaPäivä();
            QCOMPARE(p_->s->pohja().nykyinen(), &v);
            QCOMPARE(p_->m().Päivä, uint8_t{1});
            // The answer is set before herätä, so the condition the wait tests already holds when
            // it wakes; tehty shows that the timer really ran inside the wait.
            p_->m().ViestiVastaus = "vastattu";
            p_->s->pohja().herätä();
            tehty = true;
        });
        p_->s->pohja().odotaKunnes([&] { return !p_->m().ViestiVastaus.empty(); });
        QVERIFY(tehty);
        // Once the wait has ended, the same call advances the day.
        v.SeuraavaPäivä();
        QCOMPARE(p_->m().Päivä, uint8_t{2});
    }

    void nextDayByButtonAndEnter()
    {
        Vorna& v = p_->vorna();
        // A next-day click updates the readouts: the day shows 2, a temperature is written, and
        // the button is enabled again for the next click.
        v.Command[4]->click();
        QCOMPARE(p_->m().Päivä, uint8_t{2});
        QCOMPARE(v.Päiväz->text(), QString("2"));
        QVERIFY(v.Command[4]->isEnabled());
        QVERIFY(!v.AsteLuku->text().isEmpty());
        QTest::keyClick(&v, Qt::Key_Return);
        // QTRY polls for up to 10 s, since the Return key's click runs through the default
        // button's animation first.
        QTRY_COMPARE_WITH_TIMEOUT(p_->m().Päivä, uint8_t{3}, 10000); // after the default button's click animation
    }

    void monthEndShowsTheReportOverTheDisabledMainWindow()
    {
        Vorna& v = p_->vorna();
        // From 30.6.1980 the next day rolls to 1.7, while the report title carries 31.6.1980. The
        // main window stays disabled until the report's Command1 closes it; that also zeroes
        // Myynnit and returns the keyboard to the next-day button.
        p_->m().Päivä = 30;
        p_->m().Pelaaja = "Testi";
        v.Command[4]->click();
        QCOMPARE(p_->m().Päivä, uint8_t{1});
        QCOMPARE(p_->m().Kuukausi, uint8_t{7});
        auto* raportti = p_->s->ikkunat().olemassa("Raportti");
        QVERIFY(raportti->isVisible());
        QVERIFY(raportti->otsikko().startsWith("Testi - Kuukausiraportti : 31.6.1980"));
        QVERIFY(!v.isEnabled());
        raportti->findChild<QPushButton*>("Command1")->click();
        QVERIFY(v.isEnabled() && !raportti->isVisible());
        QCOMPARE(p_->m().Myynnit, 0.0f);
        QCOMPARE(v.focusWidget(), v.Command[4]);
    }

    // While it lives, every question of the message window is answered "Ei", every notice closed.
    std::unique_ptr<QTimer> vastaaEi()
    {
        // Polls the Message window every 5 ms: a visible "ei" marks a question and is clicked,
        // otherwise the notice's "sulje" is clicked. The timer fires only while an event loop
        // runs; dropping the returned pointer deletes it and ends the answering.
        auto vastaaja = std::make_unique<QTimer>();
        connect(vastaaja.get(), &QTimer::timeout, [this] {
            auto* viesti = static_cast<Message*>(p_->s->ikkunat().olemassa(Message::Nimi));
            if (viesti && viesti->isVisible())
                (viesti->ei->isVisible() ? viesti->ei : viesti->sulje)->click();
        });
        vastaaja->start(5);
        return vastaaja;
    }

    void aMonthOfDaysEndsInTheReportAndKeepsItsPicture()
    {
        auto vastaaja = vastaaEi();
        // Kesä.jpg is written into the program folder's Kuvat, because that folder has no pictures
        // of its own, so the season's picture has a file to load; the colour is arbitrary.
        QImage kesä(8, 8, QImage::Format_RGB32);
        kesä.fill(QColor(10, 200, 30));
        QDir(p_->ohjelma.path()).mkpath("Kuvat");
        QVERIFY(kesä.save(p_->ohjelma.path() + "/Kuvat/Kesä.jpg"));
        // The clipboard is given a text before the month runs; the check after the report shows
        // that the month's end left it unchanged.
        QGuiApplication::clipboard()->setText("pelaajan oma leike");
        Vorna& v = p_->vorna();
        p_->m().Pelaaja = "Testi";
        QVERIFY(v.taustakuva().isNull());
        // Thirty clicks from 1.6 cross the month's end to 1.7, where the report opens; Vuodenaika
        // stays "Kesä".
        for (int i = 0; i < 30; ++i)
            v.Command[4]->click();
        QCOMPARE(p_->m().Päivä, uint8_t{1});
        QCOMPARE(p_->m().Kuukausi, uint8_t{7});
        QVERIFY(!v.taustakuva().isNull()); // the season's picture ("Kesä" again)
        auto& raportti = p_->s->ikkunat().hae<RaporttiIkkuna>();
        QVERIFY(raportti.isVisible() && !v.isEnabled());
        QVERIFY(raportti.otsikko().startsWith("Testi - Kuukausiraportti : "));
        raportti.Command1->click();
        QCOMPARE(p_->m().Myynnit, 0.0f);
        QVERIFY(v.isEnabled() && v.isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("pelaajan oma leike"));

        // The charts window's "Kuukauden vaihde" shows the picture of the report; a click puts it away.
        v.Stat->click();
        auto* käyrät = p_->s->ikkunat().olemassa("Käyrät");
        // Command10 of the charts window shows the month-change page over the whole 800×600
        // window.
        nappi(*käyrät, "Command10")->click();
        auto* kuva = käyrät->findChild<QLabel*>("KuukaudenvaihdeKuva");
        const QImage sivu = kuva->pixmap().toImage();
        QCOMPARE(sivu.size(), QSize(800, 600));
        bool painettu = false; // the page holds more than its background
        // Scans for any pixel unlike the top-left one and stops at the first; a page of one flat
        // colour would fail.
        for (int y = 0; y < sivu.height() && !painettu; ++y)
            for (int x = 0; x < sivu.width() && !painettu; ++x)
                painettu = sivu.pixel(x, y) != sivu.pixel(0, 0);
        QVERIFY(painettu);
        QVERIFY(kuva->isVisible());
        QCOMPARE(kuva->geometry(), QRect(0, 0, 800, 600));
        QTest::mouseClick(kuva, Qt::LeftButton);
        QVERIFY(!kuva->isVisible());
        takaisin(*käyrät)->click();
        QVERIFY(v.isVisible());
    }

    void millionGoalIsToldAndShowsTheStory()
    {
        // With Tavoite "Miljoona" and a million in cash, the goal is met again on each next day.
        auto vastaaja = vastaaEi();
        Vorna& v = p_->vorna();
        p_->m().Tavoite = "Miljoona";
        p_->m().Raha = 1000000;
        const QString ilmoitus = "Tavoitteesi oli kerätä miljoona ja olet päässyt tavoitteeseesi";
        size_t ensimmäinen = 0;
        for (int päivä = 2; päivä <= 3; ++päivä) {
            v.Command[4]->click();
            QCOMPARE(p_->m().Päivä, uint8_t(päivä));
            // Counts the notice: one after day 2, two after day 3.
            QCOMPARE(p_->ilmoitukset.count(ilmoitus), päivä - 1); // once a day
            Lomake* tilanne = p_->s->ikkunat().olemassa("Tilanne");
            QVERIFY(tilanne && tilanne->isVisible());
            QCOMPARE(p_->s->pohja().nykyinen(), tilanne);
            QCOMPARE(p_->s->pohja().pinta()->focusWidget(), takaisin(*tilanne)); // the keyboard is there
            QVERIFY(v.Command[4]->isEnabled());
            // The story is told once more each day below the last; the game has ended, so the
            // status window stays.
            QVERIFY(tilanne->findChild<QWidget*>("Tarina")->isVisible());
            if (päivä == 2)
                ensimmäinen = p_->m().Tilanne.Tarina.size();
            // Worked example: if day 2 leaves n lines of story, day 3 must leave 2n.
            QCOMPARE(p_->m().Tilanne.Tarina.size(), ensimmäinen * (päivä - 1));
            takaisin(*tilanne)->click();
            QCOMPARE(p_->s->pohja().nykyinen(), tilanne);
        }
    }

    // The ten years up: told every day of 1990, and the main window stays with the game going on.
    void tenYearsAreToldAndTheGameGoesOn()
    {
        // The fixture's 1980 is moved to 1990, the year in which the ten-year goal is told.
        auto vastaaja = vastaaEi();
        Vorna& v = p_->vorna();
        p_->m().Tavoite = "10 vuotta";
        p_->m().Vuosi = 1990;
        const QString ilmoitus = "10 vuotta on kulunut, kun aloitit tilasi pitämisen. Olet päässyt nyt tavoitteeseen.";
        for (int päivä = 2; päivä <= 3; ++päivä) {
            v.Command[4]->click();
            QCOMPARE(p_->m().Päivä, uint8_t(päivä));
            QCOMPARE(p_->ilmoitukset.count(ilmoitus), päivä - 1);
            QCOMPARE(p_->s->pohja().nykyinen(), &v);
            // Unlike the million goal, no story is shown and the main window stays current.
            QVERIFY(!p_->m().Tilanne.TarinaNäkyy);
            QVERIFY(v.Command[4]->isEnabled());
        }
    }

    void escClosesTheProductsWindowOpenedFromTheMenu()
    {
        Vorna& v = p_->vorna();
        QWidget* pinta = p_->s->pohja().pinta();
        // Runs twice, so the second opening starts from a main window that Escape has brought
        // back.
        for (int kerta = 0; kerta < 2; ++kerta) {
            v.Command[4]->setFocus();
            // setFocus followed by clearFocus leaves no control with the keyboard; opening
            // Tuotteet must still put the keyboard inside that window.
            v.Command[4]->clearFocus(); // the keyboard had gone to a box of the platform
            v.Command[3]->click();
            Lomake* tuotteet = p_->s->ikkunat().olemassa("Tuotteet");
            QVERIFY(tuotteet->isVisible());
            QVERIFY(tuotteet->isAncestorOf(pinta->focusWidget()));
            // Escape goes to the outer window pohja, not to Tuotteet itself, and must still close
            // Tuotteet and give the keyboard to the next-day button.
            QTest::keyClick(&p_->s->pohja(), Qt::Key_Escape);
            QVERIFY(!tuotteet->isVisible() && v.isVisible());
            QCOMPARE(pinta->focusWidget(), v.Command[4]);
        }
    }

    void landAndEquipmentLockedWithoutStars()
    {
        Vorna& v = p_->vorna();
        p_->m().TähtiJärjestelmä = true;
        p_->m().Tähdet = 0;
        // aktivoitu re-reads Tähdet. Command[5] opens Pellot and Command[9] opens Tarvikkeet; both
        // are locked at zero stars and open from one star.
        v.aktivoitu();
        QVERIFY(!v.Command[5]->isEnabled() && !v.Command[9]->isEnabled());
        p_->m().Tähdet = 1;
        v.aktivoitu();
        QVERIFY(v.Command[5]->isEnabled() && v.Command[9]->isEnabled());
    }

    void readoutsAndGauges()
    {
        Vorna& v = p_->vorna();
        // Traced: cash of -5000 prints as "-5000"; 100 milk in a 200 store fills gauge 1 to half
        // of its frame mit[1]; Kunto 100 fills gauge 3 to full height, flush at y 0.
        p_->m().Raha = -5000;
        p_->m().VarastonKoko = 200;
        p_->m().Varasto[TuoteLaji::Maito] = 100;
        p_->m().Kunto = 100;
        v.Päivitälukemat();
        QCOMPARE(v.Rahaz->text(), QString("-5000"));
        QCOMPARE(v.Mittari[1]->height(), v.mit[1]->height() / 2);
        QCOMPARE(v.Mittari[3]->height(), v.mit[3]->height());
        QCOMPARE(v.Mittari[3]->y(), 0);
        // While the window is hidden, Päivitälukemat leaves SiilonKoko at 0 instead of filling it
        // in.
        v.piilota(); // a hidden main window changes nothing, not even the defaults
        p_->m().SiilonKoko = 0;
        v.Päivitälukemat();
        QCOMPARE(p_->m().SiilonKoko, 0.0f);
    }

    void hoverHelpAndHighlight()
    {
        Vorna& v = p_->vorna();
        // With Ohjeet on, aktivoitu shows the welcome help.
        p_->m().Ohjeet = true;
        v.aktivoitu();
        QVERIFY(v.Ohje->isVisible());
        QVERIFY(v.Ohje->text().startsWith("Tervetuloa"));
        // Hovering a menu button raises its font from 12 to 14 points and shows its help. Hovering
        // another button moves the highlight there, the window itself clears it, and a disabled
        // button counts as the window.
        liikuta(v.Command[1]);
        QCOMPARE(v.Command[1]->font().pointSizeF(), 14.0);
        QVERIFY(v.Ohje->text().startsWith("Tästä valikosta pääset ostamaan eläimiä"));
        liikuta(v.Command[9]); // the equipment set holds Command1
        QCOMPARE(v.Command[1]->font().pointSizeF(), 12.0);
        QCOMPARE(v.Command[9]->font().pointSizeF(), 14.0);
        liikuta(&v); // the background takes the highlights back
        QCOMPARE(v.Command[9]->font().pointSizeF(), 12.0);
        v.Command[5]->setEnabled(false); // a locked button is the background
        liikuta(v.Command[5]);
        QCOMPARE(v.Command[5]->font().pointSizeF(), 12.0);
        // With Ohjeet off, a hover changes no help text; the text from the last hover while help
        // was on stays.
        p_->m().Ohjeet = false;
        liikuta(v.Command[2]);
        QVERIFY(v.Ohje->text().startsWith("Valikko sisältää")); // left as it was
    }

    // The music player's logo at its place grows under the mouse; the weather covers nothing.
    void playerLogoAndWeatherPicture()
    {
        Vorna& v = p_->vorna();
        QCOMPARE(v.PlayerLogo->geometry(), Lomake::twipit(9240, 240, 480, 480));
        QCOMPARE(v.PlayerLogo->toolTip(), QString("Avaa midi soittolista"));
        liikuta(v.PlayerLogo);
        // Hovering grows the logo from 32×32 to 38×38; a second move over it keeps 38, and a move
        // over the window brings it back to 32.
        QCOMPARE(v.PlayerLogo->size(), QSize(38, 38));
        liikuta(v.PlayerLogo); // grown once only
        QCOMPARE(v.PlayerLogo->size(), QSize(38, 38));
        liikuta(&v);
        QCOMPARE(v.PlayerLogo->size(), QSize(32, 32));
        // The weather picture and its temperature form one area that no direct child of the window
        // may overlap, apart from the helper pictures and unnamed widgets skipped below.
        const QRect sää = v.Sää->geometry().united(v.AsteLuku->geometry());
        // FindDirectChildrenOnly keeps the inner parts of controls out of the check.
        for (QWidget* w : v.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QString nimi = w->objectName();
            const bool apukuva = nimi.startsWith("KeliKuva") || nimi == "TP_Keltainen" || nimi == "TP_Musta" || nimi == "Tyhjä";
            if (w == v.Sää || w == v.AsteLuku || apukuva || nimi.isEmpty())
                continue;
            QVERIFY2(!sää.intersects(w->geometry()), qPrintable(nimi));
        }
    }

    void starClickShowsItsRequirements()
    {
        Vorna& v = p_->vorna();
        // The sulje click is timed for 20 ms later, inside the wait of the message that
        // TP_Kuva_Click opens; closing it leaves ViestiVastaus as "vastattu".
        QTimer::singleShot(20, [&] { p_->s->ikkunat().olemassa("Message")->findChild<QPushButton*>("sulje")->click(); });
        v.TP_Kuva_Click(2);
        QVERIFY(QString::fromStdString(p_->m().ViestiTeksti).startsWith("Tähden saavuttamiseen :\nEläimiä : 30"));
        QCOMPARE(p_->m().ViestiVastaus, std::string("vastattu"));
    }
};

// QTEST_MAIN supplies main() and runs each private slot; the .moc include provides the Q_OBJECT
// code for a class declared in this .cpp.
QTEST_MAIN(VornaTest)
#include "vorna_test.moc"
