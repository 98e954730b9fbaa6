// The keychain's transfer cipher against published vectors (FIPS-197, NIST SP 800-38A,
// RFC 5869) and against figures computed apart (Python's pow and hmac).
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "motor/secure/keychain/crypto/aes128.h"
#include "motor/secure/keychain/crypto/big_number.h"
#include "motor/secure/keychain/crypto/hkdf_sha256.h"
#include "motor/secure/keychain/crypto/transfer_cipher.h"

namespace {

namespace crypto = motor::secure::keychain::crypto;

// fromHex skips characters that are not hex digits instead of failing, so a mistyped vector shows
// up as a failed comparison, not as an error here.
QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

// std::copy writes as many bytes as the text holds, with no check against the block's size, so the
// text must not be longer than 32 hex digits. A shorter one leaves the rest of the block at zero.
crypto::Block block(const char* text) {
    const QByteArray bytes = hex(text);
    crypto::Block b{};
    std::copy(bytes.begin(), bytes.end(), b.begin());
    return b;
}

TEST(KeychainCrypto, Aes128MatchesFips197) {
    // FIPS-197 appendix C.1, and appendix B's key with its example.
    struct Case {
        const char *key, *plain, *cipher;
    };
    const std::vector<Case> cases = {
        {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734", "3925841d02dc09fbdc118597196a0b32"},
    };
    for (const auto& c : cases) {
        const crypto::Aes128 aes(block(c.key));
        // Each direction is held against the published figure, not against the other's result,
        // since an error shared by encrypt and decrypt would cancel out in a round trip.
        EXPECT_EQ(aes.encrypt(block(c.plain)), block(c.cipher)) << c.key;
        EXPECT_EQ(aes.decrypt(block(c.cipher)), block(c.plain)) << c.key;
    }
}

TEST(KeychainCrypto, CbcChainsBlocksAndPadsWithPkcs7) {
    // NIST SP 800-38A F.2.1 (CBC-AES128), its first two blocks; PKCS#7 then adds a whole block.
    const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c"), iv = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const QByteArray sealed = crypto::encryptCbc(key, iv, plain);
    ASSERT_EQ(sealed.size(), 48);
    // Only the first 32 bytes have a published counterpart. The last 16 are the encrypted padding
    // block, which the decryption below checks by having to remove it.
    EXPECT_EQ(sealed.left(32).toHex(), "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2");
    EXPECT_EQ(crypto::decryptCbc(key, iv, sealed), plain);

    // Every length round-trips, the bytes no text holds included.
    for (int length : {0, 1, 15, 16, 17, 31, 32, 33}) {
        QByteArray bytes(length, '\0');
        // Alternating bytes make odd lengths end in 0x00 and even ones in 0xff, so removing the
        // padding must go by its count and not by trimming zeros.
        for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>(i % 2 ? 0xff : 0x00);
        const QByteArray c = crypto::encryptCbc(key, iv, bytes);
        // Padding adds 1 to 16 bytes, never none: 0 and 15 give 16, 16 gives 32, and 33 gives 48.
        EXPECT_EQ(c.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(crypto::decryptCbc(key, iv, c), bytes) << length;
    }
}

TEST(KeychainCrypto, CbcRefusesWhatIsNotItsOwn) {
    const QByteArray key = hex("2b7e151628aed2a6abf7158809cf4f3c"), iv = hex("000102030405060708090a0b0c0d0e0f");
    // The 8 bytes of text take 8 of padding, so the sealed form is one block of 16 and cutting it
    // to 15 below leaves no whole block.
    const QByteArray sealed = crypto::encryptCbc(key, iv, "Clave123");
    QByteArray otherKey = key;
    // One flipped bit (0x2b becomes 0x2a) is enough for another key. Key, IV and text are all
    // fixed, so the outcome is the same on every run; changing one of them means checking it
    // again.
    otherKey[0] = static_cast<char>(otherKey[0] ^ 1);
    // A wrong key gives a padding that is PKCS#7's by chance about once in 256 times: this one is not.
    EXPECT_EQ(crypto::decryptCbc(otherKey, iv, sealed), std::nullopt);
    EXPECT_EQ(crypto::decryptCbc(key, iv, sealed.left(15)), std::nullopt) << "not whole blocks";
    EXPECT_EQ(crypto::decryptCbc(key, iv, {}), std::nullopt) << "empty";
    EXPECT_EQ(crypto::decryptCbc(key, iv.left(8), sealed), std::nullopt) << "short IV";
    // encryptCbc reports a refusal as an empty array, not as nullopt. The two cannot be confused,
    // because even an empty text encrypts to 16 bytes.
    EXPECT_EQ(crypto::encryptCbc(key.left(15), iv, "x"), QByteArray()) << "short key";
}

TEST(KeychainCrypto, HkdfSha256MatchesRfc5869) {
    struct Case {
        const char* name;
        QByteArray ikm, salt, info;
        // Output length in bytes. SHA-256 gives 32 at a time, so 42 takes a whole first block and
        // 10 bytes of a second, which covers both the chaining and the cut.
        int length;
        const char* okm;
    };
    const std::vector<Case> cases = {
        {"test case 1", QByteArray(22, '\x0b'), hex("000102030405060708090a0b0c"), hex("f0f1f2f3f4f5f6f7f8f9"), 42,
         "3cb25f25faacd57a90434f64d0362f2a2d2d0a90cf1a5a4c5db02d56ecc4c5bf34007208d5b887185865"},
        {"test case 3, no salt and no info", QByteArray(22, '\x0b'), {}, {}, 42,
         "8da4e775a563c18f715f802a063c5a31b8a11f5c5ee1879ec3454e5f3c738d2d9d201395faa4b61a96c8"},
    };
    for (const auto& c : cases) EXPECT_EQ(crypto::hkdfSha256(c.ikm, c.salt, c.info, c.length).toHex(), c.okm) << c.name;
}

TEST(KeychainCrypto, ModPowOnSmallAndLargeNumbers) {
    // 445 is 0x01bd, and the result keeps its leading zero digit because it is compared as whole
    // bytes.
    EXPECT_EQ(crypto::modPow(hex("04"), hex("0d"), hex("01f1")).toHex(), "01bd");  // 4^13 mod 497 = 445
    // A result of zero is a byte of its own; the empty array is what a refusal gives, as with the
    // even modulus below.
    EXPECT_EQ(crypto::modPow(hex("00"), hex("05"), hex("0b")).toHex(), "00");
    EXPECT_EQ(crypto::modPow(hex("07"), {}, hex("0b")).toHex(), "01") << "x^0";
    // 13 mod 11 is 2, so the base is reduced first and need not be below the modulus.
    EXPECT_EQ(crypto::modPow(hex("0d"), hex("01"), hex("0b")).toHex(), "02") << "a base above the modulus";
    // 2^5 mod 10 does exist (it is 2), but modPow takes odd moduli only, so a caller has to check
    // for the empty array.
    EXPECT_EQ(crypto::modPow(hex("02"), hex("05"), hex("0a")), QByteArray()) << "an even modulus";
    // 3^65537 mod the 1024-bit prime.
    EXPECT_EQ(crypto::modPow(hex("03"), hex("010001"), crypto::ietf1024Prime()).toHex(),
              "123c66c4d2624beafa61ff0a81eb4acbdfe68c885251ca2c7378c4fb08a93a7b8e4545b40ad0d4078e46806c3a7ec82699da79"
              "9cc61fba78214d3bc337f5bda6db67290b9a00a2a1a3e4d24834cbbdf2cc50dc340d7051d698230af58b3d4467f9ed5b62e504"
              "d5b25b9dbf68c5a5a2539a35871fd003622ef6175a6e025d09ae");
}

TEST(KeychainCrypto, KeyExchangeAgreesBothWays) {
    // Fixed private numbers make the public and session keys repeatable, so they can be compared
    // with figures computed elsewhere.
    const crypto::KeyExchange alice(hex(
        "008101820283038404850586068707880889098a0a8b0b8c0c8d0d8e0e8f0f90109111921293139414951596169717981899199a"
        "1a9b1b9c1c9d1d9e1e9f1fa020a121a222a323a424a525a626a727a828a929aa2aab2bac2cad2dae2eaf2fb030b131b232b333b4"
        "34b535b636b737b838b939ba3abb3bbc3cbd3dbe3ebf3fc0"));
    const crypto::KeyExchange bob(hex(
        "6464e565e666e767e868e969ea6aeb6bec6ced6dee6eef6ff070f171f272f373f474f575f676f777f878f979fa7afb7bfc7cfd7d"
        "fe7eff7f80008101820283038404850586068707880889098a0a8b0b8c0c8d0d8e0e8f0f90109111921293139414951596169717"
        "981899199a1a9b1b9c1c9d1d9e1e9f1fa020a121a222a323"));
    EXPECT_EQ(alice.publicKey().toHex(),
              "4654cb335c2ab24986e17c60decedbb0dd030d6188b589e46905697a3f36e299d6562421de54af78ad717d3926e1562791acb3"
              "530c29ec7b7e5da84b68bef7ec98056eb962715645147d84e2520d3fbcb25aec53e7a3d3eb89201da68eb374417fc0fcd967bf"
              "9fe44f1acb0e9024115bc802a34790776d5b37392c040a16c85a");
    // Each side combines its own private number with the other's public one. sessionKey returns an
    // optional, so both must be seen to hold a key before they are dereferenced.
    const auto aliceKey = alice.sessionKey(bob.publicKey()), bobKey = bob.sessionKey(alice.publicKey());
    ASSERT_TRUE(aliceKey && bobKey);
    EXPECT_EQ(*aliceKey, *bobKey);
    // HKDF-SHA256 (no salt, no info) of the shared number written out to the prime's 128 bytes.
    EXPECT_EQ(aliceKey->toHex(), "d7f111f3c678a816bcc3cfc4e71743cf");

    // Two fresh exchanges agree too, and what one seals the other opens.
    const crypto::KeyExchange one, other;
    const auto k1 = one.sessionKey(other.publicKey()), k2 = other.sessionKey(one.publicKey());
    ASSERT_TRUE(k1 && k2);
    EXPECT_EQ(*k1, *k2);
    // The literal is split because \xff would otherwise take the digits after it into the escape.
    // The explicit length, 5 + 1 + 1 + 3 = 10, keeps the text from ending at its NUL.
    const QByteArray secret("Clave\0\xff" "123", 10);
    const crypto::SealedSecret sealed = crypto::seal(*k1, secret);
    EXPECT_EQ(sealed.iv.size(), 16);
    EXPECT_EQ(crypto::open(*k2, sealed), secret);
    // With CBC, the same secret under the same key and IV would give the same ciphertext, which
    // would show that a secret was repeated.
    EXPECT_NE(crypto::seal(*k1, secret).iv, sealed.iv) << "a fresh IV for each secret";
}

TEST(KeychainCrypto, KeyExchangeRefusesPublicKeysThatForceTheSharedNumber) {
    const crypto::KeyExchange side;
    QByteArray pMinusOne = crypto::ietf1024Prime();
    // The prime is odd, so its last byte is at least 1 and taking 1 away never borrows from the
    // byte before.
    pMinusOne.back() = static_cast<char>(pMinusOne.back() - 1);
    // Powers of 0 and 1 stay 0 and 1, and those of p - 1 are only 1 or p - 1, whatever the private
    // number. The prime itself counts as 0, 0001 is 1 behind a leading zero, and the 129 bytes are
    // a number above the prime.
    for (const QByteArray& key : {QByteArray(), hex("00"), hex("01"), hex("0001"), pMinusOne, crypto::ietf1024Prime(),
                                  QByteArray(129, '\xff')}) {
        EXPECT_EQ(side.sessionKey(key), std::nullopt) << key.toHex().toStdString();
    }
    // 2 is the smallest number accepted, and it shows that a key is not refused merely for being
    // short.
    EXPECT_TRUE(side.sessionKey(hex("02")).has_value());
}

}  // namespace
