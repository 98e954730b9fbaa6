// Reading the screen: dump, find and the description of one object.
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "motor/automation/driver.h"
#include "motor/automation/json_shapes.h"
#include "motor/detail/engine.h"
#include "motor/stage/screen.h"

namespace motor::automation {
namespace {

using motor::detail::Node;

// Ids grow from 1 and the map is walked in id order, so a function added later sees, and may
// overwrite, what an earlier one wrote.
struct FieldsRegistry {
    std::map<int, DumpFields> fields;
    int nextId = 1;
};

// Built on the first call, so a registration made while another file's statics are being
// initialised still finds it ready.
FieldsRegistry& fieldsRegistry() {
    static FieldsRegistry r;
    return r;
}

const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::Group: return "group";
        case Kind::Rect: return "rect";
        case Kind::RoundedRect: return "roundedRect";
        case Kind::Circle: return "circle";
        case Kind::Line: return "line";
        case Kind::Polygon: return "polygon";
        case Kind::Image: return "image";
        case Kind::SheetFrame: return "sheetFrame";
        case Kind::ImageCircle: return "imageCircle";
        case Kind::Text: return "text";
        case Kind::Native: return "native";
    }
    return "unknown";
}

const char* alignName(Align align) {
    switch (align) {
        case Align::Left: return "left";
        case Align::Center: return "center";
        case Align::Right: return "right";
    }
    return "left";
}

using shapes::rounded;

// The alpha pair is appended only below full opacity. Channels are clamped to 0..1 and scaled to
// 0..255: 0.5 becomes 127.5, rounds to 128 and is written as 80.
std::string colorText(const Color& c) {
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    char buf[16];
    if (c.a >= 1)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b));
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", channel(c.r), channel(c.g), channel(c.b), channel(c.a));
    return buf;
}

// A value of any other type becomes null, so its key still shows up in props.
Json valueJson(const Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.asNumber();
    if (v.isString()) return v.asString();
    return nullptr;
}

Bounds screenArea() {
    return {screen::originX(), screen::originY(), screen::originX() + screen::visibleWidth(),
            screen::originY() + screen::visibleHeight()};
}

// Boxes that do not meet collapse to zero width or height instead of turning inside out: x ranges
// 0..10 and 20..30 give 20..20.
Bounds intersect(const Bounds& a, const Bounds& b) {
    Bounds r{std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
    if (r.xMax < r.xMin) r.xMax = r.xMin;
    if (r.yMax < r.yMin) r.yMax = r.yMin;
    return r;
}

// Touching edges count as overlap, so x ranges 0..10 and 10..20 overlap, and a box of zero size
// can too.
bool overlaps(const Bounds& a, const Bounds& b) {
    return a.xMin <= b.xMax && a.xMax >= b.xMin && a.yMin <= b.yMax && a.yMax >= b.yMin;
}

// The part of the screen where a node can be seen: the visible area cut by every clipping group
// above it (a scroll view's rows outside its window are off screen).
Bounds viewportOf(const Node& n) {
    Bounds area = screenArea();
    // Starts at the parent: a group's own clip limits its descendants, not the group itself.
    for (const Node* p = n.parent; p; p = p->parent) {
        if (!p->clip) continue;
        // The clip rectangle is mapped to the stage and replaced by its upright bounding box,
        // which for a rotated group can be larger than the window itself.
        const QRectF r = p->toStage().map(QPolygonF(QRectF(0, 0, p->clipWidth, p->clipHeight))).boundingRect();
        area = intersect(area, {r.left(), r.top(), r.right(), r.bottom()});
    }
    return area;
}

// Looks at the node's own state only. The tree walks call it from the top down and skip the whole
// subtree when it fails, which is how hidden ancestors are accounted for.
bool seen(const Node& n) { return n.visible && n.alpha > 0; }

int subtreeSize(const Node& n) {
    int count = 1;
    for (const auto& c : n.children) count += subtreeSize(*c);
    return count;
}

// Writes the common fields, then those that depend on the node's kind or state, and runs the added
// functions last so that they can overwrite them. The viewport must be the one computed for this
// same node. Tree position (z, depth, parent) is not known here; the dump walk sets it afterwards.
Json entryFor(const std::shared_ptr<Node>& node, const Bounds& viewport) {
    const Node& n = *node;
    const Bounds b = stageBoundsOf(n);
    Json e{{"kind", kindName(n.kind)},
           {"id", n.id},
           {"bounds", shapes::bounds(b)},
           {"alpha", rounded(n.effectiveAlpha())},
           {"visible", n.effectivelyVisible()},
           {"touchable", !n.listeners.empty()},
           {"onScreen", n.effectivelyVisible() && n.effectiveAlpha() > 0 && overlaps(b, viewport)}};
    if (n.kind == Kind::Text && n.text) {
        e["text"] = n.text->text;
        e["font"] = n.text->font;
        e["fontSize"] = rounded(n.text->size);
        e["align"] = alignName(n.text->align);
    }
    if (n.kind != Kind::Group && n.kind != Kind::Native && n.kind != Kind::Image && n.kind != Kind::SheetFrame)
        e["fill"] = colorText(n.fill);
    if (n.kind == Kind::SheetFrame) e["frame"] = n.frame;
    if (n.rotation != 0) e["rotation"] = rounded(n.rotation);
    if (n.isGroup()) e["children"] = static_cast<int>(n.children.size());
    if (n.acceptsHandOver) e["takesDrags"] = true;
    if (!n.props.empty()) {
        Json props = Json::object();
        for (const auto& [k, v] : n.props) props[k] = valueJson(v);
        e["props"] = props;
    }
    const Object handle(node);
    auto fields = fieldsRegistry().fields;  // a field function may add or remove others
    for (const auto& [id, fn] : fields) fn(handle, e);
    return e;
}

// The counter z is shared by the whole recursion and numbers a parent before its children and
// siblings in their stored order.
struct Walker {
    bool includeHidden = false;
    int z = 0;
    Json list = Json::array();

    void walk(const Node& parent, int depth, int parentZ) {
        for (const auto& c : parent.children) {
            const int myZ = z++;
            if (!includeHidden && !seen(*c)) {
                // The node itself was counted above, hence the minus one: a hidden group with two
                // children at z 3 leaves z at 4, adds 2, and the next sibling gets 6.
                z += subtreeSize(*c) - 1;  // z stays the painting order of the whole tree
                continue;
            }
            Json e = entryFor(c, viewportOf(*c));
            e["z"] = myZ;
            e["depth"] = depth;
            e["parent"] = parentZ;
            list.push_back(std::move(e));
            walk(*c, depth + 1, myZ);
        }
    }
};

// An id and a text given together must both match. Empty ones are ignored, and a query with
// neither matches nothing.
bool matches(const Node& n, const Query& q) {
    if (!q.id.empty() && n.id != q.id) return false;
    if (!q.text.empty()) {
        if (n.kind != Kind::Text || !n.text) return false;
        const std::string& t = n.text->text;
        if (q.exact ? t != q.text : t.find(q.text) == std::string::npos) return false;
    }
    return !q.id.empty() || !q.text.empty();
}

// Visits a parent before its children, so matches come out in painting order. The descent goes on
// below a node that does not match or lies off screen, since its children may still qualify.
void collect(const std::shared_ptr<Node>& node, const Query& q, std::vector<Found>& out) {
    for (const auto& c : node->children) {
        if (!seen(*c)) continue;
        if (matches(*c, q)) {
            const Bounds b = stageBoundsOf(*c);
            const Bounds viewport = viewportOf(*c);
            const bool onScreen = overlaps(b, viewport);
            // For a row at y 90..130 in a window ending at 100, this part is 90..100 and the aim
            // is y 95; the whole row's centre, 110, would lie outside the window.
            const Bounds part = intersect(b, viewport);
            if (onScreen || q.anywhere) {
                // Aim at the part that can be seen, so a row cut by its scroll view is still hit.
                const Bounds aim = onScreen ? part : b;
                out.push_back({Object(c), b, {(aim.xMin + aim.xMax) / 2, (aim.yMin + aim.yMax) / 2},
                               onScreen ? part : Bounds{}});
            }
        }
        collect(c, q, out);
    }
}

}  // namespace

// An empty function uses up an id but is not stored, so removing that id later changes nothing.
int addDumpFields(DumpFields fields) {
    auto& r = fieldsRegistry();
    const int id = r.nextId++;
    if (fields) r.fields.emplace(id, std::move(fields));
    return id;
}

void removeDumpFields(int id) { fieldsRegistry().fields.erase(id); }

Json dump(const DumpOptions& options) {
    Walker w;
    w.includeHidden = options.includeHidden;
    const auto& root = motor::detail::engine().root;
    // The root gets no entry of its own: its children start at depth 0 with parent -1.
    if (root) w.walk(*root, 0, -1);
    return w.list;
}

Json describe(const Object& object) {
    // An object that is no longer alive gets this short entry, and returning here means its node
    // is not read.
    if (!object.alive()) return Json{{"kind", kindName(object.kind())}, {"id", object.id()}, {"alive", false}};
    return entryFor(object.node(), viewportOf(*object.node()));
}

Query byId(std::string id) {
    Query q;
    q.id = std::move(id);
    return q;
}

Query byText(std::string text) {
    Query q;
    q.text = std::move(text);
    return q;
}

Query containing(std::string piece) {
    Query q;
    q.text = std::move(piece);
    q.exact = false;
    return q;
}

std::vector<Found> findAll(const Query& query) {
    std::vector<Found> out;
    const auto& root = motor::detail::engine().root;
    if (root) collect(root, query, out);
    return out;
}

std::optional<Found> find(const Query& query) {
    auto all = findAll(query);
    if (all.empty()) return std::nullopt;
    // The last match in painting order is the topmost.
    return all.back();
}

}  // namespace motor::automation
