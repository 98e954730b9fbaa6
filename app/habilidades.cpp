/*
 * Shows the skills of one area as a tick list and sends the ticks to the server. main resets the
 * shared estado, opens the screen and requests the list; the reply fills lista and inicial, and
 * then formulario builds the table. Touching a row flips its state in lista, which dibujarFila
 * reads when the row is drawn again. guardar sends the current states beside the initial ones and
 * goes back to the area list. The row index is the only link between table and lista, so both must
 * keep the same order.
 */
#include "habilidades.h"

#include "Pantallas/Persona/AreaObrix.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "editar_areas.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/json.h"
#include "motor/widgets/table_view.h"
#include "propiedades.h"

namespace habilidades {
namespace {

pantalla::Pantalla pantallaHabilidades{"habilidades"};

// Replaced whole by main at each opening, so nothing of the previous area carries over. lista and
// inicial run in parallel: the same position in both is the same skill.
struct Estado {
    std::string codigoArea;
    std::string codigoPersona;
    std::vector<Habilidad> lista;
    std::vector<std::string> inicial;  // the states as they arrived
    motor::widgets::TableView tabla;
};
Estado estado;

constexpr double kAltoFila = 100;
constexpr double kAltoVacia = 300;

void dibujarFila(const motor::widgets::TableRow& fila) {
    const auto i = static_cast<std::size_t>(fila.index);
    if (i >= estado.lista.size()) return;  // the two empty rows at the end
    const Habilidad& h = estado.lista[i];
    const double f = fontsize;
    const double y = fila.height / 2;
    txt::textoAliIzquierda(h.nombre, 0.8 * f, y - 0.3 * f, 0.5 * f, fila.group, "habilidad_" + std::to_string(i + 1),
                           propiedades::fuente_r, fila.width - 3 * f, 0);
    // The id carries the state as well as the position: row index 0 is "marcada_1" when ticked and
    // "desmarcada_1" when not.
    motor::Object tick = h.estado == "true" ? icono::checkon(fila.width - 1.2 * f, y, 0.7 * f, fila.group)
                                            : icono::checkoff(fila.width - 1.2 * f, y, 0.7 * f, fila.group);
    tick.setId(std::string(h.estado == "true" ? "marcada_" : "desmarcada_") + std::to_string(i + 1));
}

void tocarFila(const motor::widgets::RowTouchEvent& e) {
    using motor::widgets::RowPhase;
    // Each accepted event flips the state, so two of them on one row cancel out; the remaining
    // phases must not get through.
    if (e.phase != RowPhase::Press && e.phase != RowPhase::Tap) return;
    const auto i = static_cast<std::size_t>(e.row.index);
    if (i >= estado.lista.size()) return;
    std::string& s = estado.lista[i].estado;
    s = s == "true" ? "false" : "true";
    // The flip changes only the text in lista; the tick on screen follows when the rows are
    // rendered again.
    estado.tabla.reloadData();
}

void volverALaLista() { pantallaHabilidades.salirA(editar_areas::main); }

void guardar() {
    PeticionServidor::enviar(peticionGuardar(estado.codigoPersona, estado.codigoArea, estado.lista, estado.inicial),
                             [vigente = pantallaHabilidades.vigente()](const PeticionServidor::Respuesta& r) {
                                 // Without a connection the form stays as it is, ticks included,
                                 // so saving can be tried again.
                                 if (r.resultado == PeticionServidor::Resultado::SinConexion) return;
                                 if (const auto areas = PeticionServidor::leerBloque(r.datos, "AREAS"))
                                     AreaObrix::reescribirAreasPersona(*areas);
                                 // The stored areas are rewritten even if the screen has gone
                                 // meanwhile; only the navigation depends on it.
                                 if (vigente()) volverALaLista();
                             });
}

// The form, whatever the list reply was: "Guardar" on the bar, the heading and the table.
void formulario(motor::Object g, motor::Object barra) {
    const double f = fontsize;
    txt::texto("Guardar", limites::right() - 0.5 * f, barra.y(), 3 * f, std::nullopt, "right", 1, "R", "blanco", g);
    button::botonInvisible(controlBotones::alSoltar(guardar), limites::right() - 2 * f, barra.y(), 1.5 * f, 1.5 * f, g,
                           "guardar_habilidades");
    const double arriba = barra.y() + barra.height() / 2;
    txt::textoAliIzquierda("Habilidades", limites::left() + 0.8 * f, arriba + 0.4 * f, 0.6 * f, g, "", propiedades::fuente_m,
                           6 * f, 0);
    motor::widgets::TableViewOptions o;
    o.parent = g;
    o.id = "tabla_habilidades";
    o.left = limites::left();
    o.top = arriba + 1.4 * f;
    o.width = limites::right() - limites::left();
    o.height = limites::bottom() - o.top;
    o.onRowRender = dibujarFila;
    o.onRowTouch = tocarFila;
    // Kept in estado because tocarFila needs the table to reload it.
    estado.tabla = motor::widgets::TableView::create(o);
    for (std::size_t i = 0; i < estado.lista.size(); ++i) estado.tabla.insertRow({.height = kAltoFila});
    // Blank room below the skills: with three of them, indexes 3 and 4 match nothing in lista, so
    // they draw nothing and ignore touches.
    for (int i = 0; i < 2; ++i) estado.tabla.insertRow({.height = kAltoVacia});
}

}  // namespace

// Brings the server's forms down to two texts, since the rest of the screen compares with "true"
// exactly. Boolean true and text "true" give "true"; a missing value, the number 1 or "True" give
// "false".
std::string estadoDe(const motor::Json* v) {
    if (!v) return "false";
    if (v->is_boolean()) return v->get<bool>() ? "true" : "false";
    return v->is_string() && v->get<std::string>() == "true" ? "true" : "false";
}

std::vector<Habilidad> lista(const motor::Json& r) {
    std::vector<Habilidad> habilidades;
    // A missing, unreadable or non-positive count means no skills.
    if (PeticionServidor::leerNumero(r, "tam").value_or(0) <= 0) return habilidades;
    for (PeticionServidor::Fila f :
         PeticionServidor::Columnas(r, {"codigo_habilidad", "nombre_habilidad", "habilidad_persona"}, "tam")) {
        // The code stays as JSON so that it returns in the type it came in: 7 goes back as 7, "7"
        // as "7". A missing one becomes empty text, which keeps its place in the list.
        const motor::Json* codigo = f.valor("codigo_habilidad");
        habilidades.push_back({codigo ? *codigo : motor::Json(""), f.texto("nombre_habilidad"), estadoDe(f.valor("habilidad_persona"))});
    }
    return habilidades;
}

// Builds three arrays matched by position. Codes [4, 9] with current ["true","false"] and initial
// ["false","false"] say that skill 4 was newly ticked. Unchanged skills are sent too, and inicial
// must be as long as hs, which is not checked here.
PeticionServidor::Peticion peticionGuardar(const std::string& codigoPersona, const std::string& codigoArea,
                                           const std::vector<Habilidad>& hs, const std::vector<std::string>& inicial) {
    motor::Json codigos = motor::Json::array(), actuales = motor::Json::array(), iniciales = motor::Json::array();
    for (const Habilidad& h : hs) {
        codigos.push_back(h.codigo);
        actuales.push_back(h.estado);
    }
    for (const std::string& s : inicial) iniciales.push_back(s);
    return {.ruta = "Habilidades/InsertarHabilidadPersona",
            .campos = {{"CodPersona", codigoPersona, true},
                       {"CodHab", motor::codec::encodeJson(codigos)},
                       {"CodAreaDesem", codigoArea},
                       {"estado_inicial", motor::codec::encodeJson(iniciales)},
                       {"habilidad_persona", motor::codec::encodeJson(actuales)}},
            // Any answer counts as done: the older list follows.
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .sinConexion = PeticionServidor::Aviso::conTexto("Revise su conexión e intente nuevamente")};
}

void main(const std::string& codigoArea) {
    estado = Estado{.codigoArea = codigoArea, .codigoPersona = menu_trab_prin::returncodigo(), .lista = {}, .inicial = {}, .tabla = {}};
    motor::Object g = pantallaHabilidades.abrir();
    const double f = fontsize;
    motor::Object barra = M::fondoyBarra("Habilidades", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(controlBotones::alSoltar(volverALaLista), limites::left() + f, barra.y(), 5 * f, 2.3 * f, g,
                           "regresar");
    PeticionServidor::enviar(
        {.ruta = "Habilidades/ConsultarActividadesHabilidadesPersona",
         .campos = {{"CodAreaDesem", codigoArea, true}, {"CodPersona", estado.codigoPersona, true}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda", "Registro"),
         .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido guardar la información")},
        pantallaHabilidades.mientrasVigente([g, barra](const PeticionServidor::Respuesta& r) {
            if (r.exito()) {
                estado.lista = lista(r.datos);
                // Copied before formulario creates the table, so no touch can have altered lista
                // yet. It appends, and so relies on main having emptied inicial.
                for (const Habilidad& h : estado.lista) estado.inicial.push_back(h.estado);
            }
            formulario(g, barra);
        }));
}

void destroyInterface() { pantallaHabilidades.cerrar(); }

}  // namespace habilidades
