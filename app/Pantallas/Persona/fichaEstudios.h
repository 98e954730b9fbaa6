#pragma once
// "Estudios": the studies on the worker's profile, as the profile summary lists them, and the
// form that adds one. Studies are only added here; none is edited or deleted.
#include <optional>
#include <string>

#include "Pantallas/Persona/hojaDeVida/hojaDeVida.h"
#include "Vista/Componentes/opcion.h"
#include "motor/scene/object.h"

namespace fichaEstudios {

// The list, loaded from the server; its back arrow leads to the profile hub.
void visualizacionEstudios();
// The add form; its back arrow and its save lead to the list again.
void nuevosEstudios();
bool listaVisible();
bool formularioVisible();

// The ten study levels in the order offered (no code "9").
const componente::Opciones& nivel_escolaridad();
// The form's own level drop-down at (x, y) in `parent` (the form's scroll view): each form builds
// its own, whatever other drop-downs have shown before. The chosen code is in nivelElegido().
motor::Object crearcombo(double x, double y, double ancho, motor::Object parent);
std::optional<std::string> nivelElegido();

// What the form holds when "Guardar" is tapped.
struct Estudio {
    std::string titulo, institucion, ciudad;
    hojaDeVida::Fecha inicio, fin;
    std::optional<std::string> nivel;
    std::string descripcion;
};
// The first check that fails, in the form's order, as its message; none when the study can go.
std::optional<std::string> comprobar(const Estudio& estudio, int anioActual);

}  // namespace fichaEstudios
