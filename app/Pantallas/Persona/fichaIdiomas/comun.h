#pragma once
// What the two screens of the languages share: the frame with its title bar and back arrow, and
// the scroll view of the screen shown, which takes the drags of their controls.
#include <string>

#include "Controlador/controlBotones.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace fichaIdiomas::comun {

// The full-screen touch blocker, the white background, the bar "Idiomas" and its back arrow
// (removing `grupo`, then `volver`), and the introduction under the bar. Returns the y where the
// screen's own content may start.
double marco(motor::Object grupo, const std::string& idVolver, accionNavegacion volver, const std::string& introduccion);

// The screen's scroll view from `arriba` to `abajo`, inserted into `grupo`; it becomes the one
// redireccionIdioma hands drags to.
motor::widgets::ScrollView scroll(motor::Object grupo, double arriba, double abajo, const std::string& id);

// The y of the green button at the foot of both screens.
double yBotonInferior();

}  // namespace fichaIdiomas::comun
