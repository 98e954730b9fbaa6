#pragma once
// The engine's sample screen, shown by the app binary with --demo instead of the app: a title
// bar, texts in the four Ubuntu weights, a shift card with the business's picture (initials in a
// circle when the app's images are missing), a star row, a landscape of shapes in a clipping
// frame, status dots and a button whose taps are counted in a text, so a person or the automation
// driver can see the engine answer. One picture only: each decoded image costs start-up time.
#include <string>

#include "motor/scene/object.h"

namespace demo {

inline const std::string kIdBoton = "boton-demo";
inline const std::string kIdEstado = "texto-estado";
inline const std::string kTextoBoton = "Tocar aquí";

// "Toques: n", the status line after n taps.
std::string textoEstado(int toques);

// Builds the whole screen in one group on the stage and returns it.
motor::Object construir();

}  // namespace demo
