// The equipment window opened from the main window: the star lock of its menu button, the views,
// buying and selling the tractor, the name without an item, and a notice that holds the window.
// Optionally saves a screenshot (VORNA_SCREENSHOT=file.png).
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "ui/buildings/tarvikkeet.h"
#include "ui/mainwindow/message.h"
#include "support/last_entry.h"
#endif
#include "ui/texts_check.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace vorna;

// Each case opens the equipment window on a fresh game. Rows are chosen by clicking them, as a
// player would, rather than by setting the selection.
class TarvikkeetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;

    // The equipment window from the registry, the same one the main window's button opens.
    Tarvikkeet& ikkuna() { return p_->s->ikkunat().hae<Tarvikkeet>(); }
    template <class W = QLabel>
    W* osa(const char* nimi) { return ikkuna().findChild<W*>(QString::fromUtf8(nimi)); }
    QString teksti(const char* nimi) { return osa(nimi)->text(); }
    QPushButton* nappi(const char* nimi) { return osa<QPushButton>(nimi); }
    QListWidget* lista() { return osa<QListWidget>("Lista"); }
    // Command[9] of the main window opens the equipment window; with the star system on, the
    // button waits for a star.
    void avaa() { p_->vorna().Command[9]->click(); }
    // A click on the list's entry `nimi`.
    void valitse(const QString& nimi)
    {
        // The entry must appear exactly once. If the comparison fails it returns from this helper
        // only, and the case goes on.
        const auto rivit = lista()->findItems(nimi, Qt::MatchExactly);
        QCOMPARE(rivit.size(), 1);
        const QRect paikka = lista()->visualItemRect(rivit[0]);
        // Item clicks go to the list's viewport, at the centre of the row's visual rectangle.
        QTest::mouseClick(lista()->viewport(), Qt::LeftButton, {}, paikka.center());
    }
    // The texts of the current view's rows, in display order.
    QStringList rivit()
    {
        QStringList r;
        for (int i = 0; i < lista()->count(); ++i)
            r << lista()->item(i)->text();
        return r;
    }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        // 150000 covers the 100000 tractor and leaves 50000 to check after buying it.
        p_->m().Raha = 150000;
        // Fills the equipment lists so the views have rows to show.
        alustaTarvikelistat(p_->m().Tarvikkeet);
    }
    void cleanup() { p_.reset(); }

    void fixedTextsAndTips()
    {
        avaa();
        VERTAA_TEKSTIT(ikkuna(), {
            {"Command1", "Sulje", "Palaa takaisin alkuvalikkoon"}, {"Command2", "Työkoneet", "Maatalous koneet"},
            {"Command3", "Lisälaitteet", "Lisälaitteet tuovat tehoa lisätehoa tuotantoon"},
            {"Command4", "Tarvikkeet", "Tarvikkeet auttavat elämän arkisissa askareissa"},
            {"Command6", "Ostetut laitteet", "Omistamasi laitteet"}, {"Command5", "Osta", "Ostaa valitun tuotteen"},
            {"Lista", nullptr, "Tarvikkeiden lista"}, {"tn", "Tuote :"},
            {"info2", nullptr, "Lisätietoa valitsemastasi tarvikkeesta"}, {"Hinta2", nullptr, "Tuotteen hinta"},
            {"Label3", "Tarvikkeet ja työkoneet"},
        });
        nappi("Command6")->click();
        // In the owned-items view the same button turns into the sell button.
        VERTAA_TEKSTIT(ikkuna(), {{"Command5", "Myy", "Myy valitun tuotteen"}});
    }

    void menuButtonWaitsForTheFirstStar()
    {
        Vorna& v = p_->vorna();
        p_->m().TähtiJärjestelmä = true;
        // aktivoitu re-reads the state, so the button is checked after every change to the stars.
        v.aktivoitu();
        QVERIFY(!v.Command[9]->isEnabled());
        p_->m().Tähdet = 1;
        v.aktivoitu();
        QVERIFY(v.Command[9]->isEnabled());
    }

    void buyingAndSellingTheTractorMovesTheCash()
    {
        avaa();
        QVERIFY(ikkuna().isVisible());
        QVERIFY(!osa("akkuna")->isVisible());
        nappi("Command2")->click();
        QVERIFY(osa("akkuna")->isVisible());
        QCOMPARE(teksti("otsikko"), QString("Työkoneet, älkää ostako näitä (kesken)"));
        // The machines view lists seven rows.
        QCOMPARE(rivit().size(), 7);
        valitse("Traktori");
        QCOMPARE(teksti("tn"), QString("Traktori"));
        QCOMPARE(teksti("hinta"), QString("100000"));
        QCOMPARE(teksti("Hinta2"), QString("100000"));
        QVERIFY(teksti("info2").startsWith("Traktori on joka maatilan pakko hankinta."));
        QVERIFY(nappi("Command5")->isEnabled());
        nappi("Command5")->click();
        QCOMPARE(p_->m().Raha, 50000.0f);
        QVERIFY(p_->m().OmatTarvikkeet[Tarvike::Traktori]);
        // A bought machine leaves the buy list. Nothing is selected afterwards, so the price shows
        // 0 and buying is disabled.
        QVERIFY(!rivit().contains("Traktori"));
        QCOMPARE(teksti("hinta"), QString("0"));
        QVERIFY(!nappi("Command5")->isEnabled());

        nappi("Command6")->click();
        QCOMPARE(rivit(), QStringList{"Traktori"});
        QCOMPARE(nappi("Command5")->text(), QString("Myy"));
        valitse("Traktori");
        // Selling pays 75000, three quarters of the 100000 price, so cash goes 50000 → 125000.
        QCOMPARE(teksti("hinta"), QString("75000"));
        nappi("Command5")->click();
        QCOMPARE(p_->m().Raha, 125000.0f);
        QVERIFY(!p_->m().OmatTarvikkeet[Tarvike::Traktori]);
        QVERIFY(rivit().isEmpty());
        nappi("Command2")->click();
        // After the sale the tractor is back in the machines view, as its last row.
        QCOMPARE(test::viimeinen(rivit()), QString("Traktori"));

        nappi("Command1")->click();
        QVERIFY(!ikkuna().isVisible() && p_->vorna().isVisible());
        avaa();
        // On reopening, no view is chosen yet.
        QVERIFY(!osa("akkuna")->isVisible()); // the panel waits for a view button
    }

    void auraCannotBeBought()
    {
        avaa();
        nappi("Command2")->click();
        valitse("Aura");
        QCOMPARE(teksti("hinta"), QString("0"));
        // Aura shows no price or info, and the buy button stays off.
        QVERIFY(teksti("info").isEmpty());
        QVERIFY(!nappi("Command5")->isEnabled());
        QVERIFY(p_->m().Tarvikkeet.Tavarat.empty());
    }

    void noticeHoldsTheWindow()
    {
        // With 1000 in cash, the 15000 churn cannot be bought. The notice shows the 14000
        // shortfall.
        p_->m().Raha = 1000;
        avaa();
        nappi("Command3")->click();
        valitse("Kirnu");
        bool katsottu = false;
        // Runs while the buy click below is held by the notice. While the notice shows, the window
        // is disabled, so a second press adds nothing; closing the notice lets the first click
        // return.
        QTimer::singleShot(20, [&] {
            auto& viesti = p_->s->ikkunat().hae<Message>();
            QVERIFY(viesti.isVisible());
            QVERIFY(!ikkuna().isEnabled());
            QTest::mouseClick(nappi("Command5"), Qt::LeftButton); // a second press waits with the window
            viesti.sulje->click();
            katsottu = true;
        });
        nappi("Command5")->click();
        // katsottu proves the timer ran before the click returned.
        QVERIFY(katsottu);
        QVERIFY(ikkuna().isEnabled());
        QCOMPARE(p_->m().Raha, 1000.0f);
        QCOMPARE(p_->m().ViestiTeksti, std::string("Rahasi eivät riitä!\n\nRahatilanteesi on 1000\nTarvike maksaa 15000\n"
                                                   "Sinulta puuttuu 14000"));
        QVERIFY(!p_->m().OmatTarvikkeet[Tarvike::Kirnu]);

        if (const QByteArray kuva = qgetenv("VORNA_SCREENSHOT"); !kuva.isEmpty())
            QVERIFY(p_->s->pohja().grab().save(QString::fromLocal8Bit(kuva)));
    }
};

QTEST_MAIN(TarvikkeetTest)
#include "tarvikkeet_test.moc"
