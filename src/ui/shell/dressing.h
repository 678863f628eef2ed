// Dressing the windows at a game start: pictures, button faces and the own cursor, applied from
// the tables of core/start/dressing_tables.h to controls found by their names. A window the game
// does not have yet, or a control a window does not have, is skipped.
#pragma once

#include "core/start/dressing_tables.h"

#include <QPixmap>

class QWidget;

namespace vorna {

namespace platform {
class Kuvasto;
}

class Sovellus;

// The widget a row names: the window (created on its first touch) or a control of it; "Pohja" is
// the game window. Null when there is none.
QWidget* pukuKohde(Sovellus& s, std::string_view ikkuna, std::string_view kohde);

// Puts a picture on a widget: a window's background, an image's or picture box's picture (a
// label), a button's face.
void asetaKuva(QWidget* kohde, const QPixmap& kuva);

// A picture file on a widget, as asetaKuva puts it; an empty name clears the widget. A large
// picture (`suuriKuva` pixels or more: the backgrounds and the panels' pictures) is decoded only
// while the widget is shown: a hidden widget keeps the file's name and lets the picture go, and
// takes it again when it is shown. A small one stays. A missing file is told at once.
void asetaKuvatiedosto(platform::Kuvasto& kuvat, QWidget* kohde, std::string_view tiedosto);
constexpr int suuriKuva = 320 * 240;
// The file asetaKuvatiedosto put on the widget, while the widget shows it or will show it when
// shown; "" otherwise.
std::string kuvatiedosto(const QWidget* kohde);

// One row of the window pictures.
void pue(Sovellus& s, const Pukurivi& rivi);

// The button faces and the cash sign's background (`Alku.LataaNappikuvat`).
void LataaNappikuvat(Sovellus& s);

// The own cursor on its windows (`Alku.LataaKursorit`). A missing icon is told once; the error
// counter is 0 afterwards.
void LataaKursorit(Sovellus& s);

} // namespace vorna
