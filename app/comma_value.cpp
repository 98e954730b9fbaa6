#include "comma_value.h"

#include <cctype>

#include "motor/codec/numbers.h"

std::string textoNumero(double valor) { return motor::codec::numberText(valor); }

std::string comma_value(const std::string& valor) {
    std::string s = valor;
    const size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    for (;;) {
        size_t end = start;
        while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
        // Each pass puts one comma before the last three digits of the leading run, so the
        // run shrinks by three and the next comma lands further left.
        if (end - start < 4) break;
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(end - 3), ',');
    }
    return s;
}

std::string comma_value(double valor) { return comma_value(textoNumero(valor)); }
