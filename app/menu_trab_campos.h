#pragma once
// Fields of the side-menu module that other screens read and write.
#include <string>

namespace menu_trab {
// Where the home takes the person code from: 1 signed in on the sign-in screen (or sent there,
// or signed out), 2 signed up with the terms accepted, 0 the silent sign-in succeeded.
inline int salida = 0;
inline const std::string nombreAplicacion = "Obrix";
}  // namespace menu_trab
