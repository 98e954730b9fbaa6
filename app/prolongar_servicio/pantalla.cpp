// The screen "Prolongar turno": the start and end boxes, the end's picker, the clock with the
// extension's length, the price box and the extend button.
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/avisoTarjeta.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab/menu_trab.h"
#include "motor/codec/numbers.h"
#include "motor/native/alert.h"
#include "motor/native/text_input.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/widgets/picker_wheel.h"
#include "prolongar_servicio/prolongar_servicio.h"
#include "propiedades.h"

namespace prolongar_servicio {
namespace {

using motor::Object;

// The main screen; the picker and the time notice below are separate screens opened over it, so
// each can close without redrawing this one.
pantalla::Pantalla pantallaProlongar{"prolongar_servicio"};
pantalla::Pantalla selector{"prolongar_selector"};
pantalla::Pantalla revisaTiempo{"revisa_tu_tiempo"};

// Everything one opening needs. The callbacks read it through the file-level `estado`, and main
// replaces it whole, so no value or display handle carries over from an earlier opening.
struct Estado {
    Entrada entrada;
    Hora inicio;
    // `fin` and `horas` are set and cleared together: both are empty until an end within the limit
    // has been chosen.
    std::optional<Hora> fin;
    std::optional<double> horas;
    Object textoFin;
    Object reloj;
    Object etiquetaPrecio;
    Object cajaInicio;
    Object cajaFin;
    motor::native::TextField campoPrecio;
    motor::widgets::ScrollView vista;
};
Estado estado;

const motor::Color kBlanco{1, 1, 1, 1};
const motor::Color kGris = motor::Color::rgb255(81, 81, 81);

Object escribir(Object g, const std::string& t, double x, double y, double tam, const char* fuente, motor::Color color) {
    return motor::display::newText(
        {.parent = g, .text = t, .x = x, .y = y, .font = fuente, .fontSize = tam, .align = motor::Align::Center, .fill = color});
}

// Locks or frees the scroll view and both boxes together. abrirSelector locks them and its
// `cerrar` frees them, so each way of closing the picker has to go through `cerrar` or the screen
// stays locked.
void habilitarCajas(bool si) {
    estado.vista.setLocked(!si);
    estado.cajaInicio.setProp("deshabilitada", !si);
    estado.cajaFin.setProp("deshabilitada", !si);
}

// Empty optionals blank both texts, so this also serves to clear a refused end.
void mostrarFin() {
    estado.textoFin.setText(estado.fin ? textoHora(*estado.fin) : "");
    estado.reloj.setText(estado.horas ? textoReloj(*estado.horas) : "");
}

// Measures the extension from the fixed start to the chosen end and keeps it only if it fits the
// limit worked out from the shift's hours. A refused end also discards one accepted before, so
// what is shown and what is stored stay in step.
void guardarFin(const Hora& fin) {
    const double horas = duracion(estado.inicio, fin);
    if (!dentroDelLimite(horas, estado.entrada.numeroHoras)) {
        estado.fin.reset();
        estado.horas.reset();
        mostrarFin();
        avisoTarjeta::mostrar(revisaTiempo, "", "Revisa tu tiempo\n\nNo es posible prolongar tu turno más\nde la mitad del turno original.",
                              {{"Entendido", "entendido", {}}}, true);
        return;
    }
    estado.fin = fin;
    estado.horas = horas;
    mostrarFin();
}

void abrirSelector() {
    // The start is read from this text, so without it there is nothing to measure from. The return
    // comes before the boxes are locked, and nothing has to be undone.
    if (estado.entrada.horarioFinal.empty()) {
        motor::native::showAlert("", "Por favor escoge la hora de inicio del servicio primero", {"OK"});
        return;
    }
    habilitarCajas(false);
    Object g = selector.abrir();
    const double W = motor::screen::visibleWidth();
    const double cx = propiedades::centerX;
    button::botonInvisible(controlBotones::SE, cx, propiedades::centerY, W, 2 * motor::screen::visibleHeight(), g, "selector_velo");
    Object velo = motor::display::newRect(g, cx, propiedades::centerY, W, motor::screen::visibleHeight());
    velo.setFill(0, 0, 0, 0.4);
    // The labels run "12", "01" to "11", in the order of a 12-hour clock, with a leading zero to
    // keep two digits.
    std::vector<std::string> horas = {"12"};
    for (int i = 1; i <= 11; ++i) horas.push_back((i < 10 ? "0" : "") + std::to_string(i));
    motor::widgets::PickerOptions o;
    o.parent = g;
    o.id = "prolongar_rueda";
    o.left = limites::left();
    o.bottom = limites::bottom();
    o.rowHeight = 60;
    o.fontColorSelected = motor::Color::rgb255(0, 122, 255);
    // Minutes offer only 00 and 30, so the end falls on a full or half hour.
    o.columns = {{.labels = horas, .startIndex = 5}, {.labels = {"00", "30"}, .startIndex = 1}, {.labels = {"AM", "PM"}, .startIndex = 0}};
    motor::widgets::Picker rueda = motor::widgets::Picker::create(o);
    // The bar is `fontsize` tall, so a centre half of that above the wheel's top edge makes it
    // rest on the wheel.
    const double yBarra = limites::bottom() - o.height - 0.5 * fontsize;
    Object barra = motor::display::newImageRect(g, "Imagenes/navbar.png", motor::Directory::Resource, W, fontsize);
    barra.setPosition(cx, yBarra);
    // Shared by the close and save buttons, so that closing the picker and unlocking the boxes
    // cannot drift apart.
    auto cerrar = [] {
        selector.cerrar();
        habilitarCajas(true);
    };
    button::BtnGenerico(limites::left() + 0.6 * fontsize, yBarra, 0.8, g, "icono_cerrar", "selector_cerrar", controlBotones::alSoltar(cerrar));
    button::BtnGenerico(limites::right() - 0.6 * fontsize, yBarra, 0.8, g, "icono_guardar", "selector_guardar",
                        controlBotones::alSoltar([rueda, cerrar] {
                            // Values come in column order: hour, minutes, half of the day. "05",
                            // "30" and "PM" become hora 5, minuto 30 and pm true.
                            const auto v = rueda.values();
                            Hora fin;
                            fin.hora = motor::codec::numberFromText(v.at(0).label).value_or(12);
                            fin.minuto = v.at(1).label == "30" ? 30 : 0;
                            fin.pm = v.at(2).label == "PM";
                            // Saved before closing, and the picker closes even when the end is
                            // refused: the worker's boxes are free again and the notice explains
                            // the blank end.
                            guardarFin(fin);
                            cerrar();
                        }));
}

// The price as the business leaves it: empty keeps "$", below the worker's price is refused.
void revisarPrecio(bool alEnviar) {
    // The field is read first and then hidden, with the label back in its place on every path
    // below. Hiding it also keeps a second end-of-editing event from running the check again,
    // since the listener asks whether the field is visible.
    const std::string texto = estado.campoPrecio.text();
    estado.etiquetaPrecio.setVisible(true);
    estado.campoPrecio.setVisible(false);
    if (texto.empty()) {
        estado.etiquetaPrecio.setText("$");
        return;
    }
    // Text that is not a number counts as 0 and is refused whenever the worker's price is above 0.
    // The minimum itself passes: with 8000, "7500" raises the alert and "8000" is accepted.
    const double precio = motor::codec::numberFromText(texto).value_or(0);
    if (precio < estado.entrada.valorPersona) {
        const std::string minimo = motor::codec::numberText(estado.entrada.valorPersona);
        motor::native::showAlert("", alEnviar ? "El precio minimo para este servicio es " + minimo
                                              : "El precio minimo para este servicio es $" + minimo,
                                 {"OK"});
        estado.campoPrecio.setText("");
        estado.etiquetaPrecio.setText("Ingresa el valor por hora");
        return;
    }
    estado.etiquetaPrecio.setText("$" + comma_value(texto));
}

// Swaps the label for the native field at the same spot. The field starts empty, so leaving it
// without typing ends in the "$" label of revisarPrecio and not in the former price. Focus is
// given last, once the field is visible and in place.
void editarPrecio() {
    Object etiqueta = estado.etiquetaPrecio;
    estado.campoPrecio.setPosition(etiqueta.x(), etiqueta.y());
    estado.campoPrecio.setText("");
    estado.campoPrecio.setWidth(300);
    estado.campoPrecio.setVisible(true);
    etiqueta.setVisible(false);
    // Brings the label to 250 below the top of the scroll view: a label at 900 scrolls to -650,
    // and 900 - 650 = 250.
    estado.vista.scrollToPosition(-(etiqueta.y() - 250), 200);
    motor::native::setKeyboardFocus(estado.campoPrecio);
}

// Runs three steps in a chain, each started by the answer to the one before: connection check,
// push to the worker, state change. The overlay goes up only once the server is reachable, so the
// early return has none to take down.
void prolongar() {
    // A copy, because main may replace `estado` before the last reply arrives.
    const Entrada e = estado.entrada;
    PeticionServidor::verificarConexion([e](bool alcanzable) {
        if (!alcanzable) return;
        icono::PantallaCarga(true);
        PeticionServidor::enviar(aviso(e.token, e.nombreNegocio), [e](const PeticionServidor::Respuesta&) {
            // Whatever became of the push, the state change follows with the overlay still up.
            PeticionServidor::enviar(cambioDeEstado(e.codigoServicio), [e](const PeticionServidor::Respuesta& r) {
                // The overlay goes down before the result is looked at, so a failed change does
                // not leave it covering the screen.
                icono::PantallaCarga(false);
                // After a failure the screen stays for another try; if it is no longer showing, a
                // late success must not navigate away from wherever the user is now.
                if (!r.exito() || !pantallaProlongar.visible()) return;
                // An entry without `equipo` gets an empty action, so salirA still has something to
                // call.
                pantallaProlongar.salirA(e.equipo ? e.equipo : accionNavegacion([] {}));
            });
        });
    });
}

// Draws one time box with its caption underneath. The text and the background are handed back
// through `texto` and `fondo`, so the caller can fill or disable them later. The returned value is
// just `y`.
double caja(Object c, double x, double y, const std::string& id, const std::string& rotulo, Object& texto, Object& fondo,
            motor::TouchListener tocar) {
    const double ancho = 0.42 * motor::screen::safeWidth();
    fondo = motor::display::newImageRect(c, "Imagenes/fondo_registro.png", motor::Directory::Resource, ancho, 0.9 * fontsize);
    fondo.setPosition(x, y);
    texto = escribir(c, "", x, y, 0.45 * fontsize, "Ubuntu-M", kGris);
    texto.setId(id + "_texto");
    escribir(c, rotulo, x, y + 0.8 * fontsize, 0.4 * fontsize, "Ubuntu-R", kGris);
    // An empty listener makes a box for display only, with no touch area over it.
    if (tocar) button::botonInvisible(std::move(tocar), x, y, ancho / 2, 0.9 * fontsize, c, id);
    return y;
}

}  // namespace

void main(Entrada entrada) {
    // The reset comes before anything is drawn, since the drawing below stores its handles in
    // `estado`.
    estado = Estado{};
    estado.entrada = std::move(entrada);
    Object g = pantallaProlongar.abrir();
    const double f = fontsize;
    const double cx = propiedades::centerX;
    Object fondo = motor::display::newImageRect(g, "Imagenes/background.jpg", motor::Directory::Resource, motor::screen::visibleWidth(),
                                                motor::screen::visibleHeight());
    fondo.setPosition(cx, propiedades::centerY);
    fondo.addTouchListener([](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Ended) propiedades::listenerKeyboard();
    });
    Object barra = menu_trab::crearNavbar("Prolongar turno");
    g.insert(barra);
    const double bajoBarra = limites::top() + 90;
    auto vista = M::scrollView(bajoBarra, 0, 768, limites::bottom() - bajoBarra, "prolongar_scroll");
    g.insert(vista.object());
    estado.vista = vista;
    // Goes back to the worker's description when the entry brings that action, otherwise runs an
    // empty one.
    button::BotonGenerico atras = button::BtnGenerico(0, limites::top() + 45, 1, g, "btn_regresar", "regresar",
                                                      pantallaProlongar.ir(estado.entrada.descripcionTrabajador
                                                                               ? estado.entrada.descripcionTrabajador
                                                                               : accionNavegacion([] {})));
    // The button is built at 0 and moved afterwards because its width is known only once it
    // exists.
    atras.setX(limites::left() + atras.width());
    Object c = vista.content();

    txt::textoCentrado("Puedes prolongar un servicio si\nrequieres más tiempo a tu Vidizuv.\nÉl debera aceptar tu solicitud\nen su app.", cx,
                       0.5 * f, 0.45 * f, c, "", "Ubuntu-R");
    txt::textoCentrado("¿Cuánto tiempo más?", cx, 3.2 * f, 0.55 * f, c, "", "Ubuntu-M");
    const double yCajas = 4.8 * f;
    // The extension begins where the shift ends, so its start is the shift's final time, shown
    // unchanged in the first box.
    estado.inicio = leerInicio(estado.entrada.horarioFinal);
    Object textoInicio;
    // No listener is passed: the start cannot be changed here.
    caja(c, cx - 0.23 * motor::screen::safeWidth(), yCajas, "caja_inicio", "Inicio", textoInicio, estado.cajaInicio, {});
    textoInicio.setText(estado.entrada.horarioFinal);
    caja(c, cx + 0.23 * motor::screen::safeWidth(), yCajas, "caja_fin", "Fin", estado.textoFin, estado.cajaFin,
         controlBotones::alSoltar([] {
             // Keeps a second tap from opening the picker on top of itself.
             if (!selector.visible()) abrirSelector();
         }));
    // Heights are chained in multiples of `fontsize`, so moving one row moves those below it. With
    // a size of 50 the boxes sit at 240, the clock at 420, the price at 600, the button at 700,
    // and the content is 800 tall.
    const double yReloj = yCajas + 3.6 * f;
    Object imagenReloj = motor::display::newImageRect(c, "Imagenes/imagen_reloj.png", motor::Directory::Resource, 3.6 * f, 3.6 * f);
    imagenReloj.setPosition(cx, yReloj);
    estado.reloj = escribir(c, "", cx, yReloj, 0.9 * f, "Ubuntu-B", kBlanco);
    estado.reloj.setId("reloj");
    txt::textoCentrado("¿Cuánto pagarás por hora?", cx, yReloj + 2.2 * f, 0.55 * f, c, "", "Ubuntu-M");
    const double yPrecio = yReloj + 3.6 * f;
    Object cajaPrecio = motor::display::newImageRect(c, "Imagenes/fondo_registro.png", motor::Directory::Resource,
                                                     0.6 * motor::screen::safeWidth(), 0.9 * f);
    cajaPrecio.setPosition(cx, yPrecio);
    const std::string precio = "$" + comma_value(estado.entrada.valorPersona);
    estado.etiquetaPrecio = escribir(c, precio, cx, yPrecio, 0.5 * f, "Ubuntu-M", kGris);
    estado.etiquetaPrecio.setId("etiqueta_precio");
    estado.campoPrecio = motor::native::newTextField(c, cx, yPrecio, 300, 0.8 * f);
    estado.campoPrecio.setInputType("decimal");
    estado.campoPrecio.setText(precio);
    // Hidden until the price box is tapped; the label stands in for it the rest of the time.
    estado.campoPrecio.setVisible(false);
    estado.campoPrecio.setListener([](const motor::native::InputEvent& ev) {
        // Submitting only takes the focus away and returns. The price is checked on the event that
        // ends editing, so the two do not both run the check.
        if (ev.phase == motor::native::InputPhase::Submitted) {
            motor::native::setKeyboardFocus(motor::native::TextInput());
            return;
        }
        if (motor::native::endsEditing(ev.phase) && estado.campoPrecio.isVisible()) revisarPrecio(false);
    });
    button::botonInvisible(controlBotones::alSoltar(editarPrecio), cx, yPrecio, 0.3 * motor::screen::safeWidth(), 0.9 * f, c, "caja_precio");
    const double yBoton = yPrecio + 2 * f;
    // The picture is 560 wide: it takes most of the safe width on every screen.
    button::BtnGenerico(cx, yBoton, 0.8 * motor::screen::safeWidth() / 560, c, "btn_prolongar", "btn_prolongar", [vista](const motor::TouchEvent& e) {
        // A drag that starts on the button and passes the threshold is handed to the scroll view,
        // so the page can be scrolled from there without sending the request.
        if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) {
            propiedades::listenerKeyboard();
            vista.takeFocus(e);
            return;
        }
        if (e.phase == motor::Phase::Ended) prolongar();
    });
    vista.setScrollHeight(yBoton + 2 * f);
}

// Closes the picker and the notice before the screen they lie on. `estado` is left as it is,
// because main resets it at the next opening.
void destroyInterface() {
    selector.cerrar();
    revisaTiempo.cerrar();
    pantallaProlongar.cerrar();
}

}  // namespace prolongar_servicio
