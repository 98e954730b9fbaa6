#pragma once
// The stage: 768 x 1024 content units scaled uniformly to fill the screen, the overflow cropped
// equally on both sides, so (384, 512) is always the visible centre. All values in content units.
#include <string>

#include "motor/stage/profile.h"

namespace motor::screen {

constexpr double contentWidth = 768;
constexpr double contentHeight = 1024;

// Device points per content unit: max(screenW / 768, screenH / 1024).
double scale();
double visibleWidth();
double visibleHeight();
// Top-left of the visible area in content units.
double originX();
double originY();
Insets safeInsets();
double safeWidth();
double safeHeight();
double statusBarHeight();
const DeviceProfile& profile();

}  // namespace motor::screen
