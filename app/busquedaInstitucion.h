#pragma once
// The older institution picker: a search field over a result list, searched at once with the
// empty field; a picked row goes back to the form that opened it
// (Controlador/controlBotones_busqueda.h). It opens over the opener, which stays underneath.
#include <string>

#include "Controlador/controlBotones_busqueda.h"
#include "Vista/input.h"
#include "motor/widgets/scroll_view.h"

namespace busquedaInstitucion {

void main(const std::string& origen, input::Ignorado, controlBotones::DestinoBusqueda destino);
void destroyInterface();
motor::widgets::ScrollView lista();

}  // namespace busquedaInstitucion
