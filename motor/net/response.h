#pragma once
// The outcome of one POST and how a reply counts as a transport failure.
#include <memory>
#include <string>

#include "motor/codec/json.h"

namespace motor::net {

struct Response {
    bool isError = false;  // no reply at all: DNS, connect, TLS, reset, time-out, too big, refused address
    int status = 0;        // HTTP status of the reply; 0 when isError
    std::string body{};    // the reply's bytes as received (any status)
    // The body decoded (codec::decodeJson) off the event thread; null when it does not decode.
    // The reply's handler may move the value out.
    std::shared_ptr<Json> json{};
    bool decoded = false;  // json has been worked out (the engine does it before delivery)
};

// Transport failure, the same rule for every route: no reply (isError), or a status outside
// 200-299 whose body does not decode as JSON. For routes whose reply is not examined (and for
// uploads), any status outside 200-299 is one. A reply outside 200-299 that decodes is judged by
// its route like any other reply.
bool isTransportFailure(const Response& response, bool routeExaminesReply);

}  // namespace motor::net
