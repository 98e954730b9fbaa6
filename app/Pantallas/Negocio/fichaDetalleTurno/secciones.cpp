// The detail's frame and its seven sections, in the order the worker reads them: business, shift,
// state and place, observations, extra services, pricing, documents.
#include "Pantallas/Negocio/fichaDetalleTurno/estado.h"
#include "Pantallas/Negocio/fichaDetalleTurno/fichaDetalleTurno.h"
#include "PeticionServidor/lectura.h"
#include "Vista/FondoFoto.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "comma_value.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "propiedades.h"

namespace fichaDetalleTurno::detalle {
namespace {

using motor::Object;

double S() { return motor::screen::safeWidth(); }
// Gives the lower edge, because an object's y is its centre: at y 100 with height 40 the result is
// 120.
double bajo(const Object& o) { return o.y() + o.height() / 2; }

const char* kNegocio = "BLOQUE_INFORMACION_NEGOCIO";
const char* kTurno = "BLOQUE_INFORMACION_TURNO";
const char* kEstado = "BLOQUE_ESTADO_UBICACION";
const char* kAdicional = "BLOQUE_INFORMACION_ADICIONAL";
const char* kPricing = "BLOQUE_PRICING";
const char* kDocumentos = "BLOQUE_DOCUMENTOS";

// Opens an overlay when the touch ends on the row.
template <class F>
motor::TouchListener alSoltar(F abrir) {
    // The listener owns the callable, because it runs long after the drawing function has
    // returned. Phases other than Ended are ignored, so pressing or dragging opens nothing.
    return [abrir = std::move(abrir)](const motor::TouchEvent& e) {
        if (e.phase == motor::Phase::Ended) abrir();
    };
}

double seccionNegocio(Object c, const TurnoDetalle& r, double inicio) {
    const double f = fontsize;
    const double cx = propiedades::centerX;
    const motor::Json* codigo = PeticionServidor::valor(r.bloque(kNegocio), "CODIGO_NEGOCIO");
    Object foto = button::FondoFoto(nullptr, cx - 2.5 * f, inicio + 2.7 * f, 4.5 * f, codigo ? *codigo : motor::Json(), c);
    Object nombre = txt::texto(r.texto(kNegocio, "NOMBRE_NEGOCIO"), cx + 2 * f, inicio + 2.2 * f, 0.5 * S(), std::nullopt,
                               "center", 7, "R", "grisClaro", c);
    // Hung from the name's lower edge, since a name that wraps in its column would otherwise run
    // into the stars. A missing rating is drawn as 0.
    icono::estrellasCentradas(cx + 2 * f, bajo(nombre) + 0.4 * f, r.leerNumero(kNegocio, "CALIFICACION_NEGOCIO").value_or(0),
                              0.4 * f, c);
    const double yArea = bajo(nombre) + 2 * f;
    // The left edge of the name's column: the column is centred at cx + 2f and half the safe width
    // wide, so its edge lies a quarter of that width to the left.
    const double izquierda = cx + 2 * f - 0.25 * S();
    Object area = txt::texto(r.texto(kNegocio, "DESCRIPCION_AREA"), izquierda, yArea, 0.28 * S(), std::nullopt, "left", 1,
                             "R", "grisClaro", c);
    txt::texto(r.texto(kNegocio, "VALOR_HORA"), izquierda + area.width(), yArea, std::nullopt, std::nullopt, "left", 1,
               "L", "grisClaro", c);
    // The photo alone decides where the section ends. A name of several lines moves the stars and
    // the area down, but not the next section.
    return bajo(foto) - f;
}

// Draws one line per field, in list order, and spaces each by the height of the line before it:
// after a line at 100 that is 40 high, the next goes to 160.
double seccionTurno(Object c, const TurnoDetalle& r, double inicio) {
    double y = inicio + 2.7 * fontsize;
    Object ultima;
    for (const char* clave : {"NOMBRE_NEGOCIO", "DIRECCION_NEGOCIO", "HORARIO_TURNO", "FECHA_TURNO", "QUIEN_RECIBE"}) {
        const auto valor = r.leerTexto(kTurno, clave);
        // Only this field may be left out; the others are drawn even as an empty text. The first
        // field is therefore never skipped, and ultima is set by the time the return reads it.
        if (!valor && std::string(clave) == "QUIEN_RECIBE") continue;
        if (ultima) y = ultima.y() + 1.5 * ultima.height();
        ultima = txt::texto(valor.value_or(""), limites::left() + 40, y, 0.8 * S(), std::nullopt, "left", 7, "L",
                            "grisClaro", c);
    }
    return ultima.y() + fontsize;
}

// Up to three parts, each drawn only when its field is there, with y carrying the position from
// one to the next. After a text y is a lower edge, after a row it is the row's centre, so a gap
// added to it starts from a different place in each case.
double seccionEstado(Object c, const TurnoDetalle& r, double inicio, motor::widgets::ScrollView scroll) {
    const double f = fontsize;
    double y = inicio + f;
    const std::string estadoServicio = r.texto(kEstado, "ESTADO_SERVICIO");
    if (!estadoServicio.empty()) {
        Object linea = txt::texto(estadoServicio, std::nullopt, y, 0.8 * S(), std::nullopt, "center", 6, "B", "grisClaro", c);
        y = bajo(linea);
    }
    // The listener takes its own copy of the block, as ubicacion is gone once this if ends.
    if (const auto ubicacion = PeticionServidor::leerBloque(r.bloque(kEstado), "UBICACION_SERVICIO")) {
        y = filaDetalle(c, y + 1.2 * f, "icono_direccion2", "Ubicación del negocio", 0.6 * S(),
                        alSoltar([u = *ubicacion] { VisualizarUbicacion(u); }), "fila_ubicacion", scroll);
    }
    if (const auto codigo = r.leerTexto(kEstado, "CODIGO_ACTIVACION")) {
        y += 1.4 * f;
        icono::RectanguloRedondeadoVerde(propiedades::centerX, y, c);
        txt::texto(*codigo, std::nullopt, y, std::nullopt, std::nullopt, "center", 7, "B", "verde", c);
        Object nota = txt::texto("Informa el código en el negocio al llegar", std::nullopt, y + 1.1 * f, std::nullopt,
                                 std::nullopt, "center", 2, "L", "verde", c);
        y = bajo(nota);
    }
    return y;
}

double seccionObservaciones(Object c, const TurnoDetalle& r, double inicio) {
    const auto obs = r.observaciones();
    if (!obs) return inicio;
    Object t = txt::texto(*obs, propiedades::centerX - 0.425 * S(), inicio + 0.5 * fontsize, 0.85 * S(), std::nullopt,
                          "left", 7, "L", "grisClaro", c);
    // The height is known only once the text has wrapped, so it is drawn first and then moved to
    // put its top half a font size below inicio. With inicio 100, fontsize 40 and a height of 80,
    // the centre goes to 160 and the section ends at 200.
    t.setY(inicio + 0.5 * fontsize + t.height() / 2);
    return bajo(t);
}

double seccionServicios(Object c, const TurnoDetalle& r, double inicio, motor::widgets::ScrollView scroll) {
    if (!r.tiene(kAdicional)) return inicio;
    const double f = fontsize;
    const motor::Json& b = r.bloque(kAdicional);
    double y = inicio;
    // y is captured by reference, so each row drawn moves the next one down by 1.2 font sizes and
    // a missing field leaves no gap. Three rows make the section return inicio + 3.6f.
    auto siguiente = [&](const std::string& icono, const std::string& texto, double ancho, motor::TouchListener abrir,
                         const std::string& id) { y = filaDetalle(c, y + 1.2 * f, icono, texto, ancho, std::move(abrir), id, scroll); };
    if (const auto tareas = PeticionServidor::leerBloque(b, "TAREAS_TURNO"))
        siguiente("IconoTareas", "Tareas", 0.6 * S(), alSoltar([t = *tareas] { VisualizarTareas(t); }), "fila_tareas");
    // The empty listener makes filaDetalle leave out the arrow and the touch area, so this row and
    // the next only inform.
    if (const auto t = PeticionServidor::leerTexto(b, "TRANSPORTE")) siguiente("IconoTransporte", *t, 0.8 * S(), {}, "fila_transporte");
    if (const auto a = PeticionServidor::leerTexto(b, "ALIMENTACION")) siguiente("IconoAlimentacion", *a, 0.6 * S(), {}, "fila_alimentacion");
    if (const auto t = PeticionServidor::leerTexto(b, "TITULO_ROTURA"))
        siguiente("icono_roturas", *t, 0.6 * S(),
                  alSoltar([p = PeticionServidor::leerTexto(b, "ROTURA").value_or("")] { VisualizarPoliticaRotura(p); }),
                  "fila_rotura");
    if (const auto t = PeticionServidor::leerTexto(b, "TITULO_PROPINA"))
        siguiente("icono_propinas", *t, 0.6 * S(),
                  alSoltar([p = PeticionServidor::leerTexto(b, "PROPINA").value_or("")] { VisualizarPoliticaPropina(p); }),
                  "fila_propina");
    return y;
}

double seccionPricing(Object c, const TurnoDetalle& r, double inicio) {
    const double f = fontsize;
    const double izquierda = limites::left() + f;
    const double derecha = limites::right() - f;
    auto linea = [&](const std::string& etiqueta, const std::string& valor, double y, double tamano, const char* fuente,
                     const txt::Nombre& color) {
        Object e = txt::texto(etiqueta, izquierda, y, 0.5 * S(), std::nullopt, "left", tamano, fuente, color, c);
        txt::texto(valor, derecha, y, 0.5 * S(), std::nullopt, "right", tamano, fuente, color, c);
        return e;
    };
    // Money as it comes, without thousands separators.
    Object total = linea("Total", "$" + r.texto(kPricing, "VALOR_TOTAL"), inicio + f, 2, "R", std::nullopt);
    // Half way between the centres of the total and the line below it: for a total at 100 that is
    // 40 high, the rule is at 130 and the hours at 160.
    const double yRegla = total.y() + 0.75 * total.height();
    icono::linea(limites::left() + 0.8 * f, yRegla, limites::right() - 0.8 * f, yRegla, c);
    const auto horas = r.leerNumero(kPricing, "CANTIDAD_HORAS");
    Object l2 = linea("Número de horas", horas ? textoNumero(*horas) : "", total.y() + 1.5 * total.height(), 1, "L", "grisClaro");
    Object l3 = linea("Valor por hora ", "$" + r.texto(kPricing, "VALOR_HORA"), l2.y() + 1.5 * l2.height(), 1, "L", "grisClaro");
    Object codigo = txt::texto("Código del turno: " + r.codigoTurno(), derecha, l3.y() + 1.5 * l3.height(), 0.8 * S(),
                               std::nullopt, "right", 1, "L", "grisClaro", c);
    return bajo(codigo);
}

double seccionDocumentos(Object c, const TurnoDetalle& r, double inicio, motor::widgets::ScrollView scroll) {
    if (!r.tiene(kDocumentos)) return inicio;
    const motor::Json& b = r.bloque(kDocumentos);
    double y = inicio;
    // RUTA_ARCHIVO sits in the block itself, so this row hands over the whole block, while the
    // business row hands over the nested one. Capturing b by value copies the JSON it refers to,
    // so the listener does not depend on the record, which the next opening replaces.
    if (PeticionServidor::presente(b, "RUTA_ARCHIVO"))
        y = filaDetalle(c, y + 1.2 * fontsize, "icono_archivo", "Documentos del obrixer", 0.6 * S(),
                        alSoltar([b] { VisualizarDocumentos(b); }), "fila_documentos", scroll);
    if (const auto negocio = PeticionServidor::leerBloque(b, "DOCUMENTOS_NEGOCIO"))
        y = filaDetalle(c, y + 1.2 * fontsize, "icono_archivo", "Documentos del negocio", 0.6 * S(),
                        alSoltar([n = *negocio] { VisualizarDocumentos(n); }), "fila_documentos_negocio", scroll);
    return y;
}

}  // namespace

Marco dibujarMarco(Object g) {
    Object barra = M::fondoyBarra("Detalle de turno", g);
    Object flecha = icono::icono_regresar(fontsize, barra.y(), 0, g);
    // Copied when the frame is drawn, so this arrow keeps its target even if a later opening
    // replaces the kept one.
    accionNavegacion volver = conservado().volver;
    auto atras = [volver](const motor::TouchEvent& e) {
        // The scroll is looked up at touch time because the frame is drawn before dibujarSecciones
        // creates it. With no live scroll the drag is dropped.
        if (e.phase == motor::Phase::Moved && actual().scroll.alive()) actual().scroll.takeFocus(e);
        if (e.phase == motor::Phase::Ended) pantallaDetalle().salirA(volver ? volver : accionNavegacion(menu_trab_prin::main));
    };
    button::botonInvisible(atras, flecha.x(), flecha.y(), 5 * fontsize, 2.3 * fontsize, g, "volver_detalle");
    return {barra.y(), barra.height()};
}

double filaDetalle(Object g, double y, const std::string& icono, const std::string& texto, double anchoTexto,
                   motor::TouchListener abrir, const std::string& id, motor::widgets::ScrollView scroll) {
    const double f = fontsize;
    const double cx = propiedades::centerX;
    Object caja = icono::RectanguloRedondeadoRojo(cx, y, g);
    const double izquierda = cx - caja.width() / 2;
    icono::icono_generico(izquierda + 0.8 * f, y, 0.0075 * f, g, icono);
    txt::texto(texto, izquierda + 1.5 * f, y, anchoTexto, std::nullopt, "left", 2, "R", "grisClaro", g);
    if (abrir) {
        icono::icono_Flecha_siguiente(cx + caja.width() / 2 - 0.8 * f, y, 0, g);
        auto toque = [abrir = std::move(abrir), scroll](const motor::TouchEvent& e) {
            // A drag that starts on the row is handed to the scroll and stops here; otherwise the
            // rows would get in the way of scrolling. Other phases go on to abrir.
            if (e.phase == motor::Phase::Moved && scroll.alive()) {
                scroll.takeFocus(e);
                return;
            }
            abrir(e);
        };
        button::botonInvisible(toque, cx, y, caja.width() / 2, caja.height(), g, id);
    }
    return y;
}

// Needs actual().registro filled and BotonTurno already called, since the count it returns is
// botones.
void dibujarSecciones(Object g, const Marco& m, int botones) {
    // How many bar heights the scroll gives up to leave room for the buttons. With the bottom
    // limit at 1000 and a bar 100 high, the scroll is 900, 600 or 500 high for none, one or more
    // buttons.
    const double restar = botones == 0 ? 1 : (botones == 1 ? 4 : 5);
    motor::widgets::ScrollView scroll =
        M::scrollView(m.yBarra + 0.55 * m.altoBarra, 0, 768, limites::bottom() - restar * m.altoBarra, "detalle_turno");
    actual().scroll = scroll;
    Object c = motor::display::newGroup();
    scroll.insert(c);
    const TurnoDetalle& r = actual().registro;
    const double f = fontsize;
    // Each section starts from what the previous one returned, so the order of these calls is the
    // order on screen. A negative offset takes back space the next section adds itself: the - f
    // given to seccionEstado cancels the f it adds to its start.
    double fin = seccionNegocio(c, r, 0);
    fin = seccionTurno(c, r, fin - 0.5 * f);
    fin = seccionEstado(c, r, fin - f, scroll);
    fin = seccionObservaciones(c, r, fin + 0.1 * f);
    fin = seccionServicios(c, r, fin + 0.1 * f, scroll);
    fin = seccionPricing(c, r, fin + 0.1 * f);
    fin = seccionDocumentos(c, r, fin + 0.1 * f, scroll);
    // Room under the last rows so they scroll clear of the buttons.
    button::botonInvisible(nullptr, propiedades::centerX, 1.05 * fin, 1, 0.1 * f, c, "");
    g.insert(scroll.object());
}

}  // namespace fichaDetalleTurno::detalle
