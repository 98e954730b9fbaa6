// The one-button alert of the forms' validation messages and the server's error texts.
#include "Vista/icono.h"
#include "motor/native/alert.h"

namespace icono {

void notificacion(const std::string& mensaje) { motor::native::showAlert("", mensaje, {"Aceptar"}); }

}  // namespace icono
