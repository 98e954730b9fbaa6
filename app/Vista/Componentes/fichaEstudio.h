#pragma once
#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace componente {

// Row i of the worker's studies (column-wise ESTUDIOS) as a card centred on (x, y): level,
// institution, city, date, the "Validado" mark when TIPO is 2, and the description in a box of
// its own. Returns the y from which the list places the next card.
double fichaEstudio(const motor::Json& columnas, double x, double y, double width, motor::Object parent, int i);

}  // namespace componente
