#pragma once
// The shift detail record as the server sends it: blocks of keys, some of them optional. Every
// accessor reads without a test of its own and says when a value is absent; numbers may come as
// numbers or as numeric texts.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "filesqlite/filesqlite.h"
#include "motor/codec/json.h"

namespace fichaDetalleTurno {

struct Posicion {
    double latitud = 0;
    double longitud = 0;
};

struct Tareas {
    std::string mensaje;                      // "" when the reply has none
    std::vector<std::string> descripciones;   // the texts of DESCRIPCION_TAREA, in order
};

// One document of a documents list: its path under the server's base address and its name.
struct Documento {
    std::string ruta;
    std::string nombre;
};

struct TurnoDetalle {
    motor::Json datos;

    // A block of the record; a null Json (every read of which is absent) when it is missing.
    const motor::Json& bloque(const char* nombre) const;
    bool tiene(const char* nombre) const;
    // A key of a block.
    std::optional<std::string> leerTexto(const char* bloque, const char* clave) const;
    std::optional<double> leerNumero(const char* bloque, const char* clave) const;
    // The drawn forms: "" for an absent text.
    std::string texto(const char* bloque, const char* clave) const;

    // The action set, 1 to 6; any other value, or none, is 0 (no button).
    int boton() const;
    bool conSos() const;
    std::string indicativo() const;
    // CODIGO_TURNO of the pricing block, the code every action sends.
    std::string codigoTurno() const;

    std::optional<Posicion> ubicacion() const;
    std::optional<Tareas> tareas() const;
    // OBSERVACIONES unless the block or the text is absent or a single blank.
    std::optional<std::string> observaciones() const;
    // The row the offline start draws from, or none when any value it keeps is absent: the
    // cache keeps a whole shift or nothing.
    std::optional<filesqlite::DatosServicio> filaCache() const;
};

// The documents of a documents object, as many as both of its lists hold.
std::vector<Documento> documentos(const motor::Json& bloque);

// The record of a decoded reply; none when the reply is not a JSON object.
std::optional<TurnoDetalle> leerTurnoDetalle(const motor::Json& respuesta);

}  // namespace fichaDetalleTurno
