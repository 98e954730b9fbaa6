// The proof photos: picked, halved into a JPEG of the documents folder, shown as a row over
// their "Subir documento" button; the row's cancel icon deletes the local file only.
#include "registro_trab.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "actualizar_datos/estado.h"
#include "fontsize.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/files/safe_names.h"
#include "motor/media/capture.h"
#include "motor/media/photo_picker.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace actualizar_datos::estado {
namespace {

using motor::Object;

// Returns a reference because cargo_foto stores the new row through it. Any name other than
// "Salud" selects the Rut side.
Object& filaDe(const std::string& documento) { return documento == "Salud" ? form.filaSalud : form.filaRut; }
Object botonDe(const std::string& documento) { return documento == "Salud" ? form.botonSalud : form.botonRut; }

}  // namespace

// Gives "" unless the person code is plain digits, and callers take that as no file. "Rut" with
// code 1234 gives "Rut1234.jpg", the same name the save looks for when uploading.
std::string archivoComprobante(const std::string& documento) {
    if (!motor::files::isPlainDigits(codigo_persona)) return "";
    return documento + codigo_persona + ".jpg";
}

// Serves both the loaded record and a freshly picked photo. It needs the button to exist, and
// removes any earlier row first so that a second call does not stack two.
void cargo_foto(const std::string& documento) {
    Object boton = botonDe(documento);
    if (!boton.alive()) return;
    filaDe(documento).remove();
    boton.setVisible(false);  // the row stands in its place
    const double f = fontsize;
    const double y = documento == "Salud" ? form.ySalud : form.yRut;
    // The row joins the button's own parent, so both share the same coordinates and move together.
    Object fila = motor::display::newGroup(boton.parent());
    filaDe(documento) = fila;
    fila.setId("comprobante_" + documento);
    Object marco = icono::RectanguloRedondeadoGenerico(propiedades::centerX, y, 8.5 * f, 1.2 * f, 5, "verde", fila);
    marco.setFill(motor::Color{1, 1, 1, 1});
    icono::icono_generico(propiedades::centerX - 3.7 * f, y, 0.5, fila, "icono_archivo");
    txt::texto("Certificado " + documento, propiedades::centerX - 3.1 * f, y, 6 * f, std::nullopt, "left", 1, "M",
               std::nullopt, fila);
    icono::icono_generico(propiedades::centerX + 3.7 * f, y, 0.5, fila, "icono_cancelar");
    button::botonInvisible(
        [documento](const motor::TouchEvent& e) {
            if (e.phase != motor::Phase::Ended) return true;
            // borrar_archivo: the row goes and the local file with it; the server keeps its copy.
            filaDe(documento).remove();
            botonDe(documento).setVisible(true);
            const std::string archivo = archivoComprobante(documento);
            // With the file gone, the next save finds nothing to upload for this document.
            if (!archivo.empty()) motor::files::remove(motor::files::pathFor(archivo, motor::Directory::Documents));
            return true;
        },
        propiedades::centerX + 3.7 * f, y, 0.6 * f, 1.2 * f, fila, "borrar_" + documento);
}

motor::TouchListener subir_documento(const std::string& documento) {
    return [documento](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Ended) return true;
        // vigente is taken at the tap, before the delay and the picker, so it refers to the editor
        // that asked for the photo.
        motor::timer::performWithDelay(100, [documento, vigente = pantallaIdentidad.vigente()](int) {
            motor::media::pickPhoto([documento, vigente](const std::optional<std::string>& elegida) {
                const std::string archivo = archivoComprobante(documento);
                // No choice, no usable file name or a closed editor ends it here, before anything
                // is written to disk.
                if (!elegida || archivo.empty() || !vigente()) return;
                // The row appears only when the reduced photo was saved; otherwise the button
                // stays for another try.
                if (registro_trab::guardarFotoReducida(*elegida, archivo)) cargo_foto(documento);
            });
        });
        return true;
    };
}

}  // namespace actualizar_datos::estado
