#pragma once
// Painting the scene with QPainter. Internal to the engine.
#include <QImage>
#include <QTransform>

class QPainter;

namespace motor::detail {
struct Node;

// Paints the tree with `base` mapping stage units to the device.
void paintScene(QPainter& painter, const Node& root, const QTransform& base);
// The stage-to-pixel transform of the visible area at a pixel scale (device pixels per point).
QTransform visibleAreaTransform(double pixelScale);
// The visible area as an image, the drawn scene only.
QImage renderScene(double pixelScale);
}  // namespace motor::detail
