#pragma once
// Where a connection goes: the addresses of a host. Loopback names and numeric addresses are
// known at once; any other name (a probe's host) is looked up on a thread of its own that
// nothing ever waits for, so stopping the network never hangs on a slow name server.
#include <sys/socket.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace motor::net::module {

struct Address {
    sockaddr_storage storage{};
    socklen_t length = 0;
};

// "localhost" (127.0.0.1, then ::1), "127.0.0.1", "::1", "[::1]", ...; null when the name must be
// looked up.
std::optional<std::vector<Address>> addressesAtOnce(const std::string& host, int port);

// Looks `host` up on a detached thread; `done` runs on it with the addresses (none when the name
// is unknown).
void lookUpApart(const std::string& host, int port, std::function<void(std::vector<Address>)> done);

}  // namespace motor::net::module
