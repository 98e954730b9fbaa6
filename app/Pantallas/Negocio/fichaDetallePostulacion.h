#pragma once
// The earlier offer detail "Postulacion": the offer's business, observations, tasks and price on
// the shift detail's panels, and "Aplicar", which applies to the offer. Nothing opens it (the
// offers list opens the shift detail in offer mode); its back arrow returns to the offers list.
#include <string>

#include "motor/scene/object.h"

namespace fichaDetallePostulacion {

void DetallePostulacion(const std::string& codigoOferta, const std::string& codigoArea);
// The handler of "Aplicar".
motor::TouchListener PostularseATurno(const std::string& codigoOferta, const std::string& codigoArea, motor::Object grupo);

}  // namespace fichaDetallePostulacion
