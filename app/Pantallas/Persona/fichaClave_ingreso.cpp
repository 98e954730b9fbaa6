// The recovery's third screen: the new password twice, checked here, then sent with the typed
// code; the server judges the code and stores the password.
#include "Pantallas/Persona/fichaClave.h"
#include "Pantallas/Persona/fichaClave_comun.h"
#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Vista/Componentes/componente.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/pantalla.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/device/system.h"
#include "propiedades.h"

namespace fichaClave {
namespace {

pantalla::Pantalla pantallaIngreso{"fichaIngresoClave"};

// The number is also written out in revisarClave's message and in the line under the title, so all
// three must change together.
constexpr std::size_t kMinimoCaracteres = 7;

// Reads both fields at the moment of the tap and sends nothing unless revisarClave passes them.
// The confirmation is compared on the device and is not part of the request.
void cambiarClave(const std::string& codigoPersona, const std::string& codigo) {
    const std::string clave = valoresFormulario::texto("password_input");
    if (auto falla = revisarClave(clave, valoresFormulario::texto("password_confirmacion_input"))) {
        icono::notificacion(*falla);
        return;
    }
    PeticionServidor::enviar(
        {.ruta = "Login/UpdateClaveCambio",
         .campos = {{"codigoPersona", codigoPersona},
                    {"password", clave},
                    {"IMEI", motor::device::deviceId()},
                    {"codigoValidacion", codigo}},
         .estilo = PeticionServidor::Estilo::Flag,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos")},
        pantallaIngreso.mientrasVigente([](const PeticionServidor::Respuesta& r) {
            // After a refusal the form is left as it is, so the worker can correct it and tap
            // again. The success dialog's button is what leads on to the sign-in screen.
            if (!r.exito()) return;
            componente::Notificacion(
                "Recuperaste tu contraseña",
                "Ya puedes ingresar a tu cuenta con la nueva contraseña que acabas de establecer", "Aceptar", {},
                [](const motor::TouchEvent& e) {
                    if (e.phase == motor::Phase::Ended) pantallaIngreso.salirA(fichaInicioLogin::fichaLogin);
                    return true;
                },
                {}, 1, pantallaIngreso.grupo());
        }));
}

}  // namespace

// The empty checks come before the comparison, so "abc" with no confirmation is reported as an
// empty confirmation, not as a mismatch. Length comes last and counts characters: "señora" has 6
// and is refused, although its UTF-8 text takes 7 bytes.
std::optional<std::string> revisarClave(const std::string& clave, const std::string& confirmacion) {
    if (clave.empty()) return "El campo de la contraseña se encuentra vacío.";
    if (confirmacion.empty()) return "El campo de la verificacion de la contraseña se encuentra vacío.";
    if (confirmacion != clave) return "Las contraseñas no coinciden.";
    if (input::caracteres(clave) < kMinimoCaracteres) return "La clave debe tener mínimo 7 caracteres.";
    return std::nullopt;
}

// The person code and the typed code are only passed through: the button's listener captures
// copies, because it runs after this function and its reference parameters are gone.
void fichaIngresoClave(const std::string& codigoPersona, const std::string& codigo) {
    motor::Object g = pantallaIngreso.abrir();
    comun::fondo(g);
    motor::Object titulo = comun::titulo("¡Para que tu cuenta sea sólo tuya!", "M", g);
    comun::linea("Crea una contraseña de mínimo 7 caracteres", "R", titulo.y() + titulo.height() / 2 + 0.4 * fontsize,
                 g);
    // These variable names are the ones cambiarClave reads back; a renamed one must change in both
    // places.
    comun::dosCampos(g, {"password", "Nueva contraseña", "password_input"},
                     {"password_confirmacion", "Confirmar contraseña", "password_confirmacion_input"}, true, 0.9);

    comun::botones(
        g, "btn_cambiar_clave", "Cambiar contraseña",
        [codigoPersona, codigo](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) cambiarClave(codigoPersona, codigo);
            return true;
        },
        // A new code must be asked for: back to the first screen, not the second.
        redireccionClave(g, RestaurarClave));
}

}  // namespace fichaClave
