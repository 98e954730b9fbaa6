#include "motor/net/loaded_transport.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "motor/codec/json.h"
#include "motor/log/log.h"
#include "motor/modules/module_loader.h"
#include "motor/net/address_policy.h"
#include "motor/render/after_first_frame.h"

namespace motor::net {
namespace {

using module::Module;

// What the module is given of the engine.
const module::EngineCalls kEngineCalls{isPermittedUrl, codec::decodeJson};

enum class Stage {
    Idle,     // nothing asked yet
    Soon,     // asked: loads on the loop's next turn, after the first frame
    Loading,  // on the loader thread
    Done,     // loaded, or failed to (module null)
};

// A transfer waiting for the module; it gets the module, or null when it did not load.
using Waiting = std::function<void(const Module*)>;

struct Loader {
    Stage stage = Stage::Idle;
    const Module* module = nullptr;
    std::vector<Waiting> waiting;
    int waitingRequests = 0;  // POSTs and probes among them
    std::thread thread;
    std::atomic<const Module*> loaded{nullptr};  // the loader thread's result
    // The hand-over: a load started before the application object exists has no event loop to
    // report to until a transfer or the engine's start asks for it.
    std::mutex handover;
    bool finished = false;   // guarded by handover
    bool eventLoop = false;  // guarded by handover: the loader thread reports through it
};

// Never destroyed: the exit's own abort joins the loader thread, static destructors find nothing.
Loader& loader() {
    static Loader* l = new Loader;
    return *l;
}

const Module* load() {
    auto entry = modules::entry<module::Entry>("transport", module::kEntrySymbol);
    return entry ? entry(&kEngineCalls) : nullptr;
}

// Event thread: the module is known; what waited for it goes out in the order it was asked.
void settle(const Module* m) {
    Loader& l = loader();
    l.module = m;
    l.stage = Stage::Done;
    if (!m) log::note("the network module did not load: every transfer fails");
    auto waiting = std::move(l.waiting);
    l.waiting.clear();
    l.waitingRequests = 0;
    for (auto& transfer : waiting) transfer(m);
}

// Event thread: the loader thread has finished (or is about to; joining waits for it).
void joinLoader() {
    Loader& l = loader();
    if (l.stage != Stage::Loading) return;
    l.thread.join();
    l.stage = Stage::Done;
    l.module = l.loaded.load();
}

// Event thread: what waited gets the module, unless a wait or an abort took it meanwhile.
void settleLoaded() {
    if (loader().stage != Stage::Loading) return;
    joinLoader();
    settle(loader().module);
}

// Event thread, with the application object: from now on the loader thread reports through the
// event loop; a load that has finished already is taken here.
void listenToLoader() {
    Loader& l = loader();
    bool finished = false;
    {
        std::lock_guard lock(l.handover);
        l.eventLoop = true;
        finished = l.finished;
    }
    if (finished) settleLoaded();
}

void startLoading() {
    Loader& l = loader();
    if (l.stage != Stage::Soon && l.stage != Stage::Idle) return;
    l.stage = Stage::Loading;
    l.eventLoop = QCoreApplication::instance() != nullptr;  // the thread is not started yet
    l.thread = std::thread([&l] {
        l.loaded = load();
        bool report = false;
        {
            std::lock_guard lock(l.handover);
            l.finished = true;
            report = l.eventLoop;
        }
        if (report) QMetaObject::invokeMethod(QCoreApplication::instance(), [] { settleLoaded(); }, Qt::QueuedConnection);
    });
}

void loadSoon() {
    Loader& l = loader();
    if (l.stage != Stage::Idle) return;
    l.stage = Stage::Soon;
    // On the next turn: the first frame says by then whether it is on its way.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { detail::afterFirstFrame(startLoading); });
}

}  // namespace

void loadTransportAhead() {
    Loader& l = loader();
    if (l.stage == Stage::Loading) return listenToLoader();
    if (l.stage != Stage::Idle) return;
    if (!QCoreApplication::instance()) return startLoading();
    l.stage = Stage::Soon;
    detail::afterFirstFrame(startLoading);
}

namespace {

void whenLoaded(Waiting transfer, bool isRequest) {
    Loader& l = loader();
    if (l.stage == Stage::Done) return transfer(l.module);
    if (!QCoreApplication::instance()) return transfer(transportModuleNow());
    l.waiting.push_back(std::move(transfer));
    l.waitingRequests += isRequest;
    if (l.stage == Stage::Loading) listenToLoader();
    else loadSoon();
}

void later(std::function<void()> fn) {
    if (auto* app = QCoreApplication::instance()) QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// The module's transport takes the transfer, or the caller hears of its failure on a later turn.
void sendOrFail(std::function<void(Transport&)> send, std::function<void()> fail, bool isRequest) {
    whenLoaded(
        [send = std::move(send), fail = std::move(fail)](const Module* m) {
            if (m) send(*m->transport);
            else later(fail);
        },
        isRequest);
}

class ModuleTransport final : public Transport {
public:
    void post(const PostRequest& request, std::function<void(const Response&)> done) override {
        sendOrFail([request, done](Transport& t) { t.post(request, done); },
                   [done] { done(Response{true, 0, {}}); }, true);
    }

    void download(const DownloadRequest& request, DownloadSink sink) override {
        sendOrFail([request, sink](Transport& t) { t.download(request, sink); },
                   [sink] {
                       sink.began();
                       sink.ended(true, 0);
                   },
                   false);
    }

    void upload(const UploadRequest& request, UploadSink sink) override {
        sendOrFail([request, sink](Transport& t) { t.upload(request, sink); },
                   [sink] {
                       sink.began();
                       sink.ended(true, 0, {});
                   },
                   false);
    }

    void probe(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done) override {
        sendOrFail([host, port, timeoutMs, done](Transport& t) { t.probe(host, port, timeoutMs, done); },
                   [done] { done(false); }, true);
    }

    void defer(std::function<void()> fn) override { later(std::move(fn)); }
};

}  // namespace

Transport& moduleTransport() {
    static ModuleTransport transport;
    return transport;
}

const Module* transportModuleNow() {
    Loader& l = loader();
    if (l.stage == Stage::Done) return l.module;
    if (l.stage == Stage::Loading) {
        joinLoader();
        settle(l.module);
    } else {
        settle(load());
    }
    return l.module;
}

const Module* transportModuleIfLoaded() {
    const Loader& l = loader();
    return l.stage == Stage::Done ? l.module : nullptr;
}

void abortTransfersInFlight() {
    Loader& l = loader();
    joinLoader();
    l.waiting.clear();
    l.waitingRequests = 0;
    if (l.stage == Stage::Done && l.module) l.module->stop();
}

int requestsUnderWay() {
    const Loader& l = loader();
    const int underWay = l.stage == Stage::Done && l.module ? l.module->pendingRequests() : 0;
    return underWay + l.waitingRequests;
}

}  // namespace motor::net
