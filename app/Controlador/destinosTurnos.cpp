#include "Controlador/destinosTurnos.h"

#include "Vista/M.h"
#include "Vista/pantalla.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "pantalla_provisional.h"

namespace controlBotones {
namespace {

struct Entradas {
    EntradaTurnos turnos;
    EntradaDetalleTurno detalle;
    EntradaCancelacion cancelacion;
    EntradaPazYSalvo pazYSalvo;
    EntradaCalificacion calificacion;
    EntradaDocumento documento;
};

Entradas& entradas() {
    static Entradas e;
    return e;
}

void irAlInicioDesdeProvisional() {
    // The home is the go-home action of every screen; it is reached by its opener id so this
    // runner does not depend on the home module.
    for (const auto& [id, abrir] : pantalla::entradas())
        if (id == "menu_trab_prin" && abrir) return abrir();
}

// Stand-in of the document viewer while it is not in the app: over the current screen, the
// document's address and a back arrow that removes only this view.
void documentoProvisional(const std::string& direccion) {
    motor::Object g = motor::display::newGroup();
    g.setId("documento");
    button::botonInvisible(nullptr, 384, 512, 768, 1024, g, "");
    motor::Object barra = M::fondoyBarra("Documentos", g);
    motor::Object flecha = icono::icono_regresar(fontsize, barra.y(), 0, g);
    button::botonInvisible(removerWebView(g), flecha.x(), flecha.y(), 300, 100, g, "volver_documento");
    txt::texto("Esta sección estará disponible muy pronto.", std::nullopt, 480, std::nullopt, std::nullopt, "center", 2,
               "R", "grisClaro", g);
    txt::texto(direccion, std::nullopt, 560, 0.9 * motor::screen::safeWidth(), std::nullopt, "center", 1, "L",
               "grisClaro", g);
}

}  // namespace

void registrarTurnos(EntradaTurnos e) { entradas().turnos = std::move(e); }
void registrarDetalleTurno(EntradaDetalleTurno e) { entradas().detalle = std::move(e); }
void registrarCancelacion(EntradaCancelacion e) { entradas().cancelacion = std::move(e); }
void registrarPazYSalvo(EntradaPazYSalvo e) { entradas().pazYSalvo = std::move(e); }
void registrarCalificacionNegocio(EntradaCalificacion e) { entradas().calificacion = std::move(e); }
void registrarDocumento(EntradaDocumento e) { entradas().documento = std::move(e); }

accionNavegacion abrirTurnos(int tab) {
    return [tab] {
        if (entradas().turnos) return entradas().turnos(tab);
        pantalla_provisional::main("Turnos", irAlInicioDesdeProvisional);
    };
}

accionNavegacion abrirDetalleTurno(std::string codigo, std::string area, accionNavegacion volver, std::optional<int> modo) {
    return [codigo = std::move(codigo), area = std::move(area), volver = std::move(volver), modo] {
        if (entradas().detalle) return entradas().detalle(codigo, area, volver, modo);
        pantalla_provisional::main("Detalle de turno", irAlInicioDesdeProvisional);
    };
}

accionNavegacion abrirCancelacion(std::string codigo, accionNavegacion volver, std::string estado, int modo) {
    return [codigo = std::move(codigo), volver = std::move(volver), estado = std::move(estado), modo] {
        if (entradas().cancelacion) return entradas().cancelacion(codigo, volver, estado, modo);
        pantalla_provisional::main(modo == 2 ? "Rechazar turno" : "Cancelar servicio", volver);
    };
}

// The clearance and the business rating are not in the app yet: until they register, their
// stand-ins lead home.
accionNavegacion abrirPazYSalvo(std::string codigo, std::string estado) {
    return [codigo = std::move(codigo), estado = std::move(estado)] {
        if (entradas().pazYSalvo) return entradas().pazYSalvo(codigo, estado);
        pantalla_provisional::main("Paz y salvo", irAlInicioDesdeProvisional);
    };
}

accionNavegacion abrirCalificacionNegocio(datos_negocio negocio) {
    return [negocio = std::move(negocio)] {
        if (entradas().calificacion) return entradas().calificacion(negocio);
        pantalla_provisional::main("Califica el negocio", irAlInicioDesdeProvisional);
    };
}

void abrirDocumento(const std::string& direccion) {
    if (entradas().documento) return entradas().documento(direccion);
    documentoProvisional(direccion);
}

}  // namespace controlBotones
