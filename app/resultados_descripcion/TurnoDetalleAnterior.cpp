#include "resultados_descripcion/TurnoDetalleAnterior.h"

#include <array>

#include "PeticionServidor/lectura.h"

namespace resultados_descripcion {
namespace {

using motor::Json;

// The result is a reference into datos, or to one static empty value when the block is missing or
// is not an object. The static matters: a local would be gone by the time the caller reads it.
// Callers can therefore look a key up without testing the block first.
const Json& bloqueDe(const Json& datos, const char* nombre) {
    static const Json vacio;
    const Json* b = PeticionServidor::valor(datos, nombre);
    return b && b->is_object() ? *b : vacio;
}

}  // namespace

std::optional<std::string> TurnoDetalleAnterior::leerTexto(const char* bloque, const char* clave) const {
    return PeticionServidor::leerTexto(bloqueDe(datos, bloque), clave);
}

std::optional<double> TurnoDetalleAnterior::leerNumero(const char* bloque, const char* clave) const {
    return PeticionServidor::leerNumero(bloqueDe(datos, bloque), clave);
}

std::string TurnoDetalleAnterior::texto(const char* bloque, const char* clave) const {
    return leerTexto(bloque, clave).value_or("");
}

std::string TurnoDetalleAnterior::texto(const char* clave) const {
    return PeticionServidor::leerTexto(datos, clave).value_or("");
}

// The cast drops the fraction, so comparing it with the original finds values that are not whole:
// 3 passes, 2.5 becomes 2 and gives 0, and 6 falls outside the range.
int TurnoDetalleAnterior::boton() const {
    const auto n = PeticionServidor::leerNumero(datos, "BOTON");
    if (!n || *n != static_cast<int>(*n) || *n < 1 || *n > 5) return 0;
    return static_cast<int>(*n);
}

std::string TurnoDetalleAnterior::estado() const { return texto("DATOS_NEGOCIO", "ESTADO_SERVICIO"); }

// The comparison is exact, so "bar" in lower case falls back to "Restaurante". The result goes
// into a picture's name, which is why an unknown type is not passed through.
std::string TurnoDetalleAnterior::avatar() const {
    const std::string tipo = texto("DATOS_NEGOCIO", "TIPO_NEGOCIO");
    for (const char* conocido : {"Bar", "Cafe", "Hotel", "Restaurante"})
        if (tipo == conocido) return tipo;
    return "Restaurante";
}

std::vector<std::string> TurnoDetalleAnterior::tareas() const {
    std::vector<std::string> out;
    const Json* lista = PeticionServidor::valor(bloqueDe(datos, "TAREAS_TURNO"), "DESCRIPCION_TAREA");
    if (!lista || !lista->is_array()) return out;
    // An item without a readable text stays as "", so the list keeps its length and order.
    for (const Json& t : *lista) out.push_back(PeticionServidor::textoDe(t).value_or(""));
    return out;
}

std::vector<DocumentoTurno> TurnoDetalleAnterior::documentos() const {
    struct Fila {
        const char* bandera;
        const char* nombre;
        const char* ruta;
    };
    // Each row ties a flag key to the text drawn and to the key of the path. The order here is the
    // order on the card.
    static constexpr std::array<Fila, 3> kFilas = {{{"SALUD", "DocumentoSalud.pdf", "RUTA_SALUD"},
                                                    {"CARNE_MANIPULACION", "Carné de manipulación.pdf", "RUTA_CARNE"},
                                                    {"EXAMENES", "Exámen de salud.pdf", "RUTA_EXAMENES"}}};
    const Json& docs = bloqueDe(datos, "DOCUMENTOS");
    std::vector<DocumentoTurno> out;
    for (const Fila& f : kFilas) {
        const Json* bandera = PeticionServidor::valor(docs, f.bandera);
        if (!bandera || !bandera->is_number() || bandera->get<double>() != 1) continue;
        // The flag alone decides whether the row exists; a missing path leaves the row in with an
        // empty ruta.
        out.push_back({f.nombre, PeticionServidor::leerTexto(docs, f.ruta).value_or("")});
    }
    return out;
}

// An hour value of 8500 and 6 hours give 51000; if either is missing the total is 0.
double TurnoDetalleAnterior::total() const {
    return leerNumero("DATOS_NEGOCIO", "VALOR_HORA").value_or(0) * leerNumero("DATOS_PRICING", "HORAS_TOTALES").value_or(0);
}

filesqlite::DatosServicio TurnoDetalleAnterior::filaCache() const {
    auto negocio = [this](const char* c) { return texto("DATOS_NEGOCIO", c); };
    auto pricing = [this](const char* c) { return texto("DATOS_PRICING", c); };
    auto obs = [this](const char* c) { return texto("OBSERVACIONES_TURNO", c); };
    const std::string observaciones = obs("OBSERVACIONES");
    // Designated initialisers must follow the order in which DatosServicio declares its fields, so
    // a new field goes in at its declared place.
    return {.CODIGO_SERVICIO = texto("CODIGO_SERVICIO_N"),
            .CODIGO_NEGOCIO = texto("CODIGO_NEGOCIO"),
            .NOMBRE_NEGOCIO = negocio("NOMBRE_NEGOCIO"),
            .LOCALIDAD = negocio("LOCALIDAD_NEGOCIO"),
            .DIRECCION = negocio("DIRECCION_NEGOCIO"),
            .FECHA_SERVICIO = pricing("FECHA_NECESIDAD"),
            .HORA_INICIO = pricing("HORA_INICIO_NECESIDAD"),
            .HORA_FIN_SERVICIO = pricing("HORA_FINAL_NECESIDAD"),
            .QUIEN_RECIBE = negocio("QUIEN_RECIBE"),
            .HORAS_TOTALES = pricing("HORAS_TOTALES"),
            .VALOR_HORA = negocio("VALOR_HORA"),
            .DESCRIPCION_AREA = negocio("DESCRIPCION_AREA"),
            .CALIFICACION_NEGOCIO = negocio("CALIFICACION_NEGOCIO"),
            .TIPO_NEGOCIO = negocio("TIPO_NEGOCIO"),
            .FECHA_FINAL_NECESIDAD = pricing("FECHA_FINAL_NECESIDAD"),
            .CODIGO_ACTIVACION = texto("CODIGO_ACTIVACION"),
            .ALIMENTACION = obs("ALIMENTACION"),
            .TRANSPORTE = obs("TRANSPORTE"),
            .OBSERVACIONES = observaciones.empty() ? std::string(" ") : observaciones};
}

// Only the outer shape is checked. An object without any of the blocks is still a record, and its
// accessors then answer with their absent values.
std::optional<TurnoDetalleAnterior> leerTurnoDetalleAnterior(const Json& respuesta) {
    if (!respuesta.is_object()) return std::nullopt;
    return TurnoDetalleAnterior{respuesta};
}

// Two passes: the tab gives a starting label, then a known state code replaces it whole. Tab 0
// with "C" ends as a green "Confirmado", while tab 0 with "PR" keeps "Prolongación" because the
// second pass does not name that code.
EtiquetaEstado etiquetaEstado(int tab, const std::string& estado, int boton) {
    using C = EtiquetaEstado::Color;
    EtiquetaEstado e;
    if (tab == 0)
        e = {estado == "PR" ? "Prolongación" : "Solicitud", C::Negro};
    else if (tab == 1)
        e = {"Pendiente", C::Negro};
    else
        e = {"Confirmado", C::Verde};
    if (estado == "NT") {
        e = {"Solicitud", C::Negro};
    } else if (estado == "TA" || estado == "PTA") {
        e = {"Pendiente", C::Negro};
    } else if (estado == "C") {
        e = {"Confirmado", C::Verde};
    } else if (estado == "TVC" || estado == "TVL") {
        // Both codes show the activation code and start the position reports, but "TVL" leaves the
        // label empty.
        e = {estado == "TVC" ? "En camino" : "", C::Verde, true, false, true};
    } else if (estado == "TC" || estado == "PC" || estado == "SP") {
        // BOTON 5 changes only the text and the colour; the activation code and the incident
        // button stay on in both cases.
        e = boton == 5 ? EtiquetaEstado{"Finalizado", C::Rojo, true, true} : EtiquetaEstado{"En curso", C::Verde, true, true};
    } else if (estado == "FE" || estado == "PFE") {
        e = {"Finalizado", C::Rojo, true};
    }
    return e;
}

}  // namespace resultados_descripcion
