/*
 * Runs the port probe against loopback listeners and checks its contract: input is held from the
 * call until the continuation has returned, and the answer comes on a later turn of the event
 * loop. One helper makes a single probe and checks the hold around it. The table test feeds it a
 * port for each outcome, and the last test covers a continuation that throws.
 */
#include <gtest/gtest.h>

#include <QTcpServer>

#include "motor/core/containment.h"
#include "motor/net/probe.h"
#include "motor/touch/input_hold.h"
#include "tests/motor/net/loopback_server.h"

namespace {
using net_test::FullListener;
using net_test::waitUntil;

struct ProbeOutcome {
    std::optional<bool> reachable;
    bool heldDuringContinuation = false;
};

ProbeOutcome probeAndWait(int port) {
    ProbeOutcome out;
    // The final check compares with this state rather than with false, so a hold taken earlier by
    // other code doesn't count against the probe.
    const bool heldBefore = motor::input::held();
    motor::net::probe("127.0.0.1", port, [&](bool reachable) {
        out.reachable = reachable;
        out.heldDuringContinuation = motor::input::held();
    });
    EXPECT_TRUE(motor::input::held()) << "input must be held while the probe is pending";
    EXPECT_FALSE(out.reachable.has_value()) << "the answer must come on a later turn";
    EXPECT_TRUE(waitUntil([&] { return out.reachable.has_value(); }));
    EXPECT_EQ(motor::input::held(), heldBefore) << "input must be released after the continuation";
    return out;
}

TEST(Probe, ReachableRefusedAndTimedOut) {
    QTcpServer open;
    ASSERT_TRUE(open.listen(QHostAddress::LocalHost, 0));
    QTcpServer closed;
    // Port 0 lets the system pick a free port; once the listener is closed nothing answers there,
    // so connecting is refused.
    closed.listen(QHostAddress::LocalHost, 0);
    const int closedPort = closed.serverPort();
    closed.close();
    FullListener full;
    motor::net::setProbeTimeoutMs(300);

    struct Case {
        const char* name;
        int port;
        bool reachable;
    };
    const std::vector<Case> cases = {
        {"open port", open.serverPort(), true},
        {"refused", closedPort, false},
        {"full accept queue (time-out)", full.port(), false},
        {"port out of range", 70000, false},
    };
    for (const auto& c : cases) {
        const ProbeOutcome out = probeAndWait(c.port);
        EXPECT_EQ(out.reachable, c.reachable) << c.name;
        EXPECT_TRUE(out.heldDuringContinuation) << c.name;
    }
    motor::net::setProbeTimeoutMs(0);
}

TEST(Probe, AThrowingContinuationStillReleasesInput) {
    QTcpServer open;
    ASSERT_TRUE(open.listen(QHostAddress::LocalHost, 0));
    motor::clearContainedErrors();
    bool ran = false;
    motor::net::probe("127.0.0.1", open.serverPort(), [&](bool) {
        ran = true;
        throw std::runtime_error("continuation failed");
    });
    ASSERT_TRUE(waitUntil([&] { return ran; }));
    // `ran` is set before the throw, yet the wait sees it only after the continuation has unwound.
    EXPECT_FALSE(motor::input::held());
    ASSERT_EQ(motor::containedErrors().size(), 1u);
    EXPECT_EQ(motor::containedErrors()[0].origin, "probe");
    motor::clearContainedErrors();
}

}  // namespace
