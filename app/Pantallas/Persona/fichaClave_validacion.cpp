// The recovery's second screen: the six-digit code the server e-mailed, typed into six boxes, the
// link that asks for the code again, and "Validar código", which only checks that six digits were
// typed: the server judges the code when it arrives with the new password.
#include "Pantallas/Persona/fichaClave.h"
#include "Pantallas/Persona/fichaClave_comun.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/scene/transition.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaClave {
namespace {

pantalla::Pantalla pantallaValidacion{"fichaValidacion"};

constexpr std::size_t kDigitos = 6;
constexpr const char* kVariable = "codeVerificacion";

// The fading "El código ingresado no es válido": its line, and the one still fading.
double yAviso = 0;
motor::Object aviso;

void avisarCodigoInvalido() {
    aviso.remove();
    aviso = txt::texto("El código ingresado no es válido", propiedades::centerX, yAviso, 0.85 * motor::screen::safeWidth(),
                       std::nullopt, "center", 2, "R", "naranja", pantallaValidacion.grupo());
    aviso.setId("codigo_no_valido");
    motor::transition::to(aviso, {.alpha = 0, .time = 1000});
}

std::optional<std::string> tecleado() {
    const auto v = valoresFormulario::get(kVariable);
    if (!v) return std::nullopt;
    return valoresFormulario::texto(kVariable);
}

}  // namespace

EstadoCodigo estadoCodigo(const std::optional<std::string>& t) {
    if (t && t->empty()) return EstadoCodigo::Vacio;
    if (!t || t->size() != kDigitos) return EstadoCodigo::Incompleto;
    for (char c : *t)
        if (c < '0' || c > '9') return EstadoCodigo::Incompleto;
    return EstadoCodigo::Completo;
}

void fichaValidacion(const std::string& correo, const std::string& documento, const std::string& codigoPersona) {
    motor::Object g = pantallaValidacion.abrir();
    const double f = fontsize;
    comun::fondo(g);

    motor::Object titulo = comun::titulo("Ingresa el código", "M", g);
    motor::Object texto = comun::linea(
        "El mensaje fue enviado a tu correo electrónico\ningresa a continuación el código de 6 dígitos para\nque "
        "estemos seguros de que eres tú quien está\nusando la cuenta.",
        "R", titulo.y() + titulo.height() / 2 + 0.4 * f, g);

    valoresFormulario::set(kVariable, std::string());
    // Tight enough that the resend link stays clear of the buttons on a tablet's short screen too.
    const double yCajas = texto.y() + texto.height() / 2 + 1.3 * f;
    input::textFieldPassword(g, yCajas, kVariable, false, static_cast<int>(kDigitos));

    // Under the boxes' frame: the warning's line, then the resend link.
    yAviso = yCajas + 1.6 * f;
    motor::Object pregunta = txt::texto("¿No recibiste el mensaje?", propiedades::centerX, yAviso + 0.6 * f,
                                        0.85 * motor::screen::safeWidth(), std::nullopt, "center", 2, "R",
                                        "grisOscuro", g);
    motor::Object pulsa =
        txt::texto("Pulsa aquí para que volvamos a enviarlo", propiedades::centerX,
                   pregunta.y() + pregunta.height(), 0.85 * motor::screen::safeWidth(), std::nullopt, "center", 2,
                   "R", "naranja", g);
    const double medio = (pregunta.y() + pulsa.y()) / 2;
    button::botonInvisible(
        [correo, documento](const motor::TouchEvent& e) {
            if (e.phase != motor::Phase::Ended) return true;
            // The person code of the first reply stays, and so do the digits already typed.
            comun::pedirCodigo(correo, documento, [vigente = pantallaValidacion.vigente()](const PeticionServidor::Respuesta&) {
                if (vigente())
                    comun::dialogoCodigoEnviado(pantallaValidacion.grupo(), [](motor::Object d) { d.remove(); });
            });
            return true;
        },
        propiedades::centerX, medio, 0.5 * pulsa.width(), 3 * pregunta.height(), g, "reenviar_codigo");

    auto validar = [codigoPersona](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Ended) return true;
        const auto t = tecleado();
        switch (estadoCodigo(t)) {
            case EstadoCodigo::Vacio: icono::notificacion("El campo de código de verficación se encuentra vacío."); break;
            case EstadoCodigo::Incompleto: avisarCodigoInvalido(); break;
            case EstadoCodigo::Completo:
                pantallaValidacion.salirA([codigoPersona, codigo = *t] { fichaIngresoClave(codigoPersona, codigo); });
                break;
        }
        return true;
    };
    comun::botones(g, "btn_validar_codigo", "Validar código", validar, redireccionClave(g, RestaurarClave),
                   medio + 1.5 * pregunta.height());
}

}  // namespace fichaClave
