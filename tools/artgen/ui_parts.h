// Pictures of the game's own furniture: button faces, header strips, the cash sign, the cursor,
// the highlight frame and the Vorna logo.
#pragma once

#include "emoji.h"

#include <QImage>
#include <QStringList>

namespace art {

QImage buttonFace(const QStringList& args, int w, int h);
QImage headerStrip(const QStringList& args, int w, int h);
QImage cashSign(int w, int h);
QImage pitchforkCursor(int w, int h);
QImage highlightFrame(int w, int h);
QImage logo(const QStringList& args, int w, int h);

} // namespace art
