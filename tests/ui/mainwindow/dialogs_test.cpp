// The message window, the event popup, the cash sign and the report window.
#include "fixture.h"
#include "game_texts.h"

#ifndef Q_MOC_RUN
#include "core/state/shared_rules.h"
#include "ui/mainwindow/cash_sign.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
#include "ui/mainwindow/report.h"
#include "ui/contracts/sopimukset.h"
#endif

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

using namespace vorna;

namespace {

// Counts the presses that reach a control.
struct Painallukset : QObject {
    // Number of mouse presses seen on the watched object.
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The bool adds 1 for a press and 0 for any other event.
        n += e->type() == QEvent::MouseButtonPress;
        // Returning false lets the press go on to the control, so counting does not stop the click
        // from working.
        return false;
    }
};

} // namespace

// Tests for the message window, the event popup (Ikkuna), the cash sign and the report window,
// driven through the fresh game window made in init.
class DialogsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;

    Message& viesti() { return p_->s->ikkunat().hae<Message>(); }
    // Answers the next message by `toimi` once it is open.
    void vastaaKun(std::function<void(Message&)> toimi)
    {
        QTimer::singleShot(10, [this, toimi] {
            QVERIFY(viesti().isVisible());
            toimi(viesti());
        });
    }

private slots:
    void init() { p_ = std::make_unique<test::Peliikkuna>(); }
    void cleanup() { p_.reset(); }

    // The dialogs' fixed captions, titles and tips as designed.
    void fixedCaptionsTitlesAndTips()
    {
        Sovellus& s = *p_->s;
        Message& m = viesti();
        for (auto [nimi, teksti] : {std::pair{"kyllä", "Kyllä"}, {"sulje", "Sulje"}, {"ei", "Ei"}})
            QCOMPARE(m.findChild<QPushButton*>(QString::fromUtf8(nimi))->text(), QString::fromUtf8(teksti));
        auto& ikkuna = s.ikkunat().hae<Ikkuna>();
        QCOMPARE(ikkuna.Command1->text(), QString("Sulje"));
        QCOMPARE(ikkuna.Tapahtuma->text(), QString("Tapahtumat"));
        QCOMPARE(s.ikkunat().hae<RahaKyltti>().otsikko(), QString("Rahatilanteesi"));
        auto& raportti = s.ikkunat().hae<RaporttiIkkuna>();
        QCOMPARE(raportti.otsikko(), QString("KuukausiRaportti"));
        auto* sulje = raportti.findChild<QPushButton*>("Command1");
        QCOMPARE(sulje->text(), QString("Sulje raportti"));
        QCOMPARE(sulje->toolTip(), QString("Sulkee raportin ja palaa takaisin peliin"));
    }

    // The button under the pointer grows to 12 points and stays so while the pointer rests on it;
    // on the window's background every button goes back to 10.
    void buttonUnderThePointerGrows()
    {
        Sovellus& s = *p_->s;
        auto liiku = [&](QWidget* w, QPoint kohta) {
            QMouseEvent e(QEvent::MouseMove, kohta, w->mapToGlobal(QPointF(kohta)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        auto koko = [](QWidget* b) { return b->font().pointSizeF(); };
        Message& m = viesti();
        // The buttons are shown explicitly so that all three can be hovered whatever the message
        // type would show.
        m.näytä();
        for (QPushButton* b : {m.kyllä, m.ei, m.sulje})
            b->show();
        liiku(m.kyllä, m.kyllä->rect().center());
        QCOMPARE(koko(m.kyllä), 12.0);
        // Hovering Ei shrinks Kyllä back, so only one button is enlarged at a time.
        liiku(m.ei, m.ei->rect().center());
        QCOMPARE(koko(m.ei), 12.0);
        QCOMPARE(koko(m.kyllä), 10.0);
        liiku(&m, QPoint(5, 5));
        QCOMPARE(koko(m.ei), 10.0);
        // Closes the message before the report window is tried.
        m.sulje_Click();

        auto& raportti = s.ikkunat().hae<RaporttiIkkuna>();
        raportti.näytä();
        liiku(raportti.Command1, raportti.Command1->rect().center());
        QCOMPARE(koko(raportti.Command1), 12.0);
        liiku(&raportti, QPoint(5, 5));
        QCOMPARE(koko(raportti.Command1), 10.0);
    }

    void questionAnsweredWithKeys()
    {
        // The K key answers a question with Kyllä and closes the message; a question has no close
        // button.
        vastaaKun([](Message& w) { QTest::keyClick(&w, Qt::Key_K); });
        QCOMPARE(Kysy(p_->s->peli(), "Jatketaanko?"), std::string("Kyllä"));
        QVERIFY(!viesti().isVisible());
        QVERIFY(!viesti().sulje->isVisibleTo(&viesti()));
        // E answers Ei even when sent to the Kyllä button with Shift held.
        vastaaKun([](Message& w) { QTest::keyClick(w.kyllä, Qt::Key_E, Qt::ShiftModifier); });
        QCOMPARE(Kysy(p_->s->peli(), "Jatketaanko?"), std::string("Ei"));
        // A notice answered with K closes with "Kyllä"; its close button gives "vastattu".
        vastaaKun([](Message& w) { QTest::keyClick(&w, Qt::Key_K); });
        QCOMPARE(Viesti(p_->s->peli(), "Huomio", 0), std::string("Kyllä"));
        vastaaKun([](Message& w) { w.sulje->click(); });
        QCOMPARE(Viesti(p_->s->peli(), "Huomio", 0), std::string("vastattu"));
        // Enter answers the button with the focus: a question's "Ei".
        vastaaKun([](Message& w) {
            QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.ei));
            QTest::keyClick(w.focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(Kysy(p_->s->peli(), "Jatketaanko?"), std::string("Ei"));
    }

    void layoutFollowsTheText()
    {
        vastaaKun([](Message& w) {
            QCOMPARE(w.Txt[0]->y(), 119); // 40 % of 4455 twips with no text
            QCOMPARE(w.Txt[0]->text(), QString());
            w.sulje->click();
        });
        Ilmoita(p_->s->peli(), "");
        vastaaKun([](Message& w) {
            QCOMPARE(w.Txt[0]->y(), 117); // 100 characters lift the text by 30 twips
            // Both text labels carry the same text at the same height.
            QCOMPARE(w.Txt[1]->text(), w.Txt[0]->text());
            w.sulje->click();
        });
        Ilmoita(p_->s->peli(), std::string(100, 'x'));
    }

    // The longest texts of the game stand whole above the buttons: in the message window inside
    // its frame, in the event popup between its picture and its close button.
    void longestTextsStandWholeAboveTheButtons()
    {
        const test::PelinTekstit tekstit = test::pelinPisimmätTekstit();
        // Guards that the collected texts are the game's full sets before the layout is judged
        // against them.
        QVERIFY(tekstit.viestit.size() > 20 && tekstit.ponnahdukset.size() > 100);
        auto pisin = [](const std::set<std::string>& joukko) {
            return std::ranges::max(joukko, {}, [](const std::string& t) { return t.size(); });
        };
        QVERIFY(pisin(tekstit.viestit).starts_with("\nPalkkaneuvottelu :"));
        Message& w = viesti();
        // Whole means the label is at least as tall as its wrapped text needs at its current
        // width.
        auto kokonaan = [](const QLabel* l) { return l->height() >= l->heightForWidth(l->width()); };
        std::set<std::string> viestit = tekstit.viestit;
        std::string pitkä(1200, 'x'); // far beyond any of the game's
        // A space gives the long word a place to wrap.
        pitkä[900] = ' ';
        viestit.insert(pitkä);
        for (const std::string& teksti : viestit) {
            p_->m().ViestiTeksti = teksti;
            // Type 1 brings up the Kyllä and Ei buttons that the checks measure against; Ei closes
            // each message before the next.
            p_->m().ViestiTyyppi = 1;
            w.näytä();
            for (const QLabel* l : w.Txt) {
                QVERIFY2(kokonaan(l) && l->geometry().bottom() < w.kyllä->y(), teksti.c_str());
                QVERIFY2(l->y() >= Lomake::twipit(120, 120, 0, 0).top(), teksti.c_str());
            }
            QCOMPARE(w.Txt[1]->y(), w.Txt[0]->y());
            w.ei->click();
        }
        auto& ikkuna = p_->s->ikkunat().hae<Ikkuna>();
        for (const std::string& teksti : tekstit.ponnahdukset) {
            // Each popup text must fit between the picture's bottom and the close button's top.
            ikkuna.näytäTapahtuma("", teksti);
            const QLabel* l = ikkuna.Tapahtuma;
            QVERIFY2(kokonaan(l) && l->geometry().bottom() < ikkuna.Command1->y(), teksti.c_str());
            QVERIFY2(l->y() >= ikkuna.kuva->geometry().bottom(), teksti.c_str());
        }
    }

    void messageDisablesTheGameWindowsAndGivesTheirStatesBack()
    {
        Lomake* pankki = p_->s->ikkunat().hae("Pankki");
        Lomake* tilanne = p_->s->ikkunat().hae("Tilanne");
        // Its disabled state must still be there after the message closes.
        tilanne->setEnabled(false); // disabled for a reason of its own
        Lomake* sopimukset = p_->s->ikkunat().hae("Sopimukset");
        vastaaKun([&](Message& w) {
            for (const char* nimi : {"Vorna", "Pankki", "Eläimet", "ikkuna", "RahaKyltti", "Raportti", "Tilanne"})
                QVERIFY2(!p_->s->ikkunat().olemassa(nimi)->isEnabled(), nimi);
            QVERIFY(sopimukset->isEnabled()); // not one of the game windows it disables
            w.ei->click();
        });
        QCOMPARE(Kysy(p_->s->peli(), "Kysymys"), std::string("Ei"));
        // Closing the message re-enables the windows it disabled, but leaves Tilanne disabled as
        // it was before.
        QVERIFY(p_->vorna().isEnabled());
        QVERIFY(pankki->isEnabled());
        QVERIFY(!tilanne->isEnabled());
        QCOMPARE(p_->vorna().focusWidget(), p_->vorna().Command[4]); // the main window is active again
    }

    void backgroundDrawnAtCreationAndAfterEveryClose()
    {
        // Counts the draws from the game's random source: creating the message takes one, and each
        // close takes one more.
        const uint64_t alku = p_->s->rnd.nostoja();
        viesti();
        QCOMPARE(p_->s->rnd.nostoja(), alku + 1);
        vastaaKun([](Message& w) { w.sulje->click(); });
        Ilmoita(p_->s->peli(), "Yksi");
        QCOMPARE(p_->s->rnd.nostoja(), alku + 2); // a new background for the next message
    }

    void cashSignShowsMillions()
    {
        Lomake* kyltti = p_->s->ikkunat().hae("RahaKyltti");
        QVERIFY(!kyltti->isVisible());
        p_->m().Raha = 1234567;
        p_->vorna().Päivitälukemat();
        // 1234567 is shown in millions with two decimals and a decimal comma.
        QCOMPARE(static_cast<RahaKyltti*>(kyltti)->Rahatilaz->text(), QString("1,23 Miljoonaa"));
        QCOMPARE(p_->vorna().Rahaz->text(), QString("1,23 Miljoonaa"));
        // Updating the readouts writes the sign's text but does not show the sign; PäivitäRaha
        // below does.
        QVERIFY(!kyltti->isVisible()); // the readouts do not show the sign
        p_->m().Raha = 2500000000.0f;
        PäivitäRaha(p_->s->peli());
        QCOMPARE(static_cast<RahaKyltti*>(kyltti)->Rahatilaz->text(), QString("2,5 Miljardia"));
        QVERIFY(kyltti->isVisible());
    }

    // Once shown, the sign at the main window's top right leaves the controls of the windows'
    // top right corners free: each is seen whole and a click there reaches it.
    void cashSignLeavesTheControlsAtTheTopRightFree()
    {
        Sovellus& s = *p_->s;
        Vorna& v = p_->vorna();
        PäivitäRaha(s.peli());
        auto& kyltti = s.ikkunat().hae<RahaKyltti>();
        QVERIFY(kyltti.isVisible());
        // The sign sits flush with the main window's top right corner; the default cash is 5000.
        QCOMPARE(kyltti.geometry().topRight(), QPoint(v.width() - 1, 0));
        QCOMPARE(kyltti.Label1->text(), QString("Käteinen :"));
        QCOMPARE(kyltti.Rahatilaz->text(), QString("5000"));
        // A bookkeeper and a contract make the bookkeeper's portrait and the offer's text appear.
        p_->m().Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
        p_->m().Sopimukset.Sopimuksia = {"Maito"};
        auto osa = [&](const char* ikkuna, const char* nimi) {
            return s.ikkunat().olemassa(ikkuna)->findChild<QWidget*>(QString::fromUtf8(nimi));
        };
        auto nappi = [&](const char* ikkuna, const char* nimi) { static_cast<QPushButton*>(osa(ikkuna, nimi))->click(); };
        // A name for failure messages and a function that opens a window and returns the control
        // to check.
        struct Kohde {
            const char* nimi;
            std::function<QWidget*()> avaa;
        };
        const std::array<Kohde, 4> kohteet = {{
            {"the bookkeeper's portrait", [&] {
                 v.Command3_Click();
                 return osa("Tuotteet", "KirjanpitäjäKuva");
             }},
            {"the offer's text", [&] {
                 v.Command10_Click();
                 nappi("Sopimukset", "Command5");
                 s.ikkunat().hae<Sopimukset>().Sopimuksia_Click(0);
                 return osa("Sopimukset", "infoa(0)");
             }},
            {"the save panel's Nimi:", [&] {
                 v.Command7_Click();
                 nappi("Tilanne", "Command1");
                 return osa("Tilanne", "Label2");
             }},
            {"the stable's mare", [&] {
                 v.Hepotalli_Click();
                 nappi("Hevostalli", "Command3");
                 return osa("Hevostalli", "kuva2");
             }},
        }};
        QWidget* pinta = s.pohja().pinta();
        for (const Kohde& k : kohteet) {
            // Each target is reached from the main window, shown again before every target.
            v.näytä();
            QWidget* w = k.avaa();
            QVERIFY2(w && w->isVisible(), k.nimi);
            // The control's rectangle on the shared surface, in the same coordinates as the sign's
            // geometry.
            const QRect paikka(w->mapTo(pinta, QPoint(0, 0)), w->size());
            QVERIFY2(!paikka.intersects(kyltti.geometry()), k.nimi);
            Painallukset painallukset;
            w->installEventFilter(&painallukset);
            // The click goes through the graphics view's viewport at the control's centre, so it
            // would land on the sign if the sign covered the control.
            QTest::mouseClick(s.pohja().viewport(), Qt::LeftButton, {}, s.pohja().mapFromScene(QPointF(paikka.center())));
            // Exactly one press must reach the control.
            QVERIFY2(painallukset.n == 1, k.nimi);
        }
        QVERIFY(!osa("Tuotteet", "Taulu")->isHidden()); // the portrait's click opened the bookkeeper's panel
    }

    void closingTheMonthlyReportStartsTheTurnoverAtZero()
    {
        auto& r = p_->s->ikkunat().hae<RaporttiIkkuna>();
        Vorna& v = p_->vorna();
        p_->m().Myynnit = 1234;
        v.setEnabled(false);
        r.näytä();
        // The title with the monthly report's wording is set before any rows are written.
        r.asetaOtsikko("Pelaaja - Kuukausiraportti : 31.6.1980");
        r.tyhjennä();
        // The 5 indents the row by five spaces; the colour change does not show in the rows' text,
        // and uusiRivi adds an empty row.
        r.tulosta("Kuukauden tapahtumat :", 5);
        r.asetaVäri(QColor(180, 0, 0));
        r.tulosta("Sähkölasku : -12", 5);
        r.uusiRivi();
        QCOMPARE(r.rivit(), QStringList({"     Kuukauden tapahtumat :", "     Sähkölasku : -12", ""}));
        // Closing zeroes the turnover, hides the report and re-enables the main window with the
        // focus on Command[4].
        r.Command1->click();
        QCOMPARE(p_->m().Myynnit, 0.0f);
        QVERIFY(!r.isVisible() && v.isVisible() && v.isEnabled());
        QCOMPARE(v.focusWidget(), v.Command[4]);
    }

    void closingThePriceListLeavesTheTurnover()
    {
        auto& r = p_->s->ikkunat().hae<RaporttiIkkuna>();
        Lomake* pankki = p_->s->ikkunat().hae("Pankki");
        pankki->näytä();
        p_->m().Myynnit = 1234;
        pankki->setEnabled(false);
        r.näytä();
        r.tyhjennä();
        r.tulosta("Maito : 5");
        // Without the monthly title, closing keeps the turnover at 1234 and returns to the bank
        // window, enabled again.
        r.Command1->click();
        QCOMPARE(p_->m().Myynnit, 1234.0f);
        QVERIFY(pankki->isEnabled() && pankki->isVisible() && !r.isVisible());
        QCOMPARE(p_->s->pohja().nykyinen(), pankki);
    }

    void popupReturnsToTheWindowThatOpenedIt()
    {
        auto& w = p_->s->ikkunat().hae<Ikkuna>();
        // The first popup shows the window's own picture.
        p_->s->peli().ui.ponnahdus("", "Tapahtui jotain");
        QVERIFY(w.isVisible());
        QCOMPARE(w.Tapahtuma->text(), QString("Tapahtui jotain"));
        QVERIFY(!w.kuva->pixmap().isNull()); // the window's own picture before the first event
        // After the picture is cleared, the next popup shows no picture.
        p_->s->peli().ui.tyhjennäPonnahdusKuva(); // an event day
        p_->s->peli().ui.ponnahdus("", "Toinen");
        QVERIFY(w.kuva->pixmap().isNull());
        // Close returns to the window named here, then clears the name.
        p_->m().IkkunanAvaaja = "Työvoima";
        w.Command1->click();
        QCOMPARE(p_->s->pohja().nykyinen(), p_->s->ikkunat().olemassa("Työvoima"));
        QVERIFY(!w.isVisible());
        QCOMPARE(p_->m().IkkunanAvaaja, std::string());
        w.näytä();
        // The comparison is case-sensitive, so lowercase "työvoima" falls back to the main window.
        p_->m().IkkunanAvaaja = "työvoima"; // any other text returns to the main window
        w.Command1->click();
        QCOMPARE(p_->s->pohja().nykyinen(), &p_->vorna());
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
