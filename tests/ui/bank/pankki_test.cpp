// The bank window: the loan and deposit panel in its two modes, the insurance boxes with their
// figures (also after a load), the market price list on the report window, and Esc.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "core/state/save_game.h"
#include "ui/bank/pankki.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/report.h"
#endif
#include "ui/texts_check.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>

using namespace vorna;

class PankkiTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;
    // Texts of the notices answered by vastaa, in the order they came.
    QStringList viestit_;

    Pankki& pankki() { return p_->s->ikkunat().hae<Pankki>(); }
    template <class W = QWidget>
    W* osa(const char* nimi) { return pankki().findChild<W*>(QString::fromUtf8(nimi)); }
    QPushButton* nappi(const char* nimi) { return osa<QPushButton>(nimi); }
    QString teksti(const char* nimi) { return osa<QLabel>(nimi)->text(); }
    void avaa()
    {
        // Main-window button 6 opens the bank.
        p_->vorna().Command[6]->click();
        QCOMPARE(p_->s->pohja().nykyinen(), &pankki());
    }
    // The next notice is answered once it is open.
    void vastaa()
    {
        // Armed before the click that raises the notice: the tests read viestit_ right after that
        // click, so the lambda runs inside it, checks that the bank is disabled while the notice
        // is open, records the notice's first text and closes it.
        QTimer::singleShot(10, [this] {
            Message& w = p_->s->ikkunat().hae<Message>();
            QVERIFY(w.isVisible());
            QVERIFY(!pankki().isEnabled());
            viestit_ << w.Txt[0]->text();
            w.sulje->click();
        });
    }
    // Sends Escape to the named child widget of the bank.
    void esc(const char* nimi) { QTest::keyClick(osa(nimi), Qt::Key_Escape); }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        Muuttujat& m = p_->m();
        // Difficulty, cash and building sizes are fixed so the loan limit and the insurance
        // figures come out as the numbers the tests expect.
        m.Vaikeustaso = 1;
        m.Raha = 5000;
        m.NavetanKoko = 6;
        m.SiilonKoko = 100;
        m.VarastonKoko = 100;
        viestit_.clear();
    }
    void cleanup() { p_.reset(); }

    void fixedTextsPanelTextsAndInsuranceInfo()
    {
        avaa();
        VERTAA_TEKSTIT(pankki(), {
            {"Command1", "Sulje"}, {"Command2", "Ota lainaa"}, {"Command3", "Maksa lainat"},
            {"Command4", "Talleta rahaa"}, {"Command5", "Nosta talletukset"}, {"Command6", "Pörssikurssit"},
            {"vaku", "Vakuutukset"}, {"Label1", "Lainaa : Tilillä :"},
            {"textihomma", "Takaisinmaksuun aikaa:             kk"}, {"otsikko", "Lainaa vai talletus?"},
            {"Label2", "Valitse haluamasi summa:"}, {"summa", "1000"}, {"txt1", "Lainan maksuaika :"},
            {"Command9", "<"}, {"Command10", ">"}, {"txt2", "Lainan korkoprosentti :                  %"},
            {"Command8", "Valmis"}, {"Command7", "Sulje"}, {"Label3", "Vakuutus sopimus"},
            {"Label4", "Rastita haluamasi vakuutukset listalta."},
            {"VakuutusEläin", "Eläinvakuutus tautien varalta"}, {"VakuutusPalo", "Luonnonvoima- ja palovakuutus"},
            {"VakuutusTyö", "Tapaturmavakuutus työntekijöille"}, {"VakuutusVarkaus", "Varkaus- ja ilkivaltavakuutus"},
            {"VakuutusTarvike", "Vakuutus tarvikkeille ja konerikoille"}, {"kk(0)", "/ kk"}, {"kk(4)", "/ kk"},
            {"Label5", "Vakuutusmaksut yhteensä :                   / kk"}, {"Vakuinfo", "info"},
            {"Command11", "Sulje"},
        });
        // The info text follows the panel's mode, loan or deposit.
        nappi("Command2")->click();
        QCOMPARE(teksti("info"), QString("Ota lainaa. Pankki laskee omaisuuden mukaan maksimi lainasumman. Voit itse "
                                         "valita maksuajan, jonka mukaan määräytyy myös korkoprosentti."));
        nappi("Command4")->click();
        QCOMPARE(teksti("info"), QString("Voit tallentaa käteistäsi tilille, jossa se nousee 3% korkoa."));
        nappi("vaku")->click();
        const std::pair<const char*, const char*> infot[] = {
            {"VakuutusEläin", "Tämä vakuutus korvaa eläinten tapaturmaisen kuoleman tai sairastumisen."},
            {"VakuutusPalo", "Tämä vakuutus korvaa kaikki luonnonvoimien aiheuttamat tuhot. Esimerkiksi tulipalot ja "
                             "myrskyt."},
            {"VakuutusTyö", "Tämä vakuutus korvaa työntekijöiden työpaikka tapaturmat ja onnettomuudet."},
            {"VakuutusVarkaus", "Tämä vakuutus korvaa aktivistien, sekä varkaiden aiheuttamat vahingot."},
            {"VakuutusTarvike", "Tämä vakuutus korvaa kaikkien tarvikkeiden konerikot, sekä työkoneiden hajoamiset."},
        };
        // Hovering each insurance box replaces the Vakuinfo text with that box's description.
        for (auto [laatikko, info] : infot) {
            QWidget* w = osa(laatikko);
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
            QCOMPARE(teksti("Vakuinfo"), QString::fromUtf8(info));
        }
    }

    void loanPanel()
    {
        avaa();
        QVERIFY(!osa("Lappu")->isVisible() && !osa("VakuLappu")->isVisible());
        QCOMPARE(teksti("lainaz"), QString("0"));
        nappi("Command2")->click();
        QVERIFY(osa("Lappu")->isVisible());
        QCOMPARE(teksti("otsikko"), QString("Ota lainaa"));
        QCOMPARE(osa<QLineEdit>("summa")->text(), QString("1000"));
        QStringList jaksot;
        // Period and rate are recorded before each arrow press and once after: three ">" presses
        // stop at 2 years, and each step up adds one percent from 4.
        for (const char* nuoli : {"Command10", "Command10", "Command10", "Command9"}) {
            jaksot << teksti("aika") + " " + teksti("prossa");
            nappi(nuoli)->click();
        }
        jaksot << teksti("aika") + " " + teksti("prossa");
        QCOMPARE(jaksot, (QStringList{"6 kk 4", "1 vuosi 5", "2 vuotta 6", "2 vuotta 6", "1 vuosi 5"}));

        osa<QLineEdit>("summa")->setText("6181"); // the maximum is Int(206) x 30 = 6180
        // The refusal lowers the sum box to the maximum, so the second Valmis is granted.
        vastaa();
        nappi("Command8")->click();
        QCOMPARE(viestit_, QStringList{"Pankki ei suostu lainaamaan sinulle noin paljoa, miten olisi 6180 ?"});
        QCOMPARE(osa<QLineEdit>("summa")->text(), QString("6180"));
        nappi("Command8")->click();
        QCOMPARE(teksti("info"), QString("Pankki lainasi sinulle juuri 6180 rahaa."));
        QCOMPARE(teksti("lainaz"), QString("6180"));
        // 12 months because the period was left at one year; cash rises to 5000 + 6180 and the
        // rate is that year's 5%.
        QCOMPARE(teksti("Maksuaikaz"), QString("12"));
        QCOMPARE(p_->m().Raha, 11180.0f);
        QCOMPARE(p_->m().LainanKorko, 5.0f);
        QVERIFY(!nappi("Command8")->isEnabled()); // until the panel is closed or opened anew
        nappi("Command7")->click();
        QVERIFY(!osa("Lappu")->isVisible());
        QVERIFY(nappi("Command8")->isEnabled());

        // Repaying the same day takes back exactly the 6180 lent, so cash returns to 5000.
        nappi("Command3")->click(); // the whole loan back
        QCOMPARE(teksti("lainaz"), QString("0"));
        QCOMPARE(teksti("Maksuaikaz"), QString("12")); // until the bank is opened again
        QCOMPARE(p_->m().Raha, 5000.0f);
    }

    void depositPanel()
    {
        avaa();
        nappi("Command4")->click();
        QVERIFY(osa("Lappu")->isVisible());
        QCOMPARE(teksti("otsikko"), QString("Talleta rahaa"));
        for (const char* piilossa : {"txt1", "txt2", "Command9", "Command10", "aika", "prossa"})
            QVERIFY2(!osa(piilossa)->isVisible(), piilossa);
        QCOMPARE(osa<QLineEdit>("summa")->text(), QString("2500"));
        nappi("Command8")->click();
        QCOMPARE(teksti("info"), QString("Talletit tilillesi juuri 2500 rahaa."));
        QCOMPARE(teksti("tiliz"), QString("2500"));
        QVERIFY(nappi("Command8")->isEnabled()); // more deposits can follow
        // After the 2500 deposit only 2500 cash is left, so 2500,5 is refused and the box is reset
        // to 2500.
        osa<QLineEdit>("summa")->setText("2500,5");
        vastaa();
        nappi("Command8")->click();
        QCOMPARE(viestit_, QStringList{"Ei sinulla ole noin paljoa rahaa!"});
        QCOMPARE(osa<QLineEdit>("summa")->text(), QString("2500"));
        nappi("Command5")->click();
        QCOMPARE(teksti("tiliz"), QString("0"));
        QCOMPARE(p_->m().Raha, 5000.0f);

        // At 499 cash, reopening the deposit panel raises a notice instead; Command7 closes the
        // open panel first.
        p_->m().Raha = 499;
        vastaa();
        nappi("Command7")->click();
        nappi("Command4")->click(); // too little cash: the panel does not open
        QCOMPARE(viestit_.last(), QString("Pankki ei ota vastaan pikku summia"));
        QVERIFY(!osa("Lappu")->isVisible());
    }

    void insuranceBoxesRecomputeTheirFigures()
    {
        avaa();
        nappi("vaku")->click();
        QVERIFY(osa("VakuLappu")->isVisible());
        QCOMPARE(teksti("VakuPalo"), QString("33"));
        QCOMPARE(teksti("VakuVarka"), QString("11"));
        QCOMPARE(teksti("Vakusummaz"), QString("0"));
        QTest::mouseClick(osa("VakuutusPalo"), Qt::LeftButton);
        QVERIFY(p_->m().Pankki.Vakuutus[VakuutusLaji::Palo]);
        QCOMPARE(teksti("Vakusummaz"), QString("33"));
        // Two bakers make the workers' premium 300, so the total becomes 33 + 300.
        p_->m().Työntekijät[TyöntekijäLaji::Leipuri] = 2;
        QTest::mouseClick(osa("VakuutusTyö"), Qt::LeftButton);
        QCOMPARE(teksti("VakuTyö"), QString("300"));
        QCOMPARE(teksti("Vakusummaz"), QString("333"));

        // A save with other boxes and a bigger barn comes back with its own figures.
        p_->m().Tilanne.Kohde = "Pankki";
        // The snapshot is restored after saving, so the figures seen after loading can only come
        // from the save.
        Muuttujat nyt = p_->m();
        p_->m().Pankki.Vakuutus = {true, false, false, false, false}; // the animals' only
        p_->m().NavetanKoko = 60;
        QVERIFY(TallennaTilanne(p_->s->peli(), p_->s->kansiot()));
        p_->m() = nyt;
        QVERIFY(AvaaTilanne(p_->s->peli(), p_->s->kansiot()));
        // 20 is the animals-only premium with the saved boxes and barn size.
        QCOMPARE(p_->m().Vakuutusmaksut, 20.0f); // recomputed by the load itself
        // The bank is closed and reopened so its boxes and labels are read from the loaded state.
        nappi("Command1")->click();
        avaa();
        QVERIFY(osa<QCheckBox>("VakuutusEläin")->isChecked());
        QVERIFY(!osa<QCheckBox>("VakuutusPalo")->isChecked());
        QCOMPARE(teksti("VakuPalo"), QString("60"));
        QCOMPARE(teksti("Vakusummaz"), QString("20"));
    }

    void priceListTwiceDoesNotAccumulate()
    {
        p_->m().Kurssi[TuoteLaji::Maito] = 19 * 9;
        avaa();
        auto& raportti = p_->s->ikkunat().hae<RaporttiIkkuna>();
        // The font size set here must still apply after each opening of the report.
        raportti.asetaFonttikoko(12);
        // Opened twice: the second opening must show the same 21 lines, so the lines are not added
        // to the earlier ones.
        for (int kerta = 0; kerta < 2; ++kerta) {
            nappi("Command6")->click();
            QVERIFY(raportti.isVisible());
            QVERIFY(!pankki().isEnabled());
            QCOMPARE(raportti.otsikko(), QString(" Pörssikurssit :1.6.1980"));
            QCOMPARE(raportti.rivit().size(), 21);
            QCOMPARE(raportti.rivit()[19], QString("         Keskiarvo : 9"));
            QCOMPARE(raportti.rivit()[20], QString("         Yleinen talousnäkymä : Nousukausi"));
            QCOMPARE(raportti.fonttikoko(), 12.0);
            // The products' colons stand in one column on the page.
            QSet<int> kaksoispisteet;
            // The first 18 lines are the products; the width of the text before each colon is
            // measured in that line's own font, and a single distinct width means the colons line
            // up.
            for (int i = 0; i < 18; ++i) {
                const QString& rivi = raportti.rivit()[i];
                kaksoispisteet << QFontMetrics(raportti.rivienFontit()[i]).horizontalAdvance(rivi.left(rivi.indexOf(':')));
            }
            QCOMPARE(kaksoispisteet.size(), 1);
            // Closing the report enables the bank again and leaves it as the current form.
            raportti.Command1->click();
            QVERIFY(!raportti.isVisible());
            QVERIFY(pankki().isEnabled());
            QCOMPARE(p_->s->pohja().nykyinen(), &pankki());
        }
    }

    void escClosesThePanelsThenTheWindow()
    {
        avaa();
        nappi("vaku")->click();
        // The first Escape closes only the insurance panel; the second, sent to another button,
        // closes the bank and returns to the main window.
        esc("vaku");
        QVERIFY(!osa("VakuLappu")->isVisible());
        QCOMPARE(p_->s->pohja().nykyinen(), &pankki());
        esc("Command2");
        QCOMPARE(p_->s->pohja().nykyinen(), &p_->vorna());
    }
};

QTEST_MAIN(PankkiTest)
#include "pankki_test.moc"
