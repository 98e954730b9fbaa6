/*
 * Draws the search frame over the opener, keeps its result list for later callers and gives one
 * destination to both the field and the first search, which runs with empty text. The close action
 * removes the results before the screen.
 */
#include "busquedaInstitucion.h"

#include "Controlador/Instituciones/CargarInstituciones.h"
#include "Vista/busqueda.h"
#include "Vista/pantalla.h"
#include "propiedades.h"

namespace busquedaInstitucion {
namespace {
pantalla::Pantalla pantallaBusqueda{"busquedaInstitucion"};
motor::widgets::ScrollView vista;
}  // namespace

void main(const std::string& origen, input::Ignorado, controlBotones::DestinoBusqueda destino) {
    controlBotones::origens = origen;
    motor::Object g = pantallaBusqueda.abrir();
    const busqueda::Marco m = busqueda::dibujarMarco(g, "Institución", controlBotones::alSoltar([] {
        CargarInstituciones::quitarResultados();
        destroyInterface();
    }));
    vista = m.lista;
    // The destination is passed without a move, because the next line still needs it and moves it.
    input::buscar_instituciones(propiedades::centerX, m.yCampo, m.anchoCampo, g, {}, {}, destino);
    CargarInstituciones::main("", std::move(destino));
}

void destroyInterface() { pantallaBusqueda.cerrar(); }

motor::widgets::ScrollView lista() { return pantallaBusqueda.visible() ? vista : motor::widgets::ScrollView{}; }

}  // namespace busquedaInstitucion
