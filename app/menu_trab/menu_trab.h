#pragma once
// The side menu that slides in from the left over the home (profile, notifications, wallet,
// offers, talk to us, sign-out), the sign-out itself, and the two bars other screens draw.
// The fields others read (salida, isOpen, nombreAplicacion) are in campos.h.
#include <functional>
#include <string>

#include "PeticionServidor/PeticionServidor.h"
#include "menu_trab/campos.h"
#include "motor/scene/object.h"
#include "motor/widgets/image_button.h"

namespace menu_trab {

// Binds the menu to the screen module that carries it ("menu_trab_prin", whose destroyInterface
// the menu calls when an entry leaves it) and returns the menu button: "btn_puntos" at half
// scale, at (left + 50, top + its height - 50), on the stage. The caller inserts it into its
// group, places, enables and disables it. A menu still up from an earlier drawing goes.
motor::widgets::ImageButton crearmenu(const std::string& pantalla);

// An image button showing "Imagenes/" + imagen + ".png" in both states, calling alSoltar on
// release; on the stage, centred at (0, 0) until placed.
motor::widgets::ImageButton crearBoton(const std::string& imagen, std::function<void()> alSoltar);

// The top bar: "Imagenes/navbar.png" across the visible width, 90 high, scaled 1.2, centred 45
// below the top edge, with the title in white "Ubuntu-M" 33 on it. A new group on the stage.
motor::Object crearNavbar(const std::string& titulo);
// The bottom bar: "Imagenes/navbar_inferior.png" across the visible width, 105 high, scaled 1.2,
// centred 52.5 above the bottom edge. A new group on the stage.
motor::Object crearNavbar_inferior();

// Opens the menu with its entrance; closes it with its exit (removed once the veil has faded);
// removes it at once. Removing a menu that is not there does nothing.
void abrir_menu();
void cerrarMenu();
void destroyMenu();

// The entries' touch handler: a drag beyond the threshold goes to the menu's scroll view; a
// release inside an entry runs it, by the entry's id.
bool handleButtonEvent(const motor::TouchEvent& event);

// The logo's tap: removes the menu and the home and draws the home again.
bool inicio(const motor::TapEvent& event);

// Opens the contact link of the general parameters outside the app, when the device can.
void escribir_mensaje();

// Sign-out: sends the record (below), then at once clears the worker's local data and marks.
void cerrarSesion();
// The sign-out record as sent on "/ingresarDatos.php", with plain percent-encoded values.
PeticionServidor::Peticion registroSesion();
// Probes and, with a connection, sends the record without the loading overlay.
void sesiones();
// Its reply: a transport failure shows "Algo ha sucedido, intentalo nuevamente." to a worker still
// on the home; any JSON reply drops the worker's row, removes the menu, the home and whatever
// screen is shown, and opens the welcome screen; anything else is ignored.
void networkListenersesion(const PeticionServidor::Respuesta& respuesta);

// When the app started, as the sign-out record carries it: "d-m-yyyy" and "h:m:s", numbers
// without leading zeros.
std::string fecha_actual();
std::string hora_actual();

// The menu's group is "menu_trab"; its entries' scroll view (tests, automation):
inline const std::string idScrollMenu = "menu_trab_entradas";

}  // namespace menu_trab
