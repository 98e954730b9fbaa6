/*
 * Keeps the home's emergency switch, notification badge and hours total in step with the server.
 * buscar_actividad asks for the switch's state; a successful reply then starts the notification
 * and hours requests, which do not wait for each other. A notification reply that calls for it
 * starts the bell's swing, a chain of timers tied to a generation number. Taps on the switch go
 * the other way: from off they lead to modificar_horarios, from on to the removal request. inicial
 * and codigo_disponibilidad carry the switch's state between replies and taps.
 */
#include "menu_trab_prin/contadores.h"

#include <algorithm>

#include "PeticionServidor/lectura.h"
#include "filesqlite/filesqlite.h"
#include "limites.h"
#include "menu_trab_prin/controles.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "menu_trab_prin/salidas.h"
#include "modificar_horarios/modificar_horarios.h"
#include "motor/codec/numbers.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace menu_trab_prin {
namespace {

using PeticionServidor::Estilo;
using PeticionServidor::Respuesta;
using PeticionServidor::Resultado;

// The first phrase goes with a missing connection and the second with a transport failure; they
// differ only in the first letter's case.
constexpr const char* kBusqueda = "No se ha podido realizar la búsqueda";
constexpr const char* kBusquedaFallo = "no se ha podido realizar la búsqueda";
// Milliseconds, used both as the length of a turn and as the delay before the next step, so the
// two must stay equal for the steps to join.
constexpr double kPasoGiro = 150;
// Counts calls of GIRAR_DERECHA, not swings: calls 1 to 7 swing to 45 degrees and call 8 brings
// the rest position.
constexpr int kGirosHastaReposo = 8;

// The knob's off position of the drawing whose knob was moved last: a knob of a newer drawing
// has not moved yet and stands where it was drawn.
motor::Object perillaMovida;
double perillaApagadaX = 0;

// A knob that has been moved may be anywhere on its way, so its own x cannot be taken as the off
// position; the remembered one is used instead.
double posicionApagada(const motor::Object& perilla) {
    return perilla == perillaMovida ? perillaApagadaX : perilla.x();
}

// The target is reckoned from the off position and not from where the knob stands, so repeated
// moves do not add up: with the off position at 500, a move by 30 goes to 530 and a later one by
// 35 goes to 535, not 565.
void moverPerilla(double desplazamiento) {
    Controles& c = controles();
    if (!c.interruptorPerilla.alive()) return;
    // Must be read before perillaMovida is replaced below; afterwards a knob of a new drawing
    // would pass for the one already moved and get the old drawing's position.
    const double apagada = posicionApagada(c.interruptorPerilla);
    perillaMovida = c.interruptorPerilla;
    perillaApagadaX = apagada;
    motor::transition::to(c.interruptorPerilla, {.x = apagada + desplazamiento, .time = 200});
}

void mostrarEncendido(bool encendido) { controles().interruptorFondo.setVisible(encendido); }

// The swing of the current animation; a newer animation (the home drawn again) ends the older.
struct Giro {
    unsigned generacion = 0;
    int llamadasDerecha = 0;
    motor::Object numero;
};
Giro giro;

// The delayed step carries the generation it was scheduled in and does nothing if Animacion has
// started another since, so two chains never turn the same controls.
void despues(double ms, void (*paso)()) {
    motor::timer::performWithDelay(ms, [gen = giro.generacion, paso](int) {
        if (gen == giro.generacion) paso();
    });
}

void girar(motor::Object o, double grados, double ms) {
    if (!o.alive()) return;
    // Each turn replaces the one under way, so a swing starts from where the last one left off.
    motor::transition::cancelAll(o);
    motor::transition::to(o, {.rotation = grados, .time = ms});
}

// The switch as the state reply says; a failed request leaves it as drawn (off).
void aplicarEstado(const Respuesta& r) {
    // A reply without ACTIVO yields no number, which compares unequal to 1, so it takes the same
    // branch as an inactive state.
    if (r.exito() && PeticionServidor::leerNumero(r.datos, "ACTIVO") == 1.0) {
        moverPerilla(30);
        mostrarEncendido(true);
        // Kept because borrar_estado has to name the availability it removes.
        codigo_disponibilidad = PeticionServidor::texto(r.datos, "CODIGO_DISPONIBILIDAD");
        inicial = true;
    } else {
        inicial = false;
    }
}

// The handler decides what follows the answer: the first load also starts the counters and enables
// the menu, while a tap only applies the state. Without a connection the handler is not called at
// all.
void pedirEstado(PeticionServidor::Manejador alResponder) {
    PeticionServidor::enviar(
        {.ruta = "ServicioDisponibilidad/ConsultarTurnosActivosYCursoVidizuv",
         .campos = {{"CodRol", codigo_rol_persona}},
         .estilo = Estilo::CualquierJson,
         .espera = false,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido cargar los datos")},
        [alResponder = std::move(alResponder)](const Respuesta& r) {
            if (r.resultado != Resultado::SinConexion) alResponder(r);
        });
}

}  // namespace

void buscar_actividad() { pedirEstado(networkListenerdisponibilidad); }

// The switch is settled first. The counters are requested only after a success, but the menu
// button is enabled after a failed answer too, so the worker can still leave the home.
void networkListenerdisponibilidad(const Respuesta& r) {
    aplicarEstado(r);
    if (r.exito()) {
        cantidad_n();
        busqueda_horas();
    }
    habilitarMenu(true);
}

void cantidad_n() {
    PeticionServidor::enviar({.ruta = "Notificaciones/ConsultaNotificaciones",
                              .campos = {{"CodigoPersona", returncodigo()}},
                              .estilo = Estilo::CualquierJson,
                              .espera = false,
                              .sinConexion = PeticionServidor::Aviso::conFrase(kBusqueda),
                              .falloTransporte = PeticionServidor::Aviso::conFrase(kBusquedaFallo)},
                             networkListenernotificaciones);
}

Insignia insigniaPara(int cantidadServidor, const std::string& codigoPersona) {
    // Only the current worker's seen count counts: a row left by another worker who never signed
    // out is no seen count for this one.
    const auto filas = filesqlite::Ver_Datos_Notificacion();
    // The emptiness test has to come first, since front() needs at least one row. Only the first
    // stored row is looked at.
    if (filas.empty() || filas.front()["CODIGO_PERSONA"] != codigoPersona) return {std::nullopt, true};
    const auto vistas = motor::codec::numberFromText(filas.front()["CANTIDAD_NOTIFICACIONES"]);
    if (!vistas) return {std::nullopt, true};
    // With 12 on the server and 9 seen the badge shows 3; with 9 and 9 the function falls through
    // to the last line and the bell stays still.
    if (cantidadServidor > *vistas) return {cantidadServidor - static_cast<int>(*vistas), true};
    return {std::nullopt, false};
}

void networkListenernotificaciones(const Respuesta& r) {
    if (!r.exito()) return;
    notificaciones_cargadas = r.datos;
    // A reply without a usable "tam" counts as zero notifications.
    cantidad_not = static_cast<int>(PeticionServidor::leerNumero(r.datos, "tam").value_or(0));
    const Insignia insignia = insigniaPara(cantidad_not, returncodigo());
    if (!insignia.animar) return;
    cantidad_notis = insignia.cantidad;
    Animacion();
}

void busqueda_horas() {
    PeticionServidor::enviar({.ruta = "ConsultarHistorialServiciosPersona",
                              .campos = {{"codigo_rol", codigo_rol_persona}},
                              .estilo = Estilo::CualquierJson,
                              .espera = false,
                              .valoresPlanos = true,
                              .sinConexion = PeticionServidor::Aviso::conFrase(kBusqueda),
                              .falloTransporte = PeticionServidor::Aviso::conFrase(kBusquedaFallo)},
                             NlBuscarHistorial2);
}

void NlBuscarHistorial2(const Respuesta& r) {
    if (!r.exito()) return;
    // Reset before adding up, so that loading the home again does not count the same hours twice.
    sumaHoras = 0;
    if (!PeticionServidor::presente(r.datos, "tam")) return;
    const double filas = PeticionServidor::leerNumero(r.datos, "coin").value_or(0);
    const motor::Json* horas = PeticionServidor::valor(r.datos, "Horas_totales");
    // "coin" sets the number of rounds, and a row with no matching entry or no number adds 0. With
    // coin 3 and hours [4, 2.5] the sum goes 4, 6.5, 6.5. With coin 0 the text is not touched and
    // keeps what was drawn.
    for (int i = 0; i < filas; ++i) {
        double h = 0;
        if (horas && horas->is_array() && static_cast<size_t>(i) < horas->size())
            h = motor::codec::numberFrom((*horas)[static_cast<size_t>(i)]).value_or(0);
        sumaHoras += h;
        controles().horas.setText(motor::codec::numberText(sumaHoras));
    }
}

motor::Object numeroCampana() { return giro.numero; }

void Animacion() {
    Controles& c = controles();
    if (!c.grupo.alive()) return;
    // Without a number the bell still swings, with an empty text and the badge left as it was.
    if (cantidad_notis) {
        c.insignia.setAlpha(0.8);
        c.insignia.setVisible(true);
    }
    motor::display::TextOptions o;
    o.parent = c.grupo;
    o.text = cantidad_notis ? std::to_string(*cantidad_notis) : "";
    o.font = propiedades::fuente_l;
    o.fontSize = 20;
    o.align = motor::Align::Center;
    o.x = limites::right() - 78;
    o.y = c.campana.object().y();
    giro.numero.remove();
    // Raised before the first step is scheduled: timers of an earlier swing then find another
    // generation and stop, while those of this swing carry the new one. The call count starts
    // again with it, so the swing has its full length.
    ++giro.generacion;
    giro.llamadasDerecha = 0;
    giro.numero = motor::display::newText(o);
    giro.numero.setFill(motor::Color{0, 0, 0, 1});
    giro.numero.setId("numero_campana");
    GIRAR_IZQUIERDA();
}

void GIRAR_IZQUIERDA() {
    Controles& c = controles();
    // The bell is given twice the step's time, so GIRAR_DERECHA interrupts it halfway through its
    // turn back; the badge and the number get the whole turn.
    girar(c.campana.object(), 0, 300);
    girar(c.insignia, 0, kPasoGiro);
    girar(giro.numero, 0, kPasoGiro);
    despues(kPasoGiro, GIRAR_DERECHA);
}

void GIRAR_DERECHA() {
    Controles& c = controles();
    // Calls come 300 ms apart, the first after 150 ms, so the eighth arrives about 2250 ms after
    // the start. It schedules nothing further, which ends the chain.
    if (++giro.llamadasDerecha < kGirosHastaReposo) {
        girar(c.campana.object(), 45, kPasoGiro);
        girar(c.insignia, 45, kPasoGiro);
        girar(giro.numero, 45, kPasoGiro);
        despues(kPasoGiro, GIRAR_IZQUIERDA);
        return;
    }
    girar(c.campana.object(), 35, kPasoGiro);
    girar(c.insignia, 0, kPasoGiro);
    girar(giro.numero, 0, kPasoGiro);
}

// Every phase is reported as handled, but only the release acts. What follows depends on inicial
// and codigo_disponibilidad at the time the connection check answers, not at the time of the tap.
bool cambiar_estado(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    // No price, or one that is not a number, is no price to offer.
    if (motor::codec::numberFromText(valor_hora).value_or(0) == 0) {
        motor::native::showAlert(propiedades::nombreApp, "Primero debes ajustar tu valor por hora", {"OK"});
        return true;
    }
    PeticionServidor::verificarConexion([](bool alcanzable) {
        // The check answers later, when the home may already have been left; acting then would
        // open a screen over another one.
        if (!alcanzable || !inicioDibujado()) return;
        if (!inicial) {
            moverPerilla(35);
            mostrarEncendido(true);
            inicial = true;
            salirDelInicio("modificar_horarios", modificar_horarios::main);
            return;
        }
        // Switched on in this run with the state not answered yet: ask it before acting.
        if (codigo_disponibilidad.empty()) {
            // This tap only fetches the code. aplicarEstado is passed instead of the full listener
            // so that the counters are not requested again; a later tap can then send the removal.
            pedirEstado(aplicarEstado);
            return;
        }
        borrar_estado();
    });
    return true;
}

void borrar_estado() {
    PeticionServidor::enviar({.ruta = "ELIMINAR_HORARIO",
                              .campos = {{"codigo_disponibilidad", codigo_disponibilidad}},
                              .estilo = Estilo::CualquierJson,
                              .script = "/selectpersonas.php",
                              .valoresPlanos = true,
                              .sinConexion = PeticionServidor::Aviso::conFrase(kBusqueda),
                              .falloTransporte = PeticionServidor::Aviso::conFrase(kBusquedaFallo)},
                             networkListenereliminarhorario);
}

// The switch is turned off only once the server has confirmed, so a refusal or a failed request
// leaves both the drawing and inicial as they were.
void networkListenereliminarhorario(const Respuesta& r) {
    if (r.resultado == Resultado::NoJson) {
        motor::native::showAlert(propiedades::nombreApp, "No se puede eliminar este servicio, ya estas reservado para un negocio",
                                 {"OK"});
        return;
    }
    if (!r.exito()) return;
    Controles& c = controles();
    // A knob drawn since the last move is already at its off position, and the transition then
    // leaves it in place.
    if (c.interruptorPerilla.alive())
        motor::transition::to(c.interruptorPerilla, {.x = posicionApagada(c.interruptorPerilla), .time = 200});
    mostrarEncendido(false);
    inicial = false;
}

}  // namespace menu_trab_prin
