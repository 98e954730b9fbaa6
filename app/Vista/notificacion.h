#pragma once
// A notice module of the earlier design whose one operation does nothing.
namespace notificacion {

void notificacionUnBoton();

}  // namespace notificacion
