// The event popup `ikkuna`.
#include "ui/mainwindow/popup.h"

#include "core/mainwindow/animation.h"
#include "core/state/ui.h"
#include "platform/fonts.h"
#include "ui/mainwindow/built_in_pictures.h"
#include "ui/shell/dressing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/shell/text_fit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>


namespace vorna {

namespace {
constexpr double tekstinKoko = 10;
}

Ikkuna::Ikkuna(Sovellus& s) : Lomake(s, Nimi, Kerros::Ponnahdus)
{
    setGeometry(twipit(2400, 1200, 7200, 6300));
    kuva = new QLabel(this);
    kuva->setObjectName("kuva");
    kuva->setGeometry(twipit(240, 240, 6720, 3600));
    kuva->setAlignment(Qt::AlignCenter);
    kuva->setPixmap(maatilanKuva(kuva->size()));
    Tapahtuma = new QLabel("Tapahtumat", this);
    Tapahtuma->setObjectName("Tapahtuma");
    Tapahtuma->setGeometry(twipit(240, 3960, 6720, 1560));
    Tapahtuma->setFont(platform::peliFontti("Arial", tekstinKoko));
    Tapahtuma->setStyleSheet("color: white;");
    Tapahtuma->setWordWrap(true);
    Tapahtuma->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Command1 = new QPushButton("Sulje", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(twipit(2760, 5640, 1680, 450));
    Command1->setAutoDefault(true);
    Command1->setFont(platform::peliFontti("Times New Roman", 10, true));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    setStyleSheet("vorna--Ikkuna { border: 1px solid #806040; }");
}

void Ikkuna::lataa()
{
    asetaTaustaväri(Qt::black);
    // Dressed like the message window: a dim field behind the white text, the game's button face.
    platform::Kuvasto& kuvat = sovellus().kuvat();
    asetaKuvatiedosto(kuvat, this, "\\Kuvat\\ikkunat\\ponnahdus.jpg");
    vorna::asetaKuva(Command1, kuvat.kuva("\\kuvat\\nappi2.jpg"));
}

void Ikkuna::aktivoitu() { Command1->setFocus(Qt::OtherFocusReason); }

void Ikkuna::asetaKuva(const std::string& tiedosto)
{
    if (tiedosto.empty())
        return;
    QPixmap p = sovellus().kuvat().kuva(tiedosto);
    if (p.isNull())
        return; // a missing picture was told; the last one stays
    if (p.width() > kuva->width() || p.height() > kuva->height())
        p = p.scaled(kuva->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    kuva->setPixmap(p);
}

void Ikkuna::asetaTeksti(const std::string& teksti)
{
    Tapahtuma->setText(QString::fromStdString(teksti));
    // The whole text between the picture and the close button, smaller only when it must be.
    const int ylä = twipit(0, 3960, 0, 0).top();
    sovitaTeksti(Tapahtuma, {ylä, ylä, Command1->y() - 4}, tekstinKoko, 7);
}

void Ikkuna::näytäTapahtuma(const std::string& kuvaTiedosto, const std::string& teksti)
{
    näytä();
    asetaKuva(kuvaTiedosto);
    asetaTeksti(teksti);
}

void Ikkuna::Command1_Click()
{
    if (suljetaan_)
        return; // a second click during the wait
    suljetaan_ = true;
    // Nothing of the game starts during the closing wait: a click that comes in it is passed
    // over, as during a day.
    Pohja::Kiire kiire(sovellus().pohja());
    Muuttujat& t = m();
    kuva->repaint();
    const int odotus = ponnahduksenOdotus(t.Odotusaika);
    if (t.SäästäProsessoria) {
        QThread::msleep(static_cast<unsigned long>(odotus));
        QCoreApplication::processEvents();
    } else {
        for (int i = 0; i <= odotus; ++i)
            QCoreApplication::processEvents();
    }
    const std::string seuraava = PonnahdusSuljettu(t);
    if (!seuraava.empty())
        if (Lomake* ikkuna = sovellus().ikkunat().hae(QString::fromStdString(seuraava)))
            ikkuna->näytä();
    piilota();
    suljetaan_ = false;
}

} // namespace vorna
