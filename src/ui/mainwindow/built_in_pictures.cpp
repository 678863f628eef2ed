// The pictures drawn into the windows themselves.
#include "ui/mainwindow/built_in_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace vorna {

namespace {

QPixmap tyhjä(QSize koko)
{
    QPixmap p(koko);
    p.fill(Qt::transparent);
    return p;
}

} // namespace

// Draws four gauge boxes side by side. Each box is a quarter of the width, with a 2-pixel margin,
// and is filled from the bottom to a fixed share. Example: at 100 x 40, box 1 starts at x = 27 and
// is 21 wide and 36 high. Its 0.45 bar starts 36 * 0.55 = 19.8 pixels below the box top.
QPixmap mittarienKuva(QSize koko)
{
    QPixmap p = tyhjä(koko);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const std::array<QColor, 4> värit = {QColor(192, 192, 0), QColor(128, 64, 0), QColor(0, 128, 0), QColor(255, 0, 0)};
    const std::array<double, 4> täyttö = {0.7, 0.45, 0.85, 0.6};
    const double leveys = koko.width() / 4.0;
    for (int i = 0; i < 4; ++i) {
        QRectF laatikko(i * leveys + 2, 2, leveys - 4, koko.height() - 4);
        g.setPen(QPen(QColor(20, 20, 20), 1));
        g.setBrush(QColor(40, 40, 40, 200));
        g.drawRect(laatikko);
        // The top edge moves down by the unfilled share of the box height, so the bar rises from
        // the bottom. One pixel stays free on the left, right and bottom so that the box outline
        // still shows.
        QRectF palkki = laatikko.adjusted(1, laatikko.height() * (1 - täyttö[i]), -1, -1);
        g.fillRect(palkki, värit[i]);
    }
    return p;
}

// Draws a calendar sheet: a rounded page, a red band over the top 28 % of the page, and a 3 x 4
// grid of dots for the days.
QPixmap kalenterinKuva(QSize koko)
{
    QPixmap p = tyhjä(koko);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QRectF lehti(2, 4, koko.width() - 4, koko.height() - 6);
    g.setPen(QPen(QColor(60, 40, 20), 1.5));
    g.setBrush(QColor(250, 246, 232));
    g.drawRoundedRect(lehti, 3, 3);
    g.fillRect(QRectF(lehti.left() + 1, lehti.top() + 1, lehti.width() - 2, lehti.height() * 0.28), QColor(170, 30, 30));
    g.setPen(QColor(60, 40, 20));
    // The dots sit at fifths of the width, four columns at 1/5 to 4/5. The three rows sit at 45 %,
    // 63 % and 81 % of the page height.
    for (int r = 0; r < 3; ++r)
        for (int s = 0; s < 4; ++s)
            g.drawPoint(QPointF(lehti.left() + lehti.width() * (s + 1) / 5.0,
                                lehti.top() + lehti.height() * (0.45 + r * 0.18)));
    return p;
}

// Draws a phone: a red body in the lower half, a handset as one closed shape across the top, and a
// light dial on the body. Every coordinate is a share of the size, so the picture scales with any
// size.
QPixmap puhelimenKuva(QSize koko)
{
    QPixmap p = tyhjä(koko);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double w = koko.width(), h = koko.height();
    g.setPen(QPen(QColor(30, 10, 10), 1.5));
    g.setBrush(QColor(190, 30, 30));
    g.drawRoundedRect(QRectF(w * 0.12, h * 0.45, w * 0.76, h * 0.48), 5, 5);
    // The handset's outer arc runs from the left end to the right end, a short line steps inward,
    // and the inner arc returns, closing a crescent.
    QPainterPath kuuloke;
    kuuloke.moveTo(w * 0.05, h * 0.38);
    kuuloke.quadTo(w * 0.5, h * 0.02, w * 0.95, h * 0.38);
    kuuloke.lineTo(w * 0.8, h * 0.46);
    kuuloke.quadTo(w * 0.5, h * 0.25, w * 0.2, h * 0.46);
    kuuloke.closeSubpath();
    g.drawPath(kuuloke);
    g.setBrush(QColor(245, 235, 210));
    g.drawEllipse(QPointF(w * 0.5, h * 0.69), w * 0.15, h * 0.13);
    return p;
}

// Draws a golden disc with two solid note heads whose stems are joined by a beam, all placed by
// shares of the size.
QPixmap soittimenKuva(QSize koko)
{
    QPixmap p = tyhjä(koko);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double w = koko.width(), h = koko.height();
    g.setPen(QPen(QColor(30, 20, 10), 1.5));
    g.setBrush(QColor(230, 200, 90));
    g.drawEllipse(QRectF(w * 0.05, h * 0.05, w * 0.9, h * 0.9));
    g.setBrush(QColor(40, 30, 20));
    // The note heads have no pen, so they are drawn solid; the stems and beam then get a thick
    // pen.
    g.setPen(Qt::NoPen);
    g.drawEllipse(QPointF(w * 0.38, h * 0.68), w * 0.12, h * 0.09);
    g.drawEllipse(QPointF(w * 0.66, h * 0.6), w * 0.12, h * 0.09);
    g.setPen(QPen(QColor(40, 30, 20), 2.5));
    g.drawLine(QPointF(w * 0.48, h * 0.66), QPointF(w * 0.48, h * 0.25));
    g.drawLine(QPointF(w * 0.76, h * 0.58), QPointF(w * 0.76, h * 0.18));
    g.drawLine(QPointF(w * 0.48, h * 0.25), QPointF(w * 0.76, h * 0.18));
    return p;
}

QPixmap maatilanKuva(QSize koko)
{
    // The farm scene skips the transparent fill: the sky and grass rectangles together cover the
    // whole pixmap.
    QPixmap p(koko);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const double w = koko.width(), h = koko.height();
    // The gradient runs vertically over the top 60 %, from deeper blue at the top to pale blue at
    // the horizon.
    QLinearGradient taivas(0, 0, 0, h * 0.6);
    taivas.setColorAt(0, QColor(90, 140, 210));
    taivas.setColorAt(1, QColor(200, 225, 245));
    g.fillRect(QRectF(0, 0, w, h * 0.6), taivas);
    g.fillRect(QRectF(0, h * 0.6, w, h * 0.4), QColor(80, 140, 50));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(150, 35, 30));
    g.drawRect(QRectF(w * 0.55, h * 0.38, w * 0.3, h * 0.3));
    QPolygonF katto({QPointF(w * 0.52, h * 0.4), QPointF(w * 0.7, h * 0.24), QPointF(w * 0.88, h * 0.4)});
    g.setBrush(QColor(70, 50, 40));
    g.drawPolygon(katto);
    g.setBrush(QColor(240, 230, 200));
    g.drawRect(QRectF(w * 0.66, h * 0.52, w * 0.08, h * 0.16));
    g.setBrush(QColor(250, 220, 80));
    // The sun uses the width for both radii, so it stays round whatever the aspect.
    g.drawEllipse(QPointF(w * 0.18, h * 0.18), w * 0.07, w * 0.07);
    return p;
}

} // namespace vorna
