/*
 * Stands in for the network: each call is recorded, its answer is picked from the script at once,
 * and the result is handed to later() for delivery. The closures carry their own copies of the
 * answer and the callbacks, so changing the script, or destroying the fake, does not alter what is
 * already on its way. The constructor installs the object as the current transport and the
 * destructor takes it out.
 */
#include "motor/net/fake_transport.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "motor/engine.h"
#include "motor/files/file_io.h"
#include "motor/time/timer.h"

namespace motor::net {
namespace {

// The cast for the Qt timer drops fractions, so 0.5 ms becomes 0; the engine's timer gets the
// delay as it is.
void later(double delayMs, std::function<void()> fn) {
    if (started()) {
        timer::performWithDelay(delayMs, [fn = std::move(fn)](int) { fn(); });
    } else {
        QTimer::singleShot(static_cast<int>(delayMs), QCoreApplication::instance(), std::move(fn));
    }
}

bool routeMatches(const std::string& body, const std::string& route) {
    const std::string head = "QUERY=" + route;
    if (body.compare(0, head.size(), head) != 0) return false;
    // The route must end where the body ends or at "&": "A/B" matches "QUERY=A/B" and
    // "QUERY=A/B&x=1" but not "QUERY=A/BC".
    return body.size() == head.size() || body[head.size()] == '&';
}

}  // namespace

FakeAnswer FakeAnswer::json(std::string jsonText, int status) { return text(std::move(jsonText), status); }

FakeAnswer FakeAnswer::text(std::string body, int status) {
    FakeAnswer a;
    a.status = status;
    a.body = std::move(body);
    return a;
}

FakeAnswer FakeAnswer::httpError(int status, std::string body) { return text(std::move(body), status); }

// The partial body matters to downloads, which deliver it before failing; post and upload ignore
// it.
FakeAnswer FakeAnswer::transportError(std::string partialBody) {
    FakeAnswer a;
    a.kind = Kind::TransportError;
    a.status = 0;
    a.body = std::move(partialBody);
    return a;
}

FakeAnswer FakeAnswer::never() {
    FakeAnswer a;
    a.kind = Kind::Never;
    return a;
}

// Works on a copy, so one answer can serve as a base for several. The delay is replaced, not
// added: after(10).after(20) waits 20 ms.
FakeAnswer FakeAnswer::after(double ms) const {
    FakeAnswer a = *this;
    a.delayMs = ms;
    return a;
}

std::string FakeRequest::route() const {
    if (method != "POST" || body.compare(0, 6, "QUERY=") != 0) return {};
    // In "QUERY=A/B&x=1" the "&" is at 9, so 9 - 6 = 3 characters are taken, "A/B". Without "&"
    // the rest of the body is the route.
    return body.substr(6, body.find('&') == std::string::npos ? std::string::npos : body.find('&') - 6);
}

std::optional<std::string> FakeRequest::field(const std::string& name) const {
    // The leading "&" makes the name match whole, so "id" is not found inside "&uid=". For
    // "QUERY=A&id=5&n=2" the key is at 7, the value starts at 11 and the next "&" is at 12, which
    // gives "5".
    const std::string key = "&" + name + "=";
    const auto at = body.find(key);
    if (at == std::string::npos) return std::nullopt;
    const auto start = at + key.size();
    const auto end = body.find('&', start);
    return body.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

FakeTransport::FakeTransport() { setTransport(this); }

FakeTransport::~FakeTransport() {
    // If another transport was installed in the meantime, it stays.
    if (&currentTransport() == this) setTransport(nullptr);
}

void FakeTransport::answer(const std::string& route, FakeAnswer a) { standing_[route] = std::move(a); }
void FakeTransport::answerOnce(const std::string& route, FakeAnswer a) { once_.emplace_back(route, std::move(a)); }
void FakeTransport::answerUrl(const std::string& urlPart, FakeAnswer a) { byUrl_.emplace_back(urlPart, std::move(a)); }
void FakeTransport::answerUnmatched(FakeAnswer a) { unmatched_ = std::move(a); }
void FakeTransport::answerDownload(const std::string& urlPart, FakeAnswer a) {
    downloads_.emplace_back(urlPart, std::move(a));
}
void FakeTransport::answerUpload(const std::string& urlPart, FakeAnswer a) {
    uploads_.emplace_back(urlPart, std::move(a));
}
void FakeTransport::setReachable(bool reachable) { reachable_ = reachable; }
void FakeTransport::answerProbeOnce(bool reachable) { probeQueue_.push_back(reachable); }
void FakeTransport::setProbeDelay(double ms) { probeDelayMs_ = ms; }

std::vector<FakeRequest> FakeTransport::requestsTo(const std::string& route) const {
    std::vector<FakeRequest> out;
    for (const auto& r : requests_)
        if (r.method == "POST" && routeMatches(r.body, route)) out.push_back(r);
    return out;
}

// The reference points into the record, so a further request or clearRecord() may invalidate it;
// copy what must last longer.
const FakeRequest& FakeTransport::last() const {
    if (requests_.empty()) throw std::out_of_range("the fake transport saw no request");
    return requests_.back();
}

void FakeTransport::clearRecord() {
    requests_.clear();
    probes_.clear();
}

std::optional<FakeAnswer> FakeTransport::byUrl(const std::vector<std::pair<std::string, FakeAnswer>>& list,
                                               const std::string& url) {
    // Searched from the back so that the newest entry wins; an entry matches when its text occurs
    // anywhere in the URL.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (url.find(it->first) != std::string::npos) return it->second;
    return std::nullopt;
}

FakeAnswer FakeTransport::answerForPost(const std::string& url, const std::string& body) {
    for (auto it = once_.begin(); it != once_.end(); ++it) {
        if (routeMatches(body, it->first)) {
            // The answer is moved out before erase destroys its entry, and the return follows at
            // once because erase invalidates the iterator.
            FakeAnswer a = std::move(it->second);
            once_.erase(it);
            return a;
        }
    }
    for (const auto& [route, a] : standing_)
        if (routeMatches(body, route)) return a;
    if (auto a = byUrl(byUrl_, url)) return *a;
    return unmatched_;
}

void FakeTransport::post(const PostRequest& request, std::function<void(const Response&)> done) {
    requests_.push_back(
        FakeRequest{"POST", request.url, {{"Content-Type", request.contentType}}, request.body, {}, request.timeoutMs});
    // Picked when the request is sent, not when it is delivered, so one-off answers are used up in
    // the order of sending. This holds for a Never answer too.
    const FakeAnswer a = answerForPost(request.url, request.body);
    if (a.kind == FakeAnswer::Kind::Never) return;
    Response response;
    if (a.kind == FakeAnswer::Kind::TransportError) {
        // Status and body keep the defaults of Response, whatever the scripted answer holds.
        response.isError = true;
    } else {
        response.status = a.status;
        response.body = a.body;
    }
    later(a.delayMs, [done = std::move(done), response] { done(response); });
}

void FakeTransport::download(const DownloadRequest& request, DownloadSink sink) {
    requests_.push_back(FakeRequest{"GET", request.url, {}, {}, {}, request.timeoutMs});
    const FakeAnswer a = byUrl(downloads_, request.url).value_or(FakeAnswer::transportError());
    auto shared = std::make_shared<DownloadSink>(std::move(sink));
    // Queued before the answer, so began comes first even when the answer has no delay. A Never
    // answer still gets its began and then stays silent.
    later(0, [shared] { shared->began(); });
    if (a.kind == FakeAnswer::Kind::Never) return;
    later(a.delayMs, [shared, a] {
        const auto size = static_cast<long long>(a.body.size());
        if (!a.body.empty()) {
            // A false result means the receiver could not take the bytes: the transfer ends as an
            // error, with no progress report.
            if (!shared->data(a.body)) return shared->ended(true, 0);
            // A full reply reports its size as the total; a broken one reports -1, as if the
            // server had not said.
            shared->progress(size, a.kind == FakeAnswer::Kind::Reply ? size : -1);
        }
        if (a.kind == FakeAnswer::Kind::TransportError) return shared->ended(true, 0);
        shared->ended(false, a.status);
    });
}

void FakeTransport::upload(const UploadRequest& request, UploadSink sink) {
    // Read at the time of the call, so later changes to the file do not show in the record. A file
    // that cannot be read counts as empty and the upload goes on.
    const std::string bytes = files::readBytes(request.localPath).value_or(std::string());
    std::vector<Header> headers{{"Content-Type", request.contentType}};
    headers.insert(headers.end(), request.headers.begin(), request.headers.end());
    requests_.push_back(FakeRequest{"PUT", request.url, headers, bytes, request.localPath, request.timeoutMs});
    const FakeAnswer a = byUrl(uploads_, request.url).value_or(FakeAnswer::transportError());
    auto shared = std::make_shared<UploadSink>(std::move(sink));
    later(0, [shared] { shared->began(); });
    if (a.kind == FakeAnswer::Kind::Never) return;
    const auto size = static_cast<long long>(bytes.size());
    later(a.delayMs, [shared, a, size] {
        if (a.kind == FakeAnswer::Kind::TransportError) return shared->ended(true, 0, {});
        // Two reports, at half and at the end: 5 bytes give 2 of 5, then 5 of 5. The half is
        // rounded down.
        shared->progress(size / 2, size);
        shared->progress(size, size);
        shared->ended(false, a.status, a.body);
    });
}

void FakeTransport::probe(const std::string& host, int port, int, std::function<void(bool)> done) {
    probes_.emplace_back(host, port);
    // The result is fixed here, before the delay; a setReachable call made while the probe is
    // pending does not change it. A queued value is used up by one probe.
    bool reachable = reachable_;
    if (!probeQueue_.empty()) {
        reachable = probeQueue_.front();
        probeQueue_.pop_front();
    }
    later(probeDelayMs_, [done = std::move(done), reachable] { done(reachable); });
}

void FakeTransport::defer(std::function<void()> fn) { later(0, std::move(fn)); }

}  // namespace motor::net
