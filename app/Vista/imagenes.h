#pragma once
// The photo cache. Worker, business and album photos are downloaded in the background into the
// documents folder under fixed names, and screens draw whatever that folder holds at once: a
// photo downloaded now shows the next time its screen is drawn. Reached as `img` and, the same
// module, as `imagenes`; the worker-photo download `img_vidizuv` is program-wide.
//
// Codes (person, business) are taken as a reply or the store gives them: a JSON integer or a text
// of 1 to 18 digits. Any other code downloads nothing and draws nothing; only the operation's name
// reaches the log. Downloads never show anything to the worker: failures are logged only, and a
// failed transfer leaves the earlier file.
#include <string>

#include "motor/codec/json.h"
#include "motor/scene/display.h"

namespace img {

// Base names of the cached photos ("Foto" + code, "Fotonegocio" + code), as drawn by FotoCircular;
// "" for a code that is not plain digits.
std::string nombreFotoVidizuv(const motor::Json& codigoPersona);
std::string nombreFotoNegocio(const motor::Json& codigoNegocio);

// Downloads the business's photo into "Fotonegocio" + code + ".jpg". Whatever arrives is kept,
// even a page that is not a picture (the drawing operations then draw nothing for it); a reply
// without any body removes the cached file.
void imgNegocio(const motor::Json& codigoNegocio);

// Downloads base address + "/" + server path into the documents folder under the last component
// of nombreArchivo. The name must be letters, digits, "_" or "-" with ".jpg", ".jpeg" or ".png",
// and the path plain segments of the same letters (plus "."), or nothing is downloaded.
void imagenesAlbum(const std::string& rutaServidor, const std::string& nombreArchivo);

// The cached business photo, size high and 0.7 x size + 30 wide, centred at (x - 10, y - 20).
// Null (nothing drawn) when the file is missing or does not open as a picture.
motor::Object ImgNegocioLocal(const motor::Json& codigoNegocio, double x, double y, double size,
                              motor::Object group);

// The cached photo nombreBase + ".jpg" as a disc of radius 58 x scale filled with the picture,
// centred at (x, y); its width and height are the drawn size, so callers may resize it. Null
// (nothing drawn) when the file is missing or does not open as a picture, or when nombreBase is
// not made of letters, digits, "_" and "-".
motor::Object FotoCircular(double x, double y, double scale, motor::Object group, const std::string& nombreBase);

// The circular photo frame "Imagenes/btn_subirfoto_miperfil.png" at scale x its own size,
// centred at (x, y).
motor::Object fondo_foto(double x, double y, double scale, motor::Object group);

}  // namespace img

namespace imagenes = img;

// Downloads the worker's photo into "Foto" + code + ".jpg". A download that does not open as a
// picture (the server's answer for a worker without a photo) is deleted, so screens keep their
// placeholder. x and y are accepted as the callers pass them; nothing is shown.
void img_vidizuv(const motor::Json& codigoPersona, double x = 0, double y = 0);
