// The plain network transport's entry point: http to loopback hosts and the probes on the
// engine's own sockets (socket_worker.h), and the push channel's socket (local_server.h). It
// links Qt Core alone: no TLS library is mapped for a server on loopback.
#include <QtGlobal>

#include "motor/net/transport/engine_calls.h"
#include "motor/net/transport/event_thread.h"
#include "motor/net/transport/local_server.h"
#include "motor/net/transport/socket_worker.h"

namespace motor::net::module {
namespace {

const EngineCalls*& engineSlot() {
    static const EngineCalls* calls = nullptr;
    return calls;
}

class PlainTransport final : public Transport {
public:
    void post(const PostRequest& request, std::function<void(const Response&)> done) override {
        SocketWorker::instance().post(request, std::move(done));
    }
    void download(const DownloadRequest& request, DownloadSink sink) override {
        SocketWorker::instance().download(request, std::move(sink));
    }
    void upload(const UploadRequest& request, UploadSink sink) override {
        SocketWorker::instance().upload(request, std::move(sink));
    }
    void probe(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done) override {
        SocketWorker::instance().probe(host, port, timeoutMs, std::move(done));
    }
    void defer(std::function<void()> fn) override { runLater(std::move(fn)); }
};

void stopEverything() { SocketWorker::instance().stop(); }

int pendingRequests() { return SocketWorker::instance().pendingRequests(); }

const Module& table() {
    static PlainTransport transport;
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
    return &motor::net::module::table();
}
