/*
 * Handles the events of the time field, its picker and the hourly price field. A tap on the time
 * field opens the picker for three text objects; saving writes the wheel's choice into the texts
 * it was given, while eliminar closes a group without writing anything. The price field is
 * independent of these and keeps a form variable in step with what is typed.
 */
#include "Controlador/controlImput_hora.h"

#include "Vista/button.h"
#include "Vista/input.h"
#include "Vista/input_hora.h"
#include "Vista/valoresFormulario.h"
#include "motor/codec/numbers.h"
#include "motor/widgets/scroll_view.h"
#include "propiedades.h"

namespace controlImput {

motor::TouchListener seleccionHora(double y, motor::Object hourText, motor::Object minuteText, motor::Object ampmText) {
    return [=](const motor::TouchEvent& e) {
        // Looked up by id on each event, so the listener keeps no handle to a particular scroll
        // view.
        auto scroll = motor::widgets::ScrollView::find(input::idScrollHorarios);
        if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) {
            scroll.takeFocus(e);
            propiedades::listenerKeyboard();
            return true;
        }
        if (e.phase != motor::Phase::Ended) return true;
        // The offset is negative and 0.7 of the field's height in the content: a field at y 500
        // scrolls to -350.
        scroll.scrollToPosition(-0.7 * y);
        input::input_select_hora(hourText, minuteText, ampmText);
        return true;
    };
}

motor::TouchListener guardarHora(motor::widgets::Picker picker, motor::Object grupo, motor::Object hourText,
                                 motor::Object minuteText, motor::Object ampmText) {
    return [=](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Ended) return true;
        const auto valores = picker.values();
        motor::Object h = hourText, m = minuteText, p = ampmText, g = grupo;
        // Without all three columns nothing is written, yet the picker still closes. An hour label
        // that does not parse leaves the hour text alone, while minutes and indicator fall back to
        // "00" and "PM".
        if (valores.size() == 3) {
            const auto hora = motor::codec::numberFromText(valores[0].label);
            if (hora) h.setText(motor::codec::numberText(*hora));
            m.setText(valores[1].label == "30" ? "30" : "00");
            p.setText(valores[2].label == "AM" ? "AM" : "PM");
        }
        g.remove();
        return true;
    };
}

motor::TouchListener eliminar(motor::Object grupo) {
    return [grupo](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Ended) {
            motor::Object g = grupo;
            g.remove();
        }
        return true;
    };
}

motor::native::InputListener ajustarValorHora(const std::string& varName, const std::string& defaultText) {
    return [=](const motor::native::InputEvent& e) {
        motor::native::TextInput campo = e.target();
        // Emptying comes before the write below, so the variable is emptied too when editing
        // begins. The default returns only with an Ended event on an empty field; an empty
        // Submitted still writes the empty text.
        if (e.phase == motor::native::InputPhase::Began) campo.setText("");
        if (e.phase == motor::native::InputPhase::Ended && campo.text().empty()) {
            campo.setText(defaultText);
            valoresFormulario::set(varName, defaultText);
        } else {
            valoresFormulario::set(varName, campo.text());
        }
        if (e.phase == motor::native::InputPhase::Submitted) motor::native::setKeyboardFocus(nullptr);
    };
}

}  // namespace controlImput
