#pragma once
// The panels of the offline shift view: the shift kept by "Voy en camino" drawn without any
// control. Each builder draws a panel with its texts in a group of its own inside parent, the
// panel's top at y, and returns the panel so the view can place the next one from it.
#include <string>

#include "filesqlite/filesqlite.h"
#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace fichaDetalle {

// From the kept shift row (DATOS_SERVICIO). The business panel takes a centre x and a scale it
// does not use.
motor::Object DetalleTurnoInformacionNegocio(double y, double x, double escala, motor::Object parent,
                                             const filesqlite::Registro& turno);
motor::Object DetalleTurnoCodigoActivacion(double y, motor::Object parent, const filesqlite::Registro& turno);
motor::Object DetalleTurnoObservaciones(double y, motor::Object parent, const filesqlite::Registro& turno);
motor::Object DetallePricing(double y, motor::Object parent, const filesqlite::Registro& turno);
// From the kept task rows (TAREAS_SERVICIO), in stored order.
motor::Object DetalleTurnoTareas(double y, motor::Object parent, const filesqlite::Filas& tareas);

// The variants of the older application detail: the business panel with the stored rating and
// the business type, the observations panel again, and the tasks of an object holding a
// DESCRIPCION_TAREA list.
motor::Object DetalleTurnoInformacionSolicitud(double y, double x, double escala, motor::Object parent,
                                               const filesqlite::Registro& solicitud);
motor::Object DetalleTurnoObservacionesPostulacion(double y, motor::Object parent, const filesqlite::Registro& turno);
motor::Object DetalleTurnoTareasSolicitud(double y, motor::Object parent, const motor::Json& tareas);

// Stacks a panel drawn by one of the builders above: its group moves so that its content starts
// just under `arriba`, and its background shrinks to frame the content alone (the picture is far
// taller than most panels' texts). Returns where the next panel may start.
double apilar(motor::Object panel, double arriba);

}  // namespace fichaDetalle
