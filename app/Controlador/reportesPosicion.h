#pragma once
// The position reports of the shifts the worker is on the way to or has arrived at: one series
// per shift, every 10 s, each carrying the code of the shift it was started for. A series runs
// until its shift ends for the worker (clearance accepted, rejection or cancellation) or the
// worker signs out; leaving the detail does not stop it.
#include <string>
#include <vector>

namespace reportesPosicion {

inline constexpr double kIntervaloMs = 10000;

// Starts the series of that shift; a shift that has one already keeps it.
void iniciar(const std::string& codigoServicio);
// Stops the series of that shift (nothing when it has none).
void detener(const std::string& codigoServicio);
// Stops every series and lets go of the device's location (sign-out).
void detenerTodas();
// The shifts with a running series (tests, automation).
std::vector<std::string> activas();

}  // namespace reportesPosicion
