// Quitting: closing the game window asks the quit question; "Ei" keeps the game, "Kyllä" shuts
// the music down, restores the display and ends the program with status 0.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/mainwindow/quit.h"
#include "platform/message_box.h"
#include "platform/midi_synth.h"
#include "platform/quit.h"
#include "ui/shell/display_mode.h"
#include "ui/shell/lomake.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#endif

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace vorna;

namespace {
struct AlkuKoe : Lomake {
    static constexpr const char* Nimi = "Alku";
    explicit AlkuKoe(Sovellus& s) : Lomake(s, Nimi) {}
    void lataa() override {}
    void aktivoitu() override {}
};

// Presses the button of that caption on whatever window asks, once it is up; `painettu` (when
// given) is set once it has been pressed. The watch ends with the press.
QPointer<QTimer> vastaaKun(const QString& vastaus, bool* painettu = nullptr)
{
    auto* kello = new QTimer(qApp);
    QObject::connect(kello, &QTimer::timeout, kello, [kello, vastaus, painettu] {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* nappi = qobject_cast<QAbstractButton*>(w);
            if (nappi && nappi->isVisible() && nappi->text() == vastaus) {
                kello->deleteLater();
                QTimer::singleShot(0, nappi, [nappi, painettu] {
                    nappi->click();
                    if (painettu)
                        *painettu = true;
                });
                return;
            }
        }
    });
    kello->start(10);
    return kello;
}

// A two-note song for the music that plays while the question is asked.
void kirjoitaKappale(const std::string& polku)
{
    const unsigned char tavut[] = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0, 0, 12,
                                   0, 0x90, 0x3C, 0x64, 0x60, 0x80, 0x3C, 0x40, 0, 0xFF, 0x2F, 0};
    std::ofstream(polku, std::ios::binary).write(reinterpret_cast<const char*>(tavut), sizeof(tavut));
}
} // namespace

class QuitTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ohjelma_, data_;
    std::unique_ptr<Sovellus> s_;
    int lopetuksia_ = 0;
    QEventLoop* peli_ = nullptr; // the game's event loop; the program's end leaves it with 0

    // Closes the game window from outside, answers, and runs the game until quitting ends it
    // (0) or the answer is in and the game waits for nothing (7); 8 when neither comes in half
    // a minute.
    int suljeJaVastaa(const char* vastaus)
    {
        bool vastattu = false;
        QPointer<QTimer> vastaaja = vastaaKun(QString::fromUtf8(vastaus), &vastattu);
        QCoreApplication::postEvent(&s_->pohja(), new QCloseEvent);
        QEventLoop peli;
        peli_ = &peli;
        QTimer kello;
        connect(&kello, &QTimer::timeout, &peli, [&] {
            if (vastattu && lopetuksia_ == 0 && !s_->pohja().kiireinen())
                peli.exit(7);
        });
        kello.start(10);
        QTimer::singleShot(30000, &peli, [&peli] { peli.exit(8); });
        int tila = peli.exec();
        peli_ = nullptr;
        delete vastaaja; // no question came
        return tila;
    }

private slots:
    void init()
    {
        platform::korvaaLaatikot({[](const QString&) {}, {}});
        QDir(ohjelma_.path()).mkpath("Midi");
        kirjoitaKappale(ohjelma_.filePath("Midi/a.mid").toStdString());
        s_ = std::make_unique<Sovellus>(Kansiot{ohjelma_.path().toStdString(), data_.path().toStdString()});
        s_->ikkunat().rekisteröi<AlkuKoe>();
        s_->ikkunat().hae("Vorna"); // the main window (with its music set-up) exists before a game
        lopetuksia_ = 0;
        s_->pohja().asetaLopettaja([this] {
            ++lopetuksia_;
            if (peli_)
                peli_->exit(0);
        });
        // A game in full screen with music.
        s_->m.Resoluutio800 = true;
        VaihdaResoluutio(*s_);
        s_->pohja().show();
        s_->musiikki().alustaIlmanÄäntä(platform::gmÄänifontti());
        QVERIFY(s_->musiikki().lataa("a.mid"));
        s_->musiikki().soitaLadattu();
    }
    void cleanup() { s_.reset(); }

    void answerNoKeepsTheGame()
    {
        QCOMPARE(suljeJaVastaa("Ei"), 7);
        QCOMPARE(lopetuksia_, 0);
        QVERIFY(s_->pohja().isVisible());
        QVERIFY(s_->pohja().onKokoNäyttö());
        QVERIFY(s_->musiikki().soi());
    }

    void answerYesEndsWithStatusZero()
    {
        QCOMPARE(suljeJaVastaa("Kyllä"), 0);
        QCOMPARE(lopetuksia_, 1);
        QVERIFY(!s_->musiikki().soi());
        QVERIFY(!s_->pohja().onKokoNäyttö()); // the display came back before the end
    }

    void quitButtonAsksTheSame()
    {
        vastaaKun("Kyllä");
        LopetusKysymys(s_->peli());
        QCOMPARE(lopetuksia_, 1);
    }

    // The busy rule of the quit button: no question opens inside a message's wait.
    void closingDuringAMessageDoesNothing()
    {
        std::string näkyi;
        QTimer::singleShot(20, [this, &näkyi] {
            QCoreApplication::postEvent(&s_->pohja(), new QCloseEvent);
            QTimer::singleShot(100, [this, &näkyi] {
                näkyi = s_->m.ViestiTeksti;
                vastaaKun("Ei"); // a quit question, had one opened
                vastaaKun("Sulje");
            });
        });
        Ilmoita(s_->peli(), "Odota");
        QCOMPARE(näkyi, std::string("Odota"));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(); // whatever the close left behind
        QCOMPARE(lopetuksia_, 0);
        QVERIFY(s_->pohja().isVisible());
    }

    void beforeAGameClosingEndsAtOnce()
    {
        s_->ikkunat().hae("Alku");
        QCOMPARE(suljeJaVastaa("Ei"), 0); // no question: "Ei" would have kept it
        QCOMPARE(lopetuksia_, 1);
    }

    void failingStepIsToldAndTheProgramStillEnds()
    {
        std::vector<std::string> tehty;
        QStringList ilmoitukset;
        platform::korvaaLaatikot({[&](const QString& t) { ilmoitukset << t; }, {}});
        platform::Lopettaja l;
        l.suljeMidit = []() -> bool { throw std::runtime_error("musiikki jumissa"); };
        l.palautaResoluutio = [&] { tehty.push_back("näyttö"); };
        l.lopetaOhjelma = [&] { tehty.push_back("loppu"); };
        l.LopetaPeli(s_->peli());
        QCOMPARE(s_->m.VirhePaikka, std::string("Moduulissa. Lopettaessa vorna peliä."));
        QCOMPARE(ilmoitukset.size(), 1);
        QVERIFY(ilmoitukset[0].startsWith("Vorna ei ehkä kyennyt sammuttamaan"));
        QCOMPARE(tehty, (std::vector<std::string>{"näyttö", "loppu"}));
    }
};

QTEST_MAIN(QuitTest)
#include "quit_test.moc"
