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
// The offline start: today's kept shift drawn read-only over the splash, or, when none is kept for
// today, the kept shift dropped and the sign-in screen under the alert.
void ConsultarTurnosCamino();

// The device's date as the kept shift's FECHA_SERVICIO must write it to count as today's:
// year-month-day with two-digit month and day.
std::string fechaDeHoy();
bool esDeHoy(const std::string& fechaServicio);

}  // namespace busqueda_parametros
