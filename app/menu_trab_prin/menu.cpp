/*
 * Thin wrappers over menu_trab: the bar and button made there are inserted into the caller's
 * group, and the side menu's open flag is read live.
 */
#include "menu_trab_prin/menu.h"

#include "menu_trab/menu_trab.h"

namespace menu_trab_prin {

void barraInferior(motor::Object grupo) { grupo.insert(menu_trab::crearNavbar_inferior()); }

motor::widgets::ImageButton crearBotonMenu(motor::Object grupo, double y) {
    auto boton = menu_trab::crearmenu("menu_trab_prin");
    grupo.insert(boton.object());
    boton.object().setY(y);
    return boton;
}

bool menuLateralAbierto() { return menu_trab::isOpen; }

}  // namespace menu_trab_prin
