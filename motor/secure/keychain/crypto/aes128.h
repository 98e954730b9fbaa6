#pragma once
// AES-128 (FIPS-197) and its CBC mode with PKCS#7 padding, the cipher the Secret Service's
// "dh-ietf1024-sha256-aes128-cbc-pkcs7" session carries secrets in.
#include <QByteArray>
#include <array>
#include <cstdint>
#include <optional>

namespace motor::secure::keychain::crypto {

using Block = std::array<uint8_t, 16>;

class Aes128 {
public:
    explicit Aes128(const Block& key);
    ~Aes128();
    Aes128(const Aes128&) = delete;
    Aes128& operator=(const Aes128&) = delete;

    Block encrypt(const Block& plain) const;
    Block decrypt(const Block& cipher) const;

private:
    std::array<Block, 11> roundKeys_;
};

// key and iv are 16 bytes each (otherwise nothing: empty, or none).
QByteArray encryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& plain);
// None when the text is not whole blocks or its padding is not PKCS#7's.
std::optional<QByteArray> decryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher);

}  // namespace motor::secure::keychain::crypto
