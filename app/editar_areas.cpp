/*
 * Shows the worker's areas as cards read from the local table, and lets the user delete one, open
 * its skills or add more. A deletion goes to the server first; its reply then rewrites the local
 * table and the shared summary, and the screen is reopened to draw from them. Replies and the
 * delayed drawing are tied to the screen being current, because the user may leave before they
 * arrive.
 */
#include "editar_areas.h"

#include <vector>

#include "AgregarAreas.h"
#include "Pantallas/Persona/AreaObrix.h"
#include "Pantallas/Persona/fichaPerfil/fichaPerfil.h"
#include "PeticionServidor/lectura.h"
#include "Vista/M.h"
#include "Vista/button.h"
#include "Vista/icono.h"
#include "Vista/pantalla.h"
#include "Vista/txt.h"
#include "contacto.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "pantalla_provisional.h"
#include "propiedades.h"

namespace editar_areas {
namespace {

pantalla::Pantalla pantallaAreas{"editar_areas"};
motor::widgets::ScrollView vista;
std::string codigoPersona;
filesqlite::Filas filas;

constexpr double kPrimeraTarjeta = 40;
constexpr double kPasoTarjeta = 300;

// Holds the function that opens an area's skills. Being a local static, it is built on first use,
// so registrarHabilidades can be called at any point of start-up. The reference lets that function
// replace it.
std::function<void(const std::string&)>& abrirHabilidades() {
    static std::function<void(const std::string&)> abrir = [](const std::string&) {
        pantalla_provisional::main("Habilidades", main);
    };
    return abrir;
}

// Brings local data in line with the areas the server says are left. The writes happen even if the
// user has left the screen; only the reopening depends on vigente.
void eliminado(const PeticionServidor::Respuesta& r, const pantalla::Vigente& vigente) {
    // A reply that does not decode deleted nothing: the convention showed its alert.
    if (!r.exito()) return;
    const motor::Json areas = PeticionServidor::leerBloque(r.datos, "AREAS").value_or(motor::Json());
    std::string principal;
    // Before "::" the name AreaObrix finds the namespace and skips this namespace's variable of
    // the same name. A true result is what allows taking row 0 below.
    if (AreaObrix::reescribirAreasPersona(areas)) {
        contacto::AreaObrix = areas;
        principal = AreaObrix::filas(areas)[0].texto("NOMBRE_AREA");
    } else {
        // With no areas left, the summary and the table are emptied together, and principal stays
        // "".
        contacto::AreaObrix = motor::Json();
        filesqlite::enUnaApertura([] { filesqlite::Eliminar_areas(); });
    }
    // Runs on both paths, so the stored main area is the first one left, or empty after the last
    // is deleted.
    filesqlite::actualizar_area_vidizuv(principal);
    if (vigente()) pantallaAreas.salirA(main);
}

// Only the Began phase sends, so one press makes one request however long the finger stays or
// moves.
motor::TouchListener borrar(const std::string& codigoArea) {
    // At the press itself, as the icon always did; no confirmation.
    return [codigoArea](const motor::TouchEvent& e) {
        if (e.phase != motor::Phase::Began) return true;
        PeticionServidor::enviar(peticionEliminar(codigoPersona, codigoArea),
                                 [vigente = pantallaAreas.vigente()](const PeticionServidor::Respuesta& r) {
                                     eliminado(r, vigente);
                                 });
        return true;
    };
}

// Tells a tap from a scroll. Each card's listener keeps its own arrastrado, reset at every new
// press; once the finger passes the threshold, the scroll view takes the touch and the release
// opens nothing.
motor::TouchListener abrirTarjeta(const std::string& codigoArea) {
    return [codigoArea, arrastrado = false](const motor::TouchEvent& e) mutable {
        if (e.phase == motor::Phase::Began) arrastrado = false;
        if (e.phase == motor::Phase::Moved && !arrastrado && button::superaUmbral(e)) {
            arrastrado = true;
            vista.takeFocus(e);
        }
        if (e.phase == motor::Phase::Ended && !arrastrado) {
            // Looked up at the tap, so a function registered after the cards were drawn is used.
            // Both values are copied into the exit step, which then needs nothing from this card.
            const auto abrir = abrirHabilidades();
            pantallaAreas.salirA([abrir, codigoArea] { abrir(codigoArea); });
        }
        return true;
    };
}

void tarjeta(std::size_t i, const filesqlite::Registro& area) {
    const double f = fontsize;
    const double S = motor::screen::safeWidth();
    const double izquierda = propiedades::centerX - 0.45 * S;
    // Cards start 300 apart: the first at 40, the third at 640. The frame is 250 high around y +
    // 120, so the first spans 35 to 285 and the next begins at 335.
    const double y = kPrimeraTarjeta + kPasoTarjeta * static_cast<double>(i);
    const std::string n = std::to_string(i + 1);
    motor::Object g = motor::display::newGroup(vista.content());
    g.setId("tarjeta_area_" + n);
    motor::Object marco = icono::RectanguloRedondeadoGenerico(propiedades::centerX, y + 120, 0.9 * S, 250, 12, "ED5A34", g);
    marco.setFill(motor::Color{1, 1, 1, 1});
    button::botonInvisible(abrirTarjeta(area["CODIGO_AREA"]), propiedades::centerX, y + 120, 0.45 * S, 250, g,
                           "abrir_area_" + n);
    txt::textoAliIzquierda(area["DESCRIPCION_AREA"], izquierda + 0.5 * f, y + 20, 0.6 * f, g, "nombre_area_" + n,
                           propiedades::fuente_m, 0.7 * S, 0);
    icono::linea(izquierda + 0.5 * f, y + 90, izquierda + 0.9 * S - 0.5 * f, y + 90, g);
    txt::textoAliIzquierda("Habilidades: " + area["HABILIDADES_AREA"], izquierda + 0.5 * f, y + 115, 0.45 * f, g,
                           "habilidades_area_" + n, propiedades::fuente_r, 0.7 * S, 0);
    icono::icono_agregar_verde(izquierda + f, y + 195, 0.5 * f, g);
    txt::textoAliIzquierda("Añadir habilidades", izquierda + 1.6 * f, y + 180, 0.45 * f, g, "", propiedades::fuente_l,
                           0.6 * S, 0);
    // Made after the button that opens the card, which covers the same spot, so that the delete
    // icon lies on top.
    button::BtnGenericoRect(izquierda + 0.9 * S - 1.1 * f, y + 40, 1.1 * f, 1.1 * f, g, "icono_borrar", "borrar_area_" + n,
                            borrar(area["CODIGO_AREA"]));
}

void dibujarTarjetas() {
    filas = filesqlite::Ver_AreasPersona();
    for (std::size_t i = 0; i < filas.size(); ++i) tarjeta(i, filas[i]);
    // Room for all the cards plus a margin: three give 40 + 900 + 100 = 1040, and an empty list
    // 140.
    vista.setScrollHeight(kPrimeraTarjeta + kPasoTarjeta * static_cast<double>(filas.size()) + 100);
}

}  // namespace

// Only builds the request; borrar sends it and eliminado handles the reply.
PeticionServidor::Peticion peticionEliminar(const std::string& persona, const std::string& codigoArea) {
    const auto aviso = PeticionServidor::Aviso::conFrase("no se ha podido realizar la búsqueda");
    return {.ruta = "Persona/EliminarArea",
            .campos = {{"codigo_persona", persona, true}, {"codigo_area", codigoArea, true}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda"),
            .falloTransporte = aviso,
            // A reply that is not JSON is the route's failure: the same alert, and nothing changes.
            .noJson = aviso};
}

// An empty function is ignored, so abrirHabilidades always holds something callable and a card can
// call it without a check.
void registrarHabilidades(std::function<void(const std::string&)> abrir) {
    if (abrir) abrirHabilidades() = std::move(abrir);
}

// Also the way to refresh: eliminado and the checklist come back through here, and the worker's
// code and the rows are taken afresh.
void main() {
    codigoPersona = menu_trab_prin::returncodigo();
    filas.clear();
    motor::Object g = pantallaAreas.abrir();
    const double f = fontsize;
    motor::Object barra = M::fondoyBarra("Áreas desempeño", g);
    icono::icono_regresar(f, barra.y(), 0, g);
    button::botonInvisible(pantallaAreas.ir(fichaPerfil::fichaDePerfil), limites::left() + f, barra.y(), 5 * f, 2.3 * f, g,
                           "regresar");
    // A local copy for the lambda to capture, so the checklist gets the worker this screen was
    // opened for.
    const std::string persona = codigoPersona;
    button::BtnGenerico(limites::right() - f, barra.y(), 0.8, g, "icono_mas", "agregar_area",
                        pantallaAreas.ir([persona] {
                            AgregarAreas::main({[](const motor::Json& a) { AreaObrix = a; }, main}, contacto::AreaObrix,
                                               "editar_areas", persona);
                        }));
    const double arriba = barra.y() + barra.height() / 2;
    vista = M::scrollView(arriba, 0, 768, limites::bottom() - arriba, "lista_editar_areas");
    g.insert(vista.object());
    // The cards are drawn after the screen is up. The guard keeps a late timer from drawing into a
    // scroll view whose screen has been left.
    motor::timer::performWithDelay(200, pantallaAreas.mientrasVigente([](int) { dibujarTarjetas(); }));
}

void destroyInterface() {
    pantallaAreas.cerrar();
    filas.clear();
}

}  // namespace editar_areas
