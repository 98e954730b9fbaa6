/*
 * Runs a checklist whose rows live in one vector shared by drawing, tapping and saving. Opening
 * the screen empties that vector and asks the server for the list; the reply fills it and adds the
 * save button. A tap flips one entry and swaps its icon, and saving sends states and codes as two
 * parallel arrays. The caller's label and the rename flag are held from the opening until the save
 * is answered.
 */
#include "Pantallas/Persona/fichaActividad.h"

#include <algorithm>

#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/campos.h"
#include "motor/native/alert.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace fichaActividad {
namespace {

using motor::Json;
using motor::Object;

pantalla::Pantalla pantallaAreas{"fichaActividad"};

// The list as it arrived and the ticks since, rebuilt at each opening.
struct Fila {
    Json codigo;
    int estado = 0;
    bool fija = false;  // held when the list arrived: ticked for good
    Object casilla;
};
// A row's position here is the index its touch handler holds, so rows are only appended until the
// next opening clears them.
std::vector<Fila> filas;
Object etiquetaDelLlamador;
bool renombrarAlGuardar = false;
std::string persona;
motor::widgets::ScrollView lista;

// Any state other than 1 draws the unticked icon.
Object casilla(int estado, double x, double y, Object padre) {
    const double lado = 0.6 * fontsize;
    return estado == 1 ? icono::checkon(x, y, lado, padre) : icono::checkoff(x, y, lado, padre);
}

// The icon is not changed in place: a new one is drawn where the old one stands, so the old one
// goes only after its x and y have been read.
void voltear(std::size_t i) {
    Fila& f = filas.at(i);
    // Rows ticked on arrival ignore taps, so the save sends them as 1.
    if (f.fija) return;
    f.estado = f.estado == 1 ? 0 : 1;
    Object nueva = casilla(f.estado, f.casilla.x(), f.casilla.y(), lista.content());
    f.casilla.remove();
    f.casilla = nueva;
}

// Without the rename flag an answer changes nothing here and the checklist stays open.
void guardado(const PeticionServidor::Respuesta& r) {
    // The reply is not read: any answer that came is the save.
    if (!r.exito() || !renombrarAlGuardar) return;
    pantallaAreas.cerrar();
    etiquetaDelLlamador.setText("Area Editada");
}

bool guardar(const motor::TouchEvent& e) {
    if (e.phase != motor::Phase::Ended) return true;
    // Both arrays grow in the same pass, so equal positions belong to the same row. Rows 12
    // (ticked), 15 (not) and 18 (ticked) give [1,0,1] and [12,15,18].
    std::vector<int> estados;
    std::vector<Json> codigos;
    for (const Fila& f : filas) {
        estados.push_back(f.estado);
        codigos.push_back(f.codigo);
    }
    // An empty list holds no 1 either, so it is turned away here too.
    if (std::find(estados.begin(), estados.end(), 1) == estados.end()) {
        motor::native::showAlert("", "Debes elegir por lo menos un área de desempeño.", {"OK"});
        return true;
    }
    const Guardado g = arreglos(estados, codigos);
    PeticionServidor::enviar({.ruta = "Persona/AgregarArea",
                              .campos = {{"codigo_persona", persona, true},
                                         {"AreaObx", g.AreaObx},
                                         {"CodigoArea", g.CodigoArea}},
                              .estilo = PeticionServidor::Estilo::NoExaminado,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos")},
                             pantallaAreas.mientrasVigente(guardado));
    return true;
}

void dibujarLista(const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;  // an empty checklist, no "Guardar"; the back arrow still leaves
    const double f = fontsize;
    const double izquierda = limites::left() + 0.9 * f;
    Object contenido = lista.content();
    double y = f;
    for (PeticionServidor::Fila fila : PeticionServidor::Columnas(
             r.datos, {"codigo_actividad", "descripcion_actividad", "PERSONA_AREA", "ESTADO_AREA"})) {
        // Whatever does not read as 1 becomes 0, so a row's state has just two values.
        const int estado = fila.leerNumero("ESTADO_AREA") == 1.0 ? 1 : 0;
        // Taken before the push, so it is the index of the row being added; the ids count from 1,
        // and index 0 becomes area_1.
        const std::size_t i = filas.size();
        // A code the server left null goes back as null, in its place.
        const Json* codigo = fila.valor("codigo_actividad");
        filas.push_back({.codigo = codigo ? *codigo : Json(),
                         .estado = estado,
                         .fija = estado == 1,
                         .casilla = casilla(estado, izquierda, y, contenido)});
        Object nombre = txt::texto(fila.texto("descripcion_actividad"), izquierda + 0.6 * f, y, 7.5 * f, std::nullopt,
                                   "left", 2, "R", "grisClaro", contenido);
        nombre.setId("area_" + std::to_string(i + 1) + "_nombre");
        // The handler keeps the index, not a reference, because the vector may move its rows as it
        // grows.
        button::botonInvisible(
            [i](const motor::TouchEvent& e) {
                // Dragging is checked first, so scrolling across a row does not flip it.
                if (lista.takeFocusIfDragged(e, button::umbralArrastre)) return true;
                if (e.phase == motor::Phase::Ended) voltear(i);
                return true;
            },
            propiedades::centerX, y, 384, 1.1 * f, contenido, "area_" + std::to_string(i + 1));
        y += 1.2 * f;
    }
    // Placed in the screen's group and not in the scroll content, so it stays put while the list
    // moves.
    button::BtnVerdeTexto(propiedades::centerX, limites::bottom() - f, pantallaAreas.grupo(), "guardar_areas", guardar,
                          "Guardar", 0.85 * motor::screen::safeWidth());
}

}  // namespace

// The caller supplies vectors of equal length. Codes keep their JSON type: a text stays quoted and
// a null stays null.
Guardado arreglos(const std::vector<int>& estados, const std::vector<Json>& codigos) {
    Json a = Json::array();
    for (int e : estados) a.push_back(e);
    Json c = Json::array();
    for (const Json& codigo : codigos) c.push_back(codigo);
    return {motor::codec::encodeJson(a), motor::codec::encodeJson(c)};
}

void visualizacionActividad(Object etiqueta, const std::string& codigoPersona, bool renombrar) {
    etiquetaDelLlamador = etiqueta;
    renombrarAlGuardar = renombrar;
    persona = codigoPersona;
    ::codigo_persona = codigoPersona;
    // Emptied before the request because the reply handler appends; leftover rows would be sent
    // again with the new ones.
    filas.clear();
    const double f = fontsize;
    Object g = pantallaAreas.abrir();
    // Touches stop here: the screen beneath waits, unchanged, for the back arrow or the save.
    button::botonInvisible(nullptr, propiedades::centerX, propiedades::centerY, 768, 2048, g, "");
    Object barra = M::fondoyBarra("Áreas desempeño", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(pantallaAreas.ir({}), limites::left() + f, barra.y(), 5 * f / 2, 2.3 * f, g,
                           "volver_areas");
    // The list ends two font sizes above the bottom limit, which leaves room for the save button
    // centred one font size above it.
    const double arriba = barra.y() + barra.height() / 2;
    lista = M::scrollView(arriba, 0, 768, limites::bottom() - 2 * f - arriba, "areas_lista");
    g.insert(lista.object());
    PeticionServidor::enviar({.ruta = "TipoActividad/ConsultarTipoActividad",
                              .campos = {{"CodigoPersona", codigoPersona, true}},
                              .estilo = PeticionServidor::Estilo::CualquierJson,
                              .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda")},
                             pantallaAreas.mientrasVigente(dibujarLista));
}

bool visible() { return pantallaAreas.visible(); }

}  // namespace fichaActividad
