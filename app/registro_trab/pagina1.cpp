// Page 1: the account. The first submission creates it (Persona/IngresarDatosRegistro); a page
// shown again goes through the older duplicate checks of the e-mail and the document and the
// older update.
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/button.h"
#include "filesqlite/filesqlite.h"
#include "menu_trab_prin/campos.h"
#include "motor/device/system.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "propiedades.h"
#include "registro_trab.h"
#include "registro_trab/estado.h"
#include "registro_trab/reglas.h"

namespace registro_trab {
namespace {

using PeticionServidor::Aviso;
using PeticionServidor::Resultado;

// The second text of each option is the code kept in estado.tipo_id and sent to the server; the
// first is only shown.
const std::vector<Opcion> kTiposDocumento = {
    {"Cédula de ciudadanía", "1"}, {"Cédula de extranjería", "2"}, {"Permiso de trabajo", "3"}};

// Pages are slid this far to the left instead of being destroyed, so their fields keep the text
// for a return.
constexpr double kFuera = -4000;

// The eye of the password row: the field and its label in clear, or hidden again.
void verClave(bool enClaro) {
    // Input and label are masked separately, so both change here. texto() gives the real text in
    // either mode, and the asterisks are only what the label shows.
    estado.contrasena->entradaSecreta(!enClaro);
    const std::string t = estado.contrasena->texto();
    estado.contrasena->mostrarTal(enClaro ? t : componente::asteriscos(t));
    estado.ojoCerrado.setVisible(!enClaro);
    estado.ojoAbierto.setVisible(enClaro);
}

// Builds the document type list in the second row of page 1, which must already exist. It runs
// when the page is first drawn and again from regresar_primero, because the first submission
// removes the list.
void comboDocumento() {
    motor::Object fila = estado.filas1[1].o;
    estado.comboDocumento = crearcombo(kTiposDocumento, izquierdaFila(), 0, "Tipo de documento", 200, anchoFila(), fila,
                                       "tipo_documento");
    estado.comboDocumento->alMover = [] {
        const bool abierto = estado.comboDocumento->abierto;
        // Only the rows below the list make way: the document number goes from 510 to 710, while
        // the e-mail and the list itself stay.
        recolocar(estado.filas1, [abierto](std::size_t i) { return abierto && i > 1 ? 200.0 : 0.0; }, 200, true);
    };
    estado.comboDocumento->alElegir = [](const Opcion& o) { estado.tipo_id = o.id; };
    // A rebuilt list shows the earlier pick again. If no option matches the kept code, the caption
    // stays as it was.
    for (const Opcion& o : kTiposDocumento)
        if (o.id == estado.tipo_id) estado.comboDocumento->titulo.setText(o.nombre);
}

// Page 1 leaves to the left with "Cancelar".
void salirPagina1() {
    deslizar(estado.pagina1, kFuera, 100);
    deslizar(estado.cancelar, kFuera, 100);
}

}  // namespace

// Goes to a page 2 that is already built, after an older update was accepted. The first time,
// segundoregistro builds that page instead.
void dePagina1APagina2() {
    salirPagina1();
    deslizar(estado.pagina2, 0, 100);
    // The button is shared by both pages, so it moves to the end of page 2's rows.
    colocarSiguiente(estado.filas2);
    estado.pestana = 2;
    estado.scroll.scrollToPosition(0, 1000);
}

namespace {

// Updates an existing account. The e-mail and number are copied before sending, so what is
// remembered on success is what was sent, even if the fields change while the reply is awaited.
void update_datos() {
    const std::string correo = estado.correo->texto();
    const std::string numero = estado.documento->texto();
    enviarAntigua({.ruta = "UPDATE_DATOS",
                   .campos = {{"correo", correo},
                              {"respuesta_desplegable", estado.tipo_id},
                              {"numero_documento", numero},
                              {"contrasena", estado.contrasenapersona, false, true},
                              {"codigo_persona", estado.codigo_persona}},
                   .script = "/updatedatos.php"},
                  "Registro", [correo, numero](const PeticionServidor::Respuesta& r) {
                      if (r.resultado == Resultado::NoJson) alerta("Registro", "No se ha completado el registro");
                      if (!r.exito()) return;
                      // These two values are what siguientePagina1 compares with on the next press
                      // to decide which duplicate checks are needed.
                      estado.documento_persona = numero;
                      estado.correo_electronico = correo;
                      dePagina1APagina2();
                      valor_documento = 1;
                  });
}

// The older check answers the other way round: a reply that is not JSON means the number is free
// and the update goes on, while a JSON success means somebody already has it.
void validar_documento() {
    enviarAntigua({.ruta = "DOCUMENTO",
                   .campos = {{"num_doc", estado.documento->texto()}, {"tipo_rol", "2"}},
                   .script = "/selectpersonas.php"},
                  "Registro", [](const PeticionServidor::Respuesta& r) {
                      if (r.resultado == Resultado::NoJson) update_datos();
                      if (r.exito()) alerta("Registro", "Este documento ya se encuentra registrado");
                  });
}

// Reads the reply as validar_documento does. A free e-mail leads on to the document, so both
// checks pass before the update is sent.
void validar_correo() {
    enviarAntigua({.ruta = "CORREO", .campos = {{"email", estado.correo->texto()}}, .script = "/selectpersonas.php"}, "",
                  [](const PeticionServidor::Respuesta& r) {
                      if (r.resultado == Resultado::NoJson) {
                          // A number equal to the last accepted one is the worker's own; checking
                          // it would report it as already registered.
                          if (estado.documento->texto() == estado.documento_persona) update_datos();
                          else validar_documento();
                      }
                      if (r.exito()) alerta("Registro", "Este correo ya se encuentra registrado");
                  });
}

// Creates the account with the person code "0", as there is none yet. E-mail and password are
// copied now because the reply's handler stores them later.
void IngresarDatosPrimeraPantalla() {
    const std::string correo = estado.correo->texto();
    const std::string contrasena = estado.contrasenapersona;
    // An empty token is sent as a single space.
    const std::string token = menu_trab_prin::token.empty() ? " " : menu_trab_prin::token;
    // The body holds the password: only the route's events reach the log.
    PeticionServidor::enviar(
        {.ruta = "Persona/IngresarDatosRegistro",
         .campos = {{"codigo_persona", "0"},
                    {"numero_documento", estado.documento->texto()},
                    {"correo_electronico", correo},
                    {"tipo_rol", "2"},
                    {"tipo_documento", estado.tipo_id},
                    {"password", contrasena},
                    {"estado_rol", "PENDIENTE ENTREVISTA"},
                    {"codigo_dispositivo", motor::device::deviceId()},
                    {"token", token}},
         .estilo = PeticionServidor::Estilo::Error,
         .sinConexion = Aviso::conFrase("No se ha podido enviar los datos"),
         .falloTransporte = Aviso::conFrase("no se ha podido enviar los datos"),
         .tituloError = "Registro",
         // Every later page names the worker by this code: a reply without it created nothing.
         .utilizable = PeticionServidor::esInicioDeSesion},
        pantallaRegistro.mientrasVigente([correo, contrasena](const PeticionServidor::Respuesta& r) {
            // On failure page 1 stays as it is and estado_registro2 is still 0, so the next press
            // tries the creation again.
            if (!r.exito()) return;
            // The code goes both to the wizard, whose later requests name the worker by it, and to
            // the home, which has its own copy. The role code is kept for the proof's upload.
            estado.codigo_persona = PeticionServidor::leerCodigo(r.datos, "codigo_persona").value_or("");
            menu_trab_prin::codigo_persona = estado.codigo_persona;
            estado.i_cod_rol = PeticionServidor::leerCodigo(r.datos, "codigo_rol_persona").value_or("");
            salirPagina1();
            // The list is removed with the page's exit, and regresar_primero builds it again when
            // the worker comes back.
            estado.comboDocumento->grupo.remove();
            // The 500 ms let the 100 ms slides end before page 2 is drawn. The wait is tied to
            // this screen, as the reply itself is.
            motor::timer::performWithDelay(500, pantallaRegistro.mientrasVigente([](int) { segundoregistro(); }));
            valor_documento = 1;
            // The copies taken at sending are stored, not the fields' present texts.
            filesqlite::Insertar_Valores_Login(correo, contrasena);
        }));
}

}  // namespace

// Checks page 1 and picks the route. A new account is created; afterwards an unchanged e-mail and
// number go straight to the update, a new number is checked first, and a new e-mail goes through
// validar_correo.
void siguientePagina1() {
    const Pagina1 p{estado.correo->texto(), estado.tipo_id, estado.documento->texto(), estado.contrasena->texto(),
                    estado.confirmar->texto()};
    // The requests read the password from here. It is replaced only when both entries agree and
    // are not empty, so a mismatch leaves the last agreed one.
    if (!p.contrasena.empty() && p.contrasena == p.confirmacion) estado.contrasenapersona = p.contrasena;
    if (const auto fallo = revisarPagina1(p)) {
        alerta("Registro", *fallo);
        return;
    }
    // segundoregistro sets this to 1, so 0 means that no account has been created in this run of
    // the wizard.
    if (estado.estado_registro2 == 0) {
        IngresarDatosPrimeraPantalla();
    } else if (valor_documento == 1 && p.correo == estado.correo_electronico) {
        if (p.numero == estado.documento_persona) update_datos();
        else validar_documento();
    } else {
        validar_correo();
    }
}

// Draws page 1 and marks it as the one shown. The rows are made from top to bottom, as the list's
// shift and the scroll on touch count on their positions.
void primeraparte() {
    estado.pestana = 1;
    estado.estado_registro1 = 1;
    estado.pagina1 = motor::display::newGroup({});
    estado.scroll.insert(estado.pagina1);
    motor::Object p = estado.pagina1;
    encabezado(p, 1, "¡Comencemos!", "Por favor ingresa tus datos para\nregistrarte.", 30);

    estado.correo = campoFila(nuevaFila(p, 290, estado.filas1), "Correo electrónico", "email", "email", "Imagenes/icono_email.png");
    estado.correo->reglaAlEnviar = true;
    // An empty text passes this rule; one without "@" is announced and cleared. "ana" is emptied,
    // "ana@correo" stays.
    estado.correo->regla = [](componente::CampoRegistro& c) {
        if (c.texto().empty() || c.texto().find('@') != std::string::npos) return;
        alerta("Registro", "Correo inválido");
        c.vaciar();
    };
    // The row is made before the list because comboDocumento looks it up as filas1[1].
    nuevaFila(p, 400, estado.filas1);
    comboDocumento();
    estado.documento = campoFila(nuevaFila(p, 510, estado.filas1), "Número del documento", "num_doc", "number");
    // The row comes up under the bar, clear of the keyboard.
    estado.documento->alTocar = [] { estado.scroll.scrollToPosition(-(estado.filas1[2].o.y() - 150), 200); };

    motor::Object filaClave = nuevaFila(p, 620, estado.filas1);
    // The eye stands beside the row, right of a shorter frame.
    constexpr double kAnchoOjo = 70;
    // The field is 70 narrower than the row, and the eye stands in that space.
    estado.contrasena = componente::crearCampoRegistro(filaClave, izquierdaFila(), 0, anchoFila() - kAnchoOjo,
                                                       "Introduce una contraseña", "contrasena", "default", true, 65, 90);
    iconoFila(filaClave, "Imagenes/icono_contrasena.png");
    estado.contrasena->reglaAlEnviar = true;
    // A text shorter than kLargoClave, the empty one included, raises the alert and is cleared.
    estado.contrasena->regla = [](componente::CampoRegistro& c) {
        if (c.texto().size() >= kLargoClave) return;
        alerta("Registro", "La contraseña tiene que ser mayor a 7 dígitos");
        c.vaciar();
    };
    // The middle of the free space, 5 further right: for a row 620 wide that is 620 - 35 + 5 = 590
    // from its left edge.
    const double xOjo = izquierdaFila() + anchoFila() - kAnchoOjo / 2 + 5;
    // Two buttons share this spot and verClave shows one at a time. The closed eye is the first,
    // because the password starts hidden.
    estado.ojoCerrado = button::BtnGenerico(xOjo, 0, 0.8, filaClave, "ojo_cerrado", "mostrar", alSoltar([] { verClave(true); }));
    estado.ojoAbierto = button::BtnGenerico(xOjo, 0, 0.8, filaClave, "ojo_abierto", "ocultar", alSoltar([] { verClave(false); }));
    estado.ojoAbierto.setVisible(false);

    estado.confirmar = campoFila(nuevaFila(p, 730, estado.filas1), "Confirmar contraseña", "confirmar", "default",
                                 "Imagenes/icono_contrasena.png", true);
    estado.confirmar->placeholder = "Confirmar la contraseña";
    // The last row stands at 730, so the button goes to 860.
    colocarSiguiente(estado.filas1);
}

// Brings page 1 back with its texts as they were. Nothing is sent; the next "Siguiente" decides
// between update and checks.
void regresar_primero() {
    if (!estado.pagina1.alive()) return;
    deslizar(estado.pagina2, kFuera, 100);
    // After the first submission the pointer is still set but its group is gone, so both are
    // tested. When the list is alive it is kept, since a second one would lie over it.
    if (!estado.comboDocumento || !estado.comboDocumento->grupo.alive()) comboDocumento();
    deslizar(estado.pagina1, 0, 100);
    deslizar(estado.cancelar, 0, 100);
    estado.siguiente.setVisible(true);
    colocarSiguiente(estado.filas1);
    estado.pestana = 1;
}

}  // namespace registro_trab
