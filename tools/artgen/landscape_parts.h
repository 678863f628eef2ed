// Pieces shared by the outdoor scenes: the light of each season, sky with hills, fields, meadow.
#pragma once

#include "emoji.h"
#include "scenery.h"

namespace art {

struct Light {
    QColor skyTop, skyLow, sun, cloudLit, cloudShade, hillFar, forestFar, forest;
    QPointF sunAt; // as fractions of the picture
};

Light lightOf(Season s);
// Sky, sun, clouds, far hills and the far forest line at the horizon (a fraction of the height).
void skyAndHills(QPainter& p, int w, int h, Season s, double horizon, Rng& rng, int clouds);
QColor fieldColour(Season s, int k);
// Field strips from `top` to `bottom` (fractions of the height), opening towards the viewer.
void fields(QPainter& p, int w, int h, Season s, double top, double bottom);
// The near meadow from `top` down, darkening towards the bottom edge.
void meadow(QPainter& p, int w, int h, Season s, double top, Rng& rng);

// The other outdoor scenes (landscapes.cpp).
bool landscapeScene(QPainter& p, const QString& name, int variant, int w, int h, const Emoji& emoji);

} // namespace art
