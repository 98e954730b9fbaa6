// The back buttons of the earlier screens.
#include "Controlador/controlBotones_anteriores.h"
#include "Vista/button.h"
#include "limites.h"

namespace button {

// Places the earlier screens' back buttons. Each is created at x 0 and moved afterwards, because
// its position depends on its drawn width: one full width in from the left limit.
void btn_back(motor::Object group, double y) {
    BotonGenerico b = BtnGenerico(0, y, 1, group, "icono_casa_white", "volver", controlBotones::atrasConsultarHistorialTurnos);
    b.setX(limites::left() + b.width());
}

void volver(motor::Object group, const std::function<void()>&) {
    BotonGenerico b = BtnGenerico(0, 0, 1, group, "btn_regresar", "volver", {});
    b.setPosition(limites::left() + b.width(), limites::top() + b.height() / 2 + 25);
}

}  // namespace button
