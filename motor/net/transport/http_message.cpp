/*
 * Builds request heads and decodes replies without touching a socket. httpTarget splits an address
 * into where to connect and what to ask for, and requestHead turns that into bytes. A ReplyReader
 * then serves one reply: feed() gathers the head in pending_, parseHead() chooses the framing from
 * it, and body() decodes what follows until the state is Done or Broken. The owner must call
 * closed() when the peer hangs up, because a body with neither a length nor chunks ends only
 * there.
 */
#include "motor/net/transport/http_message.h"

#include <QUrl>
#include <algorithm>
#include <cctype>

namespace motor::net::module::wire {
namespace {

// A head or a chunk line past these is not a reply this app reads: the connection is dropped.
constexpr std::size_t kMaxHeadBytes = 64 * 1024;
constexpr std::size_t kMaxLineBytes = 4 * 1024;
// Checked after each hex digit, so the size never exceeds 2^50 before the next multiplication by
// 16, far below what a long long holds.
constexpr long long kMaxChunkBytes = 1LL << 50;

// The casts to unsigned char matter: tolower is undefined for a negative char, which a byte above
// 127 can be.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Plain digits only: a sign, a space or an empty string gives null. Eighteen digits are the limit
// because any such number fits a long long, so the loop can't overflow.
std::optional<long long> decimal(std::string_view s) {
    if (s.empty() || s.size() > 18) return std::nullopt;
    long long n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A chunk's size line: hex digits, then optionally whitespace and ";extension".
std::optional<long long> chunkSize(std::string_view line) {
    // "1a;x" gives 1, then 1 * 16 + 10 = 26, and stops at ';'. "1a x" is refused, because what
    // follows the digits must be an extension.
    long long n = 0;
    std::size_t digits = 0;
    for (; digits < line.size(); ++digits) {
        const int c = std::tolower(static_cast<unsigned char>(line[digits]));
        const int value = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (value < 0) break;
        n = n * 16 + value;
        if (n > kMaxChunkBytes) return std::nullopt;
    }
    if (digits == 0) return std::nullopt;
    const std::string_view rest = trimmed(line.substr(digits));
    if (!rest.empty() && rest.front() != ';') return std::nullopt;
    return n;
}

}  // namespace

std::optional<Target> httpTarget(const std::string& url) {
    const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
    if (!u.isValid() || u.scheme().toLower() != QStringLiteral("http") || u.host().isEmpty()) return std::nullopt;
    Target t;
    t.host = u.host(QUrl::FullyEncoded).toStdString();
    t.port = u.port(80);
    // A colon in the bare host can only come from an IPv6 address, which needs its brackets back
    // in the Host header.
    const bool ipv6 = t.host.find(':') != std::string::npos;
    t.hostHeader = ipv6 ? "[" + t.host + "]" : t.host;
    if (t.port != 80) t.hostHeader += ":" + std::to_string(t.port);
    t.resource = u.path(QUrl::FullyEncoded).toStdString();
    if (t.resource.empty()) t.resource = "/";
    if (u.hasQuery()) t.resource += "?" + u.query(QUrl::FullyEncoded).toStdString();
    return t;
}

std::string requestHead(std::string_view method, const Target& target, const std::vector<Header>& headers,
                        long long contentLength) {
    std::string head;
    head.append(method).append(" ").append(target.resource).append(" HTTP/1.1\r\n");
    head.append("Host: ").append(target.hostHeader).append("\r\n");
    head.append("Accept: */*\r\n");
    for (const auto& h : headers) head.append(h.name).append(": ").append(h.value).append("\r\n");
    // A negative length leaves the header out, for a request without a body; 0 still announces an
    // empty one.
    if (contentLength >= 0) head.append("Content-Length: ").append(std::to_string(contentLength)).append("\r\n");
    head.append("Connection: close\r\n\r\n");
    return head;
}

std::string redirectTarget(const std::string& from, const std::string& location) {
    // An empty reference would resolve to the base address itself and make the request go round in
    // a circle.
    if (trimmed(location).empty()) return {};
    const QUrl base(QString::fromStdString(from));
    const QUrl next = base.resolved(QUrl(QString::fromStdString(std::string(trimmed(location)))));
    return next.isValid() ? next.toString(QUrl::FullyEncoded).toStdString() : std::string();
}

std::string ReplyReader::header(std::string_view name) const {
    for (const auto& h : headers_)
        if (sameName(h.name, name)) return h.value;
    return {};
}

// Bytes that arrive after Done or Broken are ignored. The head may be split anywhere, so it is
// searched for its blank line only after the new bytes have joined the old ones.
ReplyReader::State ReplyReader::feed(std::string_view bytes, std::string& out) {
    if (state_ == State::Body) {
        body(bytes, out);
        return state_;
    }
    if (state_ != State::Head) return state_;
    pending_.append(bytes);
    // An interim reply (100 Continue) is followed by the real one in the same bytes.
    while (state_ == State::Head) {
        const std::size_t end = pending_.find("\r\n\r\n");
        if (end == std::string::npos) {
            if (pending_.size() > kMaxHeadBytes) state_ = State::Broken;
            return state_;
        }
        if (end > kMaxHeadBytes) return state_ = State::Broken;
        // The cut at end + 4 skips the blank line, while end + 2 keeps the last header's own CRLF,
        // without which takeLine() would not find that line.
        std::string rest = pending_.substr(end + 4);
        pending_.resize(end + 2);
        // parseHead() eats pending_, so the bytes after the head wait in rest and go back
        // afterwards. An interim reply returns Head, and the loop then looks for the next head in
        // them.
        state_ = parseHead();
        pending_ = std::move(rest);
    }
    if (state_ == State::Body) {
        // pending_ has to be empty before body() runs, since chunk lines are gathered there.
        const std::string rest = std::move(pending_);
        pending_.clear();
        body(rest, out);
    }
    return state_;
}

ReplyReader::State ReplyReader::closed() {
    if (state_ == State::Head) state_ = State::Broken;
    // A body with a length or chunks would already be Done if it were complete, so a close during
    // one means it was cut short.
    if (state_ == State::Body) state_ = framing_ == Framing::ToClose ? State::Done : State::Broken;
    return state_;
}

// Returns the line without its LF or CRLF, or null, leaving pending_ as it was, when no line end
// has come yet.
std::optional<std::string> ReplyReader::takeLine() {
    const std::size_t end = pending_.find('\n');
    if (end == std::string::npos) return std::nullopt;
    std::string line = pending_.substr(0, end);
    pending_.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// pending_ holds the head's lines, each ended by CRLF.
ReplyReader::State ReplyReader::parseHead() {
    // Drops the headers of an interim reply, so they don't mix with those of the real one.
    headers_.clear();
    const std::optional<std::string> statusLine = takeLine();
    // "HTTP/1.1 200 OK"
    if (!statusLine || statusLine->rfind("HTTP/1.", 0) != 0 || statusLine->size() < 12 || (*statusLine)[8] != ' ')
        return State::Broken;
    // The code fills positions 9 to 11, so "HTTP/1.1 200" with its 12 characters is the shortest
    // line accepted. "HTTP/1.1 2000" fails because position 12 is not a space.
    const auto code = decimal(std::string_view(*statusLine).substr(9, 3));
    if (!code || *code < 100 || (statusLine->size() > 12 && (*statusLine)[12] != ' ')) return State::Broken;
    status_ = static_cast<int>(*code);
    while (std::optional<std::string> line = takeLine()) {
        if (line->empty()) continue;
        if (line->front() == ' ' || line->front() == '\t') {  // a folded line continues the last value
            if (headers_.empty()) return State::Broken;
            headers_.back().value.append(" ").append(trimmed(*line));
            continue;
        }
        const std::size_t colon = line->find(':');
        if (colon == std::string::npos || colon == 0) return State::Broken;
        headers_.push_back({line->substr(0, colon), std::string(trimmed(std::string_view(*line).substr(colon + 1)))});
    }
    // Interim replies keep the reader in Head. 101 would switch the connection to another
    // protocol, which this reader can't follow.
    if (status_ < 200) return status_ == 101 ? State::Broken : State::Head;
    // These two statuses have no body, whatever length their headers announce.
    if (status_ == 204 || status_ == 304) return State::Done;

    // Looked at before Content-Length because a transfer coding overrides it. Only the last coding
    // decides: "gzip, chunked" is read as chunks, any other ending runs to the close.
    const std::string coding = lowered(trimmed(header("Transfer-Encoding")));
    if (!coding.empty()) {
        framing_ = coding.size() >= 7 && coding.compare(coding.size() - 7, 7, "chunked") == 0 ? Framing::Chunked
                                                                                               : Framing::ToClose;
        return State::Body;
    }
    std::optional<long long> length;
    // A repeated length is accepted when the values agree; 5 and 5 pass, 5 and 6 break the reply.
    for (const auto& h : headers_) {
        if (!sameName(h.name, "Content-Length")) continue;
        const auto n = decimal(h.value);
        if (!n || (length && *length != *n)) return State::Broken;  // a length that cannot be trusted
        length = n;
    }
    if (!length) {
        framing_ = Framing::ToClose;
        return State::Body;
    }
    framing_ = Framing::Length;
    remaining_ = *length;
    return remaining_ == 0 ? State::Done : State::Body;
}

void ReplyReader::body(std::string_view bytes, std::string& out) {
    if (framing_ == Framing::ToClose) {
        out.append(bytes);
        bodyBytes_ += static_cast<long long>(bytes.size());
        return;
    }
    if (framing_ == Framing::Length) {
        // Bytes beyond the announced length are dropped: with 3 remaining and 10 arriving, 3 are
        // appended and the state becomes Done.
        const auto n = static_cast<std::size_t>(std::min<long long>(remaining_, static_cast<long long>(bytes.size())));
        out.append(bytes.substr(0, n));
        remaining_ -= static_cast<long long>(n);
        bodyBytes_ += static_cast<long long>(n);
        if (remaining_ == 0) state_ = State::Done;
        return;
    }
    // "5\r\nhello\r\n0\r\n\r\n" goes through Size (5 remaining), Data (hello), DataEnd (the CRLF
    // after it), Size again (0, so Trailer) and the blank line that ends it. Each phase survives
    // between calls in chunk_, so a split may fall anywhere.
    while (!bytes.empty() && state_ == State::Body) {
        if (chunk_ == Chunk::Data) {
            const auto n = static_cast<std::size_t>(std::min<long long>(remaining_, static_cast<long long>(bytes.size())));
            out.append(bytes.substr(0, n));
            bytes.remove_prefix(n);
            remaining_ -= static_cast<long long>(n);
            bodyBytes_ += static_cast<long long>(n);
            if (remaining_ == 0) chunk_ = Chunk::DataEnd;
            continue;
        }
        const std::size_t newline = bytes.find('\n');
        // Takes bytes up to the newline and no further, as those after it may be chunk data.
        pending_.append(bytes.substr(0, newline == std::string_view::npos ? bytes.size() : newline + 1));
        bytes.remove_prefix(newline == std::string_view::npos ? bytes.size() : newline + 1);
        if (newline == std::string_view::npos) {
            if (pending_.size() > kMaxLineBytes) state_ = State::Broken;
            return;
        }
        // Always has a value here: the newline was appended just above.
        const std::string line = *takeLine();
        if (chunk_ == Chunk::Size) {
            const auto size = chunkSize(line);
            if (!size) {
                state_ = State::Broken;
            } else if (*size == 0) {
                chunk_ = Chunk::Trailer;
            } else {
                chunk_ = Chunk::Data;
                remaining_ = *size;
            }
        } else if (chunk_ == Chunk::DataEnd) {
            // Anything but a bare line end after the data means the sizes and the data no longer
            // line up.
            if (!line.empty()) state_ = State::Broken;
            chunk_ = Chunk::Size;
        } else if (line.empty()) {  // the blank line after the trailers
            state_ = State::Done;
        }
    }
}

}  // namespace motor::net::module::wire
