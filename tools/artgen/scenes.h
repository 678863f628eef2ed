// The window backgrounds and large scenes.
#pragma once

#include "emoji.h"

#include <QImage>
#include <QStringList>

namespace art {

// Draws the named scene ("kesa", "talvi", "valo 3", ...) at the given size.
// Throws std::runtime_error for an unknown name.
QImage scene(const QStringList& args, int w, int h, const Emoji& emoji);

// Outdoor and indoor scene painters, each drawing the whole picture.
bool outdoorScene(QPainter& p, const QString& name, int variant, int w, int h, const Emoji& emoji);
bool indoorScene(QPainter& p, const QString& name, int variant, int w, int h, const Emoji& emoji);

} // namespace art
