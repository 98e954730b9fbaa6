#pragma once
// "Historial": one card per shift the worker has finished, in the order the server lists them;
// "Ver detalles" opens that shift's detail, whose way back loads the history again.
#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "motor/scene/object.h"

namespace fichaHistorial {

// Draws the screen and asks the server for the history.
void listadoHistorial();

// The listener of the back arrow and "volver": a drag goes to the history's scroll view; on
// release the group is removed and the action runs.
motor::TouchListener redireccionHistorial(motor::Object grupo, accionNavegacion accion);

// The history request for the signed-in worker's role.
PeticionServidor::Peticion consulta();

}  // namespace fichaHistorial
