#pragma once
// Transitions move an object's properties to (or from) given values over time, sampled at the
// 60 Hz frame tick of the engine clock. They end on the exact end values and then call onComplete.
// Removing the object stops its transitions without onComplete.
#include <functional>
#include <optional>

#include "motor/scene/object.h"

namespace motor::transition {

enum class Easing { Linear, OutQuad, InQuad, InOutQuad };

struct Params {
    std::optional<double> x = {}, y = {}, alpha = {}, rotation = {}, xScale = {}, yScale = {};
    double time = 500;  // ms
    double delay = 0;   // ms
    Easing easing = Easing::Linear;
    bool delta = false;  // values are added to the current ones
    std::function<void(Object)> onComplete = {};
};

struct Handle {
    int id = 0;
    bool valid() const { return id != 0; }
};

Handle to(Object obj, const Params& params);
// Jumps to the given values and goes back to the current ones.
Handle from(Object obj, const Params& params);
void cancel(Handle& handle);
void cancelAll(Object obj);
int activeCount();

}  // namespace motor::transition
