/*
 * Answers the screens' questions about settings, geometry and colours, and builds their simple
 * texts and image buttons. Nothing is cached here: settings and screen measures are asked of the
 * engine at each call, so a caller that needs a stable value keeps its own copy. The builders with
 * a group fill an options struct, hand it to the engine and return the new object, which the
 * caller may still restyle, as the sign-up drop-down does with its caption's anchor.
 */
#include "propiedades.h"

#include "limites.h"
#include "motor/device/system.h"
#include "motor/native/alert.h"
#include "motor/native/text_input.h"
#include "motor/scene/display.h"
#include "motor/settings/settings.h"
#include "motor/stage/screen.h"
#include "motor/widgets/image_button.h"

namespace propiedades {

int version() { return motor::settings::getInt("app.version", 51); }
std::string host() { return motor::settings::get("server.base"); }

void MensajeErrorConsulta() {
    motor::native::showAlert("", "Parece que ha ocurrido algo, intentalo nuevamente", {"OK"});
}

void MensajeErrorIntenet() {
    motor::native::showAlert("", "Parece que ha ocurrido algo, revisa tu conexión a internet", {"OK"});
}

double width() { return motor::screen::visibleWidth(); }
double widthTotal() { return motor::screen::visibleWidth(); }
double height() { return motor::screen::visibleHeight(); }

double barraSup() {
    // The platform the device service reports (its device.platform setting included), not the
    // profile's default: an iOS build on any screen keeps clear of the status bar.
    if (motor::device::isAndroid()) return 0;
    return motor::screen::statusBarHeight();
}

// Channels are divided by 255 to fit the 0 to 1 range, so 43 becomes about 0.169. Names are
// compared exactly, case included, and the caller must handle nullopt before reading a channel.
std::optional<std::array<double, 4>> generalColor(const std::string& nombre) {
    if (nombre == "verde" || nombre == "verdeClaro") return std::array<double, 4>{43 / 255.0, 165 / 255.0, 151 / 255.0, 1};
    if (nombre == "E9AE34") return std::array<double, 4>{233 / 255.0, 174 / 255.0, 52 / 255.0, 1};
    if (nombre == "E6E6E6") return std::array<double, 4>{230 / 255.0, 230 / 255.0, 230 / 255.0, 1};
    return std::nullopt;
}

void listenerKeyboard() { motor::native::setKeyboardFocus(nullptr); }

motor::Object crear_texto(const std::string& texto, const std::string& fuente, double size, double boxWidth,
                          double boxHeight, const std::string& align, double x, double y, motor::Object group) {
    motor::display::TextOptions o;
    o.parent = group;
    o.text = texto;
    o.font = fuente;
    o.fontSize = size;
    o.width = boxWidth;
    o.height = boxHeight;
    // Any word other than "left" or "right", an empty one included, centres the text.
    o.align = align == "left" ? motor::Align::Left : align == "right" ? motor::Align::Right : motor::Align::Center;
    o.x = x;
    o.y = y;
    motor::Object t = motor::display::newText(o);
    t.setFill(0, 0, 0);
    return t;
}

motor::Object crear_boton(const std::string& id, const std::string& imagen, double x, double y, motor::Object group) {
    motor::widgets::ImageButtonOptions o;
    o.parent = group;
    o.id = id;
    o.x = x;
    o.y = y;
    o.defaultFile = "Imagenes/" + imagen + ".png";
    return motor::widgets::ImageButton::create(o).object();
}

motor::Object crear_fondo_boton(motor::TouchListener listener, double height, double x, double y,
                                motor::Object group) {
    motor::widgets::ImageButtonOptions o;
    o.parent = group;
    // The background stands 10 units right of and 10 above the point asked for: 100, 200 becomes
    // 110, 190. Callers pass the plain point and must not add the shift themselves.
    o.x = x + 10;
    o.y = y - 10;
    o.defaultFile = "Imagenes/fondo_combo_over.png";
    o.width = 120;
    o.height = height;
    o.onEvent = std::move(listener);
    return motor::widgets::ImageButton::create(o).object();
}

// The image gets no group and no listener here; the caller adds both. Its place follows the
// screen's limits and the picture's own size: with both limits at 0 and a measured size of 80 by
// 60 it goes to 70, 45.
motor::Object crear_boton_regresar() {
    motor::Object img = motor::display::newImage({}, "Imagenes/btn_regresar.png");
    img.setScale(0.8);
    img.setPosition(limites::left() + img.width() - 10, limites::top() + img.height() / 2 + 15);
    return img;
}

}  // namespace propiedades
