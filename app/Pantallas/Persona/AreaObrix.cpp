/*
 * Turns a server block of parallel arrays into rows and replaces the local areas table with them.
 */
#include "Pantallas/Persona/AreaObrix.h"

#include "filesqlite/filesqlite.h"

namespace AreaObrix {

PeticionServidor::Columnas filas(const motor::Json& bloque) {
    return PeticionServidor::Columnas(bloque, {"CODIGO_AREA", "NOMBRE_AREA", "NUMERO_HABILIDADADES"});
}

bool reescribirAreasPersona(const motor::Json& bloque) {
    const PeticionServidor::Columnas areas = filas(bloque);
    // Tested before the delete, so a block without rows cannot wipe what is stored.
    if (areas.empty()) return false;
    filesqlite::enUnaApertura([] { filesqlite::Eliminar_areas(); });
    for (PeticionServidor::Fila f : areas)
        filesqlite::insertarAreas(f.texto("CODIGO_AREA"), f.texto("NOMBRE_AREA"), f.texto("NUMERO_HABILIDADADES"));
    return true;
}

}  // namespace AreaObrix
