#pragma once
// The location editor "Ubicaciones": the worker's home and frequent locations, each picked on the
// map picker, sent together; filled from the home's saved locations.
#include "Pantallas/Ubicacion/UbicacionObrix.h"
#include "motor/codec/json.h"

namespace actualizar_ubicacion {

void main();
void destroyInterface();
bool visible();

// The saved list (column-wise LATITUD, LONGITUD, DIRECCION, NOMBRE_SEDE, CIUDAD, LOCALIDAD, TIPO)
// after a save: the TIPO 3 entry takes the home record's coordinates, address and place name,
// every other entry the frequent record's; a kind the list lacks is added (TIPO 3 home, 4
// frequent), so the editor reopened before the home reloads shows what was saved.
motor::Json listaTrasGuardar(const motor::Json& lista, const motor::Json& casa, const motor::Json& frecuente);

}  // namespace actualizar_ubicacion
