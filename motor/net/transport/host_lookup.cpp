/*
 * Turns a host and port into socket addresses ready for connect(), in two ways. addressesAtOnce
 * answers without a name server and returns null when it can't; the caller then hands the name to
 * lookUpApart, which blocks a detached thread in getaddrinfo and calls back on that thread.
 */
#include "motor/net/transport/host_lookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <strings.h>

#include <cstring>
#include <thread>

namespace motor::net::module {
namespace {

std::optional<Address> numeric(const std::string& host, int port) {
    // The storage starts zeroed, so fields not set here, such as the IPv6 scope and flow label,
    // stay 0.
    Address a;
    auto* v4 = reinterpret_cast<sockaddr_in*>(&a.storage);
    if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(static_cast<uint16_t>(port));
        a.length = sizeof(sockaddr_in);
        return a;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&a.storage);
    if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(static_cast<uint16_t>(port));
        a.length = sizeof(sockaddr_in6);
        return a;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<Address>> addressesAtOnce(const std::string& host, int port) {
    std::string h = host;
    // "[::1]" becomes "::1", since inet_pton takes no brackets.
    if (h.size() > 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    if (strcasecmp(h.c_str(), "localhost") == 0) return std::vector<Address>{*numeric("127.0.0.1", port), *numeric("::1", port)};
    if (auto a = numeric(h, port)) return std::vector<Address>{*a};
    return std::nullopt;
}

void lookUpApart(const std::string& host, int port, std::function<void(std::vector<Address>)> done) {
    std::thread([host, port, done = std::move(done)] {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        // Without a socket type getaddrinfo lists the same address once for each type.
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_ADDRCONFIG;
        addrinfo* found = nullptr;
        std::vector<Address> addresses;
        const std::string service = std::to_string(port);
        if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0) {
            for (const addrinfo* ai = found; ai; ai = ai->ai_next) {
                if (ai->ai_addrlen > sizeof(sockaddr_storage)) continue;
                Address a;
                std::memcpy(&a.storage, ai->ai_addr, ai->ai_addrlen);
                a.length = static_cast<socklen_t>(ai->ai_addrlen);
                addresses.push_back(a);
            }
            freeaddrinfo(found);
        }
        // Runs after a failed lookup too, with an empty list, so whoever waits always hears back.
        done(std::move(addresses));
    }).detach();
}

}  // namespace motor::net::module
