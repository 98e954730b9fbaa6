#include "motor/native/detail/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "motor/detail/node.h"
#include "motor/render/stage_view.h"

namespace motor::native::detail {

ViewPlacement placementOf(const motor::detail::Node& node, double width, double height) {
    ViewPlacement p;
    p.visible = !node.removed && node.effectivelyVisible() && node.effectiveAlpha() > 0;
    const QTransform t = node.toStage() * motor::detail::stageToView();
    const QRectF r = t.mapRect(QRectF(-width / 2, -height / 2, width, height));
    p.geometry = QRect(static_cast<int>(std::lround(r.x())), static_cast<int>(std::lround(r.y())),
                       std::max(0, static_cast<int>(std::lround(r.width()))),
                       std::max(0, static_cast<int>(std::lround(r.height()))));
    p.unitsToView = std::hypot(t.m21(), t.m22());
    return p;
}

}  // namespace motor::native::detail
