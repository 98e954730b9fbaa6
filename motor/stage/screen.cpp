/*
 * Converts the profile's points into content units by dividing by scale(), computed afresh at each
 * call.
 */
#include "motor/stage/screen.h"

#include <algorithm>

#include "motor/detail/engine.h"

namespace motor::screen {

const DeviceProfile& profile() { return detail::engine().profile; }

double scale() {
    const auto& p = profile();
    // The larger ratio fills both directions. For 390 x 844 points the ratios are about 0.508 and
    // 0.824; at 0.824 the full height of 1024 shows, but only about 473 units of width, so
    // originX() is about 147.
    return std::max(p.widthPt / contentWidth, p.heightPt / contentHeight);
}

double visibleWidth() { return profile().widthPt / scale(); }
double visibleHeight() { return profile().heightPt / scale(); }
double originX() { return (contentWidth - visibleWidth()) / 2; }
double originY() { return (contentHeight - visibleHeight()) / 2; }

Insets safeInsets() {
    const auto& in = profile().safeInsetsPt;
    const double s = scale();
    return {in.top / s, in.left / s, in.bottom / s, in.right / s};
}

double safeWidth() {
    const auto in = safeInsets();
    return visibleWidth() - in.left - in.right;
}

double safeHeight() {
    const auto in = safeInsets();
    return visibleHeight() - in.top - in.bottom;
}

double statusBarHeight() { return profile().statusBarPt / scale(); }

}  // namespace motor::screen
