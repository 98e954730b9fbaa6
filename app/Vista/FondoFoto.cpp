/*
 * Stacks a frame button, a grey disc with its plus mark, a touch area and, last, the photo, which
 * therefore lies over the mark. The same listener serves both the frame and the touch area.
 */
#include "Vista/FondoFoto.h"
#include "Vista/destino.h"

#include "Vista/icono.h"
#include "Vista/imagenes.h"
#include "fontsize.h"
#include "motor/log/log.h"
#include "motor/widgets/image_button.h"

namespace button {

motor::Object FondoFoto(Listener listener, double x, double y, double size, const motor::Json& codigo,
                        motor::Object group, bool fotoNegocio) {
    motor::widgets::ImageButtonOptions o;
    o.parent = vista::destino(group);
    o.x = x;
    o.y = y;
    o.defaultFile = "Imagenes/FondoFoto.png";
    o.width = 0.85 * size;
    o.height = size;
    // Copied here, because the touch area below needs it again and takes it by move.
    o.onEvent = listener;
    motor::Object marco = motor::widgets::ImageButton::create(o).object();

    const double cx = x + 0.02 * fontsize;
    const double cy = y - 0.02 * fontsize;
    motor::Object disco = icono::iconoCirculoGris(cx, cy, 1.305 * fontsize, group);
    icono::iconoAgregar(cx, cy, fontsize, group);
    // Sized from the disc as drawn, so it follows any change to the disc's radius.
    botonInvisible(std::move(listener), cx, cy, disco.width(), disco.height(), group, "");

    const std::string base = fotoNegocio ? img::nombreFotoNegocio(codigo) : img::nombreFotoVidizuv(codigo);
    // An empty name means there is no photo to look up: the skip is logged and the disc with its
    // mark stays visible.
    if (base.empty())
        motor::log::event("button.FondoFoto", "skipped", 0);
    else
        img::FotoCircular(x + 0.02 * fontsize, y - 0.0215 * fontsize, 0.00565 * size, group, base);
    return marco;
}

}  // namespace button
