/*
 * Keeps the scene tree and carries out what Object handles ask of it. Parents own their children
 * through shared pointers, while children point back with a plain pointer, which the walks for
 * transforms, alpha, visibility and versions climb. Reads need only a node, so they go on working
 * after removal; writes need a live one. A write that alters the picture ends in markChanged,
 * which raises the versions up to the root and reports the damaged place once the engine runs.
 * Moves in the tree pass through insertChild and detach, and remove() detaches a subtree before
 * marking it dead.
 */
#include "motor/scene/object.h"

#include <QTextLayout>
#include <algorithm>
#include <limits>

#include "motor/detail/engine.h"
#include "motor/scene/picture_cache.h"

namespace motor {
namespace detail {

Node::~Node() {
    // Its copy of a picture goes after this body: the cache looks at what is left a little later.
    if (!image.isNull() || sheet) trimPicturesSoon();
}

// Each QTransform call goes in front of the earlier ones, so a point meets them in reverse: anchor
// shift, scale, rotation, move. A 100 x 40 rect at (200, 50) with centred anchor and scale 2 takes
// its corner (0, 0) to (-50, -20), then (-100, -40), then (100, 10).
QTransform Node::localTransform() const {
    QTransform t;
    t.translate(x, y);
    if (rotation != 0) t.rotate(rotation);
    if (xScale != 1 || yScale != 1) t.scale(xScale, yScale);
    if (!isGroup() && kind != Kind::Line && kind != Kind::Polygon) t.translate(-anchorX * width, -anchorY * height);
    return t;
}

QTransform Node::toStage() const {
    QTransform t = localTransform();
    // In Qt's product the left factor applies first, so the node's own step comes before its
    // parent's, and so on up to the root.
    for (const Node* p = parent; p; p = p->parent) t = t * p->localTransform();
    return t;
}

bool Node::attachedToStage() const {
    const Node* n = this;
    while (n->parent) n = n->parent;
    // A removed subtree keeps its inner parent links, so the climb from a node inside it ends at
    // the removed group, not at the root.
    return !n->removed && n == engine().root.get();
}

double Node::effectiveAlpha() const {
    double a = alpha;
    for (const Node* p = parent; p; p = p->parent) a *= p->alpha;
    return a;
}

bool Node::effectivelyVisible() const {
    for (const Node* n = this; n; n = n->parent)
        if (!n->visible) return false;
    return attachedToStage();
}

void markDirty() {
    if (!engineStarted()) return;
    engine().dirty = true;
    damageEverything();
}

void markChanged(Node& node) { markChanged(node, node); }

// Raising the version of every ancestor lets a comparison at a group reveal a change anywhere
// below it. The versions count even before the engine starts; only the redraw request waits for
// it. `damaged` differs from `node` when a child enters or leaves: the parent has changed, but the
// child's place is what needs drawing.
void markChanged(Node& node, Node& damaged) {
    for (Node* n = &node; n; n = n->parent) ++n->version;
    if (!engineStarted()) return;
    engine().dirty = true;
    damageNode(damaged);
}

std::shared_ptr<Node> makeNode(Kind kind, const Object& parent) {
    auto node = std::make_shared<Node>(kind);
    // Only a null parent means the stage. A handle to a removed group is not null, so it does not
    // fall back to the stage.
    Object target = parent.isNull() ? Object(engine().root) : parent;
    if (!target.alive()) {
        // Made into a removed group: the object exists but is never shown.
        node->removed = true;
        return node;
    }
    target.insert(Object(node));
    return node;
}

namespace {
// `any` tells whether `b` holds a point yet. The first point sets all four edges, so a box far
// from the origin is not stretched to include (0, 0).
void extend(Bounds& b, bool& any, const QPointF& p) {
    if (!any) {
        b = {p.x(), p.y(), p.x(), p.y()};
        any = true;
        return;
    }
    b.xMin = std::min(b.xMin, p.x());
    b.yMin = std::min(b.yMin, p.y());
    b.xMax = std::max(b.xMax, p.x());
    b.yMax = std::max(b.yMax, p.y());
}

QRectF ownBox(const Node& n) {
    if (n.kind == Kind::Line || n.kind == Kind::Polygon) {
        if (n.points.empty()) return {};
        double x0 = n.points[0].x, y0 = n.points[0].y, x1 = x0, y1 = y0;
        for (const auto& p : n.points) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        // The stroke runs half inside and half outside the points, so the box grows by half its
        // width on each side. A line from (0, 0) to (10, 0) with stroke 4 gives x -2, y -2, width
        // 14, height 4.
        const double half = n.strokeWidth / 2;
        return QRectF(x0 - half, y0 - half, x1 - x0 + 2 * half, y1 - y0 + 2 * half);
    }
    return QRectF(0, 0, n.width, n.height);
}

// Bounds of a node's drawing, mapped by `to` (which takes the node's own coordinates).
void boundsOf(const Node& n, const QTransform& to, Bounds& b, bool& any) {
    if (n.isGroup()) {
        // A clipped group counts as its whole clip rectangle, whether its children fill it,
        // overflow it or are absent.
        if (n.clip) {
            const QPolygonF poly = to.map(QRectF(0, 0, n.clipWidth, n.clipHeight));
            for (const auto& p : poly) extend(b, any, p);
            return;
        }
        for (const auto& c : n.children) boundsOf(*c, c->localTransform() * to, b, any);
        return;
    }
    // The corners are mapped one by one, so the result is the upright box around a turned shape: a
    // 10 x 10 square rotated by 45 degrees measures about 14.1 each way.
    const QPolygonF poly = to.map(ownBox(n));
    for (const auto& p : poly) extend(b, any, p);
}
}  // namespace

Bounds groupOwnBounds(const Node& n) {
    Bounds b;
    bool any = false;
    // The identity transform keeps the result in the group's own coordinates, so its position,
    // rotation and scale do not count, while those of its children do.
    boundsOf(n, QTransform(), b, any);
    return b;
}

Bounds stageBoundsOf(const Node& n) {
    Bounds b;
    bool any = false;
    const QTransform to = n.toStage();
    boundsOf(n, to, b, any);
    if (!any) {
        // An empty group sits at its origin.
        const QPointF o = to.map(QPointF(0, 0));
        b = {o.x(), o.y(), o.x(), o.y()};
    }
    return b;
}

}  // namespace detail

using detail::markChanged;
using detail::Node;

const char* phaseName(Phase phase) {
    switch (phase) {
        case Phase::Began: return "began";
        case Phase::Moved: return "moved";
        case Phase::Ended: return "ended";
        case Phase::Cancelled: return "cancelled";
    }
    return "";
}

Object TouchEvent::target() const { return Object(targetNode); }
Object TapEvent::target() const { return Object(targetNode); }

bool Object::alive() const { return node_ && !node_->removed; }
Kind Object::kind() const { return node_ ? node_->kind : Kind::Group; }

// The fallback serves null handles only; a removed node still answers with its last values.
#define MOTOR_READ(expr, fallback) \
    if (!node_) return fallback;   \
    return expr;
// Several assignments must be wrapped in an extra pair of parentheses, or the preprocessor takes
// their comma as separating macro arguments.
#define MOTOR_WRITE(stmt)   \
    if (!alive()) return;   \
    stmt;                   \
    markChanged(*node_);

double Object::x() const { MOTOR_READ(node_->x, 0.0) }
double Object::y() const { MOTOR_READ(node_->y, 0.0) }
void Object::setX(double v) { MOTOR_WRITE(node_->x = v) }
void Object::setY(double v) { MOTOR_WRITE(node_->y = v) }
void Object::setPosition(double px, double py) { MOTOR_WRITE((node_->x = px, node_->y = py)) }
double Object::anchorX() const { MOTOR_READ(node_->anchorX, 0.5) }
double Object::anchorY() const { MOTOR_READ(node_->anchorY, 0.5) }
void Object::setAnchor(double ax, double ay) { MOTOR_WRITE((node_->anchorX = ax, node_->anchorY = ay)) }
void Object::setAnchorX(double v) { MOTOR_WRITE(node_->anchorX = v) }
void Object::setAnchorY(double v) { MOTOR_WRITE(node_->anchorY = v) }

// A group's width is measured anew by walking its subtree on each call, so keep it out of tight
// loops.
double Object::width() const {
    if (!node_) return 0;
    if (node_->isGroup()) return detail::groupOwnBounds(*node_).width();
    return node_->width;
}
double Object::height() const {
    if (!node_) return 0;
    if (node_->isGroup()) return detail::groupOwnBounds(*node_).height();
    return node_->height;
}
void Object::setWidth(double v) {
    if (!alive() || node_->isGroup()) return;
    if (node_->text) {
        // For a text the value is the wrapping width, not the final size: the layout then decides
        // what width() returns. Negative values become 0, which turns wrapping off.
        node_->text->boxWidth = std::max(0.0, v);
        detail::relayoutText(*node_);
    } else {
        node_->width = v;
    }
    markChanged(*node_);
}
void Object::setHeight(double v) {
    if (!alive() || node_->isGroup()) return;
    if (node_->text) {
        node_->text->boxHeight = std::max(0.0, v);
        detail::relayoutText(*node_);
    } else {
        node_->height = v;
    }
    markChanged(*node_);
}
void Object::setSize(double w, double h) {
    setWidth(w);
    setHeight(h);
}
double Object::xScale() const { MOTOR_READ(node_->xScale, 1.0) }
double Object::yScale() const { MOTOR_READ(node_->yScale, 1.0) }
void Object::setScale(double s) { setScale(s, s); }
void Object::setScale(double sx, double sy) { MOTOR_WRITE((node_->xScale = sx, node_->yScale = sy)) }
double Object::rotation() const { MOTOR_READ(node_->rotation, 0.0) }
void Object::setRotation(double d) { MOTOR_WRITE(node_->rotation = d) }
void Object::rotate(double d) { MOTOR_WRITE(node_->rotation += d) }
double Object::alpha() const { MOTOR_READ(node_->alpha, 1.0) }
void Object::setAlpha(double a) { MOTOR_WRITE(node_->alpha = std::clamp(a, 0.0, 1.0)) }
bool Object::isVisible() const { MOTOR_READ(node_->visible, false) }
void Object::setVisible(bool v) { MOTOR_WRITE(node_->visible = v) }

Color Object::fill() const { MOTOR_READ(node_->fill, Color{}) }
void Object::setFill(Color c) { MOTOR_WRITE(node_->fill = c) }
Color Object::strokeColor() const { MOTOR_READ(node_->stroke, Color{}) }
double Object::strokeWidth() const { MOTOR_READ(node_->strokeWidth, 0.0) }
void Object::setStroke(Color c) { MOTOR_WRITE(node_->stroke = c) }
void Object::setStrokeWidth(double w) { MOTOR_WRITE(node_->strokeWidth = std::max(0.0, w)) }

const std::string& Object::id() const {
    // The result is a reference, so the fallback must outlive the call.
    static const std::string empty;
    return node_ ? node_->id : empty;
}
// An id is not drawn, so no redraw is requested; setProp does the same.
void Object::setId(const std::string& v) {
    if (alive()) node_->id = v;
}
Value Object::prop(const std::string& name) const {
    if (!node_) return {};
    auto it = node_->props.find(name);
    return it == node_->props.end() ? Value{} : it->second;
}
void Object::setProp(const std::string& name, Value v) {
    if (alive()) node_->props[name] = std::move(v);
}

namespace {
bool isAncestorOrSelf(const Node* candidate, const Node* of) {
    for (const Node* n = of; n; n = n->parent)
        if (n == candidate) return true;
    return false;
}
// The caller must hold its own shared pointer to the child: erasing the entry drops the parent's
// share, and the child is still written to afterwards.
void detach(Node& child) {
    if (!child.parent) return;
    // Its own place is what leaves the picture; its parent's versions follow.
    detail::markChanged(*child.parent, child);
    auto& kids = child.parent->children;
    kids.erase(std::remove_if(kids.begin(), kids.end(), [&](const auto& k) { return k.get() == &child; }),
               kids.end());
    child.parent = nullptr;
}
}  // namespace

void detail::insertChild(Node& parent, int index, const std::shared_ptr<Node>& child) {
    if (parent.removed || !child || child->removed || !parent.isGroup()) return;
    // Putting a group into itself or its own descendant would close a loop, and the climbs through
    // `parent` would never end.
    if (isAncestorOrSelf(child.get(), &parent)) return;
    // `child` is a reference and may be the very entry that detach erases, so a copy keeps the
    // node alive.
    auto keep = child;
    detach(*keep);
    auto& kids = parent.children;
    // The index is clamped after detaching, so it counts the list without the child. Moving A in
    // [A, B, C] to index 2 gives [B, C, A].
    const int at = std::clamp(index, 0, static_cast<int>(kids.size()));
    kids.insert(kids.begin() + at, keep);
    keep->parent = &parent;
    markChanged(parent, *keep);
}

// The largest int is clamped to the end of the list, which is the top of the drawing order.
void Object::insert(Object c) { insert(std::numeric_limits<int>::max(), std::move(c)); }

void Object::insert(int index, Object c) {
    if (!alive()) return;
    // A node may pass its children on to another one. They then have that content node as
    // parent(), and numChildren() here does not count them. Once the content is gone, children go
    // into this node itself.
    if (auto content = node_->childrenGoTo.lock(); content && !content->removed) {
        detail::insertChild(*content, index, c.node_);
        return;
    }
    detail::insertChild(*node_, index, c.node_);
}

Object Object::parent() const {
    if (!node_ || !node_->parent) return {};
    return Object(node_->parent->shared_from_this());
}

int Object::numChildren() const { return node_ ? static_cast<int>(node_->children.size()) : 0; }

Object Object::child(int index) const {
    if (!node_ || index < 0 || index >= numChildren()) return {};
    return Object(node_->children[static_cast<size_t>(index)]);
}

// No separate removal is needed, as insert detaches the object first.
void Object::toFront() {
    if (!alive() || !node_->parent) return;
    Object(node_->parent->shared_from_this()).insert(*this);
}

void Object::toBack() {
    if (!alive() || !node_->parent) return;
    Object(node_->parent->shared_from_this()).insert(0, *this);
}

namespace {
void markRemoved(Node& n) {
    // Set before the hooks run, so a hook that writes to this object or removes it again has no
    // effect.
    n.removed = true;
    // A listener may have captured a handle to its own object; dropping it breaks that ownership
    // circle, which would keep the node alive for good.
    n.listeners.clear();
    detail::dropTransitionsOf(n);
    // The hooks are moved out first, so one that touches the list does not disturb the loop.
    auto hooks = std::move(n.onRemoved);
    n.onRemoved.clear();
    for (auto& h : hooks) h();
    n.customPaint = nullptr;
    for (auto& c : n.children) markRemoved(*c);
}
}  // namespace

void Object::remove() {
    if (!alive() || node_ == detail::engine().root) return;
    // A hook may reassign or destroy the handle this call was made on, so the node is held here
    // until the end.
    auto keep = node_;
    detach(*keep);
    markRemoved(*keep);
    // Children stay attached to the removed group, so reads through old handles keep working;
    // the whole subtree is freed once the last handle goes. Detaching it marked its place.
}

Bounds Object::contentBounds() const {
    if (!node_) return {};
    return detail::stageBoundsOf(*node_);
}

Point Object::localToContent(double px, double py) const {
    if (!node_) return {px, py};
    const QPointF m = node_->toStage().map(QPointF(px, py));
    return {m.x(), m.y()};
}

Point Object::contentToLocal(double px, double py) const {
    if (!node_) return {px, py};
    bool ok = false;
    const QTransform inv = node_->toStage().inverted(&ok);
    // A scale of 0 anywhere up the chain flattens the transform and leaves no inverse; the point
    // then comes back unchanged.
    if (!ok) return {px, py};
    const QPointF m = inv.map(QPointF(px, py));
    return {m.x(), m.y()};
}

// Returns 0 when nothing was added. Ids come from one counter for the whole engine, so an id from
// another object matches nothing here. Touch and tap listeners share one list, with the unused
// callable left null, so removeListener serves both.
int Object::addTouchListener(TouchListener l) {
    if (!alive() || !l) return 0;
    const int id = detail::engine().nextListenerId++;
    node_->listeners.push_back({id, std::move(l), nullptr});
    return id;
}

int Object::addTapListener(TapListener l) {
    if (!alive() || !l) return 0;
    const int id = detail::engine().nextListenerId++;
    node_->listeners.push_back({id, nullptr, std::move(l)});
    return id;
}

void Object::removeListener(int listenerId) {
    if (!node_) return;
    auto& ls = node_->listeners;
    ls.erase(std::remove_if(ls.begin(), ls.end(), [&](const auto& l) { return l.id == listenerId; }), ls.end());
}

void Object::removeAllListeners() {
    if (node_) node_->listeners.clear();
}

bool Object::hasListeners() const { return node_ && !node_->listeners.empty(); }

void Object::setAcceptsHandOver(bool a) {
    if (alive()) node_->acceptsHandOver = a;
}
bool Object::acceptsHandOver() const { return node_ && node_->acceptsHandOver; }

void Object::setClip(double w, double h) { MOTOR_WRITE((node_->clip = true, node_->clipWidth = w, node_->clipHeight = h)) }
void Object::clearClip() { MOTOR_WRITE(node_->clip = false) }

const std::string& Object::text() const {
    static const std::string empty;
    return node_ && node_->text ? node_->text->text : empty;
}
void Object::setText(const std::string& t) {
    if (!alive() || !node_->text) return;
    node_->text->text = t;
    // The layout comes before the marking, so that the box reported as changed is the new one.
    detail::relayoutText(*node_);
    markChanged(*node_);
}
double Object::fontSize() const { return node_ && node_->text ? node_->text->size : 0; }
void Object::setFontSize(double s) {
    if (!alive() || !node_->text) return;
    // Keeps the size above zero: -5 becomes 0.01.
    node_->text->size = std::max(0.01, s);
    detail::relayoutText(*node_);
    markChanged(*node_);
}
void Object::setFont(const std::string& f) {
    if (!alive() || !node_->text) return;
    node_->text->font = f;
    detail::relayoutText(*node_);
    markChanged(*node_);
}
void Object::setAlign(Align a) {
    if (!alive() || !node_->text) return;
    node_->text->align = a;
    detail::relayoutText(*node_);
    markChanged(*node_);
}

void Object::setFrame(int f) {
    if (!alive() || !node_->sheet) return;
    // With 8 frames, 0 gives 1 and 12 gives 8. The inner max keeps the upper limit from falling
    // below 1, for which std::clamp is undefined.
    node_->frame = std::clamp(f, 1, std::max(1, node_->sheet->frameCount));
    markChanged(*node_);
}
int Object::frame() const { return node_ ? node_->frame : 1; }

void Object::append(double px, double py) { MOTOR_WRITE(node_->points.push_back({px, py})) }

}  // namespace motor
