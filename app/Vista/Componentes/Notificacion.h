#pragma once
// The drawn one-button dialog: a veil over the whole screen that swallows every touch, a light
// grey box with a title, a text, a separator and one button label whose touch area carries the
// caller's listener. The caller owns the returned group and removes it (or the whole screen) when
// the listener acts on "ended"; the dialog never removes itself.
#include <string>

#include "Vista/input.h"
#include "motor/scene/object.h"

namespace componente {

// kind 1 is the one-button layout, the only one there is. The group goes into parent last, so it
// covers what the screen drew before.
motor::Object Notificacion(const std::string& titulo, const std::string& cuerpo, const std::string& etiquetaBoton,
                           input::Ignorado, motor::TouchListener listener, input::Ignorado, int tipo,
                           motor::Object parent);

}  // namespace componente
