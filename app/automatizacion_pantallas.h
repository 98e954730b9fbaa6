#pragma once
// Automation verbs over the app's screens, for tests and the random-event run: "screens" lists the
// screens the app registers (pantalla::entradas) and the one shown, "openScreen" opens one by id
// as a signed-in worker reaches it, so screens that no live screen leads to are reached too;
// "operations" lists the module operations registered by name and "runOperation" runs one
// ({"name": "registro_trab.regresar_primero", "args": [...]}) on whatever is shown, for the
// operations no control calls. Developer tooling: nothing a worker sees.

namespace automatizacion_pantallas {

// Registers the screens' openers and the verbs (once).
void registrarVerbos();

}  // namespace automatizacion_pantallas
