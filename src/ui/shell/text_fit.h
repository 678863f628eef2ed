// Word-wrapped texts that must stand whole in a space of their window (the message window's text
// above its buttons, the event popup's text under its picture).
#pragma once

class QLabel;

namespace vorna {

// Where a label's text may stand, in pixels of its parent: its own top `ylä` when the text fits
// under it, else as high as `ylin`; the text ends at `ala` at the latest.
struct TekstinTila {
    int ylä, ylin, ala;
};

// Lays the label's text out in the space: the label keeps its left edge and width, its top is `ylä`
// where the whole text fits below it and higher (not above `ylin`) where it does not; only when
// the text is too tall even from `ylin` does its font step down, half a point at a time from
// `koko` to `pienin` at the least. The label's height becomes the text's. Returns the size used.
double sovitaTeksti(QLabel* nimiö, const TekstinTila& tila, double koko, double pienin);

} // namespace vorna
