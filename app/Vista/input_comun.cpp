// What the form inputs share: where a control goes, who takes its drags, and the UTF-8 helpers of
// masking and limits (they count characters, not bytes).
#include "Vista/input.h"

namespace input {

namespace {
bool continuacion(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::size_t caracteres(const std::string& texto) {
    std::size_t n = 0;
    for (unsigned char c : texto)
        if (!continuacion(c)) ++n;
    return n;
}

std::string enmascarar(const std::string& texto) { return std::string(caracteres(texto), '*'); }

std::optional<long> enteroTecleado(const std::string& t) {
    if (t.empty() || t.size() > 9) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stol(t);
}

std::string primerCaracter(const std::string& texto) {
    if (texto.empty()) return "";
    std::size_t fin = 1;
    while (fin < texto.size() && continuacion(static_cast<unsigned char>(texto[fin]))) ++fin;
    return texto.substr(0, fin);
}

}  // namespace input
