#pragma once
// The controls of the home as currently drawn, for the home's own pieces (record, banner,
// interview, counters). Every handle is inert once the home's group is removed, so a late reply
// or timer that writes here changes nothing on screen; each drawing replaces the whole set.
#include "Vista/pantalla.h"
#include "motor/scene/object.h"
#include "motor/widgets/image_button.h"

namespace menu_trab_prin {

struct Controles {
    motor::Object grupo;         // the home's group
    motor::widgets::ImageButton btn_menu;
    motor::Object nombre;        // the name line
    motor::Object area;          // the area line under the name
    motor::Object estrellas;     // group of the rating row (replaced at each fill)
    motor::Object banner;        // group of the banner (replaced at each fill)
    // The right-hand column and the header's counters.
    motor::Object insignia;      // the bell's badge, hidden until the bell's animation shows it
    motor::widgets::ImageButton campana;
    motor::Object interruptorFondo;   // the switch's on-background, hidden while off
    motor::Object interruptorPerilla;  // the knob, at the track's left end while off
    motor::Object precio;        // "$" + the hourly price
    motor::Object horas;         // the hours worked
};

// The set of the last drawing (all null before the first).
Controles& controles();

// The home's scaffold (its group is "menu_trab_prin").
::pantalla::Pantalla& escenaInicio();
// Whether the home's group is on screen.
bool inicioDibujado();

// The menu button: enabled once a record is drawn, disabled while the interview screen is up.
void habilitarMenu(bool habilitado);

}  // namespace menu_trab_prin
