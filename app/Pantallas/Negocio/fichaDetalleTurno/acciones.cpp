// The buttons of the action set the server names, what each of them sends, the incident report
// and the copy of the shift kept for an offline start.
#include "Controlador/destinosTurnos.h"
#include "Controlador/reportesPosicion.h"
#include "Pantallas/Negocio/fichaDetalleTurno/estado.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/button.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaDetalleTurno::detalle {
namespace {

using motor::Object;
using PeticionServidor::Aviso;
using PeticionServidor::Respuesta;

std::string estadoGuardado;  // INDICATIVO_ESTADO of the detail last drawn, for "Aceptar"

// Read from the current record at each call, so a button always sends the code of the shift now
// held by actual().
std::string codigoTurno() { return actual().registro.codigoTurno(); }

// Common ending of the answers sent by enviarRespuesta. A failed request changes nothing on
// screen; a success always leaves the detail, either for the rating of the business or for the
// shifts.
void responderRespuesta(const Respuesta& r) {
    if (!r.exito()) return;
    const auto tipo = PeticionServidor::leerNumero(r.datos, "TIPO_RESPUESTA");
    const auto mensaje = PeticionServidor::leerTexto(r.datos, "MENSAJE");
    // Both conditions are needed: type 1 without a message goes to the shifts like any other type,
    // with no alert.
    if (tipo && *tipo == 1 && mensaje) {
        motor::native::showAlert("", *mensaje, {"OK"});
        pantallaDetalle().salirA(controlBotones::abrirCalificacionNegocio(
            datos_negocio{.NOMBRE = PeticionServidor::texto(r.datos, "NOMBRE_NEGOCIO"),
             .CODIGO = PeticionServidor::texto(r.datos, "CODIGO_NEGOCIO"),
             .CODIGO_SERVICIO_DISPONIBILIDAD = PeticionServidor::texto(r.datos, "CODIGO_SERVICIO_DISP")}));
        return;
    }
    pantallaDetalle().salirA(controlBotones::abrirTurnos(1));
}

// Accepting, setting out and arriving share this one request and differ only in the number: 1 or
// 3, 5, and 8.
void enviarRespuesta(int tipoRespuesta) {
    PeticionServidor::enviar({.ruta = "ServicioDisponibilidad/ActualizarRespuestaSolicitud",
                              .campos = {{"CodigoServDisp", codigoTurno()}, {"TipoRespuesta", std::to_string(tipoRespuesta)}},
                              .estilo = PeticionServidor::Estilo::TipoRespuesta,
                              .sinConexion = Aviso::canned(),
                              .falloTransporte = Aviso::canned()},
                             pantallaDetalle().mientrasVigente(responderRespuesta));
}

// The shift the worker is on the way to, for the offline start: the earlier one goes; the new
// one is written whole or not at all.
void guardarTurno() {
    // The deletion has an opening of its own and comes before the new row is even built, so a
    // shift with a missing value leaves the cache empty, not holding the previous shift.
    filesqlite::enUnaApertura([] {
        filesqlite::Eliminar_TareasServicio();
        filesqlite::Eliminar_DatosNegocio();
    });
    const TurnoDetalle& r = actual().registro;
    const auto fila = r.filaCache();
    if (!fila) return;
    filesqlite::enUnaApertura([&] {
        // Without the shift row no task is written, so the cache never holds tasks that belong to
        // no shift. The tasks carry the same code as the row.
        if (!filesqlite::Insertar_DatosServicio(*fila)) return;
        if (const auto tareas = r.tareas())
            for (const std::string& t : tareas->descripciones) filesqlite::Insertar_TareasServicio(fila->CODIGO_SERVICIO, t);
    });
}

// The offer's code comes from the record, but the area comes from conservado(), as the record is
// not asked for it.
void postularse() {
    PeticionServidor::enviar({.ruta = "Postulacion/InsertarPostulacionObx",
                              .campos = {{"CodPostulacion", codigoTurno()},
                                         {"CodRol", menu_trab_prin::returncodigo_rol()},
                                         {"codAct", conservado().area}},
                              .estilo = PeticionServidor::Estilo::Error,
                              .sinConexion = Aviso::canned()},
                             pantallaDetalle().mientrasVigente([](const Respuesta& r) {
                                 if (!r.exito()) return;
                                 motor::native::showAlert("", PeticionServidor::texto(r.datos, "message"), {"OK"});
                                 pantallaDetalle().salirA(menu_trab_prin::main);
                             }));
}

// One listener serves all the action buttons and tells them apart by the id BotonTurno gave them.
// An id changed in only one of the two places leaves a button that does nothing.
void BotonesTurno(const motor::TouchEvent& e) {
    // Other phases of the touch are ignored, so one tap sends one request.
    if (e.phase != motor::Phase::Ended) return;
    const std::string id = e.target().id();
    const std::string codigo = codigoTurno();
    if (id == "solicitar") {
        // The state saved when the buttons were drawn picks the number: "NT" sends 1, any other
        // state sends 3.
        enviarRespuesta(estadoGuardado == "NT" ? 1 : 3);
    } else if (id == "btn_rechazar" || id == "btn_cancelar") {
        // Back from the reasons shows this shift again, with the back target it was first given.
        pantallaDetalle().salirA(controlBotones::abrirCancelacion(
            codigo, controlBotones::abrirDetalleTurno(codigo, conservado().area), estadoGuardado, id == "btn_rechazar" ? 2 : 1));
    } else if (id == "btn_iniciar_turno") {
        enviarRespuesta(5);
        // Whatever becomes of the answer, also without a connection.
        reportesPosicion::iniciar(codigo);
        // Only this button writes the offline copy; it takes the shift from actual() during the
        // tap, without waiting for the server.
        guardarTurno();
    } else if (id == "ReportarLlegada") {
        enviarRespuesta(8);
        // Position reports are started here too, with the same code as when setting out, but the
        // kept shift is not rewritten.
        reportesPosicion::iniciar(codigo);
    } else if (id == "btn_finalizar_turno") {
        // Nothing is sent from here; the next screen receives the code and the saved state.
        pantallaDetalle().salirA(controlBotones::abrirPazYSalvo(codigo, estadoGuardado));
    } else if (id == "Postularse") {
        postularse();
    }
}

// The connection is tested first because the request itself is given no notice for being offline.
// The reply handler is not bound to the detail screen, so its alert can appear after the worker
// has moved on.
void reportarIncidente(const std::string& codigoRol) {
    PeticionServidor::verificarConexion([codigoRol](bool alcanzable) {
        if (!alcanzable) {
            motor::native::showAlert(propiedades::nombreApp, propiedades::noConnection, {"OK"});
            return;
        }
        PeticionServidor::enviar({.ruta = "Amparix/ReporteSiniestro",
                                  .campos = {{"CodRol", codigoRol}},
                                  .estilo = PeticionServidor::Estilo::NoExaminado},
                                 [](const Respuesta& r) {
                                     if (r.resultado == PeticionServidor::Resultado::FalloTransporte) {
                                         motor::native::showAlert(
                                             "", "En este momento estamos presentando fallas, intentalo nuevamente", {"OK"});
                                         return;
                                     }
                                     // Any other failure ends silently; the confirmation is shown
                                     // for a success alone.
                                     if (r.resultado != PeticionServidor::Resultado::Exito) return;
                                     motor::native::showAlert("Incidente Reportado",
                                                              "Obrix se comunicará contigo lo más pronto posible.", {"OK"});
                                 });
    });
}

}  // namespace

// Draws the buttons of one action set and returns how many it drew.
int BotonTurno(int boton, Object g, const Marco& m) {
    // Must be set before a button can be tapped, since BotonesTurno reads it to choose the answer
    // and passes it on to the next screens.
    estadoGuardado = actual().registro.indicativo();
    const double x = propiedades::centerX;
    const double ancho = 0.85 * motor::screen::safeWidth();
    const double abajo = limites::bottom();
    // With the bottom at 1000 and a bar height of 100, the upper green button is centred at 780
    // and the red one below it at 910 for "Rechazar" or 950 for "Cancelar". A button on its own
    // uses solo instead.
    const double verde = abajo - 2.2 * m.altoBarra;
    const double solo = abajo - fontsize;
    switch (boton) {
        case 1:
            button::BtnVerdeTexto(x, verde, g, "solicitar", BotonesTurno, "Aceptar", ancho);
            button::BtnRojoTexto(x, abajo - 0.9 * m.altoBarra, g, "btn_rechazar", BotonesTurno, "Rechazar", ancho);
            return 2;
        case 2: button::BtnRojoTexto(x, solo, g, "btn_cancelar", BotonesTurno, "Cancelar", ancho); return 1;
        case 3:
            button::BtnVerdeTexto(x, verde, g, "btn_iniciar_turno", BotonesTurno, "Voy en camino", ancho);
            button::BtnRojoTexto(x, abajo - 0.5 * m.altoBarra, g, "btn_cancelar", BotonesTurno, "Cancelar", ancho);
            return 2;
        case 4: button::BtnRojoTexto(x, solo, g, "btn_finalizar_turno", BotonesTurno, "Finalizar turno", ancho); return 1;
        case 5:
            button::BtnVerdeTexto(x, verde, g, "ReportarLlegada", BotonesTurno, "Ya llegué", ancho);
            button::BtnRojoTexto(x, abajo - 0.5 * m.altoBarra, g, "btn_cancelar", BotonesTurno, "Cancelar", ancho);
            return 2;
        case 6: button::BtnVerdeTexto(x, solo, g, "Postularse", BotonesTurno, "Postularse", ancho); return 1;
        // Also reached for the 0 that boton() gives for an unknown action: nothing is drawn.
        default: return 0;
    }
}

void BotonSos(Object g, const Marco& m) {
    // Copied now, because the touch and the alert's answer come later, when actual() may hold
    // another record.
    const std::string codigoRol = actual().codigoRol;
    auto tocar = [codigoRol](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Ended) return;
        motor::native::showAlert("", "¿Estas seguro de reportar un incidente de trabajo?", {"SI", "NO"},
                                 [codigoRol](int indice) {
                                     // Button numbers start at 1, so 1 is "SI"; "NO" or a closed
                                     // alert reports nothing.
                                     if (indice == 1) reportarIncidente(codigoRol);
                                 });
    };
    button::BtnGenerico(limites::right() - fontsize, m.yBarra, 0.7, g, "btn_sos", "btn_sos", tocar);
}

}  // namespace fichaDetalleTurno::detalle
