#include "Pantallas/Persona/fichaInicioLogin.h"

#include "pantalla_provisional.h"

namespace fichaInicioLogin {
void fichaLogin() { pantalla_provisional::main("Iniciar sesión"); }
}  // namespace fichaInicioLogin
