#pragma once
// The forms' text input of this editor: a drawn frame with a label inside; the native input
// stays off screen until the frame is tapped, then lies over the label, focused, while the label
// hides; when the editing ends the input goes back off screen and the label shows the text (or
// the placeholder when it is empty), after the input's own rule.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "motor/native/text_input.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace actualizar_datos {

struct CampoEtiqueta {
    motor::Object marco;
    motor::Object etiqueta;
    motor::native::TextInput nativo;
    std::string placeholder;
    double x = 0, y = 0;
    bool arrastrado = false;
    bool activo = true;  // false: a tap on the frame does not open the field
    // The rule when the editing ends on a non-empty text: it writes the label (or refuses).
    std::function<void(CampoEtiqueta&)> alTerminar;
    // Every change while typed.
    std::function<void(const std::string&)> alCambiar;

    std::string texto() const { return nativo.text(); }
    // The field and its label take the text ("" puts the placeholder back).
    void poner(const std::string& t);
    // The label alone, the field keeps its text.
    void mostrar(const std::string& t);
    void vaciar() { poner(""); }
};
using Campo = std::shared_ptr<CampoEtiqueta>;

// A framed field of the given width and height (a box when `multilinea`), centred at (x, y) of
// `padre`. Drags beyond the threshold go to the scroll view and dismiss the keyboard.
Campo crearCampo(motor::Object padre, motor::widgets::ScrollView scroll, double x, double y, double ancho, double alto,
                 const std::string& placeholder, const std::optional<std::string>& tipoEntrada, const std::string& id,
                 bool multilinea = false);

}  // namespace actualizar_datos
