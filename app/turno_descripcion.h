#pragma once
// An empty screen of the earlier shift flow, "Detalle del turno": the frame, a back arrow that
// does nothing and two empty panels. Nothing opens it.
#include <string>

namespace turno_descripcion {

// Opens the screen; the type given is not used.
void main(const std::string& tipo);

}  // namespace turno_descripcion
