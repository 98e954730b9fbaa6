/*
 * Shows a spinner on a widget that covers the stage view and takes the mouse events there.
 * setActivityIndicator creates the layer the first time it is shown, and setShown then switches
 * both the widget and a frame hook that repaints it. The angle is worked out from the clock at
 * each paint, so no animation state is kept between frames.
 */
#include "motor/native/activity_indicator.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "motor/detail/engine.h"
#include "motor/native/detail/overlays.h"
#include "motor/render/screenshot.h"
#include "motor/render/stage_view.h"
#include "motor/time/clock.h"

namespace motor::native {
namespace {

// Covers the stage view so a click in a window reaches nothing under it.
class IndicatorLayer : public QWidget {
public:
    explicit IndicatorLayer(QWidget* view) : QWidget(view) {
        QPalette pal = palette();
        pal.setBrush(QPalette::Window, QBrush(Qt::transparent));
        setPalette(pal);
        hide();
    }

    void setShown(bool on) {
        // Acting only on a change keeps one hook per showing; a second one would overwrite hook_
        // and the first could no longer be removed. isHidden tells whether this widget itself was
        // hidden, whatever the state of its parents.
        if (on == !isHidden()) return;
        if (on) {
            if (QWidget* view = parentWidget()) setGeometry(view->rect());
            show();
            // Turning with the engine's clock keeps screenshots on the manual clock repeatable.
            hook_ = motor::detail::addFrameHook([this] {
                detail::keepOverlaysOnTop();
                update();
            }, true);
        } else {
            hide();
            motor::detail::removeFrameHook(hook_);
            hook_ = 0;
        }
        detail::keepOverlaysOnTop();
        detail::refreshInputBlock();
        render::requestPaint();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF c = QRectF(rect()).center();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawRoundedRect(QRectF(c.x() - 36, c.y() - 36, 72, 72), 12, 12);
        QPen ring(QColor(255, 255, 255, 60), 4);
        p.setPen(ring);
        p.setBrush(Qt::NoBrush);
        const QRectF circle(c.x() - 18, c.y() - 18, 36, 36);
        p.drawEllipse(circle);
        ring.setColor(Qt::white);
        ring.setCapStyle(Qt::RoundCap);
        p.setPen(ring);
        // 0.36 degrees per millisecond makes one turn a second. Qt counts arcs in sixteenths of a
        // degree, counter-clockwise from three o'clock, so the minus turns clockwise and 90 * 16
        // starts at the top. At 250 ms the arc starts at three o'clock.
        const int start = static_cast<int>(std::fmod(clock::nowMs() * 0.36, 360.0) * -16);
        p.drawArc(circle, start + 90 * 16, -100 * 16);
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->accept(); }

private:
    int hook_ = 0;
};

IndicatorLayer* layer(bool make) {
    auto& w = detail::indicatorLayer();
    if (!w && make) w = new IndicatorLayer(motor::detail::stageView());
    return static_cast<IndicatorLayer*>(w.data());
}

}  // namespace

void setActivityIndicator(bool visible) {
    // Passing visible as make means that hiding an indicator that was never shown creates nothing.
    if (IndicatorLayer* l = layer(visible)) l->setShown(visible);
}

bool activityIndicatorVisible() {
    IndicatorLayer* l = layer(false);
    return l && !l->isHidden();
}

}  // namespace motor::native
