#include "motor/render/damage.h"

#include <QTextLayout>
#include <QTransform>
#include <climits>
#include <cmath>

#include "motor/detail/engine.h"
#include "motor/render/renderer.h"
#include "motor/stage/screen.h"
#include "motor/text/text_metrics.h"

namespace motor::detail {
namespace {

// More changed objects than this in one frame (a screen being built) repaint the whole window:
// listing them would cost more than it saves.
constexpr size_t kMostListed = 256;

// Antialiased edges and smoothed pictures touch a pixel beyond the geometry.
constexpr double kDeviceMargin = 2;

QRectF ownExtent(const Node& n) {
    if (n.kind == Kind::Line || n.kind == Kind::Polygon) {
        if (n.points.empty()) return {};
        return pointsOf(n).boundingRect();
    }
    QRectF box(0, 0, n.width, n.height);
    if (n.kind == Kind::Text && n.text && n.text->layout && n.text->boxHeight <= 0) {
        // Unclipped text draws its lines where they fall, a glyph reaching past the box.
        const TextState& t = *n.text;
        PaintCache& c = n.paintCache;
        if (c.linesOf.owner_before(t.layout) || t.layout.owner_before(c.linesOf)) {
            const double k = t.size / kReferencePixelSize;
            QRectF lines;
            for (int i = 0; i < t.layout->lineCount(); ++i) {
                const QTextLine line = t.layout->lineAt(i);
                const double off =
                    i < static_cast<int>(t.lineOffsets.size()) ? t.lineOffsets[static_cast<size_t>(i)] : 0;
                lines |= QRectF((off + line.x()) * k, line.y() * k, line.naturalTextWidth() * k, line.height() * k);
            }
            const double overhang = t.size / 2;
            c.lines = lines.adjusted(-overhang, -overhang, overhang, overhang);
            c.linesOf = t.layout;
        }
        box |= c.lines;
    }
    return box;
}

bool drawsUnbounded(const Node& n) { return n.kind == Kind::Native || static_cast<bool>(n.customPaint); }

// Adds where `n` and what it holds show now; false when some of it cannot be bounded.
bool addPresentPlace(const Node& n, const QTransform& toDevice, QRect& area) {
    if (!n.visible || n.alpha <= 0) return true;
    if (drawsUnbounded(n)) return false;
    if (!n.isGroup()) {
        area |= paintedExtent(n, toDevice).toAlignedRect();
        return true;
    }
    for (const auto& c : n.children)
        if (!addPresentPlace(*c, c->localTransform() * toDevice, area)) return false;
    return true;
}

bool shows(const Node& n) { return n.effectivelyVisible() && n.effectiveAlpha() > 0; }

void reset(Damage& d) {
    d.everything = false;
    d.area = QRect();
    d.changed.clear();
    ++d.frame;
}

}  // namespace

QRectF paintedExtent(const Node& n, const QTransform& toDevice) {
    const QRectF own = ownExtent(n);
    if (own.isNull()) return {};
    const double m = n.strokeWidth;
    return toDevice.mapRect(own.adjusted(-m, -m, m, m).normalized())
        .adjusted(-kDeviceMargin, -kDeviceMargin, kDeviceMargin, kDeviceMargin);
}

QRect everywhere() { return QRect(QPoint(INT_MIN / 4, INT_MIN / 4), QPoint(INT_MAX / 4, INT_MAX / 4)); }

QRect windowRect() {
    const auto& p = screen::profile();
    return QRect(0, 0, static_cast<int>(std::lround(p.widthPt)), static_cast<int>(std::lround(p.heightPt)));
}

void damageNode(Node& node) {
    Damage& d = engine().damage;
    if (d.everything) return;
    d.area |= node.paintCache.painted;
    if (node.paintCache.damageFrame == d.frame) return;
    node.paintCache.damageFrame = d.frame;
    if (d.changed.size() >= kMostListed) {
        d.everything = true;
        return;
    }
    d.changed.push_back(node.weak_from_this());
}

void damageEverything() { engine().damage.everything = true; }

QRect takeDamage() {
    Damage& d = engine().damage;
    bool everything = d.everything;
    QRect area = d.area;
    // The window shows the stage at one pixel a unit (stageToView).
    const QTransform stageToWindow = visibleAreaTransform(1);
    for (const auto& w : d.changed) {
        if (everything) break;
        const auto n = w.lock();
        // Gone, removed or hidden: only its old place needs painting. A removed object's parent
        // may already be freed (a handle kept the child alone), so nothing above it is read.
        if (!n || n->removed || !shows(*n)) continue;
        const QTransform parentToWindow = n->parent ? n->parent->toStage() * stageToWindow : stageToWindow;
        everything = !addPresentPlace(*n, n->localTransform() * parentToWindow, area);
    }
    reset(d);
    return everything ? windowRect() : area & windowRect();
}

}  // namespace motor::detail
