// The start window's side of a game start.
#include "ui/start/alku_view.h"

#include "ui/mainwindow/vorna.h"
#include "ui/shell/dressing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/start/alku.h"

#include <QApplication>
#include <QLabel>
#include <QThread>

namespace vorna {

// `alku_` is a QPointer, so it turns null when the start window is destroyed. Each method that
// uses it checks it first.
AlkuNäkymä::AlkuNäkymä(Alku& alku) : s_(alku.sovellus()), alku_(&alku) {}

Vorna& AlkuNäkymä::pää() { return s_.ikkunat().hae<Vorna>(); }

void AlkuNäkymä::palkkiAskel(float lisäys)
{
    if (!alku_)
        return;
    alku_->palkinLeveys_ += lisäys;
    // The width is turned from twips to pixels by dividing by 15. For example, 50 + 1500 twips
    // gives 1550 / 15 = 103 pixels.
    alku_->palkki->resize(static_cast<int>(alku_->palkinLeveys_ / 15), alku_->palkki->height());
    // Only with the processor-saving setting does a step wait and then let events run, so the bar
    // repaints.
    if (s_.m.SäästäProsessoria) {
        QThread::msleep(static_cast<unsigned long>(palkinTauko(s_.m.Odotusaika)));
        QApplication::processEvents();
    }
}

void AlkuNäkymä::vaiheTeksti(const std::string& teksti)
{
    if (alku_)
        alku_->Texti->setText(QString::fromStdString(teksti));
}

void AlkuNäkymä::keskitäLataus()
{
    if (!alku_)
        return;
    Alku& a = *alku_;
    a.keskitä(a.Lataus);
    QApplication::processEvents();
    // Processing events may have destroyed the window, so the pointer is checked again before `a`
    // is used.
    if (!alku_)
        return;
    // The farmhouse backing takes the window's place and picture. The loading panel is then raised
    // over it and repainted at once.
    a.latausTausta_->setGeometry(a.ikkuna->geometry());
    a.keskitä(a.latausTausta_);
    a.latausTausta_->setPixmap(a.ikkuna->pixmap());
    a.latausTausta_->show();
    a.Lataus->raise();
    a.Lataus->repaint();
}

void AlkuNäkymä::vuodenajanKuva(std::string_view tiedosto)
{
    asetaKuvatiedosto(s_.kuvat(), &pää(), tiedosto);
}

void AlkuNäkymä::tähtiKuvat(bool käytössä, int ansaittu) { pää().tähtiKuvat(käytössä, ansaittu); }

void AlkuNäkymä::pue(const Pukurivi& rivi) { vorna::pue(s_, rivi); }
void AlkuNäkymä::lataaNappikuvat() { LataaNappikuvat(s_); }
void AlkuNäkymä::lataaKursorit() { LataaKursorit(s_); }
void AlkuNäkymä::Keli() { pää().Keli(); }
void AlkuNäkymä::EläintenKunto() { pää().EläintenKunto(); }
void AlkuNäkymä::Päivitälukemat() { pää().Päivitälukemat(); }
int AlkuNäkymä::biisejä() { return pää().biisejä(); }
void AlkuNäkymä::soitaBiisi(int indeksi) { pää().soitaBiisi(indeksi); }

void AlkuNäkymä::luovuta()
{
    if (alku_) {
        alku_->Lataus->hide();
        alku_->piilota();
        QApplication::processEvents();
    }
    // The start window is torn down, and the pointer is cleared outright. Later calls then skip
    // it, and the main window is shown last.
    s_.ikkunat().pura(Alku::Nimi);
    alku_ = nullptr;
    pää().näytä();
}

void AlkuNäkymä::päivitäPääikkuna()
{
    pää().setFocus();
    QApplication::processEvents();
}

void AlkuNäkymä::palautaAlku()
{
    if (alku_)
        alku_->palautaAlku();
}

} // namespace vorna
