/*
 * Builds a notice inside the group that aviso.abrir() gives. The touch area and veil come first,
 * then the card, whose final height isn't known yet. Title, body and choices are stacked downwards
 * from near y 0, each measured height giving the next start; once the total is known, the card is
 * sized and the stack moved to the screen's centre.
 */
#include "Vista/avisoTarjeta.h"

#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace avisoTarjeta {

void mostrar(pantalla::Pantalla& aviso, const std::string& titulo, const std::string& texto, std::vector<Opcion> opciones,
             bool veloCierra) {
    motor::Object g = aviso.abrir();
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const double cy = propiedades::centerY;
    const double W = motor::screen::visibleWidth();
    const double H = motor::screen::visibleHeight();
    // The listeners below keep this pointer after mostrar returns, so `aviso` must outlive the
    // notice.
    pantalla::Pantalla* p = &aviso;
    button::botonInvisible(veloCierra ? controlBotones::alSoltar([p] { p->cerrar(); }) : motor::TouchListener(controlBotones::SE),
                           cx, cy, W, 2 * H, g, aviso.id() + "_velo");
    panel::panelGenerico(cx, cy, W, H, g, "negro").setAlpha(0.7);

    const double ancho = 0.9 * motor::screen::safeWidth();
    motor::Object tarjeta = motor::display::newImageRect(g, "Imagenes/fondo_alerta_inicio.png", motor::Directory::Resource, ancho, ancho);
    // Takes y as the text's top edge: the text is created centred on y, then lowered by half its
    // measured height. With y 10 and a height of 40 its centre goes to 30, so it covers 10 to 50.
    auto escribir = [&](const std::string& t, double y, const char* fuente, double tam, motor::Color color) {
        motor::Object o = motor::display::newText(
            {.parent = g, .text = t, .x = cx, .y = y, .width = 0.94 * ancho, .font = fuente, .fontSize = tam, .align = motor::Align::Center, .fill = color});
        o.setY(y + o.height() / 2);
        return o;
    };
    const motor::Color gris{0.25, 0.25, 0.25, 1};
    const motor::Color azul = motor::Color::rgb255(86, 150, 249);
    double y = 0.35 * f;  // below the card's coloured band
    motor::Object tituloTxt;
    if (!titulo.empty()) tituloTxt = escribir(titulo, y, "Ubuntu-M", 0.5 * f, gris);
    motor::Object cuerpo = escribir(texto, titulo.empty() ? y : tituloTxt.y() + tituloTxt.height() / 2 + 0.3 * f, "Ubuntu-R",
                                    0.36 * f, gris);
    y = cuerpo.y() + cuerpo.height() / 2 + 0.4 * f;
    for (const Opcion& o : opciones) {
        icono::linea(cx - 0.45 * ancho, y, cx + 0.45 * ancho, y, g).setAlpha(0.4);
        motor::Object etiqueta = escribir(o.etiqueta, y + 0.3 * f, "Ubuntu-R", 0.45 * f, azul);
        // Copied because `o` refers into `opciones`, which is gone by the time the choice is
        // touched.
        auto accion = o.accion;
        button::botonInvisible(controlBotones::alSoltar([p, accion] {
                                   p->cerrar();
                                   if (accion) accion();
                               }),
                               cx, etiqueta.y(), 0.4 * ancho, 1.0 * f, g, o.id);
        y = etiqueta.y() + etiqueta.height() / 2 + 0.3 * f;
    }
    // The card holds everything drawn on it, centred on the screen.
    const double alto = y + 0.4 * f;
    tarjeta.setSize(ancho, alto + 0.6 * f);
    // The stack runs from 0 to `alto`, so its middle is alto / 2. With cy 512 and alto 300
    // everything moves by 362, and what lay at 150 lands on 512.
    const double desplazar = cy - alto / 2;
    // Counting from 2 leaves the touch area and the veil where they are, which holds while they
    // are the group's first two children. The card is skipped too, since it is centred on its own.
    for (int i = 2; i < g.numChildren(); ++i) {
        motor::Object o = g.child(i);
        if (o != tarjeta) o.setY(o.y() + desplazar);
    }
    tarjeta.setPosition(cx, cy);
    g.toFront();
}

}  // namespace avisoTarjeta
