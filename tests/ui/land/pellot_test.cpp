// The land window: opened from the main window, a land kind picked, bought and sold through the
// message window, the pictures' hover, the Esc rule, the forester's panel and the way back.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "core/state/tables.h"
#include "ui/land/pellot.h"
#include "ui/mainwindow/message.h"
#endif
#include "ui/texts_check.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace vorna;

// Tests for the land window. Each test opens it from the main window's Command[5] and checks the
// areas, buying and selling, hover headers and frames, the Esc handling and the forester's panel.
class PellotTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;
    // Texts of the notices closed by suljeViesti, in order; cleared in init.
    QStringList viestit_;

    Pellot& pellot() { return p_->s->ikkunat().hae<Pellot>(); }
    template <class W = QWidget>
    W* osa(const char* nimi) { return pellot().findChild<W*>(QString::fromUtf8(nimi)); }
    QString teksti(const char* nimi) { return osa<QLabel>(nimi)->text(); }
    void klikkaa(const char* nimi) { QTest::mouseClick(osa(nimi), Qt::LeftButton); }
    void paina(const char* nimi) { osa<QPushButton>(nimi)->click(); }
    // A move event at (5, 5) with no button held, which is enough to trigger a control's hover
    // handling.
    void liiku(QWidget* w)
    {
        // The global position is mapped from the same local point, so both coordinates agree.
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A hovered picture shows a Box frame; any other frame shape counts as not highlighted.
    bool kehys(const char* nimi) { return osa<QLabel>(nimi)->frameShape() == QFrame::Box; }
    void avaa()
    {
        p_->vorna().Command[5]->click();
        QCOMPARE(p_->s->pohja().nykyinen(), &pellot());
    }
    // The next notice is closed once it is open; the land window waits disabled under it.
    void suljeViesti()
    {
        // Armed before the press that raises the notice. Unlike the sowing window's refusal, here
        // the land window must be disabled while the notice is open.
        QTimer::singleShot(10, [this] {
            Message& w = p_->s->ikkunat().hae<Message>();
            QVERIFY(w.isVisible());
            QVERIFY(!pellot().isEnabled());
            viestit_ << w.Txt[0]->text();
            w.sulje->click();
        });
    }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        p_->m().Vaikeustaso = 1;
        AsetaPerusHinnat(p_->s->peli());
        // 200000 pays for one purchase of 10 ha at 12000 (120000) but not a second one from the
        // remaining 80000.
        p_->m().Raha = 200000;
        p_->m().MetsääJäljellä = 100;
        viestit_.clear();
    }
    void cleanup() { p_.reset(); }

    void openedFromTheMenuWithTheAreas()
    {
        p_->m().Metsä = 4;
        p_->m().Laidunmaa = 2;
        p_->m().MetsääJäljellä = 37;
        pellot().näytäKylvöJaNosto(true, true); // no field: the opening hides both
        avaa();
        QCOMPARE(teksti("otsikko"), QString("Maa-alueet"));
        QCOMPARE(teksti("metsäz"), QString("4"));
        QCOMPARE(teksti("Peltoz"), QString("0"));
        QCOMPARE(teksti("Laidunz"), QString("2"));
        QCOMPARE(teksti("puutaz"), QString("37"));
        // Opening hides the info panel, the forester's panel and both field pictures when there is
        // no field.
        for (const char* piilossa : {"akkuna", "MetsuriValikko", "MetsuriKuva", "Image4", "Image5"})
            QVERIFY2(!osa(piilossa)->isVisible(), piilossa);
        for (const char* näkyvä : {"Image1", "Image2", "Image3", "Image6", "Command1"})
            QVERIFY2(osa(näkyvä)->isVisible(), näkyvä);
        // The Back button takes the focus on opening.
        QCOMPARE(p_->s->pohja().pinta()->focusWidget(), osa("Command1"));
    }

    void pickBuyAndSellAField()
    {
        p_->m().KäytäLannoitetta = true;
        p_->m().PeltoKkTuotto = 55;
        avaa();
        // Image2 is the field: price 12000; the monthly yield shows the 55 set above.
        klikkaa("Image2");
        QVERIFY(osa("akkuna")->isVisible());
        QCOMPARE(teksti("otsikko2"), QString("Pelto"));
        QVERIFY(teksti("info").startsWith("Tuottaa viljaa."));
        QCOMPARE(teksti("hinta"), QString("12000"));
        QCOMPARE(teksti("määrä"), QString("1"));
        QCOMPARE(teksti("KK_Tuotto"), QString("55"));
        // The manure-use note is visible because KäytäLannoitetta is set.
        QVERIFY(osa("Lisäkäyttö")->isVisible());
        // One press takes the amount from 1 to 10, so the total is 10 × 12000 = 120000.
        paina("plus");
        QCOMPARE(teksti("määrä"), QString("10"));
        QCOMPARE(teksti("yhteensä"), QString("120000"));
        // Buying adds 10 ha and leaves 200000 − 120000 = 80000; the land tax shown becomes 10.
        paina("Command7");
        QCOMPARE(p_->m().Pelto, 10.0f);
        QCOMPARE(p_->m().Raha, 80000.0f);
        QCOMPARE(teksti("Peltoz"), QString("10"));
        QCOMPARE(teksti("Maavero"), QString("10"));

        // Too little cash: the notice, nothing changes.
        suljeViesti();
        paina("Command7");
        QCOMPARE(viestit_.size(), 1);
        QVERIFY(viestit_[0].startsWith("Ei sinulla ole varaa"));
        QCOMPARE(p_->m().Pelto, 10.0f);
        QVERIFY(pellot().isEnabled());

        // Selling gives back all 10 ha at the same price, restoring 200000 and a tax of 0.
        paina("Command8");
        QCOMPARE(p_->m().Pelto, 0.0f);
        QCOMPARE(p_->m().Raha, 200000.0f);
        QCOMPARE(teksti("Maavero"), QString("0"));
        // With no field left, a second sale raises the not-enough-to-sell notice.
        suljeViesti();
        paina("Command8");
        QCOMPARE(viestit_.last(), QString("Ei sinulla ole tarpeeksi myytävää."));
    }

    void pickStaysAndTheOpeningRefreshesItsTax()
    {
        p_->m().Laidunmaa = 30;
        avaa();
        // Image6 is pasture. With 30 ha its tax shows 9, it has no monthly yield and the manure
        // note is hidden.
        klikkaa("Image6");
        QCOMPARE(teksti("Maavero"), QString("9"));
        QCOMPARE(teksti("KK_Tuotto"), QString("-"));
        QVERIFY(!osa("Lisäkäyttö")->isVisible());
        paina("Command1");
        QCOMPARE(p_->s->pohja().nykyinen(), &p_->vorna());
        p_->m().Laidunmaa = 40;
        // Reopening keeps the picked kind but closes its panel, and recomputes the tax for the new
        // 40 ha.
        avaa();
        QVERIFY(!osa("akkuna")->isVisible());
        QCOMPARE(teksti("otsikko2"), QString("Laidunmaa"));
        QCOMPARE(teksti("Maavero"), QString("16"));
    }

    void hoverFramesAndHeader()
    {
        avaa();
        // Each hovered picture sets the header and takes the Box frame from the previously framed
        // land picture.
        liiku(osa("Image1"));
        QCOMPARE(teksti("otsikko"), QString("Maa-alue : Metsä"));
        QVERIFY(kehys("Image1"));
        liiku(osa("Image3"));
        QCOMPARE(teksti("otsikko"), QString("Maa-alue : Joutomaa"));
        QVERIFY(kehys("Image3") && !kehys("Image1"));
        liiku(osa("Image6"));
        QVERIFY(kehys("Image6") && !kehys("Image3"));
        liiku(osa("Image4")); // the sowing picture's hover leaves the pasture's frame
        QCOMPARE(teksti("otsikko"), QString("Kylvää pellot"));
        QVERIFY(kehys("Image4") && kehys("Image6"));
        // Moving over the window's background clears the header and every frame.
        liiku(&pellot());
        QCOMPARE(teksti("otsikko"), QString());
        for (const char* nimi : {"Image1", "Image3", "Image4", "Image6"})
            QVERIFY2(!kehys(nimi), nimi);
    }

    void fixedTextsTipsAndHoverHeaders()
    {
        // A sawmill and a forester are both set so that the forester's picture is present.
        p_->m().Rakennus[RakennusLaji::Saha] = 1;
        p_->m().Työntekijät[TyöntekijäLaji::Metsuri] = 1;
        avaa();
        VERTAA_TEKSTIT(pellot(), {
            {"Label5", "Kpl Hinta :"}, {"Label6", "Määrä :"}, {"Label7", "Yhteensä :"}, {"Label8", "Maavero/kk :"},
            {"Label9", "Tämän kk:n tuotto:"}, {"Command7", "Osta"}, {"Command8", "Myy"}, {"plus", "+"}, {"miinus", "-"},
            {"Command1", "Takaisin"}, {"Label11", "Puuta/Hakkuu          %"}, {"Metsitä", "Istuta automaattisesti"},
            {"Lisäkäyttö", nullptr,
             "Peltosi kasvuun käytetään lantaan. Voit säätää lannan käyttöä tuotteet valikosta."},
        });
        const std::pair<const char*, const char*> otsikot[] = {
            {"Image1", "Maa-alue : Metsä"}, {"Image2", "Maa-alue : Pelto"}, {"Image3", "Maa-alue : Joutomaa"},
            {"Image6", "Maa-alue : Laidunmaa"}, {"Image4", "Kylvää pellot"}, {"Image5", "Korjaa sato pelloilta"},
            {"MetsuriKuva", "Metsurin toimet"},
        };
        // Each picture's hover writes its own header.
        for (auto [kuva, otsikko] : otsikot) {
            liiku(osa(kuva));
            QCOMPARE(teksti("otsikko"), QString::fromUtf8(otsikko));
        }
        klikkaa("MetsuriKuva");
        QCOMPARE(teksti("info2"), QString("Kun metsurisi on hakannut metsästäsi puita, voi se istuttaa metsää takaisin. "
                                          "Istutus maksaa 1000 / hehtaari. Jokainen metsuri voi istuttaa 1 hehtaarin "
                                          "/ kk metsää."));
    }

    // Esc closes the open panels first and then the window, but only when it arrives at the
    // controls that handle it.
    void escClosesThePanelsThenTheWindow()
    {
        p_->m().Rakennus[RakennusLaji::Saha] = 1;
        p_->m().Työntekijät[TyöntekijäLaji::Metsuri] = 1;
        avaa();
        klikkaa("Image1");
        klikkaa("MetsuriKuva");
        QVERIFY(osa("akkuna")->isVisible() && osa("MetsuriValikko")->isVisible());
        QTest::keyClick(osa("Command7"), Qt::Key_Escape); // not a control of the rule
        QVERIFY(osa("akkuna")->isVisible());
        QTest::keyClick(osa("Command1"), Qt::Key_Escape);
        // The Esc on Back closed the panels only; the window itself is still open.
        QVERIFY(!osa("akkuna")->isVisible() && !osa("MetsuriValikko")->isVisible());
        QVERIFY(pellot().isVisible());
        // A second Esc on Back leaves the window and returns to the main window.
        QTest::keyClick(osa("Command1"), Qt::Key_Escape);
        QCOMPARE(p_->s->pohja().nykyinen(), &p_->vorna());
    }

    void forestersPanelSetsTheReplanting()
    {
        avaa();
        // Without a sawmill and foresters, the forester's picture stays hidden.
        QVERIFY(!osa("MetsuriKuva")->isVisible());
        paina("Command1");
        p_->m().Rakennus[RakennusLaji::Saha] = 1;
        p_->m().Työntekijät[TyöntekijäLaji::Metsuri] = 2;
        avaa();
        QVERIFY(osa("MetsuriKuva")->isVisible());
        liiku(osa("MetsuriKuva"));
        QCOMPARE(teksti("otsikko"), QString("Metsurin toimet"));
        QVERIFY(kehys("MetsuriKuva"));
        klikkaa("MetsuriKuva");
        QVERIFY(osa("MetsuriValikko")->isVisible());
        QCOMPARE(teksti("MetsuriOtsikko"), QString("Metsurin tehtävät :"));
        QVERIFY(teksti("info2").startsWith("Kun metsurisi on hakannut"));
        // Ticking the box writes straight into the game state's replanting setting.
        klikkaa("Metsitä");
        QVERIFY(p_->m().Pellot.Metsitä);
        // A second click on the picture hides the panel again.
        klikkaa("MetsuriKuva");
        QVERIFY(!osa("MetsuriValikko")->isVisible());

        // A load that unticks the setting: the box shows it at the next opening.
        paina("Command1");
        // Opening reads the setting back into the checkbox, so a change made outside the window
        // shows up.
        p_->m().Pellot.Metsitä = false;
        avaa();
        QVERIFY(!osa<QCheckBox>("Metsitä")->isChecked());
    }
};

QTEST_MAIN(PellotTest)
#include "pellot_test.moc"
