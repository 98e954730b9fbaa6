/*
 * Turns a password into a text record that describes itself, and checks a password against such a
 * record. hashPassword draws a salt, and verifyPassword reads the salt and the iteration count
 * back from the record, so both reach the same digest through derive. A failure in OpenSSL throws,
 * whereas a malformed record just gives false.
 */
#include "backend/store/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace obrix::backend::store {
namespace {

// Written into each new record, so a change here leaves older records verifiable with their own
// count.
constexpr int kIterations = 20000;
constexpr int kSaltBytes = 16;
// verifyPassword demands exactly this length, so changing it rejects the records stored before.
constexpr int kDigestBytes = 32;

std::string toHex(const unsigned char* data, std::size_t size) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        out += kHex[data[i] >> 4];
        out += kHex[data[i] & 15];
    }
    return out;
}

// Accepts just the lower-case digits that toHex writes: "af" gives 175, "AF" fails. An empty text
// succeeds with no bytes, and out may be partly filled after a failure.
bool fromHex(std::string_view hex, std::vector<unsigned char>& out) {
    if (hex.size() % 2 != 0) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    out.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        int high = nibble(hex[i]);
        int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return true;
}

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char>& salt, int iterations) {
    std::vector<unsigned char> digest(kDigestBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), kDigestBytes, digest.data()) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return digest;
}

}  // namespace

std::string hashPassword(std::string_view password) {
    std::vector<unsigned char> salt(kSaltBytes);
    if (RAND_bytes(salt.data(), kSaltBytes) != 1) throw std::runtime_error("no random bytes");
    auto digest = derive(password, salt, kIterations);
    return "pbkdf2-sha256$" + std::to_string(kIterations) + "$" + toHex(salt.data(), salt.size()) + "$" +
           toHex(digest.data(), digest.size());
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    constexpr std::string_view kScheme = "pbkdf2-sha256$";
    // substr clips at the end of the text, so a short or empty record fails here without an
    // exception.
    if (stored.substr(0, kScheme.size()) != kScheme) return false;
    std::string_view rest = stored.substr(kScheme.size());
    std::size_t first = rest.find('$');
    if (first == std::string_view::npos) return false;
    std::size_t second = rest.find('$', first + 1);
    if (second == std::string_view::npos) return false;
    int iterations = 0;
    for (char c : rest.substr(0, first)) {
        // The limit is tested before multiplying, so the largest result is 10,000,000 * 10 + 9 =
        // 100,000,009, which fits an int.
        if (c < '0' || c > '9' || iterations > 10'000'000) return false;
        iterations = iterations * 10 + (c - '0');
    }
    if (iterations <= 0) return false;
    std::vector<unsigned char> salt;
    std::vector<unsigned char> expected;
    if (!fromHex(rest.substr(first + 1, second - first - 1), salt)) return false;
    // The length is settled here because the comparison below reads 32 bytes from both buffers.
    if (!fromHex(rest.substr(second + 1), expected) || expected.size() != kDigestBytes) return false;
    auto digest = derive(password, salt, iterations);
    // Its duration does not depend on where the bytes differ, unlike that of memcmp.
    return CRYPTO_memcmp(digest.data(), expected.data(), kDigestBytes) == 0;
}

std::string randomDigits(int count) {
    std::string out;
    while (static_cast<int>(out.size()) < count) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("no random bytes");
        // Bytes 250 to 255 are dropped and drawn again; 0 to 249 yield each digit 25 times.
        if (byte < 250) out += static_cast<char>('0' + byte % 10);  // 250 keeps the digits uniform
    }
    return out;
}

}  // namespace obrix::backend::store
