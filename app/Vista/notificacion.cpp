/*
 * Gives the notice call an empty body, so it returns at once.
 */
#include "Vista/notificacion.h"

namespace notificacion {

void notificacionUnBoton() {}

}  // namespace notificacion
