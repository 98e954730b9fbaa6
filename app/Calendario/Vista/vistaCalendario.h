#pragma once
// The calendar's own view pieces (apart from the toolkit's): its texts, marks, stars and touch
// areas, drawn from the pictures under "Calendario/Imagenes/".
#include <string>

#include "motor/scene/object.h"

namespace calendario::vista {

motor::Object texto(motor::Object g, const std::string& t, const std::string& fuente, double tam, double x, double y,
                    const motor::Color& color, motor::Align align = motor::Align::Center);
// A picture of "Calendario/Imagenes/" stretched to w x h, centred on (x, y).
motor::Object imagen(motor::Object g, const std::string& nombre, double x, double y, double w, double h);
// The grid's picked mark: a mid-grey rounded square.
motor::Object marcaDia(motor::Object g, double x, double y);
// botonesCalendario: a touch area of exactly w x h (not the toolkit's doubled width).
motor::Object area(motor::Object g, double x, double y, double w, double h, const std::string& id,
                   motor::TouchListener listener);

}  // namespace calendario::vista
