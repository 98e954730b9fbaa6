// The address field and the description box with a length limit. No screen places them.
#include "Controlador/controlImput.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "fontsize.h"
#include "propiedades_fuentes.h"

namespace input {

motor::native::TextField inputDireccion(double x, double y, double unit, motor::Object parent, const std::string& id,
                                        const std::string& varName, const std::string& initial) {
    // Resolved once so that the frame and the native field share one group and scroll together.
    parent = destino(parent);
    // The frame has no listener because the native field over it takes the touches. It is 4.3
    // units wide against the field's 4, leaving 0.15 of a unit on each side.
    icono::buttonTextField(nullptr, x, y + 0.05 * fontsize, 50, 4.3 * unit, 0.09 * fontsize, 4, parent, id);
    auto campo = motor::native::newTextField(parent, x, y, 4 * unit, 40);
    campo.setTextColor(0, 0, 0);
    campo.setFont(propiedades::fuente_l);
    campo.setHasBackground(false);
    campo.setInputType("default");
    campo.setText(initial);
    // No length limit is set on the native field here; the listener gets the starting text along
    // with the variable's name.
    campo.setListener(controlImput::controlador_Direccion(varName, initial));
    return campo;
}

motor::native::TextBox input_observaciones(double x, double y, double unit, motor::Object parent, Ignorado,
                                           const std::string& varName, const std::string& initial) {
    // With unit 100 the box is 200 wide and 70 high. It keeps its native background, so no frame
    // is drawn behind it.
    auto caja = motor::native::newTextBox(destino(parent), x, y, 2 * unit, 0.7 * unit);
    caja.setTextColor(0, 0, 0);
    caja.setFont(propiedades::fuente_l);
    caja.setHasBackground(true);
    caja.setEditable(true);
    caja.setText(initial);
    caja.setListener(controlImput::ajustarObservaciones(varName, initial));
    return caja;
}

}  // namespace input
