// The workers window: opened from the main menu with the kinds the stars allow, a selection, the
// wage bar that changes the wage only when let go, hiring, firing with the lawsuit's popup that
// returns to this window, overtime, the machinery list and the buttons' fonts under the pointer.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "core/state/tables.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
#include "ui/workforce/tyovoima.h"
#endif
#include "ui/texts_check.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTimer>

using namespace vorna;
using T = TyöntekijäLaji::Arvo;

// Each test slot gets a fresh game window from init, with every kind's wage set to its normal
// wage.
class TyovoimaTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;
    QStringList viestit_;

    Työvoima& työvoima() { return p_->s->ikkunat().hae<Työvoima>(); }
    template <class W = QWidget>
    W* osa(const char* nimi) { return työvoima().findChild<W*>(QString::fromUtf8(nimi)); }
    QPushButton* nappi(const char* nimi) { return osa<QPushButton>(nimi); }
    QString teksti(const char* nimi) { return osa<QLabel>(nimi)->text(); }
    QStringList lista()
    {
        QStringList rivit;
        for (int i = 0; i < osa<QListWidget>("Lista")->count(); ++i)
            rivit << osa<QListWidget>("Lista")->item(i)->text();
        return rivit;
    }
    // Command[8] of the main window opens the workers window; the last check asks that it became
    // pohja's current page.
    void avaa()
    {
        p_->vorna().Command[8]->click();
        QVERIFY(työvoima().isVisible());
        QCOMPARE(p_->s->pohja().nykyinen(), &työvoima());
    }
    // A real click at the centre of the one row that matches exactly, so the window reacts as to a
    // user.
    void valitse(const QString& nimi)
    {
        auto* l = osa<QListWidget>("Lista");
        const QList<QListWidgetItem*> osumat = l->findItems(nimi, Qt::MatchExactly);
        QCOMPARE(osumat.size(), 1);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(osumat[0]).center());
    }
    // The next message is closed once it is open; its text is kept.
    void suljeViesti()
    {
        // Queued before the click that opens the message; the timer keeps its text and closes it
        // with sulje.
        QTimer::singleShot(10, [this] {
            Message& w = p_->s->ikkunat().hae<Message>();
            QVERIFY(w.isVisible());
            viestit_ << w.Txt[0]->text();
            w.sulje->click();
        });
    }
    // The style is asked where the handle of the bar is drawn, so the drag in the wage test starts
    // on the handle and not on a guessed point.
    QRect kahva(QScrollBar* r)
    {
        QStyleOptionSlider o;
        o.initFrom(r);
        o.orientation = r->orientation();
        // The horizontal flag is always set; the drag below moves along x.
        o.state |= QStyle::State_Horizontal;
        o.minimum = r->minimum();
        o.maximum = r->maximum();
        o.sliderPosition = r->sliderPosition();
        o.sliderValue = r->value();
        o.singleStep = r->singleStep();
        o.pageStep = r->pageStep();
        o.subControls = QStyle::SC_All;
        return r->style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, r);
    }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        AsetaNormaaliPalkat(p_->m());
        // Kind 0 is skipped; each other kind gets the normal wage that normaaliPalkkaLajiksi picks
        // for it, which gives Metsuri 7000 in the wage test.
        for (int k = 1; k < TyöntekijäLaji::Lukumäärä; ++k)
            p_->m().Palkka[k] = p_->m().NormaaliPalkka[normaaliPalkkaLajiksi[k]];
        viestit_.clear();
    }
    void cleanup() { p_.reset(); }

    void fixedTextsAndTips()
    {
        // Values read before any opening, so the readouts still hold what the window was made
        // with.
        VERTAA_TEKSTIT(työvoima(), { // as the window is made, before any opening computes the readouts
            {"Command2", "Työvoima"}, {"Command4", "Koneistus"}, {"Command1", "Sulje", "Palaa takaisin päävalikkoon"},
            {"Label1", "Työntekijöitä kaikkiaan :"}, {"Työläisiä", "0"}, {"Label2", "työläistä"},
            {"Label3", "Työntekijöiden keskiarvo stressistä :"}, {"Stres", "Normaali"},
            {"Label4", "Työntekijöiden keskiarvo työmotivaatiosta :"}, {"Moti", "Normaali"},
            {"Label5", "Palkat yhteensä :"}, {"yhtpalk", "0"}, {"Label6", "/ Kuukausi"}, {"työ", "Työntekijä"},
            {"Label7", "Peruspalkka/kk"}, {"palkka", "0"}, {"Label8", "Maksettava palkka kyseisille työntekijöille"},
            {"palk", "0"}, {"Label9", "/   Kuukausi"}, {"Label10", "Työntekijöitä"}, {"työmies", "0"},
            {"Command3", "Ota töihin", "Ottaa yhden työntekijän töihin"},
            {"Command5", "Erota", "Erottaa yhden työntekijän"}, {"Label11", "Tehdäänkö ylitöitä?"}, {"YliTyö", "Ei"},
            {"Command7", "Kyllä", "Asettaa ylityöt päälle"}, {"Command6", "Ei", "Poistaa ylityöt käytöstä"},
        });
    }

    void theStarsChooseTheKinds()
    {
        p_->m().TähtiJärjestelmä = true;
        // With stars on and none earned, the list offers four kinds.
        p_->m().Tähdet = 0;
        avaa();
        QCOMPARE(lista(), (QStringList{"Kirjanpitäjä", "Nahkuri", "Siivooja", "Vahtikoira"}));
        QVERIFY(!osa("akkuna")->isVisible());
        QCOMPARE(osa<QListWidget>("Lista")->currentRow(), -1);
        QCOMPARE(teksti("Työläisiä"), QString("0"));
        // With no workers, opening leaves the stress readout empty instead of the "Normaali" it
        // was made with.
        QCOMPARE(teksti("Stres"), QString());
        nappi("Command1")->click();
        QVERIFY(p_->vorna().isVisible());

        // Three stars give seventeen kinds; two loggers make the worker count 2 and set the stress
        // readout.
        p_->m().Tähdet = 3;
        p_->m().Työntekijät[T::Metsuri] = 2;
        avaa();
        QCOMPARE(lista().size(), 17);
        QCOMPARE(lista().first(), QString("Kirjanpitäjä"));
        QCOMPARE(lista().last(), QString("Viinimestari"));
        QCOMPARE(teksti("Työläisiä"), QString("2"));
        QCOMPARE(teksti("Stres"), QString("Rento meininki"));
        QCOMPARE(teksti("Moti"), QString("Normaali"));

        // "Koneistus" and "Työvoima": machines, then fifteen kinds whatever the stars.
        valitse("Metsuri");
        QVERIFY(osa("akkuna")->isVisible());
        // Command4 switches the list to machines and hides the panel a worker's selection had
        // shown.
        nappi("Command4")->click();
        QVERIFY(!osa("akkuna")->isVisible());
        QCOMPARE(lista().first(), QString("Hautomakone"));
        valitse("Traktori");
        QCOMPARE(teksti("työ"), QString("Traktori"));
        // A machine has no picture.
        QVERIFY(osa<QLabel>("kuva")->pixmap().isNull());
        nappi("Command2")->click();
        // Command2 brings back fifteen kinds, not the seventeen the stars allowed.
        QCOMPARE(lista().size(), 15);
        QVERIFY(!lista().contains("Siementäjä"));
    }

    void draggingTheWageBarChangesTheWageOnlyOnRelease()
    {
        p_->m().Työntekijät[T::Metsuri] = 2;
        avaa();
        valitse("Metsuri");
        QCOMPARE(teksti("palkka"), QString("7000"));
        QCOMPARE(teksti("työmies"), QString("2"));
        auto* mittari = osa<QScrollBar>("mittari");
        QVERIFY(mittari->isEnabled());
        // The bar's value is added to the base wage: wage = 7000 + value.
        QCOMPARE(mittari->value(), 0);

        const QPoint alku = kahva(mittari).center();
        const QPoint loppu = alku + QPoint(mittari->width() / 4, 0);
        QTest::mousePress(mittari, Qt::LeftButton, {}, alku);
        QTest::mouseMove(mittari, alku + QPoint(10, 0));
        QTest::mouseMove(mittari, loppu);
        // The handle has moved while the value is still 0, so the bar is not tracking; the wage
        // and both sums stay put until release.
        QVERIFY(mittari->sliderPosition() > 0);
        QCOMPARE(mittari->value(), 0);
        QCOMPARE(p_->m().Palkka[T::Metsuri], int16_t(7000));
        QCOMPARE(teksti("palk"), QString("7000"));
        QCOMPARE(teksti("yhtpalk"), QString("0"));

        QTest::mouseRelease(mittari, Qt::LeftButton, {}, loppu);
        const int arvo = mittari->value();
        QVERIFY(arvo > 0);
        QCOMPARE(int(p_->m().Palkka[T::Metsuri]), 7000 + arvo);
        QCOMPARE(teksti("palk"), QString::number(7000 + arvo));
        QCOMPARE(teksti("yhtpalk"), QString::number(2 * (7000 + arvo)));

        // An arrow click moves it by ten at once.
        const int ennen = p_->m().Palkka[T::Metsuri];
        // triggerAction changes the value at once with no drag to finish, and one step adds 10 to
        // the wage.
        mittari->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(int(p_->m().Palkka[T::Metsuri]), ennen + 10);
    }

    void hireFireAndOvertime()
    {
        // One bakery and 10000 cash, so two bakers can be hired and there is money left for the
        // court below.
        p_->m().Rakennus[RakennusLaji::Leipomo] = 1;
        p_->m().Raha = 10000;
        avaa();
        valitse("Leipuri");
        QCOMPARE(teksti("YliTyö"), QString("Ei"));
        QVERIFY(nappi("Command7")->isEnabled());
        // Command7 turns overtime on for the selected kind.
        nappi("Command7")->click();
        QVERIFY(p_->m().Ylityö[T::Leipuri]);
        QCOMPARE(teksti("YliTyö"), QString("Kyllä"));

        nappi("Command3")->click();
        nappi("Command3")->click();
        QCOMPARE(p_->m().Työntekijät[T::Leipuri], 2);
        QCOMPARE(teksti("työmies"), QString("2"));
        // Two bakers make 10000 a month in all, so 5000 each.
        QCOMPARE(teksti("yhtpalk"), QString("10000"));
        QCOMPARE(teksti("Työläisiä"), QString("2"));
        suljeViesti();
        nappi("Command3")->click(); // the bakery's room is full
        QCOMPARE(viestit_.size(), 1);
        QVERIFY(viestit_.first().startsWith("Olet palkkaamassa enemmän työvoimaa"));
        QCOMPARE(p_->m().Työntekijät[T::Leipuri], 2);

        // A firing that ends in court: the popup, and its close button brings this window back.
        p_->s->rnd.käsikirjoita({0.0f, 0.0f});
        nappi("Command5")->click();
        QCOMPARE(p_->m().Työntekijät[T::Leipuri], 1);
        // 10000 less the 3500 paid in damages.
        QCOMPARE(p_->m().Raha, 6500.0f);
        // The court's popup is the Ikkuna the fixture keeps.
        Ikkuna& ponnahdus = p_->s->ikkunat().hae<Ikkuna>();
        QVERIFY(ponnahdus.isVisible());
        QVERIFY(ponnahdus.Tapahtuma->text().endsWith("Jouduit korvaamaan :3500"));
        ponnahdus.Command1->click();
        QVERIFY(!ponnahdus.isVisible());
        QVERIFY(työvoima().isVisible());
        QCOMPARE(p_->s->pohja().nykyinen(), &työvoima());
        // Once the popup is closed, nothing is left in the game state's IkkunanAvaaja.
        QVERIFY(p_->m().IkkunanAvaaja.empty());

        // The tanner: his wage is set on selection, his bar and overtime are fixed.
        valitse("Nahkuri");
        // Selecting the tanner sets his wage to 100 at once.
        QCOMPARE(p_->m().Palkka[T::Nahkuri], int16_t(100));
        QVERIFY(!osa("mittari")->isEnabled());
        QVERIFY(!nappi("Command6")->isEnabled() && !nappi("Command7")->isEnabled());
        QCOMPARE(teksti("YliTyö"), QString("Ei voida määrittää"));

        nappi("Command1")->click();
        QVERIFY(!työvoima().isVisible());
        QVERIFY(p_->vorna().isVisible());
    }

    void buttonFontsUnderThePointer()
    {
        avaa();
        valitse("Siivooja");
        auto liiku = [](QWidget* w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        // Before any hover, Command3 is 11.25 points.
        QCOMPARE(nappi("Command3")->font().pointSizeF(), 11.25);
        liiku(nappi("Command3"));
        // The hovered button grows to 12 and its neighbours go to 10.
        QCOMPARE(nappi("Command3")->font().pointSizeF(), 12.0);
        QCOMPARE(nappi("Command5")->font().pointSizeF(), 10.0);
        QCOMPARE(nappi("Command1")->font().pointSizeF(), 10.0);
        liiku(nappi("Command7"));
        // Command7 stays at 10 even under the pointer.
        QCOMPARE(nappi("Command7")->font().pointSizeF(), 10.0);
        QCOMPARE(nappi("Command3")->font().pointSizeF(), 10.0);
        liiku(&työvoima());
        // Over the window itself, the buttons drop to 8 points.
        QCOMPARE(nappi("Command7")->font().pointSizeF(), 8.0);
        QCOMPARE(nappi("Command2")->font().pointSizeF(), 8.0);
    }
};

QTEST_MAIN(TyovoimaTest)
#include "tyovoima_test.moc"
