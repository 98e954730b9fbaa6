/*
 * Answers one-line requests on a Unix socket from the event thread, without blocking on a slow
 * client. listenLocal binds the socket and keeps it in a single Listener slot; its notifier calls
 * acceptAll, which gives each client a Connection of its own. A Connection collects a line, passes
 * it to the LineAnswer, sends the result and waits for the peer to close. stopLocal ends the
 * listening but leaves accepted connections to finish by themselves.
 */
#include "motor/net/transport/local_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <memory>

namespace motor::net::module {
namespace {

constexpr std::size_t kMaxMessageBytes = 64 * 1024;
constexpr int kConnectionDeadlineMs = 5000;

// One connection: one line in, one line back. It lives by its own connection, not by the
// listener's lifetime, and ends at the deadline whatever the peer does.
class Connection : public QObject {
public:
    Connection(int fd, LineAnswer answer)
        : fd_(fd), answer_(std::move(answer)), reading_(fd, QSocketNotifier::Read), writing_(fd, QSocketNotifier::Write) {
        // A socket is writable nearly all the time, so this notifier would fire without pause; it
        // is on only while output is stuck.
        writing_.setEnabled(false);
        QObject::connect(&reading_, &QSocketNotifier::activated, this, [this] { readable(); });
        QObject::connect(&writing_, &QSocketNotifier::activated, this, [this] { writable(); });
        // Uses the connection as context, so the timer does nothing once the object is gone.
        QTimer::singleShot(kConnectionDeadlineMs, this, [this] { end(); });
    }
    ~Connection() override { ::close(fd_); }

private:
    // Reads until the socket has no more to give. A line may come in several pieces, and buffer_
    // carries them from one call to the next.
    void readable() {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
            if (n <= 0) return end();  // the peer is gone, or has read the answer and closed
            if (answered_) continue;   // what follows the line is not read
            buffer_.append(chunk, static_cast<std::size_t>(n));
            const std::size_t newline = buffer_.find('\n');
            // Keeps reading while the line is unfinished and within the limit. Past 64 KiB without
            // a newline it stops waiting and answers with the error.
            if (newline == std::string::npos && buffer_.size() <= kMaxMessageBytes) continue;
            // Set before the answer is made, so one connection never asks for a second.
            answered_ = true;
            if (newline == std::string::npos || newline > kMaxMessageBytes) reply("error: the message is too long");
            else reply(answer_(buffer_.substr(0, newline)));
            buffer_.clear();
        }
    }

    void reply(const std::string& line) {
        out_ = line + '\n';
        writable();
    }

    // What is written goes first; then the write side closes and the peer's end is awaited, so
    // the answer is never lost to a reset.
    void writable() {
        while (!out_.empty()) {
            // May take only part of the answer; the rest stays in out_ for the next turn.
            // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end
            // the process.
            const ssize_t n = ::send(fd_, out_.data(), out_.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                writing_.setEnabled(true);
                return;
            }
            if (n < 0) return end();
            out_.erase(0, static_cast<std::size_t>(n));
        }
        writing_.setEnabled(false);
        ::shutdown(fd_, SHUT_WR);
    }

    // Called from within the notifiers' own signals, so the object must outlive the call: deletion
    // waits for the event loop. A second call, such as the deadline after a close, does no harm.
    void end() {
        reading_.setEnabled(false);
        writing_.setEnabled(false);
        deleteLater();
    }

    int fd_;
    LineAnswer answer_;
    QSocketNotifier reading_;
    QSocketNotifier writing_;
    std::string buffer_;
    std::string out_;
    bool answered_ = false;
};

struct Listener {
    int fd = -1;
    std::string path;
    std::unique_ptr<QSocketNotifier> notifier;
};

std::unique_ptr<Listener>& listenerSlot() {
    static std::unique_ptr<Listener> listener;
    return listener;
}

bool fillAddress(sockaddr_un& address, const std::string& path) {
    address = {};
    address.sun_family = AF_UNIX;
    // The terminating zero needs room too: with the 108 bytes Linux gives sun_path, the longest
    // path is 107.
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A socket file that still answers belongs to another running instance: leave it alone.
bool anotherInstanceListens(const std::string& path) {
    struct stat info {};
    sockaddr_un address;
    if (::lstat(path.c_str(), &info) != 0 || !fillAddress(address, path)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool alive = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!alive && (errno == EAGAIN || errno == EINPROGRESS)) {  // a full queue: it is there, but busy
        pollfd waiting{fd, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        // Writable only says that the attempt is over; SO_ERROR says whether it succeeded. The
        // wait holds the event thread for at most 200 ms.
        alive = ::poll(&waiting, 1, 200) == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    ::close(fd);
    return alive;
}

// Reads errno, so it must come straight after the failed call, before another call can change it.
std::string failure(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Bound under a passing name, made the user's alone, then moved into place: no other user can
// connect in between.
std::string bindPrivately(int fd, const std::string& path) {
    // The process id keeps two instances from using the same passing name: "/tmp/s" in process
    // 1234 is bound as "/tmp/s.1234". The longer name is the one that must fit the address.
    const std::string passing = path + "." + std::to_string(::getpid());
    sockaddr_un address;
    if (!fillAddress(address, passing)) return "the socket path is too long: " + path;
    ::unlink(passing.c_str());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return failure("bind");
    if (::chmod(passing.c_str(), S_IRWXU) != 0 || ::rename(passing.c_str(), path.c_str()) != 0) {
        // Composed before the unlink below, which could overwrite errno.
        const std::string why = failure("chmod/rename");
        ::unlink(passing.c_str());
        return why;
    }
    return {};
}

void acceptAll(int fd, const LineAnswer& answer) {
    // One notification can stand for several waiting clients. The listening socket is
    // non-blocking, so accept4 fails instead of waiting when none are left.
    for (;;) {
        const int connection = ::accept4(fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) return;
        new Connection(connection, answer);  // deletes itself when it ends
    }
}

}  // namespace

// Returns "" on success, otherwise the reason. The previous listener is stopped first, so after a
// failure nothing listens.
std::string listenLocal(const std::string& where, LineAnswer answer) {
    stopLocal();
    if (!QCoreApplication::instance()) return "no application object";
    // Must come before the unlink: removing the file of a running instance would cut it off from
    // its clients. A stale file that nobody answers on is cleared away.
    if (anotherInstanceListens(where)) return "another instance listens on " + where;
    ::unlink(where.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return failure("socket");
    std::string why = bindPrivately(fd, where);
    if (why.empty() && ::listen(fd, 50) != 0) why = failure("listen");
    if (!why.empty()) {
        ::close(fd);
        return why;
    }
    auto listener = std::make_unique<Listener>();
    listener->fd = fd;
    listener->path = where;
    listener->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(listener->notifier.get(), &QSocketNotifier::activated, listener->notifier.get(),
                     [fd, answer = std::move(answer)] { acceptAll(fd, answer); });
    listenerSlot() = std::move(listener);
    return {};
}

bool listeningLocalAt(const std::string& path) {
    const auto& listener = listenerSlot();
    return listener && listener->path == path;
}

bool listeningLocal() { return listenerSlot() != nullptr; }

void stopLocal() {
    auto& listener = listenerSlot();
    if (!listener) return;
    // The notifier goes before its descriptor is closed, so Qt never watches a closed number or
    // one already reused for something else.
    listener->notifier.reset();
    ::close(listener->fd);
    ::unlink(listener->path.c_str());
    listener.reset();
}

}  // namespace motor::net::module
