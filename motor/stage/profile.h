#pragma once
// The device the app believes it runs on: fixed at start, before any module loads, because the
// layout unit and the screen edges are computed from it once.
#include <string>
#include <vector>

namespace motor {

struct Insets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

struct DeviceProfile {
    std::string name;
    double widthPt = 390;    // screen size in points, portrait
    double heightPt = 844;
    Insets safeInsetsPt;     // notch, rounded corners, home indicator
    double statusBarPt = 0;  // the system status bar's height
    std::string platform = "Android";
    bool multitouchSupported = true;
    double pixelScale = 1;   // device pixels per point for screenshots and captures
    std::string deviceId = "obrix-desktop";
};

// Known profiles: "phone" (tall Android phone with a notch), "phone-ios" (the same on iOS, with a
// status bar), "tablet" (3:4), "wide" (a low wide screen). Unknown names give "phone".
DeviceProfile profileNamed(const std::string& name);
std::vector<std::string> profileNames();

}  // namespace motor
