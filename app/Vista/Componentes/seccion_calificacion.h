#pragma once
#include <optional>
#include <string>

#include "motor/scene/object.h"

namespace componente {

// A rating row: the picture "Imagenes/seccion_calificacion.png" width wide centred on (x, y), the
// title in white near its top, and five stars under it. With a rating the stars show it; without
// one they are selectable and write the tapped star's number (1 to 5) into the form variable
// varName, keeping their filled stars under starsKey. Returns the row's picture.
motor::Object seccion_calificacion(const std::string& titulo, double x, double y, double width, motor::Object parent,
                                   const std::string& starsKey, const std::string& varName,
                                   std::optional<double> rating = std::nullopt);

}  // namespace componente
