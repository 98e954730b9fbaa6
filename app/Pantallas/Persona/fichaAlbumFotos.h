#pragma once
// The photo album "Fotos": the photos the server lists for the worker, downloaded into the
// documents folder and shown in a grid from what the device already holds, and the photo screen
// of one of them (use as profile photo, delete from the device).
#include <string>

#include "PeticionServidor/PeticionServidor.h"
#include "motor/codec/json.h"
#include "motor/scene/object.h"

namespace fichaAlbumFotos {

void fichaAlbum();
// The photo screen for a file of the documents folder.
void EditarFoto(const std::string& archivo);
// The touch handler of the album's add controls: the photo picker, whose answer opens the crop.
bool cargar_foto(const motor::TouchEvent& e);
bool visible();
bool fotoVisible();

// The file names the album uses from a ConsultarFotos reply, in reply order: every entry whose
// name (the last component of its path) is a plain picture name. `perfil` tells whether PERFIL
// marks it as the profile photo.
struct EntradaAlbum {
    std::string ruta;
    std::string archivo;
    bool perfil = false;
};
std::vector<EntradaAlbum> entradasAlbum(const motor::Json& respuesta);

}  // namespace fichaAlbumFotos
