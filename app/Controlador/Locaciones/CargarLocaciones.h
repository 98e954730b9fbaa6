#pragma once
// The older place search: asks the server for the places of a type whose name matches the typed
// text and lists them, each row handing its place back to the form that opened the picker.
#include <string>
#include <vector>

#include "Controlador/controlBotones_busqueda.h"
#include "PeticionServidor/PeticionServidor.h"

namespace CargarLocaciones {

struct Locacion {
    std::string codigo;
    std::string nombre;
    bool operator==(const Locacion&) const = default;
};

// The rows of a reply, from the first to the `tam`-th; the place coded "11229" never shows.
std::vector<Locacion> filas(const motor::Json& respuesta);
// The request as it is sent: plain percent-encoded values.
PeticionServidor::Peticion peticion(const std::string& texto, int tipoLocacion);

// A fresh group of results in the picker's list, the search, then the rows.
void main(const std::string& texto, int tipoLocacion, const controlBotones::DestinoBusqueda& destino);
// Removes the rows of the last search.
void quitarResultados();

}  // namespace CargarLocaciones
