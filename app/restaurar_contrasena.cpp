/*
 * Runs password recovery as three steps on one screen: identify the user, type the code sent by
 * e-mail, choose a new password. The server's answer to the first request leaves the person and
 * role codes in a shared state and opens a notice, whose button draws step 2; step 3 sends the new
 * password with the typed code, and a successful change leads to a second request that records it
 * before the screen is left. Later steps read fields and codes stored by earlier ones, so the
 * steps must run in order and the state is reset on entry.
 */
#include "restaurar_contrasena.h"

#include <functional>

#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/campoRegistro.h"
#include "Vista/button.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "ingresar_trabajador.h"
#include "inicioTrab.h"
#include "limites.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace restaurar_contrasena {
namespace {

using PeticionServidor::Aviso;

pantalla::Pantalla pantallaRecuperacion{"restaurar_contrasena"};

// What the steps hand to each other. The groups are kept so that a step can be removed or redrawn,
// and the fields so that a later step can still read them: the e-mail and document serve again
// when the code is requested from step 2.
struct Estado {
    motor::Object paso1, aviso, paso2, paso3;
    componente::Campo correo, documento, codigo, nueva, confirmacion;
    // Filled by the reply in pedirCodigo: the person code goes out with the password change, the
    // role code with the record written after it.
    std::string codigoPersona, codigoRol;
};
Estado estado;

// Longer than the 200 ms slide that takes step 1 away, so the buttons of step 2 come alive after
// that movement has ended.
constexpr double kRetrasoMs = 600;
constexpr std::size_t kLargoMinimo = 7;

void alerta(const std::string& titulo, const std::string& mensaje) { motor::native::showAlert(titulo, mensaje, {"OK"}); }

// A control of a step: its hit area over `dibujo`, live at once or from 600 ms after the step is
// drawn (a tap before lands on nothing).
void activar(motor::Object dibujo, motor::Object grupo, const std::string& id, std::function<void()> accion,
             double retrasoMs) {
    auto poner = [dibujo, grupo, id, accion] {
        // The step may have been removed or redrawn during the delay; its group is then gone and
        // there is nothing to attach the hit area to.
        if (!grupo.alive()) return;
        // The area goes into the drawing's own group, so both share coordinates and move together.
        // It is larger than the drawing: one of 100 by 30 is passed as 60 (half the width plus 10)
        // by 50.
        button::botonInvisible(controlBotones::alSoltar(accion), dibujo.x(), dibujo.y(), dibujo.width() / 2 + 10, dibujo.height() + 20, grupo, id);
    };
    if (retrasoMs <= 0)
        poner();
    else
        motor::timer::performWithDelay(retrasoMs, pantallaRecuperacion.mientrasVigente([poner](int) { poner(); }));
}

motor::Object texto(const std::string& t, double size, const std::string& fuente, double y, motor::Object g) {
    return propiedades::crear_texto(t, fuente, size, 0, 0, "center", propiedades::centerX, y, g);
}

motor::Object imagen(const std::string& nombre, double y, motor::Object g) {
    motor::Object o = motor::display::newImage(g, "Imagenes/" + nombre + ".png");
    // The scale is derived from the image's own width, so it must be loaded before it can be
    // sized.
    o.setScale(componente::escalaAncho(o.width()));
    o.setPosition(propiedades::centerX, y);
    return o;
}

void cancelar(motor::Object g, double retrasoMs) {
    motor::Object t = propiedades::crear_texto("Cancelar", propiedades::fuente_l, 26, 0, 0, "left", limites::left() + 30,
                                               limites::top() + 50, g);
    // Anchored by its left edge so that the word starts at a fixed margin. Its x is therefore not
    // its centre, and the invisible rectangle below supplies one for activar: x 30 and width 100
    // give 80.
    t.setAnchor(0, 0.5);
    motor::Object area = motor::display::newRect(g, t.x() + t.width() / 2, t.y(), t.width(), t.height());
    area.setAlpha(0);
    activar(area, g, "cancelar", [] { pantallaRecuperacion.salirA(ingresar_trabajador::main); }, retrasoMs);
}

// Gives each step its own group under the screen's, so removing that group takes the title, the
// message and the controls added later with it.
motor::Object paso(const std::string& titulo, const std::string& mensaje, motor::Object g) {
    motor::Object p = motor::display::newGroup(g);
    texto(titulo, 40, propiedades::fuente_r, limites::top() + 200, p);
    texto(mensaje, 28, propiedades::fuente_l, limites::top() + 320, p);
    return p;
}

componente::Campo fila(motor::Object p, double y, const std::string& etiqueta, const std::string& id,
                       const std::string& tipo, bool secreto = false) {
    const double ancho = componente::anchoFila(600);
    // The row starts at its left edge: centerX 320 and a width of 600 give 20. The last argument
    // goes from 30 to 90 for secret rows, the ones on which step 3 draws a padlock.
    return componente::crearCampoRegistro(p, propiedades::centerX - ancho / 2, y, ancho, etiqueta, id, tipo,
                                          secreto, 65, secreto ? 90 : 30);
}

// Declared ahead because the calls form a circle: the notice draws step 2, whose link requests a
// code again, and that request shows the notice.
void dibujarPaso2();
void pedirCodigo();

void mostrarAviso() {
    motor::Object g = pantallaRecuperacion.grupo();
    // A repeated request may find an earlier notice still held here; removing it first keeps two
    // from stacking up.
    estado.aviso.remove();
    estado.aviso = motor::display::newGroup(g);
    // The layer takes every touch: step 1 stops reacting while the notice shows.
    motor::Object capa = motor::display::newRect(estado.aviso, propiedades::centerX, propiedades::centerY,
                                                 limites::right() - limites::left(), limites::bottom() - limites::top());
    capa.setFill(0, 0, 0, 0.7);
    // An empty action is enough, since this area is there to receive touches and not to do
    // anything with them. It is added before the "Aceptar" button, which must lie above it to be
    // reachable.
    button::botonInvisible({}, capa.x(), capa.y(), capa.width() / 2, capa.height(), estado.aviso, "capa_aviso");
    motor::Object panel = imagen("fondo_alerta_inicio", propiedades::centerY, estado.aviso);
    const double arriba = panel.y() - panel.height() / 2;
    motor::Object titulo = propiedades::crear_texto("Código enviado", propiedades::fuente_m, 32, 0, 0, "center",
                                                    propiedades::centerX, arriba + 90, estado.aviso);
    propiedades::crear_texto("Revisa tu correo, hemos enviado un\ncódigo de verificación.", propiedades::fuente_l, 26, 0, 0,
                             "center", propiedades::centerX, titulo.y() + 100, estado.aviso);
    const double yRegla = panel.y() + panel.height() / 2 - 100;
    motor::Object regla = motor::display::newLine(estado.aviso, panel.x() - panel.width() / 2 + 20, yRegla,
                                                  panel.x() + panel.width() / 2 - 20, yRegla);
    regla.setStroke(motor::Color{0.8, 0.8, 0.8, 1});
    motor::Object aceptar = propiedades::crear_texto("Aceptar", propiedades::fuente_m, 30, 0, 0, "center",
                                                     propiedades::centerX, yRegla + 50, estado.aviso);
    aceptar.setFill(0.0, 0.6, 0.55);
    activar(aceptar, estado.aviso, "aceptar_aviso", [] {
        estado.aviso.remove();
        // Step 1 is moved out of view and not removed, because "pulsa aquí" in step 2 reads its
        // e-mail and document fields again. The target lies 100 beyond the screen's width: a width
        // of 640 gives -740.
        motor::transition::to(estado.paso1, {.x = -(limites::right() - limites::left()) - 100, .time = 200});
        dibujarPaso2();
    }, 0);
}

// Serves both the button of step 1 and the link of step 2, always with what the fields of step 1
// hold at that moment.
void pedirCodigo() {
    const std::string correo = estado.correo->texto();
    const std::string documento = estado.documento->texto();
    if (correo.empty() || documento.empty()) {
        alerta("", "Existen campos vacíos");
        return;
    }
    PeticionServidor::enviar(
        {.ruta = "VERIFICAR",
         .campos = {{"field_correo", correo}, {"field_documento", documento}},
         .script = "/selectnegocios.php",
         .valoresPlanos = true,
         .sinConexion = Aviso::conFrase("No se ha podido reestablecer la contraseña"),
         .falloTransporte = Aviso::conFrase("no se ha podido enviar los datos")},
        pantallaRecuperacion.mientrasVigente([](const PeticionServidor::Respuesta& r) {
            // Two replies mean that no user matched: one that is not JSON, and a successful one
            // whose data is not an object. Other failures end at the next check, with the phrases
            // for connection and transport trouble already handed over in the request.
            if (r.resultado == PeticionServidor::Resultado::NoJson || (r.exito() && !r.datos.is_object())) {
                alerta("", "No se ha encontrado Usuario registrado");
                return;
            }
            if (!r.exito()) return;
            const PeticionServidor::Columnas codigos(r.datos, {"I_CODIGO", "I_CODIGO_ROL"});
            // The first row is read below, so there must be one; without it the codes stay as they
            // were and no notice appears.
            if (codigos.empty()) return;
            estado.codigoPersona = codigos[0].texto("I_CODIGO");
            estado.codigoRol = codigos[0].texto("I_CODIGO_ROL");
            mostrarAviso();
        }));
}

void dibujarPaso3();

void dibujarPaso2() {
    // Accepting a second notice draws this step again, so the previous drawing goes first, and the
    // new code field starts afresh.
    estado.paso2.remove();
    estado.paso2 = paso("Ingresa el código", "De esta manera estaremos seguros\nque solo tu uses tu cuenta.",
                        pantallaRecuperacion.grupo());
    motor::Object p = estado.paso2;
    const double y = limites::top() + 470;
    estado.codigo = fila(p, y, "Código", "codigo", "default");
    motor::Object pregunta = texto("¿No te llegó?", 26, propiedades::fuente_l, y + 90, p);
    pregunta.setX(propiedades::centerX - 80);
    motor::Object pulsa = texto("pulsa aquí", 26, propiedades::fuente_m, y + 90, p);
    pulsa.setX(propiedades::centerX + 90);
    activar(pulsa, p, "pulsa_aqui", pedirCodigo, kRetrasoMs);
    motor::Object boton = imagen("btn_validar_codigo", y + 200, p);
    activar(boton, p, "validar_codigo", [] {
        // Checks no more than that something was typed. The code travels with the new password in
        // cambiarClave, so a wrong one comes to light there and not at this button.
        if (estado.codigo->texto().empty()) {
            alerta("", "Existen campos vacíos");
            return;
        }
        dibujarPaso3();
    }, kRetrasoMs);
    cancelar(p, kRetrasoMs);
}

// Second half of the change, called once the server has accepted the new password. It needs the
// role code saved by pedirCodigo and sends the same date as start and end.
void registrarClave(const std::string& contrasena) {
    PeticionServidor::enviar(
        {.ruta = "INSERT_CLAVE",
         .campos = {{"codigo_rol", estado.codigoRol},
                    {"contrasena", contrasena, false, true},
                    {"fecha_inicial", fechaDeInicio()},
                    {"fecha_final", fechaDeInicio()},
                    {"zona_horario", "GTM-5"}},
         .script = "/ingresarDatos.php",
         .valoresPlanos = true,
         .sinConexion = Aviso::conFrase("No se ha podido realizar el registro"),
         .falloTransporte = Aviso::conFrase("No se ha podido realizar el registro"),
         .noJson = Aviso::conTexto("No ha sido posible el registro, intentelo nuevamente")},
        pantallaRecuperacion.mientrasVigente([](const PeticionServidor::Respuesta& r) {
            // The screen is left on success alone; after any other result the worker remains on
            // step 3.
            if (r.exito()) pantallaRecuperacion.salirA(inicioTrab::main);
        }));
}

void cambiarClave() {
    const std::string contrasena = estado.nueva->texto();
    const std::string confirmacion = estado.confirmacion->texto();
    if (contrasena.empty() || confirmacion.empty()) {
        alerta("", "Existen campos vacíos");
        return;
    }
    // Compared here, before anything is sent: the request carries a single password, so the server
    // could not notice a mismatch.
    if (contrasena != confirmacion) {
        alerta("Registro", "Las constraseñas no concuerdan");
        return;
    }
    PeticionServidor::enviar(
        {.ruta = "UPDATE_CONTRASENA",
         .campos = {{"contrasena", contrasena, false, true},
                    {"terminosycondiciones", "1"},
                    {"codigo_persona", estado.codigoPersona},
                    {"codigo_recuperacion", estado.codigo->texto()}},
         .script = "/selectpersonas.php",
         .valoresPlanos = true,
         .sinConexion = Aviso::conFrase("No se ha podido enviar los datos", "Registro"),
         .falloTransporte = Aviso::conFrase("no se ha podido enviar los datos", "Registro"),
         .noJson = Aviso::conTexto("No se ha podido enviar los datos", "Registro")},
        pantallaRecuperacion.mientrasVigente([contrasena](const PeticionServidor::Respuesta& r) {
            // A successful exchange is not yet an accepted change: the reply can still carry an
            // "error" entry, which is why both checks stand before registrarClave.
            if (!r.exito()) return;
            // The server's refusal of a code that is not the one it sent: the history is not
            // written and the worker stays here to try again.
            if (PeticionServidor::presente(r.datos, "error")) {
                alerta("", "El código de verificación no coincide con el enviado");
                return;
            }
            registrarClave(contrasena);
        }));
}

void dibujarPaso3() {
    // Both earlier steps can go now, step 1 included, since no control that requests another code
    // remains after this.
    estado.paso1.remove();
    estado.paso2.remove();
    estado.paso3 = paso("¡Para que tu cuenta sea solo tuya!", "Crea una contraseña de\nmínimo 7 caracteres",
                        pantallaRecuperacion.grupo());
    motor::Object p = estado.paso3;
    const double y = limites::top() + 470;
    estado.nueva = fila(p, y, "Nueva contraseña", "nueva_contrasena", "default", true);
    estado.nueva->regla = [](componente::CampoRegistro& c) {
        // Counts bytes, and exactly 7 pass. A shorter text is emptied, so cambiarClave then meets
        // it as an empty field and refuses it.
        if (c.texto().size() >= kLargoMinimo) return;
        alerta("Registro", "La contraseña tiene que ser mayor a 7 dígitos");
        c.vaciar();
    };
    estado.confirmacion = fila(p, y + 100, "Confirmar contraseña", "confirmar_contrasena", "default", true);
    // One padlock for each of the two rows, at the same heights as the fields above; a change to
    // the row spacing has to be made in both places.
    for (const double yCandado : {y, y + 100}) {
        motor::Object candado = motor::display::newImage(p, "Imagenes/icono_contrasena.png");
        candado.setScale(0.7);
        candado.setPosition(propiedades::centerX - componente::anchoFila(600) / 2 + 45, yCandado);
    }
    motor::Object boton = imagen("btn_cambiar", y + 230, p);
    // Live at once, unlike the buttons of the first two steps.
    activar(boton, p, "cambiar", cambiarClave, 0);
    cancelar(p, 0);
}

}  // namespace

std::string fechaDeInicio() {
    const motor::DateTime inicio = motor::clock::startSnapshot();
    // The numbers are joined without padding, day first: day 3 of month 7 in 2024 gives
    // "3-7-2024".
    return std::to_string(inicio.day) + "-" + std::to_string(inicio.month) + "-" + std::to_string(inicio.year);
}

void main() {
    motor::Object g = pantallaRecuperacion.abrir();
    // Drops the groups, fields and codes of an earlier visit. It has to come before step 1 is
    // stored, or it would wipe the new handles too.
    estado = Estado{};
    ingresar_trabajador::fondo(g, "Imagenes/background.jpg");
    estado.paso1 = paso("¿Quién eres?", "Ingresa tus datos y te enviaremos\nun mensaje a tu correo para\nque cambies tu contraseña", g);
    motor::Object p = estado.paso1;
    const double y = limites::top() + 470;
    estado.correo = fila(p, y, "E-mail", "correo", "default");
    estado.documento = fila(p, y + 100, "Documento", "documento", "number");
    motor::Object boton = imagen("btn_solicitar_codigo", y + 230, p);
    activar(boton, p, "solicitar_codigo", pedirCodigo, kRetrasoMs);
    cancelar(p, kRetrasoMs);
}

void destroyInterface() { pantallaRecuperacion.cerrar(); }

}  // namespace restaurar_contrasena
