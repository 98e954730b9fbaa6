/*
 * Draws the frames that screens are built on and remembers the scroll view created last. The bar's
 * geometry comes from medidasBarra, which the standard bar, the home's cloud and the history
 * screen's list all use; fondoBlancoyBarra has its own measures. Creating a scroll view replaces
 * the remembered one, and the lookup without arguments and the shared button handler find it at
 * the moment of use. fondoPrincipal has to run before handleButtonEvent gives a working listener.
 */
#include "Vista/M.h"

#include <memory>

#include "Vista/button.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "propiedades.h"
#include "motor/stage/screen.h"

namespace M {
namespace {

using motor::Object;
using motor::widgets::ScrollView;
using motor::widgets::ScrollViewState;

constexpr double kTamanoTitulo = 28;  // fixed, not a multiple of fontsize

// Held weakly: a view its screen has removed is none, and is not kept in memory by this module.
std::weak_ptr<ScrollViewState> actual;
// Set by fondoPrincipal and not cleared again, so the handler stays available after that screen is
// left.
bool manejadorInstalado = false;

double W() { return propiedades::width(); }
double H() { return propiedades::height(); }

// Twice the safe height around the centre, so the white runs past the safe area at the top and
// bottom.
Object fondoBlancoEn(Object group) {
    Object fondo = motor::display::newRect(group, propiedades::centerX, propiedades::centerY,
                                           motor::screen::safeWidth(), 2 * motor::screen::safeHeight());
    fondo.setFill(1, 1, 1);
    return fondo;
}

Object titulo(const std::string& texto, double y, Object group) {
    motor::display::TextOptions o;
    o.parent = group;
    o.text = texto;
    o.x = propiedades::centerX;
    o.y = y;
    o.font = propiedades::fuente;
    o.fontSize = kTamanoTitulo;
    o.align = motor::Align::Center;
    Object t = motor::display::newText(o);  // one line, never cut or shrunk
    t.setFill(1, 1, 1);
    return t;
}

// The header bar's place, computed rather than read back so that the layout holds even when its
// picture is missing. A low screen narrows the bar but keeps a full bar's height.
struct Medidas {
    double ancho, alto, centroY;
};
// The height is a tenth of W() in both cases; only the width is reduced. W() 800 with H() 1200
// gives 800 by 80, the same W() with H() 900 gives 560 by 80, and a W() of 1200 gives 840 by 120
// whatever H() is.
Medidas medidasBarra() {
    const double alto = 0.1 * W();
    return {(W() > 1125 || H() < 1000) ? 0.7 * W() : W(), alto,
            limites::arribaDelCromo() + propiedades::barraSup() + alto / 2};
}

Object barra(const std::string& texto, Object group) {
    const Medidas m = medidasBarra();
    Object bar = motor::display::newImage(group, "Imagenes/navbar.png");
    bar.setSize(m.ancho, m.alto);
    bar.setPosition(propiedades::centerX, m.centroY);
    titulo(texto, m.centroY, group);
    return bar;
}

}  // namespace

Object fondoyBarra(const std::string& titulo, Object group) {
    fondoBlancoEn(group);
    return barra(titulo, group);
}

Object fondoBarra(const std::string& titulo, Object group) { return barra(titulo, group); }

Object fondoBarraMenu(const std::string& titulo, Object group) {
    Object fondo = motor::display::newImageRect(group, "Imagenes/background.jpg", motor::Directory::Resource, 768, 1024);
    fondo.setPosition(propiedades::centerX, propiedades::centerY);
    // Created before the bar so that the bar is drawn over it; its size and place are set
    // afterwards.
    Object nube = motor::display::newImage(group, "Imagenes/cloud.png");
    Object bar = barra(titulo, group);
    // A picture that failed to load has no width, and the scaling below divides by it. The height
    // keeps the picture's proportions: 400 by 200 with W() 1000 becomes 800 by 400.
    if (nube.width() > 0) {
        const double ancho = 0.8 * W();
        nube.setSize(ancho, nube.height() * ancho / nube.width());
    }
    const Medidas m = medidasBarra();
    nube.setPosition(propiedades::centerX - 0.1 * m.ancho - fontsize, m.centroY + 4.5 * m.alto);
    return bar;
}

Object fondoBlanco(Object group) { return fondoBlancoEn(group); }

void FondoInicio(Object group) {
    Object img = motor::display::newImageRect(group, "Imagenes/Login.png", motor::Directory::Resource, 1.02 * W(),
                                              1.02 * H());
    img.setPosition(propiedades::centerX, propiedades::centerY);
}

Object Banner(const std::string& titulo, const std::string& subtitulo, Object group, Listener listener,
              const std::string& id, double topY) {
    const double ancho = motor::screen::safeWidth() + 0.1 * fontsize;
    const double alto = 0.1 * motor::screen::safeHeight();
    // A centre 0.45 of the height below topY makes the banner overlap what is above it: with topY
    // 80 and alto 100 the centre is 125 and the top edge 75.
    const double centroY = topY + 0.45 * alto;
    Object banner = motor::display::newImageRect(group, "Imagenes/navbar_entrevista.png",
                                                 motor::Directory::Resource, ancho, alto);
    banner.setPosition(propiedades::centerX, centroY);

    Object linea1 = txt::textoCentrado2(titulo, propiedades::centerX, centroY - 0.3 * fontsize, 0.5 * fontsize, group,
                                        id, propiedades::fuente_l, ancho - fontsize);
    // Hung from the measured bottom of the first line, so a taller first line pushes it down.
    txt::textoCentrado2(subtitulo, propiedades::centerX, linea1.y() + linea1.height() / 2 + 0.3 * fontsize,
                        0.35 * fontsize, group, id, propiedades::fuente_l, ancho - fontsize);
    // The touch area doubles the width it is given: passed the banner's width twice over, it
    // spans the whole screen.
    button::botonInvisible(std::move(listener), propiedades::centerX, centroY, 2 * ancho, alto, group, id);
    return banner;
}

ScrollView scrollView(double top, double left, double width, double height, const std::string& id) {
    motor::widgets::ScrollViewOptions o;
    o.top = top;
    o.left = left;
    o.width = width;
    o.height = height;
    o.id = id;
    // A drag in the list hides the keyboard; nothing else.
    o.listener = [](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved) propiedades::listenerKeyboard();
    };
    ScrollView view = ScrollView::create(o);
    // Only the most recent view is remembered; an earlier one keeps working for whoever holds its
    // handle but is no longer found by scrollView().
    actual = view.state();
    return view;
}

// Two checks are needed: the state may be gone altogether, or still be held by some handle
// although the view itself is no longer alive. Either way the caller gets an empty handle.
ScrollView scrollView() {
    auto state = actual.lock();
    if (!state) return {};
    ScrollView view(std::move(state));
    return view.alive() ? view : ScrollView{};
}

Object fondoBlancoyBarra(const std::string& titulo, Object group) {
    fondoBlancoEn(group);
    const double anchoSeguro = motor::screen::safeWidth();
    Object bar = motor::display::newImage(group, "Imagenes/navbar.png");
    const double centroX = limites::left() + W() / 2;
    // A fixed distance below the visible top, unlike medidasBarra, so this bar's place doesn't
    // scale with the screen.
    const double centroY = limites::top() + 45;
    bar.setPosition(centroX, centroY);
    bar.setSize(anchoSeguro, 0.1 * motor::screen::safeHeight());
    txt::texto(titulo, centroX, centroY, 0.7 * anchoSeguro, std::nullopt, "center", 6, "R", "blanco", group);
    return bar;
}

Object fondoPrincipal() {
    Object group = motor::display::newGroup();
    Object fondo = motor::display::newImageRect(group, "Imagenes/background.jpg", motor::Directory::Resource, 768, 1024);
    fondo.setPosition(propiedades::centerX, propiedades::centerY);
    fondoyBarra("Historial de turnos", group);
    // From here on handleButtonEvent returns a real listener, so buttons that want it must ask
    // after this call.
    manejadorInstalado = true;
    const Medidas m = medidasBarra();
    // Starts half a bar height below the bar's bottom edge: a bar 80 high centred at 40 ends at 80
    // and the list begins at 120. The returned handle is dropped, so the screen reaches the view
    // through scrollView().
    scrollView(m.centroY + m.alto, 0, 768, H() - m.alto / 2 + 300, "");
    return group;
}

// The flag is tested when the listener is requested, not when a touch arrives: an empty listener
// obtained too early stays empty.
Listener handleButtonEvent() {
    if (!manejadorInstalado) return {};
    return [](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved) {
            propiedades::listenerKeyboard();
            // The view is looked up during the drag, so a handler made earlier also serves a list
            // created later. Movement under the threshold stays with the button and can still end
            // as a tap.
            if (button::superaUmbral(e)) scrollView().takeFocus(e);
        }
    };
}

}  // namespace M
