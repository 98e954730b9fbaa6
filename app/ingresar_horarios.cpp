/*
 * Builds the form for new availability, weekly or for one date according to the tab number. The
 * scroll content is stacked downwards from a running y: tabs, calendar, the two time fields and
 * the price. The save handler receives the time labels themselves and the name under which the
 * price is stored, not their values at drawing time, so what the worker changes afterwards can
 * reach it.
 */
#include "ingresar_horarios.h"

#include "Calendario/calendario.h"
#include "Controlador/controlBotones_horarios.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/input_hora.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "horarios.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace ingresar_horarios {
namespace {

using motor::Object;

pantalla::Pantalla pantallaIngreso{"ingresar_horarios"};

Object textoBlanco(Object g, const std::string& t, double x, double y) {
    Object o = propiedades::crear_texto(t, propiedades::fuente_l, 23, 0, 0, "center", x, y, g);
    o.setFill(1, 1, 1);
    return o;
}

// With the anchor at (0, 0.5), x is the left edge of the text and y its middle, whatever its
// length.
Object etiqueta(Object contenido, const std::string& t, double x, double y, const std::string& id = "") {
    Object o = propiedades::crear_texto(t, propiedades::fuente_l, 30, 0, 0, "left", x, y, contenido);
    o.setAnchor(0, 0.5);
    o.setPosition(x, y);
    o.setFill(0.25, 0.25, 0.25);
    if (!id.empty()) o.setId(id);
    return o;
}

// The labels of one time field, handed both to the field's input and to the save handler: they are
// what the two share.
struct TextosHora {
    Object hora, minuto, indicador;
};

// The time field with its three texts, drawn with the given time.
TextosHora campoHora(Object contenido, double y, const std::string& nombre, const std::string& h,
                     const std::string& m, const std::string& ind) {
    // Offsets run from the centre in units of fontsize. With a centre of 384 and a fontsize of 40
    // the hour starts at 320, the colon at 348, the minutes at 360 and the AM/PM mark at 408.
    const double x = propiedades::centerX;
    TextosHora t;
    t.hora = etiqueta(contenido, h, x - 1.6 * fontsize, y, nombre + "_hora");
    t.minuto = etiqueta(contenido, m, x - 0.6 * fontsize, y, nombre + "_minuto");
    t.indicador = etiqueta(contenido, ind, x + 0.6 * fontsize, y, nombre + "_indicador");
    // The field takes the labels, so they have to exist before it. That order puts its picture
    // over them, which is why they are brought to the front afterwards.
    input::input_hora(x, y, 1, contenido, {}, t.hora, t.minuto, t.indicador);
    // The texts lie over the field's picture.
    t.hora.toFront();
    t.minuto.toFront();
    t.indicador.toFront();
    // ":" between hour and minutes.
    etiqueta(contenido, ":", x - 0.9 * fontsize, y);
    return t;
}

}  // namespace

void main(int tab) {
    const bool semanal = tab == 1;
    Object g = pantallaIngreso.abrir();
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    const double H = motor::screen::safeHeight();
    Object barra = M::fondoyBarra("Añadir horario", g);
    const double barraAbajo = barra.contentBounds().yMax;

    auto scroll = M::scrollView(barraAbajo, 0, 768, limites::bottom() - barraAbajo, input::idScrollHorarios);
    g.insert(scroll.object());
    Object contenido = scroll.content();
    Object pestanas = motor::display::newGroup(contenido);

    // The tabs: the current one highlighted, the other one a touch area to switch.
    const double tabY = 0.8 * f;
    const double tabAncho = 0.45 * S;
    button::botonBordeadoPestana(1, propiedades::centerX - tabAncho / 2, tabY, tabAncho, f, pestanas, "Semanal",
                                 semanal ? "over" : "normal");
    button::botonBordeadoPestana(3, propiedades::centerX + tabAncho / 2, tabY, tabAncho, f, pestanas,
                                 "Fecha específica", semanal ? "normal" : "over");
    // The touch area lies over the tab that is not current: right of the centre and leading to 2
    // on the weekly form, left and leading to 1 on the other. The current tab gets none, so a tap
    // on it does not redraw the form and lose what was entered.
    button::botonInvisible(controlBotones::cambioPestana(pestanas, semanal ? 2 : 1),
                           propiedades::centerX + (semanal ? 1 : -1) * tabAncho / 2, tabY, tabAncho / 2, f, pestanas,
                           semanal ? "pestana_especifica" : "pestana_semanal");

    calendario::dateActual = calendario::hoy();
    double y = 1.6 * f;
    if (semanal) {
        calendario::calendarioSemanal(y, 0.15 * H, contenido, "multiple");
        y += 0.15 * H;
    } else {
        // The week strip moves y on by the height it was given, while the month grid is measured
        // after drawing, so the fields below start where it really ends.
        Object grid = calendario::calendarioMensual(y, H / 1.6, contenido, "single");
        const motor::Bounds b = grid.contentBounds();
        y += b.yMax - b.yMin;
    }

    const double xEtiqueta = limites::left() + 0.5 * f;
    etiqueta(contenido, "Disponible desde", xEtiqueta, y + 0.7 * f);
    const TextosHora desde = campoHora(contenido, y + 1.9 * f, "desde", "7", "30", "AM");
    etiqueta(contenido, "Disponible hasta", xEtiqueta, y + 3.3 * f);
    const TextosHora hasta = campoHora(contenido, y + 4.5 * f, "hasta", "5", "30", "PM");

    // Each form stores its price under its own name, and the same name has to reach the price
    // field and the save handler.
    const std::string variable = semanal ? "valor_hora_nuevo" : "valor_hora_nuevon";
    const std::string valor = menu_trab_prin::retunrvalorpersona();
    // Stored before any typing, so a save that leaves the price untouched still finds the current
    // value. The "$" belongs to the text shown and is not stored.
    valoresFormulario::set(variable, valor);
    etiqueta(contenido, "Ajusta tu valor por hora", xEtiqueta, y + 5.9 * f);
    input::input_valor_hora(propiedades::centerX, y + 6.9 * f, {}, contenido, {}, variable, "$" + valor);
    // Room under the price field for the keyboard and the picker.
    propiedades::crear_texto(" ", propiedades::fuente_l, 10, 0, 0, "center", propiedades::centerX, y + 12 * f, contenido);

    // The bar's texts and touch areas lie above the scroll view.
    textoBlanco(g, "Cancelar", limites::left() + 1.2 * f, barra.y());
    // Called without arguments, agregarHorarios keeps the role code it holds and sets its back
    // target to the home.
    button::botonInvisible(controlBotones::Navegacion(g, [] { horarios::agregarHorarios(); }),
                           limites::left() + 1.2 * f, barra.y(), 300, 100, g, "cancelar_horario");
    textoBlanco(g, "Guardar", limites::right() - 1.2 * f, barra.y());
    // Both handlers have to keep the same parameters, since one call below serves whichever is
    // chosen.
    auto guardar = semanal ? controlBotones::AgregarHorarios : controlBotones::AgregarHorarioFechaEspecial;
    button::botonInvisible(guardar(desde.hora, desde.minuto, desde.indicador, hasta.hora, hasta.minuto,
                                   hasta.indicador, variable),
                           limites::right() - 1.2 * f, barra.y(), 300, 100, g, "guardar_horario");
}

bool visible() { return pantallaIngreso.visible(); }
Object grupo() { return pantallaIngreso.grupo(); }
void salirA(const accionNavegacion& siguiente) { pantallaIngreso.salirA(siguiente); }

}  // namespace ingresar_horarios
