/*
 * Builds the home's controls into one group and fills in what the worker's record supplies.
 * dibujarElementos has to run first: it stores the handles in the Controles it is given and the
 * reference positions in medidas, which the later fills rely on. Positions are derived in chains,
 * from the title bar to the photo, name, area and stars, and from the switch down through the
 * price to the hours, so moving one element shifts those after it. The stars and the banner have
 * groups of their own, removed and rebuilt at each fill.
 */
#include "menu_trab_prin/dibujo.h"

#include <algorithm>
#include <cmath>

#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "comma_value.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "menu_trab_prin/contadores.h"
#include "menu_trab_prin/menu.h"
#include "motor/codec/numbers.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace menu_trab_prin {
namespace {

using motor::Color;
using motor::Object;

// Written only by dibujarElementos and overwritten by each drawing; all zeros before the first.
Geometria medidas;

const Color kBlanco{1, 1, 1, 1};
const Color kGris = Color::rgb255(110, 110, 110);  // every text of the right-hand column

Object texto(Object grupo, const std::string& t, const std::string& fuente, double tam, double x, double y,
             const Color& color) {
    motor::display::TextOptions o;
    o.parent = grupo;
    o.text = t;
    o.font = fuente;
    o.fontSize = tam;
    o.align = motor::Align::Center;
    o.x = x;
    o.y = y;
    Object obj = motor::display::newText(o);
    obj.setFill(color);
    return obj;
}

// The centre of the lower line of a two-line text.
double ultimaLinea(const Object& o) { return o.y() + o.height() / 4; }

// A tab: its picture, its label under it and a touch area over the picture.
Object pestana(Object grupo, const std::string& imagen, double x, const std::string& etiqueta,
               const std::string& id, motor::TouchListener alSoltar) {
    // The picture's centre; the label's centre lies 50 units lower, at 17 above the bottom edge.
    const double y = limites::bottom() - 67;
    Object dibujo = icono::icono_generico(x, y, 0.4, grupo, imagen);
    texto(grupo, etiqueta, propiedades::fuente_l, 20, x, limites::bottom() - 17, kGris);
    // The touch area doubles the width it is given: twice the picture's width in all.
    button::botonInvisible(std::move(alSoltar), x, y, dibujo.width(), 100, grupo, id);
    return dibujo;
}

Object imagenCentrada(Object grupo, const std::string& archivo, double escala, double x, double y) {
    Object img = motor::display::newImage(grupo, archivo);
    img.setScale(escala);
    img.setPosition(x, y);
    return img;
}

}  // namespace

const Geometria& geometria() { return medidas; }

void dibujarElementos(Controles& c) {
    Object g = c.grupo;
    const double L = limites::left();
    const double R = limites::right();

    Object barra = M::fondoBarraMenu("", g);
    navbar = barra;
    // Drawn after the header's full background picture, which would otherwise cover it.
    barraInferior(g);

    // Set before the menu button, logo and photo are placed, since all of them are positioned from
    // these values. The lower edge is the centre plus half the height.
    medidas.barraY = barra.y();
    medidas.barraAbajo = barra.y() + barra.height() / 2;
    const double alto = barra.height();

    c.btn_menu = crearBotonMenu(g, medidas.barraY);
    c.btn_menu.setEnabled(false);

    imagenCentrada(g, "Imagenes/logoobrix2.png", 0.3, propiedades::centerX, medidas.barraY);

    motor::widgets::ImageButtonOptions foto;
    foto.parent = g;
    foto.id = "btn_subirfoto";
    foto.x = L + 3.5 * fontsize;
    foto.y = medidas.barraY + 3.8 * alto;
    foto.defaultFile = "Imagenes/btn_subirfoto.png";
    foto.onEvent = ingresar_perfil;
    auto botonFoto = motor::widgets::ImageButton::create(foto);
    botonFoto.object().setScale(0.95);
    botonFoto.object().setAlpha(0.008);  // nearly transparent, still touchable
    btn_subirfoto = botonFoto.object();

    medidas.fotoX = L + 3.1 * fontsize;
    medidas.fotoY = medidas.barraY + 4.6 * alto;
    medidas.fotoLado = 4 * fontsize;
    iconoAgregar = icono::IconoAgregarFoto(medidas.fotoX, medidas.fotoY, medidas.fotoLado, g);

    // The placeholder reaches half its side below its centre, so 0.8 of the side puts the name's
    // centre 0.3 of a side under its lower edge.
    c.nombre = texto(g, "", propiedades::fuente_b, 24, medidas.fotoX, medidas.fotoY + 0.8 * medidas.fotoLado, kBlanco);
    // A first position only, taken from the height of a still empty name; mostrarTrabajador sets
    // it again once the name is known.
    c.area = texto(g, "", propiedades::fuente_l, 22, medidas.fotoX, c.nombre.y() + 1.2 * c.nombre.height(), kBlanco);

    btn_turnos = pestana(g, "btn_turnos", R - 80, "Turnos", "turnos", handleButtonEvent);
    btn_horarios = pestana(g, "btn_horarios", propiedades::centerX, "Horarios disponibles", "horarios", ver_horarios);
    btn_ofertas = pestana(g, "icono_lupa", L + 80, "Ofertas", "ofertas", ver_ofertas);

    c.insignia = propiedades::crear_boton("insignia", "icono_onoff", R - 80, medidas.barraY, g);
    c.insignia.setScale(0.5);
    c.insignia.setVisible(false);

    // The emergency switch, drawn off.
    const double sx = R - 100;
    // The switch and all the texts of the column share sx; everything below is measured from sy.
    const double sy = propiedades::centerY - 100;
    imagenCentrada(g, "Imagenes/mask_on_off.png", 0.5, sx, sy);
    c.interruptorFondo = imagenCentrada(g, "Imagenes/fondo_on_off.png", 0.5, sx, sy);
    c.interruptorFondo.setVisible(false);
    // The x given here is the off position: the counters read it from the knob before its first
    // move and reckon the on position from it. Changing it moves both ends.
    c.interruptorPerilla = imagenCentrada(g, "Imagenes/btn_on_off.png", 0.5, sx, sy);
    propiedades::crear_fondo_boton(cambiar_estado, 150, sx, sy, g).setId("interruptor");

    motor::widgets::ImageButtonOptions campana;
    campana.parent = g;
    campana.id = "campana";
    campana.x = R - 60;
    campana.y = medidas.barraY;
    campana.defaultFile = "Imagenes/btn_campana.png";
    campana.width = 45;
    campana.height = 45;
    campana.onEvent = ver_notificaciones;
    c.campana = motor::widgets::ImageButton::create(campana);
    c.campana.object().setScale(0.75);

    Object etiqueta = texto(g, "Activo a turno\nde emergencia", propiedades::fuente_l, 24, sx, sy + 80, kGris);

    // The column reads line by line: each value stands its distance below the last line of the
    // two-line text above it, and each caption's first line its distance below the value.
    c.precio = texto(g, "$0", propiedades::fuente_b, 24, sx, ultimaLinea(etiqueta) + 60, kGris);
    Object leyendaPrecio = texto(g, "Tu precio por\nhora actual", propiedades::fuente_l, 24, sx, 0, kGris);
    // Placed only now because the caption's own height is needed. With the price at 375 and a
    // caption 60 high, the centre goes to 375 + 40 + 15 = 430, which puts its first line at 415,
    // 40 below the price.
    leyendaPrecio.setY(c.precio.y() + 40 + leyendaPrecio.height() / 4);
    // Centred between the price and its caption, so that a touch on either one counts.
    propiedades::crear_fondo_boton(configurar_precio_perfil, 120, sx, (c.precio.y() + leyendaPrecio.y()) / 2, g);

    c.horas = texto(g, "0", propiedades::fuente_b, 24, sx, ultimaLinea(leyendaPrecio) + 60, kGris);
    Object leyendaHoras = texto(g, "Horas\ntrabajadas", propiedades::fuente_l, 24, sx, 0, kGris);
    leyendaHoras.setY(c.horas.y() + 30 + leyendaHoras.height() / 4);
    button::botonInvisible(ir_historial, sx, (c.horas.y() + leyendaHoras.y()) / 2, leyendaHoras.width(),
                           1.7 * leyendaHoras.height(), g, "horas");
}

// The number is parsed only as a test; comma_value gets the original text, not the parsed value.
std::string textoPrecio(const std::string& valorHora) {
    if (!motor::codec::numberFromText(valorHora)) return "$0";
    return "$" + comma_value(valorHora);
}

void mostrarTrabajador(const std::string& nombre, const std::string& area, const std::string& valorHora) {
    Controles& c = controles();
    c.nombre.setText(nombre);
    c.area.setText(area);
    // The name's height may change with its font's line; the area stays 1.2 name heights below.
    c.area.setY(c.nombre.y() + 1.2 * c.nombre.height());
    c.precio.setText(textoPrecio(valorHora));
}

// The old row is removed before the check, so no former rating stays behind. The rating is rounded
// down and held between 0 and 5: "3.7" fills three stars, "7" fills five, and a text that is not a
// number fills none. Clamping comes before the conversion to int, which a very large value would
// not survive.
void ver_calificacion(double y, const std::string& calificacion) {
    Controles& c = controles();
    c.estrellas.remove();
    if (!inicioDibujado()) return;
    c.estrellas = motor::display::newGroup(c.grupo);
    const auto valor = motor::codec::numberFromText(calificacion);
    const int llenas = valor ? static_cast<int>(std::clamp(std::floor(*valor), 0.0, 5.0)) : 0;
    // A row with no filled star starts a tenth of fontsize further right than the others.
    const double inicio = medidas.fotoX - (llenas == 0 ? 0.9 : 1.0) * fontsize;
    for (int i = 0; i < 5; ++i) {
        Object estrella = motor::display::newImage(
            c.estrellas, i < llenas ? "Imagenes/calificacion2_c.png" : "Imagenes/calificacion2.png");
        estrella.setScale(0.75);
        // Anchored at the left edge, so inicio is where the row begins and the five stars start 0,
        // 25, 50, 75 and 100 units from it.
        estrella.setAnchor(0, 0.5);
        estrella.setPosition(inicio + 25 * i, y);
    }
}

void dibujarEstrellas() {
    const Object& nombre = controles().nombre;
    // Measured from the name's upper edge: a name at 400 with height 30 gives 400 - 15 - 18 = 367.
    // The name should have its final text first, since its height counts.
    ver_calificacion(nombre.y() - nombre.height() / 2 - 18, perfil.I_CALIFICACION);
}

// TituloBanner, SubBanner and perfil.C_ESTADO must be set before the call. The old banner goes
// first, so a change to a state without one leaves just an empty group.
void dibujarBanner() {
    Controles& c = controles();
    c.banner.remove();
    if (!inicioDibujado()) return;
    c.banner = motor::display::newGroup(c.grupo);
    if (perfil.C_ESTADO == "PENDIENTE ENTREVISTA")
        M::Banner(TituloBanner, SubBanner, c.banner, agendar_nuevamente_entrevista, "Entrevista", medidas.barraAbajo);
    else if (perfil.C_ESTADO == "I")
        M::Banner(TituloBanner, SubBanner, c.banner, irAcontacto, "Soporte", medidas.barraAbajo);
}

}  // namespace menu_trab_prin
