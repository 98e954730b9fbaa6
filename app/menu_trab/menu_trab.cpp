#include "menu_trab/menu_trab.h"

#include <vector>

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "limites.h"
#include "Vista/pantalla.h"
#include "Pantallas/Persona/fichaHistorial.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "menu_trab_prin/salidas.h"
#include "motor/device/system.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/widgets/scroll_view.h"
#include "motor/widgets/shape_button.h"
#include "turnos/turnos.h"
#include "propiedades.h"
#include "Vista/button.h"

namespace menu_trab {
namespace {

using motor::Object;
using motor::widgets::ImageButton;
using motor::widgets::ScrollView;
using motor::widgets::ShapeButton;
namespace transition = motor::transition;

// The entries, top to bottom: id (also the label picture's stem), button scale, centre y in the
// scroll view. "Talk to us" and sign-out stand apart from the first four.
struct Entrada {
    const char* id;
    double escala;
    double y;
};
constexpr Entrada kEntradas[] = {
    {"btn_perfil", 1.4, 92},  {"btn_notificaciones", 1.4, 176}, {"btn_billetera", 1.4, 260},
    {"btn_ofertas", 1.4, 344}, {"btn_hablar", 1.3, 520},         {"btn_cerrarsesion", 1.3, 824},
};

constexpr double kAnchoPanel = 540;
constexpr double kAltoPanel = 3000;
constexpr double kAnchoEntradas = kAnchoPanel - 96;  // 444
constexpr double kAltoEntrada = 84;
// Where the panel and the logo start their entrance and end their exit.
double fueraIzquierda() { return limites::left() - 700; }
double panelIzquierda() { return limites::left() - 55; }
double panelArriba() { return limites::top() - 100; }

// One opening of the menu: everything lives in `raiz`, so removing it removes the menu whole
// and stops its transitions (the exit's completion then never fires on a newer menu).
struct Menu {
    Object raiz;
    Object velo;
    Object panel;  // the panel picture and the entries' scroll view; it slides
    ImageButton cierre;
    Object logo;
    ScrollView entradas;
    std::vector<ShapeButton> botones;
};

struct Estado {
    Menu menu;
    ImageButton botonMenu;
    std::string pantalla;  // the bound screen's module name
    // Changes whenever a menu opens, starts closing or goes: a connection check answered for an
    // older menu does nothing.
    int generacion = 0;
};

Estado& estado() {
    static Estado e;
    return e;
}

// The menu's own group, "menu_trab", over the screen it is bound to.
pantalla::Pantalla& escena() {
    static pantalla::Pantalla p{"menu_trab"};
    return p;
}

// An entry that leaves the home: the menu at once, then the home for the next screen.
void salirA(const char* marca, const std::function<void()>& abrir) {
    destroyMenu();
    menu_trab_prin::salirDelInicio(marca, abrir);
}

// The connection check of the entries that need one; the menu stays open without a connection.
void conConexion(std::function<void()> accion) {
    const int generacion = estado().generacion;
    PeticionServidor::verificarConexion([generacion, accion = std::move(accion)](bool alcanzable) {
        if (generacion != estado().generacion || !isOpen) return;
        if (!alcanzable) {
            motor::native::showAlert("", "No se ha podido realizar la acción" + propiedades::noConnection, {"OK"});
            return;
        }
        accion();
    });
}

void ejecutarEntrada(const std::string& id) {
    if (id == "btn_perfil") {
        salirA("fichaPerfil", fichaPerfil::fichaDePerfil);
    } else if (id == "btn_notificaciones") {
        conConexion([] { salirA("turnos", [] { turnos::main(2); }); });
    } else if (id == "btn_billetera") {
        salirA("fichaHistorial", fichaHistorial::listadoHistorial);
    } else if (id == "btn_ofertas") {
        conConexion([] {
            cerrarMenu();
            motor::native::showAlert("", "En construcción", {"OK"});
        });
    } else if (id == "btn_hablar") {
        escribir_mensaje();
    } else if (id == "btn_cerrarsesion") {
        conConexion(cerrarSesion);
    }
}

ShapeButton crearEntrada(const Entrada& entrada) {
    motor::widgets::ShapeButtonOptions o;
    o.id = entrada.id;
    o.y = entrada.y;
    o.width = kAnchoEntradas;
    o.height = kAltoEntrada;
    o.fillDefault = motor::Color{1, 1, 1, 1};
    o.fillOver = motor::Color::rgb255(120, 120, 120, 0.2);
    o.onEvent = [](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved) handleButtonEvent(e);
    };
    o.onRelease = handleButtonEvent;
    auto boton = ShapeButton::create(o);
    boton.setAnchor(0, 0.5);  // left edge at x = 0 of the scroll view; scaled from there
    boton.object().setScale(entrada.escala);
    boton.object().setAlpha(0.009);
    return boton;
}

void dibujarEntradas(Menu& m) {
    Object logo = m.logo;
    // The panel's top and the logo both stand from the visible top edge: on a screen that crops
    // the top away that edge counts once.
    const double arriba = panelArriba() + logo.y() + logo.height() / 2 + 90 - limites::arribaDelCromo();
    motor::widgets::ScrollViewOptions o;
    o.parent = m.panel;
    o.left = limites::left();
    o.top = arriba;
    o.width = kAnchoEntradas;
    o.height = limites::bottom() - (panelArriba() + 200);
    // Where the last entry would lie below the visible bottom edge, the list ends there and
    // scrolls it into view.
    const Entrada& ultima = kEntradas[std::size(kEntradas) - 1];
    if (arriba + ultima.y + kAltoEntrada / 2 > limites::bottom()) o.height = limites::bottom() - arriba;
    o.id = idScrollMenu;
    m.entradas = ScrollView::create(o);
    for (const Entrada& entrada : kEntradas) {
        ShapeButton boton = crearEntrada(entrada);
        m.entradas.insert(boton.object());
        m.botones.push_back(boton);
        Object etiqueta = motor::display::newImage({}, std::string("Imagenes/") + entrada.id + "_txt.png");
        if (!etiqueta.isNull()) {
            etiqueta.setAnchor(0, 0.5);
            etiqueta.setPosition(40, entrada.y);
            etiqueta.setScale(0.9);
            m.entradas.insert(etiqueta);
        }
    }
}

}  // namespace

ImageButton crearBoton(const std::string& imagen, std::function<void()> alSoltar) {
    motor::widgets::ImageButtonOptions o;
    o.id = imagen;
    o.defaultFile = "Imagenes/" + imagen + ".png";
    if (alSoltar) o.onRelease = [alSoltar = std::move(alSoltar)](const motor::TouchEvent&) { alSoltar(); };
    return ImageButton::create(o);
}

ImageButton crearmenu(const std::string& pantalla) {
    destroyMenu();  // a menu left over the screen's previous drawing belongs to that drawing
    estado().pantalla = pantalla;
    ImageButton boton = crearBoton("btn_puntos", abrir_menu);
    boton.object().setScale(0.5);
    boton.object().setPosition(limites::left() + 50, limites::top() + boton.height() - 50);
    estado().botonMenu = boton;
    return boton;
}

void abrir_menu() {
    destroyMenu();  // the rest of a menu still fading out
    Estado& e = estado();
    ++e.generacion;
    isOpen = true;
    propiedades::listenerKeyboard();
    e.botonMenu.setEnabled(false);
    e.botonMenu.object().setVisible(false);

    Menu& m = e.menu;
    m.raiz = escena().abrir();
    m.velo = motor::display::newRect(m.raiz, propiedades::centerX, propiedades::centerY,
                                     limites::right() - limites::left(), limites::bottom() - limites::top());
    m.velo.setFill(0, 0, 0);
    m.velo.setAlpha(0.6);
    // The veil keeps touches from the home beneath while the menu is open.
    m.velo.addTouchListener([](const motor::TouchEvent&) { return true; });

    m.panel = motor::display::newGroup(m.raiz);
    Object fondo = motor::display::newImageRect(m.panel, "Imagenes/menu_fondo.png", motor::Directory::Resource,
                                                kAnchoPanel, kAltoPanel);
    if (!fondo.isNull()) {
        fondo.setAnchor(0, 0);
        fondo.setPosition(panelIzquierda(), panelArriba());
    }

    m.cierre = crearBoton("btn_cerrar_", cerrarMenu);
    m.raiz.insert(m.cierre.object());
    // Its left edge 20 units inside the panel's right edge; it turns about its centre.
    // The picture is 768 wide with the cross in its first 128 units. On a narrow screen that edge
    // lies past the visible right edge: it moves in just enough for the cross to show.
    constexpr double kAnchoCierre = 768;
    constexpr double kCruz = 128;
    m.cierre.object().setPosition(
        limites::izquierdaAlcanzable(panelIzquierda() + kAnchoPanel - 20, kCruz) + kAnchoCierre / 2,
        propiedades::centerY);

    m.logo = motor::display::newImage(m.raiz, "Imagenes/logo_obrix2.png");
    if (!m.logo.isNull()) {
        m.logo.setId("menu_logo");
        m.logo.setScale(0.75);
        m.logo.setPosition(limites::left() + 235, limites::top() + 100);
        m.logo.addTapListener(inicio);
    }

    dibujarEntradas(m);

    // The entrance.
    transition::from(m.velo, {.alpha = 0, .time = 550});
    transition::from(m.logo, {.x = fueraIzquierda(), .alpha = 0, .time = 550});
    transition::from(m.cierre.object(), {.alpha = 0, .rotation = 180, .time = 350});
    transition::from(m.panel, {.x = fueraIzquierda() - panelIzquierda(), .time = 500});
}

void cerrarMenu() {
    Estado& e = estado();
    Menu& m = e.menu;
    if (!m.raiz.alive()) return;
    ++e.generacion;
    isOpen = false;
    e.botonMenu.object().setVisible(true);
    // While it fades the menu takes no more choices, and the home beneath is reachable again.
    m.velo.removeAllListeners();
    m.cierre.setEnabled(false);
    for (auto& boton : m.botones) boton.setEnabled(false);
    m.entradas.setLocked(true);

    // The exit; the menu goes once the veil has faded.
    transition::to(m.velo, {.alpha = 0, .time = 550, .onComplete = [](Object) { destroyMenu(); }});
    transition::to(m.logo, {.x = fueraIzquierda(), .time = 350, .easing = transition::Easing::OutQuad});
    transition::to(m.panel,
                   {.x = fueraIzquierda() - panelIzquierda(), .time = 350, .easing = transition::Easing::OutQuad});
    transition::to(e.botonMenu.object(), {.x = limites::left() + 50, .time = 200});
    transition::to(m.cierre.object(), {.alpha = 0, .rotation = m.cierre.object().rotation() + 180, .time = 350});
    e.botonMenu.setEnabled(true);
}

void destroyMenu() {
    Estado& e = estado();
    const bool habia = escena().visible();
    escena().cerrar();
    e.menu = Menu{};
    isOpen = false;
    if (habia) ++e.generacion;
}

bool handleButtonEvent(const motor::TouchEvent& event) {
    if (event.phase == motor::Phase::Moved) {
        if (button::superaUmbral(event)) estado().menu.entradas.takeFocus(event);
        return true;
    }
    if (event.phase == motor::Phase::Ended && isOpen) ejecutarEntrada(event.target().id());
    return true;
}

bool inicio(const motor::TapEvent&) {
    destroyMenu();
    menu_trab_prin::salirDelInicio("menu_trab_prin", menu_trab_prin::main);
    return true;
}

void escribir_mensaje() {
    const std::string enlace = menu_trab_prin::LinkContactanos;
    if (!enlace.empty() && motor::device::canOpenURL(enlace)) motor::device::openURL(enlace);
}

}  // namespace menu_trab
