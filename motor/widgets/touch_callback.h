#pragma once
// The widgets' touch hooks take a TouchListener; the older name stays for the app's code.
#include "motor/scene/object.h"

namespace motor::widgets {

using TouchCallback = TouchListener;

// A touch that travels more than this many units up or down from where it began is a scroll,
// not a press: the control hands it to the scroll view that holds it.
constexpr double kDragThreshold = 10;
bool beyondDragThreshold(const TouchEvent& event, double threshold = kDragThreshold);

}  // namespace motor::widgets
