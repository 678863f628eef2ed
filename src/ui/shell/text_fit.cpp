// Word-wrapped texts fitted into their space.
#include "ui/shell/text_fit.h"

#include <QLabel>

#include <algorithm>

namespace vorna {

double sovitaTeksti(QLabel* nimiö, const TekstinTila& tila, double koko, double pienin)
{
    QFont fontti = nimiö->font();
    // Each trial sets the font on the label itself and asks its height at its current width, so
    // the label keeps the last size tried.
    auto korkeus = [&](double pisteet) {
        fontti.setPointSizeF(pisteet);
        nimiö->setFont(fontti);
        return nimiö->heightForWidth(nimiö->width());
    };
    int h = korkeus(koko);
    // Example: room 100 px, text 130 px at 12 points: tries 11.5, 11, … until it fits or pienin is
    // reached.
    while (h > tila.ala - tila.ylin && koko - 0.5 >= pienin) {
        koko -= 0.5;
        h = korkeus(koko);
    }
    // Top is ylä when the text fits under it, else ala − h, but never above ylin.
    const int ylä = std::max(tila.ylin, std::min(tila.ylä, tila.ala - h));
    nimiö->setGeometry(nimiö->x(), ylä, nimiö->width(), std::max(h, 0));
    return koko;
}

} // namespace vorna
