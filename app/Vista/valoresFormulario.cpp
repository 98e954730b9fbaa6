/*
 * Keeps one process-wide map from name to value, built on first use and reached only through
 * store(), so a write under an existing name replaces the old value.
 */
#include "Vista/valoresFormulario.h"

#include <map>

#include "comma_value.h"

namespace valoresFormulario {
namespace {
std::map<std::string, motor::Value>& store() {
    static std::map<std::string, motor::Value> s;
    return s;
}
}  // namespace

void set(const std::string& nombre, motor::Value valor) { store()[nombre] = std::move(valor); }

std::optional<motor::Value> get(const std::string& nombre) {
    auto it = store().find(nombre);
    if (it == store().end()) return std::nullopt;
    return it->second;
}

std::string texto(const std::string& nombre) {
    // A stored "" and a missing name both come back as ""; call get where the difference matters.
    auto v = get(nombre);
    if (!v) return "";
    if (v->isNumber()) return textoNumero(v->asNumber());
    if (v->isBool()) return v->asBool() ? "true" : "false";
    return v->asString();
}

void remove(const std::string& nombre) { store().erase(nombre); }
void clearAll() { store().clear(); }

}  // namespace valoresFormulario
