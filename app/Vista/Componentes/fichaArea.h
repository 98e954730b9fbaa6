#pragma once
// The card of an area of work. With an area: the area's name and the worker's role in it, the
// line to the roles page of the product's web site, and "Agregar habilidades", which opens that
// area's skills over the current screen. Without one: the new-area card, whose chooser (dropdow)
// offers the areas of AREAS_DISPONIBLE and their roles into codigoArea and codigoRolArea.
#include <string>

#include "Pantallas/Persona/fichaAreas/AreaDesempeno.h"
#include "Vista/input.h"
#include "motor/scene/object.h"

namespace componente {

// (x, y): the card's centre; width x height its size (the areas screen passes 0.9 of the visible
// width and 5 fontsize, 4.5 for the new-area card). parent: the screen's scroll view (its object
// or its content), which takes the drags that start on a link. indice names the card's links
// ("roles_<indice>", "habilidades_<indice>"). cerrar: a group "Agregar habilidades" removes
// before opening the skills (none: the screen stays beneath them). Returns the centre y of a
// next card: this card's bottom edge plus 2.6 fontsize.
double fichaArea(const fichaAreas::AreaDesempeno* area, const std::string& rol, double x, double y, double width,
                 double height, motor::Object parent, int indice, input::Ignorado = {}, input::Ignorado = {},
                 motor::Object cerrar = {});

// The roles page: "/obrixers" under the product's web site (a setting).
std::string paginaRoles();

}  // namespace componente
