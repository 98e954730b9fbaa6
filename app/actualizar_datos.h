#pragma once
// The identity editor "Información identidad". Mode 1: opened by the home's incomplete-registration
// alert, filled from its own request.
#include <string>

namespace actualizar_datos {
void main(int modo = 0);
// The terms-accepted flag, filled from the record's TERMINOS; "0" while they are pending.
inline std::string terminosacpetados;
}  // namespace actualizar_datos
