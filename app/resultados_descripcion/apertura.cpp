// Opening the earlier detail: the kept values, the frame, the detail request and the sections
// drawn from its reply.
#include "Controlador/controlBotones_anteriores.h"
#include "Controlador/destinosTurnos.h"
#include "Controlador/reportesPosicion.h"
#include "Pantallas/Calificacion/calificacionNegocio.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/imagenes.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "propiedades.h"
#include "resultados_descripcion/estado.h"
#include "resultados_descripcion/resultados_descripcion.h"

namespace resultados_descripcion {
namespace detalle {

// The screen is created on first use, so it does not depend on the order in which the source
// files' globals are set up. The opening code and the button actions share this one instance.
pantalla::Pantalla& pantallaDetalle() {
    static pantalla::Pantalla p{"resultados_descripcion"};
    return p;
}

// The one set of values behind the detail: tab, codes, state and decoded record. It outlives the
// screen, which is what lets main without arguments reopen the same shift after a visit elsewhere.
Conservado& conservado() {
    static Conservado c;
    return c;
}

}  // namespace detalle

namespace {

using motor::Object;
using namespace detalle;
using Color = EtiquetaEstado::Color;

const motor::Color kNegro{0, 0, 0, 1};
const motor::Color kVerde = motor::Color::rgb255(96, 188, 177);
const motor::Color kRojo = motor::Color::rgb255(255, 0, 0);
const motor::Color kGris = motor::Color::rgb255(130, 130, 130);

double yBarra = 0;  // the title bar's centre on the drawing shown

double S() { return motor::screen::safeWidth(); }

// A plain black text whose top edge is at y; left-aligned from x, or centred on it.
Object texto(Object g, const std::string& t, double x, double y, double tam, bool centrado = false, double ancho = 0,
             const char* fuente = "Ubuntu-R") {
    Object o = motor::display::newText({.parent = g, .text = t, .x = x, .y = y, .width = ancho, .font = fuente,
                                        .fontSize = tam, .align = centrado ? motor::Align::Center : motor::Align::Left,
                                        .fill = kNegro});
    // A left-aligned text is anchored at its left edge so that x means that edge; a centred one
    // keeps its default anchor.
    if (!centrado) o.setAnchorX(0);
    // The height is known only once the text exists and has wrapped, so it is moved afterwards: a
    // top edge of 100 and a height of 30 put the centre at 115.
    o.setY(y + o.height() / 2);
    return o;
}
// The lower edge, from which the next item is placed. It holds for objects anchored at their
// vertical centre, as the ones made by texto are.
double bajo(const Object& o) { return o.y() + o.height() / 2; }

// A card of the profile picture, stretched over what its section drew from `arriba` down.
struct Tarjeta {
    Object g;
    Object fondo;
    double arriba;
    // The background goes into the group first so that it lies behind whatever the section adds
    // later. Its height is only provisional until cerrar knows where the contents end.
    Tarjeta(Object parent, double y) : g(motor::display::newGroup(parent)), arriba(y) {
        fondo = motor::display::newImageRect(g, "Imagenes/fondo_perfil.png", motor::Directory::Resource, 0.95 * S(), fontsize);
        fondo.setPosition(propiedades::centerX, y);
    }
    // The card is 0.95 of the safe width and its texts span 0.86 of it, from 0.43 left of the
    // centre to 0.43 right. The wrapping widths of 0.86 in the sections rely on these two edges.
    double izquierda() const { return propiedades::centerX - 0.43 * S(); }
    double derecha() const { return propiedades::centerX + 0.43 * S(); }
    // Ends the card under its last text; returns where the next card starts.
    double cerrar(double hasta) {
        const double alto = hasta - arriba + 0.4 * fontsize;
        fondo.setSize(0.95 * S(), alto);
        fondo.setY(arriba + alto / 2);
        return arriba + alto + 0.3 * fontsize;
    }
};

std::string conComas(const std::string& v) { return comma_value(v); }

// Any colour that is neither green nor red is drawn black.
void ponerColor(Object o, Color c) { o.setFill(c == Color::Verde ? kVerde : c == Color::Rojo ? kRojo : kNegro); }

// Draws the picture, the stars, the link to the ratings and the main facts, each placed from the
// lower edge of the one before. The state label is created empty and handed back through codigo,
// because dibujar fills it in after all the cards are placed. The return value is the top of the
// next card.
double cabecera(Object c, motor::widgets::ScrollView vista, const TurnoDetalleAnterior& r, bool confirmado,
                Object& codigo, double y) {
    const double f = fontsize;
    const double cx = propiedades::centerX;
    Tarjeta t(c, y);
    const double yAvatar = y + 1.75 * f;
    // The type picture is always drawn first, so there is something to see when no photo can be
    // loaded.
    Object avatar = button::BtnGenerico(cx, yAvatar, 0.7, t.g, "avatar_" + r.avatar(), "avatar", {});
    if (confirmado) {
        const std::string base = PeticionServidor::presente(r.datos, "CODIGO_NEGOCIO")
                                     ? img::nombreFotoNegocio(r.datos["CODIGO_NEGOCIO"])
                                     : std::string();
        // No business code and a photo that cannot be loaded both end as an object that is not
        // alive, so a single test covers them. Only a live photo hides the type picture.
        Object foto = base.empty() ? Object()
                                   : motor::display::newImageRect(t.g, base + ".jpg", motor::Directory::Documents, 0.7 * 290, 0.7 * 290);
        if (foto.alive()) {
            foto.setPosition(cx, yAvatar);
            foto.setId("foto_negocio");
            avatar.setVisible(false);
        }
    }
    const double yEstrellas = yAvatar + 1.4 * f;
    icono::estrellasCentradas(cx, yEstrellas, r.texto("DATOS_NEGOCIO", "CALIFICACION_NEGOCIO"), 0.4 * f, t.g);
    Object ver = txt::textoCentrado("Ver detalle", cx, yEstrellas + 0.3 * f, 0.35 * f, t.g, "ver_detalle", "Ubuntu-R");
    ver.setFill(kGris);
    icono::linea(cx - ver.width() / 2, bajo(ver), cx + ver.width() / 2, bajo(ver), t.g).setAlpha(0.6);
    const std::string codigoNegocio = r.texto("CODIGO_NEGOCIO");
    button::botonInvisible(
        [vista, codigoNegocio](const motor::TouchEvent& e) {
            // The invisible area would otherwise keep the touch, and a drag begun on it could not
            // scroll. Past the threshold the touch passes to the scroll view, and the rating
            // screen does not open.
            if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) {
                vista.takeFocus(e);
                return;
            }
            if (e.phase == motor::Phase::Ended)
                pantallaDetalle().salirA([codigoNegocio] { calificacionNegocio::MuestraCalificacion(codigoNegocio, "", [] { main(); }); });
        },
        cx, ver.y(), ver.width() / 2 + 0.3 * f, 0.7 * f, t.g, "ver_detalle_area");

    // Before confirmation the worker sees the kind of business instead of its name; the address
    // and the person who receives them are left out further down by the same flag.
    const std::string nombre = confirmado ? r.texto("DATOS_NEGOCIO", "NOMBRE_NEGOCIO") : r.avatar();
    Object tipo = texto(t.g, nombre, cx, bajo(ver) + 0.25 * f, 0.55 * f, true, 0.85 * S(), "Ubuntu-M");
    const double yFila = bajo(tipo) + 0.2 * f;
    Object area = texto(t.g, r.texto("DATOS_NEGOCIO", "DESCRIPCION_AREA"), t.izquierda(), yFila, 0.42 * f, false, 0.3 * S());
    Object etiqueta = texto(t.g, "", cx, yFila, 0.42 * f, true, 0.3 * S(), "Ubuntu-M");
    etiqueta.setId("etiqueta_estado");
    Object valor = txt::textoAliDerecha("$" + conComas(r.texto("DATOS_NEGOCIO", "VALOR_HORA")), t.derecha(), yFila, 0.42 * f, t.g,
                                        "valor_hora", "Ubuntu-R");
    valor.setFill(kNegro);
    // The area text may wrap to several lines within its 0.3 of the width, so the rule goes below
    // whichever of the two texts reaches lower.
    const double yRegla = std::max(bajo(area), bajo(valor)) + 0.2 * f;
    icono::linea(t.izquierda(), yRegla, t.derecha(), yRegla, t.g);
    Object ultimo = texto(t.g, r.texto("DATOS_NEGOCIO", "LOCALIDAD_NEGOCIO"), t.izquierda(), yRegla + 0.2 * f, 0.42 * f, false, 0.86 * S());
    // Each call moves ultimo on, so lines that are skipped leave no gap and the card closes under
    // the last one drawn.
    auto linea = [&](const std::string& s) { ultimo = texto(t.g, s, t.izquierda(), bajo(ultimo) + 0.12 * f, 0.42 * f, false, 0.86 * S()); };
    if (confirmado) linea("Dirección " + r.texto("DATOS_NEGOCIO", "DIRECCION_NEGOCIO"));
    linea("Turno " + r.texto("DATOS_PRICING", "HORA_INICIO_NECESIDAD") + "-" + r.texto("DATOS_PRICING", "HORA_FINAL_NECESIDAD"));
    if (confirmado) linea("Recibe: " + r.texto("DATOS_NEGOCIO", "QUIEN_RECIBE"));
    codigo = etiqueta;  // handed back for the state label; the code row sets its own
    return t.cerrar(bajo(ultimo));
}

// The value starts empty because only the state decides whether the code may be shown. The height
// comes from the label, so the row takes the same space with or without a code.
double filaCodigo(Object c, Object& codigo, double y) {
    const double f = fontsize;
    Tarjeta t(c, y);
    Object rotulo = texto(t.g, "Código de activación", t.izquierda(), y + 0.3 * f, 0.45 * f, false, 0, "Ubuntu-M");
    codigo = texto(t.g, "", propiedades::centerX + 0.1 * S(), y + 0.3 * f, 0.45 * f, false, 0.3 * S(), "Ubuntu-B");
    codigo.setId("codigo_activacion");
    return t.cerrar(bajo(rotulo));
}

// One row for each document the record reports, or just the heading when there are none. The
// counter n gives the rows distinct ids and also decides the extra space at the foot.
double documentosTarjeta(Object c, motor::widgets::ScrollView vista, const TurnoDetalleAnterior& r, double y) {
    const double f = fontsize;
    Tarjeta t(c, y);
    Object ultimo = texto(t.g, "Documentos", t.izquierda(), y + 0.3 * f, 0.5 * f, false, 0, "Ubuntu-M");
    int n = 0;
    for (const DocumentoTurno& d : r.documentos()) {
        const double yFila = bajo(ultimo) + 0.6 * f;
        icono::icono_generico(t.izquierda() + 0.3 * f, yFila, 0.8, t.g, "icono_archivo");
        Object nombre = txt::textoAliIzquierdaGenerico(d.nombre, t.izquierda() + 0.8 * f, yFila - 0.25 * f, 0.42 * f, t.g,
                                                       "documento_" + std::to_string(n), "Ubuntu-R");
        nombre.setFill(motor::Color::rgb255(66, 142, 246));
        // The underline is worked out from the anchor, so it fits however the text helper aligned
        // the name: anchor 0 runs from x to x plus the width, anchor 0.5 from half a width before
        // x to half a width after.
        icono::linea(nombre.x() - nombre.width() * nombre.anchorX(), bajo(nombre), nombre.x() + nombre.width() * (1 - nombre.anchorX()),
                     bajo(nombre), t.g)
            .setStroke(motor::Color::rgb255(66, 142, 246));
        Object verTxt = txt::textoAliDerecha("Ver", t.derecha(), yFila - 0.25 * f, 0.42 * f, t.g, "", "Ubuntu-M");
        verTxt.setFill(motor::Color::rgb255(43, 165, 151));
        // The listener is made once per row with its own address, and the touches of the area are
        // passed on to it. Only movement beyond the threshold goes to the scroll view instead.
        motor::TouchListener abrir = controlBotones::MostrarDocumento(propiedades::host() + "/" + d.ruta);
        button::botonInvisible(
            [vista, abrir](const motor::TouchEvent& e) {
                if (e.phase == motor::Phase::Moved && button::superaUmbral(e))
                    vista.takeFocus(e);
                else
                    abrir(e);
            },
            propiedades::centerX, yFila, 0.45 * S(), 0.9 * f, t.g, "ver_documento_" + std::to_string(n));
        ultimo = verTxt;
        ++n;
    }
    return t.cerrar(bajo(ultimo) + (n ? 0.3 * f : 0));
}

// Headings are drawn even when their text is absent, so the card keeps its structure whatever the
// reply contains; tasks add one paragraph each.
double observacionesTarjeta(Object c, const TurnoDetalleAnterior& r, double y) {
    const double f = fontsize;
    Tarjeta t(c, y);
    Object ultimo = texto(t.g, "Observaciones del turno", t.izquierda(), y + 0.3 * f, 0.5 * f, false, 0, "Ubuntu-M");
    auto parrafo = [&](const std::string& s, const char* fuente) {
        Object o = txt::textoOnboarding(s, fuente, 0.42 * f, 0.86 * S(), 0, "left", t.izquierda(), 0, t.g);
        o.setFill(kNegro);
        o.setAnchorX(0);
        o.setX(t.izquierda());
        // The paragraph is created at 0 and moved here, since its place depends on a height that
        // is known only after wrapping.
        o.setY(bajo(ultimo) + 0.12 * f + o.height() / 2);
        ultimo = o;
    };
    parrafo("Alimentacion: ", "Ubuntu-M");
    parrafo(r.texto("OBSERVACIONES_TURNO", "ALIMENTACION"), "Ubuntu-R");
    parrafo("Transporte: ", "Ubuntu-M");
    parrafo(r.texto("OBSERVACIONES_TURNO", "TRANSPORTE"), "Ubuntu-R");
    parrafo("Observaciones: ", "Ubuntu-M");
    parrafo(r.texto("OBSERVACIONES_TURNO", "OBSERVACIONES"), "Ubuntu-R");
    parrafo("Tareas", "Ubuntu-M");
    for (const std::string& tarea : r.tareas()) parrafo("* " + tarea, "Ubuntu-R");
    return t.cerrar(bajo(ultimo));
}

// The figures and their labels are two texts of four lines each, with an empty third line. They
// match up line by line only because size, line count and centre are the same, so a line added to
// one must be added to the other.
double resumenTarjeta(Object c, const TurnoDetalleAnterior& r, double y) {
    const double f = fontsize;
    Tarjeta t(c, y);
    Object titulo = texto(t.g, "Resumen del turno", t.izquierda(), y + 0.3 * f, 0.5 * f, false, 0, "Ubuntu-M");
    Object fecha = txt::textoAliIzquierdaGenerico(r.texto("DATOS_PRICING", "FECHA_NECESIDAD") + "  " +
                                                      r.texto("DATOS_PRICING", "HORA_INICIO_NECESIDAD") + " - " +
                                                      r.texto("DATOS_PRICING", "HORA_FINAL_NECESIDAD"),
                                                  t.izquierda(), bajo(titulo) + 0.2 * f, 0.42 * f, t.g, "resumen_fecha", "Ubuntu-R");
    // The hour value, the hours, a blank line and the total: 8500 and 6 hours put 51000 on the
    // fourth line, level with "Total". The total is the calculated one, while the lines above show
    // the reply's own texts.
    const std::string valores = "$" + conComas(r.texto("DATOS_NEGOCIO", "VALOR_HORA")) + "\n" +
                                r.texto("DATOS_PRICING", "HORAS_TOTALES") + "\n\n$" + comma_value(r.total());
    Object cifras = motor::display::newText({.parent = t.g, .id = "resumen_valores", .text = valores, .x = t.derecha(), .y = 0,
                                             .font = "Ubuntu-R", .fontSize = 0.42 * f, .align = motor::Align::Right, .fill = kNegro});
    cifras.setAnchorX(1);
    cifras.setY(bajo(fecha) + 0.3 * f + cifras.height() / 2);
    Object rotulos = motor::display::newText({.parent = t.g, .id = "resumen_rotulos", .text = "Valor por hora\nHoras\n\nTotal",
                                              .x = t.derecha() - 0.3 * S(), .y = cifras.y(), .font = "Ubuntu-M",
                                              .fontSize = 0.42 * f, .align = motor::Align::Right, .fill = kNegro});
    rotulos.setAnchorX(1);
    const double yRegla = bajo(cifras) + 0.25 * f;
    icono::linea(t.izquierda(), yRegla, t.derecha(), yRegla, t.g);
    return t.cerrar(yRegla);
}

// Turns the record into the visible detail. The cards go down the scroll view one after another,
// each returning where the next begins; then the label, the code and the buttons are set from the
// state.
void dibujar(const TurnoDetalleAnterior& r) {
    Conservado& k = conservado();
    motor::Object g = pantallaDetalle().grupo();
    motor::widgets::ScrollView vista = motor::widgets::ScrollView::find("resultados_descripcion_scroll");
    // The same split as in etiquetaEstado: every tab other than 0 and 1 counts as confirmed.
    const bool confirmado = k.tab != 0 && k.tab != 1;
    // Stored before the buttons are drawn, because their listener chooses the answer to send by
    // this state.
    k.estado = r.estado();
    const EtiquetaEstado e = etiquetaEstado(k.tab, k.estado, r.boton());

    Object c = vista.content();
    Object etiqueta;
    Object codigo;
    double y = cabecera(c, vista, r, confirmado, etiqueta, 0.3 * fontsize);
    if (confirmado) {
        y = filaCodigo(c, codigo, y);
        y = documentosTarjeta(c, vista, r, y);
    }
    y = observacionesTarjeta(c, r, y);
    y = resumenTarjeta(c, r, y);

    etiqueta.setText(e.texto);
    ponerColor(etiqueta, e.color);
    // A state can ask for the code on tab 0 or 1, where the code row was never drawn; the alive
    // test covers that case.
    if (e.codigo && codigo.alive()) codigo.setText(r.texto("CODIGO_ACTIVACION"));
    // The buttons go into the screen's group and not into the scroll content, so they stay in
    // place while the cards move.
    dibujarBotones(g);
    // The content's height is known only after the last card has been closed.
    vista.setScrollHeight(y + 0.5 * fontsize);
    if (e.sos) BotonSos(g, yBarra);
    // Reports start only after a detail has been received and drawn, under the code the screen was
    // opened with; alResponder stops them by that same code.
    if (e.reportes) reportesPosicion::iniciar(k.codigo);
}

}  // namespace

// Keeps what identifies the shift and hands over to the version without arguments, which reads
// only the kept values. It has to run before the other can show a particular shift.
void main(int tab, const std::string& codigoServicio, const std::string& codigoActividad) {
    conservado().tab = tab;
    conservado().codigo = codigoServicio;
    conservado().codAct = codigoActividad;
    main();
}

// Draws the frame at once and the contents when the reply comes. It is also the way back from the
// rating and cancellation screens, so each return asks for the detail again.
void main() {
    Conservado& k = conservado();
    // The state belongs to the previous reply and stays empty until dibujar sets it from the new
    // one.
    k.estado.clear();
    Object g = pantallaDetalle().abrir();
    Object barra = M::fondoyBarra("Perfil de negocio", g);
    yBarra = barra.y();
    Object flecha = propiedades::crear_boton_regresar();
    g.insert(flecha);
    flecha.setY(barra.y());
    // The destination is settled here from the kept tab, so going back returns to the list the
    // shift was opened from.
    button::botonInvisible(pantallaDetalle().ir(controlBotones::abrirTurnos(k.tab)), flecha.x(), barra.y(), 150, 100, g, "regresar");
    const double bajoBarra = barra.y() + barra.height() / 2;
    // The foot of the screen is kept for the buttons of the action set.
    auto vista = M::scrollView(bajoBarra, 0, 768, limites::bottom() - 2 * fontsize - bajoBarra, "resultados_descripcion_scroll");
    g.insert(vista.object());
    // The scroll view was inserted after the arrow, so the arrow is brought back above it.
    flecha.toFront();

    // The cover is put up by hand, as the request is sent with espera off, so the callback has to
    // take it down on every path.
    icono::PantallaCarga(true);
    PeticionServidor::enviar(
        {.ruta = "ServicioDisponibilidad/ConsultarTurnoDetalle",
         .campos = {{"codServDisp", k.codigo}, {"codAct", k.codAct}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .espera = false,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido buscar el servicio", propiedades::nombreApp),
         .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido realizar la búsqueda", propiedades::nombreApp)},
        [vigente = pantallaDetalle().vigente()](const PeticionServidor::Respuesta& r) {
            using PeticionServidor::Resultado;
            if (r.resultado == Resultado::SinConexion) {
                icono::PantallaCarga(false);
                // Without a connection there is nothing to draw and the worker is sent to the main
                // menu, but only if this drawing is still the current one.
                if (vigente()) pantallaDetalle().salirA(menu_trab_prin::main);
                return;
            }
            // Scheduled before the checks below, so the cover also goes away half a second after a
            // failed reply or one for a drawing that is gone.
            motor::timer::performWithDelay(500, [](int) { icono::PantallaCarga(false); });
            // A failed reply leaves the frame with its back button and no cards. A reply for an
            // earlier drawing is dropped, so it cannot replace the record of the shift now shown.
            if (!r.exito() || !vigente()) return;
            auto registro = leerTurnoDetalleAnterior(r.datos);
            if (!registro) return;
            // The record is stored before drawing because dibujarBotones and the button actions
            // read it from the shared values and not from an argument.
            conservado().registro = std::move(*registro);
            dibujar(conservado().registro);
        });
}

void destroyInterface() { pantallaDetalle().cerrar(); }
bool visible() { return pantallaDetalle().visible(); }

// Day, month and year without leading zeros, so 5 March 2019 gives "5-3-2019". An app left open
// past midnight goes on giving the day it was started.
std::string fechaHoy() {
    // The clock as it read when the app started, when the module was loaded with the others.
    const motor::DateTime kCargado = motor::clock::startSnapshot();
    return std::to_string(kCargado.day) + "-" + std::to_string(kCargado.month) + "-" + std::to_string(kCargado.year);
}

}  // namespace resultados_descripcion
