#pragma once
// "Habilidades": the skills of one area of work as a checklist, ticked where the worker has
// them, saved as a whole. It opens over the areas list, which its back arrow uncovers unchanged;
// a save refreshes the local summary of areas and skill counts and rebuilds the areas list.
#include <optional>
#include <string>
#include <vector>

#include "motor/codec/json.h"

namespace fichaHabilidades {

// Opens the screen over the current one for the area's code and loads its skills.
void fichaDatos(const std::string& codigoArea);
void destroyInterface();

// One skill of the loaded list: its name and its code as the server sent it (sent back as is).
struct Habilidad {
    std::string nombre;
    motor::Json codigo;
};

// The skills of a list reply, cut to the smaller of `tam` and the array; nullopt when the reply
// carries no count (or no array): nothing was loaded.
struct Lista {
    std::vector<Habilidad> habilidades;
    std::vector<bool> marcas;  // at first the worker's own, one per skill
};
std::optional<Lista> leerLista(const motor::Json& respuesta);

// The save's JSON array: one {I_ESTADO, I_CODIGO} per skill in list order.
std::string habilidadesPersona(const Lista& lista);

}  // namespace fichaHabilidades
