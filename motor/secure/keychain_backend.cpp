#include "motor/secure/keychain_backend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "motor/log/log.h"
#include "motor/modules/module_loader.h"
#include "motor/secure/keychain/keychain_jobs.h"

// Keychain jobs are asynchronous D-Bus conversations. They run on a worker thread with its own
// event loop; a read the event thread needs at once waits on a condition, bounded in time: a
// nested event loop on the event thread would let touches, timers and replies run inside a
// secure-storage call.
namespace motor::secure::keychain {
namespace {

int waitLimitMs = 5000;

void onEventThread(std::function<void()> call) {
    if (auto* app = QCoreApplication::instance()) QMetaObject::invokeMethod(app, std::move(call), Qt::QueuedConnection);
}

struct Answer {
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    Outcome outcome = Outcome::Unavailable;
    std::optional<std::string> secret;
    std::vector<std::function<void()>> waiting;  // event-thread calls once it is done

    void finish(Outcome o, std::optional<std::string> s) {
        std::vector<std::function<void()>> then;
        {
            std::lock_guard lock(mutex);
            outcome = o;
            secret = std::move(s);
            done = true;
            then.swap(waiting);
        }
        ready.notify_all();
        for (auto& call : then) onEventThread(std::move(call));
    }
    bool isDone() {
        std::lock_guard lock(mutex);
        return done;
    }
};

// Starts one job on the worker thread; `finished` is called once the job has answered.
using Step = std::function<void(std::function<void()> finished)>;

struct Worker {
    QThread thread;
    QObject* anchor = nullptr;  // lives on the worker thread; jobs are started through it

    // Worker thread only: jobs wait their turn, so a write and a later read of one key meet the
    // service in the order they were asked.
    std::deque<Step> queue;
    bool busy = false;

    // Jobs asked and not yet answered, so that the exit can let them end.
    std::mutex countMutex;
    std::condition_variable drained;
    int unanswered = 0;

    // Event thread only.
    std::shared_ptr<Answer> overdue;                       // outlived its wait, may still hang
    std::map<std::string, std::shared_ptr<Answer>> ahead;  // reads started ahead, not yet taken
};

Worker*& workerSlot() {
    static Worker* w = nullptr;
    return w;
}

void stopWorker() {
    Worker*& w = workerSlot();
    if (!w) return;
    {
        // A write or erasure handed over just before the exit still reaches the service.
        std::unique_lock lock(w->countMutex);
        w->drained.wait_for(lock, std::chrono::milliseconds(2000), [w] { return w->unanswered == 0; });
    }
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

// The module and its D-Bus client are loaded with the first job: on the worker thread for a read
// started ahead, before the wait for one that is not.
const Jobs* jobs() {
    static const Jobs* table = [] () -> const Jobs* {
#ifdef MOTOR_HAS_KEYCHAIN_MODULE
        static constexpr EngineCalls kEngine{log::note};
        if (auto entry = modules::entry<KeychainJobs>("keychain", kKeychainJobsSymbol)) return entry(&kEngine);
        log::note("the keychain module did not load: secrets are not kept");
#endif
        return nullptr;
    }();
    return table;
}

// Worker thread: starts the next job once the one before has answered.
void pump(Worker* w) {
    if (w->busy || w->queue.empty()) return;
    w->busy = true;
    Step step = std::move(w->queue.front());
    w->queue.pop_front();
    step([w] {
        {
            std::lock_guard lock(w->countMutex);
            --w->unanswered;
        }
        w->drained.notify_all();
        // Queued, so that a job answering at once does not start the next inside its own call.
        QMetaObject::invokeMethod(w->anchor, [w] {
            w->busy = false;
            pump(w);
        }, Qt::QueuedConnection);
    });
}

// Hands one job to the worker; done runs on the worker thread with its answer.
void submit(Worker* w, std::function<void(const Jobs&, JobDone)> start, JobDone done) {
    {
        std::lock_guard lock(w->countMutex);
        ++w->unanswered;
    }
    Step step = [start = std::move(start), done = std::move(done)](std::function<void()> finished) {
        const Jobs* j = jobs();
        if (!j) {
            done(Outcome::Unavailable, std::nullopt);
            finished();
            return;
        }
        start(*j, [done, finished](Outcome o, std::optional<std::string> secret) {
            done(o, std::move(secret));
            finished();
        });
    };
    QMetaObject::invokeMethod(w->anchor, [w, step = std::move(step)]() mutable {
        w->queue.push_back(std::move(step));
        pump(w);
    }, Qt::QueuedConnection);
}

// Whether a job may still be handed over: an earlier one that outlived its wait and is still
// hanging means a dead service, which costs one wait, not one per call.
bool serviceAnswers(Worker* w) {
    if (!w->overdue) return true;
    if (!w->overdue->isDone()) return false;
    w->overdue.reset();
    return true;
}

std::shared_ptr<Answer> startRead(Worker* w, const std::string& key) {
    auto answer = std::make_shared<Answer>();
    submit(w, [key](const Jobs& j, JobDone done) { j.read(key, std::move(done)); },
           [answer](Outcome o, std::optional<std::string> secret) { answer->finish(o, std::move(secret)); });
    return answer;
}

void change(const std::string& key, std::function<void(const Jobs&, JobDone)> start, OutcomeDone done) {
    Worker* w = worker();
    if (!w || !serviceAnswers(w)) {
        if (done) done(Outcome::Unavailable);
        return;
    }
    w->ahead.erase(key);  // it may no longer be what the service holds
    submit(w, std::move(start), [done = std::move(done)](Outcome o, std::optional<std::string>) {
        if (done) onEventThread([done, o] { done(o); });
    });
}

}  // namespace

void setWaitLimit(int milliseconds) { waitLimitMs = milliseconds > 0 ? milliseconds : 1; }

ReadResult read(const std::string& key) {
    Worker* w = worker();
    if (!w) return {};
    std::shared_ptr<Answer> answer;
    if (auto it = w->ahead.find(key); it != w->ahead.end()) {
        answer = it->second;
        w->ahead.erase(it);
    } else {
        // Waited for anyway: the module loads here, so that the wait is the service's alone.
        if (!jobs() || !serviceAnswers(w)) return {};
        answer = startRead(w, key);
    }
    std::unique_lock lock(answer->mutex);
    if (!answer->ready.wait_for(lock, std::chrono::milliseconds(waitLimitMs), [&] { return answer->done; })) {
        w->overdue = answer;
        return {};
    }
    return {answer->outcome, answer->secret};
}

void write(const std::string& key, const std::string& secret, OutcomeDone done) {
    change(key, [key, secret](const Jobs& j, JobDone d) { j.write(key, secret, std::move(d)); }, std::move(done));
}

void erase(const std::string& key, OutcomeDone done) {
    change(key, [key](const Jobs& j, JobDone d) { j.erase(key, std::move(d)); }, std::move(done));
}

void readAhead(const std::string& key) {
    Worker* w = worker();
    if (!w || w->ahead.count(key) || !serviceAnswers(w)) return;
    w->ahead[key] = startRead(w, key);
}

void whenAnswered(const std::string& key, std::function<void()> then) {
    Worker* w = worker();
    auto it = w ? w->ahead.find(key) : decltype(w->ahead.end()){};
    if (!w || it == w->ahead.end()) {
        then();
        return;
    }
    std::shared_ptr<Answer> answer = it->second;
    // Called once: by the answer or by the limit, whichever comes first (both on this thread).
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    auto callOnce = [pending] {
        if (!*pending) return;
        auto call = std::move(*pending);
        *pending = nullptr;
        call();
    };
    {
        std::lock_guard lock(answer->mutex);
        if (!answer->done) {
            answer->waiting.push_back(callOnce);
            QTimer::singleShot(waitLimitMs, QCoreApplication::instance(), [w, key, answer, callOnce] {
                if (!answer->isDone()) {
                    // The read goes on without anyone waiting for it; the next read answers none.
                    if (auto found = w->ahead.find(key); found != w->ahead.end() && found->second == answer) {
                        w->ahead.erase(found);
                    }
                    w->overdue = answer;
                }
                callOnce();
            });
            return;
        }
    }
    callOnce();
}

}  // namespace motor::secure::keychain
