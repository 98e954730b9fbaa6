// The drawn single-line field. The native field stays hidden until a release on the frame opens
// it; while it is open a blocker on top of the whole stage catches the first touch elsewhere and
// closes it. The blocker exists only while the native field holds the focus, and every way the
// focus leaves (a code clear, another field, the back key, the screen's removal) comes through
// the field's own "ended" or "cancelled", which removes it: no screen is ever left covered.
#include <algorithm>
#include <memory>
#include <vector>

#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"
#include "propiedades_fuentes.h"

namespace input {
namespace {

using motor::Object;
using motor::Phase;
using motor::TouchEvent;
namespace native = motor::native;

const motor::Color kGrisCampo = motor::Color::rgb255(150, 150, 153);

struct Campo : std::enable_shared_from_this<Campo> {
    Object grupo;
    native::TextField nativo;
    Object textoPlaceholder;  // the placeholder, or the initial value of a pre-filled field
    Object textoValor;        // what the worker typed, after the editing
    Object bloqueo;
    Object scroll;
    std::string varName;
    std::string mostradoAlConstruir;  // what textoPlaceholder showed at build
    std::string inicialEnClaro;       // the pre-filled value the eye reveals ("" when none)
    bool seguro = false;
    bool editando = false;
    bool arrastrado = false;  // the current touch on the frame went beyond the drag threshold

    std::string mostrar(const std::string& t) const { return seguro ? enmascarar(t) : t; }

    Object receptor() const { return receptorDeArrastre(scroll.isNull() ? grupo : scroll); }

    void abrir() {
        if (editando || !nativo.alive()) return;
        if (!bloqueo.alive()) {
            bloqueo = button::botonInvisible(
                [campo = shared_from_this()](const TouchEvent& e) {
                    if (e.phase != Phase::Began) return;
                    native::setKeyboardFocus(nullptr);  // ends the editing: its "ended" closes the field
                    campo->bloqueo.remove();
                },
                motor::screen::contentWidth / 2, motor::screen::contentHeight / 2, motor::screen::contentWidth,
                motor::screen::contentHeight, Object{}, "");
        }
        bloqueo.toFront();
        editando = true;
        textoValor.setVisible(false);
        textoPlaceholder.setAlpha(0);
        nativo.setVisible(true);
        native::setKeyboardFocus(nativo);
        // A field that could not take the focus (its screen is going) must not leave a blocker.
        if (!nativo.hasFocus()) cerrar(nativo.text());
    }

    void cerrar(const std::string& texto) {
        editando = false;
        bloqueo.remove();
        nativo.setVisible(false);
        inicialEnClaro.clear();  // from now on the value text shows what the field holds
        if (texto.empty()) {
            textoValor.setText("");
            textoPlaceholder.setText(mostradoAlConstruir);
            textoPlaceholder.setAlpha(1);
        } else {
            textoValor.setText(mostrar(texto));
            textoPlaceholder.setAlpha(0);
        }
        textoValor.setVisible(true);
    }

    // The eye: the text in clear while pressed, masked again on release.
    void revelar(bool enClaro) {
        if (editando) return;
        const std::string t = nativo.text();
        if (t.empty()) return;
        nativo.setSecure(!enClaro);
        // An untouched pre-filled field shows its value in the placeholder's place.
        if (!inicialEnClaro.empty() && textoPlaceholder.alpha() > 0)
            textoPlaceholder.setText(enClaro ? inicialEnClaro : enmascarar(inicialEnClaro));
        else
            textoValor.setText(enClaro ? t : enmascarar(t));
    }
};

// The fields built so far, so that a screen can write into one of them (ponerTexto). A field
// goes out of the list once its objects are gone.
std::vector<std::weak_ptr<Campo>>& campos() {
    static std::vector<std::weak_ptr<Campo>> lista;
    return lista;
}

// A text one line tall whose left edge is at `left`: a long value is cut at the field's right
// instead of wrapping over what lies below.
Object textoDeUnaLinea(const std::string& t, double left, double y, double ancho, Object g) {
    Object sonda = txt::texto("", left, y, ancho, std::nullopt, "left", 16, "R", "gris", g);
    const double alto = sonda.height();
    sonda.remove();
    return txt::texto(t, left, y, ancho, alto, "left", 16, "R", "gris", g);
}

}  // namespace

Object textField(Object parent, double x, double y, const std::string& id, const std::string& placeholder,
                 const std::optional<std::string>& inputType, const std::string& varName,
                 const std::optional<std::string>& initial, bool isSecure, std::optional<double> width, Ignorado,
                 Object scroll) {
    // The listeners own the control; removing its objects drops them, and the control with them.
    auto c = std::make_shared<Campo>();
    std::erase_if(campos(), [](const std::weak_ptr<Campo>& p) { return p.expired(); });
    campos().push_back(c);
    const double w = width.value_or(0.9 * motor::screen::visibleWidth());
    const double alto = 1.1 * fontsize;
    c->grupo = motor::display::newGroup(destino(parent));
    c->scroll = scroll;
    c->varName = varName;
    c->seguro = isSecure;
    Object g = c->grupo;

    // The frame's hit area: a release opens the field, a vertical drag belongs to the scroll view.
    icono::buttonTextField(
        [campo = c](const TouchEvent& e) {
            if (e.phase == Phase::Began) campo->arrastrado = false;
            if (e.phase == Phase::Moved && !campo->arrastrado && button::superaUmbral(e)) {
                campo->arrastrado = true;
                motor::touch::handOver(e, campo->receptor());
            }
            if (e.phase == Phase::Ended && !campo->arrastrado) campo->abrir();
        },
        x, y, alto, w, 0.1 * fontsize, 0.1 * fontsize, g, id);

    const double anchoNativo = 0.95 * w;
    c->nativo = native::newTextField(g, x, y, anchoNativo, 0.6 * alto);
    c->nativo.setId(id);  // the automation names the field by it, open or not
    c->nativo.setHasBackground(false);
    c->nativo.setAlign(motor::Align::Left);
    c->nativo.setFont(propiedades::fuente_r);
    c->nativo.setFontSize(0.48 * fontsize);
    c->nativo.setTextColor(kGrisCampo);
    c->nativo.setVisible(false);
    if (isSecure)
        c->nativo.setSecure(true);
    else if (inputType)
        c->nativo.setInputType(*inputType);

    const double bordeNativo = x - anchoNativo / 2;
    const double derecha = isSecure ? x + 0.425 * w - 0.45 * alto : x + anchoNativo / 2;
    const double izquierdaPlaceholder = bordeNativo + 0.02 * anchoNativo;
    const double izquierdaValor = bordeNativo + 0.3 * fontsize;
    c->mostradoAlConstruir = placeholder;
    if (initial) {
        c->nativo.setText(*initial);
        valoresFormulario::set(varName, *initial);
        // An empty initial value has nothing to show: the placeholder stays.
        if (!initial->empty()) {
            c->mostradoAlConstruir = c->mostrar(*initial);
            if (isSecure) c->inicialEnClaro = *initial;
        }
    }
    c->textoPlaceholder = textoDeUnaLinea(c->mostradoAlConstruir, izquierdaPlaceholder, y,
                                          std::max(1.0, derecha - izquierdaPlaceholder), g);
    c->textoValor = textoDeUnaLinea("", izquierdaValor, y, std::max(1.0, derecha - izquierdaValor), g);

    if (isSecure) {
        const double xOjo = x + 0.425 * w;
        icono::ojo(xOjo, y, 0.5 * alto, g);
        button::botonInvisible(
            [campo = c](const TouchEvent& e) {
                if (e.phase == Phase::Moved && button::superaUmbral(e)) {
                    motor::touch::handOver(e, campo->receptor());  // "cancelled" follows: masked again
                    return;
                }
                campo->revelar(e.phase == Phase::Began || e.phase == Phase::Moved);
            },
            xOjo, y, 0.45 * alto, 0.9 * alto, g, id + "_ojo");
    }

    // Every event writes the text first; the end of the editing closes the field.
    c->nativo.setListener([campo = c](const native::InputEvent& e) {
        valoresFormulario::set(campo->varName, e.text);
        if (!native::endsEditing(e.phase)) return;
        campo->cerrar(e.text);
        // The return key closes the field: the keyboard must not stay on a hidden field.
        if (e.phase == native::InputPhase::Submitted && campo->nativo.hasFocus()) native::setKeyboardFocus(nullptr);
    });
    return g;
}

bool ponerTexto(Object campo, const std::string& texto) {
    for (const auto& debil : campos()) {
        auto c = debil.lock();
        if (!c || !(c->grupo == campo) || !c->nativo.alive()) continue;
        c->nativo.setText(texto);
        valoresFormulario::set(c->varName, texto);
        if (!c->editando) c->cerrar(texto);
        return true;
    }
    return false;
}

}  // namespace input
