/*
 * Converts a node's place in the scene into the view rectangle, visibility and scale that its
 * widget needs, and creates the node pair behind each native view.
 */
#include "motor/native/detail/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "motor/detail/node.h"
#include "motor/native/detail/view_frame.h"
#include "motor/render/stage_view.h"

namespace motor::native::detail {

ViewPlacement placementOf(const motor::detail::Node& node, double width, double height) {
    ViewPlacement p;
    p.visible = !node.removed && node.effectivelyVisible() && node.effectiveAlpha() > 0;
    // The left transform applies first: node to stage, then stage to view.
    const QTransform t = node.toStage() * motor::detail::stageToView();
    // The node's origin is its centre. A rotated node yields the upright box around it, as widgets
    // cannot rotate.
    const QRectF r = t.mapRect(QRectF(-width / 2, -height / 2, width, height));
    p.geometry = QRect(static_cast<int>(std::lround(r.x())), static_cast<int>(std::lround(r.y())),
                       std::max(0, static_cast<int>(std::lround(r.width()))),
                       std::max(0, static_cast<int>(std::lround(r.height()))));
    // The length of one vertical unit after mapping, so rotation does not alter it: scale 2 turned
    // by 90 degrees still gives 2.
    p.unitsToView = std::hypot(t.m21(), t.m22());
    return p;
}

std::shared_ptr<motor::detail::Node> makeViewNode(ViewFrame& frame, const Object& parent, double x, double y,
                                                  double width, double height) {
    auto node = motor::detail::makeNode(Kind::Native, parent);
    node->x = x;
    node->y = y;
    frame.node = node;
    frame.width = std::max(0.0, width);
    frame.height = std::max(0.0, height);
    if (node->removed) {
        frame.closed = true;
        return node;
    }
    // The view's bounds, for layout and scroll views; it draws nothing and takes no touch.
    auto area = motor::detail::makeNode(Kind::Rect, Object(node));
    area->width = frame.width;
    area->height = frame.height;
    area->fill = Color{0, 0, 0, 0};
    frame.area = area;
    return node;
}

}  // namespace motor::native::detail
