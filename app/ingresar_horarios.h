#pragma once
// "Añadir horario": a new availability with a start, an end and an hourly value, for weekdays
// picked on the week strip ("Semanal", tab 1) or for one date picked on the month grid ("Fecha
// específica", any other tab). Every opening starts afresh: 7:30 AM to 5:30 PM, the worker's
// current hourly value, no picks.
#include "Controlador/controlBotones.h"
#include "motor/scene/object.h"

namespace ingresar_horarios {

void main(int tab);
bool visible();
motor::Object grupo();
// Leaves the screen for `siguiente`.
void salirA(const accionNavegacion& siguiente);

}  // namespace ingresar_horarios
