/*
 * Builds a form drop-down around one Combo record shared by the closed box and its rows. A release
 * on the box toggles between abrirLista and cerrarLista, and a release on a row goes to elegir,
 * which updates label and form variable, closes the list and then tells the caller. Both kinds of
 * handler first offer the touch to arrastre, so a drag scrolls the form instead of choosing. The
 * box's handler owns the Combo, while the row handlers hold it weakly.
 */
#include "Vista/Componentes/crearcombo.h"

#include <memory>

#include "Vista/Componentes/unidad.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "limites.h"
#include "motor/native/text_input.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"

namespace componente {
namespace {

using motor::Object;

// What one drop-down keeps to itself.
struct Combo {
    Opciones opciones;
    double x = 0, y = 0, ancho = 0, alto = 0;
    std::string varName;
    std::function<void(const motor::Value&)> alElegir;
    bool bajoLaCaja = false;
    Object grupo, caja, etiqueta, lista;
};

// The box's hit area carries the state a release on it leads to: "open" while the list is closed.
void fijarEstado(Combo& c, const char* estado) { c.caja.setProp("estado", estado); }

// The emptied handle is what makes the next release on the box open the list again.
void cerrarLista(Combo& c) {
    c.lista.remove();
    c.lista = {};
    fijarEstado(c, "open");
}

// True means the touch now belongs to the scroll receiver and the caller must stop handling it.
// Movement under the threshold returns false, so a slightly unsteady tap still counts as a tap.
bool arrastre(const Combo& c, const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Moved || !button::superaUmbral(e)) return false;
    motor::touch::handOver(e, input::receptorDeArrastre(c.grupo));
    return true;
}

// i must be a valid index, which holds because the rows are made from this same vector. The
// callback comes last so that it finds the variable written and the list closed; o points into
// opciones, not into the removed rows.
void elegir(Combo& c, std::size_t i) {
    const Opcion& o = c.opciones[i];
    c.etiqueta.setText(o.nombre);
    // The label is placed by its centre, so a new text needs a new x to keep its left edge. With
    // left() at 0, unidad() at 20 and a width of 60, x is 18 + 30 = 48.
    c.etiqueta.setX(limites::left() + 0.9 * unidad() + c.etiqueta.width() / 2);
    valoresFormulario::set(c.varName, o.id);
    cerrarLista(c);
    if (c.alElegir) c.alElegir(o.id);
}

void abrirLista(const std::shared_ptr<Combo>& c) {
    const double f = unidad();
    // The rows fall over what the form drew after the box.
    c->grupo.toFront();
    c->lista = motor::display::newGroup(c->grupo);
    const std::weak_ptr<Combo> debil = c;
    // This is the first row's centre. With y 100 and alto 22 it is 122 under the box, or 105.5
    // over it, which leaves the box's top quarter in view.
    double yFila = c->y + (c->bajoLaCaja ? c->alto : 0.25 * c->alto);
    for (std::size_t i = 0; i < c->opciones.size(); ++i) {
        auto alSoltar = [debil, i](const motor::TouchEvent& e) {
            auto combo = debil.lock();
            if (!combo || arrastre(*combo, e)) return true;
            if (e.phase == motor::Phase::Ended) elegir(*combo, i);
            return true;
        };
        icono::buttonTextField2(alSoltar, c->x, yFila, c->alto, c->ancho, 0.01 * f, 4, c->lista,
                                "combo_" + c->varName + "_" + std::to_string(i + 1));
        txt::texto(c->opciones[i].nombre, c->x - c->ancho / 2 + 0.4 * f, yFila, c->ancho - 0.8 * f, std::nullopt,
                   "left", 16, "R", "gris", c->lista);
        // Slightly less than a full height, so neighbouring rows overlap and their borders meet
        // without a gap: 21.12 for rows of 22.
        yFila += 0.96 * c->alto;
    }
}

}  // namespace

Object crearcombo(const Opciones& opciones, double x, double y, const std::string& etiqueta, input::Ignorado,
                  std::optional<double> ancho, Object parent, const std::string& varName,
                  std::function<void(const motor::Value&)> alElegir, bool bajoLaCaja) {
    const double f = unidad();
    auto c = std::make_shared<Combo>();
    c->opciones = opciones;
    c->x = x;
    c->y = y;
    c->ancho = ancho ? *ancho : 0.9 * motor::screen::visibleWidth();
    c->alto = 1.1 * f;
    c->varName = varName;
    c->alElegir = std::move(alElegir);
    c->bajoLaCaja = bajoLaCaja;
    c->grupo = motor::display::newGroup(input::destino(parent));
    c->grupo.setId("desplegable_" + varName);

    // The listener holds the drop-down: it lives as long as its box does.
    auto alSoltar = [c](const motor::TouchEvent& e) {
        if (arrastre(*c, e) || e.phase != motor::Phase::Ended) return true;
        // Focus is dropped before the toggle, so a text field being edited gives up the keyboard.
        motor::native::setKeyboardFocus(nullptr);
        if (c->lista.alive()) {
            cerrarLista(*c);
        } else {
            // abrirLista leaves the state property alone, so it is set here; cerrarLista resets it
            // by itself.
            abrirLista(c);
            fijarEstado(*c, "close");
        }
        return true;
    };
    c->caja = icono::buttonTextField(alSoltar, x, y, c->alto, c->ancho, 0.1 * f, 4, c->grupo, "combo_" + varName);
    fijarEstado(*c, "open");
    c->etiqueta =
        txt::texto(etiqueta, limites::left() + 0.9 * f, y, std::nullopt, std::nullopt, "left", 16, "R", "gris", c->grupo);
    // Fit to its text, so that a chosen name can replace it in place.
    c->etiqueta.setX(limites::left() + 0.9 * f + c->etiqueta.width() / 2);
    Object flecha = icono::crear_icono("icono_cambiar", x + 3.5 * f, y, c->grupo);
    motor::transition::to(flecha, {.y = flecha.y() - 10, .rotation = 90, .time = 1});
    return c->grupo;
}

}  // namespace componente
