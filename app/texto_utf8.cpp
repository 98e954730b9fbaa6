#include "texto_utf8.h"

namespace texto_utf8 {
namespace {

bool continuacion(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string cortarEnBytes(const std::string& texto, std::size_t limite) {
    if (texto.size() <= limite) return texto;
    std::size_t corte = limite;
    // The byte at the cut begins the next character unless it continues the one before.
    while (corte > 0 && continuacion(static_cast<unsigned char>(texto[corte]))) --corte;
    return texto.substr(0, corte);
}

std::string resumir(const std::string& texto, std::size_t limite) {
    if (texto.size() <= limite) return texto;
    return cortarEnBytes(texto, limite) + "...";
}

}  // namespace texto_utf8
