#pragma once
// Where a native view's widget goes: its node's place in the scene mapped to the stage view.
// Internal to the engine.
#include <QRect>

namespace motor::detail {
struct Node;
}

namespace motor::native::detail {

struct ViewPlacement {
    QRect geometry;           // in the stage view's coordinates
    double unitsToView = 1;   // view pixels per unit of the node's own coordinates (vertically)
    bool visible = false;     // in the scene, shown, and not fully transparent
};

// A view of width x height centred on the node's origin.
ViewPlacement placementOf(const motor::detail::Node& node, double width, double height);

}  // namespace motor::native::detail
