#pragma once
// The shared handlers of the earlier screens: the document rows of the earlier shift detail, and
// the list, the summary and the home button of the earlier hours history.
#include <string>

#include "motor/scene/object.h"

namespace PeticionServidor {
struct Respuesta;
}

namespace controlBotones {

// On release opens the document viewer for the address over the current screen.
motor::TouchListener MostrarDocumento(const std::string& direccion);

// The earlier hours history's list: asks for the signed-in worker's finished shifts and draws
// them into the current scroll view (the one the history frame made), then writes the sum of
// their hours, followed by " Horas", into the summary text.
void buscarHistorial(motor::Object resumen = {});
void NlBuscarHistorial(const PeticionServidor::Respuesta& respuesta, motor::Object resumen = {});
// The history's home button: on release removes the history with everything it drew and opens
// the home.
void atrasConsultarHistorialTurnos(const motor::TouchEvent& event);
// Named by a detail button that no screen creates; does nothing.
void detalleConsultarHistorialTurnos();

}  // namespace controlBotones
