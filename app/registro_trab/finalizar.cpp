// "Finalizar": page 3's checks, the health proof's upload (in the background), the page-3 record
// and, once the server takes it, the home in its after-sign-up mode.
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/json.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "propiedades.h"
#include "registro_trab.h"
#include "registro_trab/estado.h"
#include "registro_trab/reglas.h"

namespace registro_trab {
namespace {

using PeticionServidor::Aviso;
using PeticionServidor::Resultado;

// A location counts as chosen when its record exists and holds a LONGITUD that presente accepts.
// The latitude is not looked at here, and a null record is simply not chosen.
bool conLongitud(const UbicacionObrix::DatosUbicacion& u) { return u && PeticionServidor::presente(*u, "LONGITUD"); }

// A null record is written as an empty JSON object, so both location fields carry a JSON object
// even when nothing was picked.
std::string jsonDe(const UbicacionObrix::DatosUbicacion& u) {
    return motor::codec::encodeJson(u ? *u : motor::Json::object());
}

// Sends the page-3 record from what the wizard holds at this moment. It reads the fields directly,
// so it runs only after finalizar has passed its checks.
void update_actividad(const std::string& fecha) {
    // The institution's field exists only while "Estudio" is chosen. Flag and pointer are both
    // tested before the field is read, and any other occupation sends "0".
    const std::string institucion = estado.institucion && estado.universidad ? estado.universidad->texto() : "0";
    PeticionServidor::enviar(
        {.ruta = "Persona/IngresarDatosRegistro3",
         .campos = {{"terminos", std::to_string(estado.valor)},
                    {"c_actividad", estado.c_actividad},
                    {"perfil_profesional", estado.perfil->texto()},
                    {"fecha_nacimiento", fecha},
                    {"tipo_novedad", "2"},
                    {"codigo_institucion", institucion},
                    {"estado_civil", estado.estado_civil},
                    {"codigo_persona", estado.codigo_persona},
                    {"DatosUbicacionP", jsonDe(estado.UbicacionPrincipal)},
                    {"DatosUbicacionF", jsonDe(estado.UbicacionFrecuente)}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = Aviso::conFrase("No se ha podido enviar los datos", "Registro"),
         .falloTransporte = Aviso::conFrase("no se ha podido enviar los datos"),
         .noJson = Aviso::conTexto("No se ha podido enviar los datos", "Registro")},
        pantallaRegistro.mientrasVigente([](const PeticionServidor::Respuesta& r) {
            // The style CualquierJson accepts any JSON reply, a refusal included, so success here
            // means only that JSON came back. The verdict on the page itself is read next.
            if (!r.exito()) return;
            // The server's refusal of the page: its text, and the worker stays to mend it.
            if (!PeticionServidor::juzgar(PeticionServidor::Estilo::FlagNoFalso, r.datos)) {
                alerta("Registro", PeticionServidor::texto(r.datos, "error"), "Aceptar");
                return;
            }
            // The home takes the new worker's code from its own field, and shows its notice.
            menu_trab::salida = 2;
            // The exit comes after salida is set, so the home's main already finds the value when
            // it runs.
            pantallaRegistro.salirA(menu_trab_prin::main);
        }));
}

}  // namespace

// Sends the kept password and the accepted terms through the older route. It does nothing once the
// wizard's group is gone, and it sets the same estado.valor that the terms box writes.
void update_contrasena() {
    if (!estado.grupo.alive()) return;
    estado.valor = 1;
    enviarAntigua({.ruta = "UPDATE_CONTRASENA",
                   .campos = {{"contrasena", estado.contrasenapersona, false, true},
                              {"terminosycondiciones", "1"},
                              {"codigo_persona", estado.codigo_persona}},
                   .script = "/selectpersonas.php"},
                  "Registro", [](const PeticionServidor::Respuesta& r) {
                      // Only a reply that is not JSON is reported here; an accepted one changes
                      // nothing on the screen.
                      if (r.resultado == Resultado::NoJson) alerta("Registro", "No se ha podido enviar los datos");
                  });
}

// Closes the keyboard, takes one snapshot of page 3, checks it, then starts the upload and the
// record in that order.
void finalizar() {
    propiedades::listenerKeyboard();
    const std::string fecha = fechaNacimiento(estado.dia->texto(), estado.mes->texto(), estado.anio->texto());
    // The texts are copied into a plain value so the rules can judge them without touching the
    // screen. The terms count as accepted only when estado.valor is 1.
    const Pagina3 p{conLongitud(estado.UbicacionPrincipal), conLongitud(estado.UbicacionFrecuente), estado.valor == 1,
                    estado.c_actividad, estado.dia->texto(), estado.mes->texto(), estado.anio->texto(), estado.perfil->texto()};
    // A failed check gives the text to show. Nothing has been sent by then, so the worker can
    // correct the page and press again.
    if (const auto fallo = revisarPagina3(p)) {
        alerta("Registro", *fallo, "Aceptar");
        return;
    }
    // The proof goes only while the worker keeps it; the page-3 record does not wait for it.
    const std::string archivo = nombrePorDefecto("Salud", estado.codigo_persona);
    // Three things must hold: a photo was picked and not removed, a file name can be formed, and
    // the file is still on disk. borrar_archivo undoes the first and the last.
    if (estado.hayArchivo && !archivo.empty() &&
        motor::files::exists(motor::files::pathFor(archivo, motor::Directory::Documents)))
        send_file(estado.codigo_persona, estado.i_cod_rol, "SubirSaludObx.php", "Salud", TipoMedio::Salud);
    update_actividad(fecha);
}

}  // namespace registro_trab
