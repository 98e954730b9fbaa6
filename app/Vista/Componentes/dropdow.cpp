/*
 * Builds two linked boxes, where the choice in the first decides the contents of the second.
 * Choosing an area runs elegirArea, which stores it, resets the role, fetches the roles and has
 * construirSeccionRol build the role box; a choice there ends in elegirRol. Both boxes open and
 * close through alternar, which receives the row action as a callback. The area box's handler owns
 * the shared Selector, and the other callbacks hold it weakly.
 */
#include "Vista/Componentes/dropdow.h"

#include <memory>

#include "Vista/Componentes/unidad.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "filesqlite/filesqlite.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"

namespace componente {
namespace {

using motor::Object;

// One box with its label and the list it opens.
struct Caja {
    // lista doubles as the open flag: it is alive only while the rows are shown.
    Object grupo, etiqueta, lista;
    double x = 0, y = 0, ancho = 0, alto = 0;
};

// roles belongs to the area chosen last and is replaced on each area choice. seccionRol is the
// parent of the role box, so removing it also removes that box and its open list.
struct Selector {
    Opciones areas;
    std::string areaVar, rolVar, etiqueta;
    Object grupo, seccionRol;
    Caja area, rol;
    Opciones roles;
};

// The rounded panel of the boxes and rows: the toolkit's grey outline, 0.005 of the width wide.
Object marco(Object g, double x, double y, double ancho, double alto) {
    Object p = panel::PanelRedondeado(x, y, ancho, alto, 4 * unidad(), g);
    p.setStrokeWidth(0.005 * ancho);
    return p;
}

Object textoDeCaja(const std::string& t, double x, double y, double ancho, Object g) {
    return txt::texto(t, x - ancho / 2 + 0.5 * unidad(), y, 0.9 * ancho, std::nullopt, "left", 3, "L", "grisOscuro", g);
}

// The box at (x, y), its label, its arrow turned down, and a hit area running `alSoltar`.
Caja caja(Object g, double x, double y, double ancho, double alto, const std::string& etiqueta, const std::string& id,
          std::function<void()> alSoltar) {
    const double f = unidad();
    Caja c;
    c.grupo = motor::display::newGroup(g);
    c.x = x;
    c.y = y;
    c.ancho = ancho;
    c.alto = alto;
    marco(c.grupo, x, y, ancho, alto);
    button::botonInvisible(button::alSoltar(std::move(alSoltar), g), x, y, ancho / 2, alto, c.grupo, id);
    c.etiqueta = textoDeCaja(etiqueta, x, y, ancho, c.grupo);
    c.etiqueta.setId(id + "_etiqueta");
    Object flecha = icono::crear_icono("icono_cambiar", x + 3.5 * f, y, c.grupo);
    // The test avoids a division by zero for an icon without width, which then keeps its size and
    // place. Otherwise the width becomes 0.3 f and the height follows in proportion: with f at 20,
    // a 40 by 20 icon becomes 6 by 3. Half the new width is added to x so the left edge stays at x
    // + 3.5 f.
    if (flecha.width() > 0) {
        flecha.setSize(0.3 * f, flecha.height() * 0.3 * f / flecha.width());
        flecha.setX(x + 3.5 * f + 0.15 * f);
    }
    motor::transition::to(flecha, {.y = flecha.y() - 5, .rotation = 90, .time = 1});
    return c;
}

void cerrar(Caja& c) {
    c.lista.remove();
    c.lista = {};
}

// Opens the box's list (one framed row per option under it), or closes it when open.
void alternar(Caja& c, const Opciones& opciones, const std::string& prefijo, Object receptor,
              const std::function<void(std::size_t)>& elegir) {
    // Closing is the whole action when the list is open, so the same handler serves both releases.
    if (c.lista.alive()) return cerrar(c);
    const double f = unidad();
    c.lista = motor::display::newGroup(c.grupo);
    // The open list lies over whatever was drawn after its box (the role section).
    c.grupo.toFront();
    // abajo is the bottom edge of the box or of the row before. With f 20, y 100 and alto 16 it
    // starts at 108, the first row is centred at 116.4 and the next edge is 124.4, which leaves
    // gaps of 0.4 between rows.
    double abajo = c.y + c.alto / 2;
    for (std::size_t i = 0; i < opciones.size(); ++i) {
        const double y = abajo + 0.42 * f;
        // The white fill hides what lies beneath the open list; the text and the hit area must
        // follow it to end up on top.
        marco(c.lista, c.x, y, c.ancho, c.alto).setFill(motor::Color{1, 1, 1, 1});
        textoDeCaja(opciones[i].nombre, c.x, y, c.ancho, c.lista);
        // elegir is copied into each row's handler because the reference parameter ends with this
        // call, long before a row is released.
        button::botonInvisible(button::alSoltar([elegir, i] { elegir(i); }, receptor), c.x, y, c.ancho / 2, c.alto,
                               c.lista, prefijo + std::to_string(i + 1));
        abajo = y + c.alto / 2;
    }
}

void mostrar(Caja& c, const std::string& nombre) { c.etiqueta.setText(nombre); }

void elegirRol(const std::shared_ptr<Selector>& s, std::size_t i) {
    // The index is checked against the current roles, since another area choice can have replaced
    // the list it came from.
    if (i >= s->roles.size()) return;
    valoresFormulario::set(s->rolVar, s->roles[i].id);
    mostrar(s->rol, s->roles[i].nombre);
    cerrar(s->rol);
}

// The role section of the chosen area, built anew: the heading and the role box.
void construirSeccionRol(const std::shared_ptr<Selector>& s) {
    const double f = unidad();
    // The old section goes first, or a second area choice would stack a new role box on the
    // previous one.
    s->seccionRol.remove();
    s->seccionRol = motor::display::newGroup(s->grupo);
    const Caja& a = s->area;
    const double arribaCaja = a.y - a.alto / 2;
    Object titulo = txt::texto("Rol correspondiente", a.x - a.ancho / 2 + 0.5 * f, arribaCaja + 1.3 * f, std::nullopt,
                               std::nullopt, "left", 2, "M", "grisOscuro", s->seccionRol);
    // Placed from the heading's measured height, so it follows the font. With the area box's top
    // at 92 and f 20 the heading sits at 118; if it is 14 high, the role box is centred at 118 + 7
    // + 10 = 135.
    const double yRol = titulo.y() + titulo.height() / 2 + 0.5 * f;
    const std::weak_ptr<Selector> debil = s;
    s->rol = caja(s->seccionRol, a.x, yRol, a.ancho, a.alto, s->etiqueta, "dropdow_rol", [debil] {
        auto sel = debil.lock();
        if (!sel) return;
        // The roles are read from the Selector at each release, and sel keeps it alive while
        // alternar works on references into it.
        alternar(sel->rol, sel->roles, "dropdow_rol_", sel->grupo, [debil](std::size_t i) {
            if (auto v = debil.lock()) elegirRol(v, i);
        });
    });
}

void elegirArea(const std::shared_ptr<Selector>& s, std::size_t i) {
    if (i >= s->areas.size()) return;
    const Opcion& o = s->areas[i];
    // This must come before the role lookup, which reads the area's id back from the form variable
    // as text.
    valoresFormulario::set(s->areaVar, o.id);
    mostrar(s->area, o.nombre);
    cerrar(s->area);
    // Resetting the role keeps one from the previous area from staying paired with the new area.
    valoresFormulario::set(s->rolVar, "");
    s->roles = rolesDeArea(valoresFormulario::texto(s->areaVar));
    construirSeccionRol(s);
}

}  // namespace

// An area with no matching records gives an empty list, and the role box then opens without rows.
Opciones rolesDeArea(const std::string& codigoArea) {
    Opciones roles;
    for (const filesqlite::Registro& r : filesqlite::Ver_AreasRoles(codigoArea))
        roles.push_back({r["DESCRIPCION_ROL"], motor::Value(r["CODIGO_ROL"])});
    return roles;
}

Object dropdow(const Opciones& opciones, double x, double y, double width, double height, const std::string& etiqueta,
               const std::string& areaVar, const std::string& rolVar, Object parent) {
    auto s = std::make_shared<Selector>();
    s->areas = opciones;
    s->areaVar = areaVar;
    s->rolVar = rolVar;
    s->etiqueta = etiqueta;
    s->grupo = motor::display::newGroup(input::destino(parent));
    s->grupo.setId("dropdow");
    // The area box's listener holds the chooser: it lives as long as its group does.
    s->area = caja(s->grupo, x, y, width, height, etiqueta, "dropdow_area", [s] {
        const std::weak_ptr<Selector> debil = s;
        alternar(s->area, s->areas, "dropdow_area_", s->grupo, [debil](std::size_t i) {
            if (auto v = debil.lock()) elegirArea(v, i);
        });
    });
    return s->grupo;
}

}  // namespace componente
