/*
 * Stretches a secret into key bytes with HMAC-SHA256: the salt keys a hash of the secret, and that
 * hash keys a chain of 32-byte blocks.
 */
#include "motor/secure/keychain/crypto/hkdf_sha256.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>

namespace motor::secure::keychain::crypto {

QByteArray hkdfSha256(const QByteArray& secret, const QByteArray& salt, const QByteArray& info, int length) {
    constexpr int kHashLength = 32;
    // The block counter is one byte, so 255 blocks is the ceiling.
    if (length < 0 || length > 255 * kHashLength) return {};
    const QByteArray pseudoRandomKey = QMessageAuthenticationCode::hash(
        secret, salt.isEmpty() ? QByteArray(kHashLength, '\0') : salt, QCryptographicHash::Sha256);
    QByteArray out, block;
    for (int counter = 1; out.size() < length; ++counter) {
        QMessageAuthenticationCode mac(QCryptographicHash::Sha256, pseudoRandomKey);
        // Empty in the first round; a length of 40 takes two rounds and drops 24 bytes.
        mac.addData(block);
        mac.addData(info);
        const char c = static_cast<char>(counter);
        mac.addData(&c, 1);
        block = mac.result();
        out.append(block);
    }
    out.truncate(length);
    return out;
}

}  // namespace motor::secure::keychain::crypto
