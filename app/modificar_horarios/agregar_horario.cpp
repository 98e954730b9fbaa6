// The emergency activation record INSERT_DISPONIBILIDAD, its local copy and the "Activación"
// notice that leads home.
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/icono_carga.h"
#include "filesqlite/filesqlite.h"
#include "menu_trab/menu_trab.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "modificar_horarios/estado.h"
#include "motor/codec/numbers.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace modificar_horarios {
namespace {

using PeticionServidor::Respuesta;
using PeticionServidor::Resultado;

using detalle::texto;

// A plain C string: joining it to a literal needs the std::string wrapper used in alRespuesta,
// since two character pointers cannot be added.
constexpr const char* kNoAgregado = "No se ha podido agregar el horario indicado";


// Failure alerts come before the screen test, so the worker learns that the activation was not
// recorded even after leaving the screen.
void alRespuesta(const pantalla::Vigente& vigente, const Respuesta& r) {
    // The convention took the overlay down and showed the transport failure already.
    if (r.resultado == Resultado::SinConexion)
        motor::native::showAlert(propiedades::nombreApp, kNoAgregado + propiedades::noConnection, {"OK"});
    else if (r.resultado == Resultado::NoJson)
        motor::native::showAlert("", std::string(kNoAgregado) + ", intentalo nuevamente", {"OK"});
    // From here on the work belongs to the screen that sent the request; if that one is gone,
    // neither the notice nor addEvent may run.
    if (!vigente()) return;
    if (r.exito())
        letreronuevo();
    else
        addEvent();
}

}  // namespace

// Builds the request without sending it. Everything but the current date and time comes from the
// Activacion, so the screen's state is not needed here. An empty hourly price is sent as "0".
PeticionServidor::Peticion registroActivacion(const Activacion& a) {
    // Read once for the three date fields, which could otherwise differ if midnight passed between
    // readings.
    const std::string fecha = menu_trab::fecha_actual();
    return {.ruta = "INSERT_DISPONIBILIDAD",
            .campos = {{"codigo_vidizuv", a.codigoRol},
                       {"tipo_servicio", "1"},
                       {"fecha_colocacion", fecha},
                       {"hora_colocacion", menu_trab::hora_actual()},
                       {"fecha_disponibilidad", fecha},
                       {"hora_disponibilidad", a.textoInicio},
                       {"cantidad_horas", motor::codec::numberText(a.horas)},
                       {"localidad", "5"},
                       {"valor_persona", a.valorPersona.empty() ? "0" : a.valorPersona},
                       {"activacion_notificacion", "1"},
                       {"c_estado", "A"},
                       {"zona_horario", "GTM-5"},
                       {"fecha_final_necesidad", fecha},
                       {"hora_final_necesidad", a.textoFin}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .script = "/ingresarDatos.php",
            .valoresPlanos = true,
            .falloTransporte = PeticionServidor::Aviso::conFrase(kNoAgregado)};
}

void agregar_horario() {
    detalle::Estado& e = detalle::estado();
    // Takes the hours as the texts now on screen, so what is sent is what the worker sees. The
    // price comes from the home's record, not from this screen.
    const Activacion a{.codigoRol = e.codigoRol,
                       .textoInicio = e.textoInicio.text(),
                       .textoFin = e.textoFin.text(),
                       .horas = e.horas,
                       .valorPersona = menu_trab_prin::retunrvalorpersona()};
    // The local copy is replaced at once, whether or not the record reaches the server.
    filesqlite::Insertar_Valores_Disponibilidad(e.codigoPersona, "A", menu_trab::hora_actual(),
                                                motor::codec::numberText(e.horas));
    // The validity token is taken now, while the sending screen is open, and kept by the callback;
    // asking for it on reply would describe whichever screen is active then.
    PeticionServidor::enviar(registroActivacion(a),
                             [vigente = detalle::pantallaActiva().vigente()](const Respuesta& r) { alRespuesta(vigente, r); });
}

void letreronuevo() {
    motor::Object g = detalle::pantallaActiva().grupo();
    // Without a living group there is nothing to draw on, and the notice is skipped.
    if (!g.alive()) return;
    const double cx = propiedades::centerX;
    const double cy = propiedades::centerY;
    // A child of the screen's group, so the notice goes away together with the screen.
    motor::Object aviso = motor::display::newGroup(g);
    aviso.setId("aviso_activacion");
    // The extra 10 makes the veil overlap each edge by 5: a visible width of 320 gives 330.
    motor::Object velo = motor::display::newRect(aviso, cx, cy, motor::screen::visibleWidth() + 10,
                                                 motor::screen::visibleHeight() + 10);
    velo.setFill(motor::Color{0, 0, 0, 0.7});
    // Claims each touch, so the controls under the veil cannot be used while the notice is up.
    velo.addTouchListener([](const motor::TouchEvent&) { return true; });
    motor::Object fondo = motor::display::newImage(aviso, "Imagenes/fondo_alerta_inicio.png");
    fondo.setPosition(cx, cy);
    fondo.setScale(1.3, 0.8);
    // The factor repeats the vertical scale given to setScale, and the texts are placed by the
    // result. With an image height of 200, alto is 160: the title sits 57.6 above the centre and
    // "Aceptar" 54.4 below. Change both factors together.
    const double alto = fondo.height() * 0.8;
    const motor::Color negro{0, 0, 0, 1};
    texto(aviso, "Activación", propiedades::fuente_r, 28, cx, cy - 0.36 * alto, negro);
    texto(aviso, "Tu periodo de activación durará 2 horas.\nSi sigues disponible en ese momento,\n podrás volverte a activar.",
          propiedades::fuente_l, 20, cx, cy - 0.05 * alto, negro);
    // Same rule for the horizontal scale: an image 200 wide gives 260, so the line runs 130 to
    // each side of the centre.
    const double ancho = fondo.width() * 1.3;
    motor::Object linea = motor::display::newLine(aviso, cx - ancho / 2, cy + 0.22 * alto, cx + ancho / 2, cy + 0.22 * alto);
    linea.setStrokeWidth(2);
    linea.setStroke(motor::Color{0, 0, 0, 1});
    linea.setAlpha(0.25);
    motor::Object aceptar = texto(aviso, "Aceptar", propiedades::fuente_r, 28, cx, cy + 0.34 * alto, motor::Color{0, 0.35, 0.9, 1});
    aceptar.setId("aceptar_activacion");
    // Leaves on release only, through the screen's own exit, with the home's main as the next
    // screen to draw. The active screen is looked up at the tap, so no local object has to outlive
    // this function.
    aceptar.addTouchListener([](const motor::TouchEvent& ev) {
        if (ev.phase == motor::Phase::Ended) detalle::pantallaActiva().salirA(menu_trab_prin::main);
        return true;
    });
}

}  // namespace modificar_horarios
