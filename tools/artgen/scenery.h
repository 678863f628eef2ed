// Landscape pieces drawn with QPainter: sky, clouds, hills, forest, birches, fields, water,
// fences and farm buildings. All share the light from the upper left.
#pragma once

#include "art.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

namespace art {

enum class Season { Summer, Spring, Autumn, Winter };

// Sky and air
void sky(QPainter& p, const QRectF& r, QColor top, QColor horizon);
void sunGlow(QPainter& p, QPointF centre, double radius, QColor colour, double discAlpha = 1.0);
void cloud(QPainter& p, QPointF centre, double width, QColor lit, QColor shade, Rng& rng);
void cloudBank(QPainter& p, const QRectF& area, int count, QColor lit, QColor shade, Rng& rng);
void haze(QPainter& p, const QRectF& band, QColor colour); // a soft horizontal band of mist

// Land
QPainterPath ridge(double left, double right, double baseY, double amplitude, double bottom, Rng& rng, int waves = 4);
void hills(QPainter& p, double left, double right, double baseY, double amplitude, double bottom, QColor top, QColor low, Rng& rng);
void spruce(QPainter& p, QPointF base, double height, QColor colour, bool snow = false);
void forestLine(QPainter& p, double left, double right, double baseY, double minH, double maxH, QColor colour, Rng& rng,
                bool snow = false, double spacing = 0.45);
void birch(QPainter& p, QPointF base, double height, Season season, Rng& rng);
void bush(QPainter& p, QPointF base, double width, QColor colour, Rng& rng);
void fieldStrip(QPainter& p, const QPolygonF& area, QColor near, QColor far, QColor rows, int rowCount, QPointF vanish);
void ground(QPainter& p, const QRectF& r, QColor top, QColor bottom);
void lake(QPainter& p, const QRectF& r, QColor water, QColor skyTint, Rng& rng);
void road(QPainter& p, QPointF from, QPointF to, double widthFrom, double widthTo, QColor colour);
void fence(QPainter& p, QPointF from, QPointF to, double height, QColor colour); // diagonal-pole fence
void postFence(QPainter& p, QPointF from, QPointF to, double height, QColor colour);
void hayRack(QPainter& p, QPointF base, double width, double height, QColor hay);
void grassTufts(QPainter& p, const QRectF& r, int count, QColor colour, Rng& rng);
void snowGround(QPainter& p, const QRectF& r);

// Buildings: a front wall with a gable end receding to the right and a pitched roof.
struct House {
    QPointF base;           // bottom left of the front wall
    double width = 100;     // front wall
    double height = 40;     // wall height
    double depth = 40;      // gable end
    double roofHeight = 24; // ridge above the eaves
    QColor wall = pal::barnRed;
    QColor trim = pal::trim;
    QColor roof = pal::roof;
    int windows = 2;        // on the front wall
    int floors = 1;
    bool barnDoor = false;  // big double door with braces
    bool door = false;      // a house door
    bool chimney = false;
    bool logs = false;      // horizontal log lines
    bool snow = false;
    bool litWindows = false;
};
void house(QPainter& p, const House& h);
void church(QPainter& p, QPointF base, double scale, bool snow = false);
void windmill(QPainter& p, QPointF base, double scale, bool snow = false);
void silo(QPainter& p, QPointF base, double width, double height, bool snow = false);
void greenhouse(QPainter& p, QPointF base, double width, double height);
void beehive(QPainter& p, QPointF base, double width);

} // namespace art
