#include "Controlador/controlImput.h"

#include <memory>
#include <optional>

#include "Vista/input.h"
#include "Vista/valoresFormulario.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "motor/touch/touch.h"
#include "propiedades_fuentes.h"

namespace controlImput {
namespace {

using motor::Object;
using motor::Phase;
using motor::TouchEvent;
namespace native = motor::native;

// One tap-to-edit line; its native field exists only while the line is being edited.
struct Linea {
    Object texto;
    double x = 0;
    double y = 0;
    Object parent;
    std::string varName;
    std::string placeholder;
    native::TextField campo;
    bool abierto = false;

    void abrir(const std::shared_ptr<Linea>& self) {
        if (abierto) return native::setKeyboardFocus(campo);
        abierto = true;
        texto.setAlpha(0);
        campo = native::newTextField(parent, x, y, 0.85 * motor::screen::safeWidth(), 40);
        campo.setTextColor(0, 0, 0);
        campo.setFont(propiedades::fuente_l);
        campo.setHasBackground(false);
        campo.setInputType("default");
        campo.setText(placeholder);
        campo.setListener([self](const native::InputEvent& e) { self->alEditar(e); });
        native::setKeyboardFocus(campo);
    }

    void alEditar(const native::InputEvent& e) {
        if (e.phase == native::InputPhase::Began) {
            // A line showing its placeholder starts empty; one showing an entry starts with it.
            const bool vacio = e.text == texto.text() || e.text.empty();
            campo.setText(vacio ? "" : texto.text());
            return;
        }
        // Also when the line's screen goes while it is being edited: the entry is kept.
        if (!native::endsEditing(e.phase) || !abierto) return;
        abierto = false;
        // Removing the focused field would deliver its "ended" again: its listener goes first.
        native::TextField cerrado = campo;
        campo = {};
        cerrado.setListener({});
        cerrado.remove();
        texto.setAlpha(1);
        if (e.text.empty()) {
            texto.setText(placeholder);
            return;
        }
        texto.setText(e.text);
        valoresFormulario::set(varName, e.text);
    }
};

// What a limited input shares: every edit writes, and an over-long text at the end of the
// editing is refused without staying in the variable.
struct Limitado {
    std::string varName;
    std::string initial;
    std::size_t maximo = 0;
    std::string mensaje;
    bool vaciarAlEmpezar = false;
    std::optional<motor::Value> alEmpezar;  // the variable when this editing began
    bool juzgado = false;  // the current text was already judged (a "submitted" before its "ended")

    void alEditar(const native::InputEvent& e) {
        if (e.phase == native::InputPhase::Began) {
            alEmpezar = valoresFormulario::get(varName);
            juzgado = false;
            if (vaciarAlEmpezar) e.target().setText("");
            return;
        }
        if (e.phase == native::InputPhase::Editing) {
            juzgado = false;
            valoresFormulario::set(varName, e.text);
            return;
        }
        if ((e.phase != native::InputPhase::Ended && e.phase != native::InputPhase::Submitted) || juzgado) return;
        juzgado = true;
        if (e.text.empty()) {
            e.target().setText(initial);
        } else if (input::caracteres(e.text) > maximo) {
            native::showAlert("", mensaje, {"OK"});
            if (alEmpezar)
                valoresFormulario::set(varName, *alEmpezar);
            else
                valoresFormulario::remove(varName);
        } else {
            valoresFormulario::set(varName, e.text);
            alEmpezar = valoresFormulario::get(varName);
        }
    }
};

native::InputListener limitado(Limitado l) {
    auto estado = std::make_shared<Limitado>(std::move(l));
    return [estado](const native::InputEvent& e) { estado->alEditar(e); };
}

}  // namespace

motor::TouchListener input_texto(Object linea, double x, double y, Object parent, const std::string& varName,
                                 const std::string& placeholder) {
    auto l = std::make_shared<Linea>();
    l->texto = linea;
    l->x = x;
    l->y = y;
    l->parent = parent;
    l->varName = varName;
    l->placeholder = placeholder;
    return [l](const TouchEvent& e) {
        if (e.phase == Phase::Moved) motor::touch::handOver(e, input::receptorDeArrastre(l->parent));
        if (e.phase == Phase::Ended) l->abrir(l);
    };
}

native::InputListener controlador_Direccion(const std::string& varName, const std::string& initial) {
    return limitado({varName, initial, kMaximoDireccion, "Coloca una dirección más corta.", false, {}, false});
}

native::InputListener ajustarObservaciones(const std::string& varName, const std::string& initial) {
    return limitado({varName, initial, kMaximoObservaciones, "Realiza una descripción de máximo 250 carácteres.",
                     true, {}, false});
}

}  // namespace controlImput
