#include "menu_trab_prin/contadores.h"

namespace menu_trab_prin {

// Hooks only, for now: the counters keep their first state and the switch does not act.
void buscar_actividad() {}

bool cambiar_estado(const motor::TouchEvent& /*event*/) { return true; }

}  // namespace menu_trab_prin
