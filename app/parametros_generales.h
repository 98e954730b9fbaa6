#pragma once
// The general parameters: links, reasons, registration and terms texts, language flags. Asked
// for at start without the overlay and kept in the home module's fields for the run.
#include <functional>

#include "motor/codec/json.h"

namespace menu_trab_prin {

void buscar_parametros();
// Keeps the values of a decoded reply and starts the flag downloads.
void networkListenerparametros(const motor::Json& respuesta);

// None of the three terms texts has come in this run.
bool faltanTerminos();
// After a start without the parameters: asks for them again and runs `listos` once the terms
// texts have come (checked every 500 ms for 20 s), while `vigente` still holds.
void esperarTerminos(std::function<bool()> vigente, std::function<void()> listos);

}  // namespace menu_trab_prin
