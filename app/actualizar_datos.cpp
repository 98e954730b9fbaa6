#include "actualizar_datos.h"

#include "Pantallas/Persona/fichaPerfil.h"
#include "pantalla_provisional.h"

namespace actualizar_datos {
// The editor arrives with the profile screens; its back arrow leads to the profile hub.
void main(int) { pantalla_provisional::main("Información identidad", [] { fichaPerfil::fichaDePerfil(); }); }
}  // namespace actualizar_datos
