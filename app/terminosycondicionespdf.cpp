/*
 * Puts up the terms screen in two steps: main draws the frame and the loading sign and checks the
 * connection, then the answer leads to dibujarTerminos or, without a connection, to
 * ofrecerReintento, whose retry runs main again. The texts stand in a scroll view of their own,
 * kept in grupoTextos, so dibujarTextos can run a second time when they arrive late. It reads
 * yBarraInferior, which main sets before it asks for the connection.
 */
#include "terminosycondicionespdf.h"

#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "parametros_generales.h"
#include "propiedades.h"

namespace terminosycondicionespdf {
namespace {

pantalla::Pantalla pantallaTerminos{"terminosycondicionespdf"};
// The scroll view last drawn with the texts, kept so the next drawing can remove it.
motor::Object grupoTextos;
double yBarraInferior = 0;

// Safe to repeat on the same screen: the earlier scroll view goes first, so late texts replace it
// instead of lying over it.
void dibujarTextos() {
    grupoTextos.remove();
    motor::Object g = pantallaTerminos.grupo();
    const double f = fontsize;
    const double arriba = yBarraInferior;
    // Leaves a strip of 2.6 * f at the foot; the button's centre, 1.3 * f above the bottom, is the
    // middle of that strip.
    const double alto = limites::bottom() - 2.6 * f - arriba;
    auto scroll = M::scrollView(arriba, 0, 768, alto, "scroll_terminos");
    g.insert(scroll.object());
    grupoTextos = scroll.object();
    const double ancho = 0.8 * motor::screen::visibleWidth();
    double y = 0.5 * f;
    for (const std::string* t :
         {&menu_trab_prin::terminosObx, &menu_trab_prin::terminosObxDos, &menu_trab_prin::terminosObxTres}) {
        motor::Object texto =
            txt::texto(*t, propiedades::centerX - ancho / 2, y, ancho, std::nullopt, "left", 5, "M", std::nullopt,
                       scroll.content());
        // With the anchor at the top left, y is the text's upper edge, so adding the measured
        // height gives the next free height. With f = 40 and texts 300 high, the tops are 20, 336
        // and 652.
        texto.setAnchor(0, 0);
        texto.setPosition(propiedades::centerX - ancho / 2, y);
        y += texto.height() + 0.4 * f;
    }
}

void dibujarTerminos(const std::string& codigoPersona) {
    icono::PantallaCarga(false);
    const double f = fontsize;
    motor::Object g = pantallaTerminos.grupo();
    dibujarTextos();
    // The texts come with the general parameters; after a start without them they are asked
    // again and drawn once they are there.
    if (menu_trab_prin::faltanTerminos())
        menu_trab_prin::esperarTerminos(pantallaTerminos.vigente(), dibujarTextos);
    const double yBoton = limites::bottom() - 1.3 * f;
    // Drawn with a null listener: the acceptance hangs on the invisible area "terminos" added
    // below at the same centre.
    button::BtnRojoTexto(propiedades::centerX, yBoton, g, "btn_aceptar_terminos", nullptr, "Aceptar",
                         0.85 * motor::screen::safeWidth());
    button::botonInvisible(controlBotones::SE, propiedades::centerX, yBoton, 768, 300, g, "");
    button::botonInvisible(controlBotones::aceptarTerminos(codigoPersona), propiedades::centerX, yBoton, 768, 100, g,
                           "terminos");
}

// Without a connection at opening: the reload step and a way back to the screen beneath.
void ofrecerReintento(const std::string& codigoPersona) {
    motor::Object g = pantallaTerminos.grupo();
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    button::BtnVerdeTexto(propiedades::centerX, propiedades::centerY, g, "reintentar_terminos",
                          pantallaTerminos.ir([codigoPersona] { main(codigoPersona); }), "Reintentar", 0.6 * S);
    button::BtnTexto(propiedades::centerX, propiedades::centerY + 1.6 * f, g, "volver_terminos",
                     pantallaTerminos.ir({}), "Volver", 0.6 * S, "grisClaro");
}

}  // namespace

void main(const std::string& codigoPersona) {
    // Written for the sign-up's later pages; it stays out of the log.
    ::codigo_persona = codigoPersona;
    motor::Object g = pantallaTerminos.abrir();
    icono::PantallaCarga(true);
    button::botonInvisible(controlBotones::SE, propiedades::centerX, propiedades::centerY, 768, 1024, g, "");
    motor::Object barra = M::fondoyBarra("Términos", g);
    yBarraInferior = barra.y() + barra.height() / 2;
    button::botonInvisible(controlBotones::SE, propiedades::centerX, barra.y(), 768, barra.height(), g, "");
    // The answer can come after the screen has closed, so the test taken at this opening travels
    // with the callback and is asked again before each drawing.
    PeticionServidor::verificarConexion([codigoPersona, vigente = pantallaTerminos.vigente()](bool conexion) {
        if (conexion) {
            motor::timer::performWithDelay(1200, [codigoPersona, vigente](int) {
                if (vigente()) dibujarTerminos(codigoPersona);
            });
        } else {
            motor::native::showAlert(propiedades::nombreApp, "No se ha podido cargar terminos y condiciones", {"OK"});
            if (vigente()) ofrecerReintento(codigoPersona);
        }
        motor::timer::performWithDelay(1000, [](int) { icono::PantallaCarga(false); });
    });
}

motor::Object grupoterminos() { return pantallaTerminos.grupo(); }
void destroyInterface() { pantallaTerminos.cerrar(); }
bool visible() { return pantallaTerminos.visible(); }

}  // namespace terminosycondicionespdf
