/*
 * Answers Secret Service calls from a handful of public fields that a test sets beforehand and
 * reads afterwards. One handler takes the calls for the whole object tree and chooses by method
 * name, without looking at the path called. A locked item goes through SearchItems, Unlock and
 * Prompt, and a Completed signal then tells the caller whether GetSecret will work. CreateItem and
 * Delete change the same fields, so a test sees at once what a client stored.
 */
#pragma once
// A Secret Service of the tests' own on a private bus (tests/support/private_bus.h), for what a
// real keyring does not let a test provoke: a service that refuses encrypted sessions, and an
// item whose unlocking prompt is completed or dismissed. One collection, one item at most;
// sessions are "plain" only. For the test programs that link Qt DBus (tests/motor/secure).
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMap>
#include <QString>
#include <QTimer>

namespace obrix_test {

// As a virtual object it is registered once for a path and everything below it, so the session,
// collection, item and prompt paths need no objects of their own.
class FakeSecretService : public QDBusVirtualObject {
public:
    using Attributes = QMap<QString, QString>;

    // What the service does.
    bool locked = false;           // the item starts locked; unlocking it needs a prompt
    // A dismissed prompt leaves the item locked, so the next Unlock offers a prompt again.
    bool dismissPrompts = false;   // the user dismisses every prompt
    // The item, when there is one.
    bool hasItem = false;
    // CreateItem replaces the whole map. A test that sets hasItem itself fills this too, or
    // searches by attribute will not match.
    Attributes attributes;
    QByteArray value;
    QString label;
    // Counts Prompt calls as they arrive, before the answer, dismissed or not.
    int promptsShown = 0;

    explicit FakeSecretService(const QString& busAddress)
        : bus_(QDBusConnection::connectToBus(busAddress, QStringLiteral("fake-secret-service"))) {
        // Qt DBus can only read or write this map type in a message once it is registered.
        qDBusRegisterMetaType<Attributes>();
        // The object comes before the name, so a client that sees the name finds something behind
        // it. If the object fails, the name is not claimed.
        registered_ = bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/secrets"), this,
                                                 QDBusConnection::SubPath) &&
                      bus_.registerService(QStringLiteral("org.freedesktop.secrets"));
    }
    ~FakeSecretService() override {
        // Taken down in the reverse order: the name goes first, so new callers no longer find the
        // service.
        bus_.unregisterService(QStringLiteral("org.freedesktop.secrets"));
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/secrets"), QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-secret-service"));
    }

    // False when either the path or the name could not be registered.
    bool registered() const { return registered_; }

    QString introspect(const QString&) const override { return {}; }

    // Returning true tells Qt that the message was handled. Each branch sends its own reply or
    // error first, so no caller is left waiting for a timeout.
    bool handleMessage(const QDBusMessage& m, const QDBusConnection& connection) override {
        const QString member = m.member();
        const QList<QVariant> args = m.arguments();
        // Both helpers return true so that a branch can send and leave in one statement.
        auto reply = [&](const QList<QVariant>& out) { connection.send(m.createReply(out)); return true; };
        auto fail = [&](const char* name) { connection.send(m.createErrorReply(QString::fromLatin1(name), {})); return true; };
        // The protocol writes "no object" as the path "/"; as a prompt it means that none is
        // needed.
        const QDBusObjectPath none(QStringLiteral("/"));
        if (member == QStringLiteral("OpenSession")) {
            // A client that asks for an encrypted session first is refused here and has to ask
            // again for "plain".
            if (args.value(0).toString() != QStringLiteral("plain")) return fail("org.freedesktop.DBus.Error.NotSupported");
            return reply({QVariant::fromValue(QDBusVariant(QString())), QVariant::fromValue(QDBusObjectPath(kSession))});
        }
        if (member == QStringLiteral("Close")) return reply({});
        if (member == QStringLiteral("ReadAlias")) return reply({QVariant::fromValue(QDBusObjectPath(kCollection))});
        if (member == QStringLiteral("SearchItems")) {
            const auto wanted = qdbus_cast<Attributes>(args.value(0));
            QList<QDBusObjectPath> found;
            // The item must carry each wanted attribute, but may have more. With {a: 1, b: 2}
            // stored, {a: 1} matches and {a: 2} does not; an empty query matches any item.
            bool matches = hasItem;
            for (auto it = wanted.begin(); it != wanted.end(); ++it) matches = matches && attributes.value(it.key()) == it.value();
            if (matches) found << QDBusObjectPath(kItem);
            const QList<QDBusObjectPath> empty;
            // The reply has two lists, unlocked then locked, and a match goes into exactly one of
            // them.
            return reply({QVariant::fromValue(locked ? empty : found), QVariant::fromValue(locked ? found : empty)});
        }
        if (member == QStringLiteral("Unlock")) {
            // With nothing locked, the paths asked for come back as unlocked and there is no
            // prompt.
            if (!locked) return reply({args.value(0), QVariant::fromValue(none)});
            return reply({QVariant::fromValue(QList<QDBusObjectPath>()), QVariant::fromValue(QDBusObjectPath(kPrompt))});
        }
        if (member == QStringLiteral("Prompt")) {
            // The call is answered at once and the outcome follows 20 ms later as a signal, so the
            // caller needs a running event loop. The timer is tied to this object and is dropped
            // with it.
            ++promptsShown;
            reply({});
            // The user answers a moment later.
            QTimer::singleShot(20, this, [this] {
                // The lock opens before the signal goes out, so a caller that fetches the secret
                // on Completed finds it readable.
                if (!dismissPrompts) locked = false;
                QDBusMessage completed = QDBusMessage::createSignal(kPrompt, QStringLiteral("org.freedesktop.Secret.Prompt"),
                                                                    QStringLiteral("Completed"));
                const QList<QDBusObjectPath> unlocked =
                    dismissPrompts ? QList<QDBusObjectPath>() : QList<QDBusObjectPath>{QDBusObjectPath(kItem)};
                // The signal carries the dismissed flag and a variant with the unlocked paths, an
                // empty list after a dismissal.
                completed << dismissPrompts << QVariant::fromValue(QDBusVariant(QVariant::fromValue(unlocked)));
                bus_.send(completed);
            });
            return true;
        }
        // The second argument of Get is the property name. Other properties fall through to the
        // unknown method error.
        if (member == QStringLiteral("Get") && args.value(1).toString() == QStringLiteral("Attributes"))
            return reply({QVariant::fromValue(QDBusVariant(QVariant::fromValue(attributes)))});
        if (member == QStringLiteral("GetSecret")) {
            if (locked) return fail("org.freedesktop.Secret.Error.IsLocked");
            QDBusArgument secret;
            // The four fields travel as one structure in this fixed order: session, parameters,
            // value, content type. Parameters are empty because a plain session does not encrypt.
            secret.beginStructure();
            secret << QDBusObjectPath(kSession) << QByteArray() << value << QStringLiteral("text/plain");
            secret.endStructure();
            return reply({QVariant::fromValue(secret)});
        }
        // There is room for one item, so creating another overwrites it. The locked flag stays as
        // it was.
        if (member == QStringLiteral("CreateItem")) {
            const QVariantMap properties = qdbus_cast<QVariantMap>(args.value(0));
            label = properties.value(QStringLiteral("org.freedesktop.Secret.Item.Label")).toString();
            // A map inside a variant arrives still packed, so it takes qdbus_cast to unpack it.
            attributes = qdbus_cast<Attributes>(properties.value(QStringLiteral("org.freedesktop.Secret.Item.Attributes")));
            const auto secret = args.value(1).value<QDBusArgument>();
            QDBusObjectPath session;
            QByteArray parameters;
            QString contentType;
            secret.beginStructure();
            // Read in the order in which GetSecret writes. The value goes straight into the field
            // and the other three are dropped.
            secret >> session >> parameters >> value >> contentType;
            secret.endStructure();
            hasItem = true;
            return reply({QVariant::fromValue(QDBusObjectPath(kItem)), QVariant::fromValue(none)});
        }
        if (member == QStringLiteral("Delete")) {
            // Only the flag changes; label, attributes and value keep their last contents for the
            // test to read.
            hasItem = false;
            return reply({QVariant::fromValue(none)});
        }
        return fail("org.freedesktop.DBus.Error.UnknownMethod");
    }

private:
    // These paths lie under the registered one, which is what brings calls on them to
    // handleMessage.
    static inline const QString kSession = QStringLiteral("/org/freedesktop/secrets/session/1");
    static inline const QString kCollection = QStringLiteral("/org/freedesktop/secrets/collection/login");
    static inline const QString kItem = QStringLiteral("/org/freedesktop/secrets/collection/login/1");
    static inline const QString kPrompt = QStringLiteral("/org/freedesktop/secrets/prompt/1");

    QDBusConnection bus_;
    bool registered_ = false;
};

}  // namespace obrix_test
