// Plates behind texts that stand on our pictures: the text keeps its colour and the plate under it
// makes it readable on any sky or strip.
#pragma once

#include <QColor>

class QLabel;

namespace vorna {

// The dark plate of the light texts, as under the main window's readouts.
inline const QColor tummaLaatta(20, 14, 6, 215);

// A plate behind the label's text: the text's own box with a margin, rounded, drawn as the label
// paints, so that it follows every new text. A later call changes its colour.
void asetaTaustalaatta(QLabel* nimiö, const QColor& väri);

// The plate a text of this colour stands out from best: black under a light or middle colour,
// white under a dark one.
QColor laattaTekstille(const QColor& teksti);

} // namespace vorna
