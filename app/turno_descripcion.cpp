#include "turno_descripcion.h"

#include "Controlador/destinosTurnos.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/panel.h"
#include "Vista/pantalla.h"
#include "limites.h"
#include "motor/log/log.h"
#include "propiedades.h"

namespace turno_descripcion {
namespace {

pantalla::Pantalla pantallaTurno{"turno_descripcion"};

}  // namespace

void main(const std::string&) {
    // The log takes fixed texts only: the type given is not written after it.
    motor::log::note("Recibió la tipo: ");
    motor::Object g = pantallaTurno.abrir();
    motor::Object barra = M::fondoyBarra("Detalle del turno", g);
    const double arriba = barra.y() + barra.height() / 2;
    auto vista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "turno_descripcion_scroll");
    g.insert(vista.object());
    button::volver(g, controlBotones::abrirTurnos(0));
    // Panels that take no touch of their own: the listener is left out.
    auto nada = [](const motor::TouchEvent&) {};
    panel::panel3(nada, propiedades::centerX, 200, 1.3, vista.content(), "Panel_3");
    panel::panel3(nada, propiedades::centerX, 560, 1.3, vista.content(), "Panel_3");
}

}  // namespace turno_descripcion
