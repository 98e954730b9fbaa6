/*
 * Connects the scene to a desktop widget: paint events draw the tree, mouse and key events are
 * injected as touches and keys, and frame ticks turn changes into repaints. frameTick steps the
 * transitions, runs the frame hooks, then hands the damage to the view's update, and the paint
 * event that follows draws that region. Screenshots render the scene into an image of their own
 * and paint the view's child widgets over it. The view, the hooks and the dirty and framesWanted
 * flags live in the shared engine object.
 */
#include "motor/render/stage_view.h"

#include <QBuffer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "motor/core/containment.h"
#include "motor/detail/engine.h"
#include "motor/engine.h"
#include "motor/render/after_first_frame.h"
#include "motor/render/renderer.h"
#include "motor/render/screenshot.h"
#include "motor/stage/screen.h"
#include "motor/touch/keys.h"
#include "motor/touch/touch.h"

namespace motor {
namespace detail {

StageView::StageView() {
    const auto& p = screen::profile();
    setFixedSize(static_cast<int>(std::lround(p.widthPt)), static_cast<int>(std::lround(p.heightPt)));
    setWindowTitle(QStringLiteral("Obrix"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background before a paint event; paintWindowArea fills the region
    // with black itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StageView::paintEvent(QPaintEvent* ev) {
    // Only what the event asks for: the frame's damage, or what the desktop uncovered.
    QPainter p(this);
    paintWindowArea(p, *engine().root, ev->region());
    lastPaintRegion_ = ev->region();
    ++paintCount_;
    firstFramePainted();
}

namespace {
// Undoes stageToView, so a click lands on the stage point drawn under it.
QPointF toStage(const QPointF& viewPoint) {
    bool ok = false;
    return stageToView().inverted(&ok).map(viewPoint);
}
}  // namespace

void StageView::mousePressEvent(QMouseEvent* ev) {
    const QPointF s = toStage(ev->position());
    pressed_ = true;
    touch::inject(Phase::Began, s.x(), s.y(), 0);
}

void StageView::mouseMoveEvent(QMouseEvent* ev) {
    // Moves with no press before them are dropped, so hovering injects no touch.
    if (!pressed_) return;
    const QPointF s = toStage(ev->position());
    touch::inject(Phase::Moved, s.x(), s.y(), 0);
}

void StageView::mouseReleaseEvent(QMouseEvent* ev) {
    if (!pressed_) return;
    pressed_ = false;
    const QPointF s = toStage(ev->position());
    touch::inject(Phase::Ended, s.x(), s.y(), 0);
}

void StageView::keyPressEvent(QKeyEvent* ev) {
    if (ev->isAutoRepeat()) return;
    if (ev->key() == Qt::Key_Escape) keys::inject("back", keys::KeyPhase::Down);
    else keys::inject(ev->text().toStdString(), keys::KeyPhase::Down);
}

void StageView::keyReleaseEvent(QKeyEvent* ev) {
    if (ev->isAutoRepeat()) return;
    if (ev->key() == Qt::Key_Escape) keys::inject("back", keys::KeyPhase::Up);
    else keys::inject(ev->text().toStdString(), keys::KeyPhase::Up);
}

QWidget* stageView() {
    auto& e = engine();
    if (!e.view) e.view = new StageView();
    return e.view;
}

QTransform stageToView() { return visibleAreaTransform(1); }

bool frameTick() {
    auto& e = engine();
    stepTransitions(now());
    // Cleared before the hooks run, so a keepFrames() from one of them counts for this tick.
    e.framesWanted = false;
    // A copy, because a hook may add or remove hooks while the loop runs: one added now first runs
    // next tick, one removed may still run in this one.
    auto hooks = e.frameHooks;
    for (auto& h : hooks)
        if (!(h.follows && e.advancing)) protectedCall("frame", h.fn);
    const bool changed = e.dirty || e.framesWanted;
    if (e.dirty) {
        e.dirty = false;
        // Taken even when the view is hidden, since taking it also starts the next tally.
        const QRect damaged = takeDamage();
        if (e.view && e.view->isVisible() && !damaged.isEmpty()) e.view->update(damaged);
    }
    // A hook that calls keepFrames() with nothing dirty makes this true without a repaint; so do
    // unfinished transitions.
    return changed || !e.transitions.empty();
}

void keepFrames() { engine().framesWanted = true; }

int addFrameHook(std::function<void()> fn, bool follows) {
    auto& e = engine();
    const int id = e.nextHookId++;
    e.frameHooks.push_back({id, std::move(fn), follows});
    return id;
}

void runFollowingHooks() {
    auto hooks = engine().frameHooks;
    for (auto& h : hooks)
        if (h.follows) protectedCall("frame", h.fn);
}

void removeFrameHook(int id) {
    auto& hooks = engine().frameHooks;
    std::erase_if(hooks, [&](const auto& h) { return h.id == id; });
}

}  // namespace detail

void showWindow() {
    detail::expectFirstFrame();
    QWidget* v = detail::stageView();
    v->show();
    v->raise();
}

namespace render {

std::vector<unsigned char> screenshotPng() {
    // Native views follow their groups on frame hooks: bring them up to date so the picture is
    // what the next frame would show.
    auto hooks = detail::engine().frameHooks;
    for (auto& h : hooks) protectedCall("frame", h.fn);
    const double ps = screen::profile().pixelScale;
    QImage img = detail::renderScene(ps);
    // Native views and alerts are child widgets of the view: paint them over the scene, in order.
    if (auto* view = detail::engine().view) {
        QPainter p(&img);
        p.scale(ps, ps);
        for (QObject* o : view->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Visibility is asked relative to the view, so children count even while the window
            // itself is hidden.
            if (!w || !w->isVisibleTo(view)) continue;
            w->render(&p, w->pos(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
        }
    }
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return {bytes.begin(), bytes.end()};
}

// True only when every byte was accepted; the picture is made before the file is opened and
// emptied.
bool saveScreenshot(const std::string& path) {
    const auto png = screenshotPng();
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(reinterpret_cast<const char*>(png.data()), static_cast<qint64>(png.size())) ==
           static_cast<qint64>(png.size());
}

void requestPaint() { detail::markDirty(); }

}  // namespace render
}  // namespace motor
