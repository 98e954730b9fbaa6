/*
 * Turns strings and numbers into drawn texts by two routes. The texto functions take style codes:
 * setOptions turns them into font, size, alignment and a centre position, and setColor fills the
 * text once it exists. The named styles have fixed colours and go through crear, which makes the
 * text unplaced; its caller then sets the centre or the edges, the edges from the measured size.
 * In that second route the order is make, shrink where the style does so, then place. Both routes
 * resolve the group with vista::destino.
 */
#include "Vista/txt.h"
#include "Vista/destino.h"

#include <map>

#include "comma_value.h"
#include "motor/stage/screen.h"
#include "propiedades_fuentes.h"
#include "fontsize.h"

namespace txt {
namespace {

using motor::Align;
using motor::Color;
using motor::Object;

double safeW() { return motor::screen::safeWidth(); }

Color gris(double level) { return Color{level, level, level, 1}; }
const Color kGrisTexto = Color::rgb255(81, 81, 81);
const Color kAzul = Color::rgb255(86, 150, 249);
const Color kVerde = Color::rgb255(43, 165, 151);
const Color kNegro{0, 0, 0, 1};
const Color kBlanco{1, 1, 1, 1};

// One text of a fixed style: made, filled and put into its group.
Object crear(const std::string& t, const std::string& font, double size, double width, double height, Align align,
             const Color& fill, Object group, const std::string& id = "") {
    // Sets no position: each caller places the text afterwards, once its real width and height can
    // be measured.
    motor::display::TextOptions o;
    o.parent = vista::destino(group);
    o.text = t;
    o.font = font;
    o.fontSize = size;
    o.width = width;
    o.height = height;
    o.align = align;
    Object text = motor::display::newText(o);
    text.setFill(fill);
    text.setId(id);
    return text;
}

// Positions are centres, so an edge is reached by adding or taking half the measured size: x 20
// and width 100 give 70.
void bordeIzquierdo(Object t, double x) { t.setX(x + t.width() / 2); }
void bordeDerecho(Object t, double x) { t.setX(x - t.width() / 2); }
// Must follow any change of font size, because the height it reads changes with it: y 40 and
// height 30 give 55.
void bordeSuperior(Object t, double y) { t.setY(y + t.height() / 2); }

// Above 50 units tall the size drops to 0.9 of itself, once.
void encoger(Object t, double size) {
    // The limit is in fixed units, not scaled by fontsize. Size 40 becomes 36 and is not measured
    // again, so a long text may stay above 50.
    if (t.height() > 50) t.setFontSize(size * 0.9);
}

Align alineacionDe(const std::string& a) {
    if (a == "left") return Align::Left;
    if (a == "right") return Align::Right;
    return Align::Center;
}

}  // namespace

// Codes are single capitals, matched exactly; an absent or unknown one gives an empty name.
std::string setFont(const Nombre& code) {
    if (!code) return "";
    if (*code == "R") return propiedades::fuente_r;
    if (*code == "M") return propiedades::fuente_m;
    if (*code == "B") return propiedades::fuente_b;
    if (*code == "L") return propiedades::fuente_l;
    return "";
}

double setTam(Opcional code) {
    static const std::map<double, double> factores = {
        {1, 0.40}, {2, 0.43}, {3, 0.36},  {4, 0.80},  {5, 0.30},  {6, 0.60},  {7, 0.50}, {8, 0.53},
        {9, 0.46}, {10, 0.48}, {11, 0.28}, {12, 0.70}, {16, 0.48}};
    if (!code) return 0.10 * fontsize;
    // The match is exact: with fontsize 40, code 4 gives 32, while 14 and 7.5 are not in the table
    // and are used as sizes in units.
    auto it = factores.find(*code);
    if (it == factores.end()) return *code;
    return it->second * fontsize;
}

void setColor(Object text, const Nombre& colour) {
    // Leaving the colour out is not the same as an unknown name: it sets the dark grey.
    if (!colour || *colour == "grisOscuro") return text.setFill(gris(0.3));
    static const std::map<std::string, Color> tabla = {
        {"blanco", kBlanco},
        {"grisClaro", Color::rgb255(82, 82, 84)},
        {"gris", Color::rgb255(166, 165, 170)},
        {"verde", kVerde},
        {"amarillo", Color::rgb255(233, 174, 52)},
        {"007AFF", Color::rgb255(0, 122, 255)},
        {"ED5A34", Color::rgb255(237, 90, 52)},
        {"naranja", Color::rgb255(237, 90, 52)},
    };
    auto it = tabla.find(*colour);
    if (it != tabla.end()) text.setFill(it->second);
    // Any other name sets nothing: the text keeps a new text's white.
}

double setPosicionx(Opcional x, const Nombre& align, double width) {
    // Without x the result is 384 whatever the alignment and width.
    if (!x) return 384;
    // For an aligned text x is the edge of its box: x 20 and width 200 give 120 on the left; x 300
    // gives 200 on the right.
    if (align && *align == "left") return *x + width / 2;
    if (align && *align == "right") return *x - width / 2;
    return *x;
}

Align setAlineacion(const Nombre& align) { return align ? alineacionDe(*align) : Align::Center; }

// Fills the layout options only; texto adds the parent and the colour.
motor::display::TextOptions setOptions(const std::string& t, Opcional x, double y, Opcional width, Opcional height,
                                       const Nombre& align, Opcional sizeCode, const Nombre& fontCode) {
    // The default width also moves an aligned text, since the position is worked out from it: safe
    // width 700 gives 567, and a left edge at 20 a centre of 303.5.
    const double w = width ? *width : 0.81 * safeW();
    motor::display::TextOptions o;
    o.text = t;
    o.font = setFont(fontCode);
    o.fontSize = setTam(sizeCode);
    o.width = w;
    o.height = height ? *height : 0;
    o.align = setAlineacion(align);
    o.x = setPosicionx(x, align, w);
    o.y = y;
    return o;
}

Object texto(const std::string& t, Opcional x, double y, Opcional width, Opcional height, const Nombre& align,
             Opcional sizeCode, const Nombre& fontCode, const Nombre& colour, Object group) {
    auto o = setOptions(t, x, y, width, height, align, sizeCode, fontCode);
    o.parent = vista::destino(group);
    Object text = motor::display::newText(o);
    setColor(text, colour);
    return text;
}

Object texto(double numero, Opcional x, double y, Opcional width, Opcional height, const Nombre& align,
             Opcional sizeCode, const Nombre& fontCode, const Nombre& colour, Object group) {
    // The number becomes text first, so both overloads share one path for layout and colour.
    return texto(textoNumero(numero), x, y, width, height, align, sizeCode, fontCode, colour, group);
}

Object textoCentrado(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                     const std::string& font, double width, double height) {
    Object o = crear(t, font, size, width, height, Align::Center, kGrisTexto, group, id);
    // Shrinking comes before the top edge is set, because bordeSuperior reads the final height.
    encoger(o, size);
    o.setX(x);
    bordeSuperior(o, y);
    return o;
}

Object textoCentrado2(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                      const std::string& font, double width, double height) {
    Object o = crear(t, font, size, width, height, Align::Center, kGrisTexto, group, id);
    encoger(o, size);
    // y is the centre here, where textoCentrado takes it as the top edge.
    o.setPosition(x, y);
    return o;
}

Object textoCentradoBlanco(const std::string& t, double x, double y, double size, Object group,
                           const std::string& id, const std::string& font) {
    // Align::Left only orders the lines inside the text; setPosition centres the block as a whole.
    Object o = crear(t, font, size, 0, 0, Align::Left, kBlanco, group, id);
    o.setPosition(x, y);
    return o;
}

Object textoCentradoAzul(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                         const std::string& font, double width, double height) {
    // Same placing as textoCentrado2, but the size given is kept however tall the text gets.
    Object o = crear(t, font, size, width, height, Align::Center, kAzul, group, id);
    o.setPosition(x, y);
    return o;
}

Object textoAliIzquierda(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                         const std::string& font, double width, double height) {
    Object o = crear(t, font, size, width, height, Align::Left, kGrisTexto, group, id);
    // x is the left edge and y the top; textoAliIzquierda2 takes y as the centre instead.
    bordeIzquierdo(o, x);
    bordeSuperior(o, y);
    return o;
}

Object textoAliIzquierda2(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                          const std::string& font, double width, double height) {
    Object o = crear(t, font, size, width, height, Align::Left, kGrisTexto, group, id);
    bordeIzquierdo(o, x);
    o.setY(y);
    return o;
}

Object textoAliIzquierdaGenerico(const std::string& t, double x, double y, double size, Object group,
                                 const std::string& id, const std::string& font, double width, double height) {
    Object o = crear(t, font, size, width, height, Align::Left, kNegro, group, id);
    bordeIzquierdo(o, x);
    bordeSuperior(o, y);
    return o;
}

// Width stands where the sibling styles take size, and size comes last; both are doubles, so a
// swapped call still compiles.
Object textoAliIzquierdaBlanco(const std::string& t, double x, double y, double width, Object group,
                               const std::string& id, const std::string& font, double size) {
    Object o = crear(t, font, size, width, 0, Align::Left, kBlanco, group, id);
    bordeIzquierdo(o, x);
    bordeSuperior(o, y);
    return o;
}

Object textoAliDerecha(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                       const std::string& font) {
    Object o = crear(t, font, size, 0, 0, Align::Left, kGrisTexto, group, id);
    // The block's right edge lands on x, while several lines inside it still start at its left
    // side.
    bordeDerecho(o, x);
    bordeSuperior(o, y);
    return o;
}

Object textoAliDerecha2(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                        const std::string& font, double width, double height) {
    Object o = crear(t, font, size, width, height, Align::Left, kGrisTexto, group, id);
    // x is the right edge as in textoAliDerecha, but y is the centre, not the top.
    bordeDerecho(o, x);
    o.setY(y);
    return o;
}

Object textoAliDerechaVerde(const std::string& t, double x, double y, double size, Object group,
                            const std::string& id, const std::string& font, double width, double height) {
    Object o = crear(t, font, size, width, height, Align::Left, kVerde, group, id);
    bordeDerecho(o, x);
    o.setY(y);
    return o;
}

// Takes width before group and size last, as textoAliIzquierdaBlanco does.
Object textoAliDerechaBlanco(const std::string& t, double x, double y, double width, Object group,
                             const std::string& id, const std::string& font, double size) {
    Object o = crear(t, font, size, width, 0, Align::Left, kBlanco, group, id);
    bordeDerecho(o, x);
    bordeSuperior(o, y);
    return o;
}

// Returns no handle, so a caller that must change the text later needs textoAliIzquierda, which
// places it the same way.
void textoHistorial(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                    const std::string& font) {
    Object o = crear(t, font, size, 0, 0, Align::Left, kGrisTexto, group, id);
    bordeIzquierdo(o, x);
    bordeSuperior(o, y);
}

void textoHistorialR(const std::string& t, double x, double y, double size, Object group, const std::string& id,
                     const std::string& font) {
    Object o = crear(t, font, size, 0, 0, Align::Left, kGrisTexto, group, id);
    bordeDerecho(o, x);
    bordeSuperior(o, y);
}

namespace {
Object textoCaja(const std::string& t, const std::string& font, double size, double width, double height,
                 const std::string& align, double x, double y, Object group, const Color& fill) {
    // No id is passed, so texts made here carry an empty one; they are placed by their centre and
    // never shrunk.
    Object o = crear(t, font, size, width, height, alineacionDe(align), fill, group);
    o.setPosition(x, y);
    return o;
}
}  // namespace

Object textoOnboarding(const std::string& t, const std::string& font, double size, double width, double height,
                       const std::string& align, double x, double y, Object group) {
    return textoCaja(t, font, size, width, height, align, x, y, group, kBlanco);
}

Object textoOnboardingNegro(const std::string& t, const std::string& font, double size, double width, double height,
                            const std::string& align, double x, double y, Object group) {
    // A 0.4 grey, not the black of textoGenerico.
    return textoCaja(t, font, size, width, height, align, x, y, group, gris(0.4));
}

Object textoGenerico(const std::string& t, const std::string& font, double size, double width, double height,
                     const std::string& align, double x, double y, Object group) {
    return textoCaja(t, font, size, width, height, align, x, y, group, kNegro);
}

}  // namespace txt
