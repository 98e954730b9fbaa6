#include "motor/net/loaded_transport.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>
#include <vector>

#include "motor/codec/json.h"
#include "motor/core/main_thread.h"
#include "motor/log/log.h"
#include "motor/modules/module_loader.h"
#include "motor/net/address_policy.h"
#include "motor/render/after_first_frame.h"

namespace motor::net {
namespace {

using module::Module;

void downloadElsewhere(const DownloadRequest& request, DownloadSink sink) { moduleTransport().download(request, std::move(sink)); }
void uploadElsewhere(const UploadRequest& request, UploadSink sink) { moduleTransport().upload(request, std::move(sink)); }

// What the module is given of the engine.
const module::EngineCalls kEngineCalls{isPermittedUrl, codec::decodeJson, downloadElsewhere, uploadElsewhere};

enum class Stage {
    Idle,     // nothing asked yet
    Soon,     // asked: loads on the loop's next turn, after the first frame
    Loading,  // on the loader thread
    Done,     // loaded, or failed to (module null)
};

// A transfer waiting for the module; it gets the module, or null when it did not load.
using Waiting = std::function<void(const Module*)>;

struct Loader {
    Loader(const char* moduleName, const char* entrySymbol) : name(moduleName), symbol(entrySymbol) {}
    const char* name;    // the module's
    const char* symbol;  // its entry point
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

// Never destroyed: the exit's own abort joins the loader threads, static destructors find nothing.
// The plain module carries http to loopback, the probes and the push channel; the TLS module,
// loaded with the first https transfer, carries https.
Loader& plainLoader() {
    static Loader* l = new Loader("transport", module::kEntrySymbol);
    return *l;
}
Loader& tlsLoader() {
    static Loader* l = new Loader("transport_tls", module::kTlsEntrySymbol);
    return *l;
}

const Module* load(const Loader& l) {
    auto entry = modules::entry<module::Entry>(l.name, l.symbol);
    return entry ? entry(&kEngineCalls) : nullptr;
}

// Event thread: the module is known; what waited for it goes out in the order it was asked.
void settle(Loader& l, const Module* m) {
    l.module = m;
    l.stage = Stage::Done;
    if (!m) {
        if (&l == &plainLoader()) log::note("the network module did not load: every transfer fails");
        else log::note("the TLS network module did not load: every https transfer fails");
    }
    auto waiting = std::move(l.waiting);
    l.waiting.clear();
    l.waitingRequests = 0;
    for (auto& transfer : waiting) transfer(m);
}

// Event thread: the loader thread has finished (or is about to; joining waits for it).
void joinLoader(Loader& l) {
    if (l.stage != Stage::Loading) return;
    l.thread.join();
    l.stage = Stage::Done;
    l.module = l.loaded.load();
}

// Event thread: what waited gets the module, unless a wait or an abort took it meanwhile.
void settleLoaded(Loader& l) {
    if (l.stage != Stage::Loading) return;
    joinLoader(l);
    settle(l, l.module);
}

// Event thread, with the application object: from now on the loader thread reports through the
// event loop; a load that has finished already is taken here.
void listenToLoader(Loader& l) {
    bool finished = false;
    {
        std::lock_guard lock(l.handover);
        l.eventLoop = true;
        finished = l.finished;
    }
    if (finished) settleLoaded(l);
}

void startLoading(Loader& l) {
    if (l.stage != Stage::Soon && l.stage != Stage::Idle) return;
    l.stage = Stage::Loading;
    l.eventLoop = QCoreApplication::instance() != nullptr;  // the thread is not started yet
    l.thread = std::thread([&l] {
        l.loaded = load(l);
        bool report = false;
        {
            std::lock_guard lock(l.handover);
            l.finished = true;
            report = l.eventLoop;
        }
        if (report) QMetaObject::invokeMethod(QCoreApplication::instance(), [&l] { settleLoaded(l); }, Qt::QueuedConnection);
    });
}

void loadSoon(Loader& l) {
    if (l.stage != Stage::Idle) return;
    l.stage = Stage::Soon;
    // On the next turn: the first frame says by then whether it is on its way.
    QTimer::singleShot(0, QCoreApplication::instance(), [&l] { detail::afterFirstFrame([&l] { startLoading(l); }); });
}

// The module, loaded now if it is not yet: waits for a load under way, else loads on this thread.
const Module* moduleNow(Loader& l) {
    if (l.stage == Stage::Done) return l.module;
    if (l.stage == Stage::Loading) {
        joinLoader(l);
        settle(l, l.module);
    } else {
        settle(l, load(l));
    }
    return l.module;
}

}  // namespace

void loadTransportAhead() {
    Loader& l = plainLoader();
    if (l.stage == Stage::Loading) return listenToLoader(l);
    if (l.stage != Stage::Idle) return;
    if (!QCoreApplication::instance()) {
        detail::claimMainThread();
        return startLoading(l);
    }
    l.stage = Stage::Soon;
    detail::afterFirstFrame([&l] { startLoading(l); });
}

namespace {

void whenLoaded(Loader& l, Waiting transfer, bool isRequest) {
    if (l.stage == Stage::Done) return transfer(l.module);
    if (!QCoreApplication::instance()) return transfer(moduleNow(l));
    l.waiting.push_back(std::move(transfer));
    l.waitingRequests += isRequest;
    if (l.stage == Stage::Loading) listenToLoader(l);
    else loadSoon(l);
}

// https goes through the TLS module; http (to loopback hosts: the address policy allows no other)
// and the probes through the plain one.
bool isHttps(const std::string& url) {
    static constexpr std::string_view kScheme = "https:";
    return url.size() > kScheme.size() && std::equal(kScheme.begin(), kScheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

Loader& loaderFor(const std::string& url) { return isHttps(url) ? tlsLoader() : plainLoader(); }

void later(std::function<void()> fn) {
    if (auto* app = QCoreApplication::instance()) QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

// The module's transport takes the transfer, or the caller hears of its failure on a later turn.
void sendOrFail(Loader& l, std::function<void(Transport&)> send, std::function<void()> fail, bool isRequest) {
    whenLoaded(
        l,
        [send = std::move(send), fail = std::move(fail)](const Module* m) {
            if (m) send(*m->transport);
            else later(fail);
        },
        isRequest);
}

class ModuleTransport final : public Transport {
public:
    void post(const PostRequest& request, std::function<void(const Response&)> done) override {
        sendOrFail(loaderFor(request.url), [request, done](Transport& t) { t.post(request, done); },
                   [done] { done(Response{true, 0, {}}); }, true);
    }

    void download(const DownloadRequest& request, DownloadSink sink) override {
        sendOrFail(loaderFor(request.url), [request, sink](Transport& t) { t.download(request, sink); },
                   [sink] {
                       sink.began();
                       sink.ended(true, 0);
                   },
                   false);
    }

    void upload(const UploadRequest& request, UploadSink sink) override {
        sendOrFail(loaderFor(request.url), [request, sink](Transport& t) { t.upload(request, sink); },
                   [sink] {
                       sink.began();
                       sink.ended(true, 0, {});
                   },
                   false);
    }

    void probe(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done) override {
        sendOrFail(plainLoader(), [host, port, timeoutMs, done](Transport& t) { t.probe(host, port, timeoutMs, done); },
                   [done] { done(false); }, true);
    }

    void defer(std::function<void()> fn) override { later(std::move(fn)); }
};

}  // namespace

Transport& moduleTransport() {
    static ModuleTransport transport;
    return transport;
}

const Module* transportModuleNow() { return moduleNow(plainLoader()); }

const Module* transportModuleIfLoaded() {
    const Loader& l = plainLoader();
    return l.stage == Stage::Done ? l.module : nullptr;
}

bool tlsModuleLoaded() {
    const Loader& l = tlsLoader();
    return l.stage == Stage::Done && l.module;
}

void abortTransfersInFlight() {
    for (Loader* l : {&plainLoader(), &tlsLoader()}) {
        joinLoader(*l);
        l->waiting.clear();
        l->waitingRequests = 0;
        if (l->stage == Stage::Done && l->module) l->module->stop();
    }
}

int requestsUnderWay() {
    int underWay = 0;
    for (const Loader* l : {&plainLoader(), &tlsLoader()})
        underWay += (l->stage == Stage::Done && l->module ? l->module->pendingRequests() : 0) + l->waitingRequests;
    return underWay;
}

}  // namespace motor::net
