#pragma once
// "Experiencia": the jobs on the worker's profile, as the profile summary lists them, and the form
// that adds one with the immediate boss as reference. Entries are only added here; none is
// edited or deleted.
#include <optional>
#include <string>

#include "Pantallas/Persona/hojaDeVida/hojaDeVida.h"

namespace fichaExperiencia {

// The list, loaded from the server; its back arrow leads to the profile hub.
void visualizacionExperiencia();
// The add form; its back arrow and its save lead to the list again.
void nuevaExperiencia();
bool listaVisible();
bool formularioVisible();
// The form's industry tick. No request carries it: it stays on the form.
bool industria();

// What the form holds when "Guardar" is tapped.
struct Experiencia {
    std::string cargo;
    hojaDeVida::Fecha inicio, fin;
    std::string negocio, jefe, jefeEmail, jefeTelefono, ciudad, descripcion;
};
// The first check that fails, in the form's order, as its message; none when the entry can go.
std::optional<std::string> comprobar(const Experiencia& experiencia, int anioActual);

}  // namespace fichaExperiencia
