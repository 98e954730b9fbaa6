#pragma once
// The app binary's own start options. parseLaunchOptions takes them out of argv and leaves every
// other argument (the settings' "--set name=value", Qt's own) in place for whoever reads it next.
//
//   --profile NAME       phone, phone-ios, tablet or wide
//   --clock real|manual  manual: time moves only when the automation driver advances it
//   --start DATE         YYYY-MM-DD or YYYY-MM-DDTHH:MM[:SS], the local date and time at start
//   --data DIR           the data folder (documents and temporary files)
//   --automation         the driver's verbs on standard input and output, no window
//   --screenshot PATH    paint the first frame, save it as PNG, exit
//   --first-frame        paint the first frame and exit (start-up measurement)
// Each takes its value as the next argument or after "=" (--profile=tablet).
#include <optional>
#include <string>
#include <vector>

#include "motor/time/clock.h"

namespace motor::automation {

struct LaunchOptions {
    std::optional<std::string> profile;  // absent: the device.profile setting decides
    bool manualClock = false;
    std::optional<DateTime> startTime;
    std::string dataDir;
    bool automation = false;
    std::string screenshotPath;
    bool firstFrameOnly = false;
    std::vector<std::string> errors;  // one message per option that could not be read

    // No window: the session, the screenshot and the first-frame run paint offscreen.
    bool headless() const { return automation || !screenshotPath.empty() || firstFrameOnly; }
};

LaunchOptions parseLaunchOptions(int& argc, char** argv);

}  // namespace motor::automation
