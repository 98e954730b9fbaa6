/*
 * Copies the picked photo into the temporary directory, draws it in a group of its own and saves
 * that drawing as a JPEG in the documents directory, returning false when a step fails.
 */
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/media/capture.h"
#include "motor/scene/display.h"
#include "registro_trab.h"

namespace registro_trab {

bool guardarFotoReducida(const std::string& elegida, const std::string& archivo) {
    // The fixed name makes each pick overwrite the copy of the one before.
    static const char* const kElegida = "foto_elegida";
    const auto bytes = motor::files::readBytes(elegida);
    if (!bytes || !motor::files::writeAtomic(motor::files::pathFor(kElegida, motor::Directory::Temporary), *bytes))
        return false;
    motor::Object imagen = motor::display::newImage(motor::display::newGroup(), kElegida, motor::Directory::Temporary);
    const bool guardado =
        imagen.alive() &&
        motor::media::saveObjectAsJpeg(imagen, motor::files::pathFor(archivo, motor::Directory::Documents), 0.5);
    // The group goes after the save, which still needs the image in it.
    imagen.parent().remove();
    return guardado;
}

}  // namespace registro_trab
