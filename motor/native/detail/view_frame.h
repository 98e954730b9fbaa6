#pragma once
// The engine's side of what every native view shares: its node, the invisible area that gives its
// bounds, its size, and how to put its widget where the node now is. Internal to the engine;
// included by the one file of each view kind that instantiates NativeView for its state.
#include <algorithm>
#include <memory>

#include "motor/detail/node.h"
#include "motor/native/native_view.h"

namespace motor::native::detail {

struct ViewFrame {
    std::weak_ptr<motor::detail::Node> node;  // the view's Kind::Native node
    std::weak_ptr<motor::detail::Node> area;  // an invisible rect inside it that gives the bounds
    double width = 0;
    double height = 0;
    bool closed = false;
};

// Makes the view's node centred at (x, y) in parent and its bounds area; a view made into a
// removed group is closed from the start (it exists, but never shows).
std::shared_ptr<motor::detail::Node> makeViewNode(ViewFrame& frame, const Object& parent, double x, double y,
                                                  double width, double height);

}  // namespace motor::native::detail

namespace motor::native {

template <class State>
void NativeView<State>::setSize(double width, double height) {
    const auto& s = this->state_;
    if (!s || s->closed || !this->alive()) return;
    s->width = std::max(0.0, width);
    s->height = std::max(0.0, height);
    if (auto area = s->area.lock()) {
        area->width = s->width;
        area->height = s->height;
    }
    motor::detail::markDirty();
    place(*s);  // found next to State
}

template <class State>
double NativeView<State>::viewWidth() const {
    return this->state_ ? this->state_->width : 0;
}

template <class State>
double NativeView<State>::viewHeight() const {
    return this->state_ ? this->state_->height : 0;
}

}  // namespace motor::native
