#pragma once
// The shared listener factories: every screen leaves itself by removing its own group and then
// running the next screen's entry (the navigation action), protected, on release; the leaving
// itself is pantalla::navegar (Vista/pantalla.h).
#include <functional>
#include <string>

#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

// A screen entry bound to its arguments when the control is built.
using accionNavegacion = std::function<void()>;

namespace controlBotones {

// On release: run `hacer` (other phases do nothing).
motor::TouchListener alSoltar(std::function<void()> hacer);
// The same for a control in a list: a touch dragged beyond the threshold goes to the scroll view
// that `lista` gives at that moment (a screen's own, often made after its controls) and fires
// nothing.
motor::TouchListener alSoltarEnLista(std::function<motor::widgets::ScrollView()> lista, std::function<void()> hacer);
// On release: remove the group and run the action that reopens the same screen.
motor::TouchListener recargar(motor::Object grupo, accionNavegacion accion);
// On release: remove the group and run the action.
motor::TouchListener Regresar(motor::Object grupo, accionNavegacion accion);
// On release: remove the viewer's (or screen's) group.
motor::TouchListener removerWebView(motor::Object grupo);
motor::TouchListener removerPantalla(motor::Object grupo);
// Does nothing on any phase: the listener of touch blockers.
void SE(const motor::TouchEvent& event);

}  // namespace controlBotones

namespace PeticionServidor {
struct Respuesta;
}

namespace controlBotones {

// The terms screen's "Aceptar": on release sends the worker's acceptance of the terms; LAT is its
// reply handler, which closes the terms screen and marks the terms accepted for the identity
// editor when the server says "Ok".
motor::TouchListener aceptarTerminos(const std::string& codigoPersona);
void LAT(const PeticionServidor::Respuesta& respuesta);

}  // namespace controlBotones
