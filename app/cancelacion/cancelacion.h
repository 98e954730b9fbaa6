#pragma once
// Rejection and cancellation of a shift: the worker picks one reason of the general parameters,
// may add a text of their own and confirms with "Cancelar"; the shift list then opens on
// "Solicitudes". The back arrow runs the back target (the detail of the same shift).
#include <optional>
#include <string>

#include "Controlador/controlBotones.h"

namespace cancelacion {

// mode 2 rejects, any other value cancels.
void main(const std::string& codigo, accionNavegacion volver, const std::string& estado, int modo);
bool visible();

// The answer code the shift's state calls for, or none for a state outside the table.
std::optional<int> tipoRespuesta(const std::string& estado);

}  // namespace cancelacion
