/*
 * Lets the worker mark one reason, add a text and send the cancellation of a shift. Opening resets
 * one shared state, draws the reasons from the general parameters and places the text box under
 * them. A tap changes the mark in that state and redraws the rows; the button reads the mark, the
 * shift's state and the text from the form values, and sends them. A successful reply stops the
 * position reports and, if the screen still stands, opens the shift list.
 */
#include "cancelacion/cancelacion.h"

#include <map>

#include "Controlador/destinosTurnos.h"
#include "Controlador/reportesPosicion.h"
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/panel.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "comma_value.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/numbers.h"
#include "motor/native/alert.h"
#include "motor/native/text_input.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace cancelacion {
namespace {

using motor::Object;

pantalla::Pantalla pantallaCancelacion{"cancelacion"};
constexpr const char* kObservacion = "ObservacionCancelacion";
constexpr const char* kSinMotivo = "Escoge el motivo por el que deseas cancelar el servicio";

// What one opening works on. The touch listeners and enviar() read it when they run, so main()
// must fill it before the first drawing.
struct Estado {
    std::string codigo;
    std::string estado;
    menu_trab_prin::Motivos motivos;
    std::optional<std::string> marcado;  // the marked reason's code as given
    motor::widgets::ScrollView scroll;
    Object filas;
    // Centre of the first reason's row inside the scroll area; the later rows are counted from it.
    double yPrimera = 0;
};
Estado estado;

// Reason codes are compared as numbers ("3" and 3 are one reason).
bool mismoCodigo(const std::string& a, const std::string& b) {
    // If either code is not a number the two texts must match exactly.
    const auto na = motor::codec::numberFromText(a);
    const auto nb = motor::codec::numberFromText(b);
    return na && nb ? *na == *nb : a == b;
}

void dibujarMotivos();

// Listener of one reason's row. A drag hands the touch to the scroll area so the list can move
// from anywhere on a row, and a release toggles the mark.
motor::TouchListener marcar(const std::string& codigo) {
    return [codigo](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved) {
            estado.scroll.takeFocus(e);
            return;
        }
        if (e.phase != motor::Phase::Ended) return;
        // Tapping the marked reason clears it, and tapping another replaces it, so at most one is
        // marked.
        if (estado.marcado && mismoCodigo(*estado.marcado, codigo))
            estado.marcado.reset();
        else
            estado.marcado = codigo;
        // The redraw removes the button whose listener is running, so it comes last and nothing
        // captured is used after it.
        dibujarMotivos();
    };
}

void dibujarMotivos() {
    // The rows are rebuilt in a fresh group on every change, which keeps old check marks from
    // piling up under the new ones.
    estado.filas.remove();
    estado.filas = motor::display::newGroup();
    estado.scroll.insert(estado.filas);
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    const double cx = propiedades::centerX;
    // A row is 2.3 f high and the step is 2.5875 f, which leaves a gap of 0.2875 f. The third row
    // (i = 2) sits 5.175 f below the first. main() repeats this step to find the last row, so the
    // two must change together.
    const double paso = 1.125 * 2.3 * f;
    for (std::size_t i = 0; i < estado.motivos.CODIGO.size(); ++i) {
        const double y = estado.yPrimera + static_cast<double>(i) * paso;
        const std::string& codigo = estado.motivos.CODIGO[i];
        panel::PanelRedondeado(cx, y, 0.85 * S, 2.3 * f, 7 * f, estado.filas);
        txt::texto(estado.motivos.DESCRIPCION[i], cx - 2.8 * f, y, 0.7 * S, std::nullopt, "left", 2, "R", std::nullopt,
                   estado.filas);
        const bool marcado = estado.marcado && mismoCodigo(*estado.marcado, codigo);
        if (marcado)
            icono::checkon(cx - 3.5 * f, y - 2.5, 0.7 * f, estado.filas);
        else
            icono::checkoff(cx - 3.5 * f, y - 2.5, 0.7 * f, estado.filas);
        button::botonInvisible(marcar(codigo), cx, y - 2.5, motor::screen::visibleWidth() / 2, 0.7 * f, estado.filas,
                               "motivo_" + codigo);
    }
}

// Checks the mark first and the shift's state second; either failure shows a message and leaves
// the screen as it is.
void enviar() {
    if (!estado.marcado) {
        motor::native::showAlert("", kSinMotivo, {"OK"});
        return;
    }
    const auto tipo = tipoRespuesta(estado.estado);
    // A shift in a state without an answer code cannot be cancelled from here: nothing is sent.
    if (!tipo) {
        propiedades::MensajeErrorConsulta();
        return;
    }
    // The reason travels as JSON text inside a single form field. Reading the mark is valid here
    // because the empty case has already returned.
    const motor::Json motivo = {
        {"CODIGO_MOTIVO", *estado.marcado},
        // The text as last edited (possibly emptied), or a single blank when the box was not edited.
        {"DESCRIPCION_MOTIVO", valoresFormulario::get(kObservacion) ? valoresFormulario::texto(kObservacion) : std::string(" ")},
        {"QUIEN_CANCELO", menu_trab_prin::codigo_rol_persona},
    };
    // Copied out of the shared state, which another opening may have reset by the time the reply
    // comes.
    const std::string codigo = estado.codigo;
    PeticionServidor::enviar(
        {.ruta = "ServicioDisponibilidad/CancelarServicio",
         .campos = {{"CodigoServDisp", codigo}, {"TipoRespuesta", std::to_string(*tipo)}, {"MotivoCancelacion", motor::codec::encodeJson(motivo)}},
         .estilo = PeticionServidor::Estilo::NoExaminado,
         .sinConexion = PeticionServidor::Aviso::canned(),
         .falloTransporte = PeticionServidor::Aviso::canned()},
        [codigo, vigente = pantallaCancelacion.vigente()](const PeticionServidor::Respuesta& r) {
            // A failed reply leaves the screen and the mark in place, so the worker can press
            // again. After a success the reports stop even if the worker has gone elsewhere; only
            // the move to the shift list depends on the screen.
            if (!r.exito()) return;
            // The shift is no longer the worker's to report from.
            reportesPosicion::detener(codigo);
            if (vigente()) pantallaCancelacion.salirA(controlBotones::abrirTurnos(0));
        });
}

}  // namespace

std::optional<int> tipoRespuesta(const std::string& e) {
    static const std::map<std::string, int> tabla = {{"C", 1},  {"TC", 1}, {"TVC", 1}, {"SP", 1}, {"TVL", 1},
                                                     {"PC", 2}, {"TA", 3}, {"PTA", 4}, {"NT", 5}, {"PNT", 6}};
    // Looked up with find, since indexing the map would add an unknown state with the answer 0.
    // "TVC" gives 1 and "PTA" gives 4.
    auto it = tabla.find(e);
    if (it == tabla.end()) return std::nullopt;
    return it->second;
}

void main(const std::string& codigo, accionNavegacion volver, const std::string& estadoTurno, int modo) {
    Object g = pantallaCancelacion.abrir();
    // The mode chooses the texts and the list of reasons only; the answer code sent comes from the
    // shift's state.
    const bool rechazo = modo == 2;
    // Drops the mark and the handles of the previous opening before anything is drawn.
    estado = Estado{};
    estado.codigo = codigo;
    estado.estado = estadoTurno;
    const auto& motivos = rechazo ? menu_trab_prin::motivosRechazo : menu_trab_prin::motivosCancelacion;
    // The parameters may not hold the reasons; the list then stays empty and no mark can be made,
    // so enviar() asks for a reason and sends nothing.
    if (motivos) estado.motivos = *motivos;
    // Empty on every opening; the box writes it only once the worker edits it.
    valoresFormulario::remove(kObservacion);

    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    const double H = motor::screen::visibleHeight();
    Object barra = M::fondoyBarra(rechazo ? "Rechazar turno" : "Cancelar servicio", g);
    const double yb = barra.y();
    const double hb = barra.height();
    Object flecha = icono::icono_regresar(f, yb, 0, g);
    button::botonInvisible(pantallaCancelacion.ir(volver), flecha.x(), flecha.y(), 5 * f, 2.3 * f, g, "volver");

    // The scroll area is shorter than the screen, which leaves the foot to the button; that one
    // goes into g and does not scroll.
    estado.scroll = M::scrollView(yb + 0.55 * hb, 0, 768, H - (yb + 3 * hb), "cancelacion_scroll");
    g.insert(estado.scroll.object());
    Object contenido = motor::display::newGroup();
    estado.scroll.insert(contenido);
    Object titulo = txt::texto(rechazo ? "Indícanos por favor cuál fue la razón principal para rechazar este servicio"
                                       : "Para completar el proceso responde las siguientes preguntas",
                               std::nullopt, yb + 0.6 * hb, 0.8 * S, std::nullopt, "center", 7, "L", "grisClaro", contenido);
    Object subtitulo = txt::texto(rechazo ? "Motivo de rechazo" : "Motivo de cancelación", std::nullopt,
                                  titulo.y() + 1.5 * titulo.height(), 0.8 * S, std::nullopt, "center", 7, "B", "grisClaro",
                                  contenido);
    estado.yPrimera = subtitulo.y() + 110;
    dibujarMotivos();

    // Without reasons the box sits under the subheading.
    double yUltimo = subtitulo.y();
    double altoUltimo = subtitulo.height();
    if (!estado.motivos.CODIGO.empty()) {
        // Centre of the last row: with three reasons, two steps below the first. The emptiness
        // test above also keeps size() - 1 from wrapping round at zero.
        yUltimo = estado.yPrimera + static_cast<double>(estado.motivos.CODIGO.size() - 1) * 1.125 * 2.3 * f;
        altoUltimo = txt::setTam(2) * 1.2;
    }
    input::textFieldBox(contenido, propiedades::centerX, yUltimo + 7.25 * altoUltimo, 4 * f, 0.85 * S, 0.5 * f,
                        "grisClaro", std::nullopt, {}, "observacion_cancelacion", "Escribe el motivo (Opcional)", "default",
                        kObservacion);

    button::BtnRojoTexto(propiedades::centerX, limites::bottom() - f, g, "btn_cancelar",
                         [](const motor::TouchEvent& e) {
                             // The press takes the keyboard focus away and the sending waits for
                             // the release.
                             if (e.phase == motor::Phase::Began) motor::native::setKeyboardFocus(nullptr);
                             if (e.phase == motor::Phase::Ended) enviar();
                         },
                         "Cancelar", 0.85 * S);
}

bool visible() { return pantallaCancelacion.visible(); }

}  // namespace cancelacion
