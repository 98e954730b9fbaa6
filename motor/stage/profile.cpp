/*
 * Picks a device profile by name, each branch changing only what differs from the struct's
 * defaults; both phones therefore keep 390 x 844 points, and the tablet and wide profiles keep a
 * pixel scale of 1.
 */
#include "motor/stage/profile.h"

namespace motor {

DeviceProfile profileNamed(const std::string& name) {
    DeviceProfile p;
    if (name == "phone-ios") {
        p.name = name;
        p.platform = "iOS";
        p.safeInsetsPt = {47, 0, 34, 0};
        p.statusBarPt = 47;
        p.pixelScale = 2;
    } else if (name == "tablet") {
        p.name = name;
        p.widthPt = 768;
        p.heightPt = 1024;
        p.safeInsetsPt = {24, 0, 0, 0};
        p.statusBarPt = 24;
    } else if (name == "wide") {
        p.name = name;
        p.widthPt = 600;
        p.heightPt = 700;
        p.safeInsetsPt = {24, 0, 0, 0};
        p.statusBarPt = 24;
    } else {
        // Stores "phone" rather than the name asked for, since unknown names end up here too.
        p.name = "phone";
        p.safeInsetsPt = {32, 0, 16, 0};
        p.statusBarPt = 24;
        p.pixelScale = 2;
    }
    return p;
}

std::vector<std::string> profileNames() { return {"phone", "phone-ios", "tablet", "wide"}; }

}  // namespace motor
