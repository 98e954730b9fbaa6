/*
 * Builds the small display pieces the calendar is made of: texts, pictures, the selection mark and
 * touch areas. Each function creates its object inside the group it is given, so removing that
 * group takes the pieces with it. Selection state and storage are left to the callers.
 */
#include "Calendario/Vista/vistaCalendario.h"

#include "fontsize.h"
#include "motor/scene/display.h"
#include "motor/widgets/image_button.h"

namespace calendario::vista {

motor::Object texto(motor::Object g, const std::string& t, const std::string& fuente, double tam, double x, double y,
                    const motor::Color& color, motor::Align align) {
    motor::display::TextOptions o;
    o.parent = g;
    o.text = t;
    o.font = fuente;
    o.fontSize = tam;
    o.align = align;
    o.x = x;
    o.y = y;
    motor::Object obj = motor::display::newText(o);
    // A left-aligned text starts at x.
    if (align == motor::Align::Left) obj.setAnchor(0, 0.5);
    // Repeated after the anchor, so that x is the left edge for left-aligned text and the middle
    // otherwise.
    obj.setPosition(x, y);
    obj.setFill(color);
    return obj;
}

motor::Object imagen(motor::Object g, const std::string& nombre, double x, double y, double w, double h) {
    motor::Object img = motor::display::newImageRect(g, "Calendario/Imagenes/" + nombre, motor::Directory::Resource, w, h);
    img.setPosition(x, y);
    return img;
}

// Scales with the font: at size 50 the square is 32 wide with corners of 8.
motor::Object marcaDia(motor::Object g, double x, double y) {
    motor::Object m = motor::display::newRoundedRect(g, x, y, 0.64 * fontsize, 0.64 * fontsize, 0.16 * fontsize);
    m.setFill(motor::Color{0.5, 0.5, 0.5, 1});
    return m;
}

motor::Object area(motor::Object g, double x, double y, double w, double h, const std::string& id,
                   motor::TouchListener listener) {
    motor::widgets::ImageButtonOptions o;
    o.parent = g;
    o.id = id;
    o.x = x;
    o.y = y;
    o.width = w;
    o.height = h;
    o.defaultFile = "Imagenes/fondo_combo_over.png";
    // The button owns the listener, which is moved into its closure, so the caller need not keep
    // it.
    o.onEvent = [listener = std::move(listener)](const motor::TouchEvent& e) { return listener(e); };
    return motor::widgets::ImageButton::create(o).object();
}

}  // namespace calendario::vista
