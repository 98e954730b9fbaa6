/*
 * Sends method calls to the Secret Service and turns what comes back into plain Qt values. A
 * request goes through call(), which probes the bus, sends without blocking on the reply and hands
 * a reply or an error message to a callback. When a reply names a prompt, prompt() sets up a
 * PromptWaiter and then shows the prompt through call(); signal, timer and error all meet in the
 * waiter's answer(). The readers at the end unpack replies and give empty values on a mismatch.
 * registerTypes() has to run before a Secret or an attribute map is sent or read.
 */
#include "motor/secure/keychain/service_calls.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <mutex>

#include "motor/secure/keychain/bus_probe.h"

namespace motor::secure::keychain::service {
namespace {

const QString kServiceName = QStringLiteral("org.freedesktop.secrets");
const QString kPromptInterface = QStringLiteral("org.freedesktop.Secret.Prompt");

QDBusMessage methodCall(const QString& path, const char* interface, const char* method, const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kServiceName, path, QString::fromLatin1(interface),
                                                          QString::fromLatin1(method));
    message.setArguments(arguments);
    return message;
}

// How long the bus may take to answer a hello: a live local bus answers in well under a
// millisecond, even on a loaded machine.
constexpr int kBusHelloLimitMs = 2000;

// QtDBus is asked for the bus only once the bus is known to answer (bus_probe.h).
bool busAnswers() {
    // Only success is remembered: after a failed probe the next call probes again, so a bus that
    // starts later is still found. The flag is atomic because calls may come from several threads.
    static std::atomic<bool> answered{false};
    if (!answered) answered = sessionBusAnswers(kBusHelloLimitMs);
    return answered;
}

}  // namespace

QDBusArgument& operator<<(QDBusArgument& arg, const Secret& s) {
    arg.beginStructure();
    // The order is the wire format (oayays): object path, two byte arrays, string. The reader
    // below must take the fields in the same order.
    arg << s.session << s.parameters << s.value << s.contentType;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, Secret& s) {
    arg.beginStructure();
    arg >> s.session >> s.parameters >> s.value >> s.contentType;
    arg.endStructure();
    return arg;
}

// Waits for one prompt's Completed signal, or for the limit; answers once and then goes.
class PromptWaiter : public QObject {
    Q_OBJECT
public:
    PromptWaiter(QString path, std::function<void(bool, const QDBusVariant&)> then)
        : path_(std::move(path)), then_(std::move(then)) {
        // Connected by name through SLOT(), so the signature of completed() must stay in step with
        // this text.
        QDBusConnection::sessionBus().connect(kServiceName, path_, kPromptInterface, QStringLiteral("Completed"), this,
                                              SLOT(completed(bool, QDBusVariant)));
        // The waiter is the timer's context object, so a waiter deleted earlier takes the pending
        // timeout with it.
        QTimer::singleShot(kAnswerLimitMs, this, [this] { answer(false, {}); });
    }

public Q_SLOTS:
    // The signal says whether the prompt was dismissed, the callback whether it was done, hence
    // the negation.
    void completed(bool dismissed, const QDBusVariant& result) { answer(!dismissed, result); }

public:
    void answer(bool done, const QDBusVariant& result) {
        // An empty callback marks a waiter that has already answered. Signal, timeout and a failed
        // Prompt call can arrive in any order, and the later ones stop here.
        if (!then_) return;
        auto then = std::move(then_);
        then_ = nullptr;
        QDBusConnection::sessionBus().disconnect(kServiceName, path_, kPromptInterface, QStringLiteral("Completed"),
                                                 this, SLOT(completed(bool, QDBusVariant)));
        // Deletion is deferred because this may be running inside the waiter's own slot or timer.
        // The callback was moved to a local, so it does not depend on the waiter.
        deleteLater();
        then(done, result);
    }

private:
    QString path_;
    std::function<void(bool, const QDBusVariant&)> then_;
};

void registerTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        qDBusRegisterMetaType<Secret>();
        qDBusRegisterMetaType<Attributes>();
    });
}

// Without a bus the callback runs before call() returns; otherwise it runs later from the event
// loop. Callers must be ready for both.
void call(const QString& path, const char* interface, const char* method, const QVariantList& arguments, Reply then) {
    const QDBusMessage message = methodCall(path, interface, method, arguments);
    if (!busAnswers()) return then(message.createErrorReply(QDBusError::Disconnected, QStringLiteral("no session bus")));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return then(message.createErrorReply(QDBusError::Disconnected, QStringLiteral("no session bus")));
    // The watcher has no parent and deletes itself once finished; a timeout arrives as an error
    // reply too.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, kAnswerLimitMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [then = std::move(then)](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        then(w->reply());
    });
}

void tell(const QString& path, const char* interface, const char* method, const QVariantList& arguments) {
    if (!busAnswers()) return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) bus.send(methodCall(path, interface, method, arguments));
}

void prompt(const QDBusObjectPath& path, std::function<void(bool done, const QDBusVariant& result)> then) {
    // No prompt is needed, so the callback runs at once with an empty result.
    if (isNone(path)) {
        then(true, {});
        return;
    }
    // Listening before the prompt is shown: a prompt may complete at once.
    // The waiter may be gone by the time the prompt's own reply comes (its limit passed first).
    QPointer<PromptWaiter> waiter = new PromptWaiter(path.path(), std::move(then));
    // A successful reply only means that the prompt was accepted, so the waiter goes on waiting
    // for Completed. The limit runs from the waiter's creation and so covers this call as well as
    // the user's answer.
    call(path.path(), "org.freedesktop.Secret.Prompt", "Prompt", {QString()}, [waiter](const QDBusMessage& reply) {
        if (waiter && reply.type() == QDBusMessage::ErrorMessage) waiter->answer(false, {});
    });
}

QDBusObjectPath pathAt(const QDBusMessage& reply, int index) {
    const QList<QVariant> args = reply.arguments();
    // A missing argument gives an empty path, which isNone() counts as no object.
    if (index >= args.size()) return {};
    return args[index].value<QDBusObjectPath>();
}

QList<QDBusObjectPath> pathsAt(const QDBusMessage& reply, int index) {
    const QList<QVariant> args = reply.arguments();
    // QtDBus leaves arrays of object paths packed in a QDBusArgument; anything else gives an empty
    // list.
    if (index >= args.size() || !args[index].canConvert<QDBusArgument>()) return {};
    return qdbus_cast<QList<QDBusObjectPath>>(args[index]);
}

QList<QDBusObjectPath> pathsIn(const QDBusVariant& value) {
    const QVariant v = value.variant();
    if (!v.canConvert<QDBusArgument>()) return {};
    return qdbus_cast<QList<QDBusObjectPath>>(v);
}

std::optional<Secret> secretAt(const QDBusMessage& reply, int index) {
    const QList<QVariant> args = reply.arguments();
    if (index >= args.size() || !args[index].canConvert<QDBusArgument>()) return std::nullopt;
    const auto arg = args[index].value<QDBusArgument>();
    // The signature is checked first because the extraction operator reads the four fields without
    // checking their types.
    if (arg.currentSignature() != QStringLiteral("(oayays)")) return std::nullopt;
    return qdbus_cast<Secret>(arg);
}

Attributes attributesIn(const QDBusMessage& propertyReply) {
    const QList<QVariant> args = propertyReply.arguments();
    if (args.isEmpty()) return {};
    // Properties.Get wraps its value in a variant, so there is one more layer to open than in the
    // other replies.
    const QVariant v = args[0].value<QDBusVariant>().variant();
    if (!v.canConvert<QDBusArgument>()) return {};
    const auto arg = v.value<QDBusArgument>();
    if (arg.currentSignature() != QStringLiteral("a{ss}")) return {};
    return qdbus_cast<Attributes>(arg);
}

bool isNone(const QDBusObjectPath& path) { return path.path().isEmpty() || path.path() == QStringLiteral("/"); }

}  // namespace motor::secure::keychain::service

#include "service_calls.moc"
