#pragma once
#include <string>

#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace componente {

// One finished shift of the history (an element of HISTORIAL) as a white card centred on (x, y),
// 0.65 x height high: business and area, then total, hourly value, hours, date and the shift's
// code, and "Ver detalles", whose hit area carries listener and id.
void fichaHistorial(const motor::Json& registro, double x, double y, double height, motor::Object parent,
                    motor::TouchListener listener, const std::string& id, int ignorado = 0);

}  // namespace componente
