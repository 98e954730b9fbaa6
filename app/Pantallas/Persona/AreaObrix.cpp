#include "Pantallas/Persona/AreaObrix.h"

#include "PeticionServidor/lectura.h"
#include "filesqlite/filesqlite.h"

namespace AreaObrix {

bool guardar(const motor::Json& respuesta) {
    const auto areas = PeticionServidor::leerBloque(respuesta, "AREAS");
    if (!areas) return false;
    const PeticionServidor::Columnas filas(*areas, {"CODIGO_AREA", "NOMBRE_AREA", "NUMERO_HABILIDADADES"});
    if (filas.empty()) return false;
    filesqlite::enUnaApertura([] { filesqlite::Eliminar_areas(); });
    for (PeticionServidor::Fila f : filas)
        filesqlite::insertarAreas(f.texto("CODIGO_AREA"), f.texto("NOMBRE_AREA"), f.texto("NUMERO_HABILIDADADES"));
    return true;
}

}  // namespace AreaObrix
