/*
 * Keeps the one loading overlay in a static record that raising, hiding and the visibility query
 * share. Raising takes down the previous overlay before building a new group, so neither groups
 * nor spinner timers pile up.
 */
#include "Vista/icono_carga.h"

#include "Vista/button.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"

namespace icono {
namespace {
struct Overlay {
    motor::Object group;
    motor::timer::Handle spinner;
};
Overlay& actual() {
    static Overlay o;
    return o;
}

// The timer is cancelled before the group goes, so no tick is left turning a removed image.
// Resetting the handle leaves the record empty for the next raise.
void quitar() {
    auto& o = actual();
    motor::timer::cancel(o.spinner);
    o.group.remove();
    o.group = motor::Object();
}
}  // namespace

void PantallaCarga(bool on) {
    if (!on) {
        quitar();
        return;
    }
    quitar();
    auto& o = actual();
    const double W = motor::screen::safeWidth();
    const double H = motor::screen::safeHeight();
    o.group = motor::display::newGroup();
    // Tests and the automation tell by this id that the overlay is up.
    o.group.setId("PantallaCarga");
    button::botonInvisible([](const motor::TouchEvent&) {}, 384, 512, 2 * W, 2 * H, o.group, "");
    auto veil = motor::display::newRect(o.group, 384, 512, 2 * W, 2 * H);
    veil.setFill(motor::Color::rgb255(80, 80, 80, 0.5));
    auto spin = motor::display::newImage(o.group, "Imagenes/icono_carga.png");
    spin.setPosition(384, 512);
    spin.setScale(0.25);
    // The handle is kept in the record because quitar needs it to stop the rotation.
    o.spinner = motor::timer::performWithDelay(3, [spin](int) mutable { spin.rotate(1); }, 0);
}

bool cargaVisible() { return actual().group.alive(); }

}  // namespace icono
