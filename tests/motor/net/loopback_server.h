#pragma once
// An in-process HTTP server on 127.0.0.1 for the network tests, a server that answers with
// scripted bytes (replies httplib would never write), and a bounded wait that keeps the Qt event
// loop turning until a condition holds.
#include <httplib.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

class LoopbackServer {
public:
    LoopbackServer() {
        // One request per connection: a kept-alive connection would hold stop() for its whole
        // keep-alive time-out.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
    }
    ~LoopbackServer() { stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Register handlers here before start(): the server's threads read them unguarded.
    httplib::Server& http() { return server_; }

    void start() {
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void stop() {
        releaseStalled();
        if (!thread_.joinable()) return;
        server_.stop();
        thread_.join();
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    // A handler calls stall() to hold its response until the test is done with it.
    void stall() {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return releasedFlag_; });
    }
    void releaseStalled() {
        {
            std::lock_guard lock(mutex_);
            releasedFlag_ = true;
        }
        released_.notify_all();
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
};

// A TCP socket bound to a free port on 127.0.0.1, and that port.
inline int boundLoopbackSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return fd;
}

// One connection at a time on 127.0.0.1: reads the request (its head and the body its
// Content-Length announces, unless told not to read), then writes the scripted pieces, each
// after its pause, then closes the connection or holds it open until stop().
class ScriptedServer {
public:
    struct Piece {
        std::string bytes;
        int pauseMs = 0;
    };
    struct Script {
        std::vector<Piece> pieces;
        bool hold = false;         // keep the connection open after the pieces
        bool readRequest = true;   // false: never read what the client sends
    };

    ScriptedServer() {
        listener_ = boundLoopbackSocket(port_);
        ::listen(listener_, 16);
    }
    ~ScriptedServer() { stop(); }
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    // Every connection gets this script. Before start().
    void answer(Script script) { script_ = std::move(script); }

    void start() {
        thread_ = std::thread([this] {
            while (!stopping_) {
                pollfd waiting{listener_, POLLIN, 0};
                if (::poll(&waiting, 1, 20) != 1) continue;
                const int connection = ::accept(listener_, nullptr, nullptr);
                if (connection < 0) continue;
                ++connections_;
                serve(connection);
                ::close(connection);
            }
        });
    }

    void stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) ::close(listener_);
        listener_ = -1;
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int connections() const { return connections_; }
    // The last request as read: its head and body.
    std::string request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

private:
    // Waits up to ms for the connection to be readable; false once stopping.
    bool readable(int fd, int ms) {
        pollfd waiting{fd, POLLIN, 0};
        return !stopping_ && ::poll(&waiting, 1, ms) == 1;
    }

    void serve(int fd) {
        if (script_.readRequest) {
            std::string got;
            char buffer[65536];
            std::size_t want = std::string::npos;
            while (!stopping_ && got.size() < want) {
                if (!readable(fd, 20)) continue;
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0) break;
                got.append(buffer, static_cast<std::size_t>(n));
                const std::size_t end = got.find("\r\n\r\n");
                if (want == std::string::npos && end != std::string::npos) {
                    const std::size_t at = got.find("Content-Length: ");
                    const long long length = at != std::string::npos && at < end ? std::stoll(got.substr(at + 16)) : 0;
                    want = end + 4 + static_cast<std::size_t>(length);
                }
            }
            std::lock_guard lock(mutex_);
            request_ = got;
        }
        for (const auto& piece : script_.pieces) {
            if (piece.pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(piece.pauseMs));
            if (stopping_ || ::send(fd, piece.bytes.data(), piece.bytes.size(), MSG_NOSIGNAL) < 0) return;
        }
        while (script_.hold && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    int listener_ = -1;
    int port_ = 0;
    Script script_;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::mutex mutex_;
    std::string request_;
};

// A listener with a backlog of 0 whose accept queue is filled and never drained: a further
// connection attempt to it is neither accepted nor refused, so the probe has to time out.
class FullListener {
public:
    FullListener() {
        fd_ = boundLoopbackSocket(port_);
        ::listen(fd_, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port_));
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

// A port on 127.0.0.1 where nothing listens (bound, then let go).
inline int refusedPort() {
    int port = 0;
    ::close(boundLoopbackSocket(port));
    return port;
}

// Turns the event loop until done() holds or the time is up; false on time-out.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > timeoutMs) loop.quit();
    });
    poll.start(2);
    if (!done()) loop.exec();
    return done();
}

}  // namespace net_test
