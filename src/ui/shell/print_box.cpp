// A picture box printed line by line.
#include "ui/shell/print_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace vorna {

// The picture is rebuilt on each call, so nothing from an earlier print stays; the background is
// drawn unscaled from the top left.
void tulostaLaatikkoon(QLabel* laatikko, const std::vector<RaportinRivi>& rivit, const QFont& fontti,
                       const QPixmap& tausta)
{
    // Sized to the contents rectangle, so the label's frame and margins are left out of the page.
    QPixmap sivu(laatikko->contentsRect().size());
    sivu.fill(Qt::transparent);
    QPainter p(&sivu);
    p.drawPixmap(0, 0, tausta);
    p.setFont(fontti);
    const QFontMetrics mitat(fontti);
    // y is the baseline: the first line's top sits 2 pixels down. Example: indent 3 with average
    // width 7 gives x = 4 + 21 = 25.
    int y = 2 + mitat.ascent();
    for (const RaportinRivi& rivi : rivit) {
        p.setPen(QColor(rivi.väri.r, rivi.väri.g, rivi.väri.b));
        p.drawText(4 + rivi.sisennys * mitat.averageCharWidth(), y, QString::fromStdString(rivi.teksti));
        y += mitat.lineSpacing();
    }
    // The painter must end before the pixmap is handed to the label.
    p.end();
    laatikko->setPixmap(sivu);
}

} // namespace vorna
