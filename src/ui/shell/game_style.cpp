// The look of the game's controls.
#include "ui/shell/game_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>

namespace vorna {

namespace {
// The property under which a button's face is kept on the widget as a QVariant; asetaNapinKasvo
// writes it and napinKasvo reads it back.
constexpr const char* kasvoOminaisuus = "vornaKasvo";
}

// Fusion is the base style: every element except a faced button's bevel is drawn by it unchanged.
PeliTyyli::PeliTyyli() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void PeliTyyli::drawControl(ControlElement elementti, const QStyleOption* optio, QPainter* p,
                            const QWidget* w) const
{
    QPixmap kasvo = napinKasvo(w);
    // napinKasvo gives an empty pixmap for a null widget or one with no face, so only a faced push
    // button's bevel is drawn here.
    if (elementti != CE_PushButtonBevel || kasvo.isNull()) {
        QProxyStyle::drawControl(elementti, optio, p, w);
        return;
    }
    const QRect r = optio->rect;
    p->save();
    p->drawPixmap(r, kasvo);
    // Pressed or checked darkens the face and swaps the edge light (top-left white 140 to 60,
    // bottom-right black 90 to 140), so it looks sunk.
    const bool alhaalla = optio->state & (State_Sunken | State_On);
    if (alhaalla)
        p->fillRect(r, QColor(0, 0, 0, 70));
    if (!(optio->state & State_Enabled))
        p->fillRect(r, QColor(128, 128, 128, 110));
    p->setPen(QColor(255, 255, 255, alhaalla ? 60 : 140));
    p->drawLine(r.topLeft(), r.topRight());
    p->drawLine(r.topLeft(), r.bottomLeft());
    p->setPen(QColor(0, 0, 0, alhaalla ? 140 : 90));
    p->drawLine(r.bottomLeft(), r.bottomRight());
    p->drawLine(r.topRight(), r.bottomRight());
    if (optio->state & State_HasFocus) {
        p->setPen(QPen(QColor(0, 0, 0, 120), 1, Qt::DotLine));
        p->drawRect(r.adjusted(3, 3, -4, -4));
    }
    p->restore();
}

void asennaPeliTyyli() { QApplication::setStyle(new PeliTyyli); }

void asetaNapinKasvo(QAbstractButton* nappi, const QPixmap& kasvo)
{
    // A null picture stores an empty QVariant, so napinKasvo then returns an empty pixmap and the
    // plain bevel comes back.
    nappi->setProperty(kasvoOminaisuus, kasvo.isNull() ? QVariant() : QVariant(kasvo));
    nappi->update();
}

QPixmap napinKasvo(const QWidget* nappi)
{
    if (!nappi)
        return {};
    return nappi->property(kasvoOminaisuus).value<QPixmap>();
}

} // namespace vorna
