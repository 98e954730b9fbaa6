// Step 1: the account. Its acceptance names the new worker everywhere the app keeps the person
// code and keeps the login (the password in the secure storage) for the silent sign-in of later
// starts; the drawn "¡Éxito!" dialog then leads on to step 2.
#include "Controlador/controlBotones.h"
#include "Pantallas/Persona/registroVidizuv/marco.h"
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "PeticionServidor/lectura.h"
#include "Vista/Componentes/Notificacion.h"
#include "Vista/Componentes/crearcombo.h"
#include "Vista/input.h"
#include "Vista/valoresFormulario.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "menu_trab_prin/campos.h"
#include "motor/device/system.h"
#include "motor/push/push.h"
#include "propiedades.h"

namespace registroVidizuv {
namespace {

// Lives as long as the program, so the listeners and the reply's callback can refer to it after
// `primeraPantalla` has returned.
pantalla::Pantalla pasoUno{"registroVidizuv_1"};

const componente::Opciones kTiposDocumento = {
    {"Cédula de ciudadanía", "1"}, {"Cédula de extranjería", "2"}, {"Permiso de trabajo", "3"}};

// A missing token and an empty one both become a single blank, so the field never goes out empty.
std::string tokenDelDispositivo() {
    const auto token = motor::push::deviceToken();
    return token && !token->empty() ? *token : " ";
}

void mostrarExito() {
    componente::Notificacion(
        "¡Éxito!",
        "Ya puedes ingresar a tu nueva cuenta con los datos que acabas de ingresar. Por favor continúa completando tu "
        "registro para empezar a usar la app.",
        "Continuar con el registro", {}, pasoUno.ir(segundaPantalla), {}, 1, pasoUno.grupo());
}

// The account already exists on the server when this runs, so the code and the login are kept even
// if the step has been left. Only the dialog depends on the screen.
void aceptada(const pantalla::Vigente& vigente, const std::string& correo, const std::string& clave,
              const motor::Json& r) {
    // Usable by the judgement: the reply names the new worker.
    const std::string codigo = PeticionServidor::leerCodigo(r, "codigo_persona").value_or("");
    ::codigo_persona = codigo;
    // Both variables must change together; steps 2 and 3 send the global one to say whose data
    // they carry.
    menu_trab_prin::codigo_persona = codigo;
    // A record kept from an earlier worker of this phone is not the new one's.
    filesqlite::Eliminar_Datos_persona();
    menu_trab_prin::numero_ingreso = 0;
    // Comes after the old record is cleared, so the clearing can't touch the login just written.
    filesqlite::Insertar_Valores_Login(correo, clave);
    if (vigente()) mostrarExito();
}

// Runs on each release of the button. The values are read afresh, so a corrected field counts at
// the next press, and nothing is sent while a check fails.
void siguiente() {
    const DatosPrimera d{.correo = valoresFormulario::texto("email_input"),
                         .clave = valoresFormulario::texto("password_input"),
                         .confirmacion = valoresFormulario::texto("password_confirmacion_input"),
                         .documento = valoresFormulario::texto("documento_input"),
                         .tipoDocumento = valoresFormulario::texto("tipoDocumento")};
    if (auto falla = revisarPrimera(d)) {
        marco::avisar(*falla);
        return;
    }
    // `esInicioDeSesion` judges the reply before `aceptada` sees it; one it finds unusable gets
    // the canned alert and nothing is stored.
    marco::enviarPagina("Persona/IngresarDatosRegistro",
                        {{"codigo_persona", "0"},
                         {"numero_documento", d.documento},
                         {"correo_electronico", d.correo},
                         {"tipo_rol", "2"},
                         {"tipo_documento", d.tipoDocumento},
                         {"password", d.clave},
                         {"estado_rol", "PENDIENTE ENTREVISTA"},
                         {"codigo_dispositivo", motor::device::deviceId()},
                         {"token", tokenDelDispositivo()}},
                        "",
                        [vigente = pasoUno.vigente(), correo = d.correo, clave = d.clave](const motor::Json& r) {
                            // E-mail and password are the copies taken at the press, so the login
                            // kept is the one that was sent, even if the fields change while the
                            // request is under way.
                            aceptada(vigente, correo, clave, r);
                        },
                        PeticionServidor::esInicioDeSesion);
}

}  // namespace

void primeraPantalla() {
    // Cleared before the fields are drawn; otherwise a document type from an earlier visit would
    // pass the check while the drop-down shows its placeholder.
    for (const char* v : {"email_input", "tipoDocumento", "documento_input", "password_input",
                          "password_confirmacion_input"})
        valoresFormulario::set(v, std::string());
    marco::Paso p = marco::abrir(pasoUno, 1, "¡Comencemos!", "Por favor ingresa tus datos\npara registrarte.", siguiente);
    const double f = fontsize;
    const double x = propiedades::centerX;
    double y = p.y;
    // Draws one field and moves `y` on by a row. The variable's name doubles as the field's id,
    // and `siguiente` reads the text by it.
    auto campo = [&](const char* id, const char* placeholder, bool secreto) {
        input::textField(p.scroll.object(), x, y, id, placeholder, std::nullopt, id, std::nullopt, secreto, p.ancho, {},
                         p.scroll.object());
        y += 1.5 * f;
    };
    campo("email_input", "E-mail", false);
    // The list opens over the fields beneath, which it covers while open.
    const double yTipo = y;
    y += 1.5 * f;
    campo("documento_input", "Documento", false);
    campo("password_input", "Contraseña", true);
    campo("password_confirmacion_input", "Confirma contraseña", true);
    componente::crearcombo(kTiposDocumento, x, yTipo, "Tipo de documento", {}, p.ancho, p.scroll.object(),
                           "tipoDocumento");
}

}  // namespace registroVidizuv
