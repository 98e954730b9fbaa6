#pragma once
// The registration of an uploaded file's server path with the worker's record: photos through
// MediosPersona/InsertarFotoAlbum (album or profile told apart by the path), documents and
// recordings through MediosPersona/InsertarMedio with their media type. It runs without the
// loading overlay and its reply is only logged.
#include <optional>
#include <string>

#include "PeticionServidor/PeticionServidor.h"

namespace contacto {

// The request as it is sent (tests read it).
PeticionServidor::Peticion peticionMedio(const std::string& codigoDueno, const std::string& rutaImagen,
                                         std::optional<int> tipoMedio);
void insertarUrlMedio(const std::string& codigoDueno, const std::string& rutaImagen, std::optional<int> tipoMedio);
void networkMedioPersona(const PeticionServidor::Respuesta& respuesta);

}  // namespace contacto
