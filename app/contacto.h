#pragma once
// The registration of an uploaded file's server path with the worker's record: photos through
// MediosPersona/InsertarFotoAlbum (album or profile told apart by the path), documents and
// recordings through MediosPersona/InsertarMedio with their media type. It runs without the
// loading overlay and its reply is only logged.
#include <optional>
#include <string>
#include <vector>

#include "PeticionServidor/PeticionServidor.h"
#include "motor/codec/json.h"

namespace contacto {

// The worker's areas as the last summary that carried them gave them (AREAS: CODIGO_AREA,
// NOMBRE_AREA, NUMERO_HABILIDADADES); null until then. The older areas list replaces it after a
// deletion.
inline motor::Json AreaObrix;

// The older profile page "Perfil": the identity summary from the local record, the hourly price
// with its editor (at least 4500), the two addresses, the areas and a line each of experience and
// studies from the summary request, and cards to the editors of each. It replaces the home.
void main();
void destroyInterface();

// What the summary reply makes of the experience and studies lines.
struct Resumen {
    std::string experiencia = "0 años";
    std::string confirmacionExperiencia = "Sin confirmar";
    bool experienciaValidada = false;
    std::string estudios = "Sin títulos";
    std::string confirmacionEstudios = "Sin confirmar";
    bool estudiosValidados = false;
    bool operator==(const Resumen&) const = default;
};
Resumen resumen(const motor::Json& respuesta);
// The area names in rows: three, three, then every later one.
std::vector<std::vector<std::string>> filasDeAreas(const std::vector<std::string>& nombres);
// The filled stars of a rating: its whole part from 0 to 5 (anything else counts 0).
int estrellas(const std::string& calificacion);
// Why a typed price cannot be saved, as the alert says it; nothing when it can.
std::optional<std::string> precioRechazado(const std::string& precio);
// The price save as it is sent.
PeticionServidor::Peticion peticionPrecio(const std::string& precio, const std::string& codigoRol);

// The request as it is sent (tests read it).
PeticionServidor::Peticion peticionMedio(const std::string& codigoDueno, const std::string& rutaImagen,
                                         std::optional<int> tipoMedio);
void insertarUrlMedio(const std::string& codigoDueno, const std::string& rutaImagen, std::optional<int> tipoMedio);
void networkMedioPersona(const PeticionServidor::Respuesta& respuesta);

}  // namespace contacto
