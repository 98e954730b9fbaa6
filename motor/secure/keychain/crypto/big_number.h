#pragma once
// Modular exponentiation on unsigned big numbers, as much as the Secret Service's key exchange
// needs: numbers are big-endian byte strings (as D-Bus carries them), the modulus odd.
#include <QByteArray>

namespace motor::secure::keychain::crypto {

// base^exponent mod modulus, big-endian and as long as the modulus (leading zeros kept). Empty
// when the modulus is even or zero.
QByteArray modPow(const QByteArray& base, const QByteArray& exponent, const QByteArray& modulus);

// Orders two big-endian numbers by value (leading zeros do not count): <0, 0 or >0.
int compare(const QByteArray& a, const QByteArray& b);

}  // namespace motor::secure::keychain::crypto
