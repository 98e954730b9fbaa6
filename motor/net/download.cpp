/*
 * Checks the address and the file name, then runs a GET whose bytes go to a replacing file. One
 * Transfer is shared by the four callbacks of the sink: data opens the file and fills it, and
 * ended commits or cancels it before the last event goes out. A refused download reaches the
 * handler as an error event by way of the transport's defer.
 */
#include "motor/net/download.h"

#include <memory>

#include "motor/core/containment.h"
#include "motor/files/replacing_file.h"
#include "motor/files/safe_names.h"
#include "motor/log/log.h"
#include "motor/net/address_policy.h"
#include "motor/net/http.h"
#include "motor/net/request_log.h"
#include "motor/net/transport.h"

namespace motor::net {
namespace {

// The sink's callbacks own this through a shared_ptr, so it lives for as long as the transport
// keeps any of them.
struct Transfer {
    DownloadHandler handler;
    QString target;
    bool durable = true;                       // false in the temporary folder (see ReplacingFile)
    std::unique_ptr<files::ReplacingFile> file;  // opened with the first bytes
    long long written = 0;
    bool writeFailed = false;

    void send(const DownloadEvent& event) const {
        protectedCall("transfer", [&] {
            if (handler) handler(event);
        });
    }

    // The file is opened by the first chunk, so a transfer that brings no data leaves the target
    // alone. The false result goes back to the transport through sink.data.
    bool write(std::string_view chunk) {
        if (!file) {
            file = std::make_unique<files::ReplacingFile>(target, durable);
            if (!file->open()) return fail();
        }
        if (!file->write(chunk)) return fail();
        written += static_cast<long long>(chunk.size());
        return true;
    }

    bool fail() {
        // Remembered so that end() reports an error and cancels the file even if the transport
        // itself ends without one.
        writeFailed = true;
        log::note("download: the file could not be written");
        return false;
    }

    void end(bool isError, int status) {
        DownloadEvent event;
        event.phase = DownloadEvent::Phase::Ended;
        if (isError || writeFailed) {
            if (file) file->cancel();
            file.reset();
            event.isError = true;
        } else {
            event.status = status;
            // An empty chunk opens the file but leaves written at 0. Nothing is committed then,
            // and the event carries the status with an empty path.
            if (file && written > 0) {
                if (file->commit()) {
                    event.path = target.toStdString();
                } else {
                    event.isError = true;
                    // The status was already filled in above, and an error event must carry 0.
                    event.status = 0;
                    log::note("download: the file could not be replaced");
                }
            }
            file.reset();
        }
        send(event);
    }
};

void refuse(Transport& transport, DownloadHandler handler) {
    // Deferred so that a refusal, like a real answer, does not call the handler from inside
    // download().
    transport.defer([handler = std::move(handler)] {
        DownloadEvent event;
        event.phase = DownloadEvent::Phase::Ended;
        event.isError = true;
        protectedCall("transfer", [&] {
            if (handler) handler(event);
        });
    });
}

}  // namespace

void download(const std::string& url, Directory dir, const std::string& name, DownloadHandler handler) {
    // Fetched before the checks because a refusal needs the transport too, for its defer.
    Transport& transport = currentTransport();
    if (!isPermittedUrl(url)) {
        log::note("download refused: the address is neither https nor a loopback host");
        return refuse(transport, std::move(handler));
    }
    if (!files::isSafeComponent(name) || dir == Directory::Resource) {
        log::note("download refused: the file name is not a plain name in a writable folder");
        return refuse(transport, std::move(handler));
    }
    auto transfer = std::make_shared<Transfer>();
    transfer->handler = std::move(handler);
    transfer->target = QString::fromStdString(files::pathFor(name, dir));
    transfer->durable = dir != Directory::Temporary;

    DownloadSink sink;
    // A default event already has the phase Began.
    sink.began = [transfer] { transfer->send(DownloadEvent{}); };
    sink.data = [transfer](std::string_view chunk) { return transfer->write(chunk); };
    sink.progress = [transfer](long long bytes, long long total) {
        DownloadEvent event;
        event.phase = DownloadEvent::Phase::Progress;
        event.bytes = bytes;
        // Any negative total means an unknown size and is passed on as -1.
        event.total = total < 0 ? -1 : total;
        transfer->send(event);
    };
    sink.ended = [transfer](bool isError, int status) { transfer->end(isError, status); };
    recordRequest("GET", url);
    transport.download(DownloadRequest{url, requestTimeoutMs()}, std::move(sink));
}

}  // namespace motor::net
