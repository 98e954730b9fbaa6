/*
 * Draws the clearance screen and sends the worker's acceptance. main keeps the shift code and
 * state in file-level variables, which the document link, the request and the reply handler read
 * later. A tap on the button builds the request with FinalizarTurno, and networkListener takes the
 * reply: success leads on to rating the business, failure leaves the screen in place.
 */
#include "pazysalvo.h"

#include "Controlador/reportesPosicion.h"
#include "Pantallas/Calificacion/calificacionNegocio.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "limites.h"
#include "motor/files/paths.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "paz.h"
#include "propiedades.h"

namespace pazysalvo {
namespace {

pantalla::Pantalla pantallaPaz{"pazysalvo"};
std::string codigo;
// Outlives a single opening, so main can be called again without a state.
std::string estadoTurno;

// `y` is the centre of the text. Callers that stack lines pass 0 first and set the real position
// once the height is known.
motor::Object linea(const std::string& texto, double y, motor::Object g) {
    motor::Object t = txt::textoCentrado2(texto, propiedades::centerX, y, 27, g, "", "Ubuntu-L",
                                          motor::screen::visibleWidth() - 50);
    t.setFill(0, 0, 0);
    return t;
}

// Position reports stop before the `vigente` check, so an accepted shift ends them even if the
// screen has gone meanwhile. The check holds back only the move to the rating.
void networkListener(const pantalla::Vigente& vigente, const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;  // the alert is up and the screen stays for another try
    // The shift is over for the worker: its position is no longer reported.
    reportesPosicion::detener(codigo);
    const datos_negocio negocio{.NOMBRE = PeticionServidor::texto(r.datos, "NOMBRE_NEGOCIO"),
                                .CODIGO = PeticionServidor::texto(r.datos, "CODIGO_NEGOCIO"),
                                .CODIGO_SERVICIO_DISPONIBILIDAD = codigo};
    if (!vigente()) return;
    // The business data is captured by value, because the reply it was read from may be gone when
    // the action runs.
    pantallaPaz.salirA([negocio] { calificacionNegocio::calificacionTurno(negocio); });
}

}  // namespace

// The match is exact, so a state that was never given, being empty, yields 7.
int tipoRespuesta() { return estadoTurno == "FE" ? 6 : 7; }

// For shift "52" in state "FE" the fields sent are CodigoServDisp "52" and TipoRespuesta "6".
PeticionServidor::Peticion FinalizarTurno(int tipo) {
    return {.ruta = "ServicioDisponibilidad/ActualizarRespuestaSolicitud",
            .campos = {{"CodigoServDisp", codigo}, {"TipoRespuesta", std::to_string(tipo)}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .sinConexion = PeticionServidor::Aviso::canned(),
            .falloTransporte = PeticionServidor::Aviso::canned(),
            .noJson = PeticionServidor::Aviso::canned()};
}

void main(const std::string& codigoTurno, std::optional<std::string> estado) {
    codigo = codigoTurno;
    if (estado) estadoTurno = *estado;

    motor::Object g = pantallaPaz.abrir();
    motor::Object fondo = motor::display::newImageRect(g, "Imagenes/background.jpg", motor::Directory::Resource,
                                                       768, 1024);
    fondo.setPosition(propiedades::centerX, propiedades::centerY);
    motor::Object barra = M::fondoBarra("Paz y salvo", g);
    const double barraAbajo = barra.y() + barra.height() / 2;

    motor::Object primera = linea("Para completar el proceso\ndeberás aceptar y enviar el", barraAbajo + 80, g);
    motor::Object enlace = linea("paz y salvo (ver aquí el documento)", 0, g);
    // Each line's centre is the previous centre plus half of both heights plus a 15 gap: a line at
    // 300 that is 60 tall puts a 30 tall one at 300 + 30 + 15 + 15 = 360.
    enlace.setY(primera.y() + primera.height() / 2 + 15 + enlace.height() / 2);
    enlace.setFill(motor::Color::rgb255(237, 90, 52));
    motor::Object tercera = linea("al negocio de tu último turno", 0, g);
    tercera.setY(enlace.y() + enlace.height() / 2 + 15 + tercera.height() / 2);

    // The link only takes taps half a second after the screen is drawn.
    motor::timer::performWithDelay(500, pantallaPaz.mientrasVigente([enlace](int) mutable {
        enlace.addTouchListener([](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) paz::main(codigo);
            return true;
        });
    }));

    button::BtnGenerico(propiedades::centerX, limites::bottom() - 150, 1, g, "btn_pazysalvo", "aceptar_pazysalvo",
                        [](const motor::TouchEvent& e) {
                            if (e.phase != motor::Phase::Ended) return true;
                            // The answer type is worked out at the tap, and `vigente` is taken
                            // then too, so the reply is tied to the opening that sent it.
                            PeticionServidor::enviar(FinalizarTurno(tipoRespuesta()),
                                                     [vigente = pantallaPaz.vigente()](
                                                         const PeticionServidor::Respuesta& r) {
                                                         networkListener(vigente, r);
                                                     });
                            return true;
                        });
}

}  // namespace pazysalvo
