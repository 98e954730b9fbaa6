// The recovery's first screen: the worker names themselves by e-mail and document and asks for
// the code; the reply's person code is carried to the next screens and becomes the program-wide
// person code too.
#include "Pantallas/Persona/fichaClave.h"
#include "Pantallas/Persona/fichaClave_comun.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "PeticionServidor/lectura.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "menu_trab_prin/campos.h"
#include "propiedades.h"

namespace fichaClave {
namespace {

pantalla::Pantalla pantallaRestaurar{"RestaurarClave"};

// "¿Quién eres?" in the medium font and the rest of the line in the regular one, centred together.
double primeraLinea(double arriba, motor::Object g) {
    // Boxes fitted to their texts (width 0), so the pair can be centred as one line.
    motor::Object quien = txt::texto("¿Quién eres?", 0, 0, 0.0, std::nullopt, "left", 3, "M", "grisOscuro", g);
    motor::Object resto =
        txt::texto("Ingresa tus datos y te enviaremos un", 0, 0, 0.0, std::nullopt, "left", 3, "R", "grisOscuro", g);
    const double espacio = 0.12 * fontsize;
    const double total = quien.width() + espacio + resto.width();
    const double izquierda = propiedades::centerX - total / 2;
    quien.setPosition(izquierda + quien.width() / 2, arriba + quien.height() / 2);
    resto.setPosition(izquierda + quien.width() + espacio + resto.width() / 2, arriba + quien.height() / 2);
    return arriba + quien.height();
}

bool solicitarCodigo(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    const std::string correo = valoresFormulario::texto("email_input");
    const std::string documento = valoresFormulario::texto("documento_input");
    if (correo.empty()) {
        icono::notificacion("El campo de E-mail se encuentra vacío.");
        return true;
    }
    if (documento.empty()) {
        icono::notificacion("El campo de la documento se encuentra vacío.");
        return true;
    }
    comun::pedirCodigo(correo, documento, [vigente = pantallaRestaurar.vigente(), correo,
                                           documento](const PeticionServidor::Respuesta& r) {
        const std::string persona = PeticionServidor::texto(r.datos, "I_CODIGO_PERSONA");
        // Every road to the home sets it again; the recovery sets it as the sign-in does.
        ::codigo_persona = persona;
        if (!vigente()) return;
        comun::dialogoCodigoEnviado(pantallaRestaurar.grupo(), [correo, documento, persona](motor::Object) {
            pantallaRestaurar.salirA([correo, documento, persona] { fichaValidacion(correo, documento, persona); });
        });
    });
    return true;
}

}  // namespace

void RestaurarClave() {
    motor::Object g = pantallaRestaurar.abrir();
    comun::fondo(g);
    motor::Object titulo = comun::titulo("Recupera tu contraseña", "R", g);
    double y = primeraLinea(titulo.y() + titulo.height() / 2 + 0.5 * fontsize, g);
    y = comun::linea("mensaje a tu correo electrónico para que cambies", "R", y, g).contentBounds().yMax;
    comun::linea("tu contraseña", "R", y, g);
    comun::dosCampos(g, {"email", "E-mail ", "email_input"}, {"documento", "Documento", "documento_input"}, false,
                     0.82);
    comun::botones(g, "btn_solicitar_codigo", "Solicitar código", solicitarCodigo,
                   redireccionClave(g, fichaInicioLogin::fichaLogin));
}

}  // namespace fichaClave
