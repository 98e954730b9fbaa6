#pragma once
// HTTP/1.1 on the wire, without sockets: where an http address points, the head of a request,
// and a reader that takes a reply's bytes as they come (in any split) and gives its status,
// headers and body, framed by Content-Length, chunked coding or the connection's end.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/net/transport.h"

namespace motor::net::module::wire {

struct Target {
    std::string host;        // as looked up: no brackets around an IPv6 address
    int port = 80;
    std::string hostHeader;  // "127.0.0.1:8080", "[::1]:8080"
    std::string resource;    // the path and query: "/index.php?a=1"
};

// Only http addresses; null for anything else (https goes to the TLS transport).
std::optional<Target> httpTarget(const std::string& url);

// The request's head, through the blank line. The connection closes after the reply: one
// request per connection, never reused, so nothing is ever resent on one.
std::string requestHead(std::string_view method, const Target& target, const std::vector<Header>& headers,
                        long long contentLength);

// The address a redirect leads to, resolved against the one that got it; "" when there is none.
std::string redirectTarget(const std::string& from, const std::string& location);

class ReplyReader {
public:
    enum class State { Head, Body, Done, Broken };

    // Takes the next bytes; the body's bytes (decoded from chunks) are appended to `body`.
    State feed(std::string_view bytes, std::string& body);
    // The peer closed the connection: a body read to the end is whole, any other is cut short.
    State closed();

    State state() const { return state_; }
    int status() const { return status_; }
    // The announced body length, or -1 when none is (chunked, or read to the end).
    long long contentLength() const { return framing_ == Framing::Length ? remaining_ + bodyBytes_ : -1; }
    // The value of the named header ("" when absent), names compared without case.
    std::string header(std::string_view name) const;

private:
    enum class Framing { None, Length, Chunked, ToClose };
    enum class Chunk { Size, Data, DataEnd, Trailer };

    State parseHead();
    void body(std::string_view bytes, std::string& out);
    std::optional<std::string> takeLine();

    State state_ = State::Head;
    std::string pending_;  // bytes not consumed yet: the head, or a chunk's size or trailer line
    int status_ = 0;
    std::vector<Header> headers_;
    Framing framing_ = Framing::None;
    Chunk chunk_ = Chunk::Size;
    long long remaining_ = 0;  // of the body (Length) or of the current chunk (Chunked)
    long long bodyBytes_ = 0;
};

}  // namespace motor::net::module::wire
