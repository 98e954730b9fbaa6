/*
 * Asks the secret service for a session in one asynchronous call and turns the reply into a shared
 * TransferSession or null. openSession offers a public key first; a reply with a path and a usable
 * key gives a session that encrypts in seal and decrypts in unseal. Only a NotSupported error
 * leads on to openPlain, whose session has no key and passes values through unchanged. The object
 * owns the service's session: its destructor sends the Close.
 */
#include "motor/secure/keychain/transfer_session.h"

#include "motor/secure/keychain/crypto/transfer_cipher.h"
#include "motor/secure/keychain/engine_calls.h"
#include "motor/secure/keychain/stored_form.h"

namespace motor::secure::keychain {
namespace {

namespace crypto = keychain::crypto;

void openPlain(std::function<void(std::shared_ptr<TransferSession>)> then) {
    service::call(QString::fromLatin1(service::kServicePath), service::kServiceInterface, "OpenSession",
                  {QStringLiteral("plain"), QVariant::fromValue(QDBusVariant(QString()))},
                  [then = std::move(then)](const QDBusMessage& reply) {
                      const QDBusObjectPath path = service::pathAt(reply, 1);
                      if (reply.type() == QDBusMessage::ErrorMessage || service::isNone(path)) return then(nullptr);
                      then(std::make_shared<TransferSession>(path, std::nullopt));
                  });
}

}  // namespace

TransferSession::TransferSession(QDBusObjectPath path, std::optional<QByteArray> key)
    : path_(std::move(path)), key_(std::move(key)) {}

TransferSession::~TransferSession() {
    if (key_) key_->fill('\0');
    service::tell(path_.path(), service::kSessionInterface, "Close", {});
}

service::Secret TransferSession::seal(const QByteArray& plain) const {
    service::Secret secret{path_, {}, plain, QString::fromLatin1(stored::kContentType)};
    if (key_) {
        crypto::SealedSecret sealed = crypto::seal(*key_, plain);
        secret.parameters = sealed.iv;
        secret.value = sealed.value;
    }
    return secret;
}

std::optional<QByteArray> TransferSession::unseal(const service::Secret& secret) const {
    // Checked before the key, so a plain session also turns away a secret that belongs to another
    // session.
    if (secret.session != path_) return std::nullopt;
    if (!key_) return secret.value;
    return crypto::open(*key_, {secret.parameters, secret.value});
}

void openSession(std::function<void(std::shared_ptr<TransferSession>)> then) {
    // Shared with the reply handler, because the key pair must outlive this function: the session
    // key is derived from it only when the reply arrives.
    auto exchange = std::make_shared<crypto::KeyExchange>();
    service::call(
        QString::fromLatin1(service::kServicePath), service::kServiceInterface, "OpenSession",
        {QString::fromLatin1(crypto::kTransferAlgorithm), QVariant::fromValue(QDBusVariant(exchange->publicKey()))},
        [exchange, then = std::move(then)](const QDBusMessage& reply) mutable {
            if (reply.type() == QDBusMessage::ErrorMessage) {
                // Other errors end in null instead of falling back, so a passing failure does not
                // cause secrets to travel unencrypted.
                if (reply.errorName() != QStringLiteral("org.freedesktop.DBus.Error.NotSupported")) return then(nullptr);
                engine().note("secure storage: the secret service refused encrypted sessions; secrets travel unencrypted on the session bus");
                return openPlain(std::move(then));
            }
            const QDBusObjectPath path = service::pathAt(reply, 1);
            const QList<QVariant> args = reply.arguments();
            const QVariant output = args.isEmpty() ? QVariant() : args[0].value<QDBusVariant>().variant();
            std::optional<QByteArray> key;
            // An output of another type leaves key empty, which counts as a failed exchange below.
            if (output.typeId() == QMetaType::QByteArray) key = exchange->sessionKey(output.toByteArray());
            if (service::isNone(path) || !key) {
                // The service may have opened a session although no key came of it; no
                // TransferSession will exist to close it, so it is closed here.
                if (!service::isNone(path)) service::tell(path.path(), service::kSessionInterface, "Close", {});
                return then(nullptr);
            }
            then(std::make_shared<TransferSession>(path, std::move(key)));
        });
}

}  // namespace motor::secure::keychain
