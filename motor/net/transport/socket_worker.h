#pragma once
// Plain http on the engine's own sockets: POSTs, downloads, uploads and reachability probes, all
// on one network thread that polls non-blocking sockets, each transfer on a connection of its
// own that is closed after it. A slow download never holds a request, and a request goes out
// once: nothing is resent, on this connection or another.
//
// Replies are read, capped and decoded on that thread; every callback runs on the event thread
// on a later turn, and the final one (done / ended) exactly once unless the worker stops first.
// Downloads and uploads follow redirects only to addresses the engine would send to itself.
// Stopping never waits on a name being looked up.
#include <functional>
#include <string>

#include "motor/net/transport.h"

namespace motor::net::module {

class SocketWorker {
public:
    static SocketWorker& instance();

    // A reply longer than request.maxReplyBytes is a transport failure.
    void post(const PostRequest& request, std::function<void(const Response&)> done);
    void probe(const std::string& host, int port, int timeoutMs, std::function<void(bool reachable)> done);
    void download(const DownloadRequest& request, DownloadSink sink);
    void upload(const UploadRequest& request, UploadSink sink);

    // Ends every transfer under way without calling its handler and ends the thread; a later
    // transfer starts it again. Returns at once whatever the transfers were doing.
    void stop();

    // POSTs and probes handed to the thread and not yet answered.
    int pendingRequests();

private:
    SocketWorker() = default;
};

}  // namespace motor::net::module
