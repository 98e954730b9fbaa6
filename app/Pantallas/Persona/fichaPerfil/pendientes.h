#pragma once
// Screens the hub leads to that are not in the app yet. Each is a marked stand-in until its own
// module lands; the hub calls them through these names only.
#include <string>

namespace fichaPerfil::pendientes {

void visualizacionExperiencia();
void visualizacionEstudios();
void fichaAreas();
void visualizacionIdiomas();
void visualizarTransporte();

}  // namespace fichaPerfil::pendientes
