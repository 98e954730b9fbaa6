// The frame, the list and the save of the studies and work-experience screens.
#include "Pantallas/Persona/hojaDeVida/hojaDeVida.h"

#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace hojaDeVida {
namespace {

using motor::Object;

// The card drawn at 0 in its own group, then moved so that its top edge is at `arriba`: the card
// components grow with a description, and only the drawing knows how far. Returns its height.
double colocar(Object tarjeta, double arriba) {
    // contentToLocal turns the measured top corner into the card's own coordinates, so the result
    // doesn't depend on where the group or its scroll view stands. With the top drawn at -40 and
    // `arriba` at 100, y becomes 140 and the edge lands on 100.
    const motor::Bounds b = tarjeta.contentBounds();
    const double topeLocal = tarjeta.contentToLocal(b.xMin, b.yMin).y;
    tarjeta.setY(arriba - topeLocal);
    return b.height();
}

// Runs once per accepted reply. A reply without the block still gets the closing strip and the
// bottom button, so an empty list can take its first entry.
void dibujarLista(pantalla::Pantalla& p, const Marco& m, const Lista& lista, const motor::Json& respuesta) {
    const double f = fontsize;
    Object contenido = m.scroll.content();
    double arriba = 0.4 * f;
    if (const motor::Json* bloque = PeticionServidor::valor(respuesta, lista.bloque)) {
        // The rows are counted by the one column `columnaConteo`; the card function gets the whole
        // block and an index and picks out its own values.
        const PeticionServidor::Columnas filas(*bloque, {lista.columnaConteo});
        for (std::size_t i = 0; i < filas.size(); ++i) {
            Object tarjeta = motor::display::newGroup(contenido);
            tarjeta.setId(std::string(lista.bloque) + "_" + std::to_string(i));
            // Drawn at y 0 because `colocar` can only measure the card once it is complete, and
            // moves it afterwards.
            lista.tarjeta(*bloque, propiedades::centerX, 0, m.anchoCampos, tarjeta, static_cast<int>(i));
            // `arriba` is always the top edge of the next card: with the first at 0.4 f and 3 f
            // high, the second starts at 3.8 f.
            arriba += colocar(tarjeta, arriba) + 0.4 * f;
        }
    }
    finContenido(m, arriba);
    botonInferior(m, lista.idBoton, lista.etiquetaBoton, p.ir(lista.formulario));
}

}  // namespace

// Builds from the top down, since the scroll view takes what the bar and the intro leave over. The
// returned frame is what the list and button functions here draw into.
Marco marco(pantalla::Pantalla& p, const std::string& titulo, const std::string& intro, accionNavegacion volver,
            const std::string& idVolver, const std::string& idScroll) {
    const double f = fontsize;
    Marco m;
    m.grupo = p.abrir();
    m.anchoCampos = 0.9 * motor::screen::visibleWidth();
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 768, 1024, m.grupo, "");
    Object barra = M::fondoyBarra(titulo, m.grupo);
    icono::icono_regresar(0.6 * f, barra.y(), 0, m.grupo);
    // The touch area is centred on the arrow but given its own, wider size, so the icon needn't be
    // hit exactly.
    button::botonInvisible(p.ir(std::move(volver)), limites::left() + 0.6 * f, barra.y(), 2.5 * f, 2.3 * f, m.grupo,
                           idVolver);
    const double izquierda = propiedades::centerX - m.anchoCampos / 2;
    Object texto = txt::texto(intro, izquierda, 0, m.anchoCampos, std::nullopt, "left", 1, "L", std::nullopt, m.grupo);
    // Anchored at its top left corner, the text's y plus its height is its lower edge, which the
    // next lines rely on. A longer intro therefore pushes the list down and shortens it.
    texto.setAnchor(0, 0);
    texto.setPosition(izquierda, barra.y() + barra.height() / 2 + 0.3 * f);
    const double arriba = texto.y() + texto.height() + 0.3 * f;
    // Keeps 2.2 fontsize free at the bottom; `botonInferior` centres its button in that strip, 1.1
    // above the edge.
    const double abajo = limites::bottom() - 2.2 * f;
    m.scroll = M::scrollView(arriba, 0, 768, abajo - arriba, idScroll);
    m.grupo.insert(m.scroll.object());
    return m;
}

// Goes into the frame's group and not into the scroll's content, so it stays put while the list
// moves.
Object botonInferior(const Marco& m, const std::string& id, const std::string& etiqueta, motor::TouchListener listener) {
    return button::BtnVerdeTexto(propiedades::centerX, limites::bottom() - 1.1 * fontsize, m.grupo, id,
                                 std::move(listener), etiqueta, 0.85 * motor::screen::safeWidth());
}

// An invisible strip centred half a fontsize below `y` lengthens the content, so the last item can
// be scrolled clear of the lower edge.
void finContenido(const Marco& m, double y) {
    button::botonInvisible(nullptr, propiedades::centerX, y + 0.5 * fontsize, m.anchoCampos / 2, fontsize,
                           m.scroll.content(), "");
}

// The reply comes after this function has returned, so the callback owns copies of the frame and
// the list. `p` is held by reference and must outlive the request.
void cargarLista(pantalla::Pantalla& p, const Marco& m, Lista lista) {
    PeticionServidor::enviar(
        {.ruta = "Persona/ConsultarDatosExperienciaEstudioAreas",
         .campos = {{"CodigoRol", menu_trab_prin::codigo_rol_persona, true}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda")},
        p.mientrasVigente([&p, m, lista = std::move(lista)](const PeticionServidor::Respuesta& r) {
            // On a failure nothing is drawn: neither cards nor bottom button, only the frame.
            if (r.exito()) dibujarLista(p, m, lista, r.datos);
        }));
}

// Leaves for `alGuardar` only on success; after a refusal or a lost connection the form stays open
// with what was typed.
void guardar(pantalla::Pantalla& p, motor::log::Literal ruta, std::vector<PeticionServidor::Campo> campos,
             accionNavegacion alGuardar) {
    propiedades::listenerKeyboard();
    PeticionServidor::enviar(
        {.ruta = ruta,
         .campos = std::move(campos),
         .estilo = PeticionServidor::Estilo::FlagNoFalso,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la actualización", "Registro")},
        p.mientrasVigente([&p, alGuardar = std::move(alGuardar)](const PeticionServidor::Respuesta& r) {
            if (r.exito()) p.salirA(alGuardar);
        }));
}

}  // namespace hojaDeVida
