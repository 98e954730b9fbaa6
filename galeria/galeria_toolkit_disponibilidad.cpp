// The gallery's availability components: the date picker (which no screen opens) and the slot
// card of the day list.
#include "Vista/Componentes/componente.h"
#include "Vista/button.h"
#include "fontsize.h"
#include "galeria/galeria_toolkit_secciones.h"
#include "propiedades.h"

namespace galeria_toolkit::secciones {

// Lays everything out from a local y: button at 0.6 units, date text at 2.0, card at 3.8, card
// caption at 5.2. The cursor ends 6 units below where it started.
void disponibilidad(Hoja& h) {
    hoja_galeria::seccion(h, "Disponibilidad");
    motor::Object c = h.contenido;
    double y = h.y + 0.6 * fontsize;
    // Created before the button, although it sits under it, because the button's listener captures
    // it and hands it to the picker on each release.
    motor::Object fecha = propiedades::crear_texto("Sin fecha", propiedades::fuente_l, 0.45 * fontsize, 0, 0, "center",
                                                   h.centro, y + 1.4 * fontsize, c);
    fecha.setId("fecha_elegida");
    button::BtnVerdeTexto(h.centro, y, c, "abrir_calendario", hoja_galeria::alSoltar(h, [fecha](const std::string&) {
                              componente::calendario("Fecha", {}, fecha);
                          }),
                          "componente.calendario", 7 * fontsize);
    y += 3.2 * fontsize;
    // The card's touch handler only returns true, so touching the sample starts nothing.
    componente::seccion_horario({"8:00 - 12:30", "18000"}, h.centro, y, h.derecha - h.izquierda, c,
                                [](const motor::TouchEvent&) { return true; });
    hoja_galeria::leyenda(h, "componente.seccion_horario", h.centro, y + 1.4 * fontsize, 6 * fontsize);
    h.y = y + 2.2 * fontsize;
}

}  // namespace galeria_toolkit::secciones
