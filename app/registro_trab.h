#pragma once
// The earlier sign-up wizard (three pages: the account, the names and phone, the profile) and the
// media upload the profile's screens share.
//
// The wizard: no live screen opens it. Page 1 creates the account (Persona/IngresarDatosRegistro),
// page 2 sends the names and phone (IngresarDatosRegistro2), page 3 the profile, the locations,
// the health proof and the terms (IngresarDatosRegistro3), then the home opens in its after-sign-up
// mode. A page shown again goes through the older duplicate checks and updates.
//
// The upload: a file of the documents folder goes by PUT to
// one of the server's "Subir*" endpoints, and once the transfer has ended well its server path is
// registered with the worker's record (contacto::insertarUrlMedio). Callers start it and go on;
// nothing is shown to the worker.
#include <optional>
#include <string>

#include "motor/log/log.h"
#include "motor/net/upload.h"

namespace registro_trab {

// Opens the wizard on page 1 in its group "registro_trab".
void main();
void destroyInterface();
// Build page 1, 2 or 3 into the wizard's scroll view (pages 2 and 3 follow the replies).
void primeraparte();
void segundoregistro();
void tercerregistro();
// Back to page 1 or 2; no control calls them (the automation does).
void regresar_primero();
void regresar_segundo();
// Two updates no control sends: the names with page 1's document (then page 2 again), and the
// page-1 password with the terms accepted.
void update_persona();
void update_contrasena();

// Media type codes sent with documents and recordings; photos carry none.
namespace TipoMedio {
inline constexpr int Rut = 8;
inline constexpr int Salud = 9;
inline constexpr int Grabacion = 19;
}  // namespace TipoMedio

// "Archivos/Obrix/" + folder + "/" + the name the file is sent under.
std::string RutaImagen(const std::string& carpeta, const std::string& nombre);

// The default file name: folder + document code + ".jpg" ("Salud" and 57 give "Salud57.jpg");
// "" when the code is not plain digits (a code from outside never shapes a file name).
std::string nombrePorDefecto(const std::string& carpeta, const std::string& codigoDocumento);

// Whether an upload's event is the end that registers the file: only a transfer that ended with
// a 2xx status. A failed transfer, or one the server refused, leaves nothing registered.
bool registraLaSubida(const motor::net::UploadEvent& evento);

// A picked picture, scaled to half its size, saved as JPEG in the documents folder under
// `archivo` (the name it is uploaded under); false when it could not be read or written.
bool guardarFotoReducida(const std::string& elegida, const std::string& archivo);

// Uploads documents/<archivo> (default nombrePorDefecto) as "image/jpeg".
void send_file(const std::string& codigoDocumento, const std::string& codigoDueno, motor::log::Literal endpoint,
               const std::string& carpeta, std::optional<int> tipoMedio,
               const std::optional<std::string>& archivo = std::nullopt);
// The same as "audio/mpeg" under another name: `nombreEnvio` goes into the "filename" header and
// the registered path, the local file stays `archivo`.
void send_file_other(const std::string& codigoDocumento, const std::string& codigoDueno, motor::log::Literal endpoint,
                     const std::string& carpeta, std::optional<int> tipoMedio,
                     const std::optional<std::string>& archivo, const std::string& nombreEnvio);

// The transfer listener of one upload, bound to its own path, media type and codes.
motor::net::UploadHandler uploadListener(motor::log::Literal endpoint, const std::string& rutaImagen,
                                         std::optional<int> tipoMedio, const std::string& codigoDocumento,
                                         const std::string& codigoDueno);

}  // namespace registro_trab
