/*
 * Builds the time field with its wheel picker, and the hourly price field. The hour, minute and
 * AM/PM texts are the state the time functions share: input_hora hands them to its touch listener,
 * input_select_hora reads them to choose the starting rows, and the save listener receives them
 * together with the wheel. The price field stands apart and works through a form variable's name.
 */
#include "Vista/input_hora.h"

#include <algorithm>

#include "Controlador/controlImput_hora.h"
#include "Vista/button.h"
#include "limites.h"
#include "motor/codec/numbers.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/widgets/image_button.h"
#include "propiedades.h"

namespace input {

motor::Object input_hora(double x, double y, double scale, motor::Object parent, Ignorado, motor::Object hourText,
                         motor::Object minuteText, motor::Object ampmText) {
    motor::Object destino = input::destino(parent);
    motor::Object img = motor::display::newImage(destino, "Imagenes/input_hora.png");
    img.setPosition(x, y);
    img.setScale(scale);
    // The touch area is twice the picture's width but 0.7 of its height, so it extends sideways
    // while staying narrow vertically.
    button::botonInvisible(controlImput::seleccionHora(y, hourText, minuteText, ampmText), x, y, 2 * img.width(),
                           0.7 * img.height(), destino, "hora1");
    return img;
}

void input_select_hora(motor::Object hourText, motor::Object minuteText, motor::Object ampmText) {
    const double W = motor::screen::visibleWidth();
    motor::Object g = motor::display::newGroup();
    g.setId("selector_hora");
    // Added before the wheel and the bar, so both lie over it in the group and it receives the
    // touches that fall outside them.
    button::botonInvisible(controlImput::eliminar(g), propiedades::centerX, propiedades::centerY, 2.2 * W,
                           motor::screen::visibleHeight(), g, "fuera_selector");

    std::vector<std::string> horas;
    for (int i = 1; i <= 12; ++i) horas.push_back((i < 10 ? "0" : "") + std::to_string(i));
    // An hour that does not read as a number counts as 1. The clamp keeps the row inside the list:
    // 7 opens row 6, 15 becomes 12 and opens row 11.
    const int hora = static_cast<int>(motor::codec::numberFromText(hourText.text()).value_or(1));
    motor::widgets::PickerOptions o;
    o.parent = g;
    o.id = "rueda_hora";
    o.left = limites::left();
    o.bottom = limites::bottom();
    o.width = W;
    o.height = 300;
    o.rowHeight = 70;
    o.fontSize = 24;
    o.fontColorSelected = motor::Color{0, 0, 0.9, 1};
    o.columnColor = motor::Color::rgb255(250, 250, 250);
    // Minutes other than "30" open on "00", so "45" does too, and anything but "AM" opens on "PM".
    o.columns = {{horas, motor::Align::Right, W / 3 - 70, std::clamp(hora, 1, 12) - 1},
                 {{"00", "30"}, motor::Align::Right, W / 3, minuteText.text() == "30" ? 1 : 0},
                 {{"AM", "PM"}, motor::Align::Right, W / 3, ampmText.text() == "AM" ? 0 : 1}};
    auto rueda = motor::widgets::Picker::create(o);

    // The bar's centre is 50 above the wheel's 300 units. At 90 x 1.2 = 108 high it reaches 54
    // down, overlapping the wheel's top by 4.
    barraSelector(g, limites::bottom() - 300 - 50, controlImput::eliminar(g),
                  controlImput::guardarHora(rueda, g, hourText, minuteText, ampmText));
}

void barraSelector(motor::Object g, double y, motor::TouchListener alCerrar, motor::TouchListener alGuardar) {
    motor::Object barra = motor::display::newImageRect(g, "Imagenes/navbar.png", motor::Directory::Resource,
                                                       motor::screen::visibleWidth(), 90);
    barra.setScale(1.2);
    barra.setPosition(propiedades::centerX, y);
    // Returning true consumes touches on the bar; otherwise a tap between the icons would go on to
    // the closing area behind it.
    barra.addTouchListener([](const motor::TouchEvent&) { return true; });
    // The icons go into the group, not the bar, so the bar's 1.2 scale does not affect them.
    const auto icono = [&](const std::string& id, const std::string& imagen, motor::TouchListener listener) {
        motor::widgets::ImageButtonOptions o;
        o.parent = g;
        o.id = id;
        o.defaultFile = imagen;
        o.onEvent = std::move(listener);
        return motor::widgets::ImageButton::create(o);
    };
    auto cerrar = icono("cerrar", "Imagenes/icono_cerrar.png", std::move(alCerrar));
    cerrar.object().setPosition(limites::left() + 30 + cerrar.width() / 2, y);
    auto guardar = icono("guardar", "Imagenes/icono_guardar.png", std::move(alGuardar));
    guardar.object().setPosition(limites::right() - 100 + guardar.width() / 2, y);
}

motor::native::TextField input_valor_hora(double x, double y, Ignorado, motor::Object parent, Ignorado,
                                          const std::string& varName, const std::string& defaultText) {
    motor::Object destino = input::destino(parent);
    const double ancho = 0.93 * motor::screen::safeWidth();
    motor::Object fondo = motor::display::newImage(destino, "Imagenes/fondo_registro.png");
    fondo.setPosition(x, y);
    // The check avoids dividing by zero when the picture has no width. A 600-wide picture for a
    // 300-wide field gets scale 0.5, height included.
    if (fondo.width() > 0) fondo.setScale(ancho / fondo.width());
    motor::native::TextField campo = motor::native::newTextField(destino, x, y, ancho, 40);
    campo.setId("valor_hora");
    campo.setTextColor(0, 0, 0);
    campo.setFont(propiedades::fuente_l);
    campo.setHasBackground(false);
    campo.setInputType("number");
    campo.setText(defaultText);
    campo.setListener(controlImput::ajustarValorHora(varName, defaultText));
    return campo;
}

}  // namespace input
