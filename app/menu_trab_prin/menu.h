#pragma once
// The home's links to the side-menu module: the bottom bar, the menu button and whether the side
// menu is open.
#include "motor/scene/object.h"
#include "motor/widgets/image_button.h"

namespace menu_trab_prin {

// The bottom bar across the visible width on the bottom edge, in the home's group.
void barraInferior(motor::Object grupo);
// The menu button on the title bar's centre line; the caller enables it.
motor::widgets::ImageButton crearBotonMenu(motor::Object grupo, double y);
// While the side menu is open the interview banner does nothing.
bool menuLateralAbierto();

}  // namespace menu_trab_prin
