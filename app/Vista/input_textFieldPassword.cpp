// The row of one-digit code boxes. Only one native field shows at a time: the box being typed
// into. A digit moves the focus on; a touch on the row starts the entry again from the first box.
#include <memory>
#include <vector>

#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "motor/stage/screen.h"
#include "propiedades_fuentes.h"

namespace input {
namespace {

using motor::Object;
using motor::Phase;
using motor::TouchEvent;
namespace native = motor::native;

// The native field keeps the real character even while hidden; the drawn digit may be only its
// asterisk.
struct Casilla {
    native::TextField nativo;
    Object digito;
};

struct Codigo {
    std::vector<Casilla> casillas;
    std::string varName;
    bool masked = false;

    // Needs i below casillas.size().
    void enfocar(std::size_t i) {
        casillas[i].nativo.setVisible(true);
        native::setKeyboardFocus(casillas[i].nativo);
    }

    void escrito(std::size_t i, const std::string& texto) {
        Casilla& c = casillas[i];
        const std::string primero = primerCaracter(texto);
        // Text longer than one character is cut to its first and written back, since the joined
        // code below is read from the native fields.
        c.nativo.setText(primero);
        c.digito.setText(masked && !primero.empty() ? "*" : primero);
        c.nativo.setVisible(false);
        c.digito.setVisible(true);
        // The last box gives up the keyboard; with four boxes, i = 3 ends the entry and i = 0 to 2
        // open the next.
        if (i + 1 == casillas.size())
            native::setKeyboardFocus(nullptr);
        else
            enfocar(i + 1);
        // Rebuilt from all the boxes after each digit, so after 1 and 2 the form holds "12";
        // masking does not reach it.
        std::string juntos;
        for (const auto& casilla : casillas) juntos += casilla.nativo.text();
        valoresFormulario::set(varName, juntos);
    }

    void reiniciar() {
        // The keyboard is released before the fields are emptied and hidden, and the first box
        // takes it only after the loop, or the loop would hide it again.
        native::setKeyboardFocus(nullptr);
        valoresFormulario::remove(varName);
        for (auto& c : casillas) {
            c.nativo.setText("");
            c.nativo.setVisible(false);
            c.digito.setText("");
            c.digito.setVisible(false);
        }
        enfocar(0);
    }
};

}  // namespace

Object textFieldPassword(Object parent, double y, const std::string& varName, bool masked, int digits) {
    // At least one box must exist, because enfocar(0) below indexes the first.
    if (digits < 1) digits = 1;
    auto codigo = std::make_shared<Codigo>();
    codigo->varName = varName;
    codigo->masked = masked;
    Object g = motor::display::newGroup(destino(parent));
    const double centro = motor::screen::contentWidth / 2;

    icono::rectangleBorderWhite(centro, y + 0.3 * fontsize, 0.9 * motor::screen::visibleWidth(), 2.2 * fontsize, g,
                                15);
    // In units of fontsize, four boxes sit at -3, -1, 1 and 3 from the centre; any other count
    // starts at -3.7 with steps of 1.5, so six end at 3.8.
    const bool cuatro = digits == 4;
    const double primero = centro - (cuatro ? 3 : 3.7) * fontsize;
    const double lado = (cuatro ? 1.5 : 1.2) * fontsize;
    const double paso = (cuatro ? 2 : 1.5) * fontsize;

    const motor::TouchListener alTocar = [codigo](const TouchEvent& e) {
        if (e.phase == Phase::Ended || e.phase == Phase::Moved) codigo->reiniciar();
    };
    for (int i = 0; i < digits; ++i) {
        const double x = primero + i * paso;
        icono::buttonTextFieldPass(alTocar, x, y, lado, lado, 0.1 * fontsize, 0.045 * fontsize, g,
                                   std::to_string(i + 1));
        Casilla c;
        c.nativo = native::newTextField(g, x, y, lado, lado);
        c.nativo.setInputType("number");
        c.nativo.setAlign(motor::Align::Center);
        c.nativo.setFont(propiedades::fuente_r);
        c.nativo.setFontSize(0.5 * fontsize);
        c.nativo.setTextColor(0, 0, 0);
        c.nativo.setHasBackground(false);
        c.nativo.setVisible(false);
        icono::rectangleCode(x, y, 0, g, lado);
        // Size code 7 is 0.5 fontsize in txt::setTam, the same as the native field's size, so the
        // digit keeps its size when the two swap.
        c.digito = txt::texto("", x, y, std::nullopt, std::nullopt, "center", 7, "R", std::nullopt, g);
        // Captures the index, not a reference to the box, because push_back may move the vector's
        // elements.
        c.nativo.setListener([codigo, i](const native::InputEvent& e) {
            if (e.phase == native::InputPhase::Editing) codigo->escrito(static_cast<std::size_t>(i), e.text);
        });
        codigo->casillas.push_back(c);
    }
    codigo->enfocar(0);
    return g;
}

}  // namespace input
