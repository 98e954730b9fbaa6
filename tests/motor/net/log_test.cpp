/*
 * Captures log lines in memory and compares them whole, prefix included, to pin down what may
 * reach the log: texts fixed at compile time, plausible HTTP statuses and byte counts. Captures
 * can be nested and go on receiving lines while logging is silenced.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "motor/log/log.h"

namespace {
using motor::log::Capture;
using motor::log::Literal;

// Only texts fixed at compile time become log text; a run-time string does not convert.
static_assert(!std::is_convertible_v<std::string, Literal>);
// Rules out explicit construction as well, so a cast cannot bring in a run-time string either.
static_assert(!std::is_constructible_v<Literal, std::string>);

void route(Literal r, int status) { motor::log::event(r, "reply", status); }

TEST(Log, LinesCarryRoutePhaseAndOnlyHttpStatuses) {
    Capture capture;
    // Zero and ordinary statuses are printed as they are; 57, 12345 and -1 are no HTTP statuses
    // and become a dash.
    const std::vector<std::pair<int, const char*>> statuses = {
        {200, "[obrix] Persona/Login reply 200"}, {0, "[obrix] Persona/Login reply 0"},
        {599, "[obrix] Persona/Login reply 599"}, {57, "[obrix] Persona/Login reply -"},
        {12345, "[obrix] Persona/Login reply -"}, {-1, "[obrix] Persona/Login reply -"},
    };
    for (const auto& [status, line] : statuses) route("Persona/Login", status);
    motor::log::note("Network error - download failed");
    motor::log::progress("send_file", 512, 1024);

    // Six status lines plus the note and the progress line make eight, so the note sits at index
    // 6.
    ASSERT_EQ(capture.lines().size(), statuses.size() + 2);
    for (std::size_t i = 0; i < statuses.size(); ++i) EXPECT_EQ(capture.lines()[i], statuses[i].second);
    EXPECT_EQ(capture.lines()[statuses.size()], "[obrix] Network error - download failed");
    EXPECT_EQ(capture.lines().back(), "[obrix] send_file progress 512/1024");
}

TEST(Log, SilencedLinesStillReachCaptures) {
    motor::log::setSilent(true);
    Capture outer;
    {
        // Lives only for this block: it sees "uno", while the outer capture gets both lines.
        Capture inner;
        motor::log::note("uno");
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    motor::log::note("dos");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"[obrix] uno", "[obrix] dos"}));
    EXPECT_TRUE(outer.contains("dos"));
    motor::log::setSilent(false);
    EXPECT_FALSE(motor::log::silent());
}

}  // namespace
