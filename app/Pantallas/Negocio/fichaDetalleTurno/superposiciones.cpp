// The overlays the detail's rows open: each over the detail, which stays as it was underneath,
// and each removed alone by its own back arrow.
#include "Controlador/destinosTurnos.h"
#include "Pantallas/Negocio/fichaDetalleTurno/estado.h"
#include "Pantallas/Negocio/fichaDetalleTurno/fichaDetalleTurno.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/map/map_view.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "propiedades.h"

namespace fichaDetalleTurno {
namespace {

using motor::Object;

double S() { return motor::screen::safeWidth(); }

struct Superposicion {
    Object grupo;
    double bajoBarra = 0;  // the title bar's lower edge
    double altoBarra = 0;
};

// The common start of the overlays: a new group with its title bar and back arrow. The caller puts
// its content in the returned group, below bajoBarra.
Superposicion abrirSuperposicion(const std::string& titulo, const std::string& id) {
    Superposicion s;
    s.grupo = motor::display::newGroup();
    s.grupo.setId(id);
    // Added first, so the bar, the arrow and the content lie above it. It spreads a button without
    // an action between the overlay and the detail.
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 768, 2048, s.grupo, "");
    Object barra = M::fondoyBarra(titulo, s.grupo);
    Object flecha = icono::icono_regresar(fontsize, barra.y(), 0, s.grupo);
    button::botonInvisible(controlBotones::removerPantalla(s.grupo), flecha.x(), flecha.y(), 5 * fontsize,
                           2.3 * fontsize, s.grupo, "volver_" + id);
    s.bajoBarra = barra.y() + barra.height() / 2;
    s.altoBarra = barra.height();
    return s;
}

motor::widgets::ScrollView scrollBajoBarra(Superposicion s, const std::string& id) {
    // Fills what is left under the bar: with the bar's lower edge at 120 and the bottom limit at
    // 1000, the scroll is 880 high.
    motor::widgets::ScrollView v = M::scrollView(s.bajoBarra, 0, 768, limites::bottom() - s.bajoBarra, id);
    s.grupo.insert(v.object());
    return v;
}

void politica(const std::string& titulo, const std::string& id, const std::string& texto) {
    Superposicion s = abrirSuperposicion(titulo, id);
    motor::widgets::ScrollView v = scrollBajoBarra(s, id + "_scroll");
    Object c = motor::display::newGroup();
    v.insert(c);
    // The panel keeps its height whatever the text's length.
    const double alto = 6 * fontsize;
    // The centre falls at 3.3 font sizes, so the panel runs from 0.3 to 6.3.
    panel::panelTexto(propiedades::centerX, alto / 2 + 0.3 * fontsize, 0.9 * motor::screen::visibleWidth(), alto, c);
    Object t = txt::texto(texto, limites::left() + 1.6 * fontsize, 0, 0.7 * S(), std::nullopt, "left", 1, "L",
                          "grisClaro", c);
    // Placed once its wrapped height is known, with its top at 0.6 font sizes, which is 0.3 inside
    // the panel.
    t.setY(0.6 * fontsize + t.height() / 2);
}

}  // namespace

void VisualizarUbicacion(const motor::Json& ubicacion) {
    Superposicion s = abrirSuperposicion("Ubicación servicio", "ubicacion_servicio");
    // A missing coordinate becomes 0, and the map still opens.
    const double lat = PeticionServidor::leerNumero(ubicacion, "LATITUD").value_or(0);
    const double lon = PeticionServidor::leerNumero(ubicacion, "LONGITUD").value_or(0);
    const double alto = limites::bottom() - s.altoBarra;
    // The overlay's map lives while this handle holds it; the next opening replaces it. Never
    // destroyed at exit, when the engine it paints with is gone.
    static auto* guardado = new motor::map::MapView();
    motor::map::MapView& mapa = *guardado;
    // Centring the map half its height below bajoBarra puts its top edge on the bar's lower edge.
    mapa = motor::map::newMapView(s.grupo, propiedades::centerX, s.bajoBarra + alto / 2, 1.05 * S(), alto);
    mapa.setMapType("standard");
    mapa.setRegion(lat, lon, 0.03, 0.03);
    mapa.setZoomEnabled(false);
    // The map handle is inert once the overlay is gone, so a late timer does nothing.
    motor::timer::performWithDelay(500, [mapa = mapa, lat, lon](int) mutable {
        // This handle was copied at opening time, so the timer reaches the map of its own opening
        // even if guardado holds a newer one by then. Clearing first leaves a single marker.
        mapa.removeAllMarkers();
        mapa.addMarker(lat, lon, "Imagenes/IconoMarcadorRadio.png");
        mapa.setRegion(lat, lon, 0.03, 0.03);
    });
}

void VisualizarTareas(const motor::Json& tareas) {
    Superposicion s = abrirSuperposicion("Tareas servicio", "tareas_servicio");
    const double f = fontsize;
    Object mensaje = txt::texto(PeticionServidor::leerTexto(tareas, "MENSAJE").value_or(""), propiedades::centerX - 0.425 * S(),
                                0, 0.85 * S(), std::nullopt, "left", 1, "L", "grisClaro", s.grupo);
    // The message is placed after it has wrapped, and the list starts half a font size below it,
    // so a longer message leaves the list a shorter scroll.
    mensaje.setY(s.bajoBarra + 0.5 * f + mensaje.height() / 2);
    const double arriba = mensaje.y() + mensaje.height() / 2 + 0.5 * f;
    motor::widgets::ScrollView v = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "tareas_scroll");
    s.grupo.insert(v.object());
    Object c = motor::display::newGroup();
    v.insert(c);
    const motor::Json* lista = PeticionServidor::valor(tareas, "DESCRIPCION_TAREA");
    double y = f;
    // Without an array the overlay shows the message over an empty list. An entry that yields no
    // text still gets its tick.
    if (lista && lista->is_array())
        for (const motor::Json& t : *lista) {
            icono::checkon(limites::left() + f, y, 0.6 * f, c);
            txt::texto(PeticionServidor::textoDe(t).value_or(""), limites::left() + 1.8 * f, y, 0.8 * S(), std::nullopt,
                       "left", 1, "L", "grisClaro", c);
            y += 1.5 * f;
        }
}

void VisualizarPoliticaRotura(const std::string& p) { politica("Política de rotura", "politica_rotura", p); }
void VisualizarPoliticaPropina(const std::string& p) { politica("Política de propina", "politica_propina", p); }

void VisualizarDocumentos(const motor::Json& documentos) {
    // Both document lists carry this title, the business's own too.
    Superposicion s = abrirSuperposicion("Documentos del Vidizuv", "documentos_turno");
    motor::widgets::ScrollView v = scrollBajoBarra(s, "documentos_scroll");
    Object c = motor::display::newGroup();
    v.insert(c);
    double y = 1.2 * fontsize;
    int n = 0;
    // The qualified name is needed because the parameter documentos hides the function of the same
    // name.
    for (const Documento& d : fichaDetalleTurno::documentos(documentos)) {
        // The path is copied into the listener, which outlives the loop's d. It is relative, so
        // the host goes in front.
        auto abrir = [ruta = d.ruta](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) VerDocumento(propiedades::host() + "/" + ruta);
        };
        // The row gets this overlay's scroll, so drags move this list and not the detail's. Row
        // centres fall at 1.2, 2.3 and 3.4 font sizes, with ids documento_1, documento_2 and so
        // on.
        detalle::filaDetalle(c, y, "icono_archivo", d.nombre, 0.6 * S(), abrir, "documento_" + std::to_string(++n), v);
        y += 1.1 * fontsize;
    }
}

void VerDocumento(const std::string& direccion) { controlBotones::abrirDocumento(direccion); }

}  // namespace fichaDetalleTurno
