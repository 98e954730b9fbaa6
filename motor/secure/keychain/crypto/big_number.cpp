/*
 * Compares big-endian unsigned numbers and raises one to a power modulo an odd modulus. modPow
 * turns the bytes into limbs, brings the base and 1 into Montgomery form, squares and multiplies
 * along the exponent's bits from the top, and leaves the form again with a multiplication by plain
 * 1. The modulus must be odd because the reduction needs its inverse modulo 2³².
 */
#include "motor/secure/keychain/crypto/big_number.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Montgomery multiplication on 32-bit limbs (least significant first): every step of the
// exponentiation is a multiplication and a reduction without division.
namespace motor::secure::keychain::crypto {
namespace {

using Limbs = std::vector<uint32_t>;

// Bytes 01 02 03 04 05 with a count of 2 give the limbs 0x02030405 and 0x00000001. Missing high
// bytes read as zero, and bytes beyond count limbs are dropped.
Limbs toLimbs(const QByteArray& bytes, size_t count) {
    Limbs limbs(count, 0);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const size_t fromEnd = static_cast<size_t>(bytes.size() - 1 - i);
        if (fromEnd / 4 < count) limbs[fromEnd / 4] |= uint32_t{data[i]} << (8 * (fromEnd % 4));
    }
    return limbs;
}

// The result has exactly length bytes: short numbers get leading zeros, and higher bytes that do
// not fit are cut off.
QByteArray toBytes(const Limbs& limbs, qsizetype length) {
    QByteArray bytes(length, '\0');
    for (qsizetype i = 0; i < length; ++i) {
        const size_t fromEnd = static_cast<size_t>(length - 1 - i);
        if (fromEnd / 4 < limbs.size()) bytes[i] = static_cast<char>(limbs[fromEnd / 4] >> (8 * (fromEnd % 4)));
    }
    return bytes;
}

// a >= b, both of one length.
bool atLeast(const Limbs& a, const Limbs& b) {
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] > b[i];
    }
    return true;
}

void subtract(Limbs& a, const Limbs& b) {
    uint64_t borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const uint64_t d = uint64_t{a[i]} - b[i] - borrow;
        a[i] = static_cast<uint32_t>(d);
        // A negative difference wraps around in 64 bits and sets the top bit, which becomes the
        // borrow for the next limb.
        borrow = (d >> 63) & 1;
    }
}

// a mod m for an a of any length, bit by bit: used once per exponentiation, for R² and the base.
Limbs reduce(const QByteArray& a, const Limbs& m) {
    // The extra limb holds the bit that doubling can push out of the modulus's own length. As r
    // stays below m, 2r + 1 is below 2m and one subtraction is enough: modulo 7, a remainder of 5
    // and a next bit of 1 give 11, then 4.
    Limbs r(m.size() + 1, 0), mm = m;
    mm.push_back(0);
    const auto* data = reinterpret_cast<const unsigned char*>(a.constData());
    for (qsizetype i = 0; i < a.size(); ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            uint32_t carry = (data[i] >> bit) & 1;
            for (auto& limb : r) {
                const uint32_t next = limb >> 31;
                limb = (limb << 1) | carry;
                carry = next;
            }
            if (atLeast(r, mm)) subtract(r, mm);
        }
    }
    r.pop_back();
    return r;
}

struct Montgomery {
    Limbs m;
    uint32_t mInverse = 0;  // -m⁻¹ mod 2³²

    explicit Montgomery(Limbs modulus) : m(std::move(modulus)) {
        uint32_t inverse = 1;  // Newton's iteration: each step doubles the correct low bits
        // For an odd m[0], 1 is correct to one bit, so five steps reach 2, 4, 8, 16 and then all
        // 32 bits.
        for (int i = 0; i < 5; ++i) inverse *= 2 - m[0] * inverse;
        mInverse = ~inverse + 1;
    }

    // a·b·R⁻¹ mod m (CIOS).
    Limbs multiply(const Limbs& a, const Limbs& b) const {
        const size_t n = m.size();
        std::vector<uint64_t> t(n + 2, 0);
        for (size_t i = 0; i < n; ++i) {
            uint64_t carry = 0;
            for (size_t j = 0; j < n; ++j) {
                // The sum cannot overflow: with every 32-bit part at its maximum it comes to
                // exactly 2⁶⁴ - 1.
                const uint64_t s = t[j] + uint64_t{a[j]} * b[i] + carry;
                t[j] = static_cast<uint32_t>(s);
                carry = s >> 32;
            }
            uint64_t s = t[n] + carry;
            t[n] = static_cast<uint32_t>(s);
            t[n + 1] = s >> 32;
            // q is chosen so that adding q·m makes the lowest limb zero. The loop below can then
            // store each limb one place lower, which divides by 2³² without losing anything.
            const uint32_t q = static_cast<uint32_t>(t[0]) * mInverse;
            s = t[0] + uint64_t{q} * m[0];
            carry = s >> 32;
            for (size_t j = 1; j < n; ++j) {
                s = t[j] + uint64_t{q} * m[j] + carry;
                t[j - 1] = static_cast<uint32_t>(s);
                carry = s >> 32;
            }
            s = t[n] + carry;
            t[n - 1] = static_cast<uint32_t>(s);
            t[n] = t[n + 1] + (s >> 32);
        }
        Limbs r(n);
        for (size_t j = 0; j < n; ++j) r[j] = static_cast<uint32_t>(t[j]);
        // For factors below m the total is below 2m, so one subtraction suffices; a nonzero t[n]
        // means it has outgrown the n limbs of r.
        if (t[n] != 0 || atLeast(r, m)) subtract(r, m);
        return r;
    }
};

}  // namespace

int compare(const QByteArray& a, const QByteArray& b) {
    // Both numbers are widened to the longer length, so leading zeros do not matter: 00 05 equals
    // 05, and an empty array equals zero.
    const size_t count = static_cast<size_t>(std::max(a.size(), b.size()) + 3) / 4;
    const Limbs x = toLimbs(a, count), y = toLimbs(b, count);
    for (size_t i = count; i-- > 0;) {
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    }
    return 0;
}

QByteArray modPow(const QByteArray& base, const QByteArray& exponent, const QByteArray& modulus) {
    if (modulus.isEmpty() || (modulus.back() & 1) == 0) return {};
    const size_t n = static_cast<size_t>(modulus.size() + 3) / 4;
    const Montgomery mont(toLimbs(modulus, n));

    // R = 2^(32n); R² mod m brings numbers into Montgomery form.
    QByteArray rSquared(static_cast<qsizetype>(8 * n) + 1, '\0');
    // A 1 followed by 8n zero bytes is 2^(64n), which is R².
    rSquared[0] = 1;
    const Limbs r2 = reduce(rSquared, mont.m);
    Limbs one(n, 0);
    one[0] = 1;

    const Limbs b = mont.multiply(reduce(base, mont.m), r2);
    // This is 1 in Montgomery form, so an empty or zero exponent yields 1 mod m.
    Limbs result = mont.multiply(one, r2);
    const auto* e = reinterpret_cast<const unsigned char*>(exponent.constData());
    for (qsizetype i = 0; i < exponent.size(); ++i) {
        for (int bit = 7; bit >= 0; --bit) {
            // For the exponent 5 (binary 101) the result goes from 1 to b, then b², then b⁴·b;
            // leading zero bits just square 1.
            result = mont.multiply(result, result);
            if ((e[i] >> bit) & 1) result = mont.multiply(result, b);
        }
    }
    return toBytes(mont.multiply(result, one), modulus.size());
}

}  // namespace motor::secure::keychain::crypto
