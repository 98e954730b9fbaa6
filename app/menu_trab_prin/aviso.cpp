#include "menu_trab_prin/aviso.h"

#include <algorithm>

#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "Vista/pantalla.h"
#include "motor/device/system.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "onboardingPrincipal.h"
#include "propiedades.h"

namespace menu_trab_prin {
namespace {

using motor::Object;

::pantalla::Pantalla aviso{"letreronuevo"};
// The notice came due while another screen was shown: it waits for the home's next drawing
// rather than covering that screen.
bool pendiente = false;

void cerrarAviso() { aviso.cerrar(); }

bool soltado(const motor::TouchEvent& e) { return e.phase == motor::Phase::Ended; }

double abajo(const Object& o) { return o.y() + o.height() / 2; }

void iniciarRecorrido() { onboardingPrincipal::main(); }

// Lays the content out from the panel's top edge; returns the lower edge of the last text.
double disponer(Object contenido, double arriba, double ancho, bool conAceptar) {
    const double x = propiedades::centerX;
    Object titulo = txt::textoCentrado("Registro completo", x, arriba + 10, 0.45 * fontsize, contenido, "",
                                       propiedades::fuente_r, ancho);
    double y = abajo(titulo);
    const RegistroObrix datos = DatosRegistroObrix.value_or(RegistroObrix{});
    if (!datos.mensajeRegistro.empty()) {
        Object mensaje = txt::textoCentrado(datos.mensajeRegistro, x, y + 25, 0.4 * fontsize, contenido, "",
                                            propiedades::fuente_l, ancho - fontsize);
        y = abajo(mensaje);
    }
    auto enlace = [&](const std::string& etiqueta, motor::TouchListener alSoltar) {
        const double linea = y + 10;
        icono::linea(x - ancho / 2, linea, x + ancho / 2, linea, contenido);
        Object texto = txt::textoCentradoAzul(etiqueta, x, 0, 0.4 * fontsize, contenido, "", propiedades::fuente_l,
                                              ancho);
        texto.setY(linea + 0.4 * fontsize + texto.height() / 2);
        // The touch area doubles the width it is given: as wide as the panel.
        button::botonInvisible(std::move(alSoltar), x, texto.y(), ancho / 2, texto.height(), contenido, "enlace");
        y = abajo(texto);
    };
    const size_t enlaces = std::min(datos.Mensaje.size(), datos.Evento.size());
    for (size_t i = 0; i < enlaces; ++i) enlace(datos.Mensaje[i], RedirigirExterno(datos.Evento[i]));
    if (conAceptar) enlace("Aceptar", [](const motor::TouchEvent& e) {
        if (soltado(e)) cerrarAviso();
        return true;
    });
    return y;
}

// The notice needs a way out of its own when its texts are missing or none of its links opens.
bool necesitaAceptar() {
    if (!DatosRegistroObrix || DatosRegistroObrix->mensajeRegistro.empty()) return true;
    const auto& d = *DatosRegistroObrix;
    const size_t enlaces = std::min(d.Mensaje.size(), d.Evento.size());
    for (size_t i = 0; i < enlaces; ++i)
        if (!d.Mensaje[i].empty() && motor::device::canOpenURL(d.Evento[i])) return false;
    return true;
}

void alVencer() {
    if (pantalla == "menu_trab_prin")
        letreronuevo();
    else
        pendiente = true;
}

}  // namespace

void programarAvisoRegistro() {
    if (menu_trab::salida != 2) pendiente = false;
    const bool primeraVez = menu_trab::salida == 2 && registro == 0;
    if (!primeraVez && !pendiente) return;
    registro = 1;
    pendiente = false;
    motor::timer::performWithDelay(1000, [](int) { alVencer(); });
}

void traerAvisoAlFrente() { aviso.grupo().toFront(); }

void letreronuevo() {
    Object g = aviso.abrir();
    const double anchoSeguro = motor::screen::safeWidth();
    // Full screen, unsafe margins included: a tab under the veil must not take a touch.
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, anchoSeguro, 1024, g, "");
    Object velo = motor::display::newRect(g, propiedades::centerX, propiedades::centerY, propiedades::width(), 1024);
    velo.setFill(0, 0, 0);
    velo.setAlpha(0.7);

    const double ancho = anchoSeguro / 1.7;
    Object panel = icono::iconoCuadradoRedondeado(propiedades::centerX, propiedades::centerY, ancho, 10, g);
    const bool conAceptar = necesitaAceptar();

    // Laid out once to measure, then again from the resized panel's top edge.
    Object medida = motor::display::newGroup(g);
    const double arriba = panel.y() - panel.height() / 2;
    const double alto = disponer(medida, arriba, ancho, conAceptar) - (arriba + 10) + 20;
    medida.remove();
    panel.setHeight(alto);
    disponer(motor::display::newGroup(g), panel.y() - alto / 2, ancho, conAceptar);
}

motor::TouchListener RedirigirExterno(const std::string& enlace) {
    return [enlace](const motor::TouchEvent& e) {
        if (!soltado(e) || !motor::device::canOpenURL(enlace)) return true;
        motor::device::openURL(enlace);
        aviso.salirA(iniciarRecorrido);
        return true;
    };
}

}  // namespace menu_trab_prin
