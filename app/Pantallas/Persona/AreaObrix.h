#pragma once
// The summary of the worker's areas that the server answers after a change of areas or skills
// (AREAS: CODIGO_AREA, NOMBRE_AREA, NUMERO_HABILIDADADES, parallel arrays), and the local table
// AREAS_PERSONA rewritten from it.
#include "PeticionServidor/lectura.h"

namespace AreaObrix {

// Its rows, cut to the shortest column.
PeticionServidor::Columnas filas(const motor::Json& bloque);
// With rows: AREAS_PERSONA dropped and written anew, one row per summary row; true. Without
// rows (or no block at all) the table is left as it was; false.
bool reescribirAreasPersona(const motor::Json& bloque);

}  // namespace AreaObrix
