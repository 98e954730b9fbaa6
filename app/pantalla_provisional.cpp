/*
 * Shows a titled page with a short notice and, when it is given a way back, an arrow that takes
 * it. The name passed in is both drawn as the title and kept for later reading.
 */
#include "pantalla_provisional.h"

#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/scene/display.h"

namespace pantalla_provisional {
namespace {
pantalla::Pantalla escena{"pantalla_provisional"};
// Keeps its value after the page closes, until the next call replaces it; empty before the first.
std::string nombre;
}  // namespace

void main(const std::string& cual, std::function<void()> volver) {
    nombre = cual;
    motor::Object grupo = escena.abrir();
    button::botonInvisible(nullptr, 384, 512, 768, 1024, grupo, "");
    auto fondo = motor::display::newRect(grupo, 384, 512, 768, 1024);
    fondo.setFill(motor::Color::rgb255(243, 242, 241));
    // Bar height from the font size: at 40 it is 56, so its centre lies 28 below the top limit.
    const double barra = 1.4 * fontsize;
    auto bar = motor::display::newRect(grupo, 384, limites::top() + barra / 2, 768, barra);
    bar.setFill(motor::Color::rgb255(43, 165, 151));
    txt::texto(cual, std::nullopt, limites::top() + barra / 2, std::nullopt, std::nullopt, "center", 7, "M", "blanco",
               grupo);
    txt::texto("Esta sección estará disponible muy pronto.", std::nullopt, 480, std::nullopt, std::nullopt, "center", 2,
               "R", "grisClaro", grupo);
    // An empty function tests false, and then neither the arrow nor its touch area is made.
    if (volver) {
        auto flecha = txt::texto("<", limites::left() + fontsize * 0.6, limites::top() + barra / 2, std::nullopt,
                                 std::nullopt, "left", 7, "B", "blanco", grupo);
        (void)flecha;
        // The touch area is larger than the arrow's glyph, to be easier to hit. volver is moved
        // because nothing reads it afterwards.
        button::botonInvisible(escena.ir(std::move(volver)), limites::left() + fontsize, limites::top() + barra / 2,
                               fontsize * 1.5, barra, grupo, "volver");
    }
}

const std::string& nombreActual() { return nombre; }

}  // namespace pantalla_provisional
