#include "Pantallas/Persona/fichaPerfil/pendientes.h"

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "pantalla_provisional.h"

namespace fichaPerfil::pendientes {

// Stand-ins: the studies, experience, areas, languages and transport screens come with the
// profile's second half.
void visualizacionExperiencia() { pantalla_provisional::main("Experiencia", fichaDePerfil); }
void visualizacionEstudios() { pantalla_provisional::main("Estudios", fichaDePerfil); }
void fichaAreas() { pantalla_provisional::main("Áreas de desempeño", fichaDePerfil); }
void visualizacionIdiomas() { pantalla_provisional::main("Idiomas", fichaDePerfil); }
void visualizarTransporte() { pantalla_provisional::main("Medio de transporte", fichaDePerfil); }

}  // namespace fichaPerfil::pendientes
