#pragma once
// The engine gallery: one screen showing every widget and native control the engine offers, in
// labelled sections of one scroll view: image buttons (normal, pressed, disabled), shape buttons,
// a two-column picker wheel, a table view, image-sheet check boxes, the native text field,
// secure field and text box, the activity indicator, the native alert, a web view and a map
// with a marker that tells the coordinate and the nearest address of a tap. Each
// section has a status line that tells what the last touch did, so a person or the automation
// driver can see every control answer.
#include <string>

namespace galeria_motor {

inline const std::string kIdVista = "galeria-motor";
inline const std::string kIdRueda = "galeria-rueda";
inline const std::string kIdTabla = "galeria-tabla";
inline const std::string kIdBotonIndicador = "galeria-indicador";
inline const std::string kIdBotonAlerta = "galeria-alerta";
inline const std::string kIdBotonWeb = "galeria-web";
inline const std::string kIdMapa = "galeria-mapa";
// Where the map opens, with its marker: a park in the north of Bogotá.
inline constexpr double kLatitud = 4.6767;
inline constexpr double kLongitud = -74.0483;
// The page the web view opens: a page of its own, nothing outside the device.
inline const std::string kPaginaWeb = "data:text/html,<h2>Vista web</h2><p>Pagina de prueba del motor.</p>";

// Builds the gallery in one group on top of whatever shows; a gallery already up is replaced.
void main();
// Removes the gallery with its timers, its native views and the indicator it turned on.
void destroyInterface();
bool visible();

}  // namespace galeria_motor
