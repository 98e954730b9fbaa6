// The search fields of the older pickers.
#include "Controlador/controlBotones_busqueda.h"
#include "Controlador/controlImput.h"
#include "Vista/destino.h"
#include "Vista/input.h"
#include "propiedades_fuentes.h"

namespace input {
namespace {
// Both search fields are built here and differ only in the listener and the id they pass. The
// parent goes through vista::destino first, so a field given a scroll view's own object lands in
// its content and moves with the list.
motor::native::TextField campoBusqueda(double x, double y, double width, motor::Object parent,
                                       motor::native::InputListener alEscribir, const std::string& id) {
    motor::native::TextField campo = motor::native::newTextField(vista::destino(parent), x, y, width, 40);
    campo.setId(id);
    campo.setFont(propiedades::fuente_l);
    campo.setTextColor(0, 0, 0);
    campo.setHasBackground(false);
    campo.setListener(std::move(alEscribir));
    return campo;
}
}  // namespace

motor::native::TextField buscar_locaciones(double x, double y, double width, motor::Object parent, Ignorado,
                                           int tipoLocacion, const controlBotones::DestinoBusqueda& destino) {
    // The kind of place goes only to the listener; the field itself looks the same for every
    // tipoLocacion.
    return campoBusqueda(x, y, width, parent, controlImput::BuscarLocaciones(tipoLocacion, destino), "buscar_locaciones");
}

motor::native::TextField buscar_instituciones(double x, double y, double width, motor::Object parent, Ignorado,
                                              Ignorado, const controlBotones::DestinoBusqueda& destino) {
    // Neither ignored argument is forwarded: the empty braces fill the listener factory's first
    // parameter.
    return campoBusqueda(x, y, width, parent, controlImput::BuscarInstituciones({}, destino), "buscar_instituciones");
}

}  // namespace input
