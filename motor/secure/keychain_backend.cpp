#include "motor/secure/keychain_backend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "motor/log/log.h"
#include "motor/modules/module_loader.h"
#include "motor/secure/keychain/keychain_jobs.h"

// Keychain jobs are asynchronous D-Bus conversations. They run on a worker thread with its own
// event loop while the event thread waits on a condition, bounded in time: a nested event loop on
// the event thread would let touches, timers and replies run inside a secure-storage call.
namespace motor::secure::keychain {
namespace {

int waitLimitMs = 5000;

struct Answer {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    Outcome outcome = Outcome::Unavailable;
    std::optional<std::string> secret;

    void finish(Outcome o, std::optional<std::string> s = std::nullopt) {
        std::lock_guard lock(mutex);
        outcome = o;
        secret = std::move(s);
        done = true;
        ready.notify_all();
    }
    bool isDone() {
        std::lock_guard lock(mutex);
        return done;
    }
};

struct Worker {
    QThread thread;
    QObject* anchor = nullptr;          // lives on the worker thread; jobs are started through it
    std::shared_ptr<Answer> overdue;    // a job that outlived its wait and may still be hanging
};

Worker*& workerSlot() {
    static Worker* w = nullptr;
    return w;
}

void stopWorker() {
    Worker*& w = workerSlot();
    if (!w) return;
    w->thread.quit();
    // A job stuck in the bus keeps its thread: leave it rather than destroy a running thread.
    if (!w->thread.wait(QDeadlineTimer(2000))) return;
    delete w->anchor;
    delete w;
    w = nullptr;
}

Worker* worker() {
    Worker*& w = workerSlot();
    if (w) return w;
    if (!QCoreApplication::instance()) return nullptr;
    w = new Worker;
    w->thread.setObjectName(QStringLiteral("keychain"));
    w->anchor = new QObject;
    w->anchor->moveToThread(&w->thread);
    w->thread.start();
    qAddPostRoutine(stopWorker);
    return w;
}

// Runs start(answer) on the worker thread and waits for the answer. Null when there is no worker,
// when an earlier job is still overdue (so one dead service costs one wait, not one per call), or
// when this one outlives the wait.
template <typename Start>
std::shared_ptr<Answer> run(Start start) {
    Worker* w = worker();
    if (!w) return nullptr;
    if (w->overdue) {
        if (!w->overdue->isDone()) return nullptr;
        w->overdue.reset();
    }
    auto answer = std::make_shared<Answer>();
    QMetaObject::invokeMethod(w->anchor, [answer, start] { start(answer); }, Qt::QueuedConnection);
    std::unique_lock lock(answer->mutex);
    if (!answer->ready.wait_for(lock, std::chrono::milliseconds(waitLimitMs), [&] { return answer->done; })) {
        w->overdue = answer;
        return nullptr;
    }
    return answer;
}

// qtkeychain and its D-Bus client are loaded with the first secret, never at start-up.
const Jobs* jobs() {
    static const Jobs* table = [] () -> const Jobs* {
#ifdef MOTOR_HAS_KEYCHAIN_MODULE
        if (auto entry = modules::entry<KeychainJobs>("keychain", kKeychainJobsSymbol)) return entry();
        log::note("the keychain module did not load: secrets are not kept");
#endif
        return nullptr;
    }();
    return table;
}

}  // namespace

void setWaitLimit(int milliseconds) { waitLimitMs = milliseconds > 0 ? milliseconds : 1; }

ReadResult read(const std::string& key) {
    const Jobs* j = jobs();
    if (!j) return {};
    auto answer = run([j, key](const std::shared_ptr<Answer>& a) {
        j->read(key, [a](Outcome o, std::optional<std::string> secret) { a->finish(o, std::move(secret)); });
    });
    if (answer) return {answer->outcome, answer->secret};
    return {};
}

Outcome write(const std::string& key, const std::string& secret) {
    const Jobs* j = jobs();
    if (!j) return Outcome::Unavailable;
    auto answer = run([j, key, secret](const std::shared_ptr<Answer>& a) {
        j->write(key, secret, [a](Outcome o, std::optional<std::string>) { a->finish(o); });
    });
    if (answer) return answer->outcome;
    return Outcome::Unavailable;
}

Outcome erase(const std::string& key) {
    const Jobs* j = jobs();
    if (!j) return Outcome::Unavailable;
    auto answer = run([j, key](const std::shared_ptr<Answer>& a) {
        j->erase(key, [a](Outcome o, std::optional<std::string>) { a->finish(o); });
    });
    if (answer) return answer->outcome;
    return Outcome::Unavailable;
}

}  // namespace motor::secure::keychain
