// A picture box printed line by line: the lines of a report (each at its print column) drawn
// onto the box's picture, which stays until the next print.
#pragma once

#include "core/state/report.h"

#include <QFont>
#include <QPixmap>

#include <vector>

class QLabel;

namespace vorna {

// Clears the box back to `tausta` (none: transparent) and prints the lines from its top left,
// one under another; a line's indent is in the font's average character widths.
void tulostaLaatikkoon(QLabel* laatikko, const std::vector<RaportinRivi>& rivit, const QFont& fontti,
                       const QPixmap& tausta = {});

} // namespace vorna
