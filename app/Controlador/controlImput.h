#pragma once
// The listener factories of the form inputs: each returns the listener of one control.
#include <cstddef>
#include <string>

#include "Vista/input.h"
#include "motor/native/text_input.h"
#include "motor/scene/object.h"

namespace controlImput {

// The touch listener of a tap-to-edit line whose text is `linea`, centred at (x, y) in parent.
// A release opens a native field there (with the keyboard) for the time of the editing: it starts
// empty when the line shows its placeholder and with the line's entry otherwise. A non-empty
// entry goes onto the line and into the variable; an empty one puts the placeholder back and
// leaves the variable as it was. Any move hands the touch to the scroll view holding parent.
motor::TouchListener input_texto(motor::Object linea, double x, double y, motor::Object parent,
                                 const std::string& varName, const std::string& placeholder);

// The address field's events: every edit writes the text; when editing ends an empty field takes
// `initial` back, and a text of more than 30 characters is refused with an alert: the variable
// goes back to what it held when this editing began, so an over-long text is never saved.
motor::native::InputListener controlador_Direccion(const std::string& varName, const std::string& initial);
// The description box's events: editing starts on an empty box; every edit writes the text; when
// editing ends an empty box takes `initial` back and more than 250 characters are refused the
// same way.
motor::native::InputListener ajustarObservaciones(const std::string& varName, const std::string& initial);

inline constexpr std::size_t kMaximoDireccion = 30;
inline constexpr std::size_t kMaximoObservaciones = 250;

}  // namespace controlImput

namespace controlBotones {
struct DestinoBusqueda;
}

namespace controlImput {
// The return key of the pickers' search fields: the previous results go, then the search runs
// with the field's text.
motor::native::InputListener BuscarLocaciones(int tipoLocacion, const controlBotones::DestinoBusqueda& destino);
motor::native::InputListener BuscarInstituciones(input::Ignorado, const controlBotones::DestinoBusqueda& destino);
}  // namespace controlImput
