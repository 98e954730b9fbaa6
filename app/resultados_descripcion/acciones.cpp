// The earlier detail's actions: the buttons of the action set, the answers they send and what
// the server's reply leads to, the penalty warning, the "Turno aceptado" notice, the copy of the
// shift kept when the worker sets off, and the incident report.
#include "Controlador/destinosTurnos.h"
#include "Controlador/reportesPosicion.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/avisoTarjeta.h"
#include "Vista/button.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "propiedades.h"
#include "resultados_descripcion/estado.h"
#include "resultados_descripcion/resultados_descripcion.h"

namespace resultados_descripcion::detalle {
namespace {

using motor::Object;
using PeticionServidor::Aviso;
using PeticionServidor::Respuesta;

// Both notices live at file scope, so they outlast the function that shows them.
pantalla::Pantalla avisoAceptado{"turno_aceptado"};
pantalla::Pantalla advertenciaCancelar{"advertencia_cancelar"};

// The notice has a single button, and it leads to the turns list on tab 1, the one etiquetaEstado
// labels "Pendiente".
void turnoAceptado() {
    avisoTarjeta::mostrar(avisoAceptado, "Turno aceptado",
                          "Aceptar una solicitud es tener\nun compromiso. Estarás reservado hasta\nque el negocio "
                          "responda.\nConfiamos en que lo harás con profesionalismo\ncomo un Vidizuv ejemplar.",
                          {{"Aceptar", "turno_aceptado_aceptar", [] { pantallaDetalle().salirA(controlBotones::abrirTurnos(1)); }}});
}

// Runs once the server has answered. A failed request changes nothing here: the detail stays as it
// was, and after a rejection the position reports are not stopped either.
void alResponder(const Respuesta& r, bool rechazo, const std::string& codigo) {
    if (!r.exito()) return;
    // A rejected shift sends no more positions, whatever the screen shows by now.
    if (rechazo) reportesPosicion::detener(codigo);
    // The worker may have left while the request was under way; without this test a late reply
    // would pull them out of another screen.
    if (!pantallaDetalle().visible()) return;
    const auto tipo = PeticionServidor::leerNumero(r.datos, "TIPO_RESPUESTA");
    const auto mensaje = PeticionServidor::leerTexto(r.datos, "MENSAJE");
    // Type 1 has two outcomes. Without MENSAJE the "Turno aceptado" notice opens; with it the
    // message is shown and the worker goes on to rate the business, using the name and codes of
    // this reply and not those of the kept record. Any other type, or none, goes to the turns list
    // on tab 1.
    if (tipo && *tipo == 1) {
        if (!mensaje) return turnoAceptado();
        motor::native::showAlert("", *mensaje, {"OK"});
        pantallaDetalle().salirA(controlBotones::abrirCalificacionNegocio(
            {.NOMBRE = PeticionServidor::texto(r.datos, "NOMBRE_NEGOCIO"),
             .CODIGO = PeticionServidor::texto(r.datos, "CODIGO_NEGOCIO"),
             .CODIGO_SERVICIO_DISPONIBILIDAD = PeticionServidor::texto(r.datos, "CODIGO_SERVICIO_DISP")}));
        return;
    }
    pantallaDetalle().salirA(controlBotones::abrirTurnos(1));
}

// Sends one answer for the kept shift. The numbers used here are 1 and 2 to accept and reject in
// state "NT", 3 and 4 for the same buttons in any other state, 5 for being on the way and 8 for
// having arrived.
void responder(int tipoRespuesta) {
    // The code is copied because the shared record may hold another shift by the time the reply
    // comes, and the reports to stop belong to this one.
    const std::string codigo = conservado().codigo;
    const bool rechazo = tipoRespuesta == 2 || tipoRespuesta == 4;
    PeticionServidor::enviar({.ruta = "ServicioDisponibilidad/ActualizarRespuestaSolicitud",
                              .campos = {{"CodigoServDisp", codigo}, {"TipoRespuesta", std::to_string(tipoRespuesta)}},
                              .estilo = PeticionServidor::Estilo::TipoRespuesta,
                              .sinConexion = Aviso::canned(),
                              .falloTransporte = Aviso::canned()},
                             [vigente = pantallaDetalle().vigente(), rechazo, codigo](const Respuesta& r) {
                                 // A reply is normally dropped once its drawing is gone. A
                                 // rejection goes through all the same, because alResponder still
                                 // has to stop the position reports.
                                 if (vigente() || rechazo) alResponder(r, rechazo, codigo);
                             });
}

// The shift the worker sets off for, kept for an offline start: the earlier copy goes first.
void guardarTurno() {
    const Conservado& k = conservado();
    const TurnoDetalleAnterior& r = k.registro;
    filesqlite::enUnaApertura([] {
        filesqlite::Eliminar_TareasServicio();
        filesqlite::Eliminar_DatosNegocio();
    });
    // The state is written as the fixed code "TC", which etiquetaEstado shows as a running shift,
    // and not as the state the detail was opened with.
    filesqlite::Insertar_Valores_Servicio(k.codigo, "TC", r.texto("TOKEN"));
    // The row is built once so that the tasks below are stored under the very CODIGO_SERVICIO of
    // the row they belong to.
    const filesqlite::DatosServicio fila = r.filaCache();
    filesqlite::enUnaApertura([&] {
        filesqlite::Insertar_DatosServicio(fila);
        for (const std::string& t : r.tareas()) filesqlite::Insertar_TareasServicio(fila.CODIGO_SERVICIO, t);
    });
}

// Nothing is cancelled or sent here; the first button only opens the cancellation screen. That
// screen receives the parameterless main as its way back, which reopens this detail from the kept
// values. The second button has an empty action.
void advertirCancelacion() {
    avisoTarjeta::mostrar(advertenciaCancelar, "Cancelar servicio",
                          "Estas cancelando un servicio ya\nconfirmado. Esta acción\n no se puede deshacer e incurrirá\n en "
                          "penalización.",
                          {{"Cancelar servicio", "cancelar_servicio",
                            [] {
                                const Conservado& k = conservado();
                                pantallaDetalle().salirA(controlBotones::abrirCancelacion(
                                    k.codigo, [] { resultados_descripcion::main(); }, k.estado, 1));
                            }},
                           {"Continuar con el servicio", "continuar_servicio", {}}});
}

// Leaves for the next screen first and then records the shift as "Pendiente" with the app's start
// date. The code is copied beforehand because k refers to the shared record, which can change once
// another screen takes over.
void finalizar() {
    const Conservado& k = conservado();
    const std::string codigo = k.codigo;
    pantallaDetalle().salirA(controlBotones::abrirPazYSalvo(codigo, k.estado));
    filesqlite::Insertar_Valores_estado(codigo, "Pendiente", fechaHoy());
}

// One listener serves all the buttons and tells them apart by the ids given in dibujarBotones, so
// an id changed there must change here too.
void tocar(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return;
    const std::string id = e.target().id();
    // The state is read at the touch. With "NT" the reject button sends 2; with "PR" the same
    // button sends 4, and both count as rejections in responder.
    const bool nt = conservado().estado == "NT";
    if (id == "btn_aceptar") {
        responder(nt ? 1 : 3);
    } else if (id == "btn_rechazar") {
        responder(nt ? 2 : 4);
    } else if (id == "btn_voy_en_camino") {
        responder(5);
        // Also when the answer could not go: the worker is on the way all the same.
        guardarTurno();
    } else if (id == "btn_ya_llegue") {
        responder(8);
    } else if (id == "btn_cancelar") {
        advertirCancelacion();
    } else if (id == "btn_finalizar") {
        finalizar();
    }
}

// The callback does not ask whether the detail is still shown, so the worker learns the outcome of
// the report even after moving to another screen.
void reportarIncidente() {
    PeticionServidor::enviar({.ruta = "Amparix/ReporteSiniestro",
                              .campos = {{"CodRol", menu_trab_prin::returncodigo_rol()}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = Aviso::conFrase("No se ha podido cancelar el servicio", propiedades::nombreApp)},
                             [](const Respuesta& r) {
                                 using PeticionServidor::Resultado;
                                 // The request already carries its own notice for a missing
                                 // connection; going on would show a second alert.
                                 if (r.resultado == Resultado::SinConexion) return;
                                 // Only a reply the server could read is a report taken.
                                 if (!r.exito()) {
                                     motor::native::showAlert("", "En este momento estamos presentando fallas, intentalo nuevamente", {"OK"});
                                     return;
                                 }
                                 motor::native::showAlert("Incidente Reportado", "Obrix se comunicará contigo lo más pronto posible.", {"OK"});
                             });
}

}  // namespace

// Draws the buttons that BOTON asks for and returns how many there are. Value 0 falls to the
// default and draws nothing.
int dibujarBotones(Object g) {
    struct Boton {
        const char* id;
        const char* etiqueta;
    };
    std::vector<Boton> botones;
    switch (conservado().registro.boton()) {
        case 1: botones = {{"btn_rechazar", "Rechazar"}, {"btn_aceptar", "Aceptar"}}; break;
        case 2: botones = {{"btn_cancelar", "Cancelar"}}; break;
        case 3: botones = {{"btn_voy_en_camino", "Voy en camino"}}; break;
        case 4: botones = {{"btn_finalizar", "Finalizar turno"}}; break;
        case 5: botones = {{"btn_cancelar", "Cancelar"}, {"btn_ya_llegue", "Ya llegué"}}; break;
        default: return 0;
    }
    const double f = fontsize;
    // Two buttons share the width side by side.
    const bool dos = botones.size() == 2;
    // With a safe width of 768 each of two buttons is about 361 wide and stands about 184 to
    // either side of the centre, which leaves a gap of about 7 between them. A single button has a
    // step of 0 and stays centred.
    const double ancho = dos ? 0.47 * motor::screen::safeWidth() : 5 * f;
    // The height is taken as 0.3 of the width, so half of it plus a small margin lifts the centre
    // above the lower limit.
    const double y = limites::bottom() - 0.3 * ancho / 2 - 0.2 * f;
    const double paso = dos ? 0.51 * ancho : 0;
    double x = propiedades::centerX - paso;
    for (const Boton& b : botones) {
        button::BtnGenericoTexto(x, y, ancho, g, "btn_amarillo", b.id, tocar, b.etiqueta);
        x += 2 * paso;
    }
    return static_cast<int>(botones.size());
}

void BotonSos(Object g, double yBarra) {
    auto tocarSos = [](const motor::TouchEvent& e) {
        // Without this test one tap would ask the question for its start as well as for its end.
        if (e.phase != motor::Phase::Ended) return;
        motor::native::showAlert("", "¿Estas seguro de reportar un incidente de trabajo?", {"SI", "NO"}, [](int indice) {
            if (indice == 1) reportarIncidente();
        });
    };
    button::BtnGenerico(limites::right() - fontsize, yBarra, 0.7, g, "btn_sos", "btn_sos", tocarSos);
}

}  // namespace resultados_descripcion::detalle
