// The interview screen behind the interview banner: it lies over the home, which is moved out of
// sight and kept, and closes back onto it.
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "menu_trab_prin/controles.h"
#include "menu_trab_prin/salidas.h"
#include "Vista/pantalla.h"
#include "motor/device/system.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace menu_trab_prin {
namespace {

using motor::Object;

::pantalla::Pantalla entrevista{"entrevista"};

bool soltado(const motor::TouchEvent& e) { return e.phase == motor::Phase::Ended; }

// Undoes the three steps of abrirEntrevista: the screen is closed, the home is brought back to x 0
// and the menu button works again.
void cerrarEntrevista() {
    entrevista.cerrar();
    controles().grupo.setX(0);
    habilitarMenu(true);
}

}  // namespace

// Closes the screen alone; the home's position and the menu button stay as abrirEntrevista left
// them, so it does not by itself bring the home back into view.
void cerrarEntrevistaSinVolver() { entrevista.cerrar(); }

void abrirEntrevista() {
    habilitarMenu(false);
    // Moving the group instead of removing it keeps its handles alive, so replies that arrive
    // meanwhile still update the home.
    controles().grupo.setX(limites::left() - 9000);
    Object g = entrevista.abrir();

    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, propiedades::width(),
                           propiedades::height(), g, "");
    M::fondoBlanco(g);
    Object fondo = motor::display::newImage(g, "Imagenes/fondo_entrevista2.png");
    fondo.setScale(0.9, 0.8);
    fondo.setPosition(propiedades::centerX, propiedades::centerY);
    Object barra = M::fondoBarra("Entrevista", g);
    const double bajoBarra = barra.y() + barra.height() / 2;

    motor::display::TextOptions o;
    o.parent = g;
    o.text = "Recuerda\nPara trabajar a través de Obrix, es\nnecesario conocerte. Agenda tu\n entrevista.";
    o.font = propiedades::fuente_l;
    o.fontSize = 30;
    o.align = motor::Align::Center;
    o.x = propiedades::centerX;
    Object texto = motor::display::newText(o);
    texto.setFill(0, 0, 0);
    // Placed from the bar's lower edge after creation; the drawing at the end is placed from this
    // text in turn, so both follow the bar's height.
    texto.setY(bajoBarra + 200);

    motor::widgets::ImageButtonOptions agendar;
    agendar.parent = g;
    agendar.id = "btn_agendar";
    agendar.x = propiedades::centerX;
    agendar.y = limites::bottom() - 100;
    agendar.defaultFile = "Imagenes/btn_agendar.png";
    agendar.onEvent = agendar_entrevista2;
    motor::widgets::ImageButton::create(agendar);

    icono::icono_regresar(fontsize, barra.y(), 0, g);
    button::botonInvisible(cancelar_horario, limites::left() + fontsize, barra.y(), 200, 100, g, "regresar");

    Object dibujo = motor::display::newImage(g, "Imagenes/fondo_entrevista.png");
    dibujo.setScale(0.8);
    dibujo.setPosition(propiedades::centerX, texto.y() + 300);
}

// Touch handler of the back area; it acts on release and reports every phase as handled.
bool cancelar_horario(const motor::TouchEvent& e) {
    if (soltado(e)) cerrarEntrevista();
    return true;
}

bool agendar_entrevista2(const motor::TouchEvent& e) {
    if (!soltado(e)) return true;
    // A link the device cannot open leaves the interview screen up and nothing changes.
    if (!motor::device::canOpenURL(linkEntrevista)) return true;
    motor::device::openURL(linkEntrevista);
    // The screen closes as soon as the link has been handed over, so the worker comes back to the
    // home and not to this screen.
    cerrarEntrevista();
    return true;
}

}  // namespace menu_trab_prin
