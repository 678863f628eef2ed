// Quitting: the quit question on a window-system close, "Ei" keeps the game, "Kyllä" shuts the
// music down, restores the display and ends the program with status 0.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/mainwindow/quit.h"
#include "platform/quit.h"
#endif

#include <QCloseEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

using namespace vorna;

namespace {
// A message window that waits in its own event loop for a click on "Kyllä" or "Ei".
struct ViestiUi : Ui {
    platform::Lopettaja* lopettaja = nullptr;
    Peli* peli = nullptr;
    std::vector<std::string> kysymykset;
    std::unique_ptr<QWidget> ikkuna;

    void näytäViesti(Muuttujat& m) override
    {
        kysymykset.push_back(m.ViestiTeksti);
        ikkuna = std::make_unique<QWidget>();
        ikkuna->setObjectName("Message");
        QEventLoop odotus;
        for (const char* vastaus : {"Kyllä", "Ei"}) {
            auto* nappi = new QPushButton(QString::fromUtf8(vastaus), ikkuna.get());
            nappi->setObjectName(QString::fromUtf8(vastaus));
            QObject::connect(nappi, &QPushButton::clicked, [&m, &odotus, vastaus] {
                m.ViestiVastaus = vastaus;
                odotus.quit();
            });
        }
        ikkuna->show();
        odotus.exec();
        ikkuna.reset();
    }
    void ilmoitusLaatikko(const std::string&) override {}
    bool kysymysLaatikko(const std::string&, const std::string&) override { return true; }
    void ponnahdus(const std::string&, const std::string&) override {}
    void tapahtuma(const std::string&) override {}
    void näytäRaha(const std::string&) override {}
    int äänilaitteita() override { return 1; }
    void soitaÄäni(const std::string&) override {}
    void lopetaPeli() override { lopettaja->LopetaPeli(*peli); }
};

// The game's window, the quit wiring and a record of what quitting did.
struct Peliikkuna {
    Muuttujat m;
    Random rnd;
    ViestiUi ui;
    Peli p{m, rnd, ui};
    platform::Lopettaja lopettaja;
    QWidget pohja;
    std::vector<std::string> tehty;
    bool peliKäynnissä = true;

    Peliikkuna()
    {
        ui.lopettaja = &lopettaja;
        ui.peli = &p;
        lopettaja.suljeMidit = [this] {
            tehty.push_back("musiikki pois");
            return true;
        };
        lopettaja.palautaResoluutio = [this] { tehty.push_back("näyttö palautettu"); };
        lopettaja.lopetaOhjelma = [this](int tila) {
            tehty.push_back("loppu " + std::to_string(tila));
            QCoreApplication::exit(tila);
        };
        platform::kysyEnnenSulkemista(&pohja, [this] { return peliKäynnissä; }, [this] { LopetusKysymys(p); });
        pohja.resize(800, 600);
        pohja.show();
    }

    // Closes the window from outside, answers the question when it comes and runs the game
    // until something ends it; the game goes on for a moment after "Ei".
    int suljeJaVastaa(const char* vastaus)
    {
        QTimer vastaaja;
        QObject::connect(&vastaaja, &QTimer::timeout, [this, vastaus] {
            if (auto* nappi = ui.ikkuna ? ui.ikkuna->findChild<QPushButton*>(QString::fromUtf8(vastaus)) : nullptr)
                QTimer::singleShot(0, nappi, [nappi] { QTest::mouseClick(nappi, Qt::LeftButton); });
        });
        vastaaja.start(10);
        QCoreApplication::postEvent(&pohja, new QCloseEvent);
        QEventLoop peli;
        QTimer::singleShot(1000, &peli, [&peli] { peli.exit(7); });
        return peli.exec();
    }
};
} // namespace

class QuitTest : public QObject {
    Q_OBJECT

private slots:
    void answerNoKeepsTheGame()
    {
        Peliikkuna t;
        QCOMPARE(t.suljeJaVastaa("Ei"), 7);
        QCOMPARE(t.ui.kysymykset,
                 std::vector<std::string>{"Oletko varma että lopetat pelin suoraan ilman eläkkeelle siirtymistä?"});
        QVERIFY(t.pohja.isVisible());
        QVERIFY(t.tehty.empty());
    }

    void answerYesEndsWithStatusZero()
    {
        Peliikkuna t;
        QCOMPARE(t.suljeJaVastaa("Kyllä"), 0);
        QCOMPARE(t.tehty, (std::vector<std::string>{"musiikki pois", "näyttö palautettu", "loppu 0"}));
    }

    void withoutAGameTheWindowJustCloses()
    {
        Peliikkuna t;
        t.peliKäynnissä = false;
        t.pohja.close();
        QVERIFY(!t.pohja.isVisible());
        QVERIFY(t.ui.kysymykset.empty());
    }

    void failingStepIsToldAndTheProgramStillEnds()
    {
        Peliikkuna t;
        struct Laatikot : ViestiUi {
            std::vector<std::string> ilmoitukset;
            void ilmoitusLaatikko(const std::string& s) override { ilmoitukset.push_back(s); }
        } ui;
        Peli p{t.m, t.rnd, ui};
        t.lopettaja.suljeMidit = []() -> bool { throw std::runtime_error("musiikki jumissa"); };
        t.lopettaja.LopetaPeli(p);
        QCOMPARE(t.m.VirhePaikka, std::string("Moduulissa. Lopettaessa vorna peliä."));
        QCOMPARE(ui.ilmoitukset.size(), size_t{1});
        QCOMPARE(t.tehty, (std::vector<std::string>{"näyttö palautettu", "loppu 0"}));
    }
};

QTEST_MAIN(QuitTest)
#include "quit_test.moc"
