/*
 * Delivers one push over a fresh Unix-domain stream connection. sendPush checks the path,
 * connects, writes the line built by pushLine until all bytes are out, then reads an answer.
 * Failures up to the last byte sent are returned as an error text; after that the result is
 * delivered whatever the read brings.
 */
#include "backend/push/push_client.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace obrix::backend::push {
namespace {

// Owns the descriptor and closes it on each return path of sendPush; copying is deleted because
// two owners would close it twice.
class SocketHandle {
public:
    explicit SocketHandle(int fd) : fd_(fd) {}
    ~SocketHandle() {
        if (fd_ >= 0) close(fd_);
    }
    SocketHandle(const SocketHandle&) = delete;
    SocketHandle& operator=(const SocketHandle&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

std::string pushLine(const PushMessage& message) {
    nlohmann::json line = {{"title", message.title}, {"body", message.body},
                           {"data", message.data.is_null() ? nlohmann::json::object() : message.data}};
    // Indent -1 keeps the JSON on one line and line breaks inside strings are escaped, so the
    // final "\n" is the only one. Invalid UTF-8 is replaced instead of throwing.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PushResult sendPush(const std::string& socketPath, const PushMessage& message, int timeoutMs) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
        return {false, "socket path is empty or longer than " + std::to_string(sizeof address.sun_path - 1) + " bytes", ""};
    // The address was zeroed and the size check leaves at least one byte, so the path stays
    // NUL-terminated.
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());

    SocketHandle socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) return {false, std::string("socket: ") + std::strerror(errno), ""};
    // 2500 ms becomes 2 s and 500000 µs.
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    setsockopt(socket.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        return {false, std::string("connect: ") + std::strerror(errno), ""};

    std::string line = pushLine(message);
    std::size_t sent = 0;
    while (sent < line.size()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would end
        // the process. send may take only part of the line, hence the offset.
        ssize_t n = send(socket.get(), line.data() + sent, line.size() - sent, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {false, std::string("send: ") + std::strerror(errno), ""};
        }
        sent += static_cast<std::size_t>(n);
    }

    // The answer is a courtesy: a closed connection or a silent app still counts as delivered.
    std::string answer;
    char buffer[256];
    while (answer.find('\n') == std::string::npos && answer.size() < 4096) {
        ssize_t n = recv(socket.get(), buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    if (auto end = answer.find('\n'); end != std::string::npos) answer.resize(end);
    return {true, "", answer};
}

}  // namespace obrix::backend::push
