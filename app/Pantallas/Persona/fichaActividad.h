#pragma once
// "Áreas desempeño": the areas of work as the server lists them, the worker's current ones ticked
// and fixed, the others toggled by a tap; "Guardar" sends the whole list of ticks. It opens over
// the screen that asked for it (the sign-up's step 3) and its back arrow uncovers that screen.
#include <string>
#include <vector>

#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace fichaActividad {

// With `renombrar`, a save closes the checklist and writes "Area Editada" into `etiqueta`. The
// person code also becomes the program-wide one.
void visualizacionActividad(motor::Object etiqueta, const std::string& codigoPersona, bool renombrar);

// The save's two parallel arrays, as JSON texts: the states (0 or 1) in list order, and the area
// codes in the same order exactly as the server sent them.
struct Guardado {
    std::string AreaObx;
    std::string CodigoArea;
};
Guardado arreglos(const std::vector<int>& estados, const std::vector<motor::Json>& codigos);

bool visible();

}  // namespace fichaActividad
