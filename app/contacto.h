#pragma once
// The registration of an uploaded file's server path with the worker's record: photos through
// MediosPersona/InsertarFotoAlbum (album or profile told apart by the path), documents and
// recordings through MediosPersona/InsertarMedio with their media type. It runs without the
// loading overlay and its reply is only logged.
#include <optional>
#include <string>

#include "PeticionServidor/PeticionServidor.h"
#include "motor/codec/json.h"

namespace contacto {

// The worker's areas as the last summary that carried them gave them (AREAS: CODIGO_AREA,
// NOMBRE_AREA, NUMERO_HABILIDADADES); null until then. The older areas list replaces it after a
// deletion.
inline motor::Json AreaObrix;

// The request as it is sent (tests read it).
PeticionServidor::Peticion peticionMedio(const std::string& codigoDueno, const std::string& rutaImagen,
                                         std::optional<int> tipoMedio);
void insertarUrlMedio(const std::string& codigoDueno, const std::string& rutaImagen, std::optional<int> tipoMedio);
void networkMedioPersona(const PeticionServidor::Respuesta& respuesta);

}  // namespace contacto
