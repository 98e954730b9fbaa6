#include "explicacion.h"

#include <array>
#include <string>

#include "Controlador/controlBotones.h"
#include "Vista/Componentes/stepCircle.h"
#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "propiedades.h"
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"

namespace explicacion {
namespace {

using motor::Object;

struct Diapositiva {
    const char* imagen;
    const char* titulo;
    const char* texto;
    double subida;      // the picture's centre above the screen's centre, in fontsize
    double corrimiento;  // the picture's centre left of the screen's centre, in units
};

const std::array<Diapositiva, 4> kDiapositivas = {{
    {"Imagenes/icono_onboarding.png", "Te damos la bienvenida",
     "Obrix es la plataforma que te permite encontrar trabajo en cargos operativos por turnos.", 1.5, 0},
    {"Imagenes/icono_onboarding2.png", "¡Alguien ya está buscándote!",
     "En la app encontrarás ofertas y solicitudes para trabajos operativos como mesero/a, chef, barista, aseador/a, "
     "apoyo logístico y más.¡Regístrate y descubre las oportunidades disponibles!",
     1.5, 0},
    {"Imagenes/icono_onboarding3.png", "¡Las cuentas claras!",
     "Recibe tu pago una vez termine el turno en tu billetera Tpaga. Será necesario que descargues la billetera e "
     "introduzcas los mismos datos que en Obrix",
     2, 0},
    {"Imagenes/icono_onboarding4.png", "¡Un registro rápido y seguro!",
     "En Obrix valoramos tu tiempo. Para empezar registra tu información, son sólo 3 minutos y tendrás que hacerlo "
     "una sola vez. Luego agenda tu entrevista y después de presentarla estarás disponible para ser solicitado y "
     "postular a ofertas.\n\n¿Qué esperas? ¡Comienza ahora!",
     2, 20},
}};

// The background and the slide are screens of their own: the slide is replaced while the
// background stays.
pantalla::Pantalla fondo{"explicacion"};
pantalla::Pantalla diapositiva{"explicacion_diapositiva"};
int actual = 0;
// The zones of the slide shown: removed at the first touch, so one touch turns one slide.
Object zonaDerecha;
Object zonaIzquierda;
// A turn under way: the slide moving out, then the pause before the next one. Leaving the
// explainer ends both, so no slide is drawn over the sign-up.
motor::transition::Handle salida;
motor::timer::Handle pausa;

void dibujar(int n);

void salir() {
    actual = 0;
    motor::transition::cancel(salida);
    motor::timer::cancel(pausa);
    diapositiva.cerrar();
    fondo.salirA(registroVidizuv::primeraPantalla);
}

void pasar(int destino, bool adelante) {
    zonaDerecha.remove();
    zonaIzquierda.remove();
    actual = 0;
    const double x = adelante ? limites::left() - 400 : limites::right();
    salida = motor::transition::to(
        diapositiva.grupo(), {.x = x, .alpha = 0, .time = 400, .onComplete = diapositiva.mientrasVigente([destino](Object) {
                                 diapositiva.cerrar();
                                 pausa = motor::timer::performWithDelay(
                                     100, fondo.mientrasVigente([destino](int) { dibujar(destino); }));
                             })});
}

Object zona(double x, int destino, bool adelante, Object g, const std::string& id) {
    const double y = propiedades::centerY + 80 + motor::screen::safeInsets().top;
    Object z = motor::display::newRect(g, x, y, 768, 1024);
    z.setFill(1, 1, 1, 0.01);
    z.setId(id);
    // The zone acts as the finger comes down, without waiting for the release.
    z.addTouchListener([destino, adelante](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Began) pasar(destino, adelante);
        return true;
    });
    return z;
}

void dibujar(int n) {
    const Diapositiva& d = kDiapositivas.at(static_cast<std::size_t>(n - 1));
    Object g = diapositiva.abrir();
    actual = n;
    const double f = fontsize;
    const double W = motor::screen::visibleWidth();
    const double H = motor::screen::visibleHeight();

    Object imagen = motor::display::newImageRect(g, d.imagen, motor::Directory::Resource, 0.7 * W, 0.45 * H);
    imagen.setPosition(propiedades::centerX - d.corrimiento, propiedades::centerY - d.subida * f);
    Object titulo = txt::texto(d.titulo, std::nullopt, 0, std::nullopt, std::nullopt, "center", 6, "B", "verde", g);
    titulo.setY(imagen.y() - imagen.height() / 2 - titulo.height() / 2 - 0.3 * f);
    Object texto = txt::texto(d.texto, std::nullopt, 0, std::nullopt, std::nullopt, "center", 2, "L", "verde", g);
    texto.setY(imagen.y() + imagen.height() / 2 + texto.height() / 2 + 0.3 * f);

    zonaDerecha = n < 4 ? zona(propiedades::centerX + 384, n + 1, true, g, "explicacion_siguiente") : Object{};
    zonaIzquierda = n > 1 ? zona(limites::left(), n - 1, false, g, "explicacion_anterior") : Object{};

    // Above the zones, so a touch on it never turns the slide.
    Object saltar = txt::texto("Saltar", limites::right() - 70, limites::top() + 1.2 * f, std::nullopt, std::nullopt,
                               "center", 7, "L", "amarillo", g);
    button::botonInvisible(controlBotones::alSoltar(salir), saltar.x(), saltar.y(), saltar.width(),
                           2 * saltar.height(), g, "saltar");

    if (n < 4)
        componente::stepCircle(g, 0, 0.3 * f, limites::bottom() - 60, n);
    else
        button::BtnVerdeTexto(propiedades::centerX, limites::bottom() - 60, g, "comenzar", controlBotones::alSoltar(salir),
                              "Comenzar", 0.85 * W);
}

}  // namespace

int diapositivaActual() { return actual; }

void main() {
    Object g = fondo.abrir();
    Object blanco = motor::display::newRect(g, propiedades::centerX, propiedades::centerY, 768, 1024);
    blanco.setFill(1, 1, 1);
    dibujar(1);
}

}  // namespace explicacion
