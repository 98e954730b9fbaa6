// The return key of the older pickers' search fields.
#include "Controlador/Instituciones/CargarInstituciones.h"
#include "Controlador/Locaciones/CargarLocaciones.h"
#include "Controlador/controlBotones_busqueda.h"
#include "Controlador/controlImput.h"

namespace controlImput {

// The destination is captured by value because the key press comes after this call has returned.
// Phases other than "submitted" are ignored, so typing alone starts no search.
motor::native::InputListener BuscarLocaciones(int tipoLocacion, const controlBotones::DestinoBusqueda& destino) {
    return [tipoLocacion, destino](const motor::native::InputEvent& e) {
        if (e.phase != "submitted") return;
        // Cleared before the search starts, so that the removal cannot hit what the new search
        // draws.
        CargarLocaciones::quitarResultados();
        CargarLocaciones::main(e.text, tipoLocacion, destino);
    };
}

// Works like the place search, but the first argument is unused and no type reaches the search.
motor::native::InputListener BuscarInstituciones(input::Ignorado, const controlBotones::DestinoBusqueda& destino) {
    return [destino](const motor::native::InputEvent& e) {
        if (e.phase != "submitted") return;
        CargarInstituciones::quitarResultados();
        CargarInstituciones::main(e.text, destino);
    };
}

}  // namespace controlImput
