/*
 * Asks the server for the worker's offers and lists them as cards. Opening builds the bar and an
 * empty scroll view, then sends the request; the reply handler checks it and passes the offers
 * block on to be drawn. The scroll view must be stored before the request goes out, since both the
 * drawing and the card handler use that shared handle instead of the group they are given. A
 * released card finds its offer through the number in its id and leaves for the detail.
 */
#include "ofertas.h"

#include "Controlador/destinosTurnos.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/FichaBusqueda.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace ofertas {
namespace {

pantalla::Pantalla pantallaOfertas{"ofertas"};
// Assigned anew at each opening; the cards' listeners use whichever view is current when they are
// touched.
motor::widgets::ScrollView lista;  // the list's scroll view while it is shown

}  // namespace

void main() {
    motor::Object g = pantallaOfertas.abrir();
    motor::Object barra = M::fondoyBarra("Ofertas", g);
    icono::icono_regresar(fontsize, barra.y(), 0, g);
    button::botonInvisible(regresar(menu_trab_prin::main, g), limites::left() + fontsize, barra.y(), 5 * fontsize, 2.3 * fontsize,
                           g, "regresar");
    const double arriba = barra.y() + barra.height() / 2;
    lista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "ofertas_scroll");
    g.insert(lista.object());
    ConsultarOfertas(lista.content());
}

void ConsultarOfertas(motor::Object grupo) {
    PeticionServidor::enviar({.ruta = "Postulacion/ConsultarPostulaciones",
                              .campos = {{"CodPersona", menu_trab_prin::returncodigo()}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = PeticionServidor::Aviso::canned()},
                             pantallaOfertas.mientrasVigente([grupo](const PeticionServidor::Respuesta& r) {
                                 // After a failed request the list just stays empty.
                                 if (!r.exito()) return;
                                 const auto tam = PeticionServidor::leerNumero(r.datos, "tam");
                                 // A reply without "tam" ends silently. One that has it but holds
                                 // zero, or something that is not a number, goes on to the "no
                                 // offers" alert.
                                 if (!PeticionServidor::presente(r.datos, "tam")) return;
                                 if (tam.value_or(0) == 0) {
                                     motor::native::showAlert("", "En este momento no hay ninguna oferta, intentalo más tarde.", {"OK"});
                                     return;
                                 }
                                 // If the block is missing, a null Json is handed on instead.
                                 mostrarOfertas(PeticionServidor::leerBloque(r.datos, "POSTULACION").value_or(motor::Json()), grupo);
                             }));
}

// Each card returns a y to which the gap is added for the next one. With fontsize 40 the first
// card gets 12, and a returned 200 puts the second at 212. The view's height adds one more
// fontsize as bottom margin.
void mostrarOfertas(const motor::Json& registro, motor::Object) {
    const PeticionServidor::Columnas filas(registro, {"TIPO_NEGOCIO"});
    const double ancho = 0.95 * motor::screen::safeWidth();
    double y = 0.3 * fontsize;
    for (std::size_t i = 0; i < filas.size(); ++i)
        y = componente::FichaBusqueda(registro, propiedades::centerX, y, ancho, lista, i) + 0.3 * fontsize;
    lista.setScrollHeight(y + fontsize);
}

motor::TouchListener InformacionPostulacion(const motor::Json& registro, motor::Object) {
    // The record is copied into the listener, which outlives the reply it came from.
    return [registro](const motor::TouchEvent& e) {
        // Any movement at all scrolls: no threshold.
        if (e.phase == motor::Phase::Moved && (e.x != e.xStart || e.y != e.yStart)) {
            lista.takeFocus(e);
            return;
        }
        if (e.phase != motor::Phase::Ended) return;
        // The id of the touched object must be the offer's index in decimal, counted from 0: "2"
        // is the third offer. stoul throws on an id that does not start with a number.
        const std::size_t i = static_cast<std::size_t>(std::stoul(e.target().id()));
        const PeticionServidor::Fila fila = PeticionServidor::Columnas(registro, {})[i];
        // The way back calls main() again, so returning sends a new request instead of showing the
        // old cards.
        pantallaOfertas.salirA(controlBotones::abrirDetalleTurno(fila.texto("CODIGO_POSTULACION"), fila.texto("TIPO_AREA"),
                                                                 [] { main(); }, 2));
    };
}

// The destination is moved on, since this function has no further use for it.
motor::TouchListener regresar(accionNavegacion pantalla, motor::Object grupo) { return controlBotones::Regresar(grupo, std::move(pantalla)); }

bool visible() { return pantallaOfertas.visible(); }

}  // namespace ofertas
