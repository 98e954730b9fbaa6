#pragma once
// The photo crop: the picked photo under a frame, moved with one finger and pinched with two;
// "Guardar" captures the framed region, keeps it on the device, uploads it and shows it on the
// photo screen. The first photo taken while the device holds no profile photo becomes the
// profile photo, every later one an album photo.
#include <optional>
#include <string>

#include "motor/scene/object.h"

namespace AjusteFoto {

// The photo picker's answer: the picked file, or none when the worker cancelled.
void main(const std::optional<std::string>& foto);
bool captureWithDelay(const motor::TouchEvent& e);
bool cancelar_recorte(const motor::TouchEvent& e);
bool visible();

// The height the picked photo is shown at: 720 for a picture wider than 1000 and taller than
// 1500, else 520.
double alturaMostrada(double ancho, double alto);

// What "Guardar" makes of the new photo: its file name, endpoint and folder.
struct Destino {
    std::string archivo;
    const char* endpoint;
    std::string carpeta;
    bool album = false;
};
// "" archivo when the person code is not plain digits.
Destino destinoDeFoto(const std::string& codigoPersona, bool hayFotoPerfil, int conteoAlbum);

}  // namespace AjusteFoto
