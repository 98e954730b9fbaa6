/*
 * Probes the session bus over a raw non-blocking socket: it reads the address from the
 * environment, connects, sends the opening of the authentication and waits for a reply. One timer,
 * started before the connection, covers both waits, so together they share a single limit. Where
 * there is no address, no usable Unix entry or no socket to be had, the answer is true; a failed
 * connection or silence gives false.
 */
#include "motor/secure/keychain/bus_probe.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace motor::secure::keychain {
namespace {

struct SocketAddress {
    sockaddr_un address{};
    socklen_t length = 0;
};

// The first unix-socket entry of a D-Bus address ("unix:path=/run/user/0/bus,guid=..."), with
// its %-escapes undone.
std::optional<SocketAddress> unixSocketOf(const QByteArray& busAddress) {
    for (const QByteArray& entry : busAddress.split(';')) {
        if (!entry.startsWith("unix:")) continue;
        for (const QByteArray& pair : entry.mid(5).split(',')) {
            const bool abstract = pair.startsWith("abstract=");
            if (!abstract && !pair.startsWith("path=")) continue;
            const QByteArray path = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
            SocketAddress a;
            a.address.sun_family = AF_UNIX;
            const size_t offset = abstract ? 1 : 0;  // an abstract name starts with a NUL
            // The name must leave at least one byte of sun_path free, which keeps the terminating
            // NUL of a path from the zeroed structure.
            if (path.isEmpty() || static_cast<size_t>(path.size()) + offset >= sizeof(a.address.sun_path)) return std::nullopt;
            std::memcpy(a.address.sun_path + offset, path.constData(), static_cast<size_t>(path.size()));
            // The length of an abstract name is part of its identity, so no trailing NUL is
            // counted for it; a path counts its terminator. The 15 characters of /run/user/0/bus
            // give the offset of sun_path plus 16.
            a.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + static_cast<size_t>(path.size()) +
                                              (abstract ? 0 : 1));
            return a;
        }
    }
    return std::nullopt;
}

bool waitFor(int fd, short events, const QElapsedTimer& since, int limitMs) {
    for (;;) {
        // Worked out afresh on each turn, so a poll interrupted by a signal resumes with the time
        // that is left.
        const int left = limitMs - static_cast<int>(since.elapsed());
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = poll(&p, 1, left);
        // Waking up with nothing but an error or hang-up flag counts as failure.
        if (n > 0) return (p.revents & events) != 0;
        if (n < 0 && errno != EINTR) return false;
    }
}

}  // namespace

bool sessionBusAnswers(int limitMs) {
    const char* busAddress = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!busAddress) return true;
    const std::optional<SocketAddress> socketAddress = unixSocketOf(QByteArray(busAddress));
    if (!socketAddress) return true;

    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return true;
    QElapsedTimer since;
    since.start();
    bool answered = false;
    const auto* address = reinterpret_cast<const sockaddr*>(&socketAddress->address);
    if (connect(fd, address, socketAddress->length) == 0 || (errno == EINPROGRESS && waitFor(fd, POLLOUT, since, limitMs))) {
        // The credentials byte, then the first line of the authentication: any line back means
        // the bus speaks (OK, REJECTED or an error alike).
        const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(getuid()).toHex() + "\r\n";
        // The user id travels as the hex of its decimal digits: 1000 becomes 31303030.
        // MSG_NOSIGNAL makes a send to a closed peer fail with an error where SIGPIPE would end
        // the process.
        if (send(fd, hello.constData(), static_cast<size_t>(hello.size()), MSG_NOSIGNAL) == hello.size()) {
            char reply[64];
            // A peer that closes without a word also makes the socket readable, but recv then
            // returns 0, which is no answer.
            answered = waitFor(fd, POLLIN, since, limitMs) && recv(fd, reply, sizeof reply, 0) > 0;
        }
    }
    close(fd);
    return answered;
}

}  // namespace motor::secure::keychain
