#pragma once
// The general parameters: links, reasons, registration and terms texts, language flags. Asked
// for at start without the overlay and kept in the home module's fields for the run.
#include "motor/codec/json.h"

namespace menu_trab_prin {

void buscar_parametros();
// Keeps the values of a decoded reply and starts the flag downloads.
void networkListenerparametros(const motor::Json& respuesta);

}  // namespace menu_trab_prin
