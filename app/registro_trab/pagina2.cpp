// Page 2: the names, the gender and the mobile phone (Persona/IngresarDatosRegistro2); a page
// shown again goes through the older phone check and the older update.
#include "PeticionServidor/PeticionServidor.h"
#include "motor/scene/display.h"
#include "propiedades.h"
#include "registro_trab.h"
#include "registro_trab/estado.h"

namespace registro_trab {
namespace {

using PeticionServidor::Aviso;
using PeticionServidor::Resultado;

// The short codes are what the server receives as "genero"; the long texts are only shown.
const std::vector<Opcion> kGeneros = {{"Masculino", "M"}, {"Femenino", "F"}, {"Otro", "O"}, {"Prefiero no decirlo", "PN"}};

constexpr double kFuera = -4000;

// For the second names, which may be left out: an empty text is sent as one space. The required
// names do not pass through it.
std::string oBlanco(const std::string& t) { return t.empty() ? " " : t; }

// Sends the names that siguientePagina2 has just put into estado, so it must not run before that.
// The phone is copied, and that copy is remembered when the server accepts it.
void update_telefono_datos() {
    const std::string telefono = estado.telefono->texto();
    enviarAntigua({.ruta = "UPDATE_TELEFONO_DATOS",
                   .campos = {{"primer_nombre", estado.primernombre},
                              {"segundo_nombre", estado.segundonombre},
                              {"primer_apellido", estado.primerapellido},
                              {"segundo_apellido", estado.segundoapellido},
                              {"telefono", telefono},
                              {"codigo_persona", estado.codigo_persona}},
                   .script = "/updatedatos.php"},
                  "Registro", [telefono](const PeticionServidor::Respuesta& r) {
                      if (r.resultado == Resultado::NoJson) alerta("Registro", "No se ha completado el registro");
                      // Without a success page 2 stays in view and the remembered phone is not
                      // touched.
                      if (!r.exito()) return;
                      estado.correo_electronico = estado.correo->texto();
                      estado.telefono_persona = telefono;
                      deslizar(estado.pagina2, kFuera, 100);
                      deslizar(estado.pagina3, 0, 100);
                      // Page 3 ends in its own button, so the shared one is hidden;
                      // regresar_segundo shows it again.
                      estado.siguiente.setVisible(false);
                      estado.pestana = 3;
                      estado.scroll.scrollToPosition(0, 1000);
                  });
}

// As in page 1's older checks, a reply that is not JSON means the phone is free and the update
// follows. A JSON success means it is taken, and nothing is sent.
void validar_telefono() {
    enviarAntigua({.ruta = "VALIDAR_TELEFONO",
                   .campos = {{"numero_celular", estado.telefono->texto()}},
                   .script = "/selectpersonas.php"},
                  "", [](const PeticionServidor::Respuesta& r) {
                      if (r.resultado == Resultado::NoJson) update_telefono_datos();
                      if (r.exito()) alerta("Registro", "Este télefono ya se encuentra registrado");
                  });
}

// The first submission of page 2. The names come from estado, filled by siguientePagina2, and the
// worker is named by the code that page 1's reply gave.
void UpdateDatosRegistro2() {
    const std::string telefono = estado.telefono->texto();
    PeticionServidor::enviar(
        {.ruta = "Persona/IngresarDatosRegistro2",
         .campos = {{"primer_nombre", estado.primernombre},
                    {"segundo_nombre", estado.segundonombre},
                    {"primer_apellido", estado.primerapellido},
                    {"segundo_apellido", estado.segundoapellido},
                    {"telefono", telefono},
                    {"codigo_persona", estado.codigo_persona},
                    {"numero_ingreso", std::to_string(estado.valor_segunda_pantalla)},
                    {"tipo_rol", "2"},
                    // No pick: the empty text (the page has no check for it).
                    {"genero", estado.respuesta}},
         .estilo = PeticionServidor::Estilo::Error,
         .sinConexion = Aviso::conFrase("No se ha podido enviar los datos", "Registro"),
         .falloTransporte = Aviso::conFrase("no se ha podido enviar los datos"),
         .tituloError = "Registro"},
        pantallaRegistro.mientrasVigente([telefono](const PeticionServidor::Respuesta& r) {
            // A failure leaves estado_registro3 at 0, so the next press uses this same route
            // again.
            if (!r.exito()) return;
            estado.telefono_persona = telefono;
            // Page 3 is built here, once, and that raises estado_registro3. Later presses on page
            // 2 therefore take the older update instead of building a second page.
            tercerregistro();
            deslizar(estado.pagina2, kFuera, 100);
            estado.valor_segunda_pantalla = 1;
        }));
}

}  // namespace

// Saves the names and the document together and shows page 2 on success. It reads fields of both
// pages, so it stops when page 2 is not alive.
void update_persona() {
    if (!estado.pagina2.alive()) return;
    // The fields' texts: a label may hold its placeholder ("Segundo nombre"), which is no name.
    enviarAntigua({.ruta = "UPDATE_PERSONA",
                   .campos = {{"primer_nombre", estado.nombre->texto()},
                              {"segundo_nombre", estado.segundoNombre->texto()},
                              {"primer_apellido", estado.apellido->texto()},
                              {"segundo_apellido", estado.segundoApellido->texto()},
                              {"respuesta_desplegable", estado.tipo_id},
                              {"numero_documento", estado.documento->texto()},
                              {"codigo_persona", estado.codigo_persona}},
                   .script = "/updatedatos.php"},
                  "Registro", [](const PeticionServidor::Respuesta& r) {
                      if (r.resultado == Resultado::NoJson) alerta("Registro", "No se ha podido enviar los datos");
                      if (r.exito()) dePagina1APagina2();
                  });
}

// Copies the names into estado, checks the required fields and picks the route. The copy comes
// first because the requests read the names from estado, not from the fields.
void siguientePagina2() {
    estado.primernombre = estado.nombre->texto();
    estado.segundonombre = oBlanco(estado.segundoNombre->texto());
    estado.primerapellido = estado.apellido->texto();
    estado.segundoapellido = oBlanco(estado.segundoApellido->texto());
    // Only the first name, the first surname and the phone are required. Texts are tested for
    // being empty, nothing more.
    if (estado.primernombre.empty() || estado.primerapellido.empty() || estado.telefono->texto().empty()) {
        alerta("Registro", "Existen campos vacios");
        return;
    }
    // 0 means page 3 has not been built, so this is the first submission. Afterwards an unchanged
    // phone goes straight to the update and a new one is checked first, as the check would find
    // the worker's own number.
    if (estado.estado_registro3 == 0) UpdateDatosRegistro2();
    else if (estado.telefono->texto() == estado.telefono_persona) update_telefono_datos();
    else validar_telefono();
}

// Draws page 2 after the account is created. The group starts at x 0, already in view, so it needs
// no slide.
void segundoregistro() {
    // From now on "Siguiente" on page 1 updates the account instead of creating another.
    estado.estado_registro2 = 1;
    estado.pestana = 2;
    estado.scroll.scrollToPosition(0, 1000);
    estado.pagina2 = motor::display::newGroup({});
    estado.scroll.insert(estado.pagina2);
    motor::Object p = estado.pagina2;
    encabezado(p, 2, "Queremos estar en contacto.", "Confirma tu identidad y tu\nteléfono de contacto", 30);
    estado.nombre = campoFila(nuevaFila(p, 290, estado.filas2), "Primer nombre", "nombrePersona", "default",
                              "Imagenes/icono_nombres.png");
    estado.segundoNombre = campoFila(nuevaFila(p, 400, estado.filas2), "Segundo nombre", "segundo_nombre", "default");
    estado.apellido = campoFila(nuevaFila(p, 510, estado.filas2), "Apellido", "apellidos", "default",
                                "Imagenes/icono_nombres.png");
    estado.segundoApellido = campoFila(nuevaFila(p, 620, estado.filas2), "Segundo apellido", "segundo_apellido", "default");
    // The fifth row, index 4. The shift below relies on that position, so a row added above it
    // means changing the test there.
    motor::Object filaGenero = nuevaFila(p, 730, estado.filas2);
    estado.comboGenero = crearcombo(kGeneros, izquierdaFila(), 0, "Género", 250, anchoFila(), filaGenero, "genero");
    estado.comboGenero->alMover = [] {
        const bool abierto = estado.comboGenero->abierto;
        // Only the phone lies below the list: it goes from 840 to 1090, and "Siguiente" follows to
        // 1220.
        recolocar(estado.filas2, [abierto](std::size_t i) { return abierto && i > 4 ? 250.0 : 0.0; }, 200, true);
    };
    // Until a pick is made estado.respuesta keeps its starting value, and that is what is sent.
    estado.comboGenero->alElegir = [](const Opcion& o) { estado.respuesta = o.id; };

    // The phone: "+57" before a shorter frame.
    motor::Object filaTelefono = nuevaFila(p, 840, estado.filas2);
    motor::Object indicativo = propiedades::crear_texto("+57", propiedades::fuente_l, 26, 0, 0, "left", izquierdaFila(), 0,
                                                        filaTelefono);
    indicativo.setAnchor(0, 0.5);
    // The prefix takes 70 and the field is 70 narrower, so its right edge still lines up with the
    // other rows.
    const double x = izquierdaFila() + 70;
    estado.telefono = componente::crearCampoRegistro(filaTelefono, x, 0, anchoFila() - 70, "Celular", "telefono",
                                                     "number", false, 65, 90);
    // Placed by hand because iconoFila counts from the row's left edge, where the prefix stands.
    motor::Object icono = motor::display::newImage(filaTelefono, "Imagenes/icono_telefono.png");
    icono.setScale(0.7);
    icono.setPosition(x + 45, 0);
    colocarSiguiente(estado.filas2);
}

// Returns from page 3 to page 2 without sending anything. Page 3 is only moved aside, so what was
// filled in remains.
void regresar_segundo() {
    if (!estado.pagina2.alive()) return;
    deslizar(estado.pagina3, -5000, 100);
    estado.pestana = 2;
    deslizar(estado.pagina2, 0, 100);
    // Page 3 had hidden the button; it is shown again and put below this page's last row.
    estado.siguiente.setVisible(true);
    colocarSiguiente(estado.filas2);
    estado.scroll.scrollToPosition(0, 1000);
}

}  // namespace registro_trab
