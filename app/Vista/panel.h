#pragma once
// Panels: the plain backgrounds put behind a block of content. Picture panels behind the rows of
// the shift list and the blocks of the offline shift view, outlined and coloured rectangles, the
// rounded rectangles behind list rows and fields, the grey box of the drawn dialog, and picture
// buttons that only take touches. Every panel goes into the group given, centred on the x given;
// picture panels have their top edge at the y given, shapes are centred on (x, y). Picture panels
// are stretched to the size given, whatever the picture's own size.
#include <string>

#include "motor/scene/display.h"

namespace panel {

using Listener = motor::TouchListener;

// "Imagenes/panel_detalle.png", w wide and 2 w high.
motor::Object panel_detalle(double x, double topY, double w, motor::Object group);
// "Imagenes/panelInformacion.png", w wide and 0.4 w high.
motor::Object PanelInformacion(double x, double topY, double w, motor::Object group);

// White, with a 3-unit grey (82, 82, 84) outline.
motor::Object panelTexto(double x, double y, double w, double h, motor::Object group);
// Filled, no outline: "negro", "grisClaro" (82, 82, 84 at alpha 0.5), "verde", "rojo",
// "amarillo"; any other name, or "", is "rojo" (237, 90, 52).
motor::Object panelGenerico(double x, double y, double w, double h, motor::Object group, const std::string& colour);
// White, corner radius 0.02 base, outline 0.009 base wide in light grey (204, 204, 204); with
// contornoPorDefecto the outline keeps the engine's default colour.
motor::Object PanelRedondeado(double x, double y, double w, double h, double base, motor::Object group,
                              bool contornoPorDefecto = false);
// The drawn dialog's box: corner radius 0.2 fontsize, filled and outlined (0.5 fontsize wide) in
// light grey (231, 231, 231).
motor::Object panelNotificacion(double x, double y, double w, double h, motor::Object group);

// Picture buttons with no action of their own: they take the touches that fall on them. Their
// listener is M::handleButtonEvent() when it is installed at the moment they are made.
// The first argument of each is unused (kept in the callers' argument order).
void FondoTransparenteNegativo(double ignorado, double x, double y, double w, double h, motor::Object group,
                               const std::string& id);
// (w - 88) wide and 0.3 w high. Returns the button.
motor::Object panel1(double ignorado, double x, double y, double w, motor::Object group, const std::string& id);
void panel2(double ignorado, double x, double y, double w, motor::Object group, const std::string& id);
// "Imagenes/" + imagen + ".png", w x h; imagen is one of the app's own picture names (anything
// that is not a single file-name component draws nothing).
void Onboarding(double ignorado, double x, double y, double w, double h, motor::Object group,
                const std::string& id, const std::string& imagen);

// "Imagenes/panel3.png" at its own size times scale. An empty listener means the shared drag
// handler `scroller`.
void panel3(Listener listener, double x, double y, double scale, motor::Object group, const std::string& id);
// Hands a touch that has moved beyond button::umbralArrastre to the current scroll view.
void scroller(const motor::TouchEvent& event);

// "Imagenes/fondo_calendario.png", w x h, at x; its y stays 0. Returns the button.
motor::Object fondoCalendario(double x, double ignorado, double w, double h, motor::Object group);

}  // namespace panel
