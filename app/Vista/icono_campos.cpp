// The field frames the inputs are built on: a drawn rounded frame with a hit area over it.
#include "Vista/button.h"
#include "Vista/destino.h"
#include "Vista/icono.h"

namespace icono {
namespace {

using motor::Color;
using motor::Object;

// The shared outline colour of the field frames; what differs is how much of it shows: fully faded
// frame, half-opaque outline, or hidden.
const Color kGrisCampo = Color::rgb255(150, 150, 153);

// Takes height before width, as the public field functions do, and swaps them for newRoundedRect;
// keep that order in new calls.
Object marco(Object group, double x, double y, double h, double w, double r, double strokeWidth, Color stroke) {
    Object rect = motor::display::newRoundedRect(vista::destino(group), x, y, w, h, r);
    rect.setFill(Color{1, 1, 1, 1});
    rect.setStroke(stroke);
    rect.setStrokeWidth(strokeWidth);
    return rect;
}

}  // namespace

Object buttonTextField(Listener listener, double x, double y, double h, double w, double r, double strokeWidth,
                       Object g, const std::string& id) {
    // This alpha fades fill and outline together, whereas buttonTextField2 fades only the outline.
    marco(g, x, y, h, w, r, strokeWidth, kGrisCampo).setAlpha(0.1);
    return button::botonInvisible(std::move(listener), x, y, w, h, g, id);
}

Object buttonTextField2(Listener listener, double x, double y, double h, double w, double r, double strokeWidth,
                        Object g, const std::string& id) {
    Color stroke = kGrisCampo;
    // Only the local copy is changed, so the white fill stays opaque.
    stroke.a = 0.5;
    Object frame = marco(g, x, y, h, w, r, strokeWidth, stroke);
    button::botonInvisible(std::move(listener), x, y, w, h, g, id);
    return frame;
}

Object buttonTextFieldPass(Listener listener, double x, double y, double h, double w, double r, double strokeWidth,
                           Object g, const std::string& id) {
    // Frame and hit area are both children of box, so the caller can move or remove the field as
    // one object.
    Object box = motor::display::newGroup(vista::destino(g));
    marco(box, x, y, h, w, r, strokeWidth, kGrisCampo).setVisible(false);
    button::botonInvisible(std::move(listener), x, y, w, h, box, id);
    box.setProp("X", x);
    box.setProp("Y", y);
    return box;
}

}  // namespace icono
