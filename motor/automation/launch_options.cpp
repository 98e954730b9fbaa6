/*
 * Parses the start options in one pass over argv, gathering the recognised ones in a LaunchOptions
 * and packing the other arguments back into argv in their old order. A missing or unusable value
 * adds a message to errors and parsing goes on, so one call can report several mistakes. Both argc
 * and argv change in place.
 */
#include "motor/automation/launch_options.h"

#include <string_view>

#include "motor/stage/profile.h"

namespace motor::automation {
namespace {

bool knownProfile(const std::string& name) {
    for (const auto& p : profileNames())
        if (p == name) return true;
    return false;
}

}  // namespace

LaunchOptions parseLaunchOptions(int& argc, char** argv) {
    LaunchOptions o;
    std::vector<char*> kept;
    if (argc > 0) kept.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const size_t eq = arg.find('=');
        const std::string_view name = arg.substr(0, eq);
        // The value after "=", or else the next argument.
        auto value = [&](std::string& out) {
            // An equals sign settles the matter even with nothing after it: "--data=" yields an
            // empty text, which the --data branch then refuses itself.
            if (eq != std::string_view::npos) {
                out = std::string(arg.substr(eq + 1));
                return true;
            }
            if (i + 1 >= argc) {
                o.errors.push_back(std::string(name) + " needs a value");
                return false;
            }
            // Moves the loop's own index, so the value is not examined again as an argument.
            out = argv[++i];
            return true;
        };
        std::string v;
        if (name == "--profile") {
            if (!value(v)) continue;
            if (knownProfile(v)) o.profile = v;
            else o.errors.push_back("unknown profile \"" + v + "\": phone, phone-ios, tablet or wide");
        } else if (name == "--clock") {
            if (!value(v)) continue;
            if (v == "manual") o.manualClock = true;
            else if (v == "real") o.manualClock = false;
            else o.errors.push_back("--clock is real or manual, not \"" + v + "\"");
        } else if (name == "--start") {
            if (!value(v)) continue;
            DateTime d;
            if (clock::parseDateTime(v, d)) o.startTime = d;
            else o.errors.push_back("--start wants YYYY-MM-DD or YYYY-MM-DDTHH:MM, not \"" + v + "\"");
        } else if (name == "--data") {
            if (!value(v)) continue;
            if (v.empty()) o.errors.push_back("--data needs a folder");
            else o.dataDir = v;
        } else if (name == "--screenshot") {
            if (!value(v)) continue;
            if (v.empty()) o.errors.push_back("--screenshot needs a file");
            else o.screenshotPath = v;
        } else if (arg == "--automation") {
            // The whole argument is compared here, so "--automation=1" does not match and stays in
            // argv.
            o.automation = true;
        } else if (arg == "--first-frame") {
            o.firstFrameOnly = true;
        } else {
            kept.push_back(argv[i]);
        }
    }
    // At most the original number of arguments is kept, so the copy fits in the array; the null
    // after the last one keeps argv terminated as C programs expect.
    for (size_t k = 0; k < kept.size(); ++k) argv[k] = kept[k];
    argc = static_cast<int>(kept.size());
    if (argc >= 0) argv[argc] = nullptr;
    return o;
}

}  // namespace motor::automation
