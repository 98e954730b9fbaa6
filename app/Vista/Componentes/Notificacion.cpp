/*
 * Builds a modal dialog in one group: touch blocker, veil, box, texts, then the button's touch
 * area. The texts are created at the centre first, since their heights are known only once they
 * exist; the box is then sized and the pieces are stacked downwards, each from the one above. The
 * group is returned still showing, with the caller's listener on the button.
 */
#include "Vista/Componentes/Notificacion.h"

#include "Vista/Componentes/unidad.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace componente {
namespace {

// Puts the top edge of a centre-anchored object at arriba: 40 high with arriba = 100 gives y =
// 120.
void ponerArriba(motor::Object o, double arriba) { o.setY(arriba + o.height() / 2); }

}  // namespace

motor::Object Notificacion(const std::string& titulo, const std::string& cuerpo, const std::string& etiquetaBoton,
                           input::Ignorado, motor::TouchListener listener, input::Ignorado, int /*tipo*/,
                           motor::Object parent) {
    const double f = unidad();
    const double W = motor::screen::visibleWidth();
    const double H = motor::screen::visibleHeight();
    const double cx = propiedades::centerX;
    const double cy = propiedades::centerY;

    motor::Object g = motor::display::newGroup(parent);
    g.setId("componente_notificacion");
    // Nothing under the dialog takes a touch while it shows.
    button::botonInvisible({}, cx, cy, W, 2 * H, g, "notificacion_bloqueo");
    panel::panelGenerico(cx, cy, W, H, g, "grisClaro").setAlpha(0.57);

    const double ancho = 0.7 * W;
    // The height of 1 only holds the place until the body text has been measured.
    motor::Object caja = panel::panelNotificacion(cx, cy, ancho, 1, g);
    motor::Object tituloTxt =
        txt::texto(titulo, cx, cy, 0.9 * ancho, std::nullopt, "center", 7, "M", "grisOscuro", g);
    motor::Object cuerpoTxt = txt::texto(cuerpo, cx, cy, 0.8 * ancho, std::nullopt, "center", 1, "R", "grisOscuro", g);

    // The box grows with the text; everything else is placed from its top edge down.
    const double alto = cuerpoTxt.height() + 2.3 * f;
    // With f = 40 and a body 100 high the box is 100 + 92 = 192 high, its top edge 96 above the
    // centre.
    caja.setHeight(alto);
    const double arriba = cy - alto / 2;
    // The title must be placed before the body, and the body before the line, because each step
    // reads the position the previous one set.
    ponerArriba(tituloTxt, arriba + 0.6 * f);
    ponerArriba(cuerpoTxt, tituloTxt.y() + tituloTxt.height() / 2 + 0.1 * f);
    const double yLinea = cuerpoTxt.y() + cuerpoTxt.height() / 2 + 0.2 * f;
    icono::lineaColor(cx - ancho / 2, yLinea, cx + ancho / 2, yLinea, g, "3F3F3F").setStrokeWidth(2);
    motor::Object etiqueta =
        txt::texto(etiquetaBoton, cx, yLinea + 0.5 * f, std::nullopt, std::nullopt, "center", 7, "R", "007AFF", g);
    button::botonInvisible(std::move(listener), cx, etiqueta.y(), 1.5 * W, 1.5 * f, g, "notificacion_boton");

    g.toFront();
    return g;
}

}  // namespace componente
