#pragma once
// The scene's objects as the engine keeps them. Internal to the engine.
#include <QImage>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "motor/scene/object.h"

class QTextLayout;

namespace motor::detail {

struct TextState {
    std::string text;
    std::string font;
    double size = 24;
    double boxWidth = 0;   // 0: as wide as the longest line
    double boxHeight = 0;  // 0: grows to fit the lines
    Align align = Align::Left;
    // Laid out at a reference pixel size and drawn scaled, so sizes stay fractional and exact.
    std::shared_ptr<QTextLayout> layout;
    std::vector<double> lineOffsets;  // x of each line inside the box, in reference units
    double layoutWidth = 0;           // stage units
    double layoutHeight = 0;
};

struct ImageSheetData {
    QImage image;
    double frameWidth = 0;
    double frameHeight = 0;
    int frameCount = 0;
};

// What the painter keeps between frames for one object, remade when what it was made from changes.
struct PaintCache {
    qint64 pictureKey = 0;  // the picture's cacheKey() the scaled copy was made from
    QSize scaledSize;
    QImage scaled;          // the picture at the device size it is drawn at
    bool keepOriginal = false;  // the original was needed again after it was let go of
    QSizeF outlineSize;
    double outlineRadius = -1;
    QPainterPath outline;   // a rounded rectangle's or circle's outline in own units
    // Where the object with what it holds was drawn at the window's last repaint (window pixels,
    // null when it drew nothing): a change repaints that place and the new one only.
    QRect painted;
    std::uint64_t damageFrame = 0;  // the frame whose damage already lists it
    std::weak_ptr<QTextLayout> linesOf;  // the layout `lines` was measured from
    QRectF lines;                        // where a text's lines fall, in own units
};

struct Listener {
    int id = 0;
    TouchListener touch;
    TapListener tap;
};

struct Node : std::enable_shared_from_this<Node> {
    explicit Node(Kind k) : kind(k) {}
    ~Node();

    Kind kind;
    Node* parent = nullptr;  // the parent owns its children, so this is valid while attached
    std::vector<std::shared_ptr<Node>> children;
    bool removed = false;
    // Bumped by every change to this node or to anything below it (markChanged): a widget that
    // measures its content tells from it whether the content changed since it last looked.
    std::uint64_t version = 0;

    double x = 0, y = 0;
    double anchorX = 0.5, anchorY = 0.5;
    double width = 0, height = 0;
    double xScale = 1, yScale = 1;
    double rotation = 0;
    double alpha = 1;
    bool visible = true;

    Color fill{1, 1, 1, 1};
    Color stroke{0.5, 0.5, 0.5, 1};
    double strokeWidth = 0;
    double cornerRadius = 0;
    std::vector<Point> points;  // lines and polygons, in own coordinates

    // A resource picture's path and the key of the picture decoded from it. While `image` is that
    // picture, the painter lets go of it once it draws a copy scaled to the drawn size and takes it
    // back from the path when it needs it again (resources never change), so it is mutable.
    mutable QImage image;
    QString pictureSource;
    mutable qint64 pictureSourceKey = 0;
    std::shared_ptr<ImageSheetData> sheet;
    int frame = 1;
    std::unique_ptr<TextState> text;
    mutable PaintCache paintCache;

    std::string id;
    std::map<std::string, Value> props;
    std::vector<Listener> listeners;
    bool acceptsHandOver = false;
    // Where children inserted through a handle go instead (a scroll view's content), so a view
    // passed where a group is expected scrolls what is put into it.
    std::weak_ptr<Node> childrenGoTo;
    bool clip = false;
    double clipWidth = 0, clipHeight = 0;

    // Called once when the node leaves the scene (native views close, widgets let go).
    std::vector<std::function<void()>> onRemoved;
    // Widgets the engine draws itself (the picker wheel) paint their own content.
    std::function<void(class QPainter&)> customPaint;

    bool isGroup() const { return kind == Kind::Group || kind == Kind::Native; }
    QTransform localTransform() const;
    // Transform from own coordinates to stage units (through every ancestor).
    QTransform toStage() const;
    bool attachedToStage() const;
    double effectiveAlpha() const;
    bool effectivelyVisible() const;
};

std::shared_ptr<Node> makeNode(Kind kind, const Object& parent);
// Inserts into this very node, whatever childrenGoTo says (the engine building a widget).
void insertChild(Node& parent, int index, const std::shared_ptr<Node>& child);
void markDirty();
// A change to `node` that can move or resize what it draws: bumps its and its ancestors' versions
// and asks for a repaint.
void markChanged(Node& node);
// A change below `node` whose drawing is `damaged`'s alone (a child going in or out): `node`'s
// versions are bumped, and only `damaged`'s places repainted.
void markChanged(Node& node, Node& damaged);
void relayoutText(Node& node);
Bounds groupOwnBounds(const Node& node);
Bounds stageBoundsOf(const Node& node);

}  // namespace motor::detail
