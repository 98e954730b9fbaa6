// The two bars other screens draw: the titled top bar and the home's bottom bar.
#include "limites.h"
#include "menu_trab/menu_trab.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace menu_trab {
namespace {

// A bar picture across the visible width, scaled 1.2 about its centre.
void barra(motor::Object grupo, const std::string& imagen, double alto, double y) {
    motor::Object b = motor::display::newImageRect(grupo, imagen, motor::Directory::Resource,
                                                   limites::right() - limites::left(), alto);
    if (b.isNull()) return;
    b.setScale(1.2);
    b.setPosition(propiedades::centerX, y);
}

}  // namespace

motor::Object crearNavbar(const std::string& titulo) {
    motor::Object grupo = motor::display::newGroup();
    const double y = limites::top() + 45;
    barra(grupo, "Imagenes/navbar.png", 90, y);
    motor::display::TextOptions o;
    o.parent = grupo;
    o.text = titulo;
    o.x = propiedades::centerX;
    o.y = y;
    o.font = propiedades::fuente;
    o.fontSize = 33;
    o.align = motor::Align::Center;
    motor::Object texto = motor::display::newText(o);
    texto.setFill(1, 1, 1);
    return grupo;
}

motor::Object crearNavbar_inferior() {
    motor::Object grupo = motor::display::newGroup();
    barra(grupo, "Imagenes/navbar_inferior.png", 105, limites::bottom() - 52.5);
    return grupo;
}

}  // namespace menu_trab
