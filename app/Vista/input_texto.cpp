// The tap-to-edit line: a drawn line whose native field exists only while it is being edited.
#include <map>
#include <memory>

#include "Controlador/controlImput.h"
#include "Vista/input.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "motor/widgets/image_button.h"
#include "propiedades_fuentes.h"

namespace input {
namespace {

// Held in a function static, so the table exists from its first use on.
std::map<std::string, motor::Object>& lineas() {
    static std::map<std::string, motor::Object> porNombre;
    return porNombre;
}

}  // namespace

motor::Object input_texto(double x, double y, double unit, motor::Object parent, const std::string& labelName,
                          const std::string& varName, const std::string& placeholder, Ignorado) {
    parent = destino(parent);
    const std::string guardado = valoresFormulario::texto(varName);
    const std::string mostrado = guardado.empty() ? placeholder : guardado;

    // The line's text comes after its button, so the listener is given once the text exists.
    motor::widgets::ImageButtonOptions fondo;
    fondo.parent = parent;
    fondo.defaultFile = "Imagenes/fondo_registro.png";
    fondo.x = x;
    fondo.y = y;
    fondo.width = 9 * unit;
    fondo.height = unit;
    // The lambda shares this pointer, so the assignment made after the text exists reaches it;
    // until then the target is empty and touches are ignored.
    auto listener = std::make_shared<motor::TouchListener>();
    fondo.onEvent = [listener](const motor::TouchEvent& e) {
        if (*listener) (*listener)(e);
    };
    motor::widgets::ImageButton::create(fondo);

    // With x 384 and unit 60 the background spans 114 to 654 and the text box 144 to 624, half a
    // unit inside on each side.
    motor::Object texto = txt::textoAliIzquierda2(mostrado, x - 4 * unit, y, 0.5 * unit, parent, labelName,
                                                  propiedades::fuente_l, 8 * unit, 0.6 * unit);
    *listener = controlImput::input_texto(texto, x, y, parent, varName, placeholder);
    // Lines whose objects are gone are dropped here, so the table does not keep growing; a label
    // used again replaces its entry.
    std::erase_if(lineas(), [](const auto& entry) { return !entry.second.alive(); });
    lineas()[labelName] = texto;
    return texto;
}

motor::Object linea(const std::string& labelName) {
    // An unknown label gives an empty object; a removed line stays listed until the next
    // input_texto call, so check alive() on the result.
    auto it = lineas().find(labelName);
    return it == lineas().end() ? motor::Object{} : it->second;
}

}  // namespace input
