#pragma once
// The older skills checklist: the skills of one area in a table, each ticked where the worker has
// it, saved as a whole with the states as they arrived and as they stand. Its back arrow and its
// save lead to the older areas list.
#include <string>
#include <vector>

#include "PeticionServidor/PeticionServidor.h"

namespace habilidades {

void main(const std::string& codigoArea);
void destroyInterface();

// The skills of a list reply, with their states as the texts "true" and "false"; empty when the
// reply holds no count above 0.
struct Habilidad {
    motor::Json codigo;  // as the server sent it
    std::string nombre;
    std::string estado;  // "true" or "false"
};
std::vector<Habilidad> lista(const motor::Json& respuesta);
// "true" for a held skill (a JSON true or the text "true"), else "false".
std::string estadoDe(const motor::Json* valor);

// The save as it is sent: codes, the states as they arrived and the states as they stand, each a
// JSON array in list order.
PeticionServidor::Peticion peticionGuardar(const std::string& codigoPersona, const std::string& codigoArea,
                                           const std::vector<Habilidad>& habilidades,
                                           const std::vector<std::string>& estadoInicial);

}  // namespace habilidades
