/*
 * Hands each permitted POST to the current transport and passes the reply through deliver(), which
 * applies the size cap and has the body decoded before the handler runs. A refused address also
 * ends in deliver(), with an error reply, but is neither recorded nor counted. The cap is read
 * when the post is made and again on delivery. The settings and the count are statics without a
 * lock, so calls must stay on one thread.
 */
#include "motor/net/http.h"

#include "motor/core/containment.h"
#include "motor/log/log.h"
#include "motor/net/request_log.h"
#include "motor/net/transport.h"
#include "motor/settings/settings.h"

namespace motor::net {
namespace {
// Set by tests; 0: the "net.timeout" setting decides.
int& timeoutSetting() {
    static int ms = 0;
    return ms;
}

long long& replyCap() {
    static long long bytes = kMaxReplyBytes;
    return bytes;
}

int& enCurso() {
    static int n = 0;
    return n;
}

// A transport that did not decode the body (a test's) has it decoded here.
void deliver(const std::function<void(const Response&)>& onReply, const Response& response) {
    Response decoded;
    const Response* r = &response;
    // The cap itself still passes: with a cap of 10, a body of 10 bytes is delivered and one of 11
    // becomes an error with status 0.
    if (!response.isError && static_cast<long long>(response.body.size()) > maxReplyBytes()) {
        decoded.isError = true;  // past the cap: a transport failure, whoever carried it
        decoded.decoded = true;
        r = &decoded;
    } else if (!response.decoded) {
        decoded = response;
        decoded.decoded = true;
        if (auto value = codec::decodeJson(decoded.body)) decoded.json = std::make_shared<Json>(std::move(*value));
        r = &decoded;
    }
    protectedCall("reply", [&] {
        if (onReply) onReply(*r);
    });
}
}  // namespace

void setRequestTimeoutMs(int ms) { timeoutSetting() = ms > 0 ? ms : 0; }
int requestTimeoutMs() {
    if (timeoutSetting() > 0) return timeoutSetting();
    const int configured = settings::getInt("net.timeout", kDefaultRequestTimeoutMs);
    return configured > 0 ? configured : kDefaultRequestTimeoutMs;
}

void setMaxReplyBytes(long long bytes) { replyCap() = bytes > 0 ? bytes : kMaxReplyBytes; }
long long maxReplyBytes() { return replyCap(); }

void post(const std::string& url, const std::string& body, std::function<void(const Response&)> onReply) {
    Transport& transport = currentTransport();
    if (!isPermittedUrl(url)) {
        log::note("request refused: the address is neither https nor a loopback host");
        // Deferred, so that a refusal too reaches the handler after post() has returned.
        transport.defer([onReply = std::move(onReply)] { deliver(onReply, Response{true, 0, {}}); });
        return;
    }
    recordRequest("POST", url, body);
    ++enCurso();
    transport.post(PostRequest{url, body, kFormContentType, requestTimeoutMs(), maxReplyBytes()},
                   [onReply = std::move(onReply)](const Response& response) {
                       // Counted down before the handler runs, so postsInFlight() called from
                       // there no longer includes this post.
                       --enCurso();
                       deliver(onReply, response);
                   });
}

int postsInFlight() { return enCurso(); }

}  // namespace motor::net
