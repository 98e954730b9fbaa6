/*
 * Speaks the Secret Service protocol over the process's session bus, within one session that the
 * constructor opens and the destructor closes. Requests go through one blocking helper that hands
 * back the reply or the error as a message, and the public methods judge success from its type or
 * arguments. Creating and reading items both pass the session's path along, so they depend on the
 * constructor having obtained it. Since Qt keeps a single session bus connection per process, the
 * bus address has to be in the environment before the first client is built.
 */
#pragma once
// A small Secret Service client of the tests' own, on blocking QtDBus calls and apart from the
// keychain module's code: it makes and inspects items as any other program on the desktop would.
// For the test programs that link Qt DBus (tests/motor/secure).
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

namespace obrix_test {

class SecretServiceClient {
public:
    using Attributes = QMap<QString, QString>;
    struct Item {
        QString path, label, contentType;
        Attributes attributes;
        QByteArray value;
    };

    SecretServiceClient() {
        // QtDBus can only marshal a custom type once it is registered, so this comes before any
        // call that carries attributes.
        qDBusRegisterMetaType<Attributes>();
        QDBusMessage reply = call(kServicePath, kService, "OpenSession",
                                  {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))});
        // A good reply holds the algorithm's output and the session path. An error reply does not
        // have two arguments, so session_ stays empty and connected() is false.
        if (reply.arguments().size() == 2) session_ = reply.arguments()[1].value<QDBusObjectPath>();
    }
    ~SecretServiceClient() {
        if (connected()) call(session_.path(), "org.freedesktop.Secret.Session", "Close", {});
    }

    bool connected() const { return !session_.path().isEmpty(); }

    QDBusObjectPath defaultCollection() {
        // When no collection has the alias, the service answers with the path "/", which is valid
        // but names no collection; a failed call gives an empty path instead.
        QDBusReply<QDBusObjectPath> reply = call(kServicePath, kService, "ReadAlias", {QStringLiteral("default")});
        return reply.isValid() ? reply.value() : QDBusObjectPath();
    }

    // An item in the default collection, its secret sent in the clear; whether it was made.
    bool create(const QString& label, const Attributes& attributes, const QByteArray& value,
                const QString& contentType) {
        QVariantMap properties{{QStringLiteral("org.freedesktop.Secret.Item.Label"), label},
                               {QStringLiteral("org.freedesktop.Secret.Item.Attributes"), QVariant::fromValue(attributes)}};
        QDBusArgument secret;
        secret.beginStructure();
        // The order is fixed by the protocol's secret structure: session, parameters, value,
        // content type. The parameters are empty because a plain session encrypts nothing.
        secret << session_ << QByteArray() << value << contentType;
        secret.endStructure();
        QDBusMessage reply = call(defaultCollection().path(), "org.freedesktop.Secret.Collection", "CreateItem",
                                  {properties, QVariant::fromValue(secret), true});
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // The unlocked items whose attributes hold these, with their secrets.
    std::vector<Item> find(const Attributes& attributes) {
        std::vector<Item> items;
        QDBusMessage reply = call(kServicePath, kService, "SearchItems", {QVariant::fromValue(attributes)});
        // The two results are the unlocked and the locked matches, and only the first list is read
        // below.
        if (reply.arguments().size() != 2) return items;
        for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(reply.arguments()[0])) {
            Item found{path.path(), property(path, "Label").toString(), {}, {}, {}};
            // A map arrives still marshalled, so it needs qdbus_cast where the label only needs
            // toString().
            found.attributes = qdbus_cast<Attributes>(property(path, "Attributes"));
            QDBusMessage secret = call(path.path(), kItem, "GetSecret", {QVariant::fromValue(session_)});
            if (!secret.arguments().isEmpty()) {
                const auto arg = secret.arguments()[0].value<QDBusArgument>();
                QDBusObjectPath session;
                QByteArray parameters;
                arg.beginStructure();
                // Reads in the same order as create() writes; session and parameters are taken
                // only to get past them to the value.
                arg >> session >> parameters >> found.value >> found.contentType;
                arg.endStructure();
            }
            items.push_back(found);
        }
        return items;
    }

    void removeAll(const Attributes& attributes) {
        // The search is complete before the first deletion, and locked matches stay, as find()
        // does not return them.
        for (const Item& item : find(attributes))
            call(item.path, kItem, "Delete", {});
    }

    // Locks the default collection (the service needs no prompt for that); whether it is locked.
    bool lockDefault() {
        QDBusMessage reply = call(kServicePath, kService, "Lock",
                                  {QVariant::fromValue(QList<QDBusObjectPath>{defaultCollection()})});
        return reply.type() == QDBusMessage::ReplyMessage;
    }

private:
    static constexpr const char* kServicePath = "/org/freedesktop/secrets";
    static constexpr const char* kService = "org.freedesktop.Secret.Service";
    static constexpr const char* kItem = "org.freedesktop.Secret.Item";

    static QDBusMessage call(const QString& path, const char* interface, const char* method, const QVariantList& args) {
        QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.secrets"), path,
                                                              QString::fromLatin1(interface), QString::fromLatin1(method));
        message.setArguments(args);
        // Blocks without turning the event loop, so objects living in the calling thread are not
        // served until the reply or a timeout arrives.
        return QDBusConnection::sessionBus().call(message);
    }
    static QVariant property(const QDBusObjectPath& item, const char* name) {
        QDBusMessage reply = call(item.path(), "org.freedesktop.DBus.Properties", "Get",
                                  {QString::fromLatin1(kItem), QString::fromLatin1(name)});
        // Get wraps the property in a D-Bus variant, which is taken off here; an empty reply
        // becomes an invalid QVariant, read by find() as an empty label or map.
        return reply.arguments().isEmpty() ? QVariant() : reply.arguments()[0].value<QDBusVariant>().variant();
    }

    QDBusObjectPath session_;
};

}  // namespace obrix_test
