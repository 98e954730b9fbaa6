#pragma once
// The older institution search: asks the server for the institutions whose name matches the typed
// text and lists them in capitals, each row handing its institution back to the form that
// opened the picker.
#include <string>
#include <vector>

#include "Controlador/controlBotones_busqueda.h"
#include "PeticionServidor/PeticionServidor.h"

namespace CargarInstituciones {

struct Institucion {
    std::string codigo;
    std::string nombre;  // with its ASCII letters raised; accented letters stay as they are
    bool operator==(const Institucion&) const = default;
};

std::vector<Institucion> filas(const motor::Json& respuesta);
PeticionServidor::Peticion peticion(const std::string& texto);
// The ASCII letters raised, every other byte kept.
std::string mayusculas(const std::string& texto);

void main(const std::string& texto, const controlBotones::DestinoBusqueda& destino);
void quitarResultados();

}  // namespace CargarInstituciones
