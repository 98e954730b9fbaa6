/*
 * Draws the information panels of a shift or an offer from rows of texts or a JSON list of tasks.
 * Each builder makes a Panel, which opens a group with the background picture in it, and places
 * texts by their distance from the picture's first position. The builder returns the background,
 * not the group. apilar then goes from that background to its parent group, measures what was
 * drawn, shrinks the background around it and moves the group into the column, so it must run
 * after the builder has drawn everything. No state is kept between calls.
 */
#include "Pantallas/Negocio/fichaDetalle.h"

#include <algorithm>
#include <vector>

#include "PeticionServidor/lectura.h"
#include "Vista/icono.h"
#include "Vista/imagenes.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "motor/codec/numbers.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"
#include "propiedades_fuentes.h"

namespace fichaDetalle {
namespace {

using motor::Object;
using propiedades::fuente_l;
using propiedades::fuente_r;

// A panel and the place its texts are measured from.
struct Panel {
    Object grupo;
    Object fondo;
    double cx = propiedades::centerX;
    // The background's y when it was created. It does not follow a later fondo.setY, so texts
    // added after terminarBajo would still be measured from the old place.
    double cy = 0;

    Panel(double y, Object parent) {
        grupo = motor::display::newGroup(parent);
        fondo = panel::panel_detalle(cx, y, 0.96 * motor::screen::safeWidth(), grupo);
        cy = fondo.y();
    }
    // Turns a distance in fontsize units into a y of the group: en(-0.5) is half a fontsize above
    // cy, en(4) four below it.
    double en(double desdeCentro) const { return cy + desdeCentro * fontsize; }
    // desde, tamano and margen are multiples of fontsize and are scaled here, but ancho is passed
    // through as it is, so callers multiply it themselves, as in 8 * fontsize.
    Object izquierda(const std::string& t, double desde, double tamano, const std::string& fuente, double margen = 4.3,
                     double ancho = 0) const {
        return txt::textoAliIzquierda(t, cx - margen * fontsize, en(desde), tamano * fontsize, grupo, "", fuente, ancho);
    }
    Object derecha(const std::string& t, double desde, double tamano, const std::string& fuente, double margen = 4.3) const {
        return txt::textoAliDerecha(t, cx + margen * fontsize, en(desde), tamano * fontsize, grupo, "", fuente);
    }
    Object centrado(const std::string& t, double desde, double tamano, const std::string& fuente) const {
        return txt::textoCentrado(t, cx, en(desde), tamano * fontsize, grupo, "", fuente);
    }
    void regla(double desde) const { icono::linea(cx - 4.5 * fontsize, en(desde), cx + 4.5 * fontsize, en(desde), grupo); }
    // The panel ends just under the last text: its centre 9 fontsize above that text's lower edge.
    void terminarBajo(const Object& ultimo) { fondo.setY(ultimo.y() + ultimo.height() / 2 - 9 * fontsize); }
};

std::string miles(const std::string& valor) { return comma_value(valor); }

// The business panel's top half: the photo frame with the cached photo, the stars, the name line
// and the area with the hourly value.
void cabeceraNegocio(const Panel& p, const filesqlite::Registro& r, double estrellas, const std::string& nombre) {
    img::fondo_foto(p.cx, p.en(-0.5), 0.01 * fontsize, p.grupo);
    img::FotoCircular(p.cx, p.en(-0.5), 0.0205 * fontsize, p.grupo, img::nombreFotoNegocio(r["CODIGO_NEGOCIO"]));
    icono::estrellasCentradas(p.cx, p.en(2), estrellas, 0.6 * fontsize, p.grupo);
    p.centrado(nombre, 2.5, 0.6, fuente_r);
    p.izquierda(r["DESCRIPCION_AREA"], 3.2, 0.5, fuente_l);
    p.derecha("$" + miles(r["VALOR_HORA"]), 3.2, 0.5, fuente_l);
    p.regla(4);
}

Object observaciones(double y, Object parent, const filesqlite::Registro& r) {
    Panel p(y, parent);
    p.izquierda("Observaciones del turno", 3.5, 0.55, fuente_l, 4.5);
    p.regla(4.2);
    p.izquierda("Alimentación: " + r["ALIMENTACION"], 5, 0.45, fuente_l, 4.5, 8 * fontsize);
    p.izquierda("Transporte: " + r["TRANSPORTE"], 6, 0.45, fuente_l, 4.5);
    p.izquierda("Observaciones: ", 7, 0.45, fuente_l, 4.5);
    // Same height as its label but with margin 1.3 instead of 4.5, so the value starts 3.2
    // fontsize to the right of where the label starts. It is the last text and therefore decides
    // where the panel ends.
    Object texto = p.izquierda(r["OBSERVACIONES"], 7, 0.45, fuente_l, 1.3, 5.5 * fontsize);
    p.terminarBajo(texto);
    return p.fondo;
}

Object tareas(double y, Object parent, const std::vector<std::string>& descripciones) {
    Panel p(y, parent);
    // Starts as the heading, so an empty task list still gives terminarBajo a text to end under.
    Object ultimo = p.izquierda("Tareas", 1.5, 0.55, fuente_l, 4.5);
    p.regla(2.2);
    double linea = ultimo.y() + 0.6 * fontsize;
    for (const std::string& d : descripciones) {
        ultimo = txt::textoAliIzquierda("* " + d, p.cx - 4.5 * fontsize, linea, 0.45 * fontsize, p.grupo, "", fuente_l);
        // A fixed step per task, whatever the height of the text just drawn.
        linea += 0.6 * fontsize;
    }
    p.terminarBajo(ultimo);
    return p.fondo;
}

}  // namespace

// The background keeps its created size and place here; only apilar would fit it to the texts.
Object DetalleTurnoInformacionNegocio(double y, double, double, Object parent, const filesqlite::Registro& r) {
    Panel p(y, parent);
    // Always five stars: the kept shift does not carry a rating the view trusts.
    cabeceraNegocio(p, r, 5, r["NOMBRE_NEGOCIO"]);
    p.izquierda("Localidad : " + r["LOCALIDAD"], 4.5, 0.5, fuente_l);
    p.izquierda("Dirección " + r["DIRECCION"], 5.5, 0.5, fuente_l, 4.3, 7 * fontsize);
    p.izquierda("Quién recibe : " + r["QUIEN_RECIBE"], 6.5, 0.5, fuente_l);
    p.izquierda("Turno " + r["HORA_INICIO"] + " - " + r["HORA_FIN_SERVICIO"], 7.5, 0.5, fuente_l, 4.3, 7 * fontsize);
    return p.fondo;
}

Object DetalleTurnoCodigoActivacion(double y, Object parent, const filesqlite::Registro& r) {
    Panel p(y, parent);
    p.izquierda("Código activación  " + r["CODIGO_ACTIVACION"], 7.5, 0.5, fuente_l);
    return p.fondo;
}

Object DetalleTurnoObservaciones(double y, Object parent, const filesqlite::Registro& r) { return observaciones(y, parent, r); }

Object DetalleTurnoTareas(double y, Object parent, const filesqlite::Filas& filas) {
    std::vector<std::string> descripciones;
    for (const auto& f : filas) descripciones.push_back(f["DESCRIPCION_TAREA"]);
    return tareas(y, parent, descripciones);
}

// Only the title is placed from the panel; each later line is placed from the one before it, so
// moving one line shifts all that follow.
Object DetallePricing(double y, Object parent, const filesqlite::Registro& r) {
    Panel p(y, parent);
    Object titulo = p.centrado("Resumen del turno", 4.5, 0.55, fuente_l);
    auto debajo = [](const Object& o, double f) { return o.y() + f * fontsize; };
    Object fecha = txt::textoAliIzquierda(r["FECHA_SERVICIO"] + " " + r["HORA_INICIO"] + " - " + r["HORA_FIN_SERVICIO"],
                                          p.cx - 4.5 * fontsize, debajo(titulo, 0.7), 0.45 * fontsize, p.grupo, "", fuente_l);
    Object valor = txt::textoAliDerecha("Valor por hora  $" + miles(r["VALOR_HORA"]), p.cx + 4 * fontsize,
                                        debajo(fecha, 0.6), 0.5 * fontsize, p.grupo, "", fuente_l);
    Object horas = txt::textoAliDerecha("Horas X " + r["HORAS_TOTALES"], p.cx + 4 * fontsize, debajo(valor, 0.4) + valor.height() / 2,
                                        0.5 * fontsize, p.grupo, "", fuente_l);
    // The rule stands 0.4 fontsize below the lower edge of the hours text, and the total hangs
    // from the rule.
    const double yRegla = horas.y() + horas.height() / 2 + 0.4 * fontsize;
    icono::linea(p.cx - 4.5 * fontsize, yRegla, p.cx + 4.5 * fontsize, yRegla, p.grupo);
    // Worked out here from the two texts, not read from the row: "8" hours at "7500" give 60000. A
    // text that is not a number counts as 0 and makes the whole total 0.
    const double total = motor::codec::numberFromText(r["HORAS_TOTALES"]).value_or(0) *
                         motor::codec::numberFromText(r["VALOR_HORA"]).value_or(0);
    txt::textoAliDerecha("Total $" + comma_value(total), p.cx + 4 * fontsize, yRegla + 0.32 * fontsize, 0.5 * fontsize,
                         p.grupo, "", fuente_l);
    return p.fondo;
}

// Unlike cabeceraNegocio, this draws the photo frame without a photo, takes the stars from the
// row's own rating and shows the business type where the name would be. The address and who
// receives the worker are left out.
Object DetalleTurnoInformacionSolicitud(double y, double, double, Object parent, const filesqlite::Registro& r) {
    Panel p(y, parent);
    img::fondo_foto(p.cx, p.en(-0.5), 0.01 * fontsize, p.grupo);
    icono::estrellasCentradas(p.cx, p.en(2), r["CALIFICACION_NEGOCIO"], 0.6 * fontsize, p.grupo);
    p.centrado(r["TIPO_NEGOCIO"], 2.5, 0.6, fuente_r);
    p.izquierda(r["DESCRIPCION_AREA"], 3.2, 0.5, fuente_l);
    p.derecha("$" + miles(r["VALOR_HORA"]), 3.2, 0.5, fuente_l);
    p.regla(4);
    p.izquierda("Localidad : " + r["LOCALIDAD"], 4.5, 0.5, fuente_l);
    p.izquierda("Turno " + r["HORA_INICIO"] + " - " + r["HORA_FIN_SERVICIO"], 5.5, 0.5, fuente_l, 4.3, 7 * fontsize);
    return p.fondo;
}

Object DetalleTurnoObservacionesPostulacion(double y, Object parent, const filesqlite::Registro& r) {
    return observaciones(y, parent, r);
}

Object DetalleTurnoTareasSolicitud(double y, Object parent, const motor::Json& registro) {
    std::vector<std::string> descripciones;
    // Anything but a list leaves the panel with its heading alone; an item that cannot be read as
    // text still takes a line, as a bare "* ".
    if (const motor::Json* lista = PeticionServidor::valor(registro, "DESCRIPCION_TAREA"); lista && lista->is_array())
        for (const motor::Json& t : *lista) descripciones.push_back(PeticionServidor::textoDe(t).value_or(""));
    return tareas(y, parent, descripciones);
}

namespace {

// The vertical extent of what a group draws, its own groups' contents included (a group's own
// size also counts its origin).
void extension(Object g, const Object& excluido, double dy, double& desde, double& hasta, bool& hay) {
    for (int i = 0; i < g.numChildren(); ++i) {
        Object o = g.child(i);
        // Rules stand where their ends are, not where their position says: the texts and
        // pictures around them frame the panel.
        if (o == excluido || (o.numChildren() == 0 && o.height() < 2)) continue;
        if (o.numChildren() > 0) {
            extension(o, excluido, dy + o.y(), desde, hasta, hay);
            continue;
        }
        // The anchor says which part of the object its y marks: y 100, height 40 and anchor 0.5
        // give 80 to 120, while anchor 0 gives 100 to 140.
        const double top = dy + o.y() - o.height() * o.anchorY();
        const double bottom = top + o.height();
        // The first object sets both limits; comparing it with the initial 0 would stretch the
        // range to the group's origin.
        desde = hay ? std::min(desde, top) : top;
        hasta = hay ? std::max(hasta, bottom) : bottom;
        hay = true;
    }
}

}  // namespace

// With fontsize 40, arriba 50 and content from 100 to 300, the margin is 16: the background
// becomes 232 high around 200, the group moves to -34, the background runs from 50 to 282, and 294
// is returned, leaving a gap of 12.
double apilar(Object panel, double arriba) {
    Object g = panel.parent();
    double desde = 0, hasta = 0;
    bool hay = false;
    // The background is excluded because its own height would hide that of the texts. Starting
    // with dy 0 measures inside the group, so the group's present y has no effect.
    extension(g, panel, 0, desde, hasta, hay);
    const double margen = 0.4 * fontsize;
    panel.setSize(panel.width(), hasta - desde + 2 * margen);
    panel.setY((desde + hasta) / 2);
    g.setY(arriba + margen - desde);
    return arriba + hasta - desde + 2 * margen + 0.3 * fontsize;
}

}  // namespace fichaDetalle
