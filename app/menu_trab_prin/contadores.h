#pragma once
// The home's counters (emergency state, notification count, hours worked) and the emergency
// switch. The home draws them in their first state (switch off, badge hidden, hours "0") and calls
// these two hooks; what they ask the server and show belongs here.
#include "motor/scene/object.h"

namespace menu_trab_prin {

// Called once a record is drawn, except when the record names a shift in progress.
void buscar_actividad();
// The emergency switch's touch handler.
bool cambiar_estado(const motor::TouchEvent& event);

}  // namespace menu_trab_prin
