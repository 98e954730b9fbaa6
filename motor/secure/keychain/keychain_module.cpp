// The system keychain's jobs on the freedesktop Secret Service, spoken over QtDBus: a module of its
// own, loaded at the first secret the app reads or writes. It links Qt Core and Qt DBus alone
// (QtDBus is mapped in every Qt GUI process already), so a read maps next to nothing new.
#include <QDBusMessage>
#include <memory>

#include "motor/secure/keychain/engine_calls.h"
#include "motor/secure/keychain/keychain_jobs.h"
#include "motor/secure/keychain/service_calls.h"
#include "motor/secure/keychain/stored_form.h"
#include "motor/secure/keychain/transfer_session.h"

namespace motor::secure::keychain {
namespace {

using service::Attributes;
using Paths = QList<QDBusObjectPath>;

const EngineCalls* engineCalls = nullptr;

const QString kService = QString::fromLatin1(service::kServicePath);

bool failed(const QDBusMessage& reply) { return reply.type() == QDBusMessage::ErrorMessage; }

// One job's answer, given once whichever step ends it.
struct Job {
    explicit Job(JobDone d) : done(std::move(d)) {}
    JobDone done;
    void answer(Outcome outcome, std::optional<std::string> secret = std::nullopt) {
        if (!done) return;
        auto call = std::move(done);
        done = nullptr;
        call(outcome, std::move(secret));
    }
    void unavailable() { answer(Outcome::Unavailable); }
};
using JobPtr = std::shared_ptr<Job>;

// Unlocks `locked` (asking through the service's prompt when it wants one) and hands on what is
// unlocked then; nothing when the prompt was dismissed or the service failed.
void unlock(const Paths& locked, std::function<void(std::optional<Paths>)> then) {
    if (locked.isEmpty()) return then(Paths{});
    service::call(kService, service::kServiceInterface, "Unlock", {QVariant::fromValue(locked)},
                  [then](const QDBusMessage& reply) {
                      if (failed(reply)) return then(std::nullopt);
                      const Paths unlocked = service::pathsAt(reply, 0);
                      service::prompt(service::pathAt(reply, 1), [then, unlocked](bool done, const QDBusVariant& result) {
                          if (!done) return then(std::nullopt);
                          then(unlocked + service::pathsIn(result));
                      });
                  });
}

// The key's items, unlocked (`all`, or else the unlocked ones when there are any, so that a read
// prompts only when it must): none found answers NotFound; a failure or a dismissed prompt,
// Unavailable.
void findUnlocked(const std::string& key, bool all, const JobPtr& job, std::function<void(const Paths&)> then) {
    service::call(kService, service::kServiceInterface, "SearchItems", {QVariant::fromValue(stored::lookup(key))},
                  [all, job, then](const QDBusMessage& reply) {
                      if (failed(reply)) return job->unavailable();
                      const Paths unlocked = service::pathsAt(reply, 0), locked = service::pathsAt(reply, 1);
                      if (unlocked.isEmpty() && locked.isEmpty()) return job->answer(Outcome::NotFound);
                      if (!all && !unlocked.isEmpty()) return then(unlocked);
                      unlock(locked, [job, then, unlocked](std::optional<Paths> more) {
                          if (!more) return job->unavailable();
                          const Paths items = unlocked + *more;
                          if (items.isEmpty()) return job->unavailable();
                          then(items);
                      });
                  });
}

void readSecret(const std::string& key, JobDone done) {
    auto job = std::make_shared<Job>(std::move(done));
    findUnlocked(key, false, job, [job](const Paths& items) {
        const QString item = items.front().path();
        service::call(item, "org.freedesktop.DBus.Properties", "Get",
                      {QString::fromLatin1(service::kItemInterface), QStringLiteral("Attributes")},
                      [job, item](const QDBusMessage& properties) {
                          if (failed(properties)) return job->unavailable();
                          const Attributes attributes = service::attributesIn(properties);
                          openSession([job, item, attributes](std::shared_ptr<TransferSession> session) {
                              if (!session) return job->unavailable();
                              service::call(item, service::kItemInterface, "GetSecret",
                                            {QVariant::fromValue(session->path())},
                                            [job, session, attributes](const QDBusMessage& reply) {
                                                const auto secret = failed(reply) ? std::nullopt : service::secretAt(reply, 0);
                                                auto plain = secret ? session->unseal(*secret) : std::nullopt;
                                                auto value = plain ? stored::decode(*plain, attributes) : std::nullopt;
                                                if (plain) plain->fill('\0');
                                                if (!value) return job->unavailable();
                                                job->answer(Outcome::Done, std::move(value));
                                            });
                          });
                      });
    });
}

// The default collection, unlocked; none when there is none or it stays locked. A keyring
// without a default collection is not given one here: making one asks the user for a new
// password, which is the desktop's business, not a sign-in's.
void defaultCollection(std::function<void(std::optional<QDBusObjectPath>)> then) {
    service::call(kService, service::kServiceInterface, "ReadAlias", {QStringLiteral("default")},
                  [then](const QDBusMessage& reply) {
                      const QDBusObjectPath collection = service::pathAt(reply, 0);
                      if (failed(reply) || service::isNone(collection)) return then(std::nullopt);
                      unlock({collection}, [then, collection](std::optional<Paths> unlocked) {
                          if (!unlocked || !unlocked->contains(collection)) return then(std::nullopt);
                          then(collection);
                      });
                  });
}

void writeSecret(const std::string& key, const std::string& secret, JobDone done) {
    auto job = std::make_shared<Job>(std::move(done));
    const QByteArray value = stored::encode(secret);
    defaultCollection([job, key, value](std::optional<QDBusObjectPath> collection) {
        if (!collection) return job->unavailable();
        openSession([job, key, value, collection](std::shared_ptr<TransferSession> session) {
            if (!session) return job->unavailable();
            const QVariantMap properties{
                {QStringLiteral("org.freedesktop.Secret.Item.Label"), stored::label()},
                {QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(stored::attributes(key))},
            };
            service::call(collection->path(), service::kCollectionInterface, "CreateItem",
                          {properties, QVariant::fromValue(session->seal(value)), true},
                          [job, session](const QDBusMessage& reply) {
                              if (failed(reply)) return job->unavailable();
                              service::prompt(service::pathAt(reply, 1), [job](bool created, const QDBusVariant&) {
                                  job->answer(created ? Outcome::Done : Outcome::Unavailable);
                              });
                          });
        });
    });
}

// Deletes items one after the other; the job is done once all are.
void deleteEach(Paths items, const JobPtr& job) {
    if (items.isEmpty()) return job->answer(Outcome::Done);
    const QString item = items.takeFirst().path();
    service::call(item, service::kItemInterface, "Delete", {}, [job, items](const QDBusMessage& reply) {
        if (failed(reply)) return job->unavailable();
        service::prompt(service::pathAt(reply, 0), [job, items](bool deleted, const QDBusVariant&) {
            if (!deleted) return job->unavailable();
            deleteEach(items, job);
        });
    });
}

void eraseSecret(const std::string& key, JobDone done) {
    auto job = std::make_shared<Job>(std::move(done));
    findUnlocked(key, true, job, [job](const Paths& items) { deleteEach(items, job); });
}

constexpr Jobs kJobs{readSecret, writeSecret, eraseSecret};

}  // namespace

const EngineCalls& engine() { return *engineCalls; }

}  // namespace motor::secure::keychain

extern "C" Q_DECL_EXPORT const motor::secure::keychain::Jobs* motor_keychain_jobs(
    const motor::secure::keychain::EngineCalls* engine) {
    motor::secure::keychain::engineCalls = engine;
    motor::secure::keychain::service::registerTypes();
    return &motor::secure::keychain::kJobs;
}
