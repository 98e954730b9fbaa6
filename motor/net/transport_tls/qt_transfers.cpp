/*
 * Each transfer runs as one reply of a shared network manager, which is built on first use and
 * again after a stop. The reply's signals drive the caller's sink through lambdas that share one
 * small heap state, and the reply is the context of every connection, so deleting it silences
 * them. Once a reply exists, its sink hears began() before anything else, whichever signal arrives
 * first. Redirects pause for an engine check, and a refusal surfaces as an ordinary transport
 * error.
 */
#include "motor/net/transport_tls/qt_transfers.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "motor/net/transport/engine_calls.h"
#include "motor/net/transport/event_thread.h"

namespace motor::net::module {
namespace {

// Qt's manager always has a jar; this one keeps nothing and sends nothing, so no server cookie
// ever identifies the worker.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// A QPointer turns null when its object dies, so the manager being deleted with the application
// object or by abortTransfers() leaves no dangling pointer, and manager() can test it.
QPointer<QNetworkAccessManager>& managerSlot() {
    static QPointer<QNetworkAccessManager> instance;
    return instance;
}

QNetworkAccessManager& manager() {
    auto& instance = managerSlot();
    if (!instance) {
        instance = new QNetworkAccessManager(QCoreApplication::instance());
        instance->setCookieJar(new NoCookieJar(instance));
        instance->setCache(nullptr);
    }
    return *instance;
}

QNetworkRequest makeRequest(const std::string& url, int timeoutMs) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    // Redirects are followed only to addresses the engine would send to itself.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    return request;
}

// Under the user-verified policy the reply waits at each redirect until redirectAllowed() is
// called. A relative target is resolved against the current address first, so the engine judges a
// full address. Refusing aborts the reply, which finishes with a cancel error that
// brokeInTransit() counts as a failure.
QNetworkReply* guardRedirects(QNetworkReply* reply) {
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
        if (engine().isPermittedUrl(reply->url().resolved(target).toString().toStdString())) {
            reply->redirectAllowed();
        } else {
            reply->abort();
        }
    });
    return reply;
}

// Zero means no HTTP status was ever received.
int statusOf(QNetworkReply* reply) {
    const QVariant v = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return v.isValid() ? v.toInt() : 0;
}

// Qt reports HTTP error statuses as errors too (content, protocol and server classes, 201 and
// up); only the network and proxy classes mean the transfer itself broke.
bool brokeInTransit(QNetworkReply* reply, int status) {
    if (status == 0) return true;
    const auto error = reply->error();
    // A 404 is reported as error 203, above the 201 bound, so its status reaches the caller; a
    // cancel (5) lies below it and counts as broken.
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

// A body shorter than its announced length broke in transit, whatever Qt says about it (a peer
// that closes the connection early is sometimes reported as a clean end).
bool cutShort(QNetworkReply* reply, qint64 received) {
    if (!reply->rawHeader("Content-Encoding").isEmpty()) return false;  // length is of the coded body
    // With 1000 bytes announced and 600 received this is true. Without an announced length, as in
    // a chunked reply, nothing can be compared and the answer is false.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    return announced.isValid() && received < announced.toLongLong();
}

}  // namespace

void abortTransfers() {
    QPointer<QNetworkAccessManager>& m = managerSlot();
    if (!m) return;
    const auto replies = m->findChildren<QNetworkReply*>(QString(), Qt::FindDirectChildrenOnly);
    for (QNetworkReply* reply : replies) {
        // Disconnecting comes before abort(), which emits finished and would otherwise call the
        // sink. Deleting the reply also drops its pending zero timer and, for an upload, the file
        // it owns.
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        delete reply;
    }
    // The manager goes too, and with it its HTTP thread and what that thread still holds; a later
    // transfer makes a new one.
    delete m.data();
    // The event loop may not run again, so pending deferred deletions are carried out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void download(const DownloadRequest& req, DownloadSink sink) {
    QNetworkReply* reply = guardRedirects(manager().get(makeRequest(req.url, req.timeoutMs)));
    struct State {
        DownloadSink sink;
        bool begun = false;
        bool stopped = false;
        bool ended = false;
        qint64 received = 0;
        void begin() {
            if (begun) return;
            begun = true;
            sink.began();
        }
    };
    auto state = std::make_shared<State>(State{std::move(sink)});
    // Announces the start on a later turn even if the network stays silent, so began() is not
    // called from inside download().
    QTimer::singleShot(0, reply, [state] { state->begin(); });
    auto drain = [state, reply] {
        if (state->stopped || !reply->isOpen()) return;
        const QByteArray chunk = reply->readAll();
        if (chunk.isEmpty()) return;
        state->received += chunk.size();
        if (!state->sink.data(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())))) {
            // Set before abort(), because abort() can run the finished handler right here; that
            // handler then skips draining and reports an error.
            state->stopped = true;
            reply->abort();
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [state, drain] {
        state->begin();
        drain();
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [state](qint64 got, qint64 total) {
        state->begin();
        if (!state->stopped && !state->ended) state->sink.progress(got, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [state, reply, drain] {
        if (state->ended) return;
        state->begin();
        // Bytes still buffered must reach the sink before ended(), and be counted before
        // cutShort() compares the total.
        drain();
        state->ended = true;
        const int status = statusOf(reply);
        const bool isError = state->stopped || brokeInTransit(reply, status) || cutShort(reply, state->received);
        // The reply is still emitting its signal, so it can't be deleted directly.
        reply->deleteLater();
        state->sink.ended(isError, isError ? 0 : status);
    });
}

void upload(const UploadRequest& req, UploadSink sink) {
    auto file = std::make_unique<QFile>(QString::fromStdString(req.localPath));
    if (!file->open(QIODevice::ReadOnly)) {
        // No reply exists yet, so the failure is reported alone, without began(), and on a later
        // turn rather than inside the caller's own call.
        runLater([sink] { sink.ended(true, 0, {}); });
        return;
    }
    QNetworkRequest request = makeRequest(req.url, req.timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray::fromStdString(req.contentType));
    // These come after the content type, so a header of the same name here replaces it.
    for (const auto& h : req.headers)
        request.setRawHeader(QByteArray::fromStdString(h.name), QByteArray::fromStdString(h.value));
    QNetworkReply* reply = guardRedirects(manager().put(request, file.get()));
    file.release()->setParent(reply);  // the body must live as long as the transfer
    auto shared = std::make_shared<UploadSink>(std::move(sink));
    // The lambdas below hold copies of begin; the flag lives on the heap so that all copies see
    // the same value.
    auto begun = std::make_shared<bool>(false);
    auto begin = [shared, begun] {
        if (*begun) return;
        *begun = true;
        shared->began();
    };
    QTimer::singleShot(0, reply, begin);
    QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [shared, begin](qint64 sent, qint64 total) {
        begin();
        shared->progress(sent, total);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [shared, begin, reply] {
        begin();
        const int status = statusOf(reply);
        const bool isError = brokeInTransit(reply, status);
        // An HTTP error such as 422 keeps its status and body; a broken transfer yields status 0
        // and an empty body.
        std::string body = isError ? std::string() : reply->readAll().toStdString();
        reply->deleteLater();
        shared->ended(isError, isError ? 0 : status, std::move(body));
    });
}

}  // namespace motor::net::module
