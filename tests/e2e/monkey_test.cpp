// The random-event run in the test command: a few seeds, each a phone of its own with a few
// thousand events over every screen the app registers. scripts/monkey.sh runs the same cases far
// longer (OBRIX_MONKEY_EVENTS, OBRIX_MONKEY_SEED) to look for rarer faults.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "tests/e2e/monkey.h"

namespace e2e {
namespace {

int eventsPerRun() {
    const char* asked = std::getenv("OBRIX_MONKEY_EVENTS");
    return asked ? std::max(1, std::atoi(asked)) : 1500;
}

unsigned seedOf(unsigned fixed) {
    const char* asked = std::getenv("OBRIX_MONKEY_SEED");
    return asked ? static_cast<unsigned>(std::strtoul(asked, nullptr, 10)) + fixed : fixed;
}

class RandomEvents : public EndToEndTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(RandomEvents, NoCrashHangContainedErrorStuckOverlayOrDeadEnd) {
    // Web views record what they are asked to show instead of starting a browser engine: the run
    // is about the app, and the engine's own threads are none of its business.
    qputenv("MOTOR_WEB_VIEW", "recording");
    const unsigned seed = seedOf(GetParam());
    const Launch phone = launch();
    Monkey monkey(seed, backend, [&] { return start(phone); });
    const std::string trouble = monkey.run(eventsPerRun());
    const MonkeyFigures& f = monkey.figures();
    std::cout << "monkey seed " << seed << ": " << f.events << " events, " << f.taps << " taps, " << f.drags
              << " drags, " << f.typings << " typings, " << f.backKeys << " back keys, " << f.alertAnswers
              << " alert answers, " << f.clockAdvances << " clock advances, " << f.screensOpened
              << " screens opened by name, " << f.serverFaults << " server faults, " << f.pushes << " pushes, "
              << f.probeSwitches << " probe switches, " << f.restarts << " restarts, " << f.settledChecks
              << " settled checks" << std::endl;
    EXPECT_EQ(trouble, "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEvents, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
}  // namespace e2e
