// Step 3's occupation drop-down. Each opening of its list first takes the "Institución" field
// away (what was typed there stays in TextInstitucion and is still sent while the occupation
// stays "E"); picking "E" shows the field again, empty.
#include <memory>

#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/native/text_input.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/touch/touch.h"

namespace registroVidizuv {
namespace {

using motor::Object;

// State shared by the box, its rows and the institution field. `x` and `y` are the centre of the
// box; `lista` is alive only while the list is open, and `institucion` is set only while that
// field shows.
struct Ocupacion {
    componente::Opciones opciones;
    double x = 0, y = 0, ancho = 0, alto = 0;
    std::string varName;
    Object scroll, grupo, etiqueta, lista, institucion;
};

// True means the movement has passed the threshold and the touch now belongs to the scrolling
// list, so the caller must not treat it as a tap.
bool arrastre(const Ocupacion& o, const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Moved || !button::superaUmbral(e)) return false;
    motor::touch::handOver(e, input::receptorDeArrastre(o.grupo));
    return true;
}

// The handle is emptied as well, because the box's listener reads `lista.alive()` to decide
// between opening and closing.
void cerrarLista(Ocupacion& o) {
    o.lista.remove();
    o.lista = {};
}

// The stored text is cleared before the field is made, so an institution typed earlier can't be
// sent from a field that looks empty.
void mostrarInstitucion(Ocupacion& o) {
    valoresFormulario::set("TextInstitucion", std::string());
    o.institucion = motor::display::newGroup(o.grupo);
    input::textField(o.institucion, o.x, o.y + 1.5 * fontsize, "TextInstitucion", "Institución", std::nullopt,
                     "TextInstitucion", std::nullopt, false, o.ancho, {}, o.scroll);
}

void elegir(Ocupacion& o, std::size_t i) {
    const componente::Opcion& op = o.opciones[i];
    o.etiqueta.setText(op.nombre);
    // The label is placed by its centre, so x must be worked out again for each new text. With x
    // 384, width 600 and fontsize 40 the left edge is 96; a name 100 wide goes to 146.
    o.etiqueta.setX(o.x - o.ancho / 2 + 0.3 * fontsize + o.etiqueta.width() / 2);
    valoresFormulario::set(o.varName, op.id);
    cerrarLista(o);
    if (op.id == motor::Value("E")) mostrarInstitucion(o);
}

// Draws one row per option below the box, in a group of its own that `cerrarLista` can remove in
// one go.
void abrirLista(const std::shared_ptr<Ocupacion>& o) {
    const double f = fontsize;
    o->lista = motor::display::newGroup(o->grupo);
    // Weak, because the rows belong to the state they point to; a strong pointer in their
    // listeners would close a circle.
    const std::weak_ptr<Ocupacion> debil = o;
    double yFila = o->y + o->alto / 2 + 0.7 * f;
    for (std::size_t i = 0; i < o->opciones.size(); ++i) {
        auto alSoltar = [debil, i](const motor::TouchEvent& e) {
            // The locked pointer also keeps the state alive while `elegir` removes the very row
            // whose listener is running.
            auto ocupacion = debil.lock();
            if (!ocupacion || arrastre(*ocupacion, e)) return true;
            if (e.phase == motor::Phase::Ended) elegir(*ocupacion, i);
            return true;
        };
        Object fila = icono::buttonTextField2(alSoltar, o->x, yFila, o->alto, o->ancho, 0.01 * f, 4, o->lista,
                                              "ocupacion_" + std::to_string(i + 1));
        fila.setFill(1, 1, 1);
        txt::texto(o->opciones[i].nombre, o->x - o->ancho / 2 + 0.4 * f, yFila, o->ancho - 0.8 * f, std::nullopt,
                   "left", 16, "R", "gris", o->lista);
        // A step slightly smaller than the row height makes neighbouring rows overlap by 4%,
        // leaving no gap between them.
        yFila += 0.96 * o->alto;
    }
    // The list's content reaches 1.3 fontsize below its last row, so the scroll view can show it whole.
    const double ultima = yFila - 0.96 * o->alto + o->alto / 2;
    // With fontsize 1, y 0 and three rows, the centres are 1.25, 2.306 and 3.362, so the last row
    // ends at 3.912 and this transparent strip reaches 5.212.
    Object margen = motor::display::newRect(o->lista, o->x, ultima + 0.65 * f, 1, 1.3 * f);
    margen.setFill(1, 1, 1, 0);
}

}  // namespace

// Writes nothing under `varName` until a row is picked: the placeholder is only a label, and the
// form value stays as the caller set it.
void crearcombo(const componente::Opciones& opciones, double x, double y, const std::string& placeholder,
                input::Ignorado, double ancho, Object scroll, const std::string& varName) {
    const double f = fontsize;
    auto o = std::make_shared<Ocupacion>();
    o->opciones = opciones;
    o->x = x;
    o->y = y;
    o->ancho = ancho;
    o->alto = 1.1 * f;
    o->varName = varName;
    o->scroll = scroll;
    o->grupo = motor::display::newGroup(input::destino(scroll));
    o->grupo.setId("desplegable_" + varName);

    // The listener holds the drop-down: it lives as long as its field does.
    auto alSoltar = [o](const motor::TouchEvent& e) {
        // Only a release gets past this line. It takes the institution field away and then toggles
        // the list, so a second tap closes it without a choice.
        if (arrastre(*o, e) || e.phase != motor::Phase::Ended) return true;
        // The keyboard is let go before the institution field, which may hold the focus, is
        // removed.
        motor::native::setKeyboardFocus(nullptr);
        o->institucion.remove();
        o->institucion = {};
        if (o->lista.alive())
            cerrarLista(*o);
        else
            abrirLista(o);
        return true;
    };
    icono::buttonTextField(alSoltar, x, y, o->alto, ancho, 0.1 * f, 4, o->grupo, "combo_" + varName);
    o->etiqueta = txt::texto(placeholder, x - ancho / 2 + 0.3 * f, y, std::nullopt, std::nullopt, "left", 16, "R",
                             "gris", o->grupo);
    o->etiqueta.setX(x - ancho / 2 + 0.3 * f + o->etiqueta.width() / 2);
    Object flecha = icono::crear_icono("icono_cambiar", x + ancho / 2 - 1.0 * f, y, o->grupo);
    motor::transition::to(flecha, {.y = flecha.y() - 10, .rotation = 90, .time = 200});
}

}  // namespace registroVidizuv
