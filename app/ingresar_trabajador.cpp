#include "ingresar_trabajador.h"

namespace ingresar_trabajador {
// 1 from start-up: the first drawing of the home in a run refreshes the photo.
int ingreso = 1;
}  // namespace ingresar_trabajador
