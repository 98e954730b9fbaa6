/*
 * Keeps the activity indicator and the alerts above the stage view's other children and blocks
 * stage touches while either shows. The widgets sit in static QPointers, which turn null when Qt
 * destroys them, so a missing layer counts as not showing.
 */
#include "motor/native/detail/overlays.h"

#include "motor/detail/engine.h"
#include "motor/touch/touch.h"

namespace motor::native::detail {
namespace {

bool showing(const QPointer<QWidget>& w) { return w && !w->isHidden(); }

// Raises `w` unless it is already at `fromTop` (0 = topmost) among the view's children.
void raiseTo(QWidget* w, int fromTop) {
    QWidget* view = w->parentWidget();
    if (!view) return;
    const QObjectList& kids = view->children();
    // Qt paints later children on top: of five, fromTop 1 is index 3.
    const qsizetype at = kids.size() - 1 - fromTop;
    if (at >= 0 && kids.at(at) == w) return;
    w->raise();
}

}  // namespace

QPointer<QWidget>& alertLayer() {
    static QPointer<QWidget> w;
    return w;
}

QPointer<QWidget>& indicatorLayer() {
    static QPointer<QWidget> w;
    return w;
}

void keepOverlaysOnTop() {
    const bool alert = showing(alertLayer());
    // The indicator is raised first, so the alert raised after it ends above.
    if (showing(indicatorLayer())) raiseTo(indicatorLayer(), alert ? 1 : 0);
    if (alert) raiseTo(alertLayer(), 0);
}

void refreshInputBlock() { touch::setBlocked(showing(alertLayer()) || showing(indicatorLayer())); }

}  // namespace motor::native::detail
