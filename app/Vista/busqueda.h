#pragma once
// What the older search pickers share: their frame (bar, back arrow, search bar picture, result
// list) and their result rows.
#include <string>
#include <vector>

#include <functional>

#include "PeticionServidor/PeticionServidor.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace busqueda {

struct Marco {
    motor::widgets::ScrollView lista;
    double yCampo = 0;      // the search field's centre, on the search bar
    double anchoCampo = 0;  // the safe width less 60 units
};

// Into the screen's group: the white background, the bar with the title, the back arrow carrying
// `regresar`, the search bar picture under the bar and the result list under it.
Marco dibujarMarco(motor::Object grupo, const std::string& titulo, motor::TouchListener regresar);

// One result row whose name's top edge is at y, in `resultados`: the house, the name, the "+" and
// the separator, with the touch area across the row. Returns where the next row's name starts.
double fila(motor::Object resultados, double y, const std::string& nombre, double tamano,
            motor::TouchListener alTocar, const std::string& id);
// A new group of results in the list's content (a dead handle when the list is gone).
motor::Object nuevosResultados(motor::widgets::ScrollView lista);

struct Resultado {
    std::string nombre;
    motor::TouchListener alTocar;
};
// The rows of a search into `resultados`, while it stands, "resultado_1" onwards; the list's
// content ends 350 units under the last row.
void listar(motor::widgets::ScrollView lista, motor::Object resultados, const std::vector<Resultado>& filas,
            double tamano);

// A search: a fresh results group in the list (kept in `resultados`, for the next search to
// remove), the request, then on a reply with a count above 0 the rows `filas` makes of it into
// that group; a count of 0 or none is the alert "No se han encontrado resultados".
using FilasDe = std::function<std::vector<Resultado>(const motor::Json& respuesta, motor::Object grupo)>;
void buscar(motor::widgets::ScrollView lista, motor::Object& resultados, const PeticionServidor::Peticion& peticion,
            FilasDe filas, double tamano);

}  // namespace busqueda
