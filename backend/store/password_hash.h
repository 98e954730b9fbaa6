#pragma once
// Passwords are kept as salted PBKDF2-HMAC-SHA256 digests, never as the typed text.
#include <string>
#include <string_view>

namespace obrix::backend::store {

// "pbkdf2-sha256$<iterations>$<salt hex>$<digest hex>", with a fresh random salt.
std::string hashPassword(std::string_view password);

// True when the password produces the stored digest; false for any malformed record.
bool verifyPassword(std::string_view password, std::string_view stored);

// Cryptographically random decimal digits (for recovery codes).
std::string randomDigits(int count);

}  // namespace obrix::backend::store
