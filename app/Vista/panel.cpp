/*
 * Builds backgrounds by three routes: imagenDesdeArriba for stretched pictures, direct rectangle
 * calls for shapes, and botonImagen for pictures that take touches. Each route resolves the group
 * through vista::destino before it creates the object, and no state is kept here. Most touch
 * pictures ask M::handleButtonEvent() for their listener once, while they are being made. The
 * default handler of panel3 works the other way: it looks up the current scroll view at the moment
 * of the drag.
 */
#include "Vista/panel.h"
#include "Vista/destino.h"

#include "Vista/M.h"
#include "Vista/button.h"
#include "fontsize.h"
#include "motor/files/safe_names.h"
#include "motor/widgets/image_button.h"

namespace panel {
namespace {

using motor::Color;
using motor::Object;

// The panels' own table: "grisClaro" is translucent here, unlike the texts' opaque grey.
Color colorPanel(const std::string& nombre) {
    if (nombre == "negro") return Color{0, 0, 0, 1};
    // Channels run from 0 to 255 but alpha from 0 to 1.
    if (nombre == "grisClaro") return Color::rgb255(82, 82, 84, 0.5);
    if (nombre == "verde") return Color::rgb255(43, 165, 151);
    if (nombre == "amarillo") return Color::rgb255(233, 174, 52);
    return Color::rgb255(237, 90, 52);  // "rojo" and any other name
}

// A picture stretched to w x h with its top edge at topY.
Object imagenDesdeArriba(const std::string& archivo, double x, double topY, double w, double h, Object group) {
    Object img = motor::display::newImageRect(vista::destino(group), archivo, motor::Directory::Resource, w, h);
    // Objects are placed by their centre: a top edge at 100 and a height of 60 give y 130.
    img.setPosition(x, topY + h / 2);
    return img;
}

// A picture button that only takes touches (or hands them on, with the shared handler).
Object botonImagen(const std::string& archivo, double x, double y, double w, double h, Object group,
                   const std::string& id, motor::widgets::TouchCallback listener) {
    motor::widgets::ImageButtonOptions o;
    o.parent = vista::destino(group);
    o.id = id;
    o.x = x;
    o.y = y;
    o.defaultFile = archivo;
    o.width = w;
    o.height = h;
    o.onEvent = std::move(listener);
    return motor::widgets::ImageButton::create(o).object();
}

}  // namespace

Object panel_detalle(double x, double topY, double w, Object group) {
    return imagenDesdeArriba("Imagenes/panel_detalle.png", x, topY, w, 2 * w, group);
}

Object PanelInformacion(double x, double topY, double w, Object group) {
    return imagenDesdeArriba("Imagenes/panelInformacion.png", x, topY, w, 0.4 * w, group);
}

Object panelTexto(double x, double y, double w, double h, Object group) {
    Object r = motor::display::newRect(vista::destino(group), x, y, w, h);
    r.setStroke(Color::rgb255(82, 82, 84));
    r.setStrokeWidth(3);
    return r;
}

Object panelGenerico(double x, double y, double w, double h, Object group, const std::string& colour) {
    Object r = motor::display::newRect(vista::destino(group), x, y, w, h);
    r.setFill(colorPanel(colour));
    return r;
}

Object PanelRedondeado(double x, double y, double w, double h, double base, Object group, bool contornoPorDefecto) {
    Object r = motor::display::newRoundedRect(vista::destino(group), x, y, w, h, 0.02 * base);
    // Radius and outline follow base, not the panel's own size: base 100 gives 2 and 0.9.
    r.setStrokeWidth(0.009 * base);
    if (!contornoPorDefecto) r.setStroke(Color::rgb255(204, 204, 204));
    return r;
}

Object panelNotificacion(double x, double y, double w, double h, Object group) {
    Object r = motor::display::newRoundedRect(vista::destino(group), x, y, w, h, 0.2 * fontsize);
    const Color gris = Color::rgb255(231, 231, 231);
    r.setFill(gris);
    // Same colour as the fill, so box and wide outline read as one grey block.
    r.setStroke(gris);
    r.setStrokeWidth(0.5 * fontsize);
    return r;
}

void FondoTransparenteNegativo(double, double x, double y, double w, double h, Object group, const std::string& id) {
    botonImagen("Imagenes/FondoTransparenteNegativo.png", x, y, w, h, group, id, M::handleButtonEvent());
}

Object panel1(double, double x, double y, double w, Object group, const std::string& id) {
    // Only the width loses the 88; the height follows the full w, so w 640 gives 552 x 192, and w
    // must exceed 88.
    return botonImagen("Imagenes/panel1.png", x, y, w - 88, 0.3 * w, group, id, M::handleButtonEvent());
}

void panel2(double, double x, double y, double w, Object group, const std::string& id) {
    botonImagen("Imagenes/panel2.png", x, y, w - 88, 0.3 * w, group, id, M::handleButtonEvent());
}

void Onboarding(double, double x, double y, double w, double h, Object group, const std::string& id,
                const std::string& imagen) {
    // Checked before the name goes into the path; a refused name returns without making a button.
    if (!motor::files::isSafeComponent(imagen)) return;
    botonImagen("Imagenes/" + imagen + ".png", x, y, w, h, group, id, M::handleButtonEvent());
}

void scroller(const motor::TouchEvent& event) {
    // Movement within the threshold is ignored, so an unsteady tap does not become a scroll.
    if (event.phase == motor::Phase::Moved && button::superaUmbral(event)) M::scrollView().takeFocus(event);
}

void panel3(Listener listener, double x, double y, double scale, Object group, const std::string& id) {
    // Both branches are wrapped so the conditional has one type; the listener is tested before it
    // is moved from.
    motor::widgets::TouchCallback cb = listener ? motor::widgets::TouchCallback(std::move(listener))
                                                : motor::widgets::TouchCallback(&scroller);
    // A width and height of 0 ask for the picture's own size, which setScale then multiplies.
    Object b = botonImagen("Imagenes/panel3.png", x, y, 0, 0, group, id, std::move(cb));
    b.setScale(scale);
}

Object fondoCalendario(double x, double, double w, double h, Object group) {
    // No listener is passed, unlike the other picture buttons, and the caller's y is dropped.
    return botonImagen("Imagenes/fondo_calendario.png", x, 0, w, h, group, "", {});
}

}  // namespace panel
