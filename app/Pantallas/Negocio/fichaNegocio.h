#pragma once
// The earlier request details "Detalles": the business block and the shift's observations of a
// shift request, over whatever screen is shown; its back arrow uncovers that screen.
#include <string>

namespace fichaNegocio {

void fichaSolicitud(const std::string& codigoServicio);

}  // namespace fichaNegocio
