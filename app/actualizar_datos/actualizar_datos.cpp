// The editor's frame, its load from the worker's record and its save.
#include "actualizar_datos/actualizar_datos.h"

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "actualizar_datos/estado.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/numbers.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"
#include "registro_trab.h"
#include "terminosycondicionespdf.h"

namespace actualizar_datos {
namespace {

using motor::Object;
using namespace estado;

// An absent field gives an empty optional, which compares unequal to 1.0, so it counts as not set.
bool esUno(const motor::Json& r, const char* clave) { return PeticionServidor::leerNumero(r, clave) == 1.0; }

// Fills the form from the record in two stages: state that outlives the screen first, then the
// fields, which only matter while the editor that asked is still open.
void networkListenerDatos(const pantalla::Vigente& vigente, const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;
    const motor::Json& d = r.datos;
    // The flag survives a closed editor: the next save reads it.
    terminosacpetados = PeticionServidor::texto(d, "TERMINOS");
    tipo_documento = PeticionServidor::texto(d, "I_TIPO_IDEN");
    // Everything below writes through form, so an answer arriving after the editor closed has to
    // stop here.
    if (!vigente()) return;
    const auto t = [&](const char* clave) { return PeticionServidor::texto(d, clave); };
    form.primerNombre->poner(t("C_NOMBRES_TRAB"));
    form.primerApellido->poner(t("C_APELLIDOS_TRAB"));
    form.segundoNombre->poner(t("SEGUNDO_NOMBRE"));
    form.segundoApellido->poner(t("SEGUNDO_APELLIDO"));
    form.numeroDocumento->poner(t("C_IDENTIFICACION"));
    form.correo->poner(t("C_CORREO_ELEC"));
    // An empty document number or e-mail leaves its label blank.
    if (t("C_IDENTIFICACION").empty()) form.numeroDocumento->etiqueta.setText("");
    // poner has just put the placeholder on this label, so the blanking must come after it.
    if (t("C_CORREO_ELEC").empty()) form.correo->etiqueta.setText("");
    // Loading words the first surname's placeholder differently.
    if (t("C_APELLIDOS_TRAB").empty()) form.primerApellido->etiqueta.setText("Primer apellido");
    // The month decides for the whole date: when it is absent or 0, day and year are emptied too,
    // even if the record carries them. The save is then refused until all three are filled in.
    if (PeticionServidor::leerNumero(d, "C_MES_NAC").value_or(0) == 0) {
        form.dia->vaciar();
        form.mes->vaciar();
        form.anio->vaciar();
    } else {
        form.dia->poner(t("C_DIA_NAC"));
        form.mes->poner(t("C_MES_NAC"));
        form.anio->poner(t("C_YEAR_NAC"));
    }
    if (!t("PERFIL_OBX").empty()) form.perfil->poner(t("PERFIL_OBX"));
    form.telefono->poner(t("C_TELEFONO"));
    // nombreTipo gives null for a code it does not know; the label then keeps the text it had,
    // while tipo_documento still holds the code and is sent with the save.
    if (const char* nombre = nombreTipo(tipo_documento)) form.etiquetaTipo.setText(nombre);
    // These flags speak of the server's copy. cargo_foto draws the row without looking for a local
    // file, so a row can stand here with nothing in the documents folder.
    if (esUno(d, "DOCUMENTO_SALUD")) cargo_foto("Salud");
    if (esUno(d, "DOCUMENTO_RUT")) cargo_foto("Rut");
}

void completarDatos() {
    // Needs codigo_persona and the fields of form in place, which is why main calls it last.
    // vigente is taken when the request leaves, so the answer is tied to this opening of the
    // screen.
    PeticionServidor::enviar(
        {.ruta = "Persona/ConsultarDatosPersona",
         .campos = {{"i_codigo_persona", codigo_persona}, {"token", menu_trab_prin::token}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido actualizar los datos"),
         .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido mostrar los datos")},
        [vigente = pantallaIdentidad.vigente()](const PeticionServidor::Respuesta& r) {
            networkListenerDatos(vigente, r);
        });
}

// A snapshot of the fields at the moment of saving. It travels by value with the request, so the
// local record receives what was sent even if the user types on or leaves before the answer.
struct Valores {
    std::string primerNombre, segundoNombre, primerApellido, segundoApellido, documento, correo, telefono, perfil;
};

// Goes by the files on disk and not by the rows on screen: a proof with only a server copy has no
// local file and is skipped, and so is one whose row was cancelled. For person code 123 it looks
// for "Salud123.jpg" and "Rut123.jpg".
void subirComprobantes() {
    const std::string rol = menu_trab_prin::codigo_rol_persona;
    for (const char* documento : {"Salud", "Rut"}) {
        const std::string archivo = archivoComprobante(documento);
        if (archivo.empty() || !motor::files::exists(motor::files::pathFor(archivo, motor::Directory::Documents)))
            continue;
        // documento is a const char*, so it is turned into a string to compare the text; a bare ==
        // would compare pointers.
        if (std::string(documento) == "Salud")
            registro_trab::send_file(codigo_persona, rol, "SubirSaludObx.php", "Salud", registro_trab::TipoMedio::Salud);
        else
            registro_trab::send_file(codigo_persona, rol, "SubirRutObx.php", "Rut", registro_trab::TipoMedio::Rut);
    }
}

// Runs the follow-up of an accepted save. Uploads, the home's profile text and the local database
// are updated even when the editor has closed meanwhile; only the move to the hub depends on
// vigente.
void networkListenerGuardar(const pantalla::Vigente& vigente, const Valores& v, const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;  // the alert was shown; the form stays as typed
    subirComprobantes();
    menu_trab_prin::TextPerfilObx = v.perfil;
    filesqlite::actualizar_datos_vidizuv(v.primerNombre, v.segundoNombre, v.primerApellido, v.segundoApellido, v.correo,
                                         "", v.telefono, v.documento, codigo_persona);
    if (vigente()) pantallaIdentidad.salirA(fichaPerfil::fichaDePerfil);
}

// The save button's listener. It acts on release only and passes three gates in order: profile
// text, required fields, terms. Each refusal shows one alert and sends nothing, so the form stays
// as typed.
bool actualizar_informacion(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    const Valores v{form.primerNombre->texto(), form.segundoNombre->texto(), form.primerApellido->texto(),
                    form.segundoApellido->texto(), form.numeroDocumento->texto(), form.correo->texto(),
                    form.telefono->texto(), form.perfil->texto()};
    if (v.perfil.empty()) {
        motor::native::showAlert("", "Por favor llena el campo de la descripción del perfil", {"OK"});
        return true;
    }
    // Only emptiness is tested here. Document number and e-mail are not in the list, so they may
    // go out empty, as may the second name and second surname.
    if (v.primerNombre.empty() || v.primerApellido.empty() || v.telefono.empty() || form.dia->texto().empty() ||
        form.mes->texto().empty() || form.anio->texto().empty()) {
        motor::native::showAlert("", "Por favor llena todos los campos", {"OK"});
        return true;
    }
    if (terminosPendientes(terminosacpetados)) {
        // The alert is answered later, so the code is copied now; the vigente test then keeps the
        // terms from opening once the editor is gone.
        const std::string codigo = codigo_persona;
        motor::native::showAlert(propiedades::nombreApp, "Debes aceptar terminos y condiciones para continuar", {"OK"},
                                 [codigo, vigente = pantallaIdentidad.vigente()](int) {
                                     if (vigente()) terminosycondicionespdf::main(codigo);
                                 });
        return true;
    }
    propiedades::listenerKeyboard();
    // Joined as typed, without padding: day 5, month 3 and year 1990 give "5-3-1990".
    fecha_nacimiento = form.dia->texto() + "-" + form.mes->texto() + "-" + form.anio->texto();
    const std::string frase = "No se ha podido realizar la actualización";
    // An empty second name or second surname is sent as a single space, while the snapshot v keeps
    // it as "" for the local database.
    PeticionServidor::enviar(
        {.ruta = "Persona/ActualizarInformacionBasica",
         .campos = {{"primernombre", v.primerNombre},
                    {"segundonombre", v.segundoNombre.empty() ? " " : v.segundoNombre},
                    {"primerapellido", v.primerApellido},
                    {"segundoapellido", v.segundoApellido.empty() ? " " : v.segundoApellido},
                    {"tipo_documento", tipo_documento},
                    {"numero_documento", v.documento},
                    {"fecha_nacimiento", fecha_nacimiento},
                    {"correelectronico", v.correo},
                    {"telefono", v.telefono},
                    {"codigo_persona", codigo_persona},
                    {"DescripcionPerfil", v.perfil}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conFrase(frase, "Registro"),
         .falloTransporte = PeticionServidor::Aviso::conFrase(frase),
         .noJson = PeticionServidor::Aviso::conTexto("No ha sido posible realizar la actualización, intentalo nuevamente")},
        [vigente = pantallaIdentidad.vigente(), v](const PeticionServidor::Respuesta& r) {
            networkListenerGuardar(vigente, v, r);
        });
    return true;
}

}  // namespace

// The order matters: the screen is opened first, form is emptied before formulario fills it,
// codigo_persona is read before anything uses it, and the load comes last because its answer
// writes into the fields.
void main(int modo, int) {
    Object g = pantallaIdentidad.abrir();
    const double f = fontsize;
    M::fondoFormulario(g);
    Object barra = M::fondoBarra("Información identidad", g);
    icono::icono_regresar(0.6 * f, barra.y(), 0, g);
    // devolver_anterior: nothing is saved and the proof files stay.
    button::botonInvisible(pantallaIdentidad.ir(fichaPerfil::fichaDePerfil), limites::left() + 0.6 * f, barra.y(),
                           2.5 * f, 2.3 * f, g, "volver_identidad");
    const double arriba = barra.y() + barra.height() / 2;
    // Reserves a strip of 2.2 f at the bottom for the save button, centred in it at 1.1 f. With f
    // = 40 the scroll area ends 88 units above the safe bottom and the button sits at 44.
    const double abajo = limites::bottom() - 2.2 * f;
    // Drops the fields, rows and buttons of an earlier opening, so no handle to a closed screen is
    // left in the shared state.
    form = {};
    form.scroll = M::scrollView(arriba, 0, 768, abajo - arriba, "scroll_identidad");
    g.insert(form.scroll.object());
    // Read again at each opening, since the requests and the proof file names are built from it.
    codigo_persona = menu_trab_prin::returncodigo();
    formulario(g);
    button::BtnVerdeTexto(propiedades::centerX, limites::bottom() - 1.1 * f, g, "guardar_identidad",
                          actualizar_informacion, "Guardar", 0.85 * motor::screen::safeWidth());
    if (modo == 1) completarDatos();
}

void destroyInterface() { pantallaIdentidad.cerrar(); }
bool visible() { return pantallaIdentidad.visible(); }

}  // namespace actualizar_datos
