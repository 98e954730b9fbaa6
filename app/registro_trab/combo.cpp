// The wizard's own drop-down. Opening slides the rows below it and "Siguiente" down (the page
// moves them, alMover), turns the
// arrow and fades the options in; a pick writes the caption and the code; closing slides all back
// and drops the options. The box answers again 300 ms after each opening or closing.
#include "Vista/button.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/time/timer.h"
#include "propiedades.h"
#include "registro_trab/estado.h"

namespace registro_trab {
namespace {

constexpr double kAlto = 65;
constexpr double kDeslizarMs = 200;
constexpr double kEsperaMs = 300;

// Blocks the box, not the option rows, which don't look at responde. The timer holds a weak
// pointer, so a combo released during the wait is neither kept alive nor touched.
void esperar(const ComboP& c) {
    c->responde = false;
    std::weak_ptr<Combo> debil = c;
    motor::timer::performWithDelay(kEsperaMs, [debil](int) {
        if (auto combo = debil.lock()) combo->responde = true;
    });
}

}  // namespace

ComboP crearcombo(const std::vector<Opcion>& opciones, double x, double y, const std::string& titulo, double desplazamiento,
                  double ancho, motor::Object padre, const std::string& id) {
    auto c = std::make_shared<Combo>();
    c->opciones = opciones;
    c->x = x;
    c->y = y;
    c->ancho = ancho;
    c->desplazamiento = desplazamiento;
    c->grupo = motor::display::newGroup(padre);
    c->caja = motor::display::newRect(c->grupo, x + ancho / 2, y, ancho, kAlto);
    c->caja.setFill(1, 1, 1);
    c->caja.setStroke(motor::Color{0.8, 0.8, 0.8, 1});
    c->caja.setStrokeWidth(1);
    // The text starts 30 in and is ancho - 90 wide, so it ends 60 before the right edge and leaves
    // room for the arrow centred at 40.
    c->titulo = propiedades::crear_texto(titulo, propiedades::fuente_l, 26, ancho - 90, 0, "left", x + 30, y, c->grupo);
    c->titulo.setAnchor(0, 0.5);
    c->titulo.setId(id + "_titulo");
    c->flecha = motor::display::newImage(c->grupo, "Imagenes/icono_cambiar.png");
    c->flecha.setPosition(x + ancho - 40, y);
    std::weak_ptr<Combo> debil = c;
    // A shared pointer here would let the button keep its own combo alive. With the weak one, the
    // caller must hold the returned ComboP, or the box stops answering.
    button::botonInvisible(alSoltar([debil] {
                               auto combo = debil.lock();
                               if (!combo || !combo->responde) return;
                               if (combo->abierto) hideCombo(combo);
                               else showCombo(combo);
                           }),
                           x + ancho / 2, y, ancho / 2, kAlto, c->grupo, id);
    return c;
}

// Expects a closed combo: it puts a new group in c->lista, and hideCombo removes just the one held
// there.
void showCombo(const ComboP& c) {
    propiedades::listenerKeyboard();
    if (c->alAbrir) c->alAbrir();
    // Set before alMover, since the page works out its rows' places from the open state.
    c->abierto = true;
    esperar(c);
    if (c->alMover) c->alMover();
    motor::transition::to(c->flecha, {.y = c->y - 10, .rotation = 90, .time = kDeslizarMs});
    // The list lies over the rows below it.
    motor::Object fila = c->grupo.parent();
    if (fila.parent().alive()) fila.parent().insert(fila);
    c->lista = motor::display::newGroup(c->grupo);
    c->lista.setAlpha(0);
    std::weak_ptr<Combo> debil = c;
    // The first option is centred 80 below the box (32.5 + 15 + 32.5) and the next ones follow at
    // 160, 240 and so on. The rows slide by desplazamiento, which is not computed from the
    // options, so whoever creates the combo must choose it to fit their number.
    double y = c->y + kAlto / 2 + 15 + kAlto / 2;
    for (const Opcion& o : c->opciones) {
        motor::Object fondo = motor::display::newImageRect(c->lista, "Imagenes/fondo_opciones.png", motor::Directory::Resource,
                                                           c->ancho, kAlto);
        fondo.setPosition(c->x + c->ancho / 2, y);
        motor::Object t = propiedades::crear_texto(o.nombre, propiedades::fuente_l, 26, c->ancho - 75, 0, "left", c->x + 45, y,
                                                   c->lista);
        t.setAnchor(0, 0.5);
        // The option is captured by copy, so the listener does not depend on the vector staying
        // unchanged.
        button::botonInvisible(alSoltar([debil, o] {
                                   if (auto combo = debil.lock()) updateCombo(combo, o);
                               }),
                               fondo.x(), y, c->ancho / 2, kAlto, c->lista, "opcion_" + o.id);
        y += kAlto + 15;
    }
    motor::transition::to(c->lista, {.alpha = 1, .time = 100});
}

// The choice is stored before alElegir runs, so the page can already read elegido there, with the
// list still open. hideCombo comes last because o may live in the listener of an option button
// that it removes.
void updateCombo(const ComboP& c, const Opcion& o) {
    c->elegido = o.id;
    c->nombreElegido = o.nombre;
    c->titulo.setText(o.nombre);
    if (c->alElegir) c->alElegir(o);
    hideCombo(c);
}

void hideCombo(const ComboP& c) {
    // Makes a repeated close harmless, and protects a combo never opened, which has no list to
    // remove.
    if (!c->abierto) return;
    propiedades::listenerKeyboard();
    c->abierto = false;
    esperar(c);
    if (c->alCerrar) c->alCerrar();
    if (c->alMover) c->alMover();
    motor::transition::to(c->flecha, {.y = c->y, .rotation = 0, .time = kDeslizarMs});
    // The list goes at once while the arrow is still turning; the next opening builds it afresh
    // from opciones. Closing without a pick leaves the caption and elegido as they were.
    c->lista.remove();
}

}  // namespace registro_trab
