// The app binary's start options: what is taken, what is refused, and what is left in argv for
// the settings and for Qt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "motor/automation/launch_options.h"

using motor::automation::LaunchOptions;
using motor::automation::parseLaunchOptions;

namespace {

// What one parse gave: the options read, and the arguments still in argv afterwards, without the
// program name.
struct Parsed {
    LaunchOptions options;
    std::vector<std::string> left;
};

// Builds an argv like the one main() gets. The pointers lead into the strings of args, so the
// program name is inserted before they are taken: a later insert could move the strings. argc
// comes back lowered by what was taken, and the loop reads only up to it.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "obrix");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(args.size());
    Parsed p{parseLaunchOptions(argc, argv.data()), {}};
    for (int i = 1; i < argc; ++i) p.left.emplace_back(argv[static_cast<size_t>(i)]);
    // The closing null has to move down with the arguments that stay, since argv[argc] must be
    // null for whoever reads argv next.
    EXPECT_EQ(argv[static_cast<size_t>(argc)], nullptr);
    return p;
}

TEST(LaunchOptions, TakesItsOwnOptionsAndLeavesTheRest) {
    const Parsed p = parse({"--set", "server.base=http://127.0.0.1:9", "--profile", "tablet", "--clock=manual",
                            "--start", "2026-05-04T07:30", "--data", "/tmp/d", "--automation", "-platform",
                            "offscreen", "--screenshot=/tmp/s.png", "--first-frame", "--set=probe.port=1"});
    EXPECT_TRUE(p.options.errors.empty());
    EXPECT_EQ(p.options.profile, "tablet");
    EXPECT_TRUE(p.options.manualClock);
    ASSERT_TRUE(p.options.startTime);
    EXPECT_EQ(p.options.startTime->month, 5);
    EXPECT_EQ(p.options.startTime->hour, 7);
    EXPECT_EQ(p.options.startTime->minute, 30);
    EXPECT_EQ(p.options.dataDir, "/tmp/d");
    EXPECT_TRUE(p.options.automation);
    EXPECT_EQ(p.options.screenshotPath, "/tmp/s.png");
    EXPECT_TRUE(p.options.firstFrameOnly);
    // Of 15 arguments five stay, in their old order. A --set stays in both spellings, and the
    // separate form keeps its value beside it.
    EXPECT_EQ(p.left, (std::vector<std::string>{"--set", "server.base=http://127.0.0.1:9", "-platform", "offscreen",
                                                "--set=probe.port=1"}));
}

TEST(LaunchOptions, DefaultsAreAWindowOnTheRealClock) {
    const Parsed p = parse({});
    EXPECT_FALSE(p.options.profile);
    EXPECT_FALSE(p.options.manualClock);
    EXPECT_FALSE(p.options.startTime);
    EXPECT_FALSE(p.options.headless());
    EXPECT_TRUE(p.left.empty());
}

TEST(LaunchOptions, RefusesWhatItCannotRead) {
    const struct {
        std::vector<std::string> args;
        std::string errorPiece;
    } cases[] = {
        {{"--profile", "watch"}, "unknown profile \"watch\""},
        {{"--clock", "slow"}, "real or manual"},
        {{"--start", "2026-13-01"}, "YYYY-MM-DD"},
        {{"--start", "mañana"}, "YYYY-MM-DD"},
        {{"--data"}, "--data needs a value"},
        {{"--data="}, "--data needs a folder"},
        {{"--screenshot="}, "needs a file"},
    };
    // Exactly one error per case, so a bad value is not reported twice. A missing value and an
    // empty one after "=" get different messages.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front());
        const Parsed p = parse(c.args);
        ASSERT_EQ(p.options.errors.size(), 1u);
        EXPECT_NE(p.options.errors[0].find(c.errorPiece), std::string::npos) << p.options.errors[0];
    }
}

}  // namespace
