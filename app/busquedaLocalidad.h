#pragma once
// The older place picker: a search field over a result list. It searches when the worker submits
// a text; a picked row goes back to the form that opened it (Controlador/controlBotones_busqueda.h).
// It opens over the opener, which stays underneath.
#include <string>

#include "Controlador/controlBotones_busqueda.h"
#include "Vista/input.h"
#include "motor/widgets/scroll_view.h"

namespace busquedaLocalidad {

// The picker's title for a place type, 1 "Barrio" to 6 "Localidad"; "" for another type.
std::string titulo(int tipoLocacion);

// Records the origin and slot and draws the picker.
void main(int tipoLocacion, const std::string& origen, int slot, input::Ignorado,
          controlBotones::DestinoBusqueda destino);
void destroyInterface();
// The picker's result list (a null handle when the picker is not shown).
motor::widgets::ScrollView lista();

}  // namespace busquedaLocalidad
