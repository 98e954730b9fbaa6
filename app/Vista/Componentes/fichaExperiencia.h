#pragma once
#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace componente {

// Row i of the worker's work experience (column-wise EXPERIENCIA) as a card centred on (x, y):
// position, company, city, date, the "Validado" mark when TIPO is 1, and the description in a
// box of its own. Returns the y from which the list places the next card.
double fichaExperiencia(const motor::Json& columnas, double x, double y, double width, motor::Object parent, int i);

}  // namespace componente
