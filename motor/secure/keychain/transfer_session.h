#pragma once
// A Secret Service session: the secrets of one job travel in it, encrypted with the
// "dh-ietf1024-sha256-aes128-cbc-pkcs7" algorithm, or in the clear only when the service refuses
// that algorithm. Closed on the service when the last holder lets it go.
#include <QByteArray>
#include <QDBusObjectPath>
#include <functional>
#include <memory>
#include <optional>

#include "motor/secure/keychain/service_calls.h"

namespace motor::secure::keychain {

class TransferSession {
public:
    TransferSession(QDBusObjectPath path, std::optional<QByteArray> key);
    ~TransferSession();
    TransferSession(const TransferSession&) = delete;
    TransferSession& operator=(const TransferSession&) = delete;

    const QDBusObjectPath& path() const { return path_; }
    service::Secret seal(const QByteArray& plain) const;
    // None when the secret is not of this session or does not decrypt.
    std::optional<QByteArray> unseal(const service::Secret& secret) const;

private:
    QDBusObjectPath path_;
    std::optional<QByteArray> key_;  // none: the plain algorithm
};

// Opens one; null when the service did not answer or refused both algorithms.
void openSession(std::function<void(std::shared_ptr<TransferSession>)> then);

}  // namespace motor::secure::keychain
