#pragma once
// Automation verbs over the app's screens, for tests and the random-event run: "screens" lists the
// screens the app registers (pantalla::entradas) and the one shown, "openScreen" opens one by id
// as a signed-in worker reaches it, so screens that no live screen leads to are reached too.

namespace automatizacion_pantallas {

// Registers the screens' openers and the verbs (once).
void registrarVerbos();

}  // namespace automatizacion_pantallas
