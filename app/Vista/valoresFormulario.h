#pragma once
// The app-wide store of form values: inputs write under the name their screen gives them, the
// saving code reads by name. A name keeps its value across screens until written or removed;
// "" is a value, an absent name is not.
#include <optional>
#include <string>

#include "motor/core/value.h"

namespace valoresFormulario {

void set(const std::string& nombre, motor::Value valor);
// Absent (nullopt) when never written or removed.
std::optional<motor::Value> get(const std::string& nombre);
// The value as text: numbers in shortest form, absent as "".
std::string texto(const std::string& nombre);
void remove(const std::string& nombre);
void clearAll();

}  // namespace valoresFormulario
