// The screen of the means of transport: the four tiles with the details of those ticked, loaded
// from the worker's saved choices, and "Guardar", which sends the whole set at once.
#include "Pantallas/Persona/fichaTransporte/fichaTransporte.h"

#include <algorithm>

#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/input.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaTransporte {
namespace {

using motor::Json;
using motor::Object;

pantalla::Pantalla pantallaTransporte{"visualizarTransporte"};
// Replaced each time the screen opens. The listeners fetch it through a lambda at touch time,
// since the ones for going back are created before it is assigned.
motor::widgets::ScrollView scrollTransporte;
// The detail fields lie under the tiles: a field's touch area reaches past its frame, and a tile
// must keep the touches on itself.
Object capaCampos;

const motor::Color kNaranja = motor::Color::rgb255(237, 90, 52);
const motor::Color kBlanco{1, 1, 1, 1};

// A tile and the detail fields shown beside it while it is ticked.
struct Mosaico {
    // Points into the static table of OpcionesTransporte(), which is never changed, so it stays
    // valid when `mosaicos` is cleared or refilled.
    const OpcionTransporte* opcion = nullptr;
    bool seleccionado = false;
    // `x` and `y` are the tile's centre.
    double x = 0, y = 0, ancho = 0, alto = 0;
    Object fondo, etiqueta, iconoOn, iconoOff, campos;
};
std::vector<Mosaico> mosaicos;  // empty until the saved choices have come

// The saved texts of an option (C_ADICIONAL_1 to 3, "" when absent); empty for a tile the worker
// has just ticked, whose fields show the options' own placeholders.
using Guardado = std::vector<std::string>;

// The tiles take 0.34 of the visible width and the fields 0.52, which leaves 0.14 for the margins
// and the gap between them.
double anchoCampos() { return 0.52 * motor::screen::visibleWidth(); }
double xCampos() { return limites::right() - 0.3 * fontsize - anchoCampos() / 2; }

// Rebuilds the tile's detail fields from nothing in a new group under `capaCampos`, and sets their
// form variables, which arregloTransporte reads when saving.
void mostrarCampos(Mosaico& m, const Guardado& guardado) {
    m.campos.remove();
    m.campos = motor::display::newGroup(capaCampos);
    const double paso = 1.25 * fontsize;
    const auto& detalles = m.opcion->detalles;
    // Centres the column of fields on the tile: three details lie at m.y - 1.25 f, m.y and m.y +
    // 1.25 f, a single one at m.y. The size is made a double before the subtraction, so the
    // arithmetic is not unsigned.
    double y = m.y - paso * (static_cast<double>(detalles.size()) - 1) / 2;
    for (std::size_t i = 0; i < detalles.size(); ++i, y += paso) {
        // A saved text is the field's placeholder and its value: left untouched, it goes again.
        const std::string texto = i < guardado.size() ? guardado[i] : "";
        // An empty `guardado` means there was no saved choice and the option's hint is shown. A
        // saved choice whose text is "" has a non-empty vector, so its field gets a blank
        // placeholder instead.
        const std::string placeholder = guardado.empty() ? detalles[i].placeholder : texto;
        input::textField(m.campos, xCampos(), y, detalles[i].variable, placeholder, std::nullopt, detalles[i].variable,
                         std::nullopt, false, anchoCampos(), {}, scrollTransporte.object());
        // Set even when the text is "", so that what was typed before the tile was unticked does
        // not stay in the variable and get sent.
        valoresFormulario::set(detalles[i].variable, texto);
    }
}

// The one place where a tile changes state, for the loaded choices and for taps alike, so colours,
// icons and fields stay in step. The tile must have been drawn first, as its handles are used
// here.
void marcar(Mosaico& m, bool seleccionado, const Guardado& guardado) {
    m.seleccionado = seleccionado;
    m.fondo.setFill(seleccionado ? kNaranja : kBlanco);
    txt::setColor(m.etiqueta, seleccionado ? "blanco" : "ED5A34");
    m.iconoOn.setVisible(seleccionado);
    m.iconoOff.setVisible(!seleccionado);
    if (seleccionado) {
        mostrarCampos(m, guardado);
    } else {
        m.campos.remove();
        m.campos = {};
    }
}

// Draws the parts that last as long as the tile and keeps their handles. It leaves both icons in
// place; the call to `marcar` that follows decides which one shows.
void dibujarMosaico(Mosaico& m, std::size_t indice) {
    const double f = fontsize;
    Object contenido = scrollTransporte.content();
    m.fondo = icono::RectanguloRedondeadoGenerico(m.x, m.y, m.ancho, m.alto, 0.2 * f, "ED5A34", contenido);
    const std::string codigo = std::to_string(m.opcion->CODIGO);
    // The icon sits above the centre and the label below it: in a tile 2.6 f high, 0.39 f up and
    // 0.83 f down.
    const double yIcono = m.y - 0.15 * m.alto;
    m.iconoOn = icono::icono_transporte_on(m.x, yIcono, codigo, 0.4 * m.ancho, contenido);
    m.iconoOff = icono::icono_transporte_off(m.x, yIcono, codigo, 0.4 * m.ancho, contenido);
    m.etiqueta = txt::texto(m.opcion->etiqueta, std::nullopt, m.y + 0.32 * m.alto, m.ancho, std::nullopt, "center", 2,
                            "M", "ED5A34", contenido);
    m.etiqueta.setX(m.x);
    // Captures the index, not the tile, because `mosaicos` can be cleared while the listener still
    // exists; the bounds check then turns the tap into nothing.
    const auto alternar = [indice] {
        if (indice >= mosaicos.size()) return;
        Mosaico& t = mosaicos[indice];
        // Ticked again, a tile starts with empty details.
        marcar(t, !t.seleccionado, {});
    };
    button::botonInvisible(controlBotones::alSoltarEnLista([] { return scrollTransporte; }, alternar), m.x, m.y,
                           m.ancho / 2, m.alto, contenido, "transporte_" + codigo);
}

// Tells "not saved" (no value) from "saved with blank details" (three texts that may be empty),
// which is what decides whether the tile starts ticked. With repeated codes the first row wins.
std::optional<Guardado> guardadoDe(const Json& respuesta, int codigo) {
    const Json* lista = PeticionServidor::valor(respuesta, "transportePrincipal");
    if (!lista) return std::nullopt;
    for (PeticionServidor::Fila fila : PeticionServidor::Columnas(*lista, {"CODIGO"}))
        if (fila.leerNumero("CODIGO") == static_cast<double>(codigo))
            return Guardado{fila.texto("C_ADICIONAL_1"), fila.texto("C_ADICIONAL_2"), fila.texto("C_ADICIONAL_3")};
    return std::nullopt;
}

// Runs when the saved choices arrive: stacks the tiles from top to bottom, each drawn and then
// marked from the reply. `y` is the top edge of the next tile.
void dibujarMosaicos(const Json& respuesta) {
    const double f = fontsize;
    const double ancho = 0.34 * motor::screen::visibleWidth();
    const double x = limites::left() + 0.3 * f + ancho / 2;
    const auto& opciones = OpcionesTransporte();
    // Sized in full before the loop, so the reference `m` stays valid and each tile's index is
    // final when its listener captures it.
    mosaicos.assign(opciones.size(), {});
    // Created before the first tile, which is what puts the fields beneath the tiles.
    capaCampos = motor::display::newGroup(scrollTransporte.content());
    double y = 0.4 * f;
    for (std::size_t i = 0; i < opciones.size(); ++i) {
        Mosaico& m = mosaicos[i];
        m.opcion = &opciones[i];
        m.ancho = ancho;
        // Room for the tile's own fields at 1.25 f each, with a minimum: three details give 3.75
        // f, while two would need 2.5 f and get 2.6 f.
        m.alto = std::max(2.6 * f, 1.25 * f * static_cast<double>(m.opcion->detalles.size()));
        m.x = x;
        m.y = y + m.alto / 2;
        dibujarMosaico(m, i);
        const auto guardado = guardadoDe(respuesta, m.opcion->CODIGO);
        marcar(m, guardado.has_value(), guardado.value_or(Guardado{}));
        y += m.alto + 0.4 * f;
    }
    // An inert strip below the last tile that makes the content reach further down.
    button::botonInvisible(nullptr, propiedades::centerX, y + f / 2, 1, f, scrollTransporte.content(), "");
}

// Acts on release only. While `mosaicos` is empty the saved choices have not been drawn, and
// nothing is sent, so a set the worker has not seen cannot replace the saved one.
bool guardar_Transporte(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended || mosaicos.empty()) return true;
    std::vector<int> seleccionados;
    for (const Mosaico& m : mosaicos)
        if (m.seleccionado) seleccionados.push_back(m.opcion->CODIGO);
    // An empty set is refused here with a notice and no request.
    if (seleccionados.empty()) {
        icono::notificacion("Debes elegir al menos una opción.");
        return true;
    }
    PeticionServidor::enviar(
        {.ruta = "Persona/InsertarTransporte",
         .campos = {{"codigo_persona", menu_trab_prin::returncodigo()},
                    {"arregloTransporte", arregloTransporte(seleccionados)}},
         .estilo = PeticionServidor::Estilo::NoExaminado,
         .sinConexion = PeticionServidor::Aviso::canned()},
        // A failed save leaves the screen as it was, without an alert.
        [vigente = pantallaTransporte.vigente()](const PeticionServidor::Respuesta& r) {
            // `vigente` was taken when the request was sent; a reply that comes after the screen
            // has ended must not take the worker to the profile from somewhere else.
            if (r.exito() && vigente()) pantallaTransporte.salirA(fichaPerfil::fichaDePerfil);
        });
    return true;
}

}  // namespace

motor::TouchListener redireccionTransporte(motor::Object grupo, accionNavegacion accion) {
    return controlBotones::alSoltarEnLista([] { return scrollTransporte; },
                                           [grupo, accion = std::move(accion)] { pantalla::navegar(grupo, accion); });
}

// Builds the fixed parts first and asks for the saved choices last, because the reply draws into
// the scroll view created here. Until then the screen shows no tiles.
void visualizarTransporte() {
    Object g = pantallaTransporte.abrir();
    // Drops any tiles of an earlier opening, so "Guardar" has nothing to send until this opening's
    // reply is drawn.
    mosaicos.clear();
    // What is not saved goes with the screen.
    pantallaTransporte.alTerminar([] {
        mosaicos.clear();
        capaCampos = {};
    });
    const double f = fontsize;
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 768, 1024, g, "");
    Object barra = M::fondoyBarraConRegreso("Medio de transporte", g,
                                            redireccionTransporte(g, fichaPerfil::fichaDePerfil), "volver_transporte");
    const double arribaTexto = barra.y() + barra.height() / 2 + 0.4 * f;
    Object texto = txt::texto(
        "Selecciona los medios de transporte que más frecuentas para movilizarte hacia el trabajo y completa los "
        "datos: ",
        limites::left() + 0.5 * f, arribaTexto, motor::screen::visibleWidth() - f, std::nullopt, "left", 2, "R",
        "grisClaro", g);
    // The text's y is its centre, and its height is known only once it is laid out, so it is moved
    // down by half of it to start at `arribaTexto`.
    texto.setY(arribaTexto + texto.height() / 2);

    const double yBotones = limites::bottom() - 1.1 * f;
    const double anchoBoton = 0.42 * motor::screen::safeWidth();
    // Side by side, each touch area the size of its own button.
    button::BtnTexto(propiedades::centerX - 0.52 * anchoBoton - 0.1 * f, yBotones, g, "guardar_transporte",
                     guardar_Transporte, "Guardar", anchoBoton, "verde");
    button::BtnTexto(propiedades::centerX + 0.52 * anchoBoton + 0.1 * f, yBotones, g, "volver_sin_guardar",
                     redireccionTransporte(g, fichaPerfil::fichaDePerfil), "Volver", anchoBoton, "amarillo");

    // The scroll view gets what is left between the intro text and the buttons, so a longer intro
    // makes it shorter.
    const double arriba = arribaTexto + texto.height() + 0.3 * f;
    const double abajo = yBotones - 0.8 * f;
    scrollTransporte = M::scrollView(arriba, 0, 768, abajo - arriba, "scroll_transporte");
    g.insert(scrollTransporte.object());

    // A reply is handled only while this screen is still current. If the request fails no tiles
    // are drawn, and "Guardar" stays without effect.
    PeticionServidor::enviar({.ruta = "Persona/consultarTransportePersona",
                              .campos = {{"codigo_persona", menu_trab_prin::returncodigo()}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = PeticionServidor::Aviso::canned()},
                             pantallaTransporte.mientrasVigente([](const PeticionServidor::Respuesta& r) {
                                 if (r.exito()) dibujarMosaicos(r.datos);
                             }));
}

}  // namespace fichaTransporte
