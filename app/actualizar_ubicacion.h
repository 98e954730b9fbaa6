#pragma once
// The location editor "Ubicaciones", filled from the home's saved locations.
namespace actualizar_ubicacion {
void main();
}  // namespace actualizar_ubicacion
