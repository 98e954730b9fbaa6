#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpServer>

#include "motor/core/containment.h"
#include "motor/net/probe.h"
#include "motor/touch/input_hold.h"
#include "tests/motor/net/loopback_server.h"

namespace {
using net_test::waitUntil;

// A listener with a backlog of 0 whose accept queue is filled and never drained: a further
// connection attempt to it is neither accepted nor refused, so the probe has to time out.
class FullListener {
public:
    FullListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Connect until one attempt no longer completes: the queue is then full.
        for (int i = 0; i < 8; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM, 0);
            ::fcntl(c, F_SETFL, O_NONBLOCK);
            ::connect(c, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            fillers_.push_back(c);
            pollfd p{c, POLLOUT, 0};
            if (::poll(&p, 1, 100) == 0) break;
        }
    }
    ~FullListener() {
        for (const int c : fillers_) ::close(c);
        ::close(fd_);
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::vector<int> fillers_;
};

struct ProbeOutcome {
    std::optional<bool> reachable;
    bool heldDuringContinuation = false;
};

ProbeOutcome probeAndWait(int port) {
    ProbeOutcome out;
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
    EXPECT_FALSE(motor::input::held());
    ASSERT_EQ(motor::containedErrors().size(), 1u);
    EXPECT_EQ(motor::containedErrors()[0].origin, "probe");
    motor::clearContainedErrors();
}

}  // namespace
