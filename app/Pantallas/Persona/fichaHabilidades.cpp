/*
 * Shows the skills of one area as a checklist and saves the ticks in a single request. fichaDatos
 * draws the frame and sends the query; the reply goes through leerLista into `cargada`, from which
 * dibujarLista draws the rows. A tap changes only the tick in `cargada` and the row's look, and
 * nothing reaches the server until guardar sends the list as habilidadesPersona writes it.
 * `cargada` and `filas` share their index, so both are emptied on opening and filled again from
 * the same reply.
 */
#include "Pantallas/Persona/fichaHabilidades.h"

#include <algorithm>

#include "Pantallas/Persona/AreaObrix.h"
#include "Pantallas/Persona/fichaAreas/fichaAreas.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaHabilidades {
namespace {

using motor::Object;

pantalla::Pantalla pantallaHabilidades{"fichaHabilidades"};
motor::widgets::ScrollView scrollHabilidades;
// Kept from the opening because guardar runs long after fichaDatos has returned and sends it as
// "Actividad".
std::string area;
// The list this screen loaded and its ticks; none until the load has answered with one.
std::optional<Lista> cargada;

// What a row shows of its tick: one picture or the other, and the name's colour.
struct Fila {
    Object on, off, nombre;
};
// Same index as `cargada->marcas`; pintar reads both without checking the range.
std::vector<Fila> filas;

// Needs a loaded list and a Fila already stored at `i`, which is why dibujarLista pushes the row
// before it calls this.
void pintar(std::size_t i) {
    const bool marcada = cargada->marcas[i];
    filas[i].on.setVisible(marcada);
    filas[i].off.setVisible(!marcada);
    txt::setColor(filas[i].nombre, marcada ? "verde" : "ED5A34");
}

// Builds the rows from `cargada`, which must be set. Rows stand 1.1 lines apart: with a fontsize
// of 40 the first is at 32, the next at 76, then 120.
void dibujarLista() {
    const double f = fontsize;
    Object contenido = scrollHabilidades.content();
    const double ancho = 0.9 * propiedades::width();
    const double izquierda = propiedades::centerX - ancho / 2;
    double y = 0.8 * f;
    filas.clear();
    for (std::size_t i = 0; i < cargada->habilidades.size(); ++i) {
        Fila fila;
        // Both pictures are made in the same spot; pintar then leaves one of them visible, so a
        // tap needs no redrawing.
        fila.on = icono::icono_habilidad_on(izquierda + 0.4 * f, y, 0.6 * f, contenido);
        fila.off = icono::icono_habilidad_off(izquierda + 0.4 * f, y, 0.6 * f, contenido);
        fila.nombre = txt::texto(cargada->habilidades[i].nombre, izquierda + 1.0 * f, y, ancho - 1.2 * f, std::nullopt,
                                 "left", 2, "R", "verde", contenido);
        // The ids count from 1 while the vectors count from 0: the skill at index 0 is
        // "habilidad_on_1".
        fila.on.setId("habilidad_on_" + std::to_string(i + 1));
        fila.off.setId("habilidad_off_" + std::to_string(i + 1));
        filas.push_back(fila);
        pintar(i);
        // The listener keeps the index and no reference to the row, since `filas` may move its
        // elements as it grows.
        button::botonInvisible(button::alSoltar(
                                   [i] {
                                       // Opening the screen again empties `cargada`, so a late
                                       // release may find no list or a shorter one and is then
                                       // ignored.
                                       if (!cargada || i >= cargada->marcas.size()) return;
                                       cargada->marcas[i] = !cargada->marcas[i];
                                       pintar(i);
                                   },
                                   scrollHabilidades.object()),
                               propiedades::centerX, y, ancho / 2, 1.0 * f, contenido,
                               "habilidad_" + std::to_string(i + 1));
        y += 1.1 * f;
    }
    // `y` is already one step past the last row; this object without a listener takes up room
    // there, so the content reaches beyond the last skill.
    button::botonInvisible(nullptr, propiedades::centerX, y + 0.5 * f, 1, f, contenido, "");
}

// A failed or unreadable reply leaves the frame without rows and `cargada` empty, which also keeps
// guardar from sending anything.
void alCargar(const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;
    auto lista = leerLista(r.datos);
    if (!lista) return;
    // An area without skills has nothing to tick: the areas list shows again.
    if (lista->habilidades.empty()) {
        pantallaHabilidades.cerrar();
        return;
    }
    // Must come before dibujarLista, which reads the list from `cargada` and not from an argument.
    cargada = std::move(lista);
    dibujarLista();
}

void guardar() {
    // A tap while the list is still loading, or after the load failed, would otherwise have no
    // ticks to send.
    if (!cargada) return;
    PeticionServidor::enviar(
        {.ruta = "Habilidades/InsertarHabilidadPersona",
         .campos = {{"CodPersona", menu_trab_prin::returncodigo(), true},
                    {"habilidadesPersona", habilidadesPersona(*cargada)},
                    {"Actividad", area}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conTexto("Revise su conexión e intente nuevamente"),
         .falloTransporte = PeticionServidor::Aviso::canned()},
        [vigente = pantallaHabilidades.vigente()](const PeticionServidor::Respuesta& r) {
            // Not saved: the worker keeps the ticks and may try again.
            if (r.resultado == PeticionServidor::Resultado::FalloTransporte ||
                r.resultado == PeticionServidor::Resultado::SinConexion)
                return;
            // Any other outcome that is not a success gives no areas: the local summary stays as
            // it is, yet the screen still moves on to the areas list.
            const auto areas = r.exito() ? PeticionServidor::leerBloque(r.datos, "AREAS") : std::nullopt;
            // Done before the vigente() check, so the summary is refreshed even if the worker has
            // left the screen meanwhile, and before the areas list is rebuilt.
            if (areas) AreaObrix::reescribirAreasPersona(*areas);
            if (vigente()) pantallaHabilidades.salirA(fichaAreas::fichaDatos);
        });
}

}  // namespace

// A `tam` of 5 with three elements gives three skills, and a `tam` of 2 with three gives two. A
// count of zero or less is a valid empty list even without an array, which alCargar tells apart
// from nullopt.
std::optional<Lista> leerLista(const motor::Json& respuesta) {
    const auto tam = PeticionServidor::leerNumero(respuesta, "tam");
    if (!tam) return std::nullopt;
    const motor::Json* arreglo = PeticionServidor::valor(respuesta, "HABILIDADES");
    Lista lista;
    // Also keeps a negative count from the cast to size_t below, where it would turn into a huge
    // number.
    if (*tam <= 0) return lista;
    if (!arreglo || !arreglo->is_array()) return std::nullopt;
    const std::size_t n = std::min(static_cast<std::size_t>(*tam), arreglo->size());
    for (std::size_t i = 0; i < n; ++i) {
        const motor::Json& h = (*arreglo)[i];
        const motor::Json* codigo = PeticionServidor::valor(h, "codigo_habilidad");
        const motor::Json* tiene = PeticionServidor::valor(h, "habilidad_persona");
        // A missing name or code becomes an empty string instead of dropping the skill, so
        // `habilidades` and `marcas` stay the same length.
        lista.habilidades.push_back(
            {PeticionServidor::leerTexto(h, "nombre_habilidad").value_or(""), codigo ? *codigo : motor::Json("")});
        // Only a JSON true counts as a tick; a 1 or the text "true" leaves the skill unticked.
        lista.marcas.push_back(tiene && tiene->is_boolean() && tiene->get<bool>());
    }
    return lista;
}

std::string habilidadesPersona(const Lista& lista) {
    motor::Json arreglo = motor::Json::array();
    // Unticked skills are sent too, with I_ESTADO false. Codes 7 and 9 with only the first ticked
    // give true for 7 and false for 9. The cast turns the proxy that vector<bool> returns into a
    // plain bool.
    for (std::size_t i = 0; i < lista.habilidades.size() && i < lista.marcas.size(); ++i)
        arreglo.push_back({{"I_ESTADO", static_cast<bool>(lista.marcas[i])}, {"I_CODIGO", lista.habilidades[i].codigo}});
    return motor::codec::encodeJson(arreglo);
}

void fichaDatos(const std::string& codigoArea) {
    area = codigoArea;
    // `area` is already the new one here; a list left from the previous opening could be saved
    // under it.
    cargada.reset();
    filas.clear();
    const double f = fontsize;
    Object g = pantallaHabilidades.abrir();
    // Drawn first, so it lies beneath the controls of this screen and above the one it opened
    // over.
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 768, 1024 * 2, g, "");
    Object barra = M::fondoyBarra("Habilidades", g);
    icono::icono_regresar(0.6 * f, barra.y(), 0, g);
    button::botonInvisible(button::alSoltar([] { pantallaHabilidades.cerrar(); }, g), limites::left() + 0.6 * f,
                           barra.y(), 2.5 * f, 2.3 * f, g, "volver_habilidades");
    const double ancho = 0.9 * propiedades::width();
    Object intro = txt::texto(
        "Agrega toda Habilidades laboral que consideres es valiosa que los negocios sepan. Obrix se encargará de "
        "validar estas referencias.",
        std::nullopt, 0, ancho, std::nullopt, "center", 2, "R", "grisOscuro", g);
    // Texts are placed by their centre and the height is known only once the text exists, so it is
    // made at 0 and then moved. With the bar at 50 and 80 high, a fontsize of 40 and a text 60
    // high, the centre is 50 + 40 + 12 + 30 = 132.
    intro.setY(barra.y() + barra.height() / 2 + 0.3 * f + intro.height() / 2);
    const double yBoton = limites::bottom() - 1.2 * f;
    const double arriba = intro.y() + intro.height() / 2 + 0.3 * f;
    // The list gets what is left between the introduction and the button, but at least one line's
    // height, so a tall introduction can't make it zero or negative.
    scrollHabilidades = M::scrollView(arriba, 0, 768, std::max(f, yBoton - 0.8 * f - arriba), "scroll_habilidades");
    g.insert(scrollHabilidades.object());
    button::BtnTexto(propiedades::centerX, yBoton, g, "guardar_habilidades",
                     button::alSoltar(guardar, g), "Guardar", 0.85 * motor::screen::safeWidth(), "verde");

    PeticionServidor::enviar({.ruta = "Habilidades/ConsultarActividadesHabilidadesPersona",
                              .campos = {{"CodAreaDesem", codigoArea, true},
                                         {"CodPersona", menu_trab_prin::returncodigo(), true}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido cargar los datos")},
                             pantallaHabilidades.mientrasVigente(alCargar));
}

void destroyInterface() { pantallaHabilidades.cerrar(); }

}  // namespace fichaHabilidades
