// Shapes and lines of the icon toolkit: row and field frames, panels, discs, separators, the
// forward chevron and the boxes of the verification-code entry.
#include <cmath>

#include "Vista/icono.h"
#include "Vista/destino.h"
#include "Vista/txt.h"
#include "fontsize.h"

namespace icono {
namespace {

using motor::Color;
using motor::Object;

// The hexadecimal colour names used below match these values: 237, 90, 52 is ED5A34, and
// kAmarillo's 233, 174, 52 is E9AE34.
const Color kRojoNaranja = Color::rgb255(237, 90, 52);
const Color kVerde = Color::rgb255(43, 165, 151);
const Color kAmarillo = Color::rgb255(233, 174, 52);
const Color kGrisClaro = Color::rgb255(216, 216, 216);
const Color kGrisCampo = Color::rgb255(150, 150, 153);
const Color kGrisOscuro = Color::rgb255(81, 81, 81);
const Color kBlanco{1, 1, 1, 1};
const Color kNegro{0, 0, 0, 1};

// Works on a copy, so the shared constants keep their own alpha.
Color conAlpha(Color c, double a) {
    c.a = a;
    return c;
}

// The common base of the rectangular shapes. Outline comes before fill in the arguments, and
// leaving the fill out gives opaque white.
Object rectangulo(Object group, double x, double y, double w, double h, double r, double strokeWidth,
                  const Color& stroke, const Color& fill = kBlanco) {
    Object rect = motor::display::newRoundedRect(vista::destino(group), x, y, w, h, r);
    rect.setFill(fill);
    rect.setStroke(stroke);
    rect.setStrokeWidth(strokeWidth);
    return rect;
}

Object trazo(Object group, double x1, double y1, double x2, double y2, const Color& colour) {
    Object line = motor::display::newLine(vista::destino(group), x1, y1, x2, y2);
    line.setStrokeWidth(2);
    line.setStroke(colour);
    return line;
}

// These names belong to frame outlines and do not match the constants: "grisClaro" is 82, 82, 84
// here, far darker than kGrisClaro, and "verde" is half transparent.
Color colorMarco(const std::string& name) {
    if (name == "negro") return kNegro;
    if (name == "grisClaro") return Color::rgb255(82, 82, 84);
    if (name == "verde") return conAlpha(kVerde, 0.5);
    if (name == "ED5A34") return conAlpha(kRojoNaranja, 0.5);
    if (name == "grisClaroL") return Color::rgb255(230, 230, 230, 0.5);
    if (name == "crema") return Color::rgb255(243, 242, 241, 0.5);
    return kRojoNaranja;
}

// Unlike in colorMarco, "verde" is opaque here and "verdeClaro" is the half-transparent one, so a
// name cannot be moved between the two functions without changing the look.
Color colorCirculo(const std::string& name) {
    if (name == "rojoClaro") return conAlpha(kRojoNaranja, 0.5);
    if (name == "rojo") return kRojoNaranja;
    if (name == "verdeClaro") return conAlpha(kVerde, 0.5);
    if (name == "verde") return kVerde;
    if (name == "E9AE34") return kAmarillo;
    if (name == "E6E6E6") return Color::rgb255(230, 230, 230);
    return kBlanco;
}

}  // namespace

Object RectanguloRedondeadoRojo(double x, double y, Object g) {
    return rectangulo(g, x, y, 8.5 * fontsize, 1.1 * fontsize, 5, 2, kRojoNaranja);
}

Object RectanguloRedondeadoVerde(double x, double y, Object g) {
    return rectangulo(g, x, y, 8.5 * fontsize, 1.1 * fontsize, 4, 3, kVerde);
}

Object RectanguloRedondeadoGenerico(double x, double y, double w, double h, double r, const std::string& colour,
                                    Object g) {
    return rectangulo(g, x, y, w, h, r, 2, colorMarco(colour));
}

// Outline and fill share one colour, so the result reads as a solid tile with no visible border.
Object iconoCuadradoRedondeado(double x, double y, double size, double r, Object g) {
    return rectangulo(g, x, y, size, size, r, 3, kGrisClaro, kGrisClaro);
}

void iconoCuadradoVerde(double x, double y, double w, double h, Object g, const std::string& text) {
    Object marco = rectangulo(g, x, y, w, h, 5, 10, kVerde, Color::rgb255(80, 80, 80));
    // Only the frame is faded. The label is a separate object drawn afterwards into the same
    // group, so it keeps its full strength and lies on top.
    marco.setAlpha(0.3);
    // The label is placed from the row's right edge, inset by 0.4 x fontsize. With x = 200, w =
    // 400 and fontsize 50 that is 400 - 20 = 380, and its y is 40 above the row's centre.
    txt::textoAliDerechaVerde(text, x + w / 2 - 0.4 * fontsize, y - 0.8 * fontsize, 0.4 * fontsize, g, "",
                              "Ubuntu-M");
}

Object iconoCirculoGris(double x, double y, double radius, Object g) {
    Object disc = motor::display::newCircle(vista::destino(g), x, y, radius);
    disc.setFill(kGrisClaro);
    disc.setStroke(kGrisClaro);
    return disc;
}

Object BottonCircle(double x, double y, double w, double h, double radius, Object g, const std::string& colour) {
    Object disc = motor::display::newCircle(vista::destino(g), x, y, radius);
    // The final size comes from w and h, so unequal values turn the circle into an ellipse; radius
    // only sets the shape it starts from.
    disc.setSize(w, h);
    disc.setFill(colorCirculo(colour));
    return disc;
}

// The card's outline is as white as its fill: the panel reads as one white surface on its shadow.
Object panelBlanco(double x, double y, double w, double h, Object g) {
    return rectangulo(g, x, y, w, h, 5, 3, kBlanco);
}

// The image is 0.18 x fontsize larger than the panel and shifted 0.05 right and down. At fontsize
// 100 it shows 9 + 5 = 14 beyond the right and bottom edges but only 9 - 5 = 4 at the left and
// top. Draw it before its panel, or it will cover it.
Object sombra(double x, double y, double w, double h, Object g) {
    Object img = motor::display::newImageRect(vista::destino(g), "Imagenes/sombra.png", motor::Directory::Resource,
                                              w + 0.18 * fontsize, h + 0.18 * fontsize);
    img.setPosition(x + 0.05 * fontsize, y + 0.05 * fontsize);
    return img;
}

Object linea(double x1, double y1, double x2, double y2, Object g) { return trazo(g, x1, y1, x2, y2, kGrisOscuro); }

// A name other than "3F3F3F" keeps the separators' dark grey, so the line never disappears on
// the white dialogs it divides.
Object lineaColor(double x1, double y1, double x2, double y2, Object g, const std::string& colour) {
    return trazo(g, x1, y1, x2, y2, colour == "3F3F3F" ? Color::rgb255(63, 63, 63) : kGrisOscuro);
}

// Drawn as one line of three points: upper open end, tip, lower open end. At fontsize 100 it is 60
// high and about 29.7 wide, so it runs from (x - 14.85, y - 30) to (x + 14.85, y) and back to (x -
// 14.85, y + 30).
Object icono_Flecha_siguiente(double x, double y, double, Object g) {
    const double fondo = std::sqrt(3.0) * 0.6 / 3.5 * fontsize;  // from the open ends to the tip
    const double alto = 0.6 * fontsize;
    const double izquierda = x - fondo / 2;
    Object chevron = motor::display::newLine(vista::destino(g), izquierda, y - alto / 2, x + fondo / 2, y);
    // Appended points count from the line's first point, so (0, alto) lands straight below the
    // upper end; screen coordinates here would throw the shape off.
    chevron.append(0, alto);  // the lower open end, in the line's own coordinates
    chevron.setStroke(kRojoNaranja);
    chevron.setStrokeWidth(4);
    return chevron;
}

Object CheckOff(double x, double y, double size, Object g) {
    return rectangulo(g, x, y, size, size, 0.1 * fontsize, 0.05 * fontsize, kGrisCampo);
}

Object rectangleBorderWhite(double x, double y, double w, double h, Object g, double strokeWidth, double r) {
    // Only negative values pick the default; a radius of 0 is kept and gives square corners.
    if (r < 0) r = 0.2 * fontsize;
    // The fill is half-transparent white and the outline nearly invisible, so what lies behind
    // shows through.
    return rectangulo(g, x, y, w, h, r, strokeWidth, conAlpha(kBlanco, 0.05), conAlpha(kBlanco, 0.5));
}

// The box is side x side; the unnamed third number has no effect.
Object rectangleCode(double x, double y, double, Object g, double side) {
    return rectangulo(g, x, y, side, side, 0.1 * fontsize, 0.045 * fontsize, kNegro);
}

}  // namespace icono
