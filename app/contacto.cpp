/*
 * Builds and sends the request that ties an uploaded file's path to a record. Without a media type
 * the path goes as a photo under the owner's code; with one it goes as a medium under the
 * signed-in role, and the owner's code is not used.
 */
#include "contacto.h"

#include "menu_trab_prin/menu_trab_prin.h"

namespace contacto {

PeticionServidor::Peticion peticionMedio(const std::string& codigoDueno, const std::string& rutaImagen,
                                         std::optional<int> tipoMedio) {
    const auto sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda");
    if (!tipoMedio) {
        // The match is case-sensitive and looks anywhere in the path: "fotos/Album/1.jpg" is sent
        // with Perfil "0", and "fotos/1.jpg" with "1".
        const bool album = rutaImagen.find("Album") != std::string::npos;
        return {.ruta = "MediosPersona/InsertarFotoAlbum",
                .campos = {{"CodigoPersona", codigoDueno}, {"RutaImagen", rutaImagen}, {"Perfil", album ? "0" : "1"}},
                .estilo = PeticionServidor::Estilo::CualquierJson,
                .espera = false,
                .sinConexion = sinConexion};
    }
    // The role is always the signed-in worker's, whoever owns the file.
    return {.ruta = "MediosPersona/InsertarMedio",
            .campos = {{"CodigoRol", menu_trab_prin::codigo_rol_persona},
                       {"RutaImagen", rutaImagen},
                       {"TipoMedio", std::to_string(*tipoMedio)}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .espera = false,
            .sinConexion = sinConexion};
}

void insertarUrlMedio(const std::string& codigoDueno, const std::string& rutaImagen, std::optional<int> tipoMedio) {
    // Nothing is returned to the caller, so a failed registration does not reach it.
    PeticionServidor::enviar(peticionMedio(codigoDueno, rutaImagen, tipoMedio), networkMedioPersona);
}

// The convention has logged the route and the status; the reply itself is not read.
void networkMedioPersona(const PeticionServidor::Respuesta&) {}

}  // namespace contacto
