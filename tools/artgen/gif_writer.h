// A small GIF89a writer: Qt 6.4 reads GIF but cannot write it.
#pragma once

#include <QImage>
#include <QString>

namespace art {

// Writes the picture as one-frame GIF. Pixels less than half opaque become the transparent colour
// when `transparent` is set; the rest are laid over `matte` and reduced to at most 255 colours
// (median cut). Returns false when the file cannot be written.
bool writeGif(const QImage& image, const QString& path, bool transparent, QColor matte);

} // namespace art
