#pragma once
// The business rating after a shift, "Califica el negocio": two star rows, three yes-or-no
// questions with thumbs, two optional comments, the send and the formal-complaint chat; then the
// home. Also a read-only list of a business's ratings that no screen opens.
#include <functional>
#include <string>

#include "PeticionServidor/PeticionServidor.h"

// The record that opens the rating, built by whoever opens it (a shift action's reply, the
// clearance).
struct datos_negocio {
    std::string NOMBRE;
    std::string CODIGO;
    std::string CODIGO_SERVICIO_DISPONIBILIDAD;
};

namespace calificacionNegocio {

// Draws the form over whatever is on screen; its answers start unset.
void calificacionTurno(const datos_negocio& negocio);

// The request the form sends, from the form variables (an unset comment goes as " ").
PeticionServidor::Peticion encuesta(const std::string& codigoServicio);

// The ratings of a business, "Detalle de calificación"; a reply that is not JSON runs `volver`.
void MuestraCalificacion(const std::string& codigoNegocio, const std::string& ignorado,
                         std::function<void()> volver);
void imprimeCalificaciones(const motor::Json& respuesta, const std::string& ignorado, std::function<void()> volver);

}  // namespace calificacionNegocio
