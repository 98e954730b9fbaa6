#include "motor/secure/keychain/crypto/transfer_cipher.h"

#include <QRandomGenerator>

#include "motor/secure/keychain/crypto/aes128.h"
#include "motor/secure/keychain/crypto/big_number.h"
#include "motor/secure/keychain/crypto/hkdf_sha256.h"

namespace motor::secure::keychain::crypto {
namespace {

void wipe(QByteArray& bytes) {
    volatile char* p = bytes.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) p[i] = 0;
}

QByteArray withoutLeadingZeros(QByteArray number) {
    qsizetype zeros = 0;
    while (zeros + 1 < number.size() && number[zeros] == '\0') ++zeros;
    return number.mid(zeros);
}

}  // namespace

const QByteArray& ietf1024Prime() {
    static const QByteArray prime = QByteArray::fromHex(
        "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
        "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
        "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE65381FFFFFFFFFFFFFFFF");
    return prime;
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

// 256 random bits: twice the strength of the 1024-bit group itself (about 80 bits), and a
// quarter of the work of a private number as long as the prime.
KeyExchange::KeyExchange() : private_(randomBytes(32)) {}

KeyExchange::KeyExchange(QByteArray privateNumber) : private_(std::move(privateNumber)) {}

KeyExchange::~KeyExchange() { wipe(private_); }

QByteArray KeyExchange::publicKey() const {
    return withoutLeadingZeros(modPow(QByteArray(1, '\2'), private_, ietf1024Prime()));
}

std::optional<QByteArray> KeyExchange::sessionKey(const QByteArray& peerPublicKey) const {
    // 0, 1 and p-1 (and anything not below p) would make the shared number known to anyone.
    QByteArray pMinusOne = ietf1024Prime();
    pMinusOne.back() = static_cast<char>(pMinusOne.back() - 1);
    if (compare(peerPublicKey, QByteArray(1, '\1')) <= 0 || compare(peerPublicKey, pMinusOne) >= 0) return std::nullopt;
    // The shared number as long as the prime, leading zeros kept: the service derives from that.
    QByteArray shared = modPow(peerPublicKey, private_, ietf1024Prime());
    QByteArray key = hkdfSha256(shared, {}, {}, 16);
    wipe(shared);
    return key;
}

SealedSecret seal(const QByteArray& sessionKey, const QByteArray& plain) {
    SealedSecret sealed;
    sealed.iv = randomBytes(16);
    sealed.value = encryptCbc(sessionKey, sealed.iv, plain);
    return sealed;
}

std::optional<QByteArray> open(const QByteArray& sessionKey, const SealedSecret& sealed) {
    return decryptCbc(sessionKey, sealed.iv, sealed.value);
}

}  // namespace motor::secure::keychain::crypto
