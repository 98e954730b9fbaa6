#pragma once
// The drop-down of the forms: a closed box showing its label; a release on it opens the option
// rows over it, a release on a row shows the row's text on the box and writes the option's id into
// the form variable (valoresFormulario), a second release on the box closes the list untouched.
// Each drop-down keeps its box, rows and state to itself, so several work side by side.
#include <functional>
#include <optional>
#include <string>

#include "Vista/Componentes/opcion.h"
#include "Vista/input.h"
#include "motor/scene/object.h"

namespace componente {

// (x, y): the box's centre. width: none is 0.9 of the visible width. parent: the screen's scroll
// view (its object or its content), which takes the drags that start on the box or a row. The
// returned group holds the box, its label and arrow, and the open list above them; while the list
// is open the group lies over the rest of the parent. alElegir, when given, runs after a choice
// with the option's id. bajoLaCaja: the rows start under the box, which stays in view, instead
// of over its lower part.
motor::Object crearcombo(const Opciones& opciones, double x, double y, const std::string& etiqueta, input::Ignorado,
                         std::optional<double> ancho, motor::Object parent, const std::string& varName,
                         std::function<void(const motor::Value& id)> alElegir = {}, bool bajoLaCaja = false);

}  // namespace componente
