/*
 * Records who asked and for which slot, then draws a frame titled after the place type and ties
 * the search field to that type and destination. The close action removes the results before the
 * screen.
 */
#include "busquedaLocalidad.h"

#include "Controlador/Locaciones/CargarLocaciones.h"
#include "Vista/busqueda.h"
#include "Vista/pantalla.h"
#include "propiedades.h"

namespace busquedaLocalidad {
namespace {
pantalla::Pantalla pantallaBusqueda{"busquedaLocalidad"};
motor::widgets::ScrollView vista;
}  // namespace

std::string titulo(int tipoLocacion) {
    static const char* const titulos[] = {"Barrio", "Ciudad", "Departamento", "Provincia", "Pais", "Localidad"};
    // The range test comes before the index, so 0 or 7 gives "" and 6 reads titulos[5].
    return tipoLocacion >= 1 && tipoLocacion <= 6 ? titulos[tipoLocacion - 1] : "";
}

void main(int tipoLocacion, const std::string& origen, int slot, input::Ignorado,
          controlBotones::DestinoBusqueda destino) {
    // Origin and slot are shared by the pickers, so each opening overwrites the previous ones.
    controlBotones::origens = origen;
    controlBotones::func = slot;
    motor::Object g = pantallaBusqueda.abrir();
    const busqueda::Marco m = busqueda::dibujarMarco(g, titulo(tipoLocacion), controlBotones::alSoltar([] {
        CargarLocaciones::quitarResultados();
        destroyInterface();
    }));
    vista = m.lista;
    input::buscar_locaciones(propiedades::centerX, m.yCampo, m.anchoCampo, g, {}, tipoLocacion, std::move(destino));
}

void destroyInterface() { pantallaBusqueda.cerrar(); }

motor::widgets::ScrollView lista() { return pantallaBusqueda.visible() ? vista : motor::widgets::ScrollView{}; }

}  // namespace busquedaLocalidad
