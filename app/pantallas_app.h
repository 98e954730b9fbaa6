#pragma once
// The app's screens by id, registered with the scaffold so the automation can open any of them.

namespace pantallas_app {

// Registers every screen's opener (once; later calls do nothing).
void registrar();

}  // namespace pantallas_app
