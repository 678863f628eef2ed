// The game's fonts: the Liberation families stand in for the Windows fonts the layouts were
// drawn with (same metrics), so a window may name "Times New Roman", "Arial" or "Tahoma".
#pragma once

#include <QFont>
#include <QString>

namespace vorna::platform {

// Installs the stand-ins and the default font of the windows (MS Sans Serif 8 pt). Once, after
// the QApplication exists.
void asennaFontit();

// A font of the game by its Windows name and size in points.
QFont peliFontti(const QString& nimi, qreal pisteet, bool lihava = false);

} // namespace vorna::platform
