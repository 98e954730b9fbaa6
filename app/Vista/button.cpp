/*
 * Builds the controls from shapes or pictures plus touch listeners. Text buttons draw a rectangle
 * and label with dibujar and lay a botonInvisible area over them, while picture buttons are made
 * by imagenBoton. Parents pass through vista::destino, so a scroll view's own object can be given
 * as the group and the control lands in its content. alSoltar makes the listeners that let a
 * scroll view take over a vertical drag.
 */
#include "Vista/button.h"
#include "Vista/destino.h"

#include <cmath>

#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/log/log.h"
#include "motor/touch/touch.h"
#include "motor/widgets/image_button.h"

namespace button {
namespace {

using motor::Color;
using motor::Object;

Color colorBoton(const std::string& name) {
    if (name == "verde") return Color::rgb255(43, 165, 151);
    if (name == "amarillo") return Color::rgb255(233, 174, 52);
    if (name == "negro") return Color{0, 0, 0, 1};
    if (name == "grisClaro") return Color::rgb255(82, 82, 84, 0.5);
    return Color::rgb255(237, 90, 52);  // "rojo" and any other name
}

// Both pieces are returned because callers still need them: the label is raised above the touch
// area, and BtnTexto sizes that area from the rectangle's final height.
struct Partes {
    Object rect;
    Object label;
};

// The rounded rectangle and its label; the label shrinks 0.01 per UTF-8 byte and a wrapped label
// makes the rectangle taller.
Partes dibujar(double x, double y, Object group, const std::string& label, double width, const std::string& colour) {
    Partes p;
    const Color c = colorBoton(colour);
    p.rect = motor::display::newRoundedRect(vista::destino(group), x, y, width, fontsize * 1.1, 4);
    p.rect.setFill(c);
    p.rect.setStroke(c);
    p.rect.setStrokeWidth(3);
    p.label = txt::texto(label, x, y, 0.9 * width, std::nullopt, "center", 2, "R", "blanco", group);
    // Accented letters count twice, being two bytes in UTF-8: a label of 20 bytes loses 0.2 of
    // font size. This must come before the height is read below, as the font size affects it.
    p.label.setFontSize(p.label.fontSize() - 0.01 * static_cast<double>(label.size()));
    // A label 60 high gives a rectangle 78 high; up to 50 the rectangle keeps 1.1 times fontsize.
    if (p.label.height() > 50) p.rect.setHeight(1.3 * p.label.height());
    p.rect.setY(p.label.y());
    return p;
}

// Touch area of the green, red and yellow buttons. After botonInvisible doubles the width it is 36
// times fontsize across, whatever the button's own width, so these buttons suit a row to
// themselves; BtnTexto is the one to place side by side.
Object filaCompleta(double x, double y, Object group, const std::string& id, Listener listener) {
    return botonInvisible(std::move(listener), x, y, 18 * fontsize, 1.5 * fontsize, group, id);
}

}  // namespace

// Looks at vertical movement alone, so a sideways slide doesn't count. From yStart 200, y 210 is
// still within the limit and 211 is beyond it.
bool superaUmbral(const motor::TouchEvent& e) { return std::fabs(e.y - e.yStart) > umbralArrastre; }

// Each event is reported as handled, whether or not it does anything. The action runs on Ended
// alone, so a touch finishing in another phase leaves it unrun, and an empty `accion` is allowed.
Listener alSoltar(std::function<void()> accion, Object dentro) {
    return [accion = std::move(accion), dentro](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved && superaUmbral(e)) {
            // The scroll view is looked up at the moment of the drag, from where `dentro` sits
            // then, not when the listener is made.
            motor::touch::handOver(e, vista::receptorDeArrastre(dentro));
            return true;
        }
        if (e.phase == motor::Phase::Ended && accion) accion();
        return true;
    };
}

// Pass half the width to be covered: a width of 100 spans from x - 100 to x + 100. The height is
// used as given.
Object botonInvisible(Listener listener, double x, double y, double width, double height, Object group,
                      const std::string& id) {
    // Invisible but touchable: alpha 0.01, never 0. Without a listener it swallows touches.
    Object area = motor::display::newRect(vista::destino(group), x, y, 2 * width, height);
    area.setAlpha(0.01);
    area.setId(id);
    if (listener)
        area.addTouchListener(std::move(listener));
    else
        area.addTouchListener([](const motor::TouchEvent&) {});
    return area;
}

// The pieces go into a group of their own, which is returned, so moving, hiding or removing the
// result affects the whole button.
Object BtnVerdeTexto(double x, double y, Object group, const std::string& id, Listener listener,
                     const std::string& label, double width) {
    Object g = motor::display::newGroup(vista::destino(group));
    auto p = dibujar(x, y, g, label, width, "verde");
    filaCompleta(x, y, g, id, std::move(listener));
    p.label.toFront();
    return g;
}

// Draws straight into the caller's group and returns the rectangle alone: moving or removing the
// result leaves the label and touch area behind.
Object BtnRojoTexto(double x, double y, Object group, const std::string& id, Listener listener,
                    const std::string& label, double width) {
    auto p = dibujar(x, y, group, label, width, "rojo");
    filaCompleta(x, y, group, id, std::move(listener));
    p.label.toFront();
    return p.rect;
}

// Returns the rectangle alone, with the same consequence as in BtnRojoTexto.
Object BtnAmarillaTexto(double x, double y, Object group, const std::string& id, Listener listener,
                        const std::string& label, double width) {
    auto p = dibujar(x, y, group, label, width, "amarillo");
    filaCompleta(x, y, group, id, std::move(listener));
    p.label.toFront();
    return p.rect;
}

Object BtnTexto(double x, double y, Object group, const std::string& id, Listener listener,
                const std::string& label, double width, const std::string& colour) {
    Object g = motor::display::newGroup(vista::destino(group));
    auto p = dibujar(x, y, g, label, width, colour);
    // The touch area covers the button and no more (botonInvisible doubles the width it is given),
    // so two buttons side by side each take their own touches.
    botonInvisible(std::move(listener), x, p.rect.y(), p.rect.width() / 2, p.rect.height(), g, id);
    return g;
}

// Tabs 2 and 0 share the btn_porConfirmar picture. Tab 3 in a state other than "normal" gives
// btn_Confirmado_over.png with a white label; tab 0 in that state keeps the plain picture but
// still gets the white label. No listener is attached, and the label is a separate object from the
// returned image.
Object botonBordeadoPestana(int tab, double x, double y, double width, double height, Object group,
                            const std::string& label, const std::string& state) {
    std::string name = tab == 1 ? "btn_solicitudes" : tab == 3 ? "btn_Confirmado" : "btn_porConfirmar";
    if (tab != 0 && state != "normal") name += "_over";
    Object img = motor::display::newImageRect(vista::destino(group), "Imagenes/" + name + ".png", motor::Directory::Resource, width,
                                              height);
    img.setPosition(x, y);
    motor::display::TextOptions o;
    o.parent = vista::destino(group);
    o.text = label;
    o.font = "Ubuntu-L";
    o.fontSize = 22;
    o.x = x;
    o.y = y;
    Object t = motor::display::newText(o);
    t.setFill(state == "normal" ? Color::rgb255(0, 151, 255) : Color{1, 1, 1, 1});
    return img;
}

namespace {
motor::widgets::ImageButton imagenBoton(Object group, const std::string& file, const std::string& id, double x,
                                        double y, double w, double h, Listener listener) {
    motor::widgets::ImageButtonOptions o;
    o.parent = vista::destino(group);
    o.id = id;
    o.x = x;
    o.y = y;
    o.defaultFile = file;
    o.width = w;
    o.height = h;
    o.onEvent = std::move(listener);
    return motor::widgets::ImageButton::create(o);
}
}  // namespace

// The base is initialised before the member, so boton.object() is read before `boton` is moved
// from. The object is then both the button's group and the holder of its widget.
BotonGenerico::BotonGenerico(motor::widgets::ImageButton boton) : Object(boton.object()), boton_(std::move(boton)) {}

// The widget's width leaves out the group's scale, hence the product. abs keeps it positive for a
// mirrored button: 200 wide at scale -0.5 gives 100.
double BotonGenerico::width() const { return boton_.width() * std::abs(xScale()); }

void BotonGenerico::setWidth(double w) {
    // Changes the horizontal scale alone: for a button 200 wide, setWidth(50) sets it to 0.25 and
    // the height stays. The check avoids dividing by a zero width.
    if (boton_.width() > 0) setScale(w / boton_.width(), yScale());
}

// The button's pictures sit off its origin by (0.5 - anchor) of its size.
double BotonGenerico::anchorX() const {
    if (numChildren() == 0 || boton_.width() <= 0) return 0.5;
    // Solves offset = (0.5 - anchor) * width for the anchor. A picture at x 100 in a button 200
    // wide gives 0, meaning the left edge sits on the origin.
    return 0.5 - child(0).x() / boton_.width();
}

void BotonGenerico::setAnchorX(double ax) {
    // setAnchor takes both axes, so the present vertical anchor is worked out from the picture's
    // offset and passed back unchanged.
    const double ay = numChildren() > 0 && boton_.height() > 0 ? 0.5 - child(0).y() / boton_.height() : 0.5;
    boton_.setAnchor(ax, ay);
}

BotonGenerico BtnGenerico(double x, double y, double scale, Object group, const std::string& imagen,
                          const std::string& id, Listener listener) {
    BotonGenerico b(imagenBoton(group, "Imagenes/" + imagen + ".png", id, x, y, 0, 0, std::move(listener)));
    b.setScale(scale);
    return b;
}

Object BtnGenericoRect(double x, double y, double w, double h, Object group, const std::string& imagen,
                       const std::string& id, Listener listener) {
    return imagenBoton(group, "Imagenes/" + imagen + ".png", id, x, y, w, h, std::move(listener)).object();
}

// All measures derive from `width`: 200 gives a button 60 high and a label in size 18, wrapped at
// 180 and raised by 3. The label is added to `group`, not to the button, so moving the returned
// object doesn't carry it along.
Object BtnGenericoTexto(double x, double y, double width, Object group, const std::string& imagen,
                        const std::string& id, Listener listener, const std::string& label) {
    const double height = 0.3 * width;
    auto b = imagenBoton(group, "Imagenes/" + imagen + ".png", id, x, y, width, height, std::move(listener));
    Object t = txt::textoCentrado2(label, x, y - 0.05 * height, 0.09 * width, group, "", "Ubuntu-L", 0.9 * width, 0);
    t.setFill(1, 1, 1);
    t.setFontSize(t.fontSize() - 0.01 * static_cast<double>(label.size()));
    motor::log::note("BtnGenericoTexto: label drawn");  // the log takes no values, so not its length
    return b.object();
}

Object btn_aceptar(double y, Object group, const std::string& /*target*/) {
    // The target only names where the old flow went: releasing closes the group, nothing more.
    auto b = imagenBoton(group, "Imagenes/btn_aceptar.png", "", 384, y, 0, 0, [group](const motor::TouchEvent& e) mutable {
        if (e.phase == motor::Phase::Ended) {
            motor::log::note("btn_aceptar: Va para el destino");  // the target is code text, not logged
            // The button lies inside this group and goes with it, so the removal comes last.
            group.remove();
        }
    });
    return b.object();
}

Object Cerrar(Listener listener, double x, double y, double width, double height, Object group, const std::string& id) {
    return imagenBoton(group, "Imagenes/fondo_combo_over.png", id, x, y, width, height, std::move(listener)).object();
}

// Note the order of the sizes, height before width, the reverse of botonInvisible. The touch area
// is twice as wide as the frame, so it reaches half a width past each side.
Object boton_textField(Listener listener, double x, double y, double height, double width, double cornerRadius,
                       double strokeWidth, Object group, const std::string& id, const std::string& colour) {
    Object g = motor::display::newGroup(vista::destino(group));
    Object frame = motor::display::newRoundedRect(g, x, y, width, height, cornerRadius);
    frame.setFill(Color{1, 1, 1, 1});
    frame.setStrokeWidth(strokeWidth);
    frame.setStroke(colour == "verde" ? Color::rgb255(43, 165, 151) : Color::rgb255(204, 204, 204));
    botonInvisible(std::move(listener), x, y, width, height, g, id);
    // The shapes are placed at y inside the group, so the group's own position doesn't tell where
    // the field is; callers can read it from this property.
    g.setProp("Y", y);
    return g;
}

}  // namespace button
