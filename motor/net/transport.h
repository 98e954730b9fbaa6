#pragma once
// The seam under post, download, upload and probe. Those functions check addresses and names,
// keep downloads atomic, contain handler errors and hold input; a Transport only moves bytes.
// The engine uses the network module's transport (loaded_transport.h) unless a test installs
// another (see fake_transport.h).
// Every callback a Transport makes runs on the event thread, on a later turn than the call that
// started it, and its final callback (done / ended) comes exactly once.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "motor/net/response.h"

namespace motor::net {

struct Header {
    std::string name;
    std::string value;
    bool operator==(const Header&) const = default;
};

struct PostRequest {
    std::string url;
    std::string body;
    std::string contentType;
    int timeoutMs = 0;  // inactivity time-out
    long long maxReplyBytes = 0;  // a longer reply is a transport failure; 0: no cap
};

struct DownloadRequest {
    std::string url;
    int timeoutMs = 0;
};

struct DownloadSink {
    std::function<void()> began;
    // false stops the transfer, which then ends as an error.
    std::function<bool(std::string_view chunk)> data;
    std::function<void(long long bytes, long long total)> progress;  // total -1 when unknown
    // isError: the transfer broke (connection, time-out, stopped); status: the HTTP status if any.
    std::function<void(bool isError, int status)> ended;
};

struct UploadRequest {
    std::string url;
    std::string localPath;
    std::vector<Header> headers;
    std::string contentType;
    int timeoutMs = 0;
};

struct UploadSink {
    std::function<void()> began;
    std::function<void(long long sent, long long total)> progress;
    std::function<void(bool isError, int status, std::string body)> ended;
};

class Transport {
public:
    virtual ~Transport() = default;
    virtual void post(const PostRequest& request, std::function<void(const Response&)> done) = 0;
    virtual void download(const DownloadRequest& request, DownloadSink sink) = 0;
    virtual void upload(const UploadRequest& request, UploadSink sink) = 0;
    virtual void probe(const std::string& host, int port, int timeoutMs, std::function<void(bool reachable)> done) = 0;
    // Runs fn on a later turn, in the order deferred, the way this transport delivers replies.
    virtual void defer(std::function<void()> fn) = 0;
};

// The transport in use. Installing nullptr goes back to the network module's.
Transport& currentTransport();
void setTransport(Transport* transport);

}  // namespace motor::net
