/*
 * Compares vertical travel alone, strictly: at threshold 10, 300 to 310 fails.
 */
#include "motor/widgets/touch_callback.h"

#include <cmath>

namespace motor::widgets {

bool beyondDragThreshold(const TouchEvent& event, double threshold) {
    return std::fabs(event.y - event.yStart) > threshold;
}

}  // namespace motor::widgets
