// Small pictures: products, animals, weather, stars, buildings, land, people and events.
#pragma once

#include "emoji.h"

#include <QImage>
#include <QStringList>

namespace art {

QImage productTile(const QStringList& args, int w, int h, const Emoji& emoji);
QImage animalTile(const QStringList& args, int w, int h, const Emoji& emoji);
QImage weatherIcon(const QStringList& args, int w, int h, const Emoji& emoji);
QImage starIcon(const QStringList& args, int w, int h, const Emoji& emoji);
QImage buildingTile(const QStringList& args, int w, int h, const Emoji& emoji);
QImage landTile(const QStringList& args, int w, int h, const Emoji& emoji);
QImage portrait(const QStringList& args, int w, int h, const Emoji& emoji);
QImage eventPicture(const QStringList& args, int w, int h, const Emoji& emoji);

// Our own drawings where no emoji fits (products without one).
bool drawnProduct(QPainter& p, const QString& name, const QRectF& box);

} // namespace art
