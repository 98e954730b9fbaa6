#pragma once
// The two-level chooser of an area of work and its role: a box showing its label; a release on
// it opens one row per area under it, a second release closes the list. Choosing an area shows
// its name, writes its id into the area variable, empties the role variable, and builds under the
// heading "Rol correspondiente" a second box whose rows are that area's roles from the local
// lookup table AREAS_ROLES; choosing a role shows it and writes its id into the role variable.
// Each chooser keeps its boxes, lists and role section to itself.
#include <string>

#include "Vista/Componentes/opcion.h"
#include "motor/scene/object.h"

namespace componente {

// (x, y): the area box's centre; width x height its size. parent: the screen's scroll view (its
// object or its content), which takes the drags that start on a box or a row. Returns the
// chooser's group. Ids: the boxes "dropdow_area" and "dropdow_rol", their rows "dropdow_area_<n>"
// and "dropdow_rol_<n>" from 1.
motor::Object dropdow(const Opciones& opciones, double x, double y, double width, double height,
                      const std::string& etiqueta, const std::string& areaVar, const std::string& rolVar,
                      motor::Object parent);

// The roles of an area as the role box lists them: AREAS_ROLES of that area by role code.
Opciones rolesDeArea(const std::string& codigoArea);

}  // namespace componente
