#pragma once
// "Medio de transporte": the means of transport the worker uses to reach work, each a tile that
// is ticked or not, with a few details of it, loaded from the server and saved in one request
// before the profile opens again.
#include <string>
#include <vector>

#include "Controlador/controlBotones.h"
#include "motor/scene/object.h"

namespace fichaTransporte {

// A detail field of a means of transport: its placeholder and the form variable it writes.
struct DetalleTransporte {
    const char* placeholder;
    const char* variable;
};

struct OpcionTransporte {
    int CODIGO;
    const char* etiqueta;
    std::vector<DetalleTransporte> detalles;  // at most three, in the order they are sent
};

// The four means of transport, in the order of the tiles.
const std::vector<OpcionTransporte>& OpcionesTransporte();

// The JSON text sent as `arregloTransporte`: one object per selected code, in the order of the
// options (CODIGO, ADICIONAL, ADICIONAL2, ADICIONAL3), each text read from its form variable and
// one blank for a text the option does not have. Codes that are no option are left out.
std::string arregloTransporte(const std::vector<int>& seleccionados);

void visualizarTransporte();

// The touch handler of the screen's controls that lead elsewhere: a drag beyond the threshold
// goes to the screen's scroll view; a release removes `grupo` and runs `accion`.
motor::TouchListener redireccionTransporte(motor::Object grupo, accionNavegacion accion);

}  // namespace fichaTransporte
