// Plates behind texts.
#include "ui/shell/backing.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vorna {

namespace {

constexpr const char* laatanVäri = "taustalaatta";

// Where the label lays its text out: its contents less its margin and, on the side it aligns
// to, its indent.
QRect tekstinAlue(const QLabel& l)
{
    const int m = l.margin(), s = std::max(l.indent(), 0);
    QRect alue = l.contentsRect().adjusted(m, m, -m, -m);
    const Qt::Alignment tasaus = l.alignment();
    alue.adjust(tasaus & Qt::AlignLeft ? s : 0, tasaus & Qt::AlignTop ? s : 0, tasaus & Qt::AlignRight ? -s : 0,
                tasaus & Qt::AlignBottom ? -s : 0);
    return alue;
}

// Paints the plate before the label paints its text.
class Laatta : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* kohde, QEvent* e) override
    {
        auto* l = static_cast<QLabel*>(kohde);
        if (e->type() != QEvent::Paint || l->text().isEmpty())
            return false;
        const int liput = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect teksti = l->fontMetrics().boundingRect(tekstinAlue(*l), liput, l->text());
        QPainter p(l);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(l->property(laatanVäri).value<QColor>());
        p.drawRoundedRect(QRectF(teksti.adjusted(-5, -2, 5, 2)), 4, 4);
        return false;
    }
};

double valoisuus(const QColor& c)
{
    auto osa = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * osa(c.redF()) + 0.7152 * osa(c.greenF()) + 0.0722 * osa(c.blueF());
}

} // namespace

void asetaTaustalaatta(QLabel* nimiö, const QColor& väri)
{
    if (!nimiö->property(laatanVäri).isValid())
        nimiö->installEventFilter(new Laatta(nimiö));
    nimiö->setProperty(laatanVäri, väri);
    nimiö->update();
}

QColor laattaTekstille(const QColor& teksti)
{
    // The contrast ratios with black and with white, (L + 0.05) / 0.05 and 1.05 / (L + 0.05), are
    // equal at a luminance of about 0.18.
    return valoisuus(teksti) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace vorna
