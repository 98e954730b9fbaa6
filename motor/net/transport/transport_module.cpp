// The network transport's entry point: requests on their own thread and connections
// (request_worker.h), downloads and uploads on Qt's manager (qt_transfers.h), the push channel's
// socket (local_server.h).
#include <QtGlobal>

#include "motor/net/transport/engine_calls.h"
#include "motor/net/transport/local_server.h"
#include "motor/net/transport/qt_transfers.h"
#include "motor/net/transport/request_worker.h"

namespace motor::net::module {
namespace {

const EngineCalls*& engineSlot() {
    static const EngineCalls* calls = nullptr;
    return calls;
}

class NetworkTransport final : public Transport {
public:
    void post(const PostRequest& request, std::function<void(const Response&)> done) override {
        RequestWorker::instance().post(request, std::move(done));
    }
    void download(const DownloadRequest& request, DownloadSink sink) override {
        module::download(request, std::move(sink));
    }
    void upload(const UploadRequest& request, UploadSink sink) override { module::upload(request, std::move(sink)); }
    void probe(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done) override {
        RequestWorker::instance().probe(host, port, timeoutMs, std::move(done));
    }
    void defer(std::function<void()> fn) override { runLater(std::move(fn)); }
};

void stopEverything() {
    RequestWorker::instance().stop();
    abortTransfers();
}

int pendingRequests() { return RequestWorker::instance().pending(); }

const Module& table() {
    static NetworkTransport transport;
    static const Module m{&transport, stopEverything, pendingRequests,
                          LocalChannel{listenLocal, listeningLocalAt, listeningLocal, stopLocal}};
    return m;
}

}  // namespace

const EngineCalls& engine() { return *engineSlot(); }

}  // namespace motor::net::module

extern "C" Q_DECL_EXPORT const motor::net::module::Module* motor_transport(const motor::net::module::EngineCalls* engine) {
    if (!engine) return nullptr;
    motor::net::module::engineSlot() = engine;
    motor::net::module::RequestWorker::prepare();
    return &motor::net::module::table();
}
