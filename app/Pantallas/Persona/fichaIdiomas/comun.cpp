/*
 * Builds the frame of the languages screens and hands the drags on their controls to the scroll
 * view on show. marco returns the y where content may start, which a screen can pass to scroll as
 * its top; scroll records the new view in `scrollActual`, where the listeners of redireccionIdioma
 * look it up.
 */
#include "Pantallas/Persona/fichaIdiomas/comun.h"

#include "Pantallas/Persona/fichaIdiomas/fichaIdiomas.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaIdiomas {
namespace {

motor::widgets::ScrollView scrollActual;

}  // namespace

motor::TouchListener redireccionIdioma(motor::Object grupo, accionNavegacion accion) {
    // The view is looked up at touch time and not captured: marco makes the back arrow's listener
    // before scroll has created the view.
    return controlBotones::alSoltarEnLista([] { return scrollActual; },
                                           [grupo, accion = std::move(accion)] { pantalla::navegar(grupo, accion); });
}

namespace comun {

double marco(motor::Object grupo, const std::string& idVolver, accionNavegacion volver, const std::string& introduccion) {
    const double f = fontsize;
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 768, 1024, grupo, "");
    motor::Object barra = M::fondoyBarraConRegreso("Idiomas", grupo, redireccionIdioma(grupo, std::move(volver)), idVolver);
    const double arriba = barra.y() + barra.height() / 2 + 0.4 * f;
    motor::Object texto = txt::texto(introduccion, limites::left() + 0.5 * f, arriba,
                                     motor::screen::visibleWidth() - f, std::nullopt, "left", 2, "R", "grisClaro", grupo);
    // `arriba` is the text's top edge but y is its centre: a top of 100 and a height of 60 put it
    // at 130.
    texto.setY(arriba + texto.height() / 2);
    return arriba + texto.height() + 0.3 * f;
}

motor::widgets::ScrollView scroll(motor::Object grupo, double arriba, double abajo, const std::string& id) {
    scrollActual = M::scrollView(arriba, 0, 768, abajo - arriba, id);
    grupo.insert(scrollActual.object());
    return scrollActual;
}

double yBotonInferior() { return limites::bottom() - 1.1 * fontsize; }

}  // namespace comun
}  // namespace fichaIdiomas
