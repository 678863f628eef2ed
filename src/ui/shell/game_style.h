// The look of the game's controls: buttons with a face picture draw it under their caption.
#pragma once

#include <QPixmap>
#include <QProxyStyle>

class QAbstractButton;

namespace vorna {

class PeliTyyli : public QProxyStyle {
public:
    PeliTyyli();
    void drawControl(ControlElement elementti, const QStyleOption* optio, QPainter* p,
                     const QWidget* w) const override;
};

// Installs the game's style for the whole program (the windows, not the platform's boxes).
void asennaPeliTyyli();

// A button's face picture; an empty picture gives the plain button back.
void asetaNapinKasvo(QAbstractButton* nappi, const QPixmap& kasvo);
QPixmap napinKasvo(const QWidget* nappi);

} // namespace vorna
