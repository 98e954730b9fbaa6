/*
 * Shows the shift list by asking the server again at each choice of tab and drawing the rows bit
 * by bit. main builds the fixed parts and calls seleccionar, which empties the rows and sends the
 * request; networkListener turns the reply into pending rows with their places, and
 * dibujarCercanas draws those near the window, then and at each scroll. They all work on the one
 * `estado`, so its handles must be filled in before seleccionar runs.
 */
#include "turnos/turnos.h"

#include <array>
#include <set>
#include <string>
#include <vector>

#include "Controlador/destinosTurnos.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/imagenes.h"
#include "Vista/panel.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "propiedades.h"
#include "propiedades_fuentes.h"
#include "turnos/filas.h"

namespace turnos {
namespace {

using motor::Object;

pantalla::Pantalla pantallaTurnos{"turnos"};

// What sets one tab apart: its label, its two images, the reply's keys for its rows and its count,
// and the gap from the label's right edge to the badge's centre.
struct Pestana {
    const char* etiqueta;
    const char* imagen;
    const char* imagenResaltada;
    const char* lista;
    const char* conteo;
    double separacionInsignia;
};
// The position here is the tab number used throughout, also as the index into the arrays of
// Estado, so the order must stay as it is.
constexpr std::array<Pestana, 3> kPestanas = {{
    {"Solicitudes", "Imagenes/btn_solicitudes.png", "Imagenes/btn_solicitudes_over.png", "DATOS_SOLICITADOS", "SOLICITUDES", 13.5},
    {"En espera", "Imagenes/btn_porConfirmar.png", "Imagenes/btn_porConfirmar_over.png", "DATOS_PENDIENTES", "PENDIENTES", 12.5},
    {"Confirmados", "Imagenes/btn_Confirmado.png", "Imagenes/btn_Confirmado_over.png", "DATOS_CONFIRMADOS", "CONFIRMADOS", 12.5},
}};

const motor::Color kAzul = motor::Color::rgb255(0, 151, 255);
const motor::Color kBlanco{1, 1, 1, 1};
const motor::Color kNegro{0, 0, 0, 1};

// A row of the reply and where it goes, drawn once it comes near the scroll view's window.
struct FilaPendiente {
    PeticionServidor::Fila fila;
    LugarFila lugar;
    // Counted from 1 in the reply's order; it becomes the id of the row's touch area.
    int numero = 0;
    // Set once and not taken back, so a row that scrolls away stays drawn and is not built twice.
    bool dibujada = false;
};

// The screen's state while it is up.
struct Estado {
    // Read when the reply arrives, not when it is asked for, so it decides which list of the reply
    // is shown.
    int pestana = 0;
    motor::widgets::ScrollView scroll;
    Object filas;  // the open tab's rows
    std::vector<FilaPendiente> pendientes;  // the open tab's rows, drawn or still to draw
    std::array<Object, 3> planas, resaltadas, etiquetas, conteos;
    double inicioFilas = 0;  // 2 fontsize below the reminder
};
Estado estado;

void seleccionar(int pestana);

// Finds the tab by comparing the touched object with the flat images, the ones that carry this
// listener.
void tocarPestana(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return;
    for (int i = 0; i < 3; ++i)
        if (e.target() == estado.planas[static_cast<std::size_t>(i)]) seleccionar(i);
}

// Builds one row in a group of its own, at content heights, and returns the group so that
// dibujarCercanas can put it in its place.
Object dibujarFila(const PeticionServidor::Fila& fila, int numero, const LugarFila& lugar, Object g) {
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const double W = motor::screen::visibleWidth();
    Object grupo = motor::display::newGroup(g);
    // The separator is read without a test of its own because colocarFilas fills in both or
    // neither.
    if (lugar.encabezado) {
        Object fecha = txt::textoAliIzquierda(fila.texto("FECHA_NECESIDAD"), limites::left() + 20, 0, 24, grupo, "",
                                              propiedades::fuente_l);
        fecha.setY(*lugar.encabezado);
        fecha.setFill(motor::Color::rgb255(81, 81, 81));
        icono::linea(limites::left() + 20, *lugar.separador, limites::right() - 20, *lugar.separador, grupo);
    }
    const double y = lugar.centro;
    // 2 * f is half the panel height of 4 * f that colocarFilas and dibujarCercanas also count
    // with; the three must change together.
    Object fondo = panel::PanelInformacion(cx, y - 2 * f, 10 * f, grupo);
    const motor::Json codigoNegocio = fila.valor("CODIGO_NEGOCIO") ? *fila.valor("CODIGO_NEGOCIO") : motor::Json();
    // When this returns false, an avatar for the kind of business takes the photo's place.
    if (!img::ImgNegocioLocal(codigoNegocio, cx - 3.2 * f, y, 2.4 * f, grupo)) {
        std::string tipo = fila.texto("TIPO_NEGOCIO");
        // Three kinds have an avatar of their own and any other text, even an empty one, takes the
        // restaurant's, so the file name is one of four.
        if (tipo != "Bar" && tipo != "Cafe" && tipo != "Hotel") tipo = "Restaurante";
        Object avatar = motor::display::newImageRect(grupo, "Imagenes/avatar_" + tipo + ".png",
                                                     motor::Directory::Resource, 3.4 * f, 3.1 * f);
        avatar.setPosition(cx - 3.1 * f, y - 30);
    }
    const double izquierda = cx - 1.5 * f;
    // Sets the text by its vertical centre and returns it, so a following line can be placed from
    // its real height: after one centred at 500 and 20 high, the next is centred at 500 + 10 + 25
    // = 535.
    auto linea = [&](const std::string& t, const std::string& fuente, double tamano, double centro) {
        Object o = txt::textoAliIzquierda(t, izquierda, 0, tamano, grupo, "", fuente);
        o.setY(centro);
        o.setFill(kNegro);
        return o;
    };
    linea(fila.texto("DESCRIPCION_AREA"), propiedades::fuente_r, 0.5 * f, y - 1.1 * f);
    Object negocio = linea(fila.texto("NOMBRE_NEGOCIO"), propiedades::fuente_l, 0.4 * f, y - 0.4 * f);
    Object horario = linea("Turno: " + fila.texto("HORA_NECESIDAD") + "-" + fila.texto("HORA_FINAL_NECESIDAD"),
                           propiedades::fuente_l, 0.4 * f, negocio.y() + negocio.height() / 2 + 25);
    linea("Total valor servicio  $" + comma_value(fila.texto("VALOR_TOTAL")), propiedades::fuente_l, 0.4 * f,
          horario.y() + horario.height() / 2 + 25);
    // A rating that is absent or not a number shows no filled star.
    icono::estrellasCentradas(cx - 3.4 * f, y + 1.25 * f, fila.numero("CALIFCACION"), 0.5 * f, grupo);
    if (const auto estadoFila = fila.leerNumero("ESTADO"); estadoFila && *estadoFila == 1)
        icono::iconoCuadradoVerde(cx, y - 0.1 * f, fondo.width() - 0.3 * f, fondo.height() - 0.3 * f, grupo,
                                  "Prolongación");

    const std::string codigo = fila.texto("CODIGO_DISPONIBILIDAD");
    const std::string area = fila.texto("CODIGO_AREA");
    // Copied now, since the open tab may change later: the detail's way back leads to the tab this
    // row was drawn for.
    const int pestana = estado.pestana;
    auto abrir = [codigo, area, pestana, scroll = estado.scroll](const motor::TouchEvent& e) {
        // Once the finger has moved past the threshold the scroll view takes the touch over, so
        // dragging the list from a row does not open its detail.
        if (e.phase == motor::Phase::Moved && scroll.takeFocusIfDragged(e, button::umbralArrastre)) return;
        if (e.phase == motor::Phase::Ended)
            pantallaTurnos.salirA(controlBotones::abrirDetalleTurno(codigo, area, controlBotones::abrirTurnos(pestana), 1));
    };
    // The area is half the screen wide around the centre, so the row's outer quarters do not open
    // the detail.
    button::botonInvisible(abrir, cx, y, W / 2, fondo.height(), grupo, std::to_string(numero));
    return grupo;
}

// Rows are drawn as they come within a window's height of the scroll view's window, so a long
// list costs its first frame only what shows; the last row is drawn with the first ones, so the
// list scrolls as far from the start as when every row is drawn.
void dibujarCercanas() {
    if (estado.pendientes.empty() || !estado.filas.alive()) return;
    const double alto = estado.scroll.height();
    // The minus sign turns the scroll position into a content height. With a view 800 high at
    // position -1000 the window is 1000 to 1800, and the rows looked for lie between 200 and 2600.
    const double arriba = -estado.scroll.contentPosition() - alto;
    const double abajo = -estado.scroll.contentPosition() + 2 * alto;
    // Each row goes in its place among those drawn, so the rows overlap as they would drawn in order.
    int antes = 0;
    // `antes` counts the drawn rows before the current one, which is its index in the group. If
    // the first and the last of ten are drawn, the second goes in at index 1, between them.
    for (FilaPendiente& p : estado.pendientes) {
        const bool ultima = &p == &estado.pendientes.back();
        if (p.dibujada || !(ultima || filaEnVentana(p.lugar, arriba, abajo, 4 * fontsize))) {
            antes += p.dibujada ? 1 : 0;
            continue;
        }
        p.dibujada = true;
        estado.filas.insert(antes++, dibujarFila(p.fila, p.numero, p.lugar, estado.filas));
    }
}

// A failed reply, or one without the open tab's count, changes nothing: the badges keep their
// numbers and the list stays as it was.
void networkListener(const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;
    const Pestana& p = kPestanas[static_cast<std::size_t>(estado.pestana)];
    const auto conteo = PeticionServidor::leerNumero(r.datos, p.conteo);
    if (!conteo) return;
    // One reply carries the counts of all three tabs, so every badge is renewed whichever tab is
    // open.
    for (std::size_t i = 0; i < 3; ++i)
        estado.conteos[i].setText(PeticionServidor::leerTexto(r.datos, kPestanas[i].conteo).value_or("0"));
    const motor::Json lista = PeticionServidor::leerBloque(r.datos, p.lista).value_or(motor::Json::object());
    // Rows as many as the count says, but never past the columns the reply carries.
    const PeticionServidor::Columnas filas(lista, {"CODIGO_DISPONIBILIDAD", "CODIGO_AREA"});
    // A count of zero or less is settled before the cast, as an unsigned type cannot hold a
    // negative one. A count of 5 with 3 rows gives 3.
    const std::size_t n = *conteo <= 0 ? 0 : std::min(filas.size(), static_cast<std::size_t>(*conteo));
    std::vector<std::string> fechas;
    for (std::size_t i = 0; i < n; ++i) fechas.push_back(filas[i].texto("FECHA_NECESIDAD"));
    // A sample text in the headers' font and size gives their height before any header exists.
    const double altoEncabezado = txt::textoAliIzquierda("0", 0, 0, 24, estado.filas, "", propiedades::fuente_l).height();
    // The sample was added last, so the last child is the one to remove. It must not stay, because
    // dibujarCercanas takes the group's children to be rows when it counts indexes.
    estado.filas.child(estado.filas.numChildren() - 1).remove();
    const auto lugares = colocarFilas(fechas, estado.inicioFilas, altoEncabezado, fontsize);
    estado.pendientes.clear();
    // Each business's photo is fetched once for the list, however many of its rows there are:
    // downloads of one file side by side would only race each other to write it.
    std::set<std::string> pedidas;
    for (std::size_t i = 0; i < n; ++i) {
        const motor::Json* codigoNegocio = filas[i].valor("CODIGO_NEGOCIO");
        const motor::Json codigo = codigoNegocio ? *codigoNegocio : motor::Json();
        if (pedidas.insert(img::nombreFotoNegocio(codigo)).second) img::imgNegocio(codigo);
        estado.pendientes.push_back({.fila = filas[i], .lugar = lugares[i], .numero = static_cast<int>(i + 1)});
    }
    // Draws the first rows now; otherwise they would wait for the first scroll.
    dibujarCercanas();
}

// Marks the tab, empties the list and asks for its rows; nothing is kept from an earlier visit to
// the tab.
void seleccionar(int pestana) {
    estado.pestana = pestana;
    for (std::size_t i = 0; i < 3; ++i) {
        const bool abierta = static_cast<int>(i) == pestana;
        estado.resaltadas[i].setVisible(abierta);
        estado.planas[i].setVisible(!abierta);
        estado.etiquetas[i].setFill(abierta ? kBlanco : kAzul);
    }
    estado.filas.remove();
    // The pending rows go together with their group, or scrolling before the reply would draw the
    // former tab's rows in the new one.
    estado.pendientes.clear();
    estado.filas = motor::display::newGroup();
    estado.scroll.insert(estado.filas);
    // The request names no tab; networkListener picks the open tab's list out of the reply.
    PeticionServidor::enviar(
        {.ruta = "ServicioDisponibilidad/ConsultarServiciosActivosVidizuv",
         .campos = {{"codRol", menu_trab_prin::returncodigo_rol()}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda")},
        pantallaTurnos.mientrasVigente(networkListener));
}

}  // namespace

void main(int tab) {
    Object g = pantallaTurnos.abrir();
    // Drops the handles and pending rows of the previous opening before new ones are stored.
    estado = Estado{};
    const double f = fontsize;
    const double W = motor::screen::visibleWidth();
    const double H = motor::screen::visibleHeight();
    Object barra = M::fondoyBarra("Turnos", g);
    const double yBarra = barra.y();
    const double altoBarra = barra.height();
    Object flecha = icono::icono_regresar(f, yBarra, 0, g);
    button::botonInvisible(pantallaTurnos.ir(menu_trab_prin::main), flecha.x(), flecha.y(), 5 * f, 2.3 * f, g, "volver");

    estado.scroll = M::scrollView(yBarra + altoBarra / 2, 0, 768, H - altoBarra, "turnos_lista");
    g.insert(estado.scroll.object());
    estado.scroll.setPositionListener(pantallaTurnos.mientrasVigente([](double) { dibujarCercanas(); }));
    // Tabs, badges and reminder scroll with the rows but stand in a separate group, so a change of
    // tab can remove the rows alone.
    Object contenido = motor::display::newGroup();
    estado.scroll.insert(contenido);

    const double yPestanas = yBarra + 0.8 * altoBarra;
    // Three tabs of this width leave 30 at either side: with W = 768 and the left edge at 0, each
    // is 236 wide and the centres are 148, 384 and 620.
    const double anchoPestana = W / 3 - 20;
    for (std::size_t i = 0; i < 3; ++i) {
        const Pestana& p = kPestanas[i];
        const double x = limites::left() + 30 + (static_cast<double>(i) + 0.5) * anchoPestana;
        estado.planas[i] = motor::display::newImageRect(contenido, p.imagen, motor::Directory::Resource, anchoPestana, 45);
        estado.planas[i].setPosition(x, yPestanas);
        estado.planas[i].setId(std::string("pestana_") + p.etiqueta);
        estado.resaltadas[i] =
            motor::display::newImageRect(contenido, p.imagenResaltada, motor::Directory::Resource, anchoPestana, 45);
        estado.resaltadas[i].setPosition(x, yPestanas);
        Object etiqueta = txt::textoCentrado(p.etiqueta, x - 12, 0, 0.36 * f, contenido, "", propiedades::fuente_l);
        etiqueta.setY(yPestanas);
        estado.etiquetas[i] = etiqueta;
        // Follows the label's measured width: a label centred at 136 and 80 wide, with a gap of
        // 13.5, puts the badge at 189.5.
        const double xInsignia = etiqueta.x() + etiqueta.width() / 2 + p.separacionInsignia;
        Object circulo = motor::display::newCircle(contenido, xInsignia, yPestanas, 0.2 * f);
        circulo.setFill(motor::Color::rgb255(237, 90, 52));
        estado.conteos[i] = txt::textoCentrado("0", xInsignia, yPestanas - 10, 0.28 * f, contenido,
                                               std::string("conteo_") + p.etiqueta, propiedades::fuente_l);
        estado.conteos[i].setFill(kBlanco);
    }
    Object recordatorio = txt::textoCentrado(
        "Recuerda que hay un tiempo límite para\ndar respuesta a las solicitudes, luego expirarán", propiedades::centerX, 0,
        24, contenido, "", propiedades::fuente_l, motor::screen::safeWidth());
    recordatorio.setY(yPestanas + 100);
    recordatorio.setFill(kNegro);
    estado.inicioFilas = recordatorio.y() + recordatorio.height() / 2 + 2 * f;

    // Comes after the loop and the reminder because it uses the images, labels and starting height
    // stored there. Any other number becomes 0, which keeps the index within the three tabs.
    seleccionar(tab == 1 || tab == 2 ? tab : 0);
    // The tabs answer taps only after a moment, so the tap that opened the list cannot change it.
    motor::timer::performWithDelay(800, pantallaTurnos.mientrasVigente([](int) {
        for (Object& plana : estado.planas) plana.addTouchListener(tocarPestana);
    }));
}

void destroyInterface() { pantallaTurnos.cerrar(); }

// Closing leaves this value alone, so it still gives the last tab until the next opening.
int pestanaAbierta() { return estado.pestana; }
bool visible() { return pantallaTurnos.visible(); }

}  // namespace turnos
