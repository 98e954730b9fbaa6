/*
 * Gives typed, optional reads over the JSON of a shift detail. Block reads pass through bloque,
 * which answers with one shared null Json when a block is missing, so a lookup in an absent block
 * simply finds nothing. On top of those reads stand the derived values: the action number, the
 * place, the tasks, the observations and the row kept for an offline start. The accessors are
 * const and leave the record as it came.
 */
#include "Pantallas/Negocio/fichaDetalleTurno/TurnoDetalle.h"

#include <algorithm>

#include "PeticionServidor/lectura.h"

namespace fichaDetalleTurno {
namespace {

using motor::Json;
using PeticionServidor::leerBloque;

const Json& nulo() {
    // Static, so that bloque can return a reference that stays valid after the call.
    static const Json vacio;
    return vacio;
}

std::vector<std::string> textos(const Json& lista) {
    std::vector<std::string> out;
    if (!lista.is_array()) return out;
    // An item without a text form becomes "" instead of being dropped, so the result has as many
    // entries as the list.
    for (const Json& v : lista) out.push_back(PeticionServidor::textoDe(v).value_or(""));
    return out;
}

}  // namespace

// The reference points into datos, so it must not outlive this record. A block that exists but is
// not an object counts as missing.
const Json& TurnoDetalle::bloque(const char* nombre) const {
    const Json* b = PeticionServidor::valor(datos, nombre);
    return b && b->is_object() ? *b : nulo();
}

bool TurnoDetalle::tiene(const char* nombre) const { return bloque(nombre).is_object(); }

std::optional<std::string> TurnoDetalle::leerTexto(const char* b, const char* clave) const {
    return PeticionServidor::leerTexto(bloque(b), clave);
}

std::optional<double> TurnoDetalle::leerNumero(const char* b, const char* clave) const {
    return PeticionServidor::leerNumero(bloque(b), clave);
}

std::string TurnoDetalle::texto(const char* b, const char* clave) const { return leerTexto(b, clave).value_or(""); }

int TurnoDetalle::boton() const {
    const auto n = PeticionServidor::leerNumero(datos, "BOTON");
    // Only whole numbers from 1 to 6 pass: 3 gives 3, while 2.5, 0 and 7 all give 0.
    if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > 6) return 0;
    return static_cast<int>(*n);
}

// The key alone decides; its value is not looked at, so even null or false shows the button.
bool TurnoDetalle::conSos() const { return datos.is_object() && datos.contains("BOTON_SOS"); }

std::string TurnoDetalle::indicativo() const {
    return PeticionServidor::leerTexto(datos, "INDICATIVO_ESTADO").value_or("");
}

std::string TurnoDetalle::codigoTurno() const { return texto("BLOQUE_PRICING", "CODIGO_TURNO"); }

std::optional<Posicion> TurnoDetalle::ubicacion() const {
    const auto u = leerBloque(bloque("BLOQUE_ESTADO_UBICACION"), "UBICACION_SERVICIO");
    if (!u || !u->is_object()) return std::nullopt;
    // A place without a usable position still shows its row; the map then centres on 0, 0.
    return Posicion{PeticionServidor::leerNumero(*u, "LATITUD").value_or(0),
                    PeticionServidor::leerNumero(*u, "LONGITUD").value_or(0)};
}

// None means there is no tasks block at all; a block without a DESCRIPCION_TAREA list gives Tareas
// with no descriptions.
std::optional<Tareas> TurnoDetalle::tareas() const {
    const auto t = leerBloque(bloque("BLOQUE_INFORMACION_ADICIONAL"), "TAREAS_TURNO");
    if (!t || !t->is_object()) return std::nullopt;
    const Json* lista = PeticionServidor::valor(*t, "DESCRIPCION_TAREA");
    return Tareas{PeticionServidor::leerTexto(*t, "MENSAJE").value_or(""), lista ? textos(*lista) : std::vector<std::string>{}};
}

std::optional<std::string> TurnoDetalle::observaciones() const {
    auto o = leerTexto("BLOQUE_OBSERVACIONES", "OBSERVACIONES");
    // The blank is compared exactly, so an empty text is not treated as absent and is returned as
    // "".
    if (!o || *o == " ") return std::nullopt;
    return o;
}

std::optional<filesqlite::DatosServicio> TurnoDetalle::filaCache() const {
    const char* negocio = "BLOQUE_INFORMACION_NEGOCIO";
    const char* turno = "BLOQUE_INFORMACION_TURNO";
    const char* pricing = "BLOQUE_PRICING";
    const char* adicional = "BLOQUE_INFORMACION_ADICIONAL";
    const auto codigo = leerTexto(pricing, "CODIGO_TURNO");
    const auto codigoNegocio = leerTexto(negocio, "CODIGO_NEGOCIO");
    const auto nombre = leerTexto(negocio, "NOMBRE_NEGOCIO");
    const auto area = leerTexto(negocio, "DESCRIPCION_AREA");
    const auto calificacion = leerTexto(negocio, "CALIFICACION_NEGOCIO");
    const auto direccion = leerTexto(turno, "DIRECCION_NEGOCIO");
    const auto fecha = leerTexto(turno, "FECHA_TURNO");
    const auto horario = leerTexto(turno, "HORARIO_TURNO");
    const auto recibe = leerTexto(turno, "QUIEN_RECIBE");
    const auto horas = leerTexto(pricing, "CANTIDAD_HORAS");
    const auto valorHora = leerTexto(pricing, "VALOR_HORA");
    const auto activacion = leerTexto("BLOQUE_ESTADO_UBICACION", "CODIGO_ACTIVACION");
    const auto alimentacion = leerTexto(adicional, "ALIMENTACION");
    const auto transporte = leerTexto(adicional, "TRANSPORTE");
    // Checks the fourteen required values in one pass, before any of them is dereferenced below.
    // Only absence counts: a value that is present but empty is accepted.
    for (const auto* v : {&codigo, &codigoNegocio, &nombre, &area, &calificacion, &direccion, &fecha, &horario, &recibe,
                          &horas, &valorHora, &activacion, &alimentacion, &transporte})
        if (!*v) return std::nullopt;
    // Left out of the check because a shift may have no observations; missing or empty ones are
    // stored as a single blank.
    const auto obs = leerTexto("BLOQUE_OBSERVACIONES", "OBSERVACIONES");
    // The row has more columns than the reply has values: the address fills LOCALIDAD and
    // DIRECCION, the schedule text both hour columns, and the shift's date both date columns.
    return filesqlite::DatosServicio{
        .CODIGO_SERVICIO = *codigo,
        .CODIGO_NEGOCIO = *codigoNegocio,
        .NOMBRE_NEGOCIO = *nombre,
        .LOCALIDAD = *direccion,
        .DIRECCION = *direccion,
        .FECHA_SERVICIO = *fecha,
        .HORA_INICIO = *horario,
        .HORA_FIN_SERVICIO = *horario,
        .QUIEN_RECIBE = *recibe,
        .HORAS_TOTALES = *horas,
        .VALOR_HORA = *valorHora,
        .DESCRIPCION_AREA = *area,
        .CALIFICACION_NEGOCIO = *calificacion,
        .TIPO_NEGOCIO = "1",
        .FECHA_FINAL_NECESIDAD = *fecha,
        .CODIGO_ACTIVACION = *activacion,
        .ALIMENTACION = *alimentacion,
        .TRANSPORTE = *transporte,
        .OBSERVACIONES = obs && !obs->empty() ? *obs : " ",
    };
}

std::vector<Documento> documentos(const Json& b) {
    const Json* rutas = PeticionServidor::valor(b, "RUTA_ARCHIVO");
    const Json* nombres = PeticionServidor::valor(b, "NOMBRE_ARCHIVO");
    std::vector<Documento> out;
    if (!rutas || !nombres || !rutas->is_array() || !nombres->is_array()) return out;
    // Paths and names are paired by position, so three paths with two names give two documents and
    // the third path is dropped.
    const std::size_t n = std::min(rutas->size(), nombres->size());
    for (std::size_t i = 0; i < n; ++i)
        out.push_back({PeticionServidor::textoDe((*rutas)[i]).value_or(""), PeticionServidor::textoDe((*nombres)[i]).value_or("")});
    return out;
}

std::optional<TurnoDetalle> leerTurnoDetalle(const Json& respuesta) {
    // An empty object is accepted, and its reads then come back absent; the reply is copied, so
    // the record does not depend on the caller's Json.
    if (!respuesta.is_object()) return std::nullopt;
    return TurnoDetalle{respuesta};
}

}  // namespace fichaDetalleTurno
