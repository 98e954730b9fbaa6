#pragma once
// The add-availability form's time field, which opens a 12-hour time picker and rewrites the
// three texts the screen draws over it, and its hourly price field.
#include <string>

#include "Vista/input.h"
#include "motor/native/text_input.h"
#include "motor/scene/object.h"

namespace input {

// The scroll view the time fields scroll and hand their drags to.
inline const std::string idScrollHorarios = "scrollHorarios";

// The field's picture centred on (x, y) at `scale`, with the touch area "hora1" over it. Returns
// the picture; the screen draws the three texts over it.
motor::Object input_hora(double x, double y, double scale, motor::Object parent, Ignorado, motor::Object hourText,
                         motor::Object minuteText, motor::Object ampmText);
// The picker over the whole screen, opened on the texts' time.
void input_select_hora(motor::Object hourText, motor::Object minuteText, motor::Object ampmText);
// The bar over a time picker's wheel: "Imagenes/navbar.png" across the visible width, centred on
// y, with the close icon ("cerrar") at its left and the save icon ("guardar") at its right.
void barraSelector(motor::Object grupo, double y, motor::TouchListener cerrar, motor::TouchListener guardar);
// The numeric price field holding defaultText; it writes its text into varName.
motor::native::TextField input_valor_hora(double x, double y, Ignorado, motor::Object parent, Ignorado,
                                          const std::string& varName, const std::string& defaultText);

}  // namespace input
