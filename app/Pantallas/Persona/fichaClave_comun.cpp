/*
 * Draws the pieces shared by the recovery screens and sends the request for a code. A screen
 * passes its group through these helpers and uses the returned title and text objects to place
 * what comes beneath them. The code request and the dialog work in sequence: the caller opens the
 * dialog from its handler of an accepted reply.
 */
#include "Pantallas/Persona/fichaClave_comun.h"

#include <algorithm>

#include <memory>
#include <utility>

#include "Pantallas/Persona/fichaClave.h"
#include "Vista/Componentes/componente.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/input.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaClave {

namespace comun {

void fondo(motor::Object g) { M::fondoBlanco(g); }

void dosCampos(motor::Object g, const Campo& primero, const Campo& segundo, bool seguros, double ancho) {
    double y = propiedades::centerY - 0.75 * fontsize;
    // The fields sit 0.75 fontsize above and below centerY, so 30 each way with fontsize 40.
    // Emptying the variable first keeps an earlier visit's value out of the new form.
    for (const Campo* c : {&primero, &segundo}) {
        valoresFormulario::set(c->variable, std::string());
        input::textField(g, propiedades::centerX, y, c->id, c->placeholder, std::nullopt, c->variable, std::nullopt,
                         seguros, ancho * motor::screen::visibleWidth());
        y += 1.5 * fontsize;
    }
}

motor::Object titulo(const std::string& texto, const char* fuente, motor::Object g) {
    motor::Object t = txt::texto(texto, propiedades::centerX, 0, 0.85 * motor::screen::safeWidth(), std::nullopt,
                                 "center", 8, fuente, "grisOscuro", g);
    // The height is known only once the text exists, hence the move afterwards. With top 0,
    // fontsize 40 and height 60, the centre goes to 52 + 30 = 82.
    t.setY(limites::top() + 1.3 * fontsize + t.height() / 2);
    return t;
}

motor::Object linea(const std::string& texto, const char* fuente, double arriba, motor::Object g) {
    motor::Object t = txt::texto(texto, propiedades::centerX, 0, 0.85 * motor::screen::safeWidth(), std::nullopt,
                                 "center", 3, fuente, "grisOscuro", g);
    t.setY(arriba + t.height() / 2);
    return t;
}

void botones(motor::Object g, const std::string& id, const std::string& accion, motor::TouchListener alSoltar,
             motor::TouchListener volver, double debajoDe) {
    const double ancho = 0.85 * motor::screen::safeWidth();
    // A low screen brings the pair up into the content above it: there the pair starts just below
    // that content instead, so neither covers a control of it.
    const double mitad = 0.55 * fontsize;
    // With fontsize 40 and bottom 800 the first button centres at 632. Content ending at 600 asks
    // for 630 and changes nothing; content ending at 620 asks for 650, which wins.
    const double y = std::max(limites::bottom() - 4.2 * fontsize, debajoDe + mitad + 0.2 * fontsize);
    button::BtnTexto(propiedades::centerX, y, g, id, std::move(alSoltar), accion, ancho, "verde");
    button::BtnTexto(propiedades::centerX, y + 1.3 * fontsize, g, "btn_volver", std::move(volver), "Volver", ancho,
                     "amarillo");
}

void pedirCodigo(const std::string& correo, const std::string& documento,
                 std::function<void(const PeticionServidor::Respuesta&)> aceptada) {
    // The reply is not tied to a screen here, so the handler passed in must check that its own
    // screen is still open before drawing on it.
    PeticionServidor::enviar(
        {.ruta = "Login/RestaurarClave",
         .campos = {{"user", correo}, {"documento", documento}, {"tipo_rol", "2"}},
         .estilo = PeticionServidor::Estilo::Flag,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos")},
        [aceptada = std::move(aceptada)](const PeticionServidor::Respuesta& r) {
            if (r.exito()) aceptada(r);
        });
}

void dialogoCodigoEnviado(motor::Object g, std::function<void(motor::Object dialogo)> aceptar) {
    // The listener is built before Notificacion returns the dialog, so both share this holder,
    // filled on return. A plain copy captured in the listener would stay empty.
    auto dialogo = std::make_shared<motor::Object>();
    *dialogo = componente::Notificacion(
        "Código enviado",
        "Revisa tu correo electrónico, te enviamos un mensaje con el código que te permitirá recuperar tu "
        "contraseña. Revisa también tu SPAM.",
        "Aceptar", {},
        [dialogo, aceptar = std::move(aceptar)](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) aceptar(*dialogo);
            return true;
        },
        {}, 1, g);
}

}  // namespace comun

motor::TouchListener redireccionClave(motor::Object grupo, accionNavegacion destino) {
    return controlBotones::Regresar(std::move(grupo), std::move(destino));
}

}  // namespace fichaClave
