// The windows' pointer-hover effects.
#include "ui/shell/hover.h"

#include <QLabel>

namespace vorna {

void napinKoko(QWidget* w, int koko)
{
    // Other sizes are ignored. With koko 12, a 10-point font grows to 12 and a 14-point one stays.
    if (koko == suuriNappi || koko == pieniNappi)
        napinKoko(w, static_cast<double>(koko), koko == suuriNappi);
}

bool napinKoko(QWidget* w, double koko, bool kasvaa)
{
    QFont f = w->font();
    // Already at or past the target, nothing is written, so repeated hover calls cost nothing.
    if (kasvaa ? f.pointSizeF() >= koko : f.pointSizeF() <= koko)
        return false;
    f.setPointSizeF(koko);
    w->setFont(f);
    return true;
}

void kehys(QLabel* l, bool päällä)
{
    const QFrame::Shape muoto = päällä ? QFrame::Box : QFrame::NoFrame;
    if (l->frameShape() != muoto)
        l->setFrameShape(muoto);
}

void asetaTeksti(QLabel* l, const QString& teksti)
{
    if (l->text() != teksti)
        l->setText(teksti);
}

} // namespace vorna
