#pragma once
// The layout unit the components lay out with: the same tenth of the safe content width as the
// app-wide fontsize, computed here so a component can be drawn before start-up has fixed it.
#include "motor/stage/screen.h"

namespace componente {

inline double unidad() { return motor::screen::safeWidth() / 10; }

}  // namespace componente
