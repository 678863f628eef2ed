// TEMPORARY: the main window until its own developer lands it.
#include "ui/mainwindow/vorna.h"

#include "core/animals/herd_condition.h"
#include "core/daycycle/weather.h"
#include "core/state/numerics.h"
#include "ui/shell/sovellus.h"

#include <QDir>
#include <QLabel>

namespace vorna {

Vorna::Vorna(Sovellus& s) : Lomake(s, Nimi)
{
    asetaOtsikko("Vorna");
    asetaTaustaväri(Qt::black);
    tila_ = new QLabel(this);
    tila_->setObjectName("Versio");
    tila_->setStyleSheet("color: white;");
    tila_->setGeometry(10, 570, 780, 20);
}

void Vorna::lataa() { tila_->setText("v " + QString::fromStdString(toText(m().OhjelmanVersio))); }

void Vorna::aktivoitu()
{
    EläintenKunto();
    Päivitälukemat();
}

void Vorna::Keli() { ::vorna::Keli(peli()); }

void Vorna::EläintenKunto() { ::vorna::EläintenKunto(peli()); }

// TEMPORARY: the readouts are not built yet: one line of the date and cash.
void Vorna::Päivitälukemat()
{
    const Muuttujat& t = m();
    tila_->setText(QString::fromStdString("v " + toText(t.OhjelmanVersio) + "   " + t.Pelaaja + "   "
                                          + toText(t.Päivä) + "." + toText(t.Kuukausi) + "."
                                          + toText(t.Vuosi) + "   " + t.Vuodenaika + "   Raha: "
                                          + toText(t.Raha)));
}

// TEMPORARY: the song list until the music lands: the "\Midi" folder's songs.
int Vorna::biisejä() const
{
    QDir midi(QString::fromStdString(pelinPolku(sovellus().kansiot(), "\\Midi").string()));
    return static_cast<int>(midi.entryList({"*.mid"}, QDir::Files, QDir::Name).size());
}

// TEMPORARY: music is not built yet.
void Vorna::soitaBiisi(int) {}

} // namespace vorna
