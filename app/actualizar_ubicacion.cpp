#include "actualizar_ubicacion.h"

#include "Pantallas/Persona/fichaPerfil.h"
#include "pantalla_provisional.h"

namespace actualizar_ubicacion {
// The editor arrives with the profile screens; "Cancelar" leads to the profile hub.
void main() { pantalla_provisional::main("Ubicaciones", [] { fichaPerfil::fichaDePerfil(); }); }
}  // namespace actualizar_ubicacion
