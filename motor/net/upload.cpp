/*
 * Checks the address, the headers and the local file, then hands the upload to the current
 * transport and turns its callbacks into UploadEvents. A refused upload is logged and its failure
 * goes through the transport's defer. An accepted one shares a Transfer between the three sink
 * callbacks, which keeps the handler and the last reported count alive for as long as the
 * transport holds the sink.
 */
#include "motor/net/upload.h"

#include <QFileInfo>
#include <memory>

#include "motor/core/containment.h"
#include "motor/log/log.h"
#include "motor/net/address_policy.h"
#include "motor/net/request_log.h"

namespace motor::net {
namespace {

bool isTokenChar(char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isSafeHeader(const Header& h) {
    if (h.name.empty()) return false;
    for (const char c : h.name)
        if (!isTokenChar(c)) return false;
    // The length 3 is spelled out because a plain literal would end at the NUL and leave it
    // unchecked.
    return h.value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

void send(const UploadHandler& handler, const UploadEvent& event) {
    protectedCall("transfer", [&] {
        if (handler) handler(event);
    });
}

UploadEvent failed() {
    UploadEvent e;
    e.phase = UploadEvent::Phase::Failed;
    return e;
}

struct Transfer {
    UploadHandler handler;
    long long size = 0;
    long long lastSent = -1;

    void progress(long long sent, long long total) {
        // Qt 6.4 ends with a spurious (0, 0); completion is (size, size), sent once.
        if (total <= 0 && size > 0) return;
        // Reported counts only rise and stay within the size: for a 1000-byte file, 400, 400 and
        // 1200 give one event, for 400.
        if (sent <= lastSent || sent > size) return;
        lastSent = sent;
        UploadEvent e;
        e.phase = UploadEvent::Phase::Progress;
        e.bytes = sent;
        e.total = size;
        send(handler, e);
    }

    void ended(bool isError, int status, std::string body) {
        if (isError) return send(handler, failed());
        // Completes the count before Ended: if the last report was 600 of 1000, lastSent becomes
        // 999 and (1000, 1000) goes out. An empty file, still at -1, gets (0, 0).
        if (lastSent != size) {
            lastSent = size - 1;
            progress(size, size);
        }
        UploadEvent e;
        e.phase = UploadEvent::Phase::Ended;
        e.status = status;
        e.body = std::move(body);
        send(handler, e);
    }
};

}  // namespace

void upload(const std::string& url, const std::string& localPath, const std::vector<Header>& headers,
            const std::string& contentType, int timeoutMs, UploadHandler handler) {
    Transport& transport = currentTransport();
    // Moves the handler away, so it can be used only once; each use returns from upload straight
    // after.
    auto refuse = [&](log::Literal why) {
        log::note(why);
        transport.defer([handler = std::move(handler)] { send(handler, failed()); });
    };
    if (!isPermittedUrl(url)) return refuse("upload refused: the address is neither https nor a loopback host");
    for (const auto& h : headers)
        if (!isSafeHeader(h)) return refuse("upload refused: a header name or value is not safe to send");
    const QFileInfo info(QString::fromStdString(localPath));
    if (!info.isFile() || !info.isReadable()) return refuse("upload: the local file is missing");

    auto transfer = std::make_shared<Transfer>();
    transfer->handler = std::move(handler);
    transfer->size = info.size();

    UploadSink sink;
    sink.began = [transfer] { send(transfer->handler, UploadEvent{}); };
    sink.progress = [transfer](long long sent, long long total) { transfer->progress(sent, total); };
    sink.ended = [transfer](bool isError, int status, std::string body) {
        transfer->ended(isError, status, std::move(body));
    };
    recordRequest("PUT", url);
    transport.upload(UploadRequest{url, localPath, headers, contentType, timeoutMs > 0 ? timeoutMs : kDefaultUploadTimeoutMs},
                     std::move(sink));
}

}  // namespace motor::net
