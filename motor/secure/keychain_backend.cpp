#include "motor/secure/keychain_backend.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#ifdef MOTOR_HAS_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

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

#ifdef MOTOR_HAS_KEYCHAIN
const QString& serviceName() {
    static const QString name = QStringLiteral("Obrix");
    return name;
}

Outcome outcomeOf(QKeychain::Error error) {
    switch (error) {
        case QKeychain::NoError: return Outcome::Done;
        case QKeychain::EntryNotFound: return Outcome::NotFound;
        default: return Outcome::Unavailable;
    }
}

// The job deletes itself after finished (auto-delete); it never falls back to a plain file.
template <typename JobType>
JobType* prepare(const std::string& key) {
    auto* job = new JobType(serviceName());
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(QString::fromStdString(key));
    return job;
}
#endif

}  // namespace

void setWaitLimit(int milliseconds) { waitLimitMs = milliseconds > 0 ? milliseconds : 1; }

ReadResult read(const std::string& key) {
#ifdef MOTOR_HAS_KEYCHAIN
    auto answer = run([key](const std::shared_ptr<Answer>& a) {
        auto* job = prepare<QKeychain::ReadPasswordJob>(key);
        QObject::connect(job, &QKeychain::Job::finished, [a, job] {
            const Outcome o = outcomeOf(job->error());
            if (o == Outcome::Done) a->finish(o, job->binaryData().toStdString());
            else a->finish(o);
        });
        job->start();
    });
    if (answer) return {answer->outcome, answer->secret};
#else
    (void)key;
#endif
    return {};
}

Outcome write(const std::string& key, const std::string& secret) {
#ifdef MOTOR_HAS_KEYCHAIN
    auto answer = run([key, secret](const std::shared_ptr<Answer>& a) {
        auto* job = prepare<QKeychain::WritePasswordJob>(key);
        job->setBinaryData(QByteArray::fromStdString(secret));
        QObject::connect(job, &QKeychain::Job::finished, [a, job] { a->finish(outcomeOf(job->error())); });
        job->start();
    });
    if (answer) return answer->outcome;
#else
    (void)key;
    (void)secret;
#endif
    return Outcome::Unavailable;
}

Outcome erase(const std::string& key) {
#ifdef MOTOR_HAS_KEYCHAIN
    auto answer = run([key](const std::shared_ptr<Answer>& a) {
        auto* job = prepare<QKeychain::DeletePasswordJob>(key);
        QObject::connect(job, &QKeychain::Job::finished, [a, job] { a->finish(outcomeOf(job->error())); });
        job->start();
    });
    if (answer) return answer->outcome;
#else
    (void)key;
#endif
    return Outcome::Unavailable;
}

}  // namespace motor::secure::keychain
