// The buildings window opened from the main window: star locks on the tiles, an order with its
// days on the tile, the amount buttons, the rate slider, the keys, and a building ordered here
// that the days finish and that then produces. Optionally saves a screenshot
// (VORNA_SCREENSHOT=file.png).
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "ui/buildings/rakennukset.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/report.h"
#endif
#include "ui/texts_check.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

using namespace vorna;

// Each private slot is a test case run with a fresh game built in init and torn down in cleanup,
// so no money, orders or open windows carry over between cases; the helpers below reach the
// buildings window and its children by object name.
class RakennuksetTest : public QObject {
    Q_OBJECT

private:
    // The game under test; recreated before every case and reset after it, so each case starts
    // from the values set in init.
    std::unique_ptr<test::Peliikkuna> p_;

    // Looks the buildings window up through the game's window registry, so every helper works on
    // the same instance the main window opens.
    Rakennukset& ikkuna() { return p_->s->ikkunat().hae<Rakennukset>(); }
    // Defaults to QLabel so that osa and teksti read label text directly; buttons and scroll bars
    // pass their own type. The name must match an existing child, because findChild gives null
    // when none matches and teksti uses the result unchecked.
    template <class W = QLabel>
    W* osa(const char* nimi) { return ikkuna().findChild<W*>(QString::fromUtf8(nimi)); }
    QString teksti(const char* nimi) { return osa(nimi)->text(); }
    // Sends a left click at the widget's centre, so the window's own click handling runs just as
    // it would for a player.
    void klikkaa(const char* nimi) { QTest::mouseClick(osa<QWidget>(nimi), Qt::LeftButton); }
    Rakennukset& avaa()
    {
        // Command[2] of the main window is the button that opens this window, as the visibility
        // checks in the cases bear out.
        p_->vorna().Command[2]->click();
        return ikkuna();
    }
    // While it lives, every notice of the message window is closed.
    std::unique_ptr<QTimer> suljeViestit()
    {
        // The caller must keep the returned timer alive, held here as sulje; destroying it stops
        // the polling.
        auto t = std::make_unique<QTimer>();
        // The timer fires only while events are processed, so it can answer a notice that holds
        // the click that opened it, which then returns.
        connect(t.get(), &QTimer::timeout, [this] {
            // olemassa is used and its result null-checked, so a tick before the message window
            // exists does nothing.
            auto* viesti = static_cast<Message*>(p_->s->ikkunat().olemassa(Message::Nimi));
            if (viesti && viesti->isVisible())
                (viesti->ei->isVisible() ? viesti->ei : viesti->sulje)->click();
        });
        t->start(5);
        return t;
    }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        // Enough cash for the mill at 9000, which leaves the 91000 that
        // orderingTheMillShowsItsDays checks.
        p_->m().Raha = 100000;
        // The barn size set here is the 6 that lockedTilesShowTheLockAtNoStars reads back from
        // navettaz.
        p_->m().NavetanKoko = 6;
        p_->m().SiilonKoko = 100;
        p_->m().VarastonKoko = 1000;
        p_->m().Lämpötila = 20;
    }
    void cleanup() { p_.reset(); }

    void fixedTextsTipsAndHelp()
    {
        // Help is turned on so the Ohje label is shown and its texts can be compared.
        p_->m().Ohjeet = true;
        avaa();
        const char* kesto = "Laajennuksen kesto";
        VERTAA_TEKSTIT(ikkuna(), {
            {"RakenneNavettaz", nullptr, kesto}, {"RakenneSiiloz", nullptr, kesto}, {"RakenneVarastoz", nullptr, kesto},
            {"RakenneSahaz", nullptr, kesto}, {"RakenneKasvihuonez", nullptr, kesto}, {"RakenneMeijeriz", nullptr, kesto},
            {"RakenneMyllyz", nullptr, kesto}, {"RakenneOmpelimoz", nullptr, kesto}, {"RakenneLeipomoz", nullptr, kesto},
            {"RakenneTeurastamoz", nullptr, kesto}, {"RakenneRehuntuotantoz", nullptr, kesto},
            {"RakenneHevostalliz", nullptr, kesto}, {"RakenneMarjatarhaz", nullptr, kesto},
            {"RakenneViinitehdasz", nullptr, kesto}, {"RakenneMehiläistarhaz", nullptr, kesto},
            {"RakennePakkaamoz", nullptr, kesto},
            {"Command1", "Takaisin", "Palaa takaisin päävalikkoon"}, {"aihe", " Rakennukset:"}, {"Kohde", "Rakennus"},
            {"määrä", "1"}, {"Kesto", "0", "Kuinka kauan rakentaminen tulee kestämään"},
            {"Label1", "Rakennus :                 päivää"}, {"hintanäky", nullptr, "Kyseisen rakennuksen/laajennuksen hinta"},
            {"Label3", "Hinta :"}, {"määräplus", "+", "Lisää urakan määrää"}, {"määrämiinus", "-", "Vähentää urakan määrää"},
            {"Command2", "Rakenna", "Rakentaa valitun määrän rakennusta"},
            {"Laajennus", nullptr, "Ilmoittaa kuinka monta kertaa voit laajentaa sahaa"},
            {"LaajennusTeksti", "Rakennuksen koko : ", "Rakennuksen laajentamisen määrä"},
            {"Tuotanto_txt", "Tuotanto :               %",
             "Tuotannon rajoittamista kannattaa hyödyntää, jos olet tehnyt raaka-aineesta sopimuksen."},
            {"Tuote1", nullptr, "Raaka-aine"}, {"Tuote2", nullptr, "Jalostustuote"},
            {"Ohje", "Rakennus valikossa voit ostaa jalostamoja sekä muita rakennuksia, jotka parantavat tuotantoa tai "
                     "tekevät tietyn tuotteen tuotannon mahdolliseksi."},
        });
        // Builds a move event with a real global position from mapToGlobal; sendEvent delivers it
        // at once, so the labels can be read right after.
        auto liiku = [](QWidget* w) {
            QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        };
        liiku(osa<QWidget>("Picture14"));
        // Hovering a tile replaces the heading and the help text with that building's own.
        QCOMPARE(teksti("aihe"), QString("Rakennus : Viinin valmistamo"));
        QVERIFY(teksti("Ohje").startsWith("Viinin valmistamo jatkojalostaa marjasi viiniksi."));
        liiku(&ikkuna());
        // After leaving the tiles the heading reads "Rakennukset : ", not the " Rakennukset:" the
        // window opens with, so both strings are checked.
        QCOMPARE(teksti("aihe"), QString("Rakennukset : "));
    }

    void lockedTilesShowTheLockAtNoStars()
    {
        // The star system is switched on while no stars are set in this case, which locks the
        // tiles listed below.
        p_->m().TähtiJärjestelmä = true;
        // Index 0 holds the days left on a silo order. The tile shows them as "12päivää", with no
        // space.
        p_->m().Rakennustyö[RakennusTyöKohde::Siilo][0] = 12;
        avaa();
        QVERIFY(ikkuna().isVisible());
        // The order panel akkuna stays hidden until a tile is chosen.
        QVERIFY(!osa("akkuna")->isVisible());
        QCOMPARE(teksti("navettaz"), QString("6"));
        // These thirteen tiles must all show the lock in red. The barn is not locked and shows no
        // label; the silo shows its days.
        for (const char* nimi : {"RakenneSahaz", "RakenneKasvihuonez", "RakenneMeijeriz", "RakenneMyllyz",
                                 "RakenneOmpelimoz", "RakenneLeipomoz", "RakenneTeurastamoz", "RakenneRehuntuotantoz",
                                 "RakenneHevostalliz", "RakenneMarjatarhaz", "RakenneViinitehdasz",
                                 "RakenneMehiläistarhaz", "RakennePakkaamoz"}) {
            QVERIFY2(osa(nimi)->isVisible(), nimi);
            QCOMPARE(teksti(nimi), QString("Lukittu"));
            QVERIFY(osa(nimi)->styleSheet().contains("rgb(255, 0, 0)"));
        }
        QVERIFY(!osa("RakenneNavettaz")->isVisible());
        QCOMPARE(teksti("RakenneSiiloz"), QString("12päivää"));

        // A click on a locked tile's label opens its panel; the order meets the lock.
        auto sulje = suljeViestit();
        klikkaa("RakenneMyllyz");
        QVERIFY(osa("akkuna")->isVisible());
        QCOMPARE(teksti("Kohde"), QString("Mylly"));
        osa<QPushButton>("Command2")->click();
        // Neither cash nor the mill's order days change, so the lock stops the order itself, not
        // just the display.
        QCOMPARE(p_->m().Raha, 100000.0f);
        QCOMPARE(p_->m().Rakennustyö[RakennusTyöKohde::rakennukselle(RakennusLaji::Mylly)][0], int16_t{0});
    }

    void orderingTheMillShowsItsDays()
    {
        avaa();
        // Picture7 is the mill's tile: the order placed from it shows up on RakenneMyllyz.
        klikkaa("Picture7");
        QCOMPARE(teksti("hintanäky"), QString("9000"));
        QCOMPARE(teksti("Kesto"), QString("90"));
        QCOMPARE(osa<QPushButton>("Command2")->text(), QString("Rakenna"));
        // The plus button is disabled for the mill, so only one can be ordered.
        QVERIFY(!osa<QPushButton>("määräplus")->isEnabled());
        osa<QPushButton>("Command2")->click();
        // The tile label turns from hidden to the order's 90 days.
        QCOMPARE(teksti("RakenneMyllyz"), QString("90päivää"));
        QVERIFY(osa("RakenneMyllyz")->isVisible());
        QCOMPARE(p_->m().Raha, 91000.0f);
        // The tax deduction is 900, a tenth of the 9000 price.
        QCOMPARE(p_->m().Verovähennykset, 900);
        QVERIFY(osa<QPlainTextEdit>("info")->toPlainText().startsWith("Rakennusmääräys kyseisestä rakennuksesta annettu."));
        QCOMPARE(p_->vorna().Rahaz->text().isEmpty(), false);
    }

    void amountButtonsStepTheBarn()
    {
        avaa();
        klikkaa("Picture1");
        QCOMPARE(teksti("määrä"), QString("1"));
        osa<QPushButton>("määräplus")->click();
        // One press of plus moves the amount from 1 to 10. The price becomes 10 × 2000 = 20000 and
        // the days become 50.
        QCOMPARE(teksti("määrä"), QString("10"));
        QCOMPARE(teksti("hintanäky"), QString("20000"));
        QCOMPARE(teksti("Kesto"), QString("50"));
        osa<QPushButton>("määrämiinus")->click();
        // Minus brings the price back to 2000, the price for one barn.
        QCOMPARE(teksti("hintanäky"), QString("2000"));
        QVERIFY(osa<QPlainTextEdit>("info")->toPlainText().startsWith("Navatta on tila missä kaikki eläimet asustavat."));
    }

    void sliderStoresTheRate()
    {
        // Owning a dairy at rate 100 makes its tile show the slider and the "1 / 5" size.
        p_->m().Rakennus[RakennusLaji::Meijeri] = 1;
        p_->m().TuotantoTaso[TuotantoTasoLaji::Meijeri] = 100;
        avaa();
        klikkaa("Picture6");
        auto* liuku = osa<QScrollBar>("Rakennus_Tuotanto");
        QVERIFY(liuku->isVisible());
        QCOMPARE(teksti("Prosentti"), QString("100"));
        QCOMPARE(teksti("Laajennus"), QString("1 / 5"));
        // The slider counts in tens. Value 7 shows 70 and stores 70 in the model at once, with no
        // confirm button.
        liuku->setValue(7);
        QCOMPARE(teksti("Prosentti"), QString("70"));
        QCOMPARE(p_->m().TuotantoTaso[TuotantoTasoLaji::Meijeri], uint8_t{70});
        klikkaa("Picture5"); // the greenhouse has no rate
        QVERIFY(!liuku->isVisible());
        // Choosing a tile without a rate hides the slider and leaves the dairy's stored rate
        // untouched.
        QCOMPARE(p_->m().TuotantoTaso[TuotantoTasoLaji::Meijeri], uint8_t{70});
    }

    void hoverRaisesTheTileAndWritesItsHelp()
    {
        p_->m().Ohjeet = true;
        avaa();
        QVERIFY(osa("Ohje")->isVisible());
        // Here the event's global position is set equal to its local one; the checks below still
        // hold with that position.
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(osa("Picture14"), &e);
        QCOMPARE(teksti("aihe"), QString("Rakennus : Viinin valmistamo"));
        QVERIFY(teksti("Ohje").startsWith("Viinin valmistamo jatkojalostaa marjasi viiniksi."));
        // A hovered tile gets a frame, which is removed again when the mouse moves onto the window
        // itself.
        QVERIFY(osa("Picture14")->frameShape() != QFrame::NoFrame);
        QCoreApplication::sendEvent(&ikkuna(), &e);
        QCOMPARE(teksti("aihe"), QString("Rakennukset : "));
        QCOMPARE(osa("Picture14")->frameShape(), QFrame::NoFrame);
    }

    void anyKeyOnTakaisinClosesEscElsewhere()
    {
        avaa();
        klikkaa("Picture2");
        // A key other than Escape on the plus button leaves the window open.
        QTest::keyClick(osa<QWidget>("määräplus"), Qt::Key_A);
        QVERIFY(ikkuna().isVisible());
        // Escape on the build button closes the window and shows the main window again.
        QTest::keyClick(osa<QWidget>("Command2"), Qt::Key_Escape);
        QVERIFY(!ikkuna().isVisible());
        QVERIFY(p_->vorna().isVisible());
        avaa();
        // Reopening does not restore the earlier choice; the panel is hidden until a tile is
        // clicked.
        QVERIFY(!osa("akkuna")->isVisible());
        // On the back button any key, here K, closes the window.
        QTest::keyClick(osa<QWidget>("Command1"), Qt::Key_K);
        QVERIFY(!ikkuna().isVisible());
    }

    // Played as a player would: the berry garden ordered in the window, thirty days on, then it bears.
    void orderedBuildingIsFinishedAndProduces()
    {
        // Closes whatever notices the order and the passing days open, so the day clicks are never
        // held up.
        auto sulje = suljeViestit();
        Muuttujat& m = p_->m();
        // One gardener on a pay of 1 is hired for the berry garden; the case expects berries from
        // the built garden.
        m.Työntekijät[TyöntekijäLaji::Puutarhuri] = 1;
        m.Palkka[TyöntekijäLaji::Puutarhuri] = 1;
        avaa();
        // Picture3 is the berry garden's tile: the order from it appears on RakenneMarjatarhaz
        // with 30 days.
        klikkaa("Picture3");
        osa<QPushButton>("Command2")->click();
        QCOMPARE(teksti("RakenneMarjatarhaz"), QString("30päivää"));
        osa<QPushButton>("Command1")->click();
        Vorna& v = p_->vorna();
        auto& raportti = p_->s->ikkunat().hae<RaporttiIkkuna>();
        // Command[4] of the main window moves on one day. The loop stops as soon as the garden
        // exists, and at the latest after the 30 ordered days. A visible daily report is dismissed
        // first.
        for (int päivä = 0; päivä < 30 && m.Rakennus[RakennusLaji::Marjatarha] == 0; ++päivä) {
            if (raportti.isVisible())
                raportti.Command1->click();
            v.Command[4]->click();
        }
        QCOMPARE(m.Rakennus[RakennusLaji::Marjatarha], uint8_t{1});
        // When the garden is finished, the order's day count is back at zero.
        QCOMPARE(m.Rakennustyö[RakennusTyöKohde::rakennukselle(RakennusLaji::Marjatarha)][0], int16_t{0});
        // Five more days give the garden time to yield berries into the store.
        for (int päivä = 0; päivä < 5; ++päivä) {
            if (raportti.isVisible())
                raportti.Command1->click();
            v.Command[4]->click();
        }
        QVERIFY(m.Varasto[TuoteLaji::Marja] > 0);
        avaa();
        QVERIFY(!osa("RakenneMarjatarhaz")->isVisible());
        klikkaa("Picture3");
        // For a building already owned, the action button reads Laajenna and its price is 9000.
        QCOMPARE(osa<QPushButton>("Command2")->text(), QString("Laajenna"));
        QCOMPARE(teksti("hintanäky"), QString("9000"));

        // Only when VORNA_SCREENSHOT names a file is the whole base window grabbed and saved; a
        // failed save fails the case.
        if (const QByteArray kuva = qgetenv("VORNA_SCREENSHOT"); !kuva.isEmpty())
            QVERIFY(p_->s->pohja().grab().save(QString::fromLocal8Bit(kuva)));
    }
};

// QTEST_MAIN provides main(). The .moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(RakennuksetTest)
#include "rakennukset_test.moc"
