/*
 * Sets the screen name that sign-out failures check, then delegates the drawing.
 */
#include "menu_trab_prin.h"

#include "pantalla_provisional.h"

namespace menu_trab_prin {
void main() {
    pantalla = "menu_trab_prin";
    pantalla_provisional::main("Inicio");
}
void destroyInterface() {}
}  // namespace menu_trab_prin
