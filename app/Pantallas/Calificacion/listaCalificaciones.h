#pragma once
// The list "Detalle de calificación" that both ratings screens draw: the title bar, a back arrow
// and one read-only star row per rated item of a reply (DESCRIPCION_CALIFICACION with its
// CALIFICACION), three layout units apart.
#include <functional>

#include "Vista/pantalla.h"
#include "motor/codec/json.h"

namespace listaCalificaciones {

// `regresar` builds the back arrow's listener for the list's group.
void dibujar(pantalla::Pantalla& listado, const motor::Json& respuesta,
             const std::function<motor::TouchListener(motor::Object grupo)>& regresar);

}  // namespace listaCalificaciones
