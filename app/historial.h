#pragma once
// The earlier hours history "Historial de turnos": the signed-in worker's finished shifts with
// their hours and totals, and the sum of the hours in a summary. The live history is
// fichaHistorial; no live screen opens this one.
#include <string>

namespace historial {

void main();
std::string getcodigorol();

}  // namespace historial
