/*
 * Shows one offer and lets the worker apply to it. The screen opens at once with its bar, back
 * arrow and button, and asks the server for the detail; the reply then fills a scroll view between
 * bar and button with four stacked panels. Applying is a second request, which leaves for the home
 * when it succeeds. Both reply handlers are bound to the same pantalla object through
 * mientrasVigente.
 */
#include "Pantallas/Negocio/fichaDetallePostulacion.h"

#include "Pantallas/Negocio/fichaDetalle.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "ofertas.h"
#include "propiedades.h"

namespace fichaDetallePostulacion {
namespace {

using motor::Object;

pantalla::Pantalla pantallaPostulacion{"fichaDetallePostulacion"};

// A reply block as the panels read it: every value as its drawn text.
filesqlite::Registro registroDe(const motor::Json& bloque) {
    filesqlite::Registro r;
    // A block that is not an object gives a row without columns; below, a value with no text form
    // is skipped, so its column is missing too.
    if (!bloque.is_object()) return r;
    for (auto it = bloque.begin(); it != bloque.end(); ++it)
        if (auto t = PeticionServidor::textoDe(it.value())) r.columnas[it.key()] = *t;
    return r;
}

// The builders all draw at y 0, because apilar moves each finished panel to its real place and
// returns the start of the next one. The calls must therefore stay in the order the panels appear.
void dibujarPaneles(motor::widgets::ScrollView vista, const motor::Json& r) {
    Object c = vista.content();
    // A missing block becomes a null Json, so its panel is still drawn: without values, or for the
    // tasks with the heading alone.
    auto bloque = [&r](const char* nombre) { return PeticionServidor::leerBloque(r, nombre).value_or(motor::Json()); };
    // Each panel starts where the text of the one above ends.
    double y = 0.3 * fontsize;
    y = fichaDetalle::apilar(
        fichaDetalle::DetalleTurnoInformacionSolicitud(0, propiedades::centerX, 1, c, registroDe(bloque("DATOS_NEGOCIO"))), y);
    y = fichaDetalle::apilar(fichaDetalle::DetalleTurnoObservacionesPostulacion(0, c, registroDe(bloque("OBSERVACIONES_TURNO"))), y);
    y = fichaDetalle::apilar(fichaDetalle::DetalleTurnoTareasSolicitud(0, c, bloque("TAREAS_TURNO")), y);
    y = fichaDetalle::apilar(fichaDetalle::DetallePricing(0, c, registroDe(bloque("DATOS_PRICING"))), y);
    // Known only after the last panel is stacked; the extra fontsize leaves room below it.
    vista.setScrollHeight(y + fontsize);
}

}  // namespace

void DetallePostulacion(const std::string& codigoOferta, const std::string& codigoArea) {
    Object g = pantallaPostulacion.abrir();
    const double f = fontsize;
    Object barra = M::fondoyBarra("Postulacion", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(ofertas::regresar(ofertas::main, g), limites::left() + f, barra.y(), 5 * f, 2.3 * f, g, "regresar");
    const double arriba = barra.y() + barra.height() / 2;
    // 1.5 fontsize high, which puts the button's centre 0.95 fontsize above the bottom edge and
    // leaves 0.2 below it.
    const double alto = 0.3 * 5 * f;
    const double yBoton = limites::bottom() - alto / 2 - 0.2 * f;
    // The button needs only the two codes this function was given, so it works before the detail
    // arrives and also when the detail fails.
    button::BtnGenericoTexto(propiedades::centerX, yBoton, 5 * f, g, "btn_amarillo", "aplicar",
                             PostularseATurno(codigoOferta, codigoArea, g), "Aplicar");
    PeticionServidor::enviar({.ruta = "Postulacion/ConsultarDetallePostulacion",
                              .campos = {{"CodPostulacion", codigoOferta}, {"AreaPostulacion", codigoArea}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = PeticionServidor::Aviso::canned()},
                             pantallaPostulacion.mientrasVigente([g, arriba, yBoton, alto](const PeticionServidor::Respuesta& r) mutable {
                                 // A failed request leaves the bar and the button without panels.
                                 if (!r.exito()) return;
                                 // With this request style a reply carrying "error" still arrives
                                 // as a success, so it has to be told apart here before any panel
                                 // is drawn.
                                 if (PeticionServidor::presente(r.datos, "error")) {
                                     propiedades::MensajeErrorConsulta();
                                     return;
                                 }
                                 // The list ends 0.2 fontsize above the button's upper edge, 1.9
                                 // fontsize above the bottom of the screen, so no panel slides
                                 // under the button.
                                 const double fin = yBoton - alto / 2 - 0.2 * fontsize;
                                 auto vista = M::scrollView(arriba, 0, 768, fin - arriba, "fichaDetallePostulacion_scroll");
                                 g.insert(vista.object());
                                 dibujarPaneles(vista, r.datos);
                             }));
}

motor::TouchListener PostularseATurno(const std::string& codigoOferta, const std::string& codigoArea, Object) {
    // The codes are copied into the handler, since it runs long after this function has returned.
    return controlBotones::alSoltar([codigoOferta, codigoArea] {
        PeticionServidor::enviar({.ruta = "Postulacion/InsertarPostulacionObx",
                                  .campos = {{"CodPostulacion", codigoOferta},
                                             {"CodRol", menu_trab_prin::returncodigo_rol()},
                                             {"codAct", codigoArea}},
                                  .estilo = PeticionServidor::Estilo::CualquierJson,
                                  .sinConexion = PeticionServidor::Aviso::canned()},
                                 pantallaPostulacion.mientrasVigente([](const PeticionServidor::Respuesta& r) {
                                     if (!r.exito()) return;
                                     // The server's own error text is shown and the screen stays
                                     // open, so the worker can try again or go back.
                                     if (const auto error = PeticionServidor::leerTexto(r.datos, "error")) {
                                         motor::native::showAlert("", *error, {"OK"});
                                         return;
                                     }
                                     motor::native::showAlert("", PeticionServidor::texto(r.datos, "message"), {"OK"});
                                     pantallaPostulacion.salirA(menu_trab_prin::main);
                                 }));
    });
}

}  // namespace fichaDetallePostulacion
