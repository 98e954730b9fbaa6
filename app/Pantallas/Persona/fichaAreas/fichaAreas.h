#pragma once
// "Áreas de desempeño": the list of the areas of work the worker holds, one card each with the
// worker's role and a link to that area's skills, and the add screen, where the worker takes one
// more area with one of its roles. Each list load refills the lookup tables the add screen's
// chooser reads (AreaDesempeno.h). Areas are only added here, never removed or changed.
#include "Pantallas/Persona/fichaAreas/AreaDesempeno.h"

namespace fichaAreas {

// The list; it loads the areas. The skills screen reopens it after a save.
void fichaDatos();
// The add screen, its choices empty.
void fichaAgregarArea();
// Closes whichever of the two is shown.
void destroyInterface();

}  // namespace fichaAreas
