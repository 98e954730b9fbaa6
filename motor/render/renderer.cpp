#include "motor/render/renderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>
#include <list>

#include "motor/detail/engine.h"
#include "motor/render/damage.h"
#include "motor/scene/picture_cache.h"
#include "motor/stage/screen.h"
#include "motor/text/text_metrics.h"

namespace motor::detail {
namespace {

QColor qcolor(const Color& c) {
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                            static_cast<float>(c.a));
}

void applyFillAndStroke(QPainter& p, const Node& n) {
    p.setBrush(n.fill.a > 0 ? QBrush(qcolor(n.fill)) : Qt::NoBrush);
    if (n.strokeWidth > 0 && n.stroke.a > 0) {
        QPen pen(qcolor(n.stroke));
        pen.setWidthF(n.strokeWidth);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
}

void paintText(QPainter& p, const Node& n) {
    const TextState& t = *n.text;
    if (!t.layout) return;
    const double k = t.size / kReferencePixelSize;
    p.save();
    if (t.boxHeight > 0) p.setClipRect(QRectF(0, 0, n.width, n.height), Qt::IntersectClip);
    p.scale(k, k);
    p.setPen(qcolor(n.fill));
    const int lines = t.layout->lineCount();
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = t.layout->lineAt(i);
        const double off = i < static_cast<int>(t.lineOffsets.size()) ? t.lineOffsets[static_cast<size_t>(i)] : 0;
        line.draw(&p, QPointF(off, 0));
    }
    p.restore();
}

// Pictures drawn smaller or larger than they are, without turning, are scaled once to their
// device size and then copied as they are, frame after frame, instead of being filtered anew each
// time. Copies larger than this are not kept (a screen's background would double its memory).
constexpr qint64 kMostScaledBytes = 512 * 1024;

// Scaled copies shared between objects showing the same picture at the same size (a list's rows,
// a screen opened again): each is made once while it is among the most recently used. Painting
// runs on the event thread alone, so the list needs no lock.
constexpr qint64 kSharedScaledBytes = 1024 * 1024;  // beyond what the nodes shown hold anyway

struct ScaledCopy {
    QString picture;  // the resource's path, or the decoded picture's own key
    QSize size;
    QImage scaled;
};

// Whether the object shows the resource picture it was made with (or let go of it).
bool showsItsSource(const Node& n) {
    return !n.pictureSource.isEmpty() && (n.image.isNull() || n.image.cacheKey() == n.pictureSourceKey);
}

QString identityOf(const Node& n) {
    return showsItsSource(n) ? n.pictureSource : QString::number(n.image.cacheKey());
}

QImage sharedScaledCopy(const Node& n, const QSize& size) {
    static std::list<ScaledCopy> copies;  // the most recently used first
    static qint64 bytes = 0;
    const QString picture = identityOf(n);
    for (auto it = copies.begin(); it != copies.end(); ++it)
        if (it->size == size && it->picture == picture) {
            copies.splice(copies.begin(), copies, it);
            return it->scaled;
        }
    QImage scaled = n.image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    copies.push_front({picture, size, scaled});
    bytes += scaled.sizeInBytes();
    while (bytes > kSharedScaledBytes && copies.size() > 1) {
        bytes -= copies.back().scaled.sizeInBytes();
        copies.pop_back();
    }
    return scaled;
}

// The object's picture as decoded, taken back from the resources when it was let go of. An object
// that needed it again (resized, turned, drawn at another scale) keeps it from then on, so an
// animation does not decode it frame after frame.
const QImage& originalOf(const Node& n) {
    if (n.image.isNull() && !n.pictureSource.isEmpty()) {
        n.image = resourcePicture(n.pictureSource);
        n.pictureSourceKey = n.image.cacheKey();
        n.paintCache.keepOriginal = true;
    }
    return n.image;
}

void drawPicture(QPainter& p, const Node& n, const QTransform& t, const QRectF& box) {
    PaintCache& c = n.paintCache;
    const bool letGo = n.image.isNull() && !n.pictureSource.isEmpty();
    if (t.type() <= QTransform::TxScale) {
        const QRectF device = t.mapRect(box);
        const QSize size(qRound(device.width()), qRound(device.height()));
        // The copy made for this size, unless the object was given another picture since.
        bool useCopy = !c.scaled.isNull() && c.scaledSize == size && (letGo || c.pictureKey == n.image.cacheKey());
        if (!useCopy && !size.isEmpty() && qint64(size.width()) * size.height() * 4 <= kMostScaledBytes &&
            size != originalOf(n).size() && !n.image.isNull()) {
            c.scaled = sharedScaledCopy(n, size);
            c.pictureKey = n.image.cacheKey();
            c.scaledSize = size;
            useCopy = true;
        }
        if (useCopy) {
            p.setTransform(QTransform());
            p.drawImage(QPoint(qRound(device.left()), qRound(device.top())), c.scaled);
            p.setTransform(t);
            // A resource drawn through its copy needs its original no more: the picture cache can
            // let go of it when no other object shows it.
            if (!n.image.isNull() && showsItsSource(n) && !c.keepOriginal) {
                n.image = QImage();
                trimPicturesSoon();
            }
            return;
        }
    }
    p.drawImage(box, originalOf(n));
}

// A rounded rectangle's or a circle's outline, kept while its size and corner stay the same.
const QPainterPath& outlineOf(const Node& n, const QRectF& box) {
    PaintCache& c = n.paintCache;
    const double radius = n.kind == Kind::Circle ? -2 : n.cornerRadius;
    if (c.outlineSize != box.size() || c.outlineRadius != radius) {
        QPainterPath path;
        if (n.kind == Kind::Circle) path.addEllipse(box);
        else path.addRoundedRect(box, n.cornerRadius, n.cornerRadius);
        c.outline = path;
        c.outlineSize = box.size();
        c.outlineRadius = radius;
    }
    return c.outline;
}

// One pass over the tree: what it paints on and whether it notes where each object lands (the
// window's repaints alone do, so later changes know their old place).
struct Pass {
    QPainter& p;
    bool record;
};

void paintNode(const Pass& pass, const Node& n, const QTransform& parentToDevice, double parentAlpha,
               const QRectF& area) {
    QPainter& p = pass.p;
    const double alpha = parentAlpha * n.alpha;
    if (!n.visible || alpha <= 0) {
        if (pass.record) n.paintCache.painted = QRect();
        return;
    }
    const QTransform t = n.localTransform() * parentToDevice;
    if (!n.isGroup()) {
        // A leaf wholly outside `area` is skipped: a long list in a clipped scroll view then
        // paints only what shows, and a repaint of a small area only what falls in it.
        const QRectF extent = paintedExtent(n, t);
        if (pass.record) n.paintCache.painted = extent.toAlignedRect();
        if (!extent.intersects(area)) return;
    }
    p.setTransform(t);
    p.setOpacity(alpha);
    const QRectF box(0, 0, n.width, n.height);
    switch (n.kind) {
        case Kind::Group:
        case Kind::Native: {
            if (n.customPaint) n.customPaint(p);
            QRectF inner = area;
            if (n.clip) {
                p.save();
                p.setClipRect(QRectF(0, 0, n.clipWidth, n.clipHeight), Qt::IntersectClip);
                inner = area.intersected(t.mapRect(QRectF(0, 0, n.clipWidth, n.clipHeight)));
            }
            for (const auto& c : n.children) paintNode(pass, *c, t, alpha, inner);
            if (n.clip) p.restore();
            if (pass.record) {
                // Unclipped: a child's place is never less than its own bounds.
                QRect painted = n.kind == Kind::Native || n.customPaint ? everywhere() : QRect();
                for (const auto& c : n.children) painted |= c->paintCache.painted;
                n.paintCache.painted = painted;
            }
            return;
        }
        case Kind::Rect:
            applyFillAndStroke(p, n);
            p.drawRect(box);
            return;
        case Kind::RoundedRect:
        case Kind::Circle:
            applyFillAndStroke(p, n);
            p.drawPath(outlineOf(n, box));
            return;
        case Kind::Line: {
            if (n.points.size() < 2 || n.strokeWidth <= 0) return;
            QPen pen(qcolor(n.stroke));
            pen.setWidthF(n.strokeWidth);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(pointsOf(n));
            return;
        }
        case Kind::Polygon: {
            applyFillAndStroke(p, n);
            p.drawPolygon(pointsOf(n));
            return;
        }
        case Kind::Image:
            drawPicture(p, n, t, box);
            return;
        case Kind::SheetFrame: {
            if (!n.sheet) return;
            const auto& s = *n.sheet;
            const int perRow = std::max(1, static_cast<int>(s.image.width() / s.frameWidth));
            const int i = n.frame - 1;
            const QRectF src((i % perRow) * s.frameWidth, (i / perRow) * s.frameHeight, s.frameWidth, s.frameHeight);
            p.drawImage(box, s.image, src);
            return;
        }
        case Kind::ImageCircle: {
            QPainterPath clip;
            clip.addEllipse(box);
            p.save();
            p.setClipPath(clip, Qt::IntersectClip);
            p.drawImage(box, n.image);
            p.restore();
            if (n.strokeWidth > 0) {
                p.setBrush(Qt::NoBrush);
                QPen pen(qcolor(n.stroke));
                pen.setWidthF(n.strokeWidth);
                p.setPen(pen);
                p.drawEllipse(box);
            }
            return;
        }
        case Kind::Text:
            paintText(p, n);
            return;
    }
}

}  // namespace

namespace {
void prepare(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void finish(QPainter& painter) {
    painter.setTransform(QTransform());
    painter.setOpacity(1);
}

QRectF wholeDevice(QPainter& painter) { return QRectF(0, 0, painter.device()->width(), painter.device()->height()); }
}  // namespace

void paintScene(QPainter& painter, const Node& root, const QTransform& base) {
    prepare(painter);
    const Pass pass{painter, false};
    for (const auto& c : root.children) paintNode(pass, *c, base, root.alpha, wholeDevice(painter));
    finish(painter);
}

void paintWindowArea(QPainter& painter, const Node& root, const QRegion& region) {
    prepare(painter);
    const QRect area = region.boundingRect();
    painter.setClipRegion(region);
    painter.fillRect(area, Qt::black);
    const Pass pass{painter, true};
    const QTransform base = visibleAreaTransform(1);
    for (const auto& c : root.children) paintNode(pass, *c, base, root.alpha, area);
    finish(painter);
    painter.setClipping(false);
}

void paintSubtree(QPainter& painter, const Node& node, const QTransform& parentToDevice) {
    prepare(painter);
    // Drawn as it shows: with the alpha its ancestors give it.
    paintNode({painter, false}, node, parentToDevice, node.parent ? node.parent->effectiveAlpha() : 1,
              wholeDevice(painter));
    finish(painter);
}

QPolygonF pointsOf(const Node& node) {
    QPolygonF poly;
    poly.reserve(static_cast<qsizetype>(node.points.size()));
    for (const auto& pt : node.points) poly << QPointF(pt.x, pt.y);
    return poly;
}

QTransform visibleAreaTransform(double pixelScale) {
    // Stage unit -> device pixel: scale uniformly, then shift so the visible area starts at 0.
    const double s = screen::scale() * pixelScale;
    QTransform t;
    t.scale(s, s);
    t.translate(-screen::originX(), -screen::originY());
    return t;
}

QImage renderScene(double pixelScale) {
    const auto& prof = screen::profile();
    const int w = static_cast<int>(std::lround(prof.widthPt * pixelScale));
    const int h = static_cast<int>(std::lround(prof.heightPt * pixelScale));
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    paintScene(p, *engine().root, visibleAreaTransform(pixelScale));
    p.end();
    return img;
}

}  // namespace motor::detail
