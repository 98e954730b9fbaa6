#pragma once
// What both galleries are drawn on: a screen group with the white background and the title bar,
// and under the bar one scroll view whose content is laid out top to bottom in labelled
// sections. Content x is screen x (the view's left edge is 0); the samples keep inside the
// visible width, half a layout unit from its edges.
#include <functional>
#include <optional>
#include <string>

#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace hoja_galeria {

struct Hoja {
    motor::Object grupo;  // on the stage, above whatever was there
    motor::widgets::ScrollView vista;
    motor::Object contenido;  // the view's content group
    double y = 0;             // where the next sample begins, in content units
    double izquierda = 0;     // the samples' left and right edges
    double derecha = 0;
    double centro = 384;
};

// The frame with the title; the scroll view gets the id given.
Hoja abrir(const std::string& titulo, const std::string& idVista);
// A section's heading: its title in green over a thin line, with the cursor moved below it.
void seccion(Hoja& hoja, const std::string& titulo);
// A small grey caption centred on (x, y) of the content, wrapped in a box `ancho` wide (none:
// 2.2 layout units); long member names may break after "_" and before a capital.
motor::Object leyenda(const Hoja& hoja, const std::string& texto, double x, double y,
                      std::optional<double> ancho = std::nullopt);
// The same caption with its top a little under `borde`, the lower edge of its sample.
motor::Object leyendaDebajo(const Hoja& hoja, const std::string& texto, double x, double borde,
                            std::optional<double> ancho = std::nullopt);
// The text with a zero-width break opportunity after each "_" and before each capital that
// follows a small letter, so a name without spaces wraps at its parts.
std::string partible(const std::string& texto);
// A caption line at the left edge under the last sample; moves the cursor below it.
motor::Object nota(Hoja& hoja, const std::string& texto);
// Moves the cursor down by that many layout units.
void bajar(Hoja& hoja, double unidades);
// The last margin under the samples, so the final section clears the bottom edge.
void terminar(Hoja& hoja);

// A listener for the gallery's controls with the touch rule of the app's lists: the action runs
// on release with the id of the touch area; a vertical drag beyond the threshold goes to the
// gallery's scroll view.
motor::TouchListener alSoltar(const Hoja& hoja, std::function<void(const std::string& id)> accion);

}  // namespace hoja_galeria
