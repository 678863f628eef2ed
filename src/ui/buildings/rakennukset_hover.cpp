// `Rakennukset`: the pointer rules (raised tiles, topic line, help texts, button fonts), the tile
// clicks and the keys that close the window.
#include "ui/buildings/rakennukset.h"

#include "core/buildings/building_tables.h"
#include "ui/shell/hover.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace vorna {

namespace {

QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool muokkain(int näppäin)
{
    return näppäin == Qt::Key_Shift || näppäin == Qt::Key_Control || näppäin == Qt::Key_Alt
        || näppäin == Qt::Key_Meta || näppäin == Qt::Key_Tab || näppäin == Qt::Key_Backtab;
}

} // namespace

int Rakennukset::tiiliKohde(QObject* kohde) const
{
    for (size_t i = 0; i < tiilet_.size(); ++i)
        if (kohde == tiilet_[i] || kohde == tilat_[i])
            return static_cast<int>(i);
    return -1;
}

bool Rakennukset::eventFilter(QObject* kohde, QEvent* e)
{
    const int tiili = tiiliKohde(kohde);
    switch (e->type()) {
    case QEvent::MouseMove:
        if (tiili >= 0 && kohde == tiilet_[tiili])
            tiiliHover(tiili);
        else if (kohde == akkuna_ || qobject_cast<QPushButton*>(kohde))
            nappiHover(kohde);
        return false;
    case QEvent::MouseButtonRelease: {
        auto* hiiri = static_cast<QMouseEvent*>(e);
        auto* w = static_cast<QWidget*>(kohde);
        if (tiili >= 0 && hiiri->button() == Qt::LeftButton && w->rect().contains(hiiri->position().toPoint()))
            tiiliKlikki(tiili);
        return false;
    }
    case QEvent::KeyPress:
        return näppäin(kohde, static_cast<QKeyEvent*>(e));
    default:
        return false;
    }
}

// Esc on the window, the panel and the order button closes the window; on "Takaisin" any key does.
bool Rakennukset::näppäin(QObject* kohde, QKeyEvent* e)
{
    const bool sulkee = kohde == Command1_ ? !muokkain(e->key())
                                           : e->key() == Qt::Key_Escape && (kohde == akkuna_ || kohde == Command2_);
    if (!sulkee)
        return false;
    Command1_Click();
    return true;
}

void Rakennukset::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        Command1_Click();
        return;
    }
    Lomake::keyPressEvent(e);
}

// `Form_MouseMove`: the topic line back, the tiles flat, the two buttons back to their size.
void Rakennukset::mouseMoveEvent(QMouseEvent*)
{
    asetaTeksti(aihe_, "Rakennukset : ");
    NollaaKorostus();
    napinKoko(Command1_, pieniNappi);
    napinKoko(Command2_, pieniNappi);
}

void Rakennukset::tiiliHover(int kohde)
{
    const RakennusRivi& r = rakennusRivit[kohde];
    asetaTeksti(aihe_, "Rakennus : " + q(r.aihe));
    QLabel* tiili = tiilet_[kohde];
    if (tiili->frameShape() == QFrame::NoFrame)
        tiili->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (m().Ohjeet) {
        Ohje_->show();
        asetaTeksti(Ohje_, q(r.ohje));
    }
}

void Rakennukset::NollaaKorostus()
{
    for (QLabel* tiili : tiilet_)
        if (tiili->frameShape() != QFrame::NoFrame)
            tiili->setFrameStyle(QFrame::NoFrame);
}

// A button under the pointer grows and the panel's other buttons go back; over the panel's
// background all of them go back.
void Rakennukset::nappiHover(QObject* hiiri)
{
    for (QPushButton* nappi : {Command1_, Command2_, määrämiinus_, määräplus_})
        napinKoko(nappi, nappi == hiiri ? suuriNappi : pieniNappi);
}

} // namespace vorna
