/*
 * Builds a slot card in its own group, so the caller can move or remove it as one object through
 * the returned handle. Shadow and panel go in first, then the texts, the cross and its touch area.
 */
#include "Vista/Componentes/seccion_horario.h"

#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace componente {

motor::Object seccion_horario(const Horario& slot, double x, double y, double width, motor::Object parent,
                              motor::TouchListener onDelete) {
    const double f = fontsize;
    motor::Object g = motor::display::newGroup(parent);
    g.setId("seccion_horario");
    icono::sombra(x, y, width, 0.2 * width, g);
    icono::panelBlanco(x, y, width, 0.2 * width, g);
    // Text offsets are in fontsize, so they don't change with the card's width.
    txt::textoAliIzquierda(slot.HORARIO, x - 4 * f, y - 0.5 * f, 0.5 * f, g, "horario", propiedades::fuente_r);
    txt::textoAliIzquierda2("Precio por hora: $" + comma_value(slot.PRECIO), x - 4 * f, y + 0.3 * f, 0.45 * f, g,
                            "precio_horario", propiedades::fuente_l);
    // Close to the right edge: with width 240 the cross is 100 right of x and the edge 120.
    const double xBorrar = x + width / 2.4;
    icono::icono_generico(xBorrar, y, 0.0012 * f, g, "icono_x");
    button::botonInvisible(std::move(onDelete), xBorrar, y, 2 * f, f, g, "eliminar_horario");
    return g;
}

}  // namespace componente
