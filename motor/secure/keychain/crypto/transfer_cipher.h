#pragma once
// The Secret Service session algorithm "dh-ietf1024-sha256-aes128-cbc-pkcs7": a Diffie-Hellman
// exchange on the 1024-bit MODP group of RFC 2409 (generator 2), HKDF-SHA256 without salt or
// info from the shared number to an AES-128 key, and each secret sent AES-128-CBC with PKCS#7
// padding under a fresh random IV.
#include <QByteArray>
#include <optional>

namespace motor::secure::keychain::crypto {

inline constexpr const char* kTransferAlgorithm = "dh-ietf1024-sha256-aes128-cbc-pkcs7";

// The group's prime, big-endian.
const QByteArray& ietf1024Prime();

// One side of the exchange.
class KeyExchange {
public:
    // A fresh private number from the system's random source.
    KeyExchange();
    // A given private number (tests: both sides of an exchange).
    explicit KeyExchange(QByteArray privateNumber);
    ~KeyExchange();
    KeyExchange(const KeyExchange&) = delete;
    KeyExchange& operator=(const KeyExchange&) = delete;

    // 2^private mod p, big-endian without leading zeros, as the service takes it.
    QByteArray publicKey() const;
    // The 16-byte session key shared with the peer whose public key this is; none when the key
    // is not a number in [2, p-2] (a peer that could force the shared number).
    std::optional<QByteArray> sessionKey(const QByteArray& peerPublicKey) const;

private:
    QByteArray private_;
};

struct SealedSecret {
    QByteArray iv;     // the secret's parameters on the bus
    QByteArray value;  // its ciphertext
};

SealedSecret seal(const QByteArray& sessionKey, const QByteArray& plain);
// None when the IV, the length or the padding is wrong (a wrong key, most likely).
std::optional<QByteArray> open(const QByteArray& sessionKey, const SealedSecret& sealed);

// Random bytes from the system's source.
QByteArray randomBytes(int count);

}  // namespace motor::secure::keychain::crypto
