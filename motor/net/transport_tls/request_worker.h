#pragma once
// The requests' own network thread, on libcurl: POSTs and reachability probes, never sharing a
// connection with the downloads (Qt's manager) or with each other, so a slow download never holds
// a request and a dropped connection is never quietly reopened to send the same POST again.
//
// Each POST goes out once on a fresh connection that is closed after it: libcurl only retries a
// request on a reused connection, and none is ever reused. A reply is read, capped and decoded
// on this thread; the event thread gets the decoded value. Nothing here blocks the event thread,
// and stopping never waits on a host name being looked up (libcurl leaves its resolver thread to
// end on its own).
#include <functional>
#include <string>

#include "motor/net/transport.h"

namespace motor::net::module {

class RequestWorker {
public:
    static RequestWorker& instance();

    // libcurl's process-wide set-up (its TLS library's among it), done where the module loads,
    // off the event thread, rather than with the first request.
    static void prepare();

    // done runs on the event thread on a later turn, exactly once, unless the worker stops first.
    // A reply longer than request.maxReplyBytes is a transport failure.
    void post(const PostRequest& request, std::function<void(const Response&)> done);
    void probe(const std::string& host, int port, int timeoutMs, std::function<void(bool reachable)> done);

    // Ends every transfer under way without calling its handler and ends the thread; a later
    // request starts it again. Returns at once whatever the transfers were doing.
    void stop();

    // Transfers under way.
    int pending();

private:
    RequestWorker() = default;
};

}  // namespace motor::net::module
