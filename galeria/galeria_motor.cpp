/*
 * Builds one scrolling screen from top to bottom: each section function draws at the cursor `h.y`
 * and leaves it below what it added. `main` clears any earlier gallery, resets the shared
 * `estado`, opens the sheet, runs the sections in screen order and starts a repeating visibility
 * check. Handlers run long after their section function has returned, so they capture copies of
 * the scene handles they write to and reach timers, counters and the web view through `estado`.
 * The inputs, and the web view once opened, are also listed in `estado.nativos`, which
 * `recortarNativos` walks to show or hide them as the sheet scrolls.
 */
#include "galeria/galeria_motor.h"

#include <charconv>
#include <functional>
#include <optional>
#include <vector>

#include "Vista/txt.h"
#include "fontsize.h"
#include "galeria/hoja_galeria.h"
#include "motor/native/activity_indicator.h"
#include "motor/native/alert.h"
#include "motor/native/text_input.h"
#include "motor/map/map_view.h"
#include "motor/native/web_view.h"
#include "motor/scene/display.h"
#include "motor/time/timer.h"
#include "motor/widgets/check_box.h"
#include "motor/widgets/image_button.h"
#include "motor/widgets/picker_wheel.h"
#include "motor/widgets/shape_button.h"
#include "motor/widgets/table_view.h"

namespace galeria_motor {
namespace {

using hoja_galeria::Hoja;
using motor::Color;
using motor::Object;
namespace widgets = motor::widgets;
namespace native = motor::native;

// `rgb255` takes components from 0 to 255, while the braces of `kBlanco` give them from 0 to 1.
// The two Oscuro colours are the pressed fills of the buttons that use the plain ones.
const Color kVerde = Color::rgb255(43, 165, 151);
const Color kVerdeOscuro = Color::rgb255(30, 120, 110);
const Color kNaranja = Color::rgb255(237, 90, 52);
const Color kNaranjaOscuro = Color::rgb255(190, 70, 40);
const Color kBlanco{1, 1, 1, 1};
const Color kGrisTexto = Color::rgb255(81, 81, 81);
const Color kGrisHueco = Color::rgb255(236, 236, 236);

// The first is how long the activity indicator stays up. The second is the gap between visibility
// checks, about one frame at 60 per second, so native views keep up with a moving scroll view.
constexpr double kIndicadorMs = 2000;
constexpr double kRecorteMs = 16;

// Everything the handlers and timers need after `main` has returned. `main` assigns a fresh value
// on each opening, which also puts the tap count back to zero.
struct Estado {
    Hoja hoja;
    double ventanaArriba = 0;  // the scroll view's window on the stage
    double ventanaAbajo = 0;
    // Handles of the native views whose visibility follows the scroll. An entry may be dead, so
    // readers check `alive()` first.
    std::vector<Object> nativos;
    motor::timer::Handle recorte;
    motor::timer::Handle indicador;
    // True from the press that turns the indicator on until its timer turns it off. It lets
    // `destroyInterface` leave alone an indicator that other code turned on.
    bool indicadorNuestro = false;
    int toques = 0;
    double webX = 0;  // where the web view goes once it is asked for
    double webY = 0;
    double webAncho = 0;
    double webAlto = 0;
    // Holds no view until the button is pressed, so opening the gallery creates no web view.
    native::WebView web;
};

Estado estado;

// Reserves `alto` units at the cursor for a sample and puts its status line under it, so the
// sample's handlers can be given the line when the sample is made. Returns the sample's top.
double reservar(Hoja& h, double alto, const std::string& texto, Object& linea) {
    // With `fontsize` 20, `h.y` 100 and `alto` 50, this returns 100 and the note is placed with
    // the cursor at 156. `linea` must be filled here before a handler captures it, because the
    // lambdas copy the handle as it is at that moment.
    const double arriba = h.y;
    h.y += alto + 0.3 * fontsize;
    linea = hoja_galeria::nota(h, texto);
    return arriba;
}

// A touch that begins on a button goes to the button, so without this a drag started there would
// not scroll the sheet. Each move is offered to the scroll view, which decides whether it counts
// as a drag. The lambda holds its own copy of the handle and does not depend on `h` afterwards.
widgets::TouchCallback arrastreALaVista(const Hoja& h) {
    widgets::ScrollView vista = h.vista;
    return [vista](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Moved) vista.takeFocusIfDragged(e);
    };
}

// Green button with its look fixed, centred on `x`, `y`. `accion` takes no arguments: it is moved
// into the release handler, which drops the touch event.
widgets::ShapeButton botonVerde(const Hoja& h, const std::string& id, const std::string& etiqueta, double x,
                                double y, double ancho, std::function<void()> accion) {
    widgets::ShapeButtonOptions o;
    o.parent = h.contenido;
    o.id = id;
    o.x = x;
    o.y = y;
    o.shape = widgets::ButtonShape::RoundedRect;
    o.width = ancho;
    o.height = 1.0 * fontsize;
    o.cornerRadius = 0.15 * fontsize;
    o.fillDefault = kVerde;
    o.fillOver = kVerdeOscuro;
    o.label = etiqueta;
    o.font = "Ubuntu-R";
    o.fontSize = 0.4 * fontsize;
    o.labelColorDefault = kBlanco;
    o.labelColorOver = kBlanco;
    o.onEvent = arrastreALaVista(h);
    o.onRelease = [accion = std::move(accion)](const motor::TouchEvent&) { accion(); };
    return widgets::ShapeButton::create(o);
}

void botonesDeImagen(Hoja& h) {
    hoja_galeria::seccion(h, "Botones de imagen");
    const double ancho = 2.6 * fontsize;
    // `ancho` is a double and is multiplied first, so no integer division takes place: with
    // `fontsize` 100 the width 260 gives a height of about 84.8.
    const double alto = ancho * 45 / 138;  // the tab picture's own proportion
    const double leyendas = 0.5 * fontsize;
    Object cuenta;
    // The room for the captions is reserved along with the buttons, so the status line falls below
    // both. Adding half the height turns the returned top into the centre the buttons are placed
    // by.
    const double y = reservar(h, alto + leyendas, "Toques en el botón normal: 0", cuenta) + alto / 2;
    struct Muestra {
        const char* id;
        const char* normal;
        const char* presionado;
        const char* leyenda;
    };
    // The pressed sample shows the "over" picture at rest: the look a finger gives the first one.
    const Muestra muestras[] = {
        {"imagen-normal", "Imagenes/btn_solicitudes.png", "Imagenes/btn_solicitudes_over.png", "normal"},
        {"imagen-presionado", "Imagenes/btn_solicitudes_over.png", "", "presionado"},
        {"imagen-desactivado", "Imagenes/btn_solicitudes.png", "Imagenes/btn_solicitudes_over.png", "desactivado"},
    };
    // Three columns 3.1 `fontsize` apart, with the middle one on the sheet's centre. Buttons 2.6
    // wide leave a gap of 0.5 between neighbours.
    double x = h.centro - 3.1 * fontsize;
    for (const auto& m : muestras) {
        widgets::ImageButtonOptions o;
        o.parent = h.contenido;
        o.id = m.id;
        o.x = x;
        o.y = y;
        o.defaultFile = m.normal;
        o.overFile = m.presionado;
        o.width = ancho;
        o.height = alto;
        o.onEvent = arrastreALaVista(h);
        // Just the first sample counts taps. The total lives in `estado` and is raised before it
        // is printed, so the first tap shows 1.
        if (o.id == std::string("imagen-normal"))
            o.onRelease = [cuenta](const motor::TouchEvent&) mutable {
                cuenta.setText("Toques en el botón normal: " + std::to_string(++estado.toques));
            };
        widgets::ImageButton boton = widgets::ImageButton::create(o);
        if (o.id == std::string("imagen-desactivado")) {
            boton.setEnabled(false);
            // The engine draws a disabled button as it is; the gallery dims it so the state shows.
            boton.object().setAlpha(0.45);
        }
        // The caption's centre is 0.3 `fontsize` under the picture, inside the 0.5 reserved for
        // captions above.
        hoja_galeria::leyenda(h, m.leyenda, x, y + alto / 2 + 0.3 * fontsize);
        x += 3.1 * fontsize;
    }
}

// Both buttons write to the same status line, each through its own copy of the handle. The row is
// 1.2 `fontsize` high, hence the 0.6 that brings `y` to its middle. Around the centre the green
// button spans -3.6 to 0.4 and the circle 1.8 to 3.0, so they do not touch.
void botonesDeForma(Hoja& h) {
    hoja_galeria::seccion(h, "Botones de forma");
    Object ultimo;
    const double y = reservar(h, 1.2 * fontsize, "Último botón: ninguno", ultimo) + 0.6 * fontsize;
    botonVerde(h, "forma-redondeada", "Redondeado", h.centro - 1.6 * fontsize, y, 4 * fontsize,
               [ultimo]() mutable { ultimo.setText("Último botón: redondeado"); });
    widgets::ShapeButtonOptions c;
    c.parent = h.contenido;
    c.id = "forma-circulo";
    c.x = h.centro + 2.4 * fontsize;
    c.y = y;
    c.shape = widgets::ButtonShape::Circle;
    c.width = c.height = 1.2 * fontsize;
    c.fillDefault = kNaranja;
    c.fillOver = kNaranjaOscuro;
    c.strokeDefault = kGrisTexto;
    c.strokeOver = kGrisTexto;
    c.strokeWidth = 2;
    c.label = "OK";
    c.font = "Ubuntu-B";
    c.fontSize = 0.4 * fontsize;
    c.labelColorDefault = kBlanco;
    c.labelColorOver = kBlanco;
    c.onEvent = arrastreALaVista(h);
    c.onRelease = [ultimo](const motor::TouchEvent&) mutable { ultimo.setText("Último botón: círculo"); };
    widgets::ShapeButton::create(c);
}

// Pads to two digits: 6 gives "06" and 12 gives "12". It expects values that are not negative; the
// caller passes 6 to 22.
std::string dosCifras(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void rueda(Hoja& h) {
    hoja_galeria::seccion(h, "Rueda de selección (dos columnas)");
    std::vector<std::string> horas;
    for (int i = 6; i <= 22; ++i) horas.push_back(dosCifras(i));
    widgets::PickerOptions o;
    o.parent = h.contenido;
    o.id = kIdRueda;
    o.left = h.izquierda;
    o.width = h.derecha - h.izquierda;
    o.rowHeight = 0.8 * fontsize;
    // The height is derived from the row height so that exactly five rows fit.
    o.height = 5 * o.rowHeight;
    o.fontSize = 0.45 * fontsize;
    // The closing 3 and 1 must agree with the starting status line: counted from zero, entry 3 of
    // 06, 07, 08, 09 is "09" and entry 1 of the minutes is "15", which is the "09:15" written
    // below.
    o.columns = {{horas, motor::Align::Center, 0, 3}, {{"00", "15", "30", "45"}, motor::Align::Center, 0, 1}};
    Object elegido;
    o.top = reservar(h, o.height, "Elegido: 09:15", elegido);
    o.onValueSelected = [elegido](int, int) mutable {
        // The handler is set before the picker exists, so it finds the picker by id when it runs.
        // It ignores its arguments and reads both columns, since the line shows the full time; the
        // size check guards the two index accesses.
        const auto v = widgets::Picker::find(kIdRueda).values();
        if (v.size() == 2) elegido.setText("Elegido: " + v[0].label + ":" + v[1].label);
    };
    widgets::Picker::create(o);
}

void tabla(Hoja& h) {
    hoja_galeria::seccion(h, "Tabla");
    widgets::TableViewOptions o;
    o.parent = h.contenido;
    o.id = kIdTabla;
    o.left = h.izquierda;
    o.width = h.derecha - h.izquierda;
    o.height = 4.4 * fontsize;
    Object tocada;
    o.top = reservar(h, o.height, "Fila tocada: ninguna", tocada);
    // A row carries just its text in `params`; this handler draws it into the row's group. A text
    // is placed by its centre, so adding half its width keeps the left edges aligned at 0.3
    // `fontsize` whatever the length.
    o.onRowRender = [](const widgets::TableRow& fila) {
        motor::display::TextOptions t;
        t.parent = fila.group;
        t.text = fila.params.asString();
        t.font = fila.isCategory ? "Ubuntu-M" : "Ubuntu-R";
        t.fontSize = 0.38 * fontsize;
        Object texto = motor::display::newText(t);
        texto.setFill(fila.isCategory ? kBlanco : kGrisTexto);
        texto.setPosition(0.3 * fontsize + texto.width() / 2, fila.height / 2);
    };
    o.onRowTouch = [tocada](const widgets::RowTouchEvent& e) mutable {
        // A touch on a row may be reported as a tap or as a release, and either one updates the
        // line. Other phases are ignored.
        if (e.phase == widgets::RowPhase::Tap || e.phase == widgets::RowPhase::Release)
            tocada.setText("Fila tocada: " + e.row.params.asString());
    };
    widgets::TableView t = widgets::TableView::create(o);
    const struct {
        const char* texto;
        bool categoria;
    } filas[] = {{"Turnos de hoy", true},   {"Mesero · 08:00", false}, {"Barista · 10:30", false},
                 {"Cocina · 14:00", false}, {"Mañana", true},          {"Aseo · 07:00", false},
                 {"Logística · 09:30", false}};
    // Two categories of 0.6 and five rows of 0.9 add up to 5.7 `fontsize`, more than the table's
    // 4.4, so the table has content of its own to scroll. Rows go in after `create`, with the
    // render handler already in place.
    for (const auto& f : filas) {
        widgets::TableRowOptions r;
        r.height = (f.categoria ? 0.6 : 0.9) * fontsize;
        r.isCategory = f.categoria;
        r.categoryColor = kVerde;
        r.params = f.texto;
        t.insertRow(r);
    }
}

void casillas(Hoja& h) {
    hoja_galeria::seccion(h, "Casillas de hoja de imágenes");
    const double lado = 0.7 * fontsize;
    Object marcadas;
    const double y = reservar(h, lado, "Marcada: términos", marcadas) + lado / 2;
    const struct {
        const char* id;
        const char* texto;
        bool marcada;
    } muestras[] = {{"casilla-terminos", "Acepto los términos", true}, {"casilla-avisos", "Recibir avisos", false}};
    // Reads both boxes by id instead of the one pressed, because the line lists everything that is
    // ticked. With both on, `s` is "términos, avisos" and its comma selects the plural "Marcadas";
    // with neither, the line reads "Marcada: ninguna". A label containing a comma would break that
    // choice of plural.
    auto contar = [marcadas](const widgets::CheckBox&) mutable {
        std::string s;
        if (widgets::CheckBox::find("casilla-terminos").isOn()) s = "términos";
        if (widgets::CheckBox::find("casilla-avisos").isOn()) s += std::string(s.empty() ? "" : ", ") + "avisos";
        marcadas.setText((s.find(',') == std::string::npos ? "Marcada: " : "Marcadas: ") +
                         (s.empty() ? std::string("ninguna") : s));
    };
    // `x` is a box's centre, so half a side is added to put the first box's left edge on the
    // margin.
    double x = h.izquierda + lado / 2;
    for (const auto& m : muestras) {
        widgets::CheckBoxOptions o;
        o.parent = h.contenido;
        o.id = m.id;
        o.x = x;
        o.y = y;
        o.width = o.height = lado;
        o.sheetFile = "Imagenes/checkboxsheet3.png";
        o.frameWidth = 65;
        o.frameHeight = 65;
        // The starting states must match the "Marcada: términos" passed to `reservar`, which is
        // written before `contar` has ever run.
        o.initiallyOn = m.marcada;
        o.scrollView = h.vista;
        o.onPress = contar;
        widgets::CheckBox::create(o);
        txt::texto(m.texto, x + 0.6 * fontsize, y, 3.6 * fontsize, std::nullopt, "left", 5, "R", "grisOscuro",
                   h.contenido);
        x += 4.5 * fontsize;
    }
}

// A drawn frame around where a native input goes: the scene shows the input's place even while
// the input itself is hidden.
void marcoDe(const Hoja& h, double y, double ancho, double alto) {
    // The frame is larger than the input by 0.1 `fontsize` on each side, so its border stays
    // visible around the native view.
    Object marco = motor::display::newRoundedRect(h.contenido, h.centro, y, ancho + 0.2 * fontsize,
                                                  alto + 0.2 * fontsize, 0.12 * fontsize);
    marco.setFill(kBlanco);
    marco.setStroke(Color::rgb255(204, 204, 204));
    marco.setStrokeWidth(2);
}

// A native input in its section, with the look the app's forms give theirs.
void vestir(native::TextInput entrada, const std::string& texto) {
    // The parameter is a handle, so these settings reach the caller's input. Putting it in
    // `estado.nativos` is what makes it follow the scroll; a new input that skipped this step
    // would stay drawn over the rest of the screen when its section scrolls away.
    entrada.setHasBackground(true);
    entrada.setFont("Ubuntu-R");
    entrada.setFontSize(0.4 * fontsize);
    entrada.setTextColor(kGrisTexto);
    entrada.setText(texto);
    estado.nativos.push_back(entrada);
}

void entradasNativas(Hoja& h) {
    // Narrower than the column by what `marcoDe` adds: with `fontsize` 100 and a column of 900,
    // the input is 880 wide and its frame exactly 900.
    const double ancho = h.derecha - h.izquierda - 0.2 * fontsize;
    const double alto = 0.9 * fontsize;
    Object linea;

    hoja_galeria::seccion(h, "Campo de texto");
    double arriba = reservar(h, alto, "Escribe para cambiar el texto.", linea);
    marcoDe(h, arriba + alto / 2, ancho, alto);
    native::TextField campo = native::newTextField(h.contenido, h.centro, arriba + alto / 2, ancho, alto);
    campo.setId("galeria-campo");
    vestir(campo, "Texto de ejemplo");
    // Attached after `vestir` has set the sample text, so filling the field cannot be reported as
    // typing. The line changes just in the editing phase, not when the field gains or loses focus.
    campo.setListener([linea](const native::InputEvent& e) mutable {
        if (e.phase == native::InputPhase::Editing) linea.setText("Escrito: " + e.text);
    });

    hoja_galeria::seccion(h, "Campo seguro");
    Object seguro;
    arriba = reservar(h, alto, "Se muestran puntos en lugar del texto.", seguro);
    marcoDe(h, arriba + alto / 2, ancho, alto);
    native::TextField clave = native::newTextField(h.contenido, h.centro, arriba + alto / 2, ancho, alto);
    clave.setId("galeria-clave");
    clave.setSecure(true);
    vestir(clave, "clave123");

    hoja_galeria::seccion(h, "Caja de texto");
    Object caja;
    // The box is taller than the single-line fields, so this height is used for the reservation,
    // the frame and the input alike; the three must agree or the frame would not surround the box.
    const double altoCaja = 2.4 * fontsize;
    arriba = reservar(h, altoCaja, "Varias líneas; la tecla de retorno abre una nueva.", caja);
    marcoDe(h, arriba + altoCaja / 2, ancho, altoCaja);
    native::TextBox box = native::newTextBox(h.contenido, h.centro, arriba + altoCaja / 2, ancho, altoCaja);
    box.setId("galeria-caja");
    vestir(box, "Primera línea de la caja.\nSegunda línea, un poco más larga que la primera.");
}

void indicador(Hoja& h) {
    hoja_galeria::seccion(h, "Indicador de actividad");
    Object linea;
    const double y = reservar(h, fontsize, "Indicador: oculto", linea) + 0.5 * fontsize;
    // While the indicator shows the stage takes no touches, so it goes off by itself.
    botonVerde(h, kIdBotonIndicador, "Mostrar 2 segundos", h.centro, y, 5 * fontsize, [linea]() mutable {
        native::setActivityIndicator(true);
        estado.indicadorNuestro = true;
        linea.setText("Indicador: visible");
        // Keeps one timer pending at most. Without it, a second press at 1500 ms would have its
        // indicator put out at 2000 ms by the first timer, after half a second.
        motor::timer::cancel(estado.indicador);
        estado.indicador = motor::timer::performWithDelay(kIndicadorMs, [linea](int) mutable {
            native::setActivityIndicator(false);
            estado.indicadorNuestro = false;
            linea.setText("Indicador: oculto");
        });
    });
}

void alerta(Hoja& h) {
    hoja_galeria::seccion(h, "Alerta nativa");
    Object linea;
    const double y = reservar(h, fontsize, "Respuesta: ninguna", linea) + 0.5 * fontsize;
    botonVerde(h, kIdBotonAlerta, "Mostrar alerta", h.centro, y, 5 * fontsize, [linea] {
        native::showAlert("Obrix", "Una alerta nativa con dos botones.", {"Aceptar", "Cancelar"},
                          [linea](int indice) mutable {
                              // Buttons are numbered from 1 in the order of the list, so 1 is
                              // "Aceptar" and 2 is "Cancelar". Any other number is shown as an
                              // alert closed without choosing a button.
                              linea.setText(indice == 1   ? std::string("Respuesta: Aceptar")
                                            : indice == 2 ? std::string("Respuesta: Cancelar")
                                                          : std::string("Respuesta: cancelada"));
                          });
    });
}

void vistaWeb(Hoja& h) {
    hoja_galeria::seccion(h, "Vista web");
    Object linea;
    const double yBoton = reservar(h, fontsize, "Sin página", linea) + 0.5 * fontsize;
    estado.webAncho = h.derecha - h.izquierda;
    estado.webAlto = 4 * fontsize;
    estado.webX = h.centro;
    // Read after `reservar` has moved the cursor, so the web view's space begins below the button
    // and its status line. That space is not part of the reservation and is added to `h.y` by hand
    // further down.
    estado.webY = h.y + estado.webAlto / 2;
    Object hueco = motor::display::newRect(h.contenido, estado.webX, estado.webY, estado.webAncho, estado.webAlto);
    hueco.setFill(kGrisHueco);
    txt::texto("La página se abre aquí.", h.centro, estado.webY, std::nullopt, std::nullopt, "center", 5, "R",
               "gris", h.contenido);
    h.y += estado.webAlto + 0.3 * fontsize;
    motor::Object contenido = h.contenido;
    botonVerde(h, kIdBotonWeb, "Abrir vista web", h.centro, yBoton, 5 * fontsize, [linea, contenido]() mutable {
        // The first press creates the view and later presses load the page again in the same one.
        // Listing it in `estado.nativos` inside this branch keeps it from being entered twice.
        if (!estado.web.alive()) {
            estado.web = native::newWebView(contenido, estado.webX, estado.webY, estado.webAncho, estado.webAlto);
            estado.web.setId("galeria-vista-web");
            estado.nativos.push_back(estado.web);
        }
        estado.web.request(kPaginaWeb);
        linea.setText("Página pedida");
    });
}

// Four decimals with a dot, whatever the process's locale.
std::string grados(double v) {
    // A coordinate needs at most nine characters, as in "-180.0000", so 32 are ample. `to_chars`
    // writes no terminating zero, hence the string is built up to `r.ptr`.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
    return std::string(buf, r.ptr);
}

// Each part is optional and separators appear only between parts that exist. Street "A", detail
// "B" and city "C" give "A B, C"; the city alone gives "C". An answer with no parts reads "sin
// nombre", which is kept apart from a failed lookup.
std::string textoDireccion(const motor::map::Address& a) {
    if (a.isError) return "Dirección: sin respuesta";
    std::string s = a.street.value_or("");
    if (a.streetDetail) s += (s.empty() ? "" : " ") + *a.streetDetail;
    if (a.city) s += (s.empty() ? "" : ", ") + *a.city;
    return "Dirección: " + (s.empty() ? std::string("sin nombre") : s);
}

void mapa(Hoja& h) {
    hoja_galeria::seccion(h, "Mapa");
    const double ancho = h.derecha - h.izquierda;
    const double alto = 5 * fontsize;
    Object toque;
    const double arriba = reservar(h, alto, "Toca el mapa: su coordenada y la dirección más cercana.", toque);
    // A second line under the one made by `reservar`. Both exist before the tap listener is set,
    // so it can capture them.
    Object direccion = hoja_galeria::nota(h, "Dirección: ninguna");
    motor::map::MapView mapa = motor::map::newMapView(h.contenido, h.centro, arriba + alto / 2, ancho, alto);
    mapa.setId(kIdMapa);
    mapa.setCenter(kLatitud, kLongitud);
    mapa.setZoom(15);
    mapa.addMarker(kLatitud, kLongitud, "Imagenes/IconoMarcador.png");
    motor::map::MapView vista = mapa;
    mapa.addMapTapListener([toque, direccion, vista](const motor::map::MapTap& t) mutable {
        toque.setText("Toque en " + grados(t.latitude) + ", " + grados(t.longitude));
        // The lookup answers later through its callback, so this text stands in the meantime and
        // also replaces the address of the previous tap.
        direccion.setText("Dirección: buscando…");
        vista.nearestAddress(t.latitude, t.longitude,
                             [direccion](const motor::map::Address& a) mutable { direccion.setText(textoDireccion(a)); });
    });
}

// Native views are drawn above the scene and no scroll view clips them, so the gallery shows
// each one only while it lies wholly inside the scroll view's window.
void recortarNativos() {
    // Stops the repeating timer when the gallery's group was removed by something other than
    // `destroyInterface`.
    if (!estado.hoja.grupo.alive()) {
        motor::timer::cancel(estado.recorte);
        return;
    }
    for (Object& n : estado.nativos) {
        if (!n.alive()) continue;
        const motor::Bounds b = n.contentBounds();
        // Half a unit of tolerance absorbs rounding. With a window from 100 to 900, a view from
        // 99.6 to 300 shows, while one from 850 to 910 is hidden although most of it is inside.
        const bool dentro = b.yMin >= estado.ventanaArriba - 0.5 && b.yMax <= estado.ventanaAbajo + 0.5;
        // This runs every 16 ms, so the native view is touched only when its state has to change.
        if (n.isVisible() != dentro) n.setVisible(dentro);
    }
}

}  // namespace

// `destroyInterface` must come before the reset: assigning a new `Estado` discards the timer
// handles and the indicator flag that it needs. `h` refers to `estado.hoja` itself, so the cursor
// the sections move is the stored one.
void main() {
    destroyInterface();
    estado = Estado{};
    estado.hoja = hoja_galeria::abrir("Galería del motor", kIdVista);
    Hoja& h = estado.hoja;
    // Taken once, since the window stays put while its content scrolls. `recortarNativos` compares
    // against these limits, so they are set before its first call.
    estado.ventanaArriba = h.vista.object().y();
    estado.ventanaAbajo = estado.ventanaArriba + h.vista.height();
    hoja_galeria::nota(h, "Cada control del motor en su sección; la línea gris dice qué hizo el último toque.");
    botonesDeImagen(h);
    botonesDeForma(h);
    rueda(h);
    tabla(h);
    casillas(h);
    entradasNativas(h);
    indicador(h);
    alerta(h);
    vistaWeb(h);
    mapa(h);
    hoja_galeria::terminar(h);
    // Runs once straight away so that inputs below the window are hidden without waiting for the
    // first tick.
    recortarNativos();
    estado.recorte = motor::timer::performWithDelay(kRecorteMs, [](int) { recortarNativos(); }, 0);
}

// The timers go first, so neither can fire on a gallery that is gone. That leaves the indicator
// without its timer, so it is turned off here if this gallery turned it on. Clearing `nativos`
// drops just the handles. A second call finds the flag down and the list empty.
void destroyInterface() {
    motor::timer::cancel(estado.recorte);
    motor::timer::cancel(estado.indicador);
    if (estado.indicadorNuestro) native::setActivityIndicator(false);
    estado.indicadorNuestro = false;
    estado.hoja.grupo.remove();
    estado.nativos.clear();
}

// Asks the group itself instead of keeping a flag, so a group removed elsewhere is noticed too.
bool visible() { return estado.hoja.grupo.alive(); }

}  // namespace galeria_motor
