// The emergency activation screen: start and end boxes, the duration over the clock, the screen's
// own time picker, and the bar's "Cancelar" and "Guardar", live 800 ms after opening.
#include "modificar_horarios/modificar_horarios.h"

#include <algorithm>
#include <vector>

#include "Vista/M.h"
#include "Vista/input_hora.h"
#include "Vista/pantalla.h"
#include "limites.h"
#include "menu_trab/menu_trab.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "modificar_horarios/estado.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "motor/widgets/image_button.h"
#include "motor/widgets/picker_wheel.h"
#include "propiedades.h"

namespace modificar_horarios {
namespace detalle {

// Built on the first call, so its use does not depend on the order in which files initialise their
// globals. All callers share this one object; main() assigns a fresh Estado into it, so a
// reference taken earlier still points to it but sees the new values.
Estado& estado() {
    static Estado e;
    return e;
}

// Colour is set after creation because the factory call takes none. The caller keeps the returned
// handle when the text has to change later, as with the two times and the duration.
motor::Object texto(motor::Object g, const std::string& t, const std::string& fuente, double tam, double x, double y,
                    const motor::Color& color) {
    motor::Object o = propiedades::crear_texto(t, fuente, tam, 0, 0, "center", x, y, g);
    o.setFill(color);
    return o;
}

// The one screen object of this namespace. The picker finds its parent group through it, and the
// delayed callbacks are bound to it.
pantalla::Pantalla& pantallaActiva() {
    static pantalla::Pantalla p{"modificar_horarios"};
    return p;
}

}  // namespace detalle

namespace {

using detalle::Estado;
using detalle::estado;
using detalle::texto;
using detalle::pantallaActiva;
using motor::Object;

const motor::Color kGrisOscuro = motor::Color::rgb255(64, 64, 64);
// Kept at namespace level because the picker locks and unlocks it from touch handlers that run
// long after main() has returned. main() replaces it at each opening.
motor::widgets::ScrollView scroll;


// Handlers act on the release and swallow the other phases by returning true.
bool soltado(const motor::TouchEvent& e) { return e.phase == motor::Phase::Ended; }

// ---- The screen's time picker ----------------------------------------------------------------

enum class Caja { Inicio, Fin };

// "12" stands first because it is the lowest hour of each half day. After it, index and hour
// agree: index 9 is "09", and index 11 is "11".
std::vector<std::string> etiquetasHoras() {
    std::vector<std::string> h{"12"};
    for (int i = 1; i <= 11; ++i) h.push_back((i < 10 ? "0" : "") + std::to_string(i));
    return h;
}

// Shared end of both picker icons, saving or not. Enabling inicioHabilitado here is what opens the
// start box to later taps, so dismissing the first picker is enough. The layer comes by value: the
// handlers hold their own handle to it.
void cerrarPicker(Object capa) {
    capa.remove();
    estado().cajasHabilitadas = true;
    estado().inicioHabilitado = true;
    // Unlocked by either icon: the close icon must not leave the screen unable to scroll.
    scroll.setLocked(false);
}

// The boxes are disabled and the scroll locked before anything is drawn, so a second tap cannot
// stack another picker. cerrarPicker() undoes both; a new way out of the picker must go through
// it, or the screen stays blocked.
void abrirPicker(Caja caja) {
    Estado& e = estado();
    e.cajasHabilitadas = false;
    scroll.setLocked(true);
    Object capa = motor::display::newGroup(pantallaActiva().grupo());
    capa.setId("picker_horario");
    Object velo = motor::display::newRect(capa, propiedades::centerX, propiedades::centerY,
                                          motor::screen::visibleWidth() + 10, motor::screen::visibleHeight() + 10);
    velo.setFill(motor::Color{0, 0, 0, 0.4});
    // Consumes touches on the veil so that they do not reach the boxes and background under it.
    velo.addTouchListener([](const motor::TouchEvent&) { return true; });

    const double W = motor::screen::visibleWidth();
    motor::widgets::PickerOptions o;
    o.parent = capa;
    o.id = "rueda_horario";
    o.left = limites::left();
    o.bottom = limites::bottom();
    o.width = W;
    o.height = 300;
    o.rowHeight = 60;
    o.fontSize = 24;
    o.fontColorSelected = motor::Color{0, 0, 0.9, 1};
    // The column order is a contract with alGuardar, which reads hour, minute and half by
    // positions 0, 1 and 2. The widths add up to W - 70: for W = 600 they are 130, 200 and 200.
    o.columns = {{etiquetasHoras(), motor::Align::Right, W / 3 - 70, 5},
                 {{"00", "30"}, motor::Align::Right, W / 3, 1},
                 {{"AM", "PM"}, motor::Align::Right, W / 3, 0}};
    auto rueda = motor::widgets::Picker::create(o);

    const auto alCerrar = [capa](const motor::TouchEvent& ev) {
        if (ev.phase == motor::Phase::Ended) cerrarPicker(capa);
        return true;
    };
    // A new start empties the end and the duration, since both were chosen against the old start.
    // A new end is stored first and then measured by crear_calculo(), which may clear the text
    // just written.
    const auto alGuardar = [capa, rueda, caja](const motor::TouchEvent& ev) {
        if (ev.phase != motor::Phase::Ended) return true;
        Estado& st = estado();
        // stoi reads base ten, so the leading zero is harmless: "09", "30", "PM" becomes hour 9,
        // minute 30, "PM".
        const Hora h{std::stoi(rueda.value(0).label), rueda.value(1).label == "30" ? 30 : 0, rueda.value(2).label};
        if (caja == Caja::Inicio) {
            st.inicio = h;
            st.textoInicio.setText(textoElegido(h));
            st.textoFin.setText("");
            st.textoHoras.setText("");
        } else {
            st.fin = h;
            st.textoFin.setText(textoElegido(h));
            crear_calculo();
        }
        cerrarPicker(capa);
        return true;
    };
    // The 300 is the wheel's height set above, which puts the bar 54 units over the wheel's top
    // edge; change both together.
    input::barraSelector(capa, limites::bottom() - 300 - 54, alCerrar, alGuardar);
}

// Builds the listener for one box. The flags are read at the release, not when the listener is
// made, so it follows the picker's opening and closing.
motor::TouchListener tocarCaja(Caja caja) {
    return [caja](const motor::TouchEvent& ev) {
        if (!soltado(ev)) return true;
        Estado& e = estado();
        // The start box stays closed until a first pick has been made or dismissed.
        if (!e.cajasHabilitadas || (caja == Caja::Inicio && !e.inicioHabilitado)) return true;
        abrirPicker(caja);
        return true;
    };
}

// textoHora is an output: the created text is stored through the reference, which main() points at
// a field of the shared state so later picks can rewrite it.
Object caja(Object contenido, double x, double y, const std::string& id, const std::string& etiqueta, Caja cual,
            Object& textoHora, const std::string& hora) {
    motor::widgets::ImageButtonOptions o;
    o.parent = contenido;
    o.id = id;
    o.x = x;
    o.y = y;
    o.defaultFile = "Imagenes/fondo_horario.png";
    o.onEvent = tocarCaja(cual);
    auto b = motor::widgets::ImageButton::create(o);
    // Brings the image to 150 units wide; the width test avoids dividing by zero when the image
    // has no size.
    if (b.width() > 0) b.object().setScale(150 / b.width());
    textoHora = texto(contenido, hora, propiedades::fuente_r, 28, x, y, kGrisOscuro);
    // The label's centre lies 50 units under the scaled image's lower edge. A 300 by 200 image is
    // drawn 100 high, so the label goes to y + 100; without a width the image counts as square.
    texto(contenido, etiqueta, propiedades::fuente_r, 28, x, y + 50 + 0.5 * 150 * (b.width() > 0 ? b.height() / b.width() : 1),
          kGrisOscuro);
    return b.object();
}

// ---- The bar ---------------------------------------------------------------------------------

bool cancelar(const motor::TouchEvent& ev) {
    // Touches are consumed even while the bar is off; they just have no effect.
    if (!soltado(ev) || !estado().barraHabilitada) return true;
    pantallaActiva().salirA(menu_trab_prin::main);
    return true;
}

bool guardar(const motor::TouchEvent& ev) {
    if (!soltado(ev) || !estado().barraHabilitada) return true;
    // The shown text, not e.fin, tells whether there is a valid end. Picking a new start or
    // exceeding the limit clears the text but leaves the old value in e.fin.
    if (estado().textoFin.text().empty()) return true;
    // The result arrives later. If the server cannot be reached nothing is sent and the bar stays
    // enabled, so the user can tap again.
    PeticionServidor::verificarConexion(pantallaActiva().mientrasVigente([](bool alcanzable) {
        if (!alcanzable) return;
        // Turned off before sending, so further taps on the bar during the send do nothing.
        removeEvent();
        agregar_horario();
    }));
    return true;
}

}  // namespace

void main() {
    Object g = pantallaActiva().abrir();
    Estado& e = estado();
    // Clears times, flags and text handles of an earlier opening. It must come before the
    // assignments below, which it would otherwise wipe.
    e = Estado{};
    e.codigoRol = menu_trab_prin::returncodigo_rol();
    e.codigoPersona = menu_trab_prin::returncodigo();
    e.inicio = inicioDesdeReloj(motor::clock::now());

    Object fondo = motor::display::newImageRect(g, "Imagenes/background.jpg", motor::Directory::Resource, 768, 1024);
    fondo.setPosition(propiedades::centerX, propiedades::centerY);
    fondo.addTouchListener([](const motor::TouchEvent&) {
        propiedades::listenerKeyboard();
        return true;
    });

    Object barra = menu_trab::crearNavbar("Horario activo");
    g.insert(barra);
    // Measured from the drawn bar: with yMin 0 and yMax 90, the labels centre on 45 and the scroll
    // view starts at 90.
    const motor::Bounds limitesBarra = barra.contentBounds();
    const double barraY = (limitesBarra.yMin + limitesBarra.yMax) / 2;
    const double barraAbajo = limitesBarra.yMax;

    scroll = M::scrollView(barraAbajo, 0, 768, limites::bottom() - barraAbajo, "scroll_horario_activo");
    g.insert(scroll.object());
    Object contenido = scroll.content();

    const double cx = propiedades::centerX;
    // The boxes stand a quarter of the visible width either side of the centre, inside the
    // narrowest screen.
    const double separacion = std::min(170.0, 0.27 * motor::screen::visibleWidth());
    // On a 600 wide screen the boxes stand 162 from the centre; at 768 the product is 207.36 and
    // the cap of 170 applies.
    caja(contenido, cx - separacion, 160, "caja_inicio", "Inicio", Caja::Inicio, e.textoInicio, textoReloj(e.inicio));
    caja(contenido, cx + separacion, 160, "caja_fin", "Fin", Caja::Fin, e.textoFin, "");
    Object reloj = motor::display::newImage(contenido, "Imagenes/imagen_reloj.png");
    reloj.setScale(0.8);
    reloj.setPosition(cx, 460);
    e.textoHoras = texto(contenido, "", propiedades::fuente_r, 70, cx, 460, motor::Color{1, 1, 1, 1});
    e.textoHoras.setId("duracion");
    Object explicacion = texto(
        contenido,
        "Cuando tu estado es activo\nsignifica que darás respuesta inmediata\na las solicitudes para turnos de emergencia.",
        propiedades::fuente_l, 27, cx, 740, kGrisOscuro);
    // Narrow screens get the explanation whole, a little smaller.
    const double anchoVisible = 0.94 * motor::screen::visibleWidth();
    // Shrinks but never enlarges: at 600 visible units the limit is 564, so a 705 wide text gets
    // scale 0.8.
    if (explicacion.width() > anchoVisible) explicacion.setScale(anchoVisible / explicacion.width());

    // The bar's labels and buttons go into the screen's group, not the scroll content, so they
    // stay put while the content moves.
    texto(g, "Cancelar", propiedades::fuente_l, 22, limites::left() + 70, barraY, motor::Color{1, 1, 1, 1});
    texto(g, "Guardar", propiedades::fuente_l, 22, limites::right() - 70, barraY, motor::Color{1, 1, 1, 1});
    propiedades::crear_fondo_boton(cancelar, limitesBarra.yMax - limitesBarra.yMin, limites::left() + 60, barraY + 10, g)
        .setId("btn_cancelar");
    propiedades::crear_fondo_boton(guardar, limitesBarra.yMax - limitesBarra.yMin, limites::right() - 80, barraY + 10, g)
        .setId("btn_guardar");

    motor::timer::performWithDelay(800, pantallaActiva().mientrasVigente([](int) { addEvent(); }));
}

void destroyInterface() { pantallaActiva().cerrar(); }
bool visible() { return pantallaActiva().visible(); }

void crear_calculo() {
    Estado& e = estado();
    const double horas = duracion(e.inicio, e.fin);
    if (horas > kMaximoHoras) {
        e.textoFin.setText("");
        e.textoHoras.setText("");
        motor::native::showAlert("", "Solo puedes estar disponible máximo 10 horas", {"OK"});
        return;
    }
    e.horas = horas;
    e.textoHoras.setText(textoDuracion(horas));
}

// The bar's listeners stay attached; just the flag they test changes.
void addEvent() { estado().barraHabilitada = true; }
void removeEvent() { estado().barraHabilitada = false; }

}  // namespace modificar_horarios
