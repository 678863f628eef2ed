// The contracts window: opened from the menu, the phone icon, offers accepted and rejected, a
// second click while a notice is open, the own contracts and cancelling.
#include "ui/mainwindow/fixture.h"

#ifndef Q_MOC_RUN
#include "core/contracts/contracts.h"
#include "ui/contracts/sopimukset.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
#endif
#include "ui/texts_check.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using namespace vorna;

// Each case opens the contracts window on a fresh game. Messages are answered from timers, because
// an open message holds the click that raised it.
class SopimuksetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::Peliikkuna> p_;
    // The first text line of every message vastaa saw, in order; cleared in init so each case
    // counts only its own.
    QStringList viestit_;

    Sopimukset& sopimukset() { return p_->s->ikkunat().hae<Sopimukset>(); }
    template <class W = QWidget>
    W* osa(const char* nimi) { return sopimukset().findChild<W*>(QString::fromUtf8(nimi)); }
    QPushButton* nappi(const char* nimi) { return osa<QPushButton>(nimi); }
    QString teksti(const char* nimi) { return osa<QLabel>(nimi)->text(); }
    Message& viesti() { return p_->s->ikkunat().hae<Message>(); }

    // While the next message is open `kesken` runs (a second click); then it is answered.
    void vastaa(const QString& vastaus, std::function<void()> kesken = {})
    {
        QTimer::singleShot(10, [this, vastaus, kesken] {
            QVERIFY(viesti().isVisible());
            viestit_ << viesti().Txt[0]->text();
            if (kesken) {
                // A second message the click may open is answered too, so a fault fails the test
                // instead of waiting for ever.
                QTimer::singleShot(30, &viesti(), [this] {
                    if (viesti().isVisible()) {
                        viestit_ << viesti().Txt[0]->text();
                        viesti().sulje->click();
                    }
                });
                kesken();
            }
            QVERIFY(viesti().isVisible());
            (vastaus == "Kyllä" ? viesti().kyllä : vastaus == "Ei" ? viesti().ei : viesti().sulje)->click();
        });
    }
    void klikkaaPyyntöä(int rivi)
    {
        auto* lista = osa<QListWidget>("Sopimuksia");
        // Clicks the row's centre on the viewport, where list item clicks are received.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(rivi)).center());
    }
    void avaa()
    {
        p_->vorna().Command[10]->click();
        // Checks that the base window now shows the contracts window as its current page.
        QCOMPARE(p_->s->pohja().nykyinen(), &sopimukset());
    }

private slots:
    void init()
    {
        p_ = std::make_unique<test::Peliikkuna>();
        // Day 5 and the cow and milk price set here are the conditions under which
        // phoneShowsWhileRequestsWaitAndTheWindowHidesIt expects milk requests.
        p_->m().Päivä = 5;
        p_->m().Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 1;
        p_->m().PerusHinta[TuoteLaji::Maito] = 3;
        viestit_.clear();
    }
    void cleanup() { p_.reset(); }

    void fixedTextsAndTips()
    {
        avaa();
        const char* peruttavaksi = "Peruutettavaksi";
        VERTAA_TEKSTIT(sopimukset(), {
            {"Label3", "Sopimukset:"}, {"Command5", "Uudet sopimukset", "Uusien sopimusten valinta"},
            {"Command6", "Sopimukset", "Jo solmitut sopimukset sekä niiden peruminen"},
            {"Command1", "Sulje", "Palaa takaisin alkuvalikkoon"},
            {"Label5", "Onnistuneesti suoritettuja sopimuksia :"}, {"Label6", "Epäonnistuneita sopimuksia :"},
            {"Command4", "lisää sopimus"}, {"Label1", "Sopimukset seuraavista tuotteista :"},
            {"Sopimuksia", nullptr, "Saamasi sopimustarjoukset tuotteista"},
            {"infoa(0)", nullptr, "Informoi sinua sopimuksissa"}, {"infoa(1)", nullptr, "Informoi sinua sopimuksissa"},
            {"Command3", "Hyväksy", "Hyväksy ehdot ja aloita sopimus"},
            {"Command2", "Hylkää", "Hylkää kyseinen sopimusehdoitus"}, {"Command9", "Sulje", "Sulkee ikkunan"},
            {"Label2", "    Tuote            Tuotettava/KK      Tulot/KK        Sopimusta jäljellä   Sopimussakko       Bonus"},
            {"s1tuotez", nullptr, peruttavaksi}, {"s2tuotez", nullptr, peruttavaksi}, {"s3tuotez", nullptr, peruttavaksi},
            {"Label4", "Tulot sopimuksista / kk :"}, {"Peruttava", nullptr, "Sopimus minkä olet perumassa"},
            {"Command7", "Peru sopimus", "Peruuttaa valitun sopimuksen"},
            {"Command8", "Sulje", "Sulkee sopimus ikkunan"},
            {"Image1", nullptr, "Solmitut sopimukset ja niiden tiedot. Valitsemalla tuote vasemmalta, voit valita "
                                "peruttavan tuotteen"},
        });
    }

    void phoneShowsWhileRequestsWaitAndTheWindowHidesIt()
    {
        Vorna& v = p_->vorna();
        p_->s->rnd.käsikirjoita({0.05f, 0.02f, 0.5f, 0.1f, 0.04f, 0.6f}); // two requests for milk
        SopimusTarjoukset(p_->s->peli());
        SopimusTarjoukset(p_->s->peli());
        // A waiting request shows the phone icon and adds a line to the main window's list.
        QVERIFY(v.Puhelin->isVisible());
        QCOMPARE(v.Lista->item(v.Lista->count() - 1)->text(), QString("Olet saanut soittopyynnön koskien sopimusta."));
        p_->m().Päivä = 17;
        // From day 17 one waiting request expires each day. The third call therefore leaves one,
        // and the fourth leaves none, hiding the phone.
        p_->s->rnd.käsikirjoita({0.5f, 0.3f, 0.7f, 0.9f}); // no request; from day 17 one goes a day
        SopimusTarjoukset(p_->s->peli());
        QVERIFY(v.Puhelin->isVisible()); // one request still waits
        SopimusTarjoukset(p_->s->peli());
        QVERIFY(!v.Puhelin->isVisible());

        p_->s->rnd.käsikirjoita({0, 0, 0.5f});
        p_->m().Päivä = 5;
        SopimusTarjoukset(p_->s->peli());
        // Opening the window hides the phone even while a request waits.
        avaa();
        QVERIFY(!v.Puhelin->isVisible());
        // Both panels stay hidden until a view button is pressed.
        QVERIFY(!osa("Picture1")->isVisible() && !osa("Picture2")->isVisible());
        nappi("Command5")->click();
        QVERIFY(osa("Picture1")->isVisible());
        QCOMPARE(osa<QListWidget>("Sopimuksia")->count(), 1);
        QVERIFY(teksti("infoa(0)").startsWith("Sopimus listalla on sinulle jätetyt soittopyynnöt."));
        QCOMPARE(teksti("infoa(1)"), teksti("infoa(0)"));
    }

    void aDoubleClickOnAcceptFillsOneSlot()
    {
        p_->m().Sopimukset.Sopimuksia = {"Maito", "Maito"};
        avaa();
        nappi("Command5")->click();
        klikkaaPyyntöä(0);
        QVERIFY(teksti("infoa(0)").contains("-sopimuksen."));
        QCOMPARE(osa<QListWidget>("Sopimuksia")->currentRow(), 0);
        // The second press on accept comes while the message of the first is still open. It must
        // not fill a second slot or open a second message.
        vastaa("", [this] { nappi("Command3")->click(); });
        nappi("Command3")->click();
        QCOMPARE(viestit_, QStringList{"Teit juuri Maito sopimuksen."});
        QCOMPARE(p_->m().Sopimus[1].Tuote, std::string("Maito"));
        QVERIFY(p_->m().Sopimus[2].Tuote.empty());
        QCOMPARE(osa<QListWidget>("Sopimuksia")->count(), 1);
        // Accepting removes the request and clears the selection and info. The new contract goes
        // to slot 1, shown in s1tuotez.
        QCOMPARE(osa<QListWidget>("Sopimuksia")->currentRow(), -1);
        QVERIFY(teksti("infoa(0)").isEmpty());
        QCOMPARE(teksti("s1tuotez"), QString("Maito"));
    }

    void anOpenOfferKeepsTheWindowAndRejectRemovesIt()
    {
        p_->m().Sopimukset.Sopimuksia = {"Maito", "Maito"};
        avaa();
        nappi("Command5")->click();
        klikkaaPyyntöä(1);
        vastaa("");
        klikkaaPyyntöä(0);
        // Clicking another request while the offer's message is open puts the selection back on
        // the offer's row.
        QCOMPARE(osa<QListWidget>("Sopimuksia")->currentRow(), 1); // back to the offer's request
        vastaa("");
        nappi("Command1")->click();
        QCOMPARE(viestit_.size(), 2);
        // While an offer is open, Sulje keeps the contracts window showing, and the new-contracts
        // panel stays up.
        QCOMPARE(p_->s->pohja().nykyinen(), &sopimukset());
        nappi("Command5")->click();
        QVERIFY(osa("Picture1")->isVisible()); // an open offer keeps its panel
        // Rejecting the offer removes its request, leaving one.
        nappi("Command2")->click();
        QCOMPARE(osa<QListWidget>("Sopimuksia")->count(), 1);
        nappi("Command1")->click();
        // With no offer open, Sulje returns to the main window.
        QCOMPARE(p_->s->pohja().nykyinen(), &p_->vorna());
    }

    void cancellingChargesThePenaltyOnce()
    {
        p_->m().Raha = 1000;
        // Slot 2 shows as s2tuotez; the income total of 1000 equals the third field, since this is
        // the only contract.
        p_->m().Sopimus[2] = {"Puu", 30, 1000, 400, 14};
        avaa();
        nappi("Command6")->click();
        QVERIFY(osa("Picture2")->isVisible());
        QCOMPARE(teksti("s2kestoz"), QString("1 v 2 kk"));
        QCOMPARE(teksti("s2bonusz"), QString("280"));
        QCOMPARE(teksti("yhttulot"), QString("1000"));
        // Clicking the product label marks that contract for cancelling.
        QTest::mouseClick(osa("s2tuotez"), Qt::LeftButton);
        QCOMPARE(teksti("Peruttava"), QString("Puu"));
        vastaa("Kyllä", [this] { nappi("Command7")->click(); });
        // The second press on cancel comes while the Kyllä question is open; only one message and
        // one charge may follow.
        nappi("Command7")->click();
        QCOMPARE(viestit_.size(), 1);
        // Cash drops from 1000 to 600, once, and the contract counts as a failure.
        QCOMPARE(p_->m().Raha, 600.0f);
        QCOMPARE(p_->m().EpäonnistuneetSopimukset, int16_t(1));
        QVERIFY(teksti("s2tuotez").isEmpty());
        QCOMPARE(teksti("sopimusepäz"), QString("1"));
        QVERIFY(teksti("Peruttava").isEmpty());
    }

    void settlementWaitsForThePopup()
    {
        p_->m().Sopimus[1] = {"Muna", 10, 100, 360, 0};
        // Eggs in store are what the settlement reports in the popup checked here.
        p_->m().Varasto[TuoteLaji::Kananmuna] = 5;
        bool näkyi = false;
        // The popup holds SopimustenTilitys until it is closed, so it is read and closed from this
        // timer.
        QTimer::singleShot(10, [&] {
            Ikkuna& ikkuna = p_->s->ikkunat().hae<Ikkuna>();
            näkyi = ikkuna.isVisible();
            QVERIFY(ikkuna.Tapahtuma->text().contains("Kananmuna"));
            ikkuna.Command1->click();
        });
        SopimustenTilitys(p_->s->peli());
        QVERIFY(näkyi);
        // The settlement finishes only after the popup is closed, and leaves cash at 5000 − 360 =
        // 4640.
        QCOMPARE(p_->m().Raha, 5000.0f - 360);
    }
};

// main() comes from QTEST_MAIN. The .moc include is needed because the Q_OBJECT class lives in
// this source file.
QTEST_MAIN(SopimuksetTest)
#include "sopimukset_test.moc"
