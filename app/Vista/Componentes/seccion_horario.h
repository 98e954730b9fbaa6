#pragma once
// The availability slot card of the day list: the slot's hours, its hourly price and a delete
// control.
#include <string>

#include "motor/scene/object.h"

namespace componente {

// One slot as the card shows it: HORARIO is start " - " end, PRECIO the hourly price.
struct Horario {
    std::string HORARIO;
    std::string PRECIO;
};

// Draws the card centred on (x, y), width wide and 0.2 width high, in a new group inserted into
// parent; onDelete is the delete control's listener. Returns the card's group.
motor::Object seccion_horario(const Horario& slot, double x, double y, double width, motor::Object parent,
                              motor::TouchListener onDelete);

}  // namespace componente
