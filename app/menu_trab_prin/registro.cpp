/*
 * Turns a worker record into what the home shows. busqueda asks the server and hands the reply to
 * networkListenernombre, which tests it, copies it into the module's shared fields, writes the
 * local row and then draws. rellenarDesdeFila is the shorter path, from the local row to the same
 * fields and drawing, without the tests. The two meet in numero_ingreso: once a record has been
 * kept, later drawings of the home can use the row. Fields are filled before the drawing calls,
 * because the values drawn are taken from them.
 */
#include "menu_trab_prin/registro.h"

#include <algorithm>
#include <iterator>

#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "menu_trab_prin/contadores.h"
#include "menu_trab_prin/controles.h"
#include "menu_trab_prin/dibujo.h"
#include "menu_trab_prin/salidas.h"
#include "motor/native/alert.h"
#include "motor/push/push.h"

namespace menu_trab_prin {
namespace {

using motor::Json;
using PeticionServidor::presente;
using PeticionServidor::texto;

// A block of the record, null when it is absent or not a block.
Json bloque(const Json& r, const char* clave) { return PeticionServidor::leerBloque(r, clave).value_or(Json()); }

bool vacioOAusente(const Json& r, const char* clave) { return !presente(r, clave) || texto(r, clave).empty(); }

// Stricter than vacioOAusente: only a text that is present and "" counts, so an absent key or a
// number gives false.
bool textoVacio(const Json& r, const char* clave) {
    const Json* v = PeticionServidor::valor(r, clave);
    return v && v->is_string() && v->get<std::string>().empty();
}

// "00", "0000", "0" and 0 all mean the part was never recorded.
bool fechaSinRegistrar(const Json& r, const char* clave) {
    // When no number can be read the result is false, so a missing birth day does not count as
    // unrecorded.
    const auto n = PeticionServidor::leerNumero(r, clave);
    return n && *n == 0;
}

// Goes by the mark, not by the scene: salirDelInicio changes the mark first, so this turns false
// as soon as an exit begins.
bool enElInicio() { return pantalla == "menu_trab_prin"; }

// The alert buttons lead away only while the home is still the screen shown.
void siSigueEnElInicio(void (*abrir)()) {
    // Tested when the button is pressed, not when the alert goes up, since another screen may have
    // opened in between.
    if (enElInicio()) abrir();
}

// Apart from the two codes, each value is overwritten even when the record lacks it, so nothing of
// an earlier record lingers: a missing block becomes null and a missing photo count 0.
void guardarValores(const Json& r) {
    // A record without its codes keeps the ones the home already holds: the worker stays signed in.
    if (presente(r, "I_COD_PERSONA")) codigo_persona = texto(r, "I_COD_PERSONA");
    if (presente(r, "I_CODIGO_ROL")) codigo_rol_persona = texto(r, "I_CODIGO_ROL");
    perfil = Perfil{
        .C_NOMBRES_TRAB = texto(r, "C_NOMBRES_TRAB"),
        .C_APELLIDOS_TRAB = texto(r, "C_APELLIDOS_TRAB"),
        .C_TELEFONO = texto(r, "C_TELEFONO"),
        .I_CALIFICACION = texto(r, "I_CALIFICACION"),
        .C_ESTADO_ACT = texto(r, "C_ESTADO_ACT"),
        .C_ESTADO = texto(r, "C_ESTADO"),
        .SEGUNDO_NOMBRE = texto(r, "SEGUNDO_NOMBRE"),
        .SEGUNDO_APELLIDO = texto(r, "SEGUNDO_APELLIDO"),
        .C_DIRECCION = texto(r, "C_DIRECCION"),
        .C_DIRECCION_ALT = texto(r, "C_DIRECCION_ALT"),
        .C_CORREO_ELEC = texto(r, "C_CORREO_ELEC"),
        .C_IDENTIFICACION = texto(r, "C_IDENTIFICACION"),
        .I_CIUDAD = texto(r, "I_CIUDAD"),
        .C_LOCACION = texto(r, "C_LOCACION"),
        .I_LOCACION_BARRIO = texto(r, "I_LOCACION_BARRIO"),
        .C_BARRIO = texto(r, "C_BARRIO"),
        .I_LOCACION_LOCALIDAD_FREC = texto(r, "I_LOCACION_LOCALIDAD_FREC"),
        .C_LOCACION_FREC = texto(r, "C_LOCACION_FREC"),
        .I_LOCACION_BARRIO_FREC = texto(r, "I_LOCACION_BARRIO_FREC"),
        .C_BARRIO_FREC = texto(r, "C_BARRIO_FREC"),
        .TERMINOS = texto(r, "TERMINOS"),
    };
    valor_hora = texto(r, "D_VALOR");
    TextPerfilObx = texto(r, "PERFIL_OBX");
    UbicacionPersona = bloque(r, "UBICACION_PERSONA");
    bloqueHabilidad = bloque(r, "BLOQUE_HABILIDADES");
    bloqueDocumento = bloque(r, "BLOQUE_DOCUMENTOS");
    bloqueDocumentoLaborales = bloque(r, "BLOQUE_DOCUMENTOS_LABORALES");
    edadPersona = texto(r, "EDAD");
    conteoAlbum = static_cast<int>(PeticionServidor::leerNumero(r, "COUNT_FOTOS").value_or(0));
    TituloBanner = texto(r, "TITULO_BANNER");
    SubBanner = texto(r, "SUB_BANNER");
}

// Steps 5 and 11 belong to the home on screen; a reply that finds it gone only keeps its data.
void probarRegistro(const Json& r) {
    // One alert at most: an incomplete identity comes before missing locations. Neither stops the
    // reply, which the caller goes on to store and draw.
    if (registroIncompleto(r)) {
        motor::native::showAlert("", "Tu registro quedó incompleto. Por favor, termínalo antes de continuar",
                                 {"Aceptar"}, [](int) { siSigueEnElInicio(abrirEditorIdentidad); });
    } else if (faltanUbicaciones(r)) {
        motor::native::showAlert("", texto(r, "MENSAJE_UBICACION"), {"Aceptar"},
                                 [](int) { siSigueEnElInicio(abrirEditorUbicaciones); });
    }
}

// A reply that is the worker's record holds at least one of the record's values in a form the home
// can read (a text or a number, or a block for the blocks); anything else (the server's refusal,
// an empty object, a list, keys of kinds nothing reads) is no record, and drawing it would invent
// one.
bool esRegistro(const Json& r) {
    // These are the keys this code reads, including some that are only tested or lead to another
    // screen. One readable key is enough: {"EDAD": "30"} passes. A newly read key belongs here
    // too, or a reply holding nothing else would be refused.
    static const char* const valores[] = {
        "C_NOMBRES_TRAB", "C_APELLIDOS_TRAB", "C_TELEFONO", "C_DIA_NAC", "C_MES_NAC", "C_YEAR_NAC",
        "MENSAJE_UBICACION", "PERFIL_OBX", "I_COD_PERSONA", "I_CODIGO_ROL", "I_CALIFICACION", "D_VALOR",
        "C_ESTADO_ACT", "C_ESTADO", "SEGUNDO_NOMBRE", "SEGUNDO_APELLIDO", "C_DIRECCION", "C_DIRECCION_ALT",
        "C_CORREO_ELEC", "C_IDENTIFICACION", "I_CIUDAD", "C_LOCACION", "I_LOCACION_BARRIO", "C_BARRIO",
        "I_LOCACION_LOCALIDAD_FREC", "C_LOCACION_FREC", "I_LOCACION_BARRIO_FREC", "C_BARRIO_FREC", "TERMINOS",
        "TITULO_BANNER", "SUB_BANNER", "COUNT_FOTOS", "EDAD", "CODIGO_SERV_DISP", "CODIGO_AREA"};
    static const char* const bloques[] = {"UBICACION_PERSONA", "BLOQUE_HABILIDADES", "BLOQUE_DOCUMENTOS",
                                          "BLOQUE_DOCUMENTOS_LABORALES"};
    // Blocks have a reader of their own, so a plain text under BLOQUE_DOCUMENTOS does not make the
    // reply a record.
    return std::any_of(std::begin(valores), std::end(valores),
                       [&](const char* clave) { return PeticionServidor::leerTexto(r, clave).has_value(); }) ||
           std::any_of(std::begin(bloques), std::end(bloques),
                       [&](const char* clave) { return PeticionServidor::leerBloque(r, clave).has_value(); });
}

}  // namespace

bool registroIncompleto(const Json& r) {
    // Names must be there, while the phone and birth parts only fail on a bad value. With both
    // names, no phone key and C_DIA_NAC "00", the record is incomplete because of the day alone.
    return vacioOAusente(r, "C_NOMBRES_TRAB") || vacioOAusente(r, "C_APELLIDOS_TRAB") || textoVacio(r, "C_TELEFONO") ||
           fechaSinRegistrar(r, "C_DIA_NAC") || fechaSinRegistrar(r, "C_MES_NAC") || fechaSinRegistrar(r, "C_YEAR_NAC");
}

bool faltanUbicaciones(const Json& r) {
    // Stays null if either level is missing, so one test covers both. Only the length of the list
    // counts: one longitude is too few, two are enough, whatever they hold.
    const Json* longitudes = nullptr;
    if (const Json* u = PeticionServidor::valor(r, "UBICACION_PERSONA")) longitudes = PeticionServidor::valor(*u, "LONGITUD");
    return !longitudes || !longitudes->is_array() || longitudes->size() < 2;
}

// Column names differ from the record's keys: C_NOMBRES_TRAB goes to PRIMER_NOMBRE, C_ESTADO_ACT
// to AREA_D and D_VALOR to PRECIO_HORA. rellenarDesdeFila reads them back by the same pairs, so a
// change here needs its match there.
filesqlite::DatosPersona filaDeRegistro(const Json& r) {
    return {
        .CODIGO_PERSONA = texto(r, "I_COD_PERSONA"),
        .CODIGO_ROL = texto(r, "I_CODIGO_ROL"),
        .ESTADO = texto(r, "C_ESTADO"),
        .PRIMER_NOMBRE = texto(r, "C_NOMBRES_TRAB"),
        .SEGUNDO_NOMBRE = texto(r, "SEGUNDO_NOMBRE"),
        .PRIMER_APELLIDO = texto(r, "C_APELLIDOS_TRAB"),
        .SEGUNDO_APELLIDO = texto(r, "SEGUNDO_APELLIDO"),
        .CORREO_ELECTRONICO = texto(r, "C_CORREO_ELEC"),
        .DIRECCION = texto(r, "C_DIRECCION"),
        .TELEFONO = texto(r, "C_TELEFONO"),
        .CALIFICACION = texto(r, "I_CALIFICACION"),
        .PRECIO_HORA = texto(r, "D_VALOR"),
        .AREA_D = texto(r, "C_ESTADO_ACT"),
        .DOCUMENTO = texto(r, "C_IDENTIFICACION"),
        .DIRECCION_ALT = texto(r, "C_DIRECCION_ALT"),
        .I_LOCA = texto(r, "I_CIUDAD"),
        .C_LOCA = texto(r, "C_LOCACION"),
        .I_BARRIO = texto(r, "I_LOCACION_BARRIO"),
        .C_BARRIO = texto(r, "C_BARRIO"),
        .I_LOCA_FREC = texto(r, "I_LOCACION_LOCALIDAD_FREC"),
        .C_LOCA_FREC = texto(r, "C_LOCACION_FREC"),
        .I_BARRIO_FREC = texto(r, "I_LOCACION_BARRIO_FREC"),
        .C_BARRIO_FREC = texto(r, "C_BARRIO_FREC"),
    };
}

void busqueda() {
    const auto dispositivo = motor::push::deviceToken();
    token = dispositivo && !dispositivo->empty() ? *dispositivo : " ";
    // The code comes from returncodigo(), so the request also works while the home holds no code
    // of its own. esRegistro goes along as the test of a usable reply.
    PeticionServidor::enviar({.ruta = "Persona/ConsultarDatosPersona",
                              .campos = {{"i_codigo_persona", returncodigo(), true}, {"token", token}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .espera = true,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido cargar los datos"),
                              .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido cargar los datos"),
                              .utilizable = esRegistro},
                             networkListenernombre);
}

void networkListenernombre(const PeticionServidor::Respuesta& respuesta) {
    // Failures have had their alerts; a reply that is not one record is ignored like one that is
    // not JSON.
    if (!respuesta.exito() || !respuesta.datos.is_object()) return;
    const Json& r = respuesta.datos;
    // Read once, so the tests before the storing and the navigation after it take the same view of
    // whether the home is shown.
    const bool enInicio = enElInicio();
    if (enInicio) probarRegistro(r);

    // Must precede the drawing: mostrarTrabajador is given perfil and valor_hora, which still hold
    // the earlier values until this call.
    guardarValores(r);
    mostrarTrabajador(perfil.C_NOMBRES_TRAB + " " + perfil.C_APELLIDOS_TRAB, perfil.C_ESTADO_ACT, valor_hora);
    filesqlite::Insertar_Valores_Persona(filaDeRegistro(r));
    dibujarEstrellas();
    // From here on cargarDatos prefers the local row, if there is one, to another request; hence
    // it follows the insertion.
    numero_ingreso = 1;
    dibujarBanner();
    habilitarMenu(true);

    // Away from the home the data is kept, but nothing may pull the worker off the screen now
    // open.
    if (!enInicio) return;
    // A shift in progress replaces the home with its detail screen, so the activity search below
    // is not started for a home being left.
    if (presente(r, "CODIGO_SERV_DISP")) {
        abrirDetalleTurno(texto(r, "CODIGO_SERV_DISP"), texto(r, "CODIGO_AREA"));
        return;
    }
    buscar_actividad();
}

// Sets nine values and leaves the rest as they are: the phone, the blocks and the banner texts
// keep what the last record gave. numero_ingreso is not touched either.
void rellenarDesdeFila(const filesqlite::Registro& f) {
    // Gives the optional a value, so returncodigo() stops falling back to the program-wide code.
    codigo_persona = f["CODIGO_PERSONA"];
    codigo_rol_persona = f["CODIGO_ROL"];
    perfil.C_NOMBRES_TRAB = f["PRIMER_NOMBRE"];
    perfil.C_APELLIDOS_TRAB = f["PRIMER_APELLIDO"];
    perfil.C_CORREO_ELEC = f["CORREO_ELECTRONICO"];
    perfil.I_CALIFICACION = f["CALIFICACION"];
    perfil.C_ESTADO_ACT = f["AREA_D"];
    perfil.C_ESTADO = f["ESTADO"];
    valor_hora = f["PRECIO_HORA"];
    mostrarTrabajador(perfil.C_NOMBRES_TRAB + " " + perfil.C_APELLIDOS_TRAB, perfil.C_ESTADO_ACT, valor_hora);
    dibujarEstrellas();
    buscar_actividad();
    dibujarBanner();
    habilitarMenu(true);
}

// Uses the first row only. With no row it changes nothing and, unlike cargarDatos, does not turn
// to the server.
void completar_datos() {
    const auto filas = filesqlite::Ver_Datos_Persona();
    if (!filas.empty()) rellenarDesdeFila(filas.front());
}

}  // namespace menu_trab_prin
