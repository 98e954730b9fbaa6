#pragma once
// The list-view drop-down: a white rounded box showing the first option; a release on it opens a
// table of the options under its top edge, and a tap on a row shows that option on the box,
// writes its id into the form variable and closes the list a moment later. No screen places it;
// it stays in the toolkit beside crearcombo.
#include <optional>
#include <string>

#include "Vista/Componentes/opcion.h"
#include "motor/scene/object.h"

namespace componente {

// (x, y): the box's centre. numero tells several such boxes apart (1, 2 ...), in their ids.
// colorTexto: a colour name of the text factory. desplazar: an object of the screen that moves
// 5 fontsize down while the list is open (none: nothing moves). Returns the box's group.
motor::Object comboBox(motor::Object parent, double x, double y, double alto, double ancho, int numero,
                       const Opciones& opciones, const std::string& colorTexto, const std::string& varName,
                       motor::Object desplazar = {});

}  // namespace componente
