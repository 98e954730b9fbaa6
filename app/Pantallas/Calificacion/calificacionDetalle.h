#pragma once
// The earlier rating screens of the business side: the form with which a business rates the
// worker of a shift ("Califica el servicio") and the list of a worker's ratings ("Detalle de
// calificación"). No live screen opens them.
#include <functional>
#include <string>

#include "motor/codec/json.h"

namespace calificacionDetalle {

// The worker the form rates.
struct Trabajador {
    std::string CODIGO;   // person code: the cached photo "Foto" + CODIGO, the favourite mark
    std::string NOMBRES;
    bool FAVORITO = false;
    std::string CODIGO_SERVICIO_DISPONIBILIDAD;
};

// Draws the form; its answers start unset.
void calificacionTurno(const Trabajador& trabajador);
// The form's answers that "Enviar encuesta" asks for before it closes the form.
bool respuestasCompletas();
// A worker's ratings by role code; without a connection, or with a reply that is not JSON, the
// back action runs instead.
void MuestraCalificacion(const std::string& codigoRol, std::function<void()> volver);
void imprimeCalificaciones(const motor::Json& respuesta);

}  // namespace calificacionDetalle
