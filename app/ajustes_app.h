#pragma once
// The app's own settings (its server, its store identifiers, its links), added to the engine's
// table at start so that the command line and the environment can replace them.
#include "motor/device/system.h"

namespace ajustes_app {

// Adds the app's settings to the table (again: nothing changes).
void registrar();

// The store identifiers from the store.android / store.ios settings.
motor::device::StoreIds tiendas();

}  // namespace ajustes_app
