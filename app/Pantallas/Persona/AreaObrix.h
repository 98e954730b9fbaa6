#pragma once
// The summary of the worker's areas with their skill counts that the server returns after a
// change of areas or skills (and to the profile hub): the block AREAS with the parallel lists
// CODIGO_AREA, NOMBRE_AREA and NUMERO_HABILIDADADES (so spelt), kept in AREAS_PERSONA.
#include "motor/codec/json.h"

namespace AreaObrix {

// Replaces the rows of AREAS_PERSONA by the reply's AREAS, one row per index, when the block has
// at least one row; a reply without it, or with no rows, leaves the table as it was. True when
// the table was rewritten.
bool guardar(const motor::Json& respuesta);

}  // namespace AreaObrix
