#pragma once
// A scripted transport for tests: it records every request and answers from a script.
//
//     motor::net::FakeTransport fake;   // installed from here to the end of the scope
//     fake.answer("Login/IniciarSesion", FakeAnswer::json(R"({"code":7})"));
//     fake.answerOnce("Persona/ConsultarDatosPersona", FakeAnswer::httpError(500, "<html>"));
//     ... the code under test sends ...
//     EXPECT_EQ(fake.last().body, "QUERY=Login/IniciarSesion&usuario=YQ==");
//
// Timing: answers are delivered by the engine's timers (motor::timer) when the engine is started,
// so on the manual clock clock::advance(0) delivers every immediate answer, including a whole
// probe -> post -> reply chain, and advance(ms) the delayed ones; a pending answer counts in
// timer::pendingCount(). Without a started engine they come on later turns of the Qt event loop.
// Equal delays keep the order of sending. Deliveries hold no reference to the fake.
//
// Which answer a POST gets: the first matching one-off answer (answerOnce, in the order added),
// else the standing answer of its route (answer; a newer one replaces the older), else the
// newest standing URL answer (answerUrl), else the unmatched answer (a transport error unless
// answerUnmatched changed it). A route matches a body "QUERY=" + route followed by "&" or its end.
//
// Downloads (answerDownload) write the answer's body into the target and end with its status;
// a TransportError answer delivers its body as the bytes received before the connection broke.
// Uploads (answerUpload) report progress to the file's size and end with the answer's status and
// body; a TransportError answer fails. Unmatched downloads and uploads fail as transport errors.
// Probes answer setReachable (true unless changed), or the queued answerProbeOnce values first.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "motor/net/transport.h"

namespace motor::net {

struct FakeAnswer {
    enum class Kind { Reply, TransportError, Never };
    Kind kind = Kind::Reply;
    int status = 200;
    std::string body;
    double delayMs = 0;

    // A reply whose body is this JSON text (taken as written, not checked).
    static FakeAnswer json(std::string jsonText, int status = 200);
    // A reply with any body (an HTML page, an empty body, a truncated JSON text).
    static FakeAnswer text(std::string body, int status = 200);
    static FakeAnswer httpError(int status, std::string body = {});
    static FakeAnswer transportError(std::string partialBody = {});
    // The request stays pending for ever.
    static FakeAnswer never();
    // The same answer, delivered ms later on the engine's clock.
    FakeAnswer after(double ms) const;
};

struct FakeRequest {
    std::string method;           // "POST", "GET" (download) or "PUT" (upload)
    std::string url;
    std::vector<Header> headers;  // Content-Type first (POST, PUT), then the caller's
    std::string body;             // POST: the exact body; PUT: the file's bytes when it was sent
    std::string localPath;        // PUT
    int timeoutMs = 0;

    // POST: the route of a "QUERY=route&..." body; "" for another body.
    std::string route() const;
    // POST: the raw value of the first "&name=value" field (Base64 or percent-encoded, as sent).
    std::optional<std::string> field(const std::string& name) const;
};

class FakeTransport final : public Transport {
public:
    FakeTransport();
    ~FakeTransport() override;
    FakeTransport(const FakeTransport&) = delete;
    FakeTransport& operator=(const FakeTransport&) = delete;

    void answer(const std::string& route, FakeAnswer a);
    void answerOnce(const std::string& route, FakeAnswer a);
    void answerUrl(const std::string& urlPart, FakeAnswer a);
    void answerUnmatched(FakeAnswer a);
    void answerDownload(const std::string& urlPart, FakeAnswer a);
    void answerUpload(const std::string& urlPart, FakeAnswer a);
    void setReachable(bool reachable);
    void answerProbeOnce(bool reachable);
    void setProbeDelay(double ms);

    // Every POST, download and upload in the order made (probes are counted apart).
    const std::vector<FakeRequest>& requests() const { return requests_; }
    std::vector<FakeRequest> requestsTo(const std::string& route) const;
    // The latest request; throws std::out_of_range when there was none.
    const FakeRequest& last() const;
    // host:port of each probe, in order.
    const std::vector<std::pair<std::string, int>>& probes() const { return probes_; }
    // Forgets the recorded requests and probes; the script stays.
    void clearRecord();

    void post(const PostRequest& request, std::function<void(const Response&)> done) override;
    void download(const DownloadRequest& request, DownloadSink sink) override;
    void upload(const UploadRequest& request, UploadSink sink) override;
    void probe(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done) override;
    void defer(std::function<void()> fn) override;

private:
    FakeAnswer answerForPost(const std::string& url, const std::string& body);
    static std::optional<FakeAnswer> byUrl(const std::vector<std::pair<std::string, FakeAnswer>>& list,
                                           const std::string& url);

    std::deque<std::pair<std::string, FakeAnswer>> once_;
    std::map<std::string, FakeAnswer> standing_;
    std::vector<std::pair<std::string, FakeAnswer>> byUrl_;
    FakeAnswer unmatched_ = FakeAnswer::transportError();
    std::vector<std::pair<std::string, FakeAnswer>> downloads_;
    std::vector<std::pair<std::string, FakeAnswer>> uploads_;
    bool reachable_ = true;
    std::deque<bool> probeQueue_;
    double probeDelayMs_ = 0;
    std::vector<FakeRequest> requests_;
    std::vector<std::pair<std::string, int>> probes_;
};

}  // namespace motor::net
