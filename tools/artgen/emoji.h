// Twemoji graphics (CC-BY 4.0) drawn into our pictures, with the common shadow.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

class Emoji {
public:
    explicit Emoji(QString dir) : dir_(std::move(dir)) {}

    // The emoji named by its code points ("1f404", "1f9d1-200d-1f33e") at the given size.
    // Throws std::runtime_error when the graphic is missing.
    QImage render(const QString& code, int size, bool mirror = false) const;

    // Draws it into the rectangle (kept square, centred) with a soft shadow to the lower right.
    void draw(QPainter& p, const QString& code, const QRectF& box, bool mirror = false, double shadow = 0.45) const;

private:
    QString dir_;
};

} // namespace art
