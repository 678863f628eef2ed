// What the game waits on stays in the player's reach: the popup of a month end above every click
// on the main window, a question above a star click, a notice above the animals window's
// pictures; no picture or label of a disabled window, or of any window while the game is busy,
// takes a click; a message asked over another gives the first one back with its own answer. A
// click while the popup or the report closes starts nothing; a popup nobody waits on goes under a
// clicked window; a click on a message leaves the keyboard on its button.
#include "fixture.h"

#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/buildings/building_tables.h"
#include "core/mainwindow/quit.h"
#include "ui/animals/elaimet.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
#include "ui/mainwindow/report.h"
#include "ui/shell/pohja.h"
#include "ui/shell/qt_ui.h"
#include "ui/shell/sovellus.h"
#endif

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

using namespace vorna;

namespace {

// The windows' own player interface, with the sounds written down.
class KuuleväUi : public QtUi {
public:
    using QtUi::QtUi;
    std::vector<std::string> äänet;
    int äänilaitteita() override { return 1; }
    void soitaÄäni(const std::string& nimi) override { äänet.push_back(nimi); }
};

// The game in its window with the sounds written down and the end recorded.
struct Pelitila : test::Peliikkuna {
    KuuleväUi* ui = nullptr;
    int lopetuksia = 0;

    Pelitila() : test::Peliikkuna([](Sovellus& sov) { return std::make_unique<KuuleväUi>(sov); })
    {
        ui = static_cast<KuuleväUi*>(&s->ui());
        m().Äänitehosteet = true;
        s->pohja().asetaLopettaja([this] { ++lopetuksia; });
    }
    Message& viesti() { return s->ikkunat().hae<Message>(); }
    Ikkuna& ponnahdus() { return s->ikkunat().hae<Ikkuna>(); }

    // A control's middle on the game's surface, and a click there as the player makes it.
    QPoint keskellä(const QWidget* w) { return w->mapTo(s->pohja().pinta(), w->rect().center()); }
    void klikkaa(QPoint kohta) { QTest::mouseClick(s->pohja().viewport(), Qt::LeftButton, {}, kohta); }
    void klikkaa(const QWidget* w) { klikkaa(keskellä(w)); }
    // What the player sees at a point.
    QWidget* päällimmäinen(QPoint kohta) { return s->pohja().pinta()->childAt(kohta); }
    // A point of the main window where only its background is.
    QPoint taustaa()
    {
        for (int y = 590; y > 0; y -= 10)
            for (int x = 10; x < 800; x += 10)
                if (päällimmäinen({x, y}) == &vorna())
                    return {x, y};
        return {};
    }
};

// Once `ehto` holds (looked at every 10 ms, also inside the game's waits), `toimi` runs once.
struct Kun {
    QTimer kello;
    bool tehty = false;
    Kun(std::function<bool()> ehto, std::function<void()> toimi)
    {
        QObject::connect(&kello, &QTimer::timeout, [this, ehto = std::move(ehto), toimi = std::move(toimi)] {
            if (tehty || !ehto())
                return;
            tehty = true;
            toimi();
        });
        kello.start(10);
    }
};

// Counts the clicks that reach a control's own handlers, and keeps them from acting.
struct Klikit : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            ++n;
            return true;
        default:
            return false;
        }
    }
};

// Runs `toimi` once, in the events processed after the next key pressed on the watched control:
// inside what the key starts.
struct Painettaessa : QObject {
    std::function<void()> toimi;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && toimi)
            QTimer::singleShot(0, std::exchange(toimi, nullptr));
        return false;
    }
};

// Every picture, label and list that acts on a click, by window.
struct Klikattava {
    const char* ikkuna;
    QString ohjain;
    bool lista = false; // the list's viewport takes the clicks
};

QList<Klikattava> klikattavat()
{
    const QString rakennus = QString("Picture%1").arg(rakennusRivit[3].tiili);
    return {
        {"Vorna", "TP_Kuva(0)"},          {"Vorna", "TP_Kuva(4)"},         {"Vorna", "Puhelin"},
        {"Vorna", "PlayerLogo"},          {"Vorna", "Ohje"},               {"Eläimet", "Image2"},
        {"Eläimet", "Teuraskuva"},        {"Eläimet", "NahkuriKuva"},      {"Rakennukset", rakennus},
        {"Tuotteet", "Picture2"},         {"Tuotteet", "KirjanpitäjäKuva"}, {"Pellot", "Image2"},
        {"Pellot", "Image4"},             {"Pellot", "MetsuriKuva"},       {"Kylvö", "Picture1"},
        {"Ravit", "RaviNimi(0)"},         {"Ravit", "Kerroin(0)"},         {"Käyrät", "KuukaudenvaihdeKuva"},
        {"Sopimukset", "s1tuotez"},       {"Sopimukset", "Sopimuksia", true}, {"Työvoima", "Lista", true},
    };
}

} // namespace

class WaitsTest : public QObject {
    Q_OBJECT

private slots:
    void monthEndPopupStaysOnTopOfEveryClick()
    {
        Pelitila p;
        p.m().Päivä = 30;
        p.m().Sopimus[1] = {"Lannoite", 1000, 100, 560, 2}; // no fertiliser: the contract fails
        Vorna& v = p.vorna();
        Ikkuna& ponnahdus = p.ponnahdus();
        QString teksti;
        bool napinJälkeen = false, taustanJälkeen = false, näppäimistöJäi = false;
        Kun kun([&] { return ponnahdus.isVisible() && ponnahdus.odotetaan; },
                [&] {
                    teksti = ponnahdus.Tapahtuma->text();
                    const QPoint sulje = p.keskellä(ponnahdus.Command1);
                    p.klikkaa(v.Command[4]); // the greyed next-day button
                    napinJälkeen = ponnahdus.isVisible() && p.päällimmäinen(sulje) == ponnahdus.Command1;
                    p.klikkaa(p.taustaa());
                    taustanJälkeen = ponnahdus.isVisible() && p.päällimmäinen(sulje) == ponnahdus.Command1;
                    näppäimistöJäi = p.s->pohja().pinta()->focusWidget() == ponnahdus.Command1;
                    QTest::keyClick(ponnahdus.Command1, Qt::Key_Return);
                    if (ponnahdus.isVisible()) // let the day end anyway
                        p.klikkaa(sulje);
                    if (ponnahdus.isVisible())
                        ponnahdus.Command1->click();
                });
        v.Command[4]->click();
        QVERIFY(kun.tehty);
        QVERIFY2(teksti.contains("560"), qPrintable(teksti));
        QVERIFY(napinJälkeen);
        QVERIFY(taustanJälkeen);
        QVERIFY(näppäimistöJäi); // Enter still closes it
        QCOMPARE(p.m().Päivä, uint8_t{1});
        QCOMPARE(p.m().Kuukausi, uint8_t{7});
    }

    // The popup's close waits twice the wait setting (sleeping, or processing events as it
    // counts). A next-day or menu click that comes in that wait is passed over, and the month end
    // after it runs whole, its own popup closed with a click.
    void aClickDuringThePopupsClosingWaitStartsNothing_data()
    {
        QTest::addColumn<bool>("nukkuen");
        QTest::addColumn<int>("nappi");
        QTest::newRow("sleeping, next day") << true << 4;
        QTest::newRow("sleeping, products") << true << 3;
        QTest::newRow("counting, next day") << false << 4;
        QTest::newRow("counting, products") << false << 3;
    }
    void aClickDuringThePopupsClosingWaitStartsNothing()
    {
        QFETCH(bool, nukkuen);
        QFETCH(int, nappi);
        Pelitila p;
        p.m().Odotusaika = 50;
        p.m().SäästäProsessoria = nukkuen;
        p.m().Päivä = 30;
        p.m().Sopimus[1] = {"Liha", 420, 12180, 16240, 9}; // no meat: the month end's popup waits
        Vorna& v = p.vorna();
        Ikkuna& ponnahdus = p.ponnahdus();
        p.s->ui().ponnahdus("", "Tähti"); // nobody waits on it
        bool odotuksessa = false;
        Lomake* sittenEdessä = nullptr;
        int sittenPäivä = 0;
        Painettaessa painettaessa;
        painettaessa.toimi = [&] {
            odotuksessa = ponnahdus.isVisible();
            p.klikkaa(v.Command[nappi]);
            sittenEdessä = p.s->pohja().nykyinen();
            sittenPäivä = p.m().Päivä;
        };
        ponnahdus.Command1->installEventFilter(&painettaessa);
        bool jumissa = false; // a month end started in the wait would wait on the closing popup
        QTimer vahti;
        vahti.setSingleShot(true);
        QObject::connect(&vahti, &QTimer::timeout, [&] {
            if (ponnahdus.isVisible() && ponnahdus.odotetaan) {
                jumissa = true;
                ponnahdus.piilota();
            }
        });
        vahti.start(3000);
        QTest::keyClick(&p.s->pohja(), Qt::Key_Return); // "Sulje", which has the keyboard
        QVERIFY(odotuksessa);
        QVERIFY(!jumissa);
        QCOMPARE(sittenPäivä, 30);
        QCOMPARE(sittenEdessä, &v);
        QVERIFY(!ponnahdus.isVisible());

        Kun sulje([&] { return ponnahdus.isVisible() && ponnahdus.odotetaan; },
                  [&] { p.klikkaa(ponnahdus.Command1); });
        p.klikkaa(v.Command[4]);
        QVERIFY(sulje.tehty);
        QCOMPARE(p.m().Päivä, uint8_t{1});
        QCOMPARE(p.m().Kuukausi, uint8_t{7});
        QVERIFY(!ponnahdus.isVisible());
    }

    // A popup the game does not wait on is modeless: a click on the window opened over it puts
    // it under that window, and it comes back with the main window.
    void aPopupNobodyWaitsOnGoesUnderAClickedWindow()
    {
        Pelitila p;
        Vorna& v = p.vorna();
        Ikkuna& ponnahdus = p.ponnahdus();
        p.s->ui().ponnahdus("", "Joululahja");
        const QPoint sulje = p.keskellä(ponnahdus.Command1);
        p.klikkaa(v.Command[3]);
        Lomake& tuotteet = *p.s->ikkunat().olemassa("Tuotteet");
        QCOMPARE(p.s->pohja().nykyinen(), &tuotteet);
        QCOMPARE(p.päällimmäinen(sulje), ponnahdus.Command1); // shown over the window opened
        p.klikkaa(QPoint(20, 580)); // the products window, beside the popup
        QVERIFY(ponnahdus.isVisible());
        QVERIFY(tuotteet.isAncestorOf(p.päällimmäinen(sulje)) || p.päällimmäinen(sulje) == &tuotteet);
        p.klikkaa(p.keskellä(tuotteet.nappi("Command1"))); // back to the main window
        QCOMPARE(p.s->pohja().nykyinen(), &v);
        QCOMPARE(p.päällimmäinen(sulje), ponnahdus.Command1);
    }

    // A popup the player put under a window stays there while the player works in it: a product
    // tile or an animal rewrites the cash sign, which alone comes up. Showing a window brings the
    // popup back.
    void aBuriedPopupStaysUnderWhileTheCashSignIsRewritten()
    {
        Pelitila p;
        Vorna& v = p.vorna();
        Ikkuna& ponnahdus = p.ponnahdus();
        const QPoint sulje = p.keskellä(ponnahdus.Command1);
        const struct {
            QPushButton* valikko;
            const char* ikkuna;
            std::vector<const char*> klikit;
        } ikkunat[] = {{v.Command[3], "Tuotteet", {"Picture2", "Picture5", "Picture2"}},
                       {v.Command[1], "Eläimet", {"Image1", "Image6"}}};
        for (const auto& [valikko, nimi, klikit] : ikkunat) {
            p.s->ui().ponnahdus("", "Joululahja");
            p.klikkaa(valikko);
            Lomake& ikkuna = *p.s->ikkunat().olemassa(nimi);
            QCOMPARE(p.s->pohja().nykyinen(), &ikkuna);
            QCOMPARE(p.päällimmäinen(sulje), ponnahdus.Command1);
            p.klikkaa(QPoint(10, 590)); // the window, beside the popup
            QVERIFY(ikkuna.isAncestorOf(p.päällimmäinen(sulje)) || p.päällimmäinen(sulje) == &ikkuna);
            for (const char* klikki : klikit) {
                auto* kohde = ikkuna.findChild<QWidget*>(klikki);
                QVERIFY2(kohde, klikki);
                p.klikkaa(kohde);
                QVERIFY2(ikkuna.isAncestorOf(p.päällimmäinen(sulje)) || p.päällimmäinen(sulje) == &ikkuna, klikki);
                Lomake& kyltti = *p.s->ikkunat().olemassa("RahaKyltti");
                QVERIFY(kyltti.isAncestorOf(p.päällimmäinen(kyltti.geometry().center())));
            }
            p.klikkaa(ikkuna.nappi("Command1")); // back to the main window
            QCOMPARE(p.s->pohja().nykyinen(), &v);
            QCOMPARE(p.päällimmäinen(sulje), ponnahdus.Command1);
            p.klikkaa(sulje);
            QTRY_VERIFY(!ponnahdus.isVisible());
        }
    }

    // A click on the message's own background leaves the keyboard on its button.
    void aClickOnTheMessageKeepsTheKeyboardOnItsButton()
    {
        Pelitila p;
        Message& viesti = p.viesti();
        bool napissa = false;
        Kun kun([&] { return viesti.isVisible(); },
                [&] {
                    p.klikkaa(viesti.mapTo(p.s->pohja().pinta(), QPoint(20, viesti.height() - 12)));
                    napissa = p.s->pohja().pinta()->focusWidget() == viesti.sulje;
                    QTest::keyClick(&p.s->pohja(), Qt::Key_Return);
                    if (viesti.isVisible()) // let the test end anyway
                        viesti.sulje->click();
                });
        const std::string vastaus = Viesti(p.s->peli(), "Odota", 0);
        QVERIFY(kun.tehty);
        QVERIFY(napissa);
        QCOMPARE(vastaus, std::string("vastattu"));
    }

    void aStarClickLeavesTheQuestionToItsOwnButtons()
    {
        Pelitila p;
        Vorna& v = p.vorna();
        v.TP_Kuva[0]->show();
        Message& viesti = p.viesti();
        bool korvattu = false, kysymysJäi = false;
        QTimer vahti; // a notice over the question is closed, so a failing test ends
        QObject::connect(&vahti, &QTimer::timeout, [&] {
            if (viesti.isVisible() && viesti.sulje->isVisible()) {
                korvattu = true;
                viesti.sulje->click();
            }
        });
        vahti.start(10);
        Kun kun([&] { return viesti.isVisible() && viesti.kyllä->isVisible(); },
                [&] {
                    const QString kysymys = viesti.Txt[0]->text();
                    p.klikkaa(v.TP_Kuva[0]);
                    kysymysJäi = viesti.isVisible() && viesti.kyllä->isVisible() && viesti.ei->isVisible()
                        && viesti.Txt[0]->text() == kysymys;
                    if (kysymysJäi)
                        p.klikkaa(viesti.kyllä);
                });
        v.Lopetus_Click();
        QVERIFY(kun.tehty);
        QVERIFY(!korvattu);
        QVERIFY(kysymysJäi);
        QCOMPARE(p.lopetuksia, 1); // "Kyllä" ended the game
    }

    void aNoticeKeepsTheAnimalsPicturesStill()
    {
        Pelitila p;
        p.m().Raha = 100;
        p.m().NavetanKoko = 100;
        auto& eläimet = p.s->ikkunat().hae<Eläimet>();
        eläimet.näytä();
        eläimet.valmisteleAvaus();
        auto osa = [&](const char* nimi) { return eläimet.findChild<QWidget*>(QString::fromUtf8(nimi)); };
        auto otsikko = [&] { return static_cast<QLabel*>(osa("otsikko"))->text(); };
        p.klikkaa(osa("Image4"));
        QCOMPARE(otsikko(), QString("Kana"));
        p.klikkaa(osa("määräplus"));
        Message& viesti = p.viesti();
        QString notice, otsikkoSitten;
        std::vector<std::string> äänetEnnen, äänetSitten;
        Kun kun([&] { return viesti.isVisible(); },
                [&] {
                    notice = viesti.Txt[0]->text();
                    äänetEnnen = p.ui->äänet;
                    for (const char* kuva : {"Image1", "Image2", "Image9", "Image14"}) // the ones beside the notice
                        if (!viesti.geometry().contains(p.keskellä(osa(kuva))))
                            p.klikkaa(osa(kuva));
                    otsikkoSitten = otsikko();
                    äänetSitten = p.ui->äänet;
                    p.klikkaa(viesti.sulje);
                });
        p.klikkaa(osa("Command4")); // "Osta": not enough money
        QVERIFY(kun.tehty);
        QVERIFY2(notice.startsWith("Rahasi eivät riitä!"), qPrintable(notice));
        QCOMPARE(otsikkoSitten, QString("Kana"));
        QVERIFY(äänetSitten == äänetEnnen);
        QVERIFY(!viesti.isVisible());
        p.klikkaa(osa("Image2")); // after the notice the pictures act again
        QCOMPARE(otsikko(), QString("Lammas"));
    }

    // Each picture, label and list that acts on a click: nothing reaches it while its window is
    // disabled or while a message waits, and a click reaches it otherwise.
    void noClickReachesAPictureOfADisabledOrBusyWindow()
    {
        Pelitila p;
        struct Rivi {
            Klikattava k;
            QWidget* ohjain;
            std::unique_ptr<Klikit> klikit;
        };
        std::vector<Rivi> rivit;
        for (const Klikattava& k : klikattavat()) {
            Lomake* ikkuna = p.s->ikkunat().hae(QString::fromUtf8(k.ikkuna));
            QVERIFY2(ikkuna, k.ikkuna);
            QWidget* w = ikkuna->findChild<QWidget*>(k.ohjain);
            QVERIFY2(w, qPrintable(QString::fromUtf8(k.ikkuna) + " " + k.ohjain));
            if (k.lista)
                w = static_cast<QListWidget*>(w)->viewport();
            auto klikit = std::make_unique<Klikit>();
            w->installEventFilter(klikit.get()); // after the window's own: sees the click first
            rivit.push_back({k, w, std::move(klikit)});
        }
        auto klikkaaKaikkia = [&] {
            for (Rivi& r : rivit) {
                r.klikit->n = 0;
                QTest::mouseClick(r.ohjain, Qt::LeftButton);
            }
        };
        auto nimi = [](const Rivi& r) { return qPrintable(QString::fromUtf8(r.k.ikkuna) + " " + r.k.ohjain); };

        for (const Klikattava& k : klikattavat()) // as a message or the report leaves them
            p.s->ikkunat().hae(QString::fromUtf8(k.ikkuna))->setEnabled(false);
        klikkaaKaikkia();
        for (const Rivi& r : rivit)
            QVERIFY2(r.klikit->n == 0, nimi(r));
        for (const Klikattava& k : klikattavat())
            p.s->ikkunat().hae(QString::fromUtf8(k.ikkuna))->setEnabled(true);

        Message& viesti = p.viesti();
        Kun kun([&] { return viesti.isVisible(); },
                [&] {
                    // Under a message even the windows it leaves enabled (the races, sowing,
                    // contracts) take no click: the game is busy.
                    klikkaaKaikkia();
                    viesti.sulje->click();
                });
        Ilmoita(p.s->peli(), "Odota");
        QVERIFY(kun.tehty);
        for (const Rivi& r : rivit)
            QVERIFY2(r.klikit->n == 0, nimi(r));

        // Nor while a window grows open, with no message up.
        p.m().Animaatiot = true;
        p.m().Odotusaika = 100;
        p.m().SäästäProsessoria = true;
        Kun kasvaessa([&] { return p.s->pohja().kiireinen(); }, [&] { klikkaaKaikkia(); });
        p.klikkaa(p.vorna().Command[3]);
        QVERIFY(kasvaessa.tehty);
        for (const Rivi& r : rivit)
            QVERIFY2(r.klikit->n == 0, nimi(r));

        klikkaaKaikkia();
        for (const Rivi& r : rivit)
            QVERIFY2(r.klikit->n > 0, nimi(r));
    }

    // A message asked while another waits (a notice is kind 0, a question kind 1): the first one
    // comes back with its own text and buttons, and each caller gets its own answer.
    void aMessageAskedOverAnotherGivesItBackWithItsOwnAnswer_data()
    {
        QTest::addColumn<int>("ulompi");
        QTest::addColumn<int>("sisempi");
        QTest::newRow("a question over a question") << 1 << 1;
        QTest::newRow("a notice over a question") << 1 << 0;
        QTest::newRow("a question over a notice") << 0 << 1;
    }
    void aMessageAskedOverAnotherGivesItBackWithItsOwnAnswer()
    {
        QFETCH(int, ulompi);
        QFETCH(int, sisempi);
        Pelitila p;
        Message& viesti = p.viesti();
        auto teksti = [&] { return viesti.Txt[0]->text(); };
        auto napit = [&] { // the kind the buttons shown are for
            if (viesti.kyllä->isVisible() && viesti.ei->isVisible() && !viesti.sulje->isVisible())
                return 1;
            return !viesti.kyllä->isVisible() && !viesti.ei->isVisible() && viesti.sulje->isVisible() ? 0 : -1;
        };
        auto vastaa = [&](int tyyppi, bool kyllä) { p.klikkaa(tyyppi == 0 ? viesti.sulje : kyllä ? viesti.kyllä : viesti.ei); };
        std::string sisempiVastaus;
        QStringList nähdyt;
        QList<int> napitNähty;
        Kun ensin([&] { return viesti.isVisible() && teksti() == "Ensimmäinen"; },
                  [&] {
                      napitNähty << napit();
                      // asked by no click: a timer's
                      sisempiVastaus = Viesti(p.s->peli(), "Toinen", static_cast<uint8_t>(sisempi));
                  });
        Kun toinen([&] { return viesti.isVisible() && teksti() == "Toinen"; },
                   [&] {
                       napitNähty << napit();
                       vastaa(sisempi, false);
                   });
        Kun takaisin([&] { return toinen.tehty && viesti.isVisible(); },
                     [&] {
                         nähdyt << teksti();
                         napitNähty << napit();
                         vastaa(napitNähty.back(), true); // with what it shows, so a fault ends
                     });
        const std::string ulompiVastaus = Viesti(p.s->peli(), "Ensimmäinen", static_cast<uint8_t>(ulompi));
        QCOMPARE(sisempiVastaus, std::string(sisempi ? "Ei" : "vastattu"));
        QCOMPARE(ulompiVastaus, std::string(ulompi ? "Kyllä" : "vastattu"));
        QCOMPARE(nähdyt, QStringList({"Ensimmäinen"}));
        QCOMPARE(napitNähty, QList<int>({ulompi, sisempi, ulompi}));
        QVERIFY(!viesti.isVisible());
        QVERIFY(p.vorna().isEnabled());
    }

    // The month's report closes with one pass of events, the keyboard already on "Seuraava
    // päivä": a second Enter in it is passed over, so the new month's turnover starts at 0 with no
    // day inside the close.
    void aSecondEnterWhileTheReportClosesStartsNoDay()
    {
        Pelitila p;
        p.m().Päivä = 30;
        Vorna& v = p.vorna();
        p.klikkaa(v.Command[4]);
        auto& raportti = *static_cast<RaporttiIkkuna*>(p.s->ikkunat().olemassa(RaporttiIkkuna::Nimi));
        QVERIFY(raportti.isVisible());
        QCOMPARE(p.m().Päivä, uint8_t{1});
        p.m().Myynnit = 250;
        int sittenPäivä = 0;
        Painettaessa painettaessa;
        painettaessa.toimi = [&] {
            QTest::keyClick(&p.s->pohja(), Qt::Key_Return);
            sittenPäivä = p.m().Päivä;
        };
        raportti.Command1->installEventFilter(&painettaessa);
        QTest::keyClick(&p.s->pohja(), Qt::Key_Return); // "Sulje raportti", which has the keyboard
        QVERIFY(!painettaessa.toimi); // it ran
        QCOMPARE(sittenPäivä, 1);
        QCOMPARE(p.m().Päivä, uint8_t{1});
        QCOMPARE(p.m().Myynnit, 0.0f);
        QVERIFY(!raportti.isVisible());
        p.klikkaa(v.Command[4]); // the next day is the player's own
        QCOMPARE(p.m().Päivä, uint8_t{2});
    }
};

QTEST_MAIN(WaitsTest)
#include "waits_test.moc"
