// The TLS transport's entry point, loaded with the first https transfer: requests on their own
// thread and connections (request_worker.h), downloads and uploads on Qt's manager
// (qt_transfers.h). Plain http and the push channel's socket are the plain module's
// (motor/net/transport/), which maps none of these libraries.
#include <QtGlobal>

#include "motor/net/transport/engine_calls.h"
#include "motor/net/transport/event_thread.h"
#include "motor/net/transport_tls/qt_transfers.h"
#include "motor/net/transport_tls/request_worker.h"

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
    static const Module m{&transport, stopEverything, pendingRequests, LocalChannel{}};
    return m;
}

}  // namespace

const EngineCalls& engine() { return *engineSlot(); }

}  // namespace motor::net::module

extern "C" Q_DECL_EXPORT const motor::net::module::Module* motor_transport_tls(const motor::net::module::EngineCalls* engine) {
    if (!engine) return nullptr;
    motor::net::module::engineSlot() = engine;
    motor::net::module::RequestWorker::prepare();
    return &motor::net::module::table();
}
