/*
 * Sorts replies into transport failures and the rest: a 404 with a JSON body fails only when the
 * route does not examine replies.
 */
#include "motor/net/response.h"

#include "motor/codec/json.h"

namespace motor::net {

bool isTransportFailure(const Response& response, bool routeExaminesReply) {
    if (response.isError) return true;
    if (response.status >= 200 && response.status <= 299) return false;
    if (!routeExaminesReply) return true;
    return response.decoded ? !response.json : !codec::decodeJson(response.body).has_value();
}

}  // namespace motor::net
