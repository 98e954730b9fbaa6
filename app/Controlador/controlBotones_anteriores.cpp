/*
 * Opens documents and fills the worker's service history. buscarHistorial sends the query and
 * remembers which scroll view was current; the reply reaches NlBuscarHistorial only if that view
 * is still alive and current. NlBuscarHistorial then draws a card per row, adds up the hours and
 * writes the sum into the `resumen` text its caller supplied. The back handler finds the screen to
 * close from the touched control, so it needs no captured group.
 */
#include "Controlador/controlBotones_anteriores.h"

#include "Controlador/destinosTurnos.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/pantalla.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/numbers.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace controlBotones {
namespace {

using motor::Object;

// The screen group a control sits in: its ancestor just under the stage.
Object pantallaDe(Object o) {
    // Climbing stops at the child of the stage. A handle that is dead, or that has no living
    // parent, comes back as it was.
    const Object escenario = motor::display::stage();
    while (o.alive() && o.parent().alive() && !(o.parent() == escenario)) o = o.parent();
    return o;
}

// `y` is the top of the card's slot, and every offset is a multiple of the font size, so the card
// scales with it.
void tarjeta(Object c, const PeticionServidor::Fila& fila, double y) {
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const double S = motor::screen::safeWidth();
    panel::panelTexto(cx, y + 1.2 * f, 0.9 * S, 2.2 * f, c);
    // The `total` column is shown as the price of one hour, and the card's total is worked out
    // here: 5000 with 3 hours gives 15000.
    const double valor = fila.numero("total");
    const double horas = fila.numero("Horas_totales");
    txt::textoAliIzquierda(fila.texto("Fecha_Necesidad") + "  Turno: " + fila.texto("Hora_Necesidad") + " - " +
                               fila.texto("Hora_Fin_Necesidad"),
                           cx - 0.42 * S, y + 0.3 * f, 0.42 * f, c, "historial_fecha_" + std::to_string(fila.indice()), "Ubuntu-M");
    txt::textoAliIzquierda("Valor por hora\nHoras\nTotal $", cx - 0.42 * S, y + 0.9 * f, 0.4 * f, c, "", "Ubuntu-R");
    // These three lines pair with the labels at the left by order, start height and font size;
    // changing one text alone puts values beside the wrong label.
    txt::textoAliDerecha(comma_value(valor) + "\n" + motor::codec::numberText(horas) + "\n" + comma_value(valor * horas),
                         cx + 0.42 * S, y + 0.9 * f, 0.4 * f, c, "historial_valores_" + std::to_string(fila.indice()), "Ubuntu-R");
}

}  // namespace

motor::TouchListener MostrarDocumento(const std::string& direccion) {
    return alSoltar([direccion] { abrirDocumento(direccion); });
}

void buscarHistorial(Object resumen) {
    PeticionServidor::enviar({.ruta = "ConsultarHistorialServiciosPersona",
                              .campos = {{"codigo_rol", menu_trab_prin::returncodigo_rol()}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .espera = false,
                              .valoresPlanos = true,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda"),
                              .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido realizar la búsqueda")},
                             [vista = M::scrollView(), resumen](const PeticionServidor::Respuesta& r) {
                                 // Only into the list it was asked for: a later screen's list is not this one.
                                 if (vista.object().alive() && M::scrollView().object() == vista.object()) NlBuscarHistorial(r, resumen);
                             });
}

void NlBuscarHistorial(const PeticionServidor::Respuesta& r, Object resumen) {
    // With no usable reply the list and the hours summary stay as they were, rather than claiming
    // there are no results.
    if (r.resultado == PeticionServidor::Resultado::FalloTransporte || r.resultado == PeticionServidor::Resultado::SinConexion)
        return;
    // The view is fetched again instead of being passed in, so a caller must make sure the current
    // one is the list meant for these rows, as buscarHistorial does.
    motor::widgets::ScrollView vista = M::scrollView();
    Object c = vista.content();
    double suma = 0;
    // A refused reply, or one without `tam`, is read as an empty document, which leads to the
    // no-results text and a sum of zero.
    const bool conFilas = r.exito() && PeticionServidor::presente(r.datos, "tam");
    const PeticionServidor::Columnas filas(
        conFilas ? r.datos : motor::Json(),
        {"Fecha_Necesidad", "Hora_Necesidad", "Hora_Fin_Necesidad", "total", "Horas_totales"}, "coin");
    double y = 0.5 * fontsize;
    for (PeticionServidor::Fila fila : filas) {
        tarjeta(c, fila, y);
        suma += fila.numero("Horas_totales");
        // The step of 2.6 font sizes exceeds the card's height of 2.2, leaving a gap of 0.4
        // between cards.
        y += 2.6 * fontsize;
    }
    if (filas.empty()) txt::textoCentrado("No hay resultados", propiedades::centerX, y, 0.5 * fontsize, c, "sin_resultados", "Ubuntu-R");
    resumen.setText(motor::codec::numberText(suma) + " Horas");
}

void atrasConsultarHistorialTurnos(const motor::TouchEvent& event) {
    if (event.phase != motor::Phase::Ended) return;
    // The whole screen group must go, not just the touched control, so its top ancestor is looked
    // up before the menu opens.
    pantalla::navegar(pantallaDe(event.target()), menu_trab_prin::main);
}

void detalleConsultarHistorialTurnos() {}

}  // namespace controlBotones
