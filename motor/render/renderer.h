#pragma once
// Painting the scene with QPainter. Internal to the engine.
#include <QImage>
#include <QPolygonF>
#include <QRegion>
#include <QTransform>

class QPainter;

namespace motor::detail {
struct Node;

// Paints the tree with `base` mapping stage units to the device.
void paintScene(QPainter& painter, const Node& root, const QTransform& base);
// Repaints the window's picture inside `region` (window pixels, one a stage unit) over what it held,
// noting where each object lands so later changes repaint only their own places (takeDamage).
void paintWindowArea(QPainter& painter, const Node& root, const QRegion& region);
// A line's or polygon's points, in its own units.
QPolygonF pointsOf(const Node& node);
// Paints one node and what it holds; `parentToDevice` maps its parent's coordinates to the device.
void paintSubtree(QPainter& painter, const Node& node, const QTransform& parentToDevice);
// The stage-to-pixel transform of the visible area at a pixel scale (device pixels per point).
QTransform visibleAreaTransform(double pixelScale);
// The visible area as an image, the drawn scene only.
QImage renderScene(double pixelScale);
}  // namespace motor::detail
