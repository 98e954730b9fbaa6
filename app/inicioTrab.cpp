/*
 * Lays the welcome picture and two image buttons over the ground shared with the earlier sign-in;
 * each button leaves through pantallaInicio for its own destination.
 */
#include "inicioTrab.h"

#include "Vista/Componentes/campoRegistro.h"
#include "Vista/button.h"
#include "Vista/pantalla.h"
#include "explicacion.h"
#include "ingresar_trabajador.h"
#include "limites.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace inicioTrab {
namespace {

pantalla::Pantalla pantallaInicio{"inicioTrab"};

}  // namespace

void main() {
    motor::Object g = pantallaInicio.abrir();
    const double cx = propiedades::centerX;
    ingresar_trabajador::fondoInicio(g);
    motor::Object mensaje = motor::display::newImage(g, "Imagenes/mensaje_bienvenida.png");
    mensaje.setScale(componente::escalaAncho(560));
    mensaje.setPosition(cx, propiedades::centerY + 40);
    const double bajoMensaje = mensaje.y() + mensaje.height() / 2;
    // The space under the message is cut in three and the buttons are centred on the two cuts:
    // with the message ending at 724 and the visible bottom at 1024, they lie at 824 and 924.
    const double espacio = (limites::bottom() - bajoMensaje) / 3;
    // Each button's image names the other road: the screens were drawn that way.
    button::BtnGenerico(cx, bajoMensaje + espacio, componente::escalaAncho(560), g, "Cuentanueva", "antigua", pantallaInicio.ir(ingresar_trabajador::main));
    button::BtnGenerico(cx, bajoMensaje + 2 * espacio, componente::escalaAncho(560), g, "Cuentaantigua", "nueva", pantallaInicio.ir(explicacion::main));
}

void destroyInterface() { pantallaInicio.cerrar(); }

}  // namespace inicioTrab
