/*
 * Builds a sample home screen out of display objects: title bar, greeting, shift card, font
 * samples, clipped landscape, status dots and a button that counts its taps. One measurement of
 * the screen, taken at the start, is passed to the drawing helpers, which size nearly everything
 * in its layout unit. The builder stacks the sections from the top with a running y, while the
 * button and its status line hang from the bottom edge. Everything goes into one group that is
 * returned to the caller. Nothing recomputes the layout afterwards, so a change of screen size
 * needs a new build.
 */
#include "demo/escena_demo.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "motor/scene/display.h"
#include "motor/stage/screen.h"

namespace demo {
namespace {

namespace display = motor::display;
using motor::Align;
using motor::Color;
using motor::Object;

const Color kTeal = Color::rgb255(0x2B, 0xA5, 0x97);
const Color kTealClaro = Color::rgb255(0xD5, 0xEF, 0xEC);
const Color kFondo = Color::rgb255(0xF4, 0xF6, 0xF6);
// Direct initialisation takes channels from 0 to 1, whereas rgb255 takes them from 0 to 255.
const Color kBlanco{1, 1, 1, 1};
const Color kTextoOscuro = Color::rgb255(0x33, 0x33, 0x33);
const Color kTextoGris = Color::rgb255(0x80, 0x80, 0x80);
const Color kBorde = Color::rgb255(0xDD, 0xDD, 0xDD);
const Color kNaranja = Color::rgb255(0xED, 0x5A, 0x34);
const Color kVerde = Color::rgb255(0x3C, 0xB3, 0x71);
const Color kGrisClaro = Color::rgb255(0xC8, 0xC8, 0xC8);

// The screen's frame of reference: the safe part of the visible area and one layout unit that
// fits both its width and its height, so the whole sample shows on every profile.
struct Marco {
    double izquierda = 0;
    double arriba = 0;       // below the status bar and the notch
    double abajo = 0;
    double ancho = 0;
    double unidad = 0;
    // Half of the 768-unit stage width until marco() replaces it with the middle of the safe area,
    // which moves off 384 when the side insets differ.
    double centroX = 384;
};

Marco marco() {
    const auto in = motor::screen::safeInsets();
    Marco m;
    m.izquierda = motor::screen::originX() + in.left;
    m.arriba = motor::screen::originY() + in.top;
    m.abajo = motor::screen::originY() + motor::screen::visibleHeight() - in.bottom;
    m.ancho = motor::screen::safeWidth();
    // The smaller quotient wins, so 10 units always fit across and 14 down. A safe area of 768 x
    // 1024 gives min(76.8, 73.1) = 73.1, limited by height; one of 768 x 1500 gives 76.8, limited
    // by width.
    m.unidad = std::min(m.ancho / 10, motor::screen::safeHeight() / 14);
    m.centroX = m.izquierda + m.ancho / 2;
    return m;
}

// The colour is applied after creation because the options filled in here carry none. The object
// is returned so that callers can set an id or move the anchor.
Object texto(Object grupo, const std::string& t, const std::string& fuente, double tamano, Color color, double x,
             double y, Align alineacion = Align::Center, double anchoCaja = 0) {
    motor::display::TextOptions o;
    o.parent = grupo;
    o.text = t;
    o.font = fuente;
    o.fontSize = tamano;
    o.width = anchoCaja;
    o.align = alineacion;
    o.x = x;
    o.y = y;
    Object obj = display::newText(o);
    obj.setFill(color);
    return obj;
}

// A text whose left edge sits at x (texts are placed by their centre).
Object textoIzquierda(Object grupo, const std::string& t, const std::string& fuente, double tamano, Color color,
                      double x, double y) {
    Object obj = texto(grupo, t, fuente, tamano, color, x, y, Align::Left);
    obj.setAnchorX(0);
    // The x given at creation was for the default anchor; setting it again after the anchor change
    // makes x the left edge itself.
    obj.setX(x);
    return obj;
}

// Mirror of textoIzquierda: x is the right edge, so amounts of different lengths end on the same
// vertical line.
Object textoDerecha(Object grupo, const std::string& t, const std::string& fuente, double tamano, Color color,
                    double x, double y) {
    Object obj = texto(grupo, t, fuente, tamano, color, x, y, Align::Right);
    obj.setAnchorX(1);
    obj.setX(x);
    return obj;
}

// Ten vertices around the origin, 36 degrees apart, alternate between the full radius and 0.45 of
// it, which gives five points. The angle starts at -90 degrees and y grows downwards, so the first
// point faces up. With radius 10 the list begins (0, -10), (2.65, -3.64).
std::vector<motor::Point> estrella(double radio) {
    std::vector<motor::Point> puntos;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? radio : radio * 0.45;
        const double a = -M_PI / 2 + i * M_PI / 5;
        puntos.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return puntos;
}

// A picture counts as present only when its size can be read and neither side is zero; avatar()
// relies on this to choose its fallback.
bool existe(const char* imagen) {
    const auto tamano = display::imageSize(imagen);
    return tamano && tamano->width > 0 && tamano->height > 0;
}

// A round picture of the business, or a plain circle in the teal when the image is missing.
void avatar(Object g, const char* imagen, double x, double y, double radio, const std::string& iniciales) {
    if (existe(imagen)) {
        display::newImageCircle(g, imagen, motor::Directory::Resource, x, y, radio);
        return;
    }
    Object c = display::newCircle(g, x, y, radio);
    c.setFill(kTeal);
    // The initials appear only in the fallback; their size follows the radius, so they fit the
    // circle at any scale.
    texto(g, iniciales, "Ubuntu-B", 0.72 * radio, kBlanco, x, y);
}

void barraTitulo(Object g, const Marco& m) {
    const double alto = 1.2 * m.unidad;
    const double arribaVisible = motor::screen::originY();
    const double fondoBarra = m.arriba + alto;
    // The teal runs under the status bar too, as on the phones.
    Object barra = display::newRect(g, 384, (arribaVisible + fondoBarra) / 2, 768, fondoBarra - arribaVisible);
    // The rectangle is placed by its centre, hence the mean of its two edges. With a visible top
    // of -100, a safe top of -40 and a unit of 70, the bar ends at 44, is 144 tall and is centred
    // at -28. The title is centred in the lower 84 only, clear of the status bar.
    barra.setFill(kTeal);
    barra.setId("barra-titulo");
    texto(g, "Obrix", "Ubuntu-B", 0.62 * m.unidad, kBlanco, m.centroX, m.arriba + alto / 2).setId("titulo");
}

void saludo(Object g, const Marco& m, double y) {
    const double x = m.izquierda + 0.5 * m.unidad;
    textoIzquierda(g, "Hola, Andrea", "Ubuntu-M", 0.55 * m.unidad, kTextoOscuro, x, y);
    textoIzquierda(g, "Estos son tus turnos de hoy", "Ubuntu-L", 0.38 * m.unidad, kTextoGris, x, y + 0.62 * m.unidad);
}

void tarjetaTurno(Object g, const Marco& m, double arriba) {
    const double u = m.unidad;
    const double ancho = m.ancho - u;
    const double alto = 3.3 * u;
    Object tarjeta = display::newGroup(g);
    tarjeta.setId("tarjeta-turno");
    // The group's origin is the card's top left corner, so everything below is in card coordinates
    // and moves with it.
    tarjeta.setPosition(m.izquierda + 0.5 * u, arriba);

    // Added before the card's face and shifted by 0.04 units right and 0.08 down, so only a thin
    // edge shows at the right and bottom.
    Object sombra = display::newRoundedRect(tarjeta, ancho / 2 + 0.04 * u, alto / 2 + 0.08 * u, ancho, alto, 0.25 * u);
    sombra.setFill(Color{0, 0, 0, 0.06});
    Object fondo = display::newRoundedRect(tarjeta, ancho / 2, alto / 2, ancho, alto, 0.25 * u);
    fondo.setFill(kBlanco);
    fondo.setStroke(kBorde);
    fondo.setStrokeWidth(1);

    avatar(tarjeta, "Imagenes/avatar_Restaurante.png", 0.95 * u, 0.95 * u, 0.58 * u, "RS");

    const double xTexto = 1.85 * u;
    textoIzquierda(tarjeta, "Mesero", "Ubuntu-B", 0.42 * u, kTextoOscuro, xTexto, 0.62 * u);
    textoIzquierda(tarjeta, "Restaurante La Setenta", "Ubuntu-R", 0.34 * u, kTextoOscuro, xTexto, 1.08 * u);
    textoIzquierda(tarjeta, "7:00 a. m. - 3:00 p. m.", "Ubuntu-L", 0.32 * u, kTextoGris, xTexto, 1.48 * u);

    Object separador = display::newLine(tarjeta, 0.4 * u, 2.05 * u, ancho - 0.4 * u, 2.05 * u);
    separador.setStroke(kBorde);
    separador.setStrokeWidth(1.5);

    for (int i = 0; i < 5; ++i) {
        // Centres run from 0.65 to 2.65 units in steps of 0.5; with a radius of 0.22 that leaves
        // at least 0.06 between neighbours. The first four are filled, the fifth is grey.
        Object e = display::newPolygon(tarjeta, 0.65 * u + i * 0.5 * u, 2.68 * u, estrella(0.22 * u));
        e.setFill(i < 4 ? kNaranja : kGrisClaro);
    }
    textoDerecha(tarjeta, "$85,000", "Ubuntu-M", 0.46 * u, kTeal, ancho - 0.4 * u, 2.68 * u);
}

void pesosDeLetra(Object g, const Marco& m, double arriba) {
    const double u = m.unidad;
    const double x = m.izquierda + 0.5 * u;
    const struct {
        const char* fuente;
        const char* muestra;
    } filas[] = {{"Ubuntu-L", "Ubuntu Light"}, {"Ubuntu-R", "Ubuntu Regular"}, {"Ubuntu-M", "Ubuntu Medium"},
                 {"Ubuntu-B", "Ubuntu Bold"}};
    // Four rows at 0.3, 0.92, 1.54 and 2.16 units stay within the 2.3-unit height of the landscape
    // drawn beside them; a fifth would run past it.
    double y = arriba + 0.3 * u;
    for (const auto& f : filas) {
        textoIzquierda(g, f.muestra, f.fuente, 0.4 * u, kTextoOscuro, x, y);
        y += 0.62 * u;
    }
}

// A small landscape of shapes in a clipping frame: polygons, a circle and the clip at work.
void paisaje(Object g, const Marco& m, double arriba) {
    const double u = m.unidad;
    const double ancho = 0.44 * m.ancho;
    const double alto = 2.3 * u;
    Object marcoPaisaje = display::newGroup(g);
    marcoPaisaje.setId("paisaje-demo");
    marcoPaisaje.setPosition(m.izquierda + m.ancho - 0.5 * u - ancho, arriba);
    // The hills reach from -0.1 to 1.1 of the width so that their slopes run past the frame;
    // without the clip they would spill over the neighbouring content.
    marcoPaisaje.setClip(ancho, alto);

    Object cielo = display::newRoundedRect(marcoPaisaje, ancho / 2, alto / 2, ancho, alto, 0.25 * u);
    cielo.setFill(kTealClaro);
    Object sol = display::newCircle(marcoPaisaje, ancho * 0.75, alto * 0.3, 0.35 * u);
    sol.setFill(kNaranja);
    // Both polygons have their origin on the frame's bottom edge, so heights are negative. The far
    // peak rises to 0.92 units from the top and the sun reaches down to 1.04, so this hill, added
    // later, covers the sun's lower rim.
    Object lejos = display::newPolygon(marcoPaisaje, 0, alto,
                                       {{0, 0}, {ancho * 0.2, -alto * 0.45}, {ancho * 0.45, -alto * 0.2},
                                        {ancho * 0.75, -alto * 0.6}, {ancho * 1.1, 0}});
    lejos.setFill(Color::rgb255(0x8F, 0xD3, 0xCA));
    Object cerca = display::newPolygon(marcoPaisaje, 0, alto,
                                       {{-ancho * 0.1, 0}, {ancho * 0.35, -alto * 0.55}, {ancho * 0.6, -alto * 0.25},
                                        {ancho * 0.8, -alto * 0.4}, {ancho * 1.1, 0}});
    cerca.setFill(kTeal);
}

// Two rows of the coming shifts, drawn where the screen is tall enough for them.
void proximosTurnos(Object g, const Marco& m, double arriba) {
    const double u = m.unidad;
    const double x = m.izquierda + 0.5 * u;
    textoIzquierda(g, "Próximos turnos", "Ubuntu-M", 0.42 * u, kTextoOscuro, x, arriba + 0.3 * u);
    const struct {
        const char* iniciales;
        const char* rol;
        const char* cuando;
        const char* pago;
    } filas[] = {{"CC", "Barista - Café Central", "Mañana, 6:00 a. m.", "$70,000"},
                 {"HP", "Aseo - Hotel del Parque", "Viernes, 2:00 p. m.", "$64,500"}};
    // Row centres at 1.25 and 2.55 units with a height of 1.1 put the last bottom edge at 3.1,
    // inside the 3.4 units construir() demands before calling this.
    double y = arriba + 1.25 * u;
    for (const auto& f : filas) {
        Object fila = display::newRoundedRect(g, m.centroX, y, m.ancho - u, 1.1 * u, 0.2 * u);
        fila.setFill(kBlanco);
        fila.setStroke(kBorde);
        fila.setStrokeWidth(1);
        Object inicial = display::newCircle(g, x + 0.55 * u, y, 0.36 * u);
        inicial.setFill(kTeal);
        texto(g, f.iniciales, "Ubuntu-B", 0.26 * u, kBlanco, x + 0.55 * u, y);
        textoIzquierda(g, f.rol, "Ubuntu-R", 0.34 * u, kTextoOscuro, x + 1.1 * u, y - 0.2 * u);
        textoIzquierda(g, f.cuando, "Ubuntu-L", 0.3 * u, kTextoGris, x + 1.1 * u, y + 0.22 * u);
        textoDerecha(g, f.pago, "Ubuntu-M", 0.36 * u, kTeal, m.izquierda + m.ancho - 0.8 * u, y);
        y += 1.3 * u;
    }
}

void puntosDeEstado(Object g, const Marco& m, double y) {
    const double u = m.unidad;
    const struct {
        const char* etiqueta;
        Color color;
    } estados[] = {{"Solicitudes", kNaranja}, {"En espera", kGrisClaro}, {"Confirmados", kVerde}};
    // Three equal columns between the half-unit margins: in a safe width of 10 units each is 3
    // wide, with dots at 0.75, 3.75 and 6.75 from the left.
    const double paso = (m.ancho - u) / 3;
    for (int i = 0; i < 3; ++i) {
        const double x = m.izquierda + 0.5 * u + i * paso + 0.25 * u;
        Object punto = display::newCircle(g, x, y, 0.16 * u);
        punto.setFill(estados[i].color);
        textoIzquierda(g, estados[i].etiqueta, "Ubuntu-R", 0.32 * u, kTextoOscuro, x + 0.3 * u, y);
    }
}

void boton(Object g, const Marco& m) {
    const double u = m.unidad;
    const double ancho = m.ancho - 2 * u;
    const double alto = 1.1 * u;
    // Measured from the bottom edge: the button spans 0.5 to 1.6 units above it and the status
    // line is centred at 2.15, independent of how far the sections above reach.
    const double y = m.abajo - 0.5 * u - alto / 2;

    Object estado = texto(g, textoEstado(0), "Ubuntu-R", 0.4 * u, kTextoOscuro, m.centroX, y - alto / 2 - 0.55 * u);
    estado.setId(kIdEstado);

    Object fondo = display::newRoundedRect(g, m.centroX, y, ancho, alto, alto / 2);
    fondo.setFill(kTeal);
    fondo.setId(kIdBoton);
    texto(g, kTextoBoton, "Ubuntu-M", 0.45 * u, kBlanco, m.centroX, y);

    // The count must outlive this function, so the tap listener holds it through a shared pointer.
    // Each built scene has its own count, starting at 0.
    auto toques = std::make_shared<int>(0);
    // Pressed look while the finger is down; the tap itself counts.
    fondo.addTouchListener([fondo](const motor::TouchEvent& e) mutable {
        // Every phase other than Began and Moved restores full opacity, so the button does not
        // stay dimmed after the finger lifts.
        fondo.setAlpha(e.phase == motor::Phase::Began || e.phase == motor::Phase::Moved ? 0.8 : 1.0);
        return true;
    });
    fondo.addTapListener([estado, toques](const motor::TapEvent&) mutable {
        // Incremented before the text is made: the first tap shows "Toques: 1".
        estado.setText(textoEstado(++*toques));
        return true;
    });
}

}  // namespace

// Both the initial label and each tap's update use this one format, so the two cannot drift apart.
std::string textoEstado(int toques) { return "Toques: " + std::to_string(toques); }

Object construir() {
    const Marco m = marco();
    const double u = m.unidad;
    Object g = display::newGroup();
    g.setId("escena-demo");

    Object fondo = display::newRect(g, 384, 512, 768, 1024);
    // The backdrop is added first so that all later sections lie over it.
    fondo.setFill(kFondo);

    barraTitulo(g, m);
    // Each step must match the height its section draws. From the safe top, in units: greeting at
    // 1.95, card at 3.3, fonts and landscape at 7.05, dots at 9.95, and y ends at 10.65.
    double y = m.arriba + 1.2 * u + 0.75 * u;
    saludo(g, m, y);
    y += 1.35 * u;
    tarjetaTurno(g, m, y);
    y += 3.3 * u + 0.45 * u;
    pesosDeLetra(g, m, y);
    paisaje(g, m, y);
    y += 2.3 * u + 0.6 * u;
    puntosDeEstado(g, m, y);
    y += 0.7 * u;
    // Room left above the status line and the button (2.7 units from the bottom edge)?
    if (m.abajo - 2.9 * u - y >= 3.4 * u) proximosTurnos(g, m, y);
    // The optional rows above need about 16.95 units of safe height (10.65 + 2.9 + 3.4). When
    // height sets the unit there are just 14, so they appear only on screens whose safe area is
    // about 1.7 times as tall as wide, or more.
    boton(g, m);
    return g;
}

}  // namespace demo
