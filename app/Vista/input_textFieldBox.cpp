// The multi-line box: a white frame with a drawn text, and a hidden native box that a touch on
// the frame opens at once (touch-down or move).
#include <map>
#include <memory>

#include "Vista/button.h"
#include "Vista/input.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/touch/touch.h"

namespace input {
namespace {

using motor::Object;
using motor::Phase;
using motor::TouchEvent;
namespace native = motor::native;

// The drawn text and the native box take turns being visible.
struct Caja {
    Object grupo;
    native::TextBox nativo;
    Object texto;
    std::string varName;
    std::string placeholder;

    void abrir() {
        // A drag sends many Moved events, so a box that already has the focus is left as it is
        // instead of being opened again for each one.
        if (nativo.hasFocus()) return;
        texto.setVisible(false);
        nativo.setVisible(true);
        native::setKeyboardFocus(nativo);
    }

    void cerrar(const std::string& t) {
        nativo.setVisible(false);
        // Only the drawn side gets the placeholder; the stored form value stays empty, because the
        // listener writes the raw text before it calls this.
        texto.setText(t.empty() ? placeholder : t);
        texto.setVisible(true);
        native::setKeyboardFocus(nullptr);
    }
};

}  // namespace

double tamanoCaja(std::optional<double> sizeCode) {
    static const std::map<double, double> factores = {{1, 0.40}, {2, 0.43}, {3, 0.36}, {4, 0.80},
                                                      {5, 0.30}, {6, 0.60}, {7, 0.50}, {8, 0.50}};
    // With fontsize 40, no code gives 4, code 2 gives 17.2, and a number outside the table, such
    // as 30, is taken as the size itself.
    if (!sizeCode) return 0.10 * fontsize;
    auto it = factores.find(*sizeCode);
    return it == factores.end() ? *sizeCode : it->second * fontsize;
}

Object textFieldBox(Object parent, double x, double y, double height, double width, std::optional<double> sizeCode,
                    const std::optional<std::string>& colour, const std::optional<std::string>& fontCode, Ignorado,
                    const std::string& id, const std::string& placeholder,
                    const std::optional<std::string>& inputType, const std::string& varName,
                    const std::optional<std::string>& initial) {
    // Shared by both listeners and made before its native box and text exist, because the touch
    // listener captures it; the handles are filled in further down.
    auto c = std::make_shared<Caja>();
    c->grupo = motor::display::newGroup(destino(parent));
    c->varName = varName;
    c->placeholder = placeholder;
    Object g = c->grupo;

    button::boton_textField(
        [c](const TouchEvent& e) {
            // Opening comes first even for a drag; past the threshold the touch then goes on to
            // the drag receiver, so the frame does not hold it.
            if (e.phase == Phase::Began || e.phase == Phase::Moved) c->abrir();
            if (e.phase == Phase::Moved && button::superaUmbral(e))
                motor::touch::handOver(e, receptorDeArrastre(c->grupo));
        },
        x, y, height, width, 0.15 * fontsize, 0.05 * fontsize, g, id, "");

    c->nativo = native::newTextBox(g, x, y, 0.7 * width, 0.8 * height);
    c->nativo.setHasBackground(false);
    c->nativo.setEditable(true);
    c->nativo.setTextColor(motor::Color::rgb255(77, 77, 77));
    c->nativo.setVisible(false);
    if (inputType) c->nativo.setInputType(*inputType);
    c->nativo.setFont(txt::setFont(fontCode));
    c->nativo.setFontSize(tamanoCaja(sizeCode));

    // An empty initial value has nothing to show: the placeholder stays.
    const bool conInicial = initial && !initial->empty();
    // The x passed is the left edge: for x 300 and width 200 the text is 150 wide from 216, so
    // txt::setPosicionx centres it at 291.
    c->texto = txt::texto(conInicial ? *initial : placeholder, x - 0.42 * width, y, 0.75 * width, 0.8 * height,
                          "left", sizeCode, fontCode, colour, g);
    // An initial value that is present but empty is still written to the form; with none at all
    // the stored value is left untouched.
    if (initial) {
        c->nativo.setText(*initial);
        valoresFormulario::set(varName, *initial);
    }

    c->nativo.setListener([c](const native::InputEvent& e) {
        valoresFormulario::set(c->varName, e.text);
        if (e.phase == native::InputPhase::Ended || e.phase == native::InputPhase::Cancelled) c->cerrar(e.text);
    });
    return g;
}

}  // namespace input
