// The charts window: opened from the menu with its time axis, a chart drawn on the canvas at its
// computed points, the product listing's red lines, the report picture or its notice, Esc and the
// buttons' fonts under the pointer.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "core/status/charts.h"
#include "platform/fonts.h"
#include "support/scripted_ui.h"
#include "ui/status/kayrat.h"
#endif
#include "ui/texts_check.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using namespace vorna;

// Each test drives the charts window inside a fresh game window. The helpers look the window and
// its children up by object name on every call, and callers dereference what they find directly,
// so every name a test uses must exist on the window.
class KayratTest : public QObject {
    Q_OBJECT

private:
    // Made in init and dropped in cleanup, so each test starts from the state test::Peliikkuna
    // sets up and no chart data carries over between tests.
    std::unique_ptr<test::Peliikkuna> p_;

    // Fetched from the window registry on each call rather than kept, so it always follows the
    // current game window.
    Käyrät& käyrät() { return p_->s->ikkunat().hae<Käyrät>(); }
    // Defaults to QLabel because most of the children checked are captions; buttons and panels
    // pass their own type.
    template <class W = QLabel>
    W* osa(const char* nimi) { return käyrät().findChild<W*>(nimi); }
    QPushButton* nappi(const char* nimi) { return osa<QPushButton>(nimi); }
    QString teksti(const char* nimi) { return osa(nimi)->text(); }
    // Opens the window the way the player does, through the main window's Stat button. Tests
    // change the date or staff before calling this, because the time axis and the buttons' states
    // are written when the window opens.
    void avaa()
    {
        p_->vorna().Stat->click();
        QCOMPARE(p_->s->pohja().nykyinen(), &käyrät());
    }
    // The colours found on the canvas within `r`.
    QSet<QRgb> värit(const QRect& r)
    {
        // The canvas is converted to an image once per call, and every pixel of the rectangle is
        // read from that copy.
        const QImage kuva = käyrät().kangas().toImage();
        QSet<QRgb> v;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (kuva.rect().contains(x, y))
                    v.insert(kuva.pixel(x, y) & 0xffffff);
        return v;
    }
    // Pure red with no alpha byte, in the same form as the masked colours värit returns.
    static constexpr QRgb punainen = 0xff0000;

private slots:
    void init() { p_ = std::make_unique<test::Peliikkuna>(); }
    void cleanup() { p_.reset(); }

    void fixedTextsAndTips()
    {
        VERTAA_TEKSTIT(käyrät(), { // as the window is made, before an opening writes the time axis
            {"Label1", "Statistiikka"}, {"Taulu", nullptr, "Valitun sektorin statistiikka käyrä"},
            {"otsikko", "Otsikko mitä tuotetta:", "Kyseisen ominaisuuden statistiikka"}, {"vasen", nullptr, "Arvo"},
            {"Maximi", "Maximi", "Kyseisen ominaisuuden korkein arvo"},
            {"Puoli", "Puoliväli", "Kyseisen ominaisuuden keskiarvo"},
            {"Minimi", "Minimi", "Kyseisen ominaisuuden alhaisin arvo"}, {"ala", nullptr, "Aikaväli"},
            {"aika1", "1980", "Vuosi jolloin aloitit pelin"}, {"aika2", "Aikaväli", "Puoliväli ajankulussa"},
            {"aika3", "Nykyhetki", "Tämänhetkinen päivämäärä"},
            {"Command4", "Brutto Liikevaihto", "Tulot ilman maksuja"},
            {"Command5", "Netto Liikevaihto", "Tulot joista on maksettu palkat ja muut laskut"},
            {"Command6", "   Raha   tilanne  ", "Rahatilanteesi"},
            {"Command1", "Palkka maksut", "Kuinka paljon rahaa kuluu palkkojen maksamiseen"},
            {"Command3", "Kaikki eläimet", "Eläinten määrä"},
            {"Command7", "kaikki rakennukset", "Rakennusten yhteis neliöt"}, {"Command8", "Tuotteiden brutto"},
            {"Command9", "Tuotteiden Netto"},
            {"Command10", "Kuukauden vaihde", "Näyttää sinulle viime kuukaudenvaihteen kuukausiraportin"},
            {"Command2", "Sulje"},
            {"KuukaudenvaihdeKuva", nullptr,
             "Viime kuukaudenvaihteen kuukausiraportti. Paina mitä tahansa halutessa takaisin statistiikkaan."},
            {"Ilmoitusteksti", "Kuukausiraportti ei saatavilla, ennen kuukaudenvaihdetta"},
        });
    }

    void openedFromTheMenuWithItsTimeAxis()
    {
        // The date is set before opening. aika1 stays at the game's start, 1.6.1980, aika3 shows
        // today as 7.11.1983, and aika2 shows a year between them.
        p_->m().Päivä = 7;
        p_->m().Kuukausi = 11;
        p_->m().Vuosi = 1983;
        avaa();
        QCOMPARE(teksti("aika1"), QString("1.6.1980"));
        QCOMPARE(teksti("aika2"), QString("1982"));
        QCOMPARE(teksti("aika3"), QString("7.11.1983"));
        // Net turnover is disabled without a bookkeeper. The second half hires one, closes and
        // reopens the window, which shows the staff is read again at each opening.
        QVERIFY(!nappi("Command5")->isEnabled()); // no bookkeeper
        QCOMPARE(teksti("otsikko"), QString("Otsikko mitä tuotetta:"));
        // The canvas and Taulu's contents area have the same size, so each canvas pixel lies on
        // one panel pixel and the segment ends can be looked up directly.
        QCOMPARE(käyrät().kangas().size(), QSize(taulunLeveys, taulunKorkeus));
        QCOMPARE(osa("Taulu")->contentsRect().size(), QSize(taulunLeveys, taulunKorkeus));

        nappi("Command2")->click();
        QCOMPARE(p_->s->pohja().nykyinen(), &p_->vorna());
        p_->m().Työntekijät[TyöntekijäLaji::Kirjanpitäjä] = 1;
        avaa();
        QVERIFY(nappi("Command5")->isEnabled());
    }

    void aChartIsDrawnThroughItsSegmentEnds()
    {
        // Three money values are stored as text. The captions still read 0 to 1000, not the data's
        // range of 100 to 300.
        p_->m().Käyrät.Rahatila = {"100", "300", "200"};
        avaa();
        nappi("Command6")->click();
        QCOMPARE(teksti("otsikko"), QString("Rahatilanteesi"));
        QCOMPARE(teksti("Maximi"), QString("1000;-"));
        QCOMPARE(teksti("Puoli"), QString("500;-"));
        QCOMPARE(teksti("Minimi"), QString("0;-"));
        // The curve starts at the left edge at the first item and passes through each segment's
        // end as the rules work it out (183 pixels apart, 3 units a pixel); the last end lies on
        // the canvas's right edge.
        test::TestPeli laskettu;
        laskettu.m.Käyrät = p_->m().Käyrät;
        // The expected points come from the core's PiirräKuvaaja, run on a separate TestPeli that
        // holds the same chart lists. The test therefore checks that the window draws what the
        // rules compute, without repeating their arithmetic.
        const Kuvaaja k = PiirräKuvaaja(laskettu.p, *kuvaajaListalle("Rahatila"));
        QCOMPARE(k.janat.size(), size_t{3});
        // The box is 2 pixels wide and 3 tall at the left edge around the first segment's start,
        // which allows one pixel of rounding up or down.
        QVERIFY(värit(QRect(0, qRound(k.janat[0].y1) - 1, 2, 3)).contains(punainen));
        for (const Jana& j : k.janat) {
            // x is clamped to taulunLeveys - 1 because the last end lies on the right edge, one
            // column past the last pixel. The failure message gives the point that was checked.
            const QPoint loppu(std::min(j.x2, taulunLeveys - 1), qRound(j.y2));
            QVERIFY2(värit(QRect(loppu - QPoint(1, 1), QSize(3, 3))).contains(punainen),
                     qPrintable(QString("%1,%2").arg(loppu.x()).arg(loppu.y())));
        }
        QVERIFY(!värit(QRect(5, 5, 20, 20)).contains(punainen)); // the grid above the curve

        // The net figures replace the chart; the captions go blank.
        p_->m().Työntekijät[TyöntekijäLaji::Leipuri] = 3;
        p_->m().Palkka[TyöntekijäLaji::Leipuri] = 2000;
        nappi("Command9")->click();
        QCOMPARE(teksti("otsikko"), QString("Viime kk:n tuotteiden netto tulot"));
        QVERIFY(teksti("Maximi").isEmpty() && teksti("Minimi").isEmpty());
        // Listing line k is scanned from y = 2 + (k + 1) * rivi, one row below a heading row. For
        // example, with a line spacing of 13, product 0 is scanned from y 15 to 27.
        const int rivi = QFontMetrics(platform::peliFontti("MS Sans Serif", 8.25)).lineSpacing();
        // The letters' edges are smoothed: a line's colour is its strongest pixels'.
        const auto rivillä = [&](int k, auto ehto) {
            // Only the left half of the canvas is scanned, one line tall.
            const QSet<QRgb> v = värit(QRect(0, 2 + (k + 1) * rivi, taulunLeveys / 2, rivi));
            return std::any_of(v.begin(), v.end(), [&](QRgb c) { return ehto(qRed(c), qGreen(c), qBlue(c)); });
        };
        // The thresholds are loose because smoothing mixes the text colour with the background at
        // the letters' edges.
        const auto punaista = [](int r, int g, int b) { return r > 200 && g < 80 && b < 80; };
        const auto mustaa = [](int r, int g, int b) { return r < 60 && g < 60 && b < 60; };
        QVERIFY(rivillä(TuoteLaji::Leipä, punaista));
        QVERIFY(rivillä(TuoteLaji::Leivos, punaista));
        QVERIFY(!rivillä(TuoteLaji::Maito, punaista));
        QVERIFY(rivillä(TuoteLaji::Maito, mustaa));
        // No dark pixel on Leipä's line means the whole line is drawn in red, not just part of it.
        QVERIFY(!rivillä(TuoteLaji::Leipä, mustaa));
    }

    void theReportPictureOrItsNotice()
    {
        // This fresh game has no report picture yet, so the notice is expected over the picture.
        avaa();
        auto* kuva = osa("KuukaudenvaihdeKuva");
        nappi("Command10")->click();
        QVERIFY(kuva->isVisible());
        // The picture label covers the whole charts window.
        QCOMPARE(kuva->geometry(), käyrät().rect());
        QVERIFY(osa("Ilmoitusteksti")->isVisible());
        QCOMPARE(teksti("Ilmoitusteksti"), QString("Kuukausiraportti ei saatavilla, ennen kuukaudenvaihdetta"));
        // A click on the picture closes it, just as a key press does below.
        QTest::mouseClick(kuva, Qt::LeftButton);
        QVERIFY(!kuva->isVisible());

        // Once the label holds a picture, opening it again hides the notice.
        QPixmap sivu(800, 600);
        sivu.fill(Qt::white);
        kuva->setPixmap(sivu);
        nappi("Command10")->click();
        QVERIFY(kuva->isVisible() && !osa("Ilmoitusteksti")->isVisible());
        QTest::keyClick(kuva, Qt::Key_A); // any key goes back to the charts
        QVERIFY(!kuva->isVisible());
        QCOMPARE(p_->s->pohja().nykyinen(), &käyrät());
    }

    void escOnAButtonOrPanelCloses()
    {
        avaa();
        QTest::keyClick(nappi("Command10"), Qt::Key_Escape); // this one has no key rule
        QCOMPARE(p_->s->pohja().nykyinen(), &käyrät());
        // Escape on a button that has a key rule, on the chart panel and on the axis label each
        // closes the window to the main window. avaa reopens it so the next name starts on the
        // charts again.
        for (const char* nimi : {"Command6", "Taulu", "ala"}) {
            QTest::keyClick(osa<QWidget>(nimi), Qt::Key_Escape);
            QCOMPARE(p_->s->pohja().nykyinen(), &p_->vorna());
            avaa();
        }
    }

    void buttonFontsUnderThePointer()
    {
        avaa();
        // Sends a mouse move at (5, 5) straight to the widget, with its matching global position,
        // so hover fonts change without moving the real cursor.
        auto liiku = [](QWidget* w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        const auto koko = [&](const char* n) { return nappi(n)->font().pointSizeF(); };
        liiku(nappi("Command6"));
        // The hovered button grows to 10, its neighbour Command10 shrinks to 8, and Command4 stays
        // at 8.25.
        QCOMPARE(koko("Command6"), 10.0);
        QCOMPARE(koko("Command10"), 8.0);
        QCOMPARE(koko("Command4"), 8.25); // not a neighbour
        // The label keeps its padded spaces; simplified() compares only its words.
        QCOMPARE(nappi("Command6")->text().simplified(), QString("Raha tilanne"));
        liiku(nappi("Command2"));
        QCOMPARE(koko("Command2"), 12.0);
        QCOMPARE(koko("Command6"), 8.0);
        // Moving onto the window's own background brings Command2 down from 12 to 10, while
        // buttons already at 8 stay there.
        liiku(&käyrät());
        QCOMPARE(koko("Command2"), 10.0);
        QCOMPARE(koko("Command4"), 8.0); // put down by the close button's hover: stays
        QCOMPARE(koko("Command8"), 8.25); // only the larger ones come down
    }
};

QTEST_MAIN(KayratTest)
#include "kayrat_test.moc"
