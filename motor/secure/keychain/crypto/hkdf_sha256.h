#pragma once
// HKDF (RFC 5869) on HMAC-SHA256: the Secret Service's session key comes from the shared
// Diffie-Hellman number through it.
#include <QByteArray>

namespace motor::secure::keychain::crypto {

// `length` bytes (at most 255 · 32) of key from `secret`; an empty salt stands for 32 zero bytes.
QByteArray hkdfSha256(const QByteArray& secret, const QByteArray& salt, const QByteArray& info, int length);

}  // namespace motor::secure::keychain::crypto
