/*
 * Draws a closed box and, on release, a table of its options, with one shared Caja carrying the
 * state between them. comboBox fills the Caja and gives it to the box's touch listener; abrirLista
 * builds the panel and table from it and cerrarLista takes them down. A choice runs through
 * onRowTouch to the box's text and the form variable, and a timer then closes the list. The table
 * and timer callbacks hold the Caja weakly and lock it on each run, so they do not prolong its
 * life.
 */
#include "Vista/Componentes/comboBox.h"

#include <algorithm>
#include <memory>

#include "Vista/Componentes/unidad.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "motor/widgets/table_view.h"

namespace componente {
namespace {

using motor::Color;
using motor::Object;

constexpr double kMargenTexto = 20;
constexpr double kBajadaAbierta = 5;   // fontsize units the named object moves while open
// The pause also means the table is removed from a timer and not from inside its own row's touch
// callback.
constexpr double kCierreMs = 100;
const Color kBlanco{1, 1, 1, 1};
const Color kNegro{0, 0, 0, 1};

// x and y are the box's centre, and alto serves both as the box's height and as the height of each
// row. tabla and panel are filled only while the list is open.
struct Caja {
    Opciones opciones;
    double x = 0, y = 0, alto = 0, ancho = 0;
    int numero = 0;
    std::string colorTexto, varName;
    Object grupo, fondo, texto, desplazar, panel;
    motor::widgets::TableView tabla;
    // True while desplazar stands in its lowered place; moverNombrado relies on it to avoid moving
    // the object twice.
    bool bajado = false;
};

// A small chevron: right-pointing on the box, downward on the list's header.
Object chevron(Object g, double x, double y, bool haciaAbajo) {
    // h is the long side and b the depth, with the points set around (0, 0). With unidad() at 20,
    // h is 8 and b is 4.8, so the downward form runs from (-4, -2.4) and (4, -2.4) to its tip at
    // (0, 2.4).
    const double h = 0.4 * unidad();
    const double b = 0.6 * h;
    std::vector<motor::Point> puntos = haciaAbajo
                                           ? std::vector<motor::Point>{{-h / 2, -b / 2}, {h / 2, -b / 2}, {0, b / 2}}
                                           : std::vector<motor::Point>{{-b / 2, -h / 2}, {b / 2, 0}, {-b / 2, h / 2}};
    Object p = motor::display::newPolygon(g, x, y, puntos);
    p.setFill(kBlanco);
    p.setStroke(kNegro);
    p.setStrokeWidth(2);
    return p;
}

// izquierda is the row's left edge; the margin comes off both sides, so a width of 300 leaves 260
// for the text.
Object textoDeFila(const std::string& t, double izquierda, double y, double ancho, const std::string& color, Object g) {
    return txt::texto(t, izquierda + kMargenTexto, y, ancho - 2 * kMargenTexto, std::nullopt, "left", 2, "L", color, g);
}

// The move is relative, so repeating it would add up; a call that asks for the state already
// reached does nothing. With unidad() at 20 the object goes 100 down on opening and the same 100
// up on closing.
void moverNombrado(Caja& c, bool bajar) {
    if (!c.desplazar.alive() || c.bajado == bajar) return;
    c.desplazar.setY(c.desplazar.y() + (bajar ? 1 : -1) * kBajadaAbierta * unidad());
    c.bajado = bajar;
}

// The handles are emptied after removal so that the alive() test in abrirLista sees a closed list.
void cerrarLista(Caja& c) {
    c.tabla.remove();
    c.panel.remove();
    c.tabla = {};
    c.panel = {};
    moverNombrado(c, false);
}

void abrirLista(const std::shared_ptr<Caja>& c) {
    // A release while open draws the list anew.
    if (c->tabla.alive()) cerrarLista(*c);
    // The list is as tall as its rows up to a cap of 6 unidad(). With rows of 30 and unidad() at
    // 20, three options give 90 and five are held to 120. No options give 0, and the function
    // leaves before anything is drawn or moved.
    const double alto = std::min(c->alto * static_cast<double>(c->opciones.size()), 6 * unidad());
    if (alto <= 0) return;
    // The list starts at the box's top edge and so covers it: y 100 with alto 30 gives 85. The
    // panel is placed by its centre, hence the added half height, while the table takes left and
    // top.
    const double arriba = c->y - c->alto / 2;
    const double izquierda = c->x - c->ancho / 2;
    c->panel = motor::display::newRoundedRect(c->grupo, c->x, arriba + alto / 2, c->ancho, alto, 4);
    c->panel.setFill(kBlanco);
    c->panel.setStroke(kNegro);
    c->panel.setStrokeWidth(4);

    const std::weak_ptr<Caja> debil = c;
    motor::widgets::TableViewOptions o;
    o.parent = c->grupo;
    o.id = "comboBox_lista_" + std::to_string(c->numero);
    o.left = izquierda;
    o.top = arriba;
    o.width = c->ancho;
    o.height = alto;
    o.hideBackground = true;
    o.onRowRender = [debil](const motor::widgets::TableRow& fila) {
        auto caja = debil.lock();
        // The sign is tested before the cast because a negative index would turn into a huge
        // unsigned number.
        if (!caja || fila.index < 0 || static_cast<std::size_t>(fila.index) >= caja->opciones.size()) return;
        const double medio = fila.height / 2;
        // Row 0 is dressed as the list's header, in place of the covered box, but it is still the
        // first option and can be chosen.
        if (fila.index == 0) {
            Object barra = motor::display::newRect(fila.group, fila.width / 2, medio, fila.width, fila.height);
            barra.setFill(Color::rgb255(220, 220, 220));
            chevron(fila.group, fila.width - kMargenTexto - 0.2 * unidad(), medio, true);
        }
        textoDeFila(caja->opciones[fila.index].nombre, 0, medio, fila.width, caja->colorTexto, fila.group);
    };
    o.onRowTouch = [debil](const motor::widgets::RowTouchEvent& e) {
        auto caja = debil.lock();
        if (!caja || (e.phase != motor::widgets::RowPhase::Tap && e.phase != motor::widgets::RowPhase::Release)) return;
        // A negative index becomes a very large number here, so the single bound check below
        // rejects it too.
        const auto i = static_cast<std::size_t>(e.row.index);
        if (i >= caja->opciones.size()) return;
        caja->texto.setText(caja->opciones[i].nombre);
        // x is recomputed from the width after setText, which keeps the left edge at the margin.
        // With the box at x 160, ancho 300 and a text 80 wide, x becomes 160 - 150 + 20 + 40 = 70.
        caja->texto.setX(caja->x - caja->ancho / 2 + kMargenTexto + caja->texto.width() / 2);
        valoresFormulario::set(caja->varName, caja->opciones[i].id);
        // The screen may go away during the delay, so both the Caja and its group are checked
        // before closing.
        motor::timer::performWithDelay(kCierreMs, [debil](int) {
            if (auto viva = debil.lock(); viva && viva->grupo.alive()) cerrarLista(*viva);
        });
    };
    c->tabla = motor::widgets::TableView::create(o);
    // Rows go in by option order, which lets a row's index serve directly as the index into
    // opciones. Their own colour is fully transparent so the white panel shows through.
    for (std::size_t i = 0; i < c->opciones.size(); ++i) {
        motor::widgets::TableRowOptions fila;
        fila.height = c->alto;
        fila.rowColorDefault = Color{1, 1, 1, 0};
        fila.lineColor = Color::rgb255(220, 220, 220);
        c->tabla.insertRow(fila);
    }
    moverNombrado(*c, true);
}

}  // namespace

// Options and strings are copied into the Caja, so the caller's need not outlive the call. Showing
// the first option does not write varName; that happens only when a row is chosen.
Object comboBox(Object parent, double x, double y, double alto, double ancho, int numero, const Opciones& opciones,
                const std::string& colorTexto, const std::string& varName, Object desplazar) {
    auto c = std::make_shared<Caja>();
    c->opciones = opciones;
    c->x = x;
    c->y = y;
    c->alto = alto;
    c->ancho = ancho;
    c->numero = numero;
    c->colorTexto = colorTexto;
    c->varName = varName;
    c->desplazar = desplazar;
    c->grupo = motor::display::newGroup(parent);
    c->grupo.setId("comboBox_" + std::to_string(numero));

    c->fondo = motor::display::newRoundedRect(c->grupo, x, y, ancho, alto, 4);
    c->fondo.setFill(kBlanco);
    c->fondo.setStroke(kNegro);
    c->fondo.setStrokeWidth(4);
    c->fondo.setId("comboBox_caja_" + std::to_string(numero));
    // The box holds its drop-down: both go when the box's group goes.
    c->fondo.addTouchListener([c](const motor::TouchEvent& e) {
        // Grey while pressed, white on any other phase, so a touch that ends without a release
        // also restores the box.
        const double gris = e.phase == motor::Phase::Began || e.phase == motor::Phase::Moved ? 0.9 : 1.0;
        c->fondo.setFill(Color{gris, gris, gris, 1});
        if (e.phase == motor::Phase::Ended) abrirLista(c);
        return true;
    });
    chevron(c->grupo, x + ancho / 2 - 0.4 * unidad(), y, false);
    // The empty case is tested because front() on an empty vector is undefined; the box then
    // starts with no text.
    c->texto = textoDeFila(opciones.empty() ? std::string() : opciones.front().nombre, x - ancho / 2, y, ancho,
                           colorTexto, c->grupo);
    return c->grupo;
}

}  // namespace componente
