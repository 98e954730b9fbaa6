// What the form inputs share: where a control goes, who takes its drags, and the UTF-8 helpers of
// masking and limits (they count characters, not bytes).
#include "Vista/input.h"
#include "motor/widgets/scroll_view.h"

namespace input {

motor::Object destino(motor::Object parent) {
    for (const auto& view : motor::widgets::ScrollView::all())
        if (view.object() == parent) return view.content();
    return parent;
}

motor::Object receptorDeArrastre(motor::Object o) {
    for (; o.alive(); o = o.parent())
        if (o.acceptsHandOver()) return o;
    return {};
}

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

std::string primerCaracter(const std::string& texto) {
    if (texto.empty()) return "";
    std::size_t fin = 1;
    while (fin < texto.size() && continuacion(static_cast<unsigned char>(texto[fin]))) ++fin;
    return texto.substr(0, fin);
}

}  // namespace input
