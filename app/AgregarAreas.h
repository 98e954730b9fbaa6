#pragma once
// The older areas checklist: every area of the platform with a tick, the worker's own ticked and
// fixed, saved as a whole. Opened by the older areas list and by the older sign-up, whose screen
// stays underneath.
#include <functional>
#include <string>

#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "motor/codec/json.h"

namespace AgregarAreas {

// The screen that opened the checklist, as far as the checklist needs it: where the saved areas'
// summary goes (its AreaObrix) and how it is opened again.
struct Llamador {
    std::function<void(const motor::Json& areas)> AreaObrix;
    accionNavegacion main;
};

// `nombre` is the opener's name: "editar_areas" (the checklist replaces the older list and
// returns to it) or another ("registro_trab": the checklist lies over it).
void main(const Llamador& llamador, const motor::Json& ignorado, const std::string& nombre,
          const std::string& codigoPersona);
void destroyInterface();

// The save as it is sent: the states (0 or 1) and the codes, each a JSON array in list order.
PeticionServidor::Peticion peticionGuardar(const std::string& codigoPersona, const std::vector<int>& estados,
                                           const motor::Json& codigos);

}  // namespace AgregarAreas
