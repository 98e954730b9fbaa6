/*
 * Asks the server for the catalogue of areas, draws it as a scrolling checklist and sends the
 * ticks back as a whole. main resets the shared estado, builds the screen and sends the request;
 * listar then fills the parallel lists in estado and draws a row per area. A tap goes to alternar,
 * which flips one entry and redraws its tick, and guardar turns the lists into the save request.
 * The opener's name decides how the screen is left: for "editar_areas" the opener is opened again,
 * otherwise the checklist is just closed.
 */
#include "AgregarAreas.h"

#include <vector>

#include "Pantallas/Persona/AreaObrix.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "fontsize.h"
#include "limites.h"
#include "motor/native/alert.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "propiedades.h"

namespace AgregarAreas {
namespace {

pantalla::Pantalla pantallaAreas{"AgregarAreas"};

// The checklist as it stands: one entry per area, in the server's order.
struct Estado {
    // Held by value, so the opener's callbacks are still there when the replies arrive, after main
    // has returned.
    Llamador llamador;
    std::string nombre;
    std::string codigoPersona;
    motor::widgets::ScrollView vista = {};
    // codigos, estados, fijas and ticks run in parallel: index i is the same area in the four of
    // them. listar adds one entry to each per area, and the save relies on codes and states having
    // the same length.
    motor::Json codigos = motor::Json::array();
    std::vector<int> estados = {};
    std::vector<bool> fijas = {};  // held when the list arrived: taps change nothing
    std::vector<motor::Object> ticks = {};
};
Estado estado;

constexpr double kPrimeraFila = 150;
constexpr double kPasoFila = 90;

bool vuelveALaLista() { return estado.nombre == "editar_areas"; }

// A state other than 1 draws as unticked.
motor::Object tick(int estadoArea, double x, double y, motor::Object fila) {
    return estadoArea == 1 ? icono::checkon(x, y, 0.7 * fontsize, fila) : icono::checkoff(x, y, 0.7 * fontsize, fila);
}

// Flips row i between 0 and 1 and swaps its tick picture. An index past the end and a fixed row
// are ignored, so an area the worker already had cannot be unticked here.
void alternar(std::size_t i) {
    if (i >= estado.estados.size() || estado.fijas[i]) return;
    estado.estados[i] = estado.estados[i] == 1 ? 0 : 1;
    // Parent and position are read before the old tick is removed, because the new one is drawn in
    // the same place of the same row.
    motor::Object viejo = estado.ticks[i];
    motor::Object fila = viejo.parent();
    const double x = viejo.x(), y = viejo.y();
    viejo.remove();
    estado.ticks[i] = tick(estado.estados[i], x, y, fila);
}

// Draws row i and appends its tick, so it must run once per area in index order and after
// estados[i] is stored. Rows lie 90 apart from 150: index 0 is at y 150, index 2 at 330.
void dibujarFila(std::size_t i, const std::string& nombre) {
    const double S = motor::screen::safeWidth();
    const double izquierda = propiedades::centerX - S / 2;
    const double y = kPrimeraFila + kPasoFila * static_cast<double>(i);
    motor::Object fila = motor::display::newGroup(estado.vista.content());
    fila.setId("area_" + std::to_string(i + 1));
    estado.ticks.push_back(tick(estado.estados[i], izquierda + 0.12 * S, y, fila));
    txt::textoAliIzquierda(nombre, izquierda + 0.2 * S, y - 0.25 * fontsize, 0.5 * fontsize, fila, "", propiedades::fuente_r,
                           0.7 * S, 0);
    // The row has to serve taps and scrolling. Its own flag arrastrado starts false at each press;
    // the first move beyond the threshold sets it and hands the touch to the scroll view, and a
    // release after that does not toggle the row. The closure keeps the index rather than the
    // tick, since alternar replaces the tick object.
    button::botonInvisible(
        [i, arrastrado = false](const motor::TouchEvent& e) mutable {
            if (e.phase == motor::Phase::Began) arrastrado = false;
            if (e.phase == motor::Phase::Moved && !arrastrado && button::superaUmbral(e)) {
                arrastrado = true;
                estado.vista.takeFocus(e);
            }
            if (e.phase == motor::Phase::Ended && !arrastrado) alternar(i);
            return true;
        },
        propiedades::centerX, y, S / 2, kPasoFila - 10, fila, "fila_area_" + std::to_string(i + 1));
}

void cerrarYVolver() {
    if (vuelveALaLista())
        pantallaAreas.salirA(estado.llamador.main);
    else
        pantallaAreas.cerrar();
}

// Turns the catalogue reply into rows. An unsuccessful reply that is not the NoJson case leaves
// the list empty, and guardar then refuses to send because nothing is ticked.
void listar(const PeticionServidor::Respuesta& r) {
    if (r.resultado == PeticionServidor::Resultado::NoJson) {
        // The catalogue did not come: back to the screen that opened the checklist.
        pantallaAreas.salirA(estado.llamador.main);
        return;
    }
    if (!r.exito()) return;
    const PeticionServidor::Columnas areas(r.datos, {"codigo_actividad", "descripcion_actividad", "PERSONA_AREA", "ESTADO_AREA"});
    for (PeticionServidor::Fila f : areas) {
        const auto codigo = f.valor("codigo_actividad");
        // An area without a code still gets an entry, an empty string, to keep codigos in step
        // with estados.
        estado.codigos.push_back(codigo ? *codigo : motor::Json(""));
        // Reduced to 0 or 1, the two values alternar and the save work with; a state of 2, say,
        // counts as 0.
        const int e = f.numero("ESTADO_AREA") == 1 ? 1 : 0;
        // Stored before dibujarFila runs, which reads this entry to choose the tick.
        estado.estados.push_back(e);
        estado.fijas.push_back(e == 1);
        dibujarFila(estado.estados.size() - 1, f.texto("descripcion_actividad"));
    }
    // The height covers the rows and two font sizes below them: five areas give 150 + 450 = 600
    // plus that margin.
    estado.vista.setScrollHeight(kPrimeraFila + kPasoFila * static_cast<double>(areas.size()) + 2 * fontsize);
}

// Handles the save's reply. The opener's callback runs first whatever its name; rewriting the
// stored areas and leaving the screen follow just for "editar_areas".
void guardado(const PeticionServidor::Respuesta& r) {
    if (!r.exito()) return;
    // A reply without the AREAS block passes on a null JSON value.
    const motor::Json areas = PeticionServidor::leerBloque(r.datos, "AREAS").value_or(motor::Json());
    // Tested first because calling an empty std::function throws.
    if (estado.llamador.AreaObrix) estado.llamador.AreaObrix(areas);
    if (!vuelveALaLista()) return;
    AreaObrix::reescribirAreasPersona(areas);
    pantallaAreas.salirA(estado.llamador.main);
}

// Fixed rows count as ticked, so a worker who already has an area can save without ticking
// another.
void guardar() {
    bool alguna = false;
    for (int e : estado.estados) alguna = alguna || e == 1;
    if (!alguna) {
        motor::native::showAlert("", "Debes elegir por lo menos un área de desempeño.", {"OK"});
        return;
    }
    PeticionServidor::enviar(peticionGuardar(estado.codigoPersona, estado.estados, estado.codigos),
                             pantallaAreas.mientrasVigente(guardado));
}

}  // namespace

PeticionServidor::Peticion peticionGuardar(const std::string& codigoPersona, const std::vector<int>& estados,
                                           const motor::Json& codigos) {
    // States and codes travel as two arrays matched by position: states [1,0,1] say that the first
    // and third codes are chosen. Unticked areas are sent too, as 0.
    motor::Json lista = motor::Json::array();
    for (int e : estados) lista.push_back(e);
    const auto aviso = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos");
    return {.ruta = "Persona/AgregarArea",
            .campos = {{"codigo_persona", codigoPersona, true},
                       {"AreaObx", motor::codec::encodeJson(lista)},
                       {"CodigoArea", motor::codec::encodeJson(codigos)}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .sinConexion = aviso,
            .falloTransporte = aviso,
            // A reply that is not JSON saved nothing the checklist can show: told as a failure.
            .noJson = aviso};
}

void main(const Llamador& llamador, const motor::Json&, const std::string& nombre, const std::string& codigoPersona) {
    // A fresh Estado drops the rows of an earlier opening; without it listar would append to them
    // and the indexes would no longer match the rows drawn.
    estado = Estado{.llamador = llamador, .nombre = nombre, .codigoPersona = codigoPersona};
    motor::Object g = pantallaAreas.abrir();
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    motor::Object barra = M::fondoyBarra("Áreas desempeño", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(controlBotones::alSoltar(cerrarYVolver), limites::left() + f, barra.y(), 5 * f, 2.3 * f, g,
                           "regresar");
    // The scroll view fills the space from the bar's lower edge down to just above the save
    // button, whose centre is at abajo.
    const double arriba = barra.y() + barra.height() / 2;
    const double abajo = limites::bottom() - 1.6 * f;
    estado.vista = M::scrollView(arriba, 0, 768, abajo - arriba - 0.2 * f, "lista_agregar_areas");
    g.insert(estado.vista.object());
    txt::textoAliIzquierda("Áreas de desempeño", propiedades::centerX - 0.42 * S, 40, 0.6 * f, estado.vista.content(), "",
                           propiedades::fuente_m, 0.84 * S, 0);
    button::BtnVerdeTexto(propiedades::centerX, abajo, g, "guardar_areas", controlBotones::alSoltar(guardar), "Guardar",
                          0.85 * S);
    // Sent once the scroll view is in place, because listar draws its rows into it.
    PeticionServidor::enviar(
        {.ruta = "TipoActividad/ConsultarTipoActividad",
         .campos = {{"CodigoPersona", codigoPersona, true}},
         .estilo = PeticionServidor::Estilo::CualquierJson,
         .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos"),
         .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido guardar la información")},
        pantallaAreas.mientrasVigente(listar));
}

void destroyInterface() { pantallaAreas.cerrar(); }

}  // namespace AgregarAreas
