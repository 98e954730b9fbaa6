#pragma once
// The Secret Service's D-Bus calls (org.freedesktop.secrets on the session bus) as the keychain
// jobs make them: asynchronous, each answered once on the calling thread, bounded in time.
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMap>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace motor::secure::keychain::service {

// How long a call or a prompt may take: as long as a read of the app waits for its answer.
inline constexpr int kAnswerLimitMs = 5000;

inline constexpr const char* kServiceInterface = "org.freedesktop.Secret.Service";
inline constexpr const char* kCollectionInterface = "org.freedesktop.Secret.Collection";
inline constexpr const char* kItemInterface = "org.freedesktop.Secret.Item";
inline constexpr const char* kSessionInterface = "org.freedesktop.Secret.Session";
inline constexpr const char* kServicePath = "/org/freedesktop/secrets";

using Attributes = QMap<QString, QString>;

// A secret as the bus carries it, (oayays).
struct Secret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

// Registers the types above with QtDBus (once per process; any thread).
void registerTypes();

// The reply of a call, or its error (type ErrorMessage: the service refused, is absent, or did
// not answer within the limit).
using Reply = std::function<void(const QDBusMessage& reply)>;
void call(const QString& path, const char* interface, const char* method, const QVariantList& arguments, Reply then);
// Sends a call whose answer nobody waits for.
void tell(const QString& path, const char* interface, const char* method, const QVariantList& arguments);

// A prompt ("/" needs none, then is called at once): shown, and its Completed signal awaited.
// Dismissed or not completed within the limit, done is false.
void prompt(const QDBusObjectPath& path, std::function<void(bool done, const QDBusVariant& result)> then);

// Reply readers: argument `index` as its D-Bus type, or an empty value when it is not one.
QDBusObjectPath pathAt(const QDBusMessage& reply, int index);
QList<QDBusObjectPath> pathsAt(const QDBusMessage& reply, int index);
QList<QDBusObjectPath> pathsIn(const QDBusVariant& value);
std::optional<Secret> secretAt(const QDBusMessage& reply, int index);
Attributes attributesIn(const QDBusMessage& propertyReply);

bool isNone(const QDBusObjectPath& path);  // "/" or empty: no object

}  // namespace motor::secure::keychain::service

Q_DECLARE_METATYPE(motor::secure::keychain::service::Secret)
