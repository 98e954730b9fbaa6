/*
 * Uploads a local file and, once the server accepts it, records where it went. Both public senders
 * pass through one helper that settles the local and the sent name, checks them and starts the
 * upload with a listener. That listener logs the phases and, on a successful ending, stores the
 * server path for the owner and then marks the document as uploaded, so neither record is written
 * here before the server has answered.
 */
#include "registro_trab.h"

#include "contacto.h"
#include "filesqlite/filesqlite.h"
#include "motor/files/paths.h"
#include "motor/files/safe_names.h"
#include "propiedades.h"

namespace registro_trab {
namespace {

constexpr int kTimeoutMs = 60000;

void subir(const std::string& codigoDocumento, const std::string& codigoDueno, motor::log::Literal endpoint,
           const std::string& carpeta, std::optional<int> tipoMedio, const std::optional<std::string>& archivo,
           const std::optional<std::string>& nombreEnvio, const char* tipoContenido) {
    // `archivo` wins when given; otherwise the name is built, so carpeta "foto" with code "12"
    // looks for "foto12.jpg". The sent name falls back to the local one, which is what send_file
    // relies on.
    const std::string local = archivo.value_or(nombrePorDefecto(carpeta, codigoDocumento));
    const std::string enviado = nombreEnvio.value_or(local);
    // Names built from outside codes, or handed over by a caller, must stay one plain component.
    if (!motor::files::isSafeComponent(local) || !motor::files::isSafeComponent(enviado) ||
        !motor::files::isSafeComponent(carpeta)) {
        // The caller gets no return value, so this log entry is the trace of a refusal: no upload
        // starts and no record is written.
        motor::log::event(endpoint, "skipped", 0);
        return;
    }
    // Built from the sent name, because that is the one given to the server; with send_file_other
    // it may differ from the local name.
    const std::string ruta = RutaImagen(carpeta, enviado);
    motor::net::upload(propiedades::host() + "/" + std::string(endpoint.view()),
                       motor::files::pathFor(local, motor::Directory::Documents), {{"filename", enviado}},
                       tipoContenido, kTimeoutMs,
                       uploadListener(endpoint, ruta, tipoMedio, codigoDocumento, codigoDueno));
}

}  // namespace

std::string RutaImagen(const std::string& carpeta, const std::string& nombre) {
    return "Archivos/Obrix/" + carpeta + "/" + nombre;
}

std::string nombrePorDefecto(const std::string& carpeta, const std::string& codigoDocumento) {
    // A code with anything but digits yields an empty name, which keeps its characters out of the
    // file name.
    if (!motor::files::isPlainDigits(codigoDocumento)) return "";
    return carpeta + codigoDocumento + ".jpg";
}

bool registraLaSubida(const motor::net::UploadEvent& evento) {
    // Ending is not enough: a 404 also ends an upload, so the status must lie between 200 and 299,
    // both included.
    return evento.phase == motor::net::UploadEvent::Phase::Ended && evento.status >= 200 && evento.status <= 299;
}

void send_file(const std::string& codigoDocumento, const std::string& codigoDueno, motor::log::Literal endpoint,
               const std::string& carpeta, std::optional<int> tipoMedio, const std::optional<std::string>& archivo) {
    subir(codigoDocumento, codigoDueno, endpoint, carpeta, tipoMedio, archivo, std::nullopt, "image/jpeg");
}

void send_file_other(const std::string& codigoDocumento, const std::string& codigoDueno, motor::log::Literal endpoint,
                     const std::string& carpeta, std::optional<int> tipoMedio,
                     const std::optional<std::string>& archivo, const std::string& nombreEnvio) {
    subir(codigoDocumento, codigoDueno, endpoint, carpeta, tipoMedio, archivo, nombreEnvio, "audio/mpeg");
}

motor::net::UploadHandler uploadListener(motor::log::Literal endpoint, const std::string& rutaImagen,
                                         std::optional<int> tipoMedio, const std::string& codigoDocumento,
                                         const std::string& codigoDueno) {
    using Phase = motor::net::UploadEvent::Phase;
    // Captures copies, since the handler outlives this call and its reference parameters.
    return [endpoint, rutaImagen, tipoMedio, codigoDocumento, codigoDueno](const motor::net::UploadEvent& e) {
        switch (e.phase) {
            case Phase::Began: motor::log::event(endpoint, "upload-began", 0); return;
            case Phase::Progress: motor::log::progress(endpoint, e.bytes, e.total); return;
            case Phase::Failed: motor::log::event(endpoint, "upload-failed", 0); return;
            case Phase::Ended:
                // Only the phase and the status reach the log, never the server's reply.
                motor::log::event(endpoint, "upload-ended", e.status);
                if (!registraLaSubida(e)) return;
                contacto::insertarUrlMedio(codigoDueno, rutaImagen, tipoMedio);
                filesqlite::Insertar_valores_documento(codigoDocumento, "Subio");
                return;
        }
    };
}

}  // namespace registro_trab
