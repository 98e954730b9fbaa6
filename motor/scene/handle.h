#pragma once
// A widget's handle is a display object: the object that shows the widget (its group, or the
// native view's node), so it moves, hides, goes into groups and is removed like any other object,
// together with the widget's own state. Like every Object it stays safe after removal: the
// widget's writes do nothing and its reads give the last values.
#include <memory>
#include <utility>

#include "motor/scene/object.h"

namespace motor {

template <class State>
class Handle : public Object {
public:
    Handle() = default;
    Handle(Object object, std::shared_ptr<State> state) : Object(std::move(object)), state_(std::move(state)) {}

    // The display object without the widget's side (the handle converts to one as it is).
    Object object() const { return *this; }

    // The engine's side of the handle.
    const std::shared_ptr<State>& state() const { return state_; }

protected:
    std::shared_ptr<State> state_;
};

}  // namespace motor
