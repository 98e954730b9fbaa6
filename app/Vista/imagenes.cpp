/*
 * Downloads business, worker and album pictures into the documents folder and draws pictures from
 * there. The two halves meet only through file names: a download returns before its file has
 * arrived, and the drawing functions show whatever the folder holds at that moment. Codes, names
 * and server paths are checked before they become part of an address or a file name, and a refused
 * one is logged as "skipped" with nothing fetched or drawn. Download results reach the log and the
 * folder, not the caller, so a screen has to draw again to show a new picture.
 */
#include "Vista/imagenes.h"
#include "Vista/destino.h"

#include <algorithm>

#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/files/safe_names.h"
#include "motor/log/log.h"
#include "motor/net/download.h"
#include "propiedades.h"

namespace img {
namespace {

using motor::Directory;
using motor::Object;
using motor::net::DownloadEvent;

// The radius at scale 1; FotoCircular multiplies it.
constexpr double kRadioFoto = 58;

// Ended covers failed transfers as well, so callers still have to look at isError.
bool terminoDescarga(const DownloadEvent& e) { return e.phase == DownloadEvent::Phase::Ended; }

bool abreComoImagen(const std::string& archivo) {
    return motor::display::imageSize(archivo, Directory::Documents).has_value();
}

void borrar(const std::string& archivo) { motor::files::remove(motor::files::pathFor(archivo, Directory::Documents)); }

// Plain ASCII ranges keep the answer independent of the locale. The dot is left out on purpose
// here; esRutaSegura adds it for path segments.
bool esCaracterDeNombre(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Base names become file names: nothing that could leave the documents folder or add an extension.
bool esNombreBaseSeguro(const std::string& nombre) {
    // An empty base would otherwise pass the loop and name a file that is just ".jpg".
    if (nombre.empty()) return false;
    for (const char c : nombre)
        if (!esCaracterDeNombre(c)) return false;
    return true;
}

// A server path from a reply goes into the address only as plain segments: no "..", no query, no
// escapes, no other host.
bool esRutaSegura(const std::string& ruta) {
    if (ruta.empty()) return false;
    std::size_t inicio = 0;
    // The <= lets the loop see the empty segment after a final "/": "a/b/" yields "a", "b" and "",
    // and is refused. Without a further "/", fin is the text's length, so the next start lies past
    // the end and the loop stops.
    while (inicio <= ruta.size()) {
        const std::size_t fin = std::min(ruta.find('/', inicio), ruta.size());
        const std::string segmento = ruta.substr(inicio, fin - inicio);
        // The empty-segment test also refuses a doubled separator, as in "a//b", and a leading
        // one, which is why imagenesAlbum strips one first.
        if (segmento.empty() || segmento == "." || segmento == "..") return false;
        for (const char c : segmento)
            if (!esCaracterDeNombre(c) && c != '.') return false;
        inicio = fin + 1;
    }
    return true;
}

// Compares whole components, split at either kind of slash: "a/../b.jpg" gives true, while
// "a..b.jpg" gives false because its dots are only part of a name.
bool subeDeCarpeta(const std::string& nombre) {
    std::size_t inicio = 0;
    while (inicio <= nombre.size()) {
        const std::size_t fin = std::min(nombre.find_first_of("/\\", inicio), nombre.size());
        if (nombre.compare(inicio, fin - inicio, "..") == 0) return true;
        inicio = fin + 1;
    }
    return false;
}

// An empty result means the code could not be turned into text, and callers must test for it
// before adding ".jpg". With "Foto" and the digits 12 the result is "Foto12".
std::string conCodigo(const char* prefijo, const motor::Json& codigo) {
    const auto digitos = motor::files::codeText(codigo);
    return digitos ? prefijo + *digitos : std::string();
}

}  // namespace

std::string nombreFotoVidizuv(const motor::Json& codigoPersona) { return conCodigo("Foto", codigoPersona); }
std::string nombreFotoNegocio(const motor::Json& codigoNegocio) { return conCodigo("Fotonegocio", codigoNegocio); }

// Saves under the same name that ImgNegocioLocal reads, so both must go on using
// nombreFotoNegocio.
void imgNegocio(const motor::Json& codigoNegocio) {
    const std::string base = nombreFotoNegocio(codigoNegocio);
    if (base.empty()) {
        motor::log::event("img.imgNegocio", "skipped", 0);
        return;
    }
    const std::string archivo = base + ".jpg";
    // The callback holds its own copy of archivo because it runs after this function has returned.
    motor::net::download(propiedades::host() + "/Archivos/Negocio/Fotonegocio/" + archivo, Directory::Documents,
                         archivo, [archivo](const DownloadEvent& e) {
                             if (!terminoDescarga(e)) return;
                             // A failed transfer is only logged; the photo is deleted just when
                             // the server answered without one.
                             if (e.isError) {
                                 motor::log::note("img.imgNegocio: Network error - download failed");
                             } else if (e.path.empty()) {
                                 // An answer without a body: the server has no photo for it now.
                                 borrar(archivo);
                                 motor::log::event("img.imgNegocio", "empty", e.status);
                             }
                         });
}

void imagenesAlbum(const std::string& rutaServidor, const std::string& nombreArchivo) {
    // Folders in the name are dropped, but a name that climbs out of one is refused outright.
    const std::string archivo = motor::files::lastComponent(nombreArchivo);
    // One leading "/" is tolerated so the address never gets a doubled separator.
    const std::string ruta = rutaServidor.starts_with('/') ? rutaServidor.substr(1) : rutaServidor;
    // The climb test needs the full nombreArchivo, since archivo has already lost its folders and
    // any ".." among them.
    if (subeDeCarpeta(nombreArchivo) || !motor::files::isSafeAlbumName(archivo) || !esRutaSegura(ruta)) {
        motor::log::event("img.imagenesAlbum", "skipped", 0);
        return;
    }
    motor::net::download(propiedades::host() + "/" + ruta, Directory::Documents, archivo, [](const DownloadEvent& e) {
        if (e.phase == DownloadEvent::Phase::Began) {
            motor::log::note("img.imagenesAlbum: Progress Phase: began");
        } else if (terminoDescarga(e)) {
            if (e.isError)
                motor::log::note("img.imagenesAlbum: Network error - download failed");
            else
                motor::log::event("img.imagenesAlbum", "Displaying response image file", e.status);
        }
    });
}

Object ImgNegocioLocal(const motor::Json& codigoNegocio, double x, double y, double size, Object group) {
    const std::string base = nombreFotoNegocio(codigoNegocio);
    if (base.empty()) {
        motor::log::event("img.ImgNegocioLocal", "skipped", 0);
        return {};
    }
    // The width follows from the height: size 200 gives 0.7 x 200 + 30 = 170 wide and 200 high.
    Object foto = motor::display::newImageRect(vista::destino(group), base + ".jpg", Directory::Documents, 0.7 * size + 30, size);
    // The handle is null when the photo cannot be loaded, for instance before its download has
    // finished. Otherwise the centre sits 10 left of and 20 above the given point.
    if (foto) foto.setPosition(x - 10, y - 20);
    return foto;
}

Object FotoCircular(double x, double y, double scale, Object group, const std::string& nombreBase) {
    if (!esNombreBaseSeguro(nombreBase)) {
        motor::log::event("img.FotoCircular", "skipped", 0);
        return {};
    }
    Object foto = motor::display::newImageCircle(vista::destino(group), nombreBase + ".jpg", Directory::Documents, x, y, kRadioFoto);
    // The circle is made at full size and then resized to its scaled diameter: scale 0.5 gives 2 x
    // 58 x 0.5 = 58 across.
    if (foto) foto.setSize(2 * kRadioFoto * scale, 2 * kRadioFoto * scale);
    return foto;
}

Object fondo_foto(double x, double y, double scale, Object group) {
    Object marco = motor::display::newImage(vista::destino(group), "Imagenes/btn_subirfoto_miperfil.png");
    if (!marco) return marco;
    // Scales from the image's own size, so it has to be loaded first and the proportions are kept.
    marco.setSize(marco.width() * scale, marco.height() * scale);
    marco.setPosition(x, y);
    return marco;
}

}  // namespace img

// Lies outside namespace img, so it reaches the helpers above as img::; their unnamed namespace
// makes them usable in this source file only. The position arguments are ignored, as nothing is
// drawn.
void img_vidizuv(const motor::Json& codigoPersona, double /*x*/, double /*y*/) {
    const std::string base = img::nombreFotoVidizuv(codigoPersona);
    if (base.empty()) {
        motor::log::event("img_vidizuv", "skipped", 0);
        return;
    }
    const std::string archivo = base + ".jpg";
    motor::net::download(propiedades::host() + "/Archivos/Obrix/Foto/" + archivo, motor::Directory::Documents,
                         archivo, [archivo](const motor::net::DownloadEvent& e) {
                             if (!img::terminoDescarga(e)) return;
                             if (e.isError) {
                                 motor::log::note("img_vidizuv: Network error - download failed");
                                 // Leaving here keeps a network failure from reaching the deletion
                                 // below, which is meant for answers that carry no usable picture.
                                 return;
                             }
                             // Not a picture (or nothing at all): the worker has no photo now.
                             if (e.path.empty() || !img::abreComoImagen(archivo)) {
                                 // Removing the file stops later drawing from finding something
                                 // that is not a picture. The test is stricter than imgNegocio's,
                                 // which looks only for an empty path.
                                 img::borrar(archivo);
                                 motor::log::event("img_vidizuv", "not-a-picture", e.status);
                             }
                         });
}
