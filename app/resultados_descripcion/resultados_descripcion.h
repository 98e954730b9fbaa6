#pragma once
// The earlier shift detail "Perfil de negocio": one shift read from the detail route's older
// keys, with the business and its rating, the state in words, for a confirmed shift the
// activation code and the worker's documents, the observations and tasks, the price summary,
// and the buttons of the action set the server names. No live screen opens it.
#include <string>

namespace resultados_descripcion {

// Opens the detail for the shift of a tab of the shift list (0 requests, 1 on hold, 2 confirmed)
// and keeps the three values; without arguments it opens the kept shift again.
void main(int tab, const std::string& codigoServicio, const std::string& codigoActividad);
void main();
void destroyInterface();
bool visible();

// Today's date as the module took it at start-up: day, month and year joined by "-", without
// leading zeros.
std::string fechaHoy();

}  // namespace resultados_descripcion
