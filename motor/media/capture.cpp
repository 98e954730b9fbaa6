/*
 * Draws part of the scene into an image in memory and saves it as a JPEG of quality 90. Both
 * public functions reject empty areas, then share paintArea(), which either paints the whole scene
 * through the area or one node's subtree alone.
 */
#include "motor/media/capture.h"

#include <QImage>
#include <QPainter>
#include <cmath>

#include "motor/detail/engine.h"
#include "motor/render/renderer.h"
#include "motor/stage/screen.h"

namespace motor::media {
namespace {

// Paints `root`'s tree with the stage rectangle `area` mapped onto an image of `pixels` per unit.
QImage paintArea(const detail::Node& root, const Bounds& area, double pixels, bool onlyNode) {
    // Rounded to whole pixels but at least 1, so a sliver of 0.2 pixels still gives a usable
    // image.
    const int w = std::max(1, static_cast<int>(std::lround(area.width() * pixels)));
    const int h = std::max(1, static_cast<int>(std::lround(area.height() * pixels)));
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QTransform base;
    base.scale(pixels, pixels);
    // Qt applies the later call to the points first: the area's corner moves to the origin, then
    // everything is scaled. With xMin 10 and 2 pixels per unit, x = 15 lands on pixel 10.
    base.translate(-area.xMin, -area.yMin);
    if (onlyNode) {
        // The object alone, placed as its ancestors place it.
        QTransform parents;
        // Walks from the nearest ancestor outwards, multiplying each on the right so that inner
        // transforms apply first. The node's own transform is not included here.
        for (const detail::Node* a = root.parent; a; a = a->parent) parents = parents * a->localTransform();
        detail::paintSubtree(p, root, parents * base);
    } else {
        detail::paintScene(p, root, base);
    }
    p.end();
    return img;
}

double devicePixelsPerUnit() { return screen::scale() * screen::profile().pixelScale; }

}  // namespace

bool captureStage(const Bounds& area, const std::string& jpegPath) {
    if (area.width() <= 0 || area.height() <= 0) return false;
    const QImage img = paintArea(*detail::engine().root, area, devicePixelsPerUnit(), false);
    return img.save(QString::fromStdString(jpegPath), "JPEG", 90);
}

bool saveObjectAsJpeg(const Object& object, const std::string& jpegPath, double scale) {
    if (!object.node() || scale <= 0) return false;
    const Bounds b = object.contentBounds();
    if (b.width() <= 0 || b.height() <= 0) return false;
    const QImage img = paintArea(*object.node(), b, devicePixelsPerUnit() * scale, true);
    return img.save(QString::fromStdString(jpegPath), "JPEG", 90);
}

}  // namespace motor::media
