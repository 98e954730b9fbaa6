#pragma once
// How answers write points and bounds. Internal to the driver and to other areas' verbs.
#include <cmath>

#include "motor/automation/driver.h"

namespace motor::automation::shapes {

// Three decimals are finer than any pixel and keep answers short and stable.
inline double rounded(double v) { return std::round(v * 1000) / 1000; }

inline Json point(const Point& p) { return Json{{"x", rounded(p.x)}, {"y", rounded(p.y)}}; }

inline Json bounds(const Bounds& b) {
    return Json{{"x", rounded(b.xMin)}, {"y", rounded(b.yMin)}, {"width", rounded(b.width())},
                {"height", rounded(b.height())}};
}

}  // namespace motor::automation::shapes
