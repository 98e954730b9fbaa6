/*
 * Makes the objects of the scene: each factory gets a node from makeNode, fills in its geometry
 * and content, and returns it wrapped in an Object. Picture factories load the file first and
 * return an empty result when that fails, before any node is made. Positions go on the node, while
 * points and boxes are in its own units, which the renderer maps to the device.
 */
#include "motor/scene/display.h"


#include "motor/detail/engine.h"
#include "motor/scene/image_decode.h"
#include "motor/scene/picture_cache.h"

namespace motor::display {

// Sheet images share the inner data, not this handle, so they keep their picture after the
// ImageSheet is gone.
struct SheetHandle {
    std::shared_ptr<detail::ImageSheetData> data;
};

namespace {
using detail::makeNode;

QString pathOf(const std::string& file, Directory dir) { return QString::fromStdString(files::pathFor(file, dir)); }

// Resource images never change, so a decoded one serves every object that shows it (the cache
// lets go of it once none does); files in documents and temporary are replaced by downloads and
// captures, so they are decoded afresh, eagerly, every time.
QImage loadImage(const QString& path, Directory dir) {
    return dir == Directory::Resource ? detail::resourcePicture(path) : detail::decodePicture(path);
}
QImage loadImage(const std::string& file, Directory dir) { return loadImage(pathOf(file, dir), dir); }

Object shape(Kind kind, Object parent, double x, double y, double w, double h) {
    auto n = makeNode(kind, parent);
    n->x = x;
    n->y = y;
    n->width = w;
    n->height = h;
    return Object(n);
}
}  // namespace

Object stage() { return Object(detail::engine().root); }

Object newGroup(Object parent) { return Object(makeNode(Kind::Group, parent)); }

Object newRect(Object parent, double x, double y, double w, double h) { return shape(Kind::Rect, parent, x, y, w, h); }

Object newRoundedRect(Object parent, double x, double y, double w, double h, double r) {
    Object o = shape(Kind::RoundedRect, parent, x, y, w, h);
    o.node()->cornerRadius = r;
    return o;
}

// The box is the full diameter: radius 10 gives 20 by 20, which the renderer fills with an
// ellipse.
Object newCircle(Object parent, double x, double y, double radius) {
    return shape(Kind::Circle, parent, x, y, 2 * radius, 2 * radius);
}

Object newLine(Object parent, double x1, double y1, double x2, double y2) {
    auto n = makeNode(Kind::Line, parent);
    n->x = x1;
    n->y = y1;
    // Points are relative to the first end: (10, 20) to (40, 60) is stored as (0, 0) and (30, 40).
    n->points = {{0, 0}, {x2 - x1, y2 - y1}};
    // The renderer skips a line whose stroke width is zero, so a new one starts visible, one unit
    // wide and white.
    n->strokeWidth = 1;
    n->stroke = Color{1, 1, 1, 1};
    return Object(n);
}

Object newPolygon(Object parent, double x, double y, const std::vector<Point>& vertices) {
    auto n = makeNode(Kind::Polygon, parent);
    n->x = x;
    n->y = y;
    n->points = vertices;
    return Object(n);
}

std::optional<Size> imageSize(const std::string& file, Directory dir) {
    const QImage img = loadImage(file, dir);
    if (img.isNull()) return std::nullopt;
    return Size{static_cast<double>(img.width()), static_cast<double>(img.height())};
}

Object newImage(Object parent, const std::string& file, Directory dir) {
    const QImage img = loadImage(file, dir);
    if (img.isNull()) return {};
    // newImageRect loads the file again for itself, so the result can still be empty if that
    // second load fails.
    return newImageRect(parent, file, dir, img.width(), img.height());
}

Object newImageRect(Object parent, const std::string& file, Directory dir, double w, double h) {
    const QString path = pathOf(file, dir);
    QImage img = loadImage(path, dir);
    if (img.isNull()) return {};
    Object o = shape(Kind::Image, parent, 0, 0, w, h);
    o.node()->image = std::move(img);
    // Only resources record their source: the renderer may drop such an image once it has a scaled
    // copy and fetch it again by path. Other files can change on disk, so their pixels stay with
    // the node.
    if (dir == Directory::Resource) {
        o.node()->pictureSource = path;
        // Read after the image is in place; the renderer compares it with the current image's key
        // to tell whether the object was given another picture.
        o.node()->pictureSourceKey = o.node()->image.cacheKey();
    }
    return o;
}

Object newImageCircle(Object parent, const std::string& file, Directory dir, double x, double y, double radius) {
    QImage img = loadImage(file, dir);
    if (img.isNull()) return {};
    Object o = shape(Kind::ImageCircle, parent, x, y, 2 * radius, 2 * radius);
    o.node()->image = std::move(img);
    return o;
}

ImageSheet newImageSheet(const std::string& file, Directory dir, double fw, double fh, int count) {
    QImage img = loadImage(file, dir);
    // The renderer divides by the frame size to find a frame's column and row, so sizes of zero or
    // less are refused here.
    if (img.isNull() || fw <= 0 || fh <= 0 || count <= 0) return {};
    auto data = std::make_shared<detail::ImageSheetData>();
    data->image = std::move(img);
    data->frameWidth = fw;
    data->frameHeight = fh;
    data->frameCount = count;
    return ImageSheet{std::make_shared<SheetHandle>(SheetHandle{data})};
}

// Frames count from 1. In a sheet 100 wide with frames 30 wide, three fit a row, so frame 5 is the
// second of the second row. The size drawn is w by h, whatever the frame's own size.
Object newSheetImage(Object parent, const ImageSheet& sheet, int frame, double w, double h) {
    if (!sheet) return {};
    Object o = shape(Kind::SheetFrame, parent, 0, 0, w, h);
    o.node()->sheet = sheet.handle->data;
    o.setFrame(frame);
    return o;
}

Object newText(const TextOptions& opt) {
    auto n = makeNode(Kind::Text, opt.parent);
    n->x = opt.x;
    n->y = opt.y;
    n->text = std::make_unique<detail::TextState>();
    n->text->text = opt.text;
    n->text->font = opt.font;
    n->text->size = opt.fontSize > 0 ? opt.fontSize : 24;
    n->text->boxWidth = std::max(0.0, opt.width);
    // Zero means no height limit: the text is clipped to its box only when this is above zero.
    n->text->boxHeight = std::max(0.0, opt.height);
    n->text->align = opt.align;
    n->id = opt.id;
    n->fill = opt.fill;
    // Comes last because the layout depends on the fields set above, and the renderer draws no
    // text without a layout.
    detail::relayoutText(*n);
    return Object(n);
}

}  // namespace motor::display
