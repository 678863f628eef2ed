// `Käyrät`: the canvas `Taulu` with its grid, the line charts and the product listing.
#include "ui/status/kayrat.h"

#include "core/status/charts.h"
#include "core/status/product_figures.h"
#include "platform/fonts.h"
#include "ui/shell/print_box.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace vorna {

namespace {

// The canvas's fixed background: mid grey with grid lines every 29 pixels, larger than the canvas.
const QPixmap& ruudukko()
{
    static const QPixmap kuva = [] {
        QPixmap p(581, 349);
        p.fill(QColor(191, 191, 191));
        QPainter piirtäjä(&p);
        piirtäjä.setPen(QColor(160, 167, 160));
        for (int x = 0; x < p.width(); x += 29)
            piirtäjä.drawLine(x, 0, x, p.height() - 1);
        for (int y = 0; y < p.height(); y += 29)
            piirtäjä.drawLine(0, y, p.width() - 1, y);
        return p;
    }();
    return kuva;
}

// A segment cut to a band around the canvas's height: values far off the scale would give
// coordinates the painter cannot take. False when nothing of it crosses the band.
bool leikkaa(const Jana& j, double ylä, double ala, QLineF& viiva)
{
    QPointF a(j.x1, j.y1);
    QPointF b(j.x2, j.y2);
    const auto kohta = [&](double y) {
        const double t = (y - j.y1) / (j.y2 - j.y1);
        return QPointF(j.x1 + t * (j.x2 - j.x1), y);
    };
    if (std::max(j.y1, j.y2) < ylä || std::min(j.y1, j.y2) > ala)
        return false;
    if (a.y() < ylä)
        a = kohta(ylä);
    else if (a.y() > ala)
        a = kohta(ala);
    if (b.y() < ylä)
        b = kohta(ylä);
    else if (b.y() > ala)
        b = kohta(ala);
    viiva = QLineF(a, b);
    return true;
}

} // namespace

void Käyrät::tyhjennäTaulu()
{
    QPainter p(&kangas_);
    p.drawPixmap(0, 0, ruudukko());
    p.end();
    Taulu_->setPixmap(kangas_);
}

void Käyrät::piirräKäyrä(const Kuvaaja& k)
{
    tyhjennäTaulu();
    QPainter p(&kangas_);
    p.setPen(QPen(QColor(255, 0, 0), 0));
    const double ylä = -kangas_.height();
    const double ala = 2.0 * kangas_.height();
    for (const Jana& j : k.janat) {
        QLineF viiva;
        if (!leikkaa(j, ylä, ala, viiva))
            continue;
        p.drawLine(viiva);
        p.drawLine(viiva.translated(0, 1)); // two pixels thick
    }
    p.end();
    Taulu_->setPixmap(kangas_);
}

void Käyrät::tulostaTaulu(const TuoteTaulu& t)
{
    tulostaLaatikkoon(Taulu_, t.rivit, platform::peliFontti("MS Sans Serif", 8.25), ruudukko());
    kangas_ = Taulu_->pixmap();
}

} // namespace vorna
