/*
 * Keeps one replaceable entry function for each shift screen and hands out navigation actions that
 * call them, so callers need not know the screens themselves. An action stores its arguments but
 * looks the entry up only when it runs; it may therefore be built before the screen is registered,
 * provided the registration comes before the run.
 */
#include "Controlador/destinosTurnos.h"

#include "motor/log/log.h"

namespace controlBotones {
namespace {

// An entry left empty means its screen is not registered, which correr tests before calling.
struct Entradas {
    EntradaTurnos turnos;
    EntradaDetalleTurno detalle;
    EntradaCancelacion cancelacion;
    EntradaPazYSalvo pazYSalvo;
    EntradaCalificacion calificacion;
    EntradaDocumento documento;
};

// Created on first call, so registration does not depend on the order in which static objects are
// set up.
Entradas& entradas() {
    static Entradas e;
    return e;
}

// Runs the registered entry; a screen the app has not registered leaves a line in the log.
template <class Entrada, class... Args>
void correr(const Entrada& entrada, motor::log::Literal cual, const Args&... args) {
    if (entrada)
        entrada(args...);
    else
        motor::log::event(cual, "not-registered", 0);
}

}  // namespace

// Registering again replaces the earlier entry, and actions already handed out then use the new
// one.
void registrarTurnos(EntradaTurnos e) { entradas().turnos = std::move(e); }
void registrarDetalleTurno(EntradaDetalleTurno e) { entradas().detalle = std::move(e); }
void registrarCancelacion(EntradaCancelacion e) { entradas().cancelacion = std::move(e); }
void registrarPazYSalvo(EntradaPazYSalvo e) { entradas().pazYSalvo = std::move(e); }
void registrarCalificacionNegocio(EntradaCalificacion e) { entradas().calificacion = std::move(e); }
void registrarDocumento(EntradaDocumento e) { entradas().documento = std::move(e); }

accionNavegacion abrirTurnos(int tab) {
    return [tab] { correr(entradas().turnos, "turnos", tab); };
}

// The arguments are moved into the action, so they outlive the caller. The way back, volver, is
// passed on to the screen without being run here, and an empty modo is passed on as empty.
accionNavegacion abrirDetalleTurno(std::string codigo, std::string area, accionNavegacion volver, std::optional<int> modo) {
    return [codigo = std::move(codigo), area = std::move(area), volver = std::move(volver), modo] {
        correr(entradas().detalle, "fichaDetalleTurno", codigo, area, volver, modo);
    };
}

accionNavegacion abrirCancelacion(std::string codigo, accionNavegacion volver, std::string estado, int modo) {
    return [codigo = std::move(codigo), volver = std::move(volver), estado = std::move(estado), modo] {
        correr(entradas().cancelacion, "cancelacion", codigo, volver, estado, modo);
    };
}

accionNavegacion abrirPazYSalvo(std::string codigo, std::string estado) {
    return [codigo = std::move(codigo), estado = std::move(estado)] { correr(entradas().pazYSalvo, "pazysalvo", codigo, estado); };
}

accionNavegacion abrirCalificacionNegocio(datos_negocio negocio) {
    return [negocio = std::move(negocio)] { correr(entradas().calificacion, "calificacionNegocio", negocio); };
}

// Unlike the functions above this runs the entry at once instead of returning an action.
void abrirDocumento(const std::string& direccion) { correr(entradas().documento, "documento", direccion); }

}  // namespace controlBotones
