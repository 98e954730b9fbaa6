#pragma once
// "Horarios": the month grid on which the worker picks a day and, under it, that day's
// availability slots, each with a delete control; "+" opens the add-availability screen. The
// role code and the back target stay between openings; every opening shows today.
#include <optional>
#include <string>

#include "motor/scene/object.h"

namespace horarios {

// A role code replaces the one held. The origin sets the back target: none the home, 1 the
// profile hub; any other value leaves it as it was.
void agregarHorarios(std::optional<std::string> codigoRol = std::nullopt, std::optional<int> origen = std::nullopt);
// Asks for that day's slots and redraws the list.
void cargarHorariosDiario(int day, int month, int year);

bool visible();
motor::Object grupo();

}  // namespace horarios
