/*
 * Encrypts and decrypts 16-byte blocks with AES-128 and chains them in CBC mode with PKCS#7
 * padding. The constructor expands the key once into eleven round keys; encrypt uses them from
 * first to last, decrypt from last to first. The two CBC functions check the sizes, build one
 * cipher object per call and carry a chain block from step to step, which starts as the IV.
 */
#include "motor/secure/keychain/crypto/aes128.h"

#include <cstring>

namespace motor::secure::keychain::crypto {
namespace {

constexpr uint8_t kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

// Relies on the box being a permutation, so that each slot of the inverse is written exactly once.
// Being constexpr, it builds the table at compile time.
constexpr std::array<uint8_t, 256> inverted(const uint8_t (&box)[256]) {
    std::array<uint8_t, 256> inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<uint8_t>(i);
    return inverse;
}
constexpr std::array<uint8_t, 256> kInverseSbox = inverted(kSbox);

// Doubles in GF(2⁸): when the top bit is shifted out, 0x1b folds it back in. So 0x57 becomes 0xae,
// and 0xae becomes 0x5c ^ 0x1b = 0x47.
uint8_t xtime(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

// Multiplication in GF(2⁸), for the inverse column mix.
uint8_t gmul(uint8_t a, uint8_t b) {
    // Adds up the doublings of a that the bits of b select: for b = 14 (binary 1110) these are 2a,
    // 4a and 8a, added by XOR.
    uint8_t p = 0;
    while (b) {
        if (b & 1) p ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return p;
}

// The state is column-major as FIPS-197 lays it out: byte r + 4c is row r of column c.
void addRoundKey(Block& s, const Block& k) {
    // XOR undoes itself, so encryption and decryption share this step.
    for (size_t i = 0; i < 16; ++i) s[i] ^= k[i];
}

// Row r turns left by r columns, or right for the inverse; row 0 stays. The copy is needed because
// the sources would otherwise be overwritten during the turn. The + 4 keeps the index from going
// negative: c = 0, r = 3 reads column 1.
void shiftRows(Block& s, bool inverse) {
    Block t = s;
    for (int r = 1; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const int from = inverse ? (c - r + 4) % 4 : (c + r) % 4;
            s[static_cast<size_t>(r + 4 * c)] = t[static_cast<size_t>(r + 4 * from)];
        }
    }
}

// The standard's first row is 2·a0 ^ 3·a1 ^ a2 ^ a3. Since 3·a1 is 2·a1 ^ a1, this equals a0 ^ all
// ^ xtime(a0 ^ a1), which needs one doubling per byte. The old values are saved first because each
// result depends on all four.
void mixColumns(Block& s) {
    for (size_t c = 0; c < 4; ++c) {
        uint8_t* col = &s[4 * c];
        const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        const uint8_t all = a0 ^ a1 ^ a2 ^ a3;
        col[0] ^= all ^ xtime(a0 ^ a1);
        col[1] ^= all ^ xtime(a1 ^ a2);
        col[2] ^= all ^ xtime(a2 ^ a3);
        col[3] ^= all ^ xtime(a3 ^ a0);
    }
}

void inverseMixColumns(Block& s) {
    for (size_t c = 0; c < 4; ++c) {
        uint8_t* col = &s[4 * c];
        const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
        col[0] = gmul(a0, 14) ^ gmul(a1, 11) ^ gmul(a2, 13) ^ gmul(a3, 9);
        col[1] = gmul(a0, 9) ^ gmul(a1, 14) ^ gmul(a2, 11) ^ gmul(a3, 13);
        col[2] = gmul(a0, 13) ^ gmul(a1, 9) ^ gmul(a2, 14) ^ gmul(a3, 11);
        col[3] = gmul(a0, 11) ^ gmul(a1, 13) ^ gmul(a2, 9) ^ gmul(a3, 14);
    }
}

// Reads 16 bytes unconditionally; the CBC functions check their lengths before they call it.
Block blockOf(const char* bytes) {
    Block b;
    std::memcpy(b.data(), bytes, b.size());
    return b;
}

}  // namespace

Aes128::Aes128(const Block& key) {
    roundKeys_[0] = key;
    uint8_t rcon = 1;
    for (size_t round = 1; round < roundKeys_.size(); ++round) {
        const Block& prev = roundKeys_[round - 1];
        Block& next = roundKeys_[round];
        // The first word: the previous round's last word rotated, substituted and given rcon.
        uint8_t t[4] = {kSbox[prev[13]], kSbox[prev[14]], kSbox[prev[15]], kSbox[prev[12]]};
        t[0] ^= rcon;
        // Runs 1, 2, 4 up to 0x80 for rounds 1 to 8, then wraps in the field to 0x1b and 0x36 for
        // rounds 9 and 10.
        rcon = xtime(rcon);
        for (size_t i = 0; i < 4; ++i) next[i] = prev[i] ^ t[i];
        // Each further word needs the one just before it in next, so the bytes must be filled in
        // ascending order.
        for (size_t i = 4; i < 16; ++i) next[i] = prev[i] ^ next[i - 4];
    }
}

Aes128::~Aes128() {
    // The key schedule is the key: it does not stay behind in freed memory.
    volatile uint8_t* p = roundKeys_[0].data();
    // The pointer is volatile so that these writes are not dropped as dead stores. The loop runs
    // through all eleven keys, 176 bytes.
    for (size_t i = 0; i < sizeof(roundKeys_); ++i) p[i] = 0;
}

Block Aes128::encrypt(const Block& plain) const {
    Block s = plain;
    addRoundKey(s, roundKeys_[0]);
    for (size_t round = 1; round < 11; ++round) {
        for (auto& b : s) b = kSbox[b];
        shiftRows(s, false);
        // AES leaves the column mix out of its last round, and decrypt leaves it out at the
        // matching end.
        if (round != 10) mixColumns(s);
        addRoundKey(s, roundKeys_[round]);
    }
    return s;
}

Block Aes128::decrypt(const Block& cipher) const {
    Block s = cipher;
    addRoundKey(s, roundKeys_[10]);
    // The test reads the counter before lowering it, so the body sees 9 down to 0 and the unsigned
    // value does not wrap inside it.
    for (size_t round = 10; round-- > 0;) {
        shiftRows(s, true);
        for (auto& b : s) b = kInverseSbox[b];
        // The key must come off before the columns are unmixed, because the round keys are stored
        // as encryption uses them, without an inverse mix of their own.
        addRoundKey(s, roundKeys_[round]);
        if (round != 0) inverseMixColumns(s);
    }
    return s;
}

QByteArray encryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& plain) {
    if (key.size() != 16 || iv.size() != 16) return {};
    const Aes128 aes(blockOf(key.constData()));
    // PKCS#7: always 1 to 16 bytes, each holding the count.
    QByteArray padded = plain;
    // 20 bytes get 12 more, and 16 bytes get a whole extra block of 16, so the last byte can be
    // read as a count on the way back.
    const auto pad = static_cast<char>(16 - plain.size() % 16);
    padded.append(QByteArray(pad, pad));
    QByteArray out(padded.size(), '\0');
    Block chain = blockOf(iv.constData());
    for (qsizetype at = 0; at < padded.size(); at += 16) {
        Block b = blockOf(padded.constData() + at);
        for (size_t i = 0; i < 16; ++i) b[i] ^= chain[i];
        chain = aes.encrypt(b);
        std::memcpy(out.data() + at, chain.data(), 16);
    }
    // This copy holds the plaintext, so it is zeroed. The append gave it its own storage, so the
    // caller's array is untouched.
    padded.fill('\0');
    return out;
}

std::optional<QByteArray> decryptCbc(const QByteArray& key, const QByteArray& iv, const QByteArray& cipher) {
    // Padding makes even an empty text one block long, so an empty cipher text is refused; this
    // also guarantees that out has a last byte.
    if (key.size() != 16 || iv.size() != 16 || cipher.isEmpty() || cipher.size() % 16 != 0) return std::nullopt;
    const Aes128 aes(blockOf(key.constData()));
    QByteArray out(cipher.size(), '\0');
    Block chain = blockOf(iv.constData());
    for (qsizetype at = 0; at < cipher.size(); at += 16) {
        const Block c = blockOf(cipher.constData() + at);
        Block p = aes.decrypt(c);
        for (size_t i = 0; i < 16; ++i) p[i] ^= chain[i];
        std::memcpy(out.data() + at, p.data(), 16);
        chain = c;
    }
    const auto pad = static_cast<uint8_t>(out.back());
    bool padded = pad >= 1 && pad <= 16;
    // A last byte of 3 requires the last three bytes all to be 3; a count of 0 or above 16 fails
    // before the loop.
    for (qsizetype i = out.size() - (padded ? pad : 0); padded && i < out.size(); ++i) {
        padded = static_cast<uint8_t>(out[i]) == pad;
    }
    if (!padded) {
        out.fill('\0');
        return std::nullopt;
    }
    // A block made up entirely of padding leaves an empty array, which is a valid result and
    // distinct from none.
    out.chop(pad);
    return out;
}

}  // namespace motor::secure::keychain::crypto
