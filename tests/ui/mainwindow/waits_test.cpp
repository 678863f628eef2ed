// What the game waits on stays in the player's reach: the popup of a month end above every click
// on the main window, a question above a star click, a notice above the animals window's
// pictures; no picture or label of a disabled window, or of any window while the game is busy,
// takes a click; a message asked over another gives the first one back with its own answer.
#include "fixture.h"

#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/buildings/building_tables.h"
#include "core/mainwindow/quit.h"
#include "ui/animals/elaimet.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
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

        klikkaaKaikkia();
        for (const Rivi& r : rivit)
            QVERIFY2(r.klikit->n > 0, nimi(r));
    }

    void aMessageAskedOverAnotherGivesItBackWithItsOwnAnswer()
    {
        Pelitila p;
        Message& viesti = p.viesti();
        std::string sisempi;
        QStringList nähdyt;
        Kun ensin([&] { return viesti.isVisible() && viesti.kyllä->isVisible(); },
                  [&] {
                      nähdyt << viesti.Txt[0]->text();
                      sisempi = Kysy(p.s->peli(), "Toinen kysymys"); // asked by no click: a timer's
                  });
        Kun toinen([&] { return viesti.isVisible() && viesti.Txt[0]->text() == "Toinen kysymys"; },
                   [&] { p.klikkaa(viesti.ei); });
        Kun takaisin([&] { return toinen.tehty && viesti.isVisible(); },
                     [&] {
                         nähdyt << viesti.Txt[0]->text();
                         p.klikkaa(viesti.kyllä);
                     });
        const std::string ulompi = Kysy(p.s->peli(), "Ensimmäinen kysymys");
        QCOMPARE(sisempi, std::string("Ei"));
        QCOMPARE(ulompi, std::string("Kyllä"));
        QCOMPARE(nähdyt, QStringList({"Ensimmäinen kysymys", "Ensimmäinen kysymys"}));
        QVERIFY(!viesti.isVisible());
        QVERIFY(p.vorna().isEnabled());
    }
};

QTEST_MAIN(WaitsTest)
#include "waits_test.moc"
