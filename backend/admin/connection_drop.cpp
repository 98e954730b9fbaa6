#include "backend/admin/connection_drop.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace obrix::backend::admin {
namespace {

// An empty host matches by port alone. Otherwise the address is compared as inet_ntop writes it,
// so the caller must pass that same numeric form, not a host name.
bool endpointMatches(const sockaddr_storage& address, const std::string& host, int port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        return ntohs(in.sin_port) == port && (host.empty() || host == text);
    }
    if (address.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        return ntohs(in6.sin6_port) == port && (host.empty() || host == text);
    }
    return false;
}

// Shuts down the accepted sockets of the server whose client matches (any client when the
// address is empty and the port 0); stops after the first when `firstOnly`.
int shutDownMatching(int serverPort, const std::string& clientAddress, int clientPort, bool firstOnly) {
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) return 0;
    int dropped = 0;
    while (dirent* entry = readdir(fds)) {
        char* end = nullptr;
        long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which are not numbers, and the descriptor that this very scan has
        // opened on the folder.
        if (end == entry->d_name || *end != '\0' || fd == dirfd(fds)) continue;
        struct stat info {};
        if (fstat(static_cast<int>(fd), &info) != 0 || !S_ISSOCK(info.st_mode)) continue;
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localSize = sizeof local;
        socklen_t peerSize = sizeof peer;
        if (getsockname(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&local), &localSize) != 0) continue;
        // A listening socket has no peer, so it fails here and the server goes on accepting new
        // clients.
        if (getpeername(static_cast<int>(fd), reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
        if (!endpointMatches(local, "127.0.0.1", serverPort)) continue;
        if (clientPort != 0 && !endpointMatches(peer, clientAddress, clientPort)) continue;
        // Shut down, not closed: the library still owns the descriptor and closes it itself.
        shutdown(static_cast<int>(fd), SHUT_RDWR);
        ++dropped;
        if (firstOnly) break;
    }
    closedir(fds);
    return dropped;
}

}  // namespace

// Port 0 would mean "any client" to the scan, so it is refused here before it can drop a
// stranger's connection.
bool dropConnection(int serverPort, const std::string& clientAddress, int clientPort) {
    return clientPort != 0 && shutDownMatching(serverPort, clientAddress, clientPort, true) > 0;
}

int dropAllConnections(int serverPort) { return shutDownMatching(serverPort, "", 0, false); }

}  // namespace obrix::backend::admin
