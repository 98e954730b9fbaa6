// The background of the profile's forms.
#include "Vista/M.h"
#include "Vista/button.h"
#include "limites.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace M {

// Draws a form's backdrop into `group`: the picture spans the area between the limits, and a touch
// area over it calls listenerKeyboard once per touch, when it begins. The fields must be drawn
// after this call, or the touch area would lie over them.
void fondoFormulario(motor::Object group) {
    motor::Object fondo = motor::display::newImageRect(group, "Imagenes/background.jpg", motor::Directory::Resource,
                                                       limites::right() - limites::left(),
                                                       limites::bottom() - limites::top());
    fondo.setPosition(propiedades::centerX, (limites::top() + limites::bottom()) / 2);
    button::botonInvisible(
        [](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Began) propiedades::listenerKeyboard();
            return true;
        },
        propiedades::centerX, propiedades::centerY, 768, 1024, group, "");
}

}  // namespace M
