// The hover rules the windows share.
#include "ui/shell/hover.h"

#include <QLabel>

namespace vorna {

void napinKoko(QWidget* nappi, int koko)
{
    QFont f = nappi->font();
    if ((koko == suuriNappi && f.pointSize() < koko) || (koko == pieniNappi && f.pointSize() > koko)) {
        f.setPointSize(koko);
        nappi->setFont(f);
    }
}

void asetaTeksti(QLabel* nimiö, const QString& teksti)
{
    if (nimiö->text() != teksti)
        nimiö->setText(teksti);
}

} // namespace vorna
