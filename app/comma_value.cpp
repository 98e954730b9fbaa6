#include "comma_value.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string textoNumero(double valor) {
    if (std::isnan(valor)) return "nan";
    if (std::isinf(valor)) return valor > 0 ? "inf" : "-inf";
    if (valor == 0) return "0";
    // The fewest significant digits (up to 14) that read back as the same number.
    char buf[64];
    for (int digits = 1; digits <= 14; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, valor);
        if (std::strtod(buf, nullptr) == valor) break;
    }
    std::string s = buf;
    // %g switches to an exponent for large or tiny numbers: write those out in full.
    if (s.find('e') != std::string::npos) {
        const int exp10 = static_cast<int>(std::floor(std::log10(std::fabs(valor))));
        const int decimals = std::max(0, 13 - exp10);
        std::snprintf(buf, sizeof buf, "%.*f", decimals, valor);
        s = buf;
        if (s.find('.') != std::string::npos) {
            while (!s.empty() && s.back() == '0') s.pop_back();
            if (!s.empty() && s.back() == '.') s.pop_back();
        }
    }
    return s;
}

std::string comma_value(const std::string& valor) {
    std::string s = valor;
    const size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    for (;;) {
        size_t end = start;
        while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
        // Each pass puts one comma before the last three digits of the leading run, so the
        // run shrinks by three and the next comma lands further left.
        if (end - start < 4) break;
        s.insert(end - 3, ",");
    }
    return s;
}

std::string comma_value(double valor) { return comma_value(textoNumero(valor)); }
