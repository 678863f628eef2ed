// The windows' pointer-hover effects.
#include "ui/shell/hover.h"

#include <QLabel>

namespace vorna {

void napinKoko(QWidget* w, int koko)
{
    QFont f = w->font();
    if ((koko == suuriNappi && f.pointSize() < koko) || (koko == pieniNappi && f.pointSize() > koko)) {
        f.setPointSize(koko);
        w->setFont(f);
    }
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
