#pragma once
// The listeners of the time field, its picker and the hourly price field.
#include <string>

#include "motor/native/text_input.h"
#include "motor/scene/object.h"
#include "motor/widgets/picker_wheel.h"

namespace controlImput {

// The time field's touch area: a release scrolls the form to the field (at content y `y`) and
// opens the picker; a drag goes to the form's scroll view.
motor::TouchListener seleccionHora(double y, motor::Object hourText, motor::Object minuteText, motor::Object ampmText);
// The picker's save: the wheel's choice into the three texts, then the picker goes.
motor::TouchListener guardarHora(motor::widgets::Picker picker, motor::Object grupo, motor::Object hourText,
                                 motor::Object minuteText, motor::Object ampmText);
// Removes the group on release (the picker's close button and the area around the wheel).
motor::TouchListener eliminar(motor::Object grupo);
// The price field's events: "began" empties it; an end with nothing typed puts defaultText back
// (into the variable too); every other event writes the field's text; return ends the editing.
motor::native::InputListener ajustarValorHora(const std::string& varName, const std::string& defaultText);

}  // namespace controlImput
