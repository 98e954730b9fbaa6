#pragma once
// Display objects. An Object is a handle: the scene tree owns the object, the handle only refers
// to it. After remove() the handle is inert: writes are ignored, reads give the last values, the
// object gets no events, and inserting into it does nothing. Removing twice does nothing.
//
// Transform model, stated once: an object sits at (x, y) in its parent's coordinates; its anchor
// point (anchorX, anchorY from 0 to 1 across its own width x height, the centre by default) is the
// point placed there; rotation (clockwise degrees) and xScale/yScale turn and stretch it about that
// point. Groups have no anchor: (x, y) is where their origin goes, and their children are placed
// in the group's coordinates. Children are drawn in order: the last one lies on top.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "motor/core/geometry.h"
#include "motor/core/value.h"

namespace motor {

namespace detail {
struct Node;
}

enum class Kind { Group, Rect, RoundedRect, Circle, Line, Polygon, Image, SheetFrame, ImageCircle, Text, Native };

enum class Phase { Began, Moved, Ended, Cancelled };
const char* phaseName(Phase phase);

enum class Align { Left, Center, Right };

class Object;

struct TouchEvent {
    Phase phase = Phase::Began;
    double x = 0;  // stage units
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    int id = 0;  // finger; the desktop mouse is 0
    std::shared_ptr<detail::Node> targetNode;
    Object target() const;
};

struct TapEvent {
    double x = 0;
    double y = 0;
    int numTaps = 1;
    std::shared_ptr<detail::Node> targetNode;
    Object target() const;
};

// The object a touch begins on owns it until it ends, whatever its listeners do, so listeners
// return nothing. (A callable that returns a value still converts; the value is dropped.)
using TouchListener = std::function<void(const TouchEvent&)>;
using TapListener = std::function<void(const TapEvent&)>;

class Object {
public:
    Object() = default;
    explicit Object(std::shared_ptr<detail::Node> node) : node_(std::move(node)) {}

    // True while the object exists in the scene (created and not removed).
    bool alive() const;
    explicit operator bool() const { return alive(); }
    bool isNull() const { return !node_; }
    Kind kind() const;

    double x() const;
    double y() const;
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double anchorX() const;
    double anchorY() const;
    void setAnchor(double ax, double ay);
    void setAnchorX(double v);
    void setAnchorY(double v);
    // Own size before scaling; writing stretches the object. A group's size is its content's.
    double width() const;
    double height() const;
    void setWidth(double v);
    void setHeight(double v);
    void setSize(double w, double h);
    double xScale() const;
    double yScale() const;
    void setScale(double s);
    void setScale(double sx, double sy);
    double rotation() const;
    void setRotation(double degrees);
    void rotate(double degrees);
    double alpha() const;
    void setAlpha(double a);
    bool isVisible() const;
    void setVisible(bool v);

    Color fill() const;
    void setFill(Color c);
    void setFill(double r, double g, double b, double a = 1) { setFill(Color{r, g, b, a}); }
    Color strokeColor() const;
    double strokeWidth() const;
    void setStroke(Color c);
    void setStrokeWidth(double w);

    const std::string& id() const;
    void setId(const std::string& id);
    Value prop(const std::string& name) const;
    void setProp(const std::string& name, Value v);

    // Tree. insert moves the child from wherever it was; index is 0-based and clamped.
    void insert(Object child);
    void insert(int index, Object child);
    Object parent() const;
    int numChildren() const;
    Object child(int index) const;
    void toFront();
    void toBack();
    void remove();

    // Bounds in stage units of the object with all it contains.
    Bounds contentBounds() const;
    // Converts between stage units and this object's own coordinates.
    Point localToContent(double x, double y) const;
    Point contentToLocal(double x, double y) const;

    int addTouchListener(TouchListener listener);
    int addTapListener(TapListener listener);
    void removeListener(int listenerId);
    void removeAllListeners();
    bool hasListeners() const;

    // Marks an object that takes drags handed over by the controls it holds (a scroll view).
    void setAcceptsHandOver(bool accepts);
    bool acceptsHandOver() const;
    // Clips what a group draws, and where its children take touches, to (0, 0)-(w, h) of the group.
    void setClip(double w, double h);
    void clearClip();

    // Texts. Writing re-lays the text out at once; width() and height() give the laid-out box.
    const std::string& text() const;
    void setText(const std::string& text);
    double fontSize() const;
    void setFontSize(double size);
    void setFont(const std::string& fontName);
    void setAlign(Align align);

    // Image-sheet frames are numbered from 1.
    void setFrame(int frame);
    int frame() const;

    // Lines: appends a point in the line's own coordinates.
    void append(double x, double y);

    bool operator==(const Object& other) const { return node_ == other.node_; }
    const std::shared_ptr<detail::Node>& node() const { return node_; }

private:
    std::shared_ptr<detail::Node> node_;
};

}  // namespace motor
