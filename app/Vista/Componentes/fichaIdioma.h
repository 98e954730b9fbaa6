#pragma once
#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace componente {

// Row i of the worker's languages (column-wise PERSONA_IDIOMA) as a card centred on (x, y): the
// language's flag, its name and level, and the "Validado" mark when VALIDADO (a number or a
// numeric text) is 1. Returns the card's bottom edge.
double fichaIdioma(const motor::Json& columnas, double x, double y, double width, motor::Object parent, int i);

}  // namespace componente
