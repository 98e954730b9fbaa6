#pragma once
// Fields of the side-menu module that other screens read and write.
#include <string>

namespace menu_trab {
// Where the home takes the person code from: 1 signed in on the sign-in screen (or sent there,
// or signed out), 2 signed up with the terms accepted, 0 the silent sign-in succeeded.
inline int salida = 0;
// True while the side menu is shown (the home's banner ignores taps meanwhile).
inline bool isOpen = false;
inline const std::string nombreAplicacion = "Obrix";
// The time zone the sign-out record names.
inline const std::string zona_horario = "GMT-5";
}  // namespace menu_trab
