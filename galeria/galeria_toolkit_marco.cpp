// The samples of the screen frame (title bar, banner, backgrounds), the panels, the photo cache's
// circles and frames, and the form inputs.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "Vista/FondoFoto.h"
#include "Vista/M.h"
#include "Vista/imagenes.h"
#include "Vista/input.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "galeria/galeria_toolkit.h"
#include "galeria/galeria_toolkit_secciones.h"
#include "limites.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace galeria_toolkit::secciones {
namespace {

using motor::Object;

// Being in an unnamed namespace, it is local to this source and doesn't collide with the function
// of the same name used by the button samples. linea is captured by value because the listener
// outlives the builder's local.
button::Listener anota(const Hoja& h, Object linea) {
    return hoja_galeria::alSoltar(h, [linea](const std::string& id) mutable { linea.setText("Tocado: " + id); });
}

// The width is in multiples of fontsize, unlike x and y: callers that hold a measured width divide
// it by fontsize first, or the caption would get a far too wide box.
void rotuloEn(const Hoja& h, const std::string& texto, double x, double y, double ancho = 4) {
    hoja_galeria::leyenda(h, texto, x, y, ancho * fontsize);
}

// The whole visible screen of a frame drawn at a small scale: the frame is drawn as on a screen,
// in a group clipped to the visible area and shrunk with it.
double miniatura(const Hoja& h, double izquierda, double alto, const std::string& nombre,
                 const std::function<void(Object)>& dibujar) {
    // The scale comes from the height alone and the width follows: for a screen 1000 high and a
    // miniature of 200 it is 0.2, and a width of 600 becomes 120.
    const double escala = alto / propiedades::height();
    Object marco = motor::display::newGroup(h.contenido);
    Object pantalla = motor::display::newGroup(marco);
    dibujar(pantalla);
    // Brings the visible top left corner to the origin of marco: with a left edge of -40 the
    // screen moves 40 to the right. The shift sits on the inner group so that it is in screen
    // measures and shrinks with the rest; the outer group holds only clip, scale and place.
    pantalla.setPosition(-limites::left(), -limites::top());
    // Given in full-size measures, since the scale set on the same group shrinks the clip too.
    marco.setClip(propiedades::width(), propiedades::height());
    marco.setScale(escala);
    marco.setPosition(izquierda, h.y);
    const double ancho = propiedades::width() * escala;
    // The border is a sibling of marco, not a child, so its stroke isn't shrunk or clipped. The
    // fill has alpha 0 to leave the miniature under it visible.
    Object borde = motor::display::newRect(h.contenido, izquierda + ancho / 2, h.y + alto / 2, ancho, alto);
    borde.setFill(motor::Color{1, 1, 1, 0});
    borde.setStroke(motor::Color::rgb255(150, 150, 153));
    borde.setStrokeWidth(1);
    hoja_galeria::leyendaDebajo(h, nombre, izquierda + ancho / 2, h.y + alto, ancho + 0.5 * fontsize);
    // Returned so that the caller can place the next miniature; the cursor itself isn't moved
    // here.
    return ancho;
}

}  // namespace

void marcoDePantalla(Hoja& h) {
    hoja_galeria::seccion(h, "Barra de título, banner y fondos");
    hoja_galeria::nota(h, "M.fondoyBarra es el marco de esta pantalla: fondo blanco, barra y título.");
    Object linea = lineaDeEstado(h, "Tocado: ninguno");

    // The bar is placed by the status bar's edge; its group moves it to the cursor.
    Object grupoBarra = motor::display::newGroup(h.contenido);
    Object bar = M::fondoBarra("M.fondoBarra", grupoBarra);
    // bar.y() is the centre, so taking off half the height gives the bar's top, and the group
    // moves by the distance from there to the cursor. A bar centred at 60 and 80 high has its top
    // at 20; with the cursor at 300 the group moves 280.
    grupoBarra.setY(h.y - (bar.y() - bar.height() / 2));
    h.y += bar.height() + 0.4 * fontsize;

    Object banner = M::Banner("¡Agenda tu entrevista!", "Toca aquí para elegir el día y la hora", h.contenido,
                              anota(h, linea), "M.Banner", h.y);
    h.y += 0.95 * banner.height() + 0.5 * fontsize;

    // Three miniatures with their gaps across the samples' width, at most 4 units high.
    const double hueco = 0.6 * fontsize;
    // Four gaps, one at each end and two between, are taken off before the rest is shared by
    // three.
    const double anchoMaximo = (h.derecha - h.izquierda - 4 * hueco) / 3;
    // Turns the widest allowed width into a height by the screen's proportions, so the miniatures
    // fit the row even when 4 units of height would make them too wide. On a 320 by 480 screen, a
    // width of 80 allows a height of 120.
    const double alto = std::min(4 * fontsize, anchoMaximo * propiedades::height() / propiedades::width());
    double x = h.izquierda + hueco;
    // The call gets the old x, and the width it returns plus a gap then moves x on to the next
    // miniature.
    x += miniatura(h, x, alto, "M.fondoBarraMenu", [](Object g) { M::fondoBarraMenu("", g); }) + hueco;
    x += miniatura(h, x, alto, "M.FondoInicio", [](Object g) { M::FondoInicio(g); }) + hueco;
    miniatura(h, x, alto, "M.fondoBlancoyBarra", [](Object g) { M::fondoBlancoyBarra("Título", g); });
    // Advanced once for the three, which share the same top; the extra 1.2 units leave room for
    // the captions under them.
    h.y += alto + 1.2 * fontsize;
}

void paneles(Hoja& h) {
    hoja_galeria::seccion(h, "Paneles");
    Object c = h.contenido;
    const double ancho = h.derecha - h.izquierda;

    // The panel's height isn't an argument, so it is drawn first and its position and height are
    // read back for the caption and the cursor.
    Object info = panel::PanelInformacion(h.centro, h.y, 0.9 * ancho, c);
    rotuloEn(h, "PanelInformacion", h.centro, info.y());
    h.y += info.height() + 0.4 * fontsize;

    // panel_detalle on the left, the shape panels stacked on its right.
    const double anchoDetalle = 2 * fontsize;
    Object detalle = panel::panel_detalle(h.izquierda + anchoDetalle / 2, h.y, anchoDetalle, c);
    // The measured width is turned into units for rotuloEn: 0.9 x 2 gives a caption 1.8 units
    // wide.
    rotuloEn(h, "panel_detalle", detalle.x(), detalle.y(), 0.9 * anchoDetalle / fontsize);
    const double xDerecha = h.izquierda + anchoDetalle + 0.3 * fontsize;
    const double anchoDerecha = h.derecha - xDerecha;
    const double cx = xDerecha + anchoDerecha / 2;
    // The three stacked panels are centred at 0.45, 1.55 and 2.65 units, so the last one ends 3.1
    // below the cursor.
    double y = h.y + 0.45 * fontsize;
    panel::panelTexto(cx, y, anchoDerecha, 0.9 * fontsize, c);
    rotuloEn(h, "panelTexto", cx, y, anchoDerecha / fontsize - 0.4);
    y += 1.1 * fontsize;
    panel::PanelRedondeado(cx, y, anchoDerecha, 0.9 * fontsize, 7 * fontsize, c);
    rotuloEn(h, "PanelRedondeado", cx, y, anchoDerecha / fontsize - 0.4);
    y += 1.1 * fontsize;
    panel::PanelRedondeado(cx, y, anchoDerecha, 0.9 * fontsize, 7 * fontsize, c, true);
    rotuloEn(h, "PanelRedondeado (contorno por defecto)", cx, y, anchoDerecha / fontsize - 0.4);
    // Steps past both columns: twice the width of panel_detalle is 4 units, more than the 3.1 of
    // the stack on the right.
    h.y += 2 * anchoDetalle + 0.4 * fontsize;
    // Its outline is half a unit wide and reaches a quarter unit outside the box.
    y = h.y + 0.85 * fontsize;
    // The box covers 0.25 to 1.45 units below the cursor and its outline 0 to 1.7, so the outline
    // starts right at the cursor and the step of 2.1 leaves 0.4 after it.
    panel::panelNotificacion(h.centro, y, 6 * fontsize, 1.2 * fontsize, c);
    rotuloEn(h, "panelNotificacion", h.centro, y);
    h.y += 2.1 * fontsize;

    const char* colores[] = {"negro", "grisClaro", "verde", "rojo", "amarillo", "otro"};
    // The 6 must match the number of colours listed above, or the row no longer fills the width.
    const double paso = ancho / 6;
    double x = h.izquierda + paso / 2;
    for (const char* color : colores) {
        panel::panelGenerico(x, h.y + 0.4 * fontsize, 0.9 * paso, 0.8 * fontsize, c, color);
        hoja_galeria::leyenda(h, color, x, h.y + 1.1 * fontsize);
        x += paso;
    }
    h.y += 1.5 * fontsize;
    hoja_galeria::nota(h, "panelGenerico en cada color");

    // panel1 and panel2 are (w - 88) wide: w is chosen for a 4-unit panel.
    const double w = 4 * fontsize + 88;
    y = h.y + 0.15 * w;
    // Centres 2.25 units to each side with panels of 4 leave half a unit between the two.
    panel::panel1(0, h.centro - 2.25 * fontsize, y, w, c, "panel1");
    panel::panel2(0, h.centro + 2.25 * fontsize, y, w, c, "panel2");
    rotuloEn(h, "panel1", h.centro - 2.25 * fontsize, y);
    rotuloEn(h, "panel2", h.centro + 2.25 * fontsize, y);
    h.y += 0.3 * w + 0.4 * fontsize;

    const double alto = 1.9 * fontsize;
    y = h.y + alto / 2;
    const double xPanel3 = h.izquierda + 2 * fontsize;
    // Offsets here are fixed from the left edge, not shared out over the width: panel3 covers 0.2
    // to 3.8 units, Onboarding 4.5 to 5.9 and the last one 6.9 to 8.3. Widening one means moving
    // its neighbours.
    const double xOnboarding = h.izquierda + 5.2 * fontsize;
    const double xNegativo = h.izquierda + 7.6 * fontsize;
    // The fourth argument is a scale, chosen so that a length of 560 comes out as 3.6 units.
    panel::panel3({}, xPanel3, y, 3.6 * fontsize / 560, c, "panel3");
    rotuloEn(h, "panel3", xPanel3, y, 3);
    panel::Onboarding(0, xOnboarding, y, 1.4 * fontsize, alto, c, "Onboarding", "icono_onboarding");
    hoja_galeria::leyendaDebajo(h, "Onboarding", xOnboarding, y + alto / 2);
    panel::FondoTransparenteNegativo(0, xNegativo, y, 1.4 * fontsize, alto, c, "FondoTransparenteNegativo");
    hoja_galeria::leyendaDebajo(h, "FondoTransparenteNegativo", xNegativo, y + alto / 2);
    h.y += alto + 1.3 * fontsize;

    // fondoCalendario keeps its y at 0: its group brings it to the cursor.
    const double altoCalendario = 3 * fontsize;
    Object grupoCalendario = motor::display::newGroup(c);
    panel::fondoCalendario(h.centro, 0, ancho, altoCalendario, grupoCalendario);
    // The panel is centred on its group's origin, so the group goes half the height below the
    // cursor, and the caption, placed in the content instead, uses the same sum.
    grupoCalendario.setY(h.y + altoCalendario / 2);
    rotuloEn(h, "fondoCalendario", h.centro, h.y + altoCalendario / 2);
    h.y += altoCalendario + 0.3 * fontsize;
}

void fotos(Hoja& h) {
    hoja_galeria::seccion(h, "Fotos");
    Object linea = lineaDeEstado(h, "Tocado: ninguno");
    Object c = h.contenido;
    // At 4 units the photo (radius 0.33 x size) covers the grey disc (radius 1.305 units).
    const double lado = 4 * fontsize;
    double y = h.y + lado / 2;
    const double x1 = h.centro - 2.2 * fontsize;
    const double x2 = h.centro + 2.2 * fontsize;
    // Two calls that differ only in place and code, so the pair shows the same component with and
    // without a photo. The first depends on the sample photo being in the documents folder by
    // then.
    button::FondoFoto(anota(h, linea), x1, y, lado, kCodigoFoto, c, false);
    button::FondoFoto(anota(h, linea), x2, y, lado, kCodigoSinFoto, c, false);
    rotuloEn(h, "button.FondoFoto con foto", x1, y + lado / 2 + 0.3 * fontsize);
    rotuloEn(h, "button.FondoFoto sin foto", x2, y + lado / 2 + 0.3 * fontsize);
    h.y += lado + 0.8 * fontsize;

    const double paso = (h.derecha - h.izquierda) / 3;
    const double alto = 1.8 * fontsize;
    y = h.y + alto / 2;
    const std::string base = img::nombreFotoVidizuv(kCodigoFoto);
    double x = h.izquierda + paso / 2;
    // A scale again: a length of 260 comes out as the row's height.
    img::fondo_foto(x, y, alto / 260, c);
    rotuloEn(h, "img.fondo_foto", x, y + alto / 2 + 0.3 * fontsize);
    x += paso;
    // Scaled so that a length of 58 comes out as half the row's height. It takes the photo's name,
    // where FondoFoto and ImgNegocioLocal take the code.
    img::FotoCircular(x, y, alto / 2 / 58, c, base);
    rotuloEn(h, "img.FotoCircular", x, y + alto / 2 + 0.3 * fontsize);
    x += paso;
    // Drawn 10 units left of and 20 above the point it is given.
    img::ImgNegocioLocal(kCodigoFoto, x + 10, y + 20, alto, c);
    // Uses the uncorrected x and y, since the 10 and 20 added above only cancel the offset inside
    // ImgNegocioLocal.
    rotuloEn(h, "img.ImgNegocioLocal", x, y + alto / 2 + 0.3 * fontsize);
    h.y += alto + 0.8 * fontsize;
}

void entradas(Hoja& h) {
    hoja_galeria::seccion(h, "Entradas de formulario");
    Object c = h.contenido;
    // The text fields get the scroll view's object as their last argument besides the content
    // group they are drawn in.
    Object vista = h.vista.object();
    hoja_galeria::nota(h, "input.textField");
    input::textField(c, h.centro, h.y + 0.55 * fontsize, "galeria-email", "E-mail ", std::string("email"),
                     "galeria_email", std::nullopt, false, std::nullopt, {}, vista);
    h.y += 1.5 * fontsize;
    hoja_galeria::nota(h, "input.textField seguro, con su ojo");
    // Differs from the first field in its starting value and in the true that makes it a secure
    // one; the value gives the eye something to reveal.
    input::textField(c, h.centro, h.y + 0.55 * fontsize, "galeria-clave", "Contraseña", std::nullopt, "galeria_clave",
                     std::string("secreta1"), true, std::nullopt, {}, vista);
    h.y += 1.5 * fontsize;
    hoja_galeria::nota(h, "input.textFieldBox");
    const double altoCaja = 2.4 * fontsize;
    // Placed by its centre, hence half the height below the cursor. The height comes before the
    // width in this call.
    input::textFieldBox(c, h.centro, h.y + altoCaja / 2, altoCaja, h.derecha - h.izquierda, 2,
                        std::string("grisClaro"), std::nullopt, {}, "galeria-caja", "Escribe el motivo (Opcional)",
                        std::string("default"), "galeria_caja");
    h.y += altoCaja + 0.4 * fontsize;
    hoja_galeria::nota(h, "input.input_texto");
    // Takes the position first and the group fourth, the reverse of the two functions above.
    input::input_texto(h.centro, h.y + 0.5 * fontsize, fontsize, c, "galeria-linea", "galeria_linea",
                       "Toca para escribir una línea");
    h.y += 1.4 * fontsize;
}

}  // namespace galeria_toolkit::secciones
