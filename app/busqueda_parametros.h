#pragma once
// The splash: behind it the app checks its version, signs the worker in silently with the kept
// login, and opens the home or the sign-in screen; without a connection, the offline start.
#include <string>

namespace busqueda_parametros {

void buscar_sesiones();
// The person code a successful silent sign-in gave ("" before).
const std::string& returncodigo_persona();
void inicio_pantalla();
void principal_pantalla();
void listenerLoadSplash();
void listenerActualizar(int index);
void ConsultarTurnosCamino();

}  // namespace busqueda_parametros
