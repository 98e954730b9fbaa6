#pragma once
// The two location records a worker saves (home and frequent), as the app sends them: JSON texts
// of the map picker's record. Read here once for every route that takes them.
#include <cstdint>
#include <optional>
#include <string>

#include "backend/store/database.h"

namespace obrix::backend::routes {

struct Lugar {
    double latitud = 0, longitud = 0;
    std::string direccion, sede, ciudad, localidad;
};

// The record in a field's JSON text; nothing without usable coordinates.
std::optional<Lugar> lugarDe(const std::optional<std::string>& text);
int codigoCiudad(const std::string& ciudad);
int codigoLocalidad(const std::string& localidad);
// Replaces the worker's two locations (the home is TIPO 3, the frequent one 4) and the record's
// address columns.
void guardarUbicaciones(store::Database& db, int64_t person, const Lugar& casa, const Lugar& frecuente);

}  // namespace obrix::backend::routes
