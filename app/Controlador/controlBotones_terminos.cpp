// The terms acceptance of the terms screen.
#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "actualizar_datos/actualizar_datos.h"
#include "propiedades.h"
#include "terminosycondicionespdf.h"

namespace controlBotones {

// Keeps its own copy of the person's code, because the release comes long after the caller's
// string may have ended. The answer goes to LAT.
motor::TouchListener aceptarTerminos(const std::string& codigoPersona) {
    return [codigoPersona](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Ended) return true;
        const std::string frase = "No se ha podido realizar la actualización";
        PeticionServidor::enviar({.ruta = "Persona/AceptarTerminosYCondiciones",
                                  .campos = {{"codigo_persona", codigoPersona}},
                                  .estilo = PeticionServidor::Estilo::Exito,
                                  .sinConexion = PeticionServidor::Aviso::conFrase(frase),
                                  .textoFalloExito = frase + propiedades::noConnection},
                                 LAT);
        return true;
    };
}

// The terms close and the accepted flag becomes the text "1" only on success. After a failed
// answer both stay as they were, so the user can tap accept again.
void LAT(const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;
    terminosycondicionespdf::destroyInterface();
    actualizar_datos::terminosacpetados = "1";
}

}  // namespace controlBotones
