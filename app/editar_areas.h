#pragma once
// The older areas list: the worker's areas as the local table AREAS_PERSONA holds them, each with
// its skill count and a delete icon, and a "+" to the older areas checklist. A card opens the
// skills of its area.
#include <functional>
#include <string>

#include "PeticionServidor/PeticionServidor.h"
#include "motor/codec/json.h"

namespace editar_areas {

// The summary the older checklist hands back after a save.
inline motor::Json AreaObrix;

void main();
// Removes the list and forgets its rows.
void destroyInterface();

// The deletion of an area as it is sent.
PeticionServidor::Peticion peticionEliminar(const std::string& codigoPersona, const std::string& codigoArea);

// What opens the skills of an area from a card (the live skills screen); until one is given, a
// plainly marked stand-in whose back arrow returns to this list.
void registrarHabilidades(std::function<void(const std::string& codigoArea)> abrir);

}  // namespace editar_areas
