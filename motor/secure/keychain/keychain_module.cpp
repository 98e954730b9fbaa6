// The system keychain's jobs, built as a module of its own: qtkeychain and its D-Bus conversation
// are loaded at the first secret the app reads or writes, not at start-up.
#include <QObject>
#include <qt6keychain/keychain.h>

#include "motor/secure/keychain/keychain_jobs.h"

namespace {

using motor::secure::keychain::JobDone;
using motor::secure::keychain::Outcome;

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

void readSecret(const std::string& key, JobDone done) {
    auto* job = prepare<QKeychain::ReadPasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, [done, job] {
        const Outcome o = outcomeOf(job->error());
        if (o == Outcome::Done) done(o, job->binaryData().toStdString());
        else done(o, std::nullopt);
    });
    job->start();
}

void writeSecret(const std::string& key, const std::string& secret, JobDone done) {
    auto* job = prepare<QKeychain::WritePasswordJob>(key);
    job->setBinaryData(QByteArray::fromStdString(secret));
    QObject::connect(job, &QKeychain::Job::finished, [done, job] { done(outcomeOf(job->error()), std::nullopt); });
    job->start();
}

void eraseSecret(const std::string& key, JobDone done) {
    auto* job = prepare<QKeychain::DeletePasswordJob>(key);
    QObject::connect(job, &QKeychain::Job::finished, [done, job] { done(outcomeOf(job->error()), std::nullopt); });
    job->start();
}

constexpr motor::secure::keychain::Jobs kJobs{readSecret, writeSecret, eraseSecret};

}  // namespace

extern "C" Q_DECL_EXPORT const motor::secure::keychain::Jobs* motor_keychain_jobs() { return &kJobs; }
