// The hub's overlays: the whole description and the work documents. Each is a group of its own
// over the hub with a full-screen blocker; its back arrow removes only the overlay.
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "Pantallas/Archivos/documento.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/panel.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/scene/display.h"
#include "propiedades.h"

namespace fichaPerfil {
namespace {

using motor::Object;

// The scroll view's object is inserted in `grupo`, so whatever is drawn into its content belongs
// to that one group and goes when the group is removed.
struct Superpuesta {
    Object grupo;
    motor::widgets::ScrollView scroll;
};

// Builds the frame both overlays share and returns it with an empty scroll view for the caller to
// fill. The blocker goes in first, so the bar, the back arrow and the list are inserted above it.
Superpuesta abrirSuperpuesta(const std::string& titulo, const std::string& id) {
    const double f = fontsize;
    Superpuesta s;
    s.grupo = motor::display::newGroup();
    s.grupo.setId(id);
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 768, 1024, s.grupo, "");
    Object barra = M::fondoyBarra(titulo, s.grupo);
    icono::icono_regresar(0.6 * f, barra.y(), 0, s.grupo);
    // The touch area is separate from the arrow icon and larger than it. Its listener needs the
    // group to exist already, since that group is what it removes.
    button::botonInvisible(EliminarGrupo(s.grupo), limites::left() + 0.6 * f, barra.y(), 2.5 * f, 2.3 * f, s.grupo,
                           "volver_" + id);
    // `barra.y()` is the bar's centre, so half its height more gives its lower edge, where the
    // scroll view starts.
    const double arriba = barra.y() + barra.height() / 2;
    s.scroll = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "scroll_" + id);
    s.grupo.insert(s.scroll.object());
    return s;
}

}  // namespace

// Draws the text before its frame, because the frame's height comes from the height of the
// laid-out text.
void VisualizarPerfil() {
    const double f = fontsize;
    Superpuesta s = abrirSuperpuesta("Perfil Vidizuv", "perfil_completo");
    const double ancho = 8.5 * f;
    const double izquierda = propiedades::centerX - ancho / 2;
    Object texto = txt::texto(menu_trab_prin::TextPerfilObx, izquierda + 0.3 * f, 0, ancho - 0.6 * f, std::nullopt,
                              "left", 1, "R", "grisClaro", s.scroll.content());
    // With the anchor at the top left corner, the position no longer depends on how tall the text
    // came out.
    texto.setAnchor(0, 0);
    texto.setPosition(izquierda + 0.3 * f, 0.8 * f);
    // The frame shares the text's vertical centre and is 0.6 f taller, 0.3 f on each side: a text
    // 4 f high runs from 0.8 f to 4.8 f and its frame from 0.5 f to 5.1 f.
    Object marco = panel::panelTexto(propiedades::centerX, 0.8 * f + texto.height() / 2, ancho, texto.height() + 0.6 * f,
                                     s.scroll.content());
    marco.setStrokeWidth(1);
    marco.setStroke(motor::Color::rgb255(200, 200, 200));
    marco.setFill(motor::Color{1, 1, 1, 0});
    // The frame was inserted after the text and would otherwise lie over it.
    texto.toFront();
}

// Draws one row per entry of `bloque`, with centres at 0.9 f, 2.4 f, 3.9 f and so on. An empty
// block leaves the overlay with its bar alone.
void VisualizarDocumentos(const motor::Json& bloque) {
    const double f = fontsize;
    Superpuesta s = abrirSuperpuesta("Documentos del Vidizuv", "documentos_laborales_vista");
    const PeticionServidor::Columnas filas(bloque, {"RUTA_ARCHIVO", "NOMBRE_ARCHIVO"});
    double y = 0.9 * f;
    for (PeticionServidor::Fila fila : filas) {
        Object contenido = s.scroll.content();
        icono::RectanguloRedondeadoRojo(propiedades::centerX, y, contenido);
        txt::texto(fila.texto("NOMBRE_ARCHIVO"), propiedades::centerX - 3.9 * f, y, 7.2 * f, std::nullopt, "left", 2, "R",
                   "grisClaro", contenido);
        icono::icono_Flecha_siguiente(propiedades::centerX + 3.65 * f, y, 0, contenido);
        const std::string url = propiedades::host() + "/" + fila.texto("RUTA_ARCHIVO");
        // The listener outlives this function and the loop's row, so it holds its own copies of
        // the scroll handle and the address.
        button::botonInvisible(
            [scroll = s.scroll, url](const motor::TouchEvent& e) {
                // A drag past the threshold is given to the scroll view, so the list can be
                // scrolled from on top of a row; smaller movements still count as a tap.
                if (e.phase == motor::Phase::Moved && button::superaUmbral(e)) {
                    scroll.takeFocus(e);
                    return true;
                }
                if (e.phase == motor::Phase::Ended) VerDocumento(url);
                return true;
            },
            propiedades::centerX, y, 4.25 * f, 1.1 * f, contenido, "documento_laboral_" + std::to_string(fila.indice()));
        y += 1.5 * f;
    }
}

void VerDocumento(const std::string& url) { documento::pantallaDocumento(url); }

}  // namespace fichaPerfil
