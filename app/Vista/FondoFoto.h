#pragma once
// The photo frame button: the frame picture with a grey disc and a "+" mark, both tappable, and
// over them the cached photo when the device has it.
#include "Vista/button.h"
#include "motor/codec/json.h"

namespace button {

// The frame "Imagenes/FondoFoto.png", 0.85 x size wide and size high, centred on (x, y), with the
// listener; the grey disc (radius 1.305 fontsize) with the "+" mark and a hit area over it with the
// same listener; then the cached photo as a circle covering them: "Foto" + code for a worker
// (fotoNegocio false), "Fotonegocio" + code otherwise. Without the file, or with a code that is
// not plain digits, the disc and its mark show. No listener: nothing happens on a tap. Returns
// the frame; callers place what follows from its y and height.
motor::Object FondoFoto(Listener listener, double x, double y, double size, const motor::Json& codigo,
                        motor::Object group, bool fotoNegocio = true);

}  // namespace button
