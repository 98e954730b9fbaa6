/*
 * Shows the month grid as a page of its own and hands the picked day to a text of the form that
 * opened it. A tap in the grid goes through alElegir into eleccion; "Guardar" copies eleccion into
 * the target text and removes the page, while the back button removes it and writes nothing. Both
 * variables are shared by the whole program, so there is one page and one pick at a time.
 */
#include "Vista/Componentes/calendario.h"

#include "Calendario/calendario.h"
#include "Controlador/controlBotones.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace componente {
namespace {

// Neither opening nor closing the page clears this, so "Guardar" on a reopened page with no new
// tap writes the earlier pick, even if another form made it.
std::optional<std::string> eleccion;
motor::Object pagina;

void alElegir(int day, int month, int year) {
    eleccion = std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
}

}  // namespace

const std::optional<std::string>& fechaElegida() { return eleccion; }
bool calendarioAbierto() { return pagina.alive(); }

void calendario(const std::string& titulo, input::Ignorado, motor::Object targetText) {
    const double f = fontsize;
    // A page left from an earlier call goes first, so that two never lie on top of each other.
    pagina.remove();
    pagina = motor::display::newGroup();
    pagina.setId("selector_fecha");
    motor::Object g = pagina;
    button::botonInvisible(controlBotones::SE, propiedades::centerX, propiedades::centerY,
                           4 * motor::screen::safeWidth(), 4 * motor::screen::safeHeight(), g, "bloqueo_fecha");
    motor::Object barra = M::fondoyBarra(titulo, g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(
        [g](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) {
                // Captures are const in a lambda that is not mutable, so a copy of the handle does
                // the removing.
                motor::Object pag = g;
                pag.remove();
            }
            return true;
        },
        limites::left() + f, barra.y(), 5 * f, 2.3 * f, g, "regresar");

    ::calendario::dateActual = ::calendario::hoy();
    ::calendario::calendarioMensual(barra.y() + 0.55 * barra.height() * barra.yScale(), 600, g, "single", alElegir, 1);

    button::BtnTexto(propiedades::centerX, limites::bottom() - f, g, "btn_Guardar",
                     [g, targetText](const motor::TouchEvent& e) {
                         if (e.phase != motor::Phase::Ended) return true;
                         // Reached only when no day has been picked in the whole run; the page
                         // stays open behind the alert so the user can still choose.
                         if (!eleccion) {
                             motor::native::showAlert("", "Debes seleccionar un día", {"Aceptar"});
                             return true;
                         }
                         motor::Object destino = targetText;
                         destino.setText(*eleccion);
                         motor::Object pag = g;
                         pag.remove();
                         return true;
                     },
                     "Guardar", 0.85 * motor::screen::safeWidth(), "verde");
}

}  // namespace componente
