// The game and vornasim share one future: the same new game and the same days, played through the
// real windows and run by vornasim, write the same saves byte for byte.
#ifndef Q_MOC_RUN // moc cannot read the game's Finnish names
#include "core/state/save_game.h"
#include "core/state/text_file.h"
#include "platform/message_box.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/report.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/start/alku.h"
#endif

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>

using namespace vorna;

namespace {

namespace fs = std::filesystem;

constexpr int päivät = 65; // two month ends, with their reports and autosaves
constexpr const char* nimi = "Testi";

// Own cursor on (its set-up creates the message window), autosave on; no sound, music or
// animations, whose timing is the machine's.
void asetukset(const fs::path& data)
{
    fs::create_directories(data);
    writeBytesAtomically(data / "Asetukset.dat",
                         "False\r\nFalse\r\n0\r\nTrue\r\nFalse\r\nFalse\r\nTrue\r\nFalse\r\nFalse\r\n");
}

// The player of the real windows: answers every question "Ei" and closes every monthly report.
void vastaaja(Sovellus& s)
{
    auto* ajastin = new QTimer(&s.pohja());
    QObject::connect(ajastin, &QTimer::timeout, [&s] {
        if (Lomake* viesti = s.ikkunat().olemassa(Message::Nimi); viesti && viesti->isVisible()) {
            auto& m = static_cast<Message&>(*viesti);
            (m.ei->isVisible() ? m.ei : m.sulje)->click();
        }
        if (Lomake* r = s.ikkunat().olemassa(RaporttiIkkuna::Nimi); r && r->isVisible())
            static_cast<RaporttiIkkuna&>(*r).Command1->click();
    });
    ajastin->start(1);
}

} // namespace

class VornasimAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void sameGameSameSaves()
    {
        QTemporaryDir peli, sim;
        const fs::path peliKansio = peli.path().toStdString(), simKansio = sim.path().toStdString();
        asetukset(peliKansio / "Data");
        asetukset(simKansio);
        platform::korvaaLaatikot({[](const QString&) {}, [](const QString&) { return true; }});

        {
            Sovellus s(Kansiot{peliKansio, peliKansio / "Data"});
            s.pikaIntro = true;
            näytäAlku(s);
            Lomake* alku = s.ikkunat().olemassa(Alku::Nimi);
            alku->findChild<QLineEdit*>("Nimesi")->setText(nimi);
            QTest::mouseClick(alku->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            Vorna& vorna = s.ikkunat().hae<Vorna>();
            QTRY_VERIFY(s.pohja().nykyinen() == &vorna && !s.ikkunat().olemassa(Alku::Nimi));
            vastaaja(s);
            for (int i = 0; i < päivät; ++i) {
                QTRY_VERIFY(vorna.isVisible() && vorna.isEnabled() && !s.pohja().kiireinen());
                vorna.Command[4]->click();
            }
            QTRY_VERIFY(vorna.isVisible() && vorna.isEnabled());
            s.m.Tilanne.Kohde = "Loppu";
            QVERIFY(TallennaTilanne(s.peli(), s.kansiot()));
        }
        platform::korvaaLaatikot({});

        QProcess vornasim;
        vornasim.start(VORNASIM, {"--data", sim.path(), "--name", nimi, "--difficulty", "1", "--goal", "0",
                                  "--days", QString::number(päivät), "--save", "Loppu"});
        QVERIFY(vornasim.waitForFinished(60000));
        QCOMPARE(vornasim.exitCode(), 0);

        for (const char* tiedosto : {"Loppu.sav", "Loppu.fxf", "Autosave.sav"}) {
            const std::string a = readBytes(peliKansio / "Data" / tiedosto), b = readBytes(simKansio / tiedosto);
            QVERIFY2(!a.empty() && a == b, tiedosto);
        }
    }
};

QTEST_MAIN(VornasimAgreementTest)
#include "vornasim_agreement_test.moc"
