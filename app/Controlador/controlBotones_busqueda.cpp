/*
 * Routes a row picked in the older search pickers back to the form that asked for it. Both row
 * factories share the touch behaviour of seleccion and supply only what a release does: take the
 * picker down, work out the target label from origens (and func for places), and let entregar
 * write it. Origin and slot are read at the release, not when the row is built, so they must still
 * describe the opener at that moment. Registered labels live in one map shared by the forms.
 */
#include "Controlador/controlBotones_busqueda.h"

#include <map>

#include "Vista/button.h"
#include "busquedaInstitucion.h"
#include "busquedaLocalidad.h"
#include "propiedades.h"

namespace controlBotones {
namespace {

// Built on first use, so a label can be registered from any point of the program's start. Entries
// are not erased here: a label whose form has gone stays in the map until its name is registered
// again, which is why escribir tests alive() before writing.
std::map<std::string, motor::Object>& etiquetas() {
    static std::map<std::string, motor::Object> registradas;
    return registradas;
}

// Writes the pick into the label, only while it is on the scene.
void escribir(motor::Object etiqueta, const std::string& nombre, const std::string& codigo) {
    if (!etiqueta.alive()) return;
    etiqueta.setText(nombre);
    etiqueta.setProp("id", codigo);
}

void entregar(const std::optional<std::string>& cual, const DestinoBusqueda& destino, const std::string& nombre,
              const std::string& codigo) {
    // No value writes no label, an empty string means the opener's own label, and other text is
    // looked up in the map, where an unknown name is passed over silently. The hand-back below
    // runs in all three cases.
    if (cual) {
        if (cual->empty()) {
            escribir(destino.etiqueta, nombre, codigo);
        } else if (auto it = etiquetas().find(*cual); it != etiquetas().end()) {
            escribir(it->second, nombre, codigo);
            if (*cual == "registro_trab.text_actividad" && it->second.alive()) it->second.setFontSize(19);
        }
    }
    if (destino.alElegir) destino.alElegir(nombre, codigo);
}

motor::TouchListener seleccion(motor::widgets::ScrollView lista, std::function<void()> alSoltar) {
    return [lista, alSoltar = std::move(alSoltar), arrastrado = false](const motor::TouchEvent& e) mutable {
        if (e.phase == motor::Phase::Began) arrastrado = false;
        if (e.phase == motor::Phase::Moved && !arrastrado && button::superaUmbral(e)) {
            // Marks the gesture as a drag until the next Began, so focus is handed to the list
            // once and the release that ends the drag does not pick the row.
            arrastrado = true;
            propiedades::listenerKeyboard();
            lista.takeFocus(e);
            return true;
        }
        if (e.phase == motor::Phase::Ended && !arrastrado) {
            // A copy: the row that holds this listener goes with the picker.
            const auto hacer = alSoltar;
            hacer();
        }
        return true;
    };
}

}  // namespace

void registrarEtiqueta(const std::string& nombre, motor::Object etiqueta) { etiquetas()[nombre] = std::move(etiqueta); }

std::optional<std::string> etiquetaLocacion(const std::string& origen, int slot) {
    if (origen == "actualizar_datos") return "actualizar_datos.text_localidad";
    if (origen == "fichaEstudios.nuevosEstudios") return slot == 6 ? std::optional<std::string>("") : std::nullopt;
    static const char* const registro[] = {"text_localidad1", "text_barrio1", "text_localidad2", "text_barrio2",
                                           "text_ciudad1"};
    // Slots count from 1 and the array from 0, so slot 3 gives "registro_trab.text_localidad2".
    // Slot 5, the city, belongs to this form alone; the next origin stops at 4.
    if (origen == "registro_trab.tercerregistro" && slot >= 1 && slot <= 5)
        return std::string("registro_trab.") + registro[slot - 1];
    if (origen == "actualizar_ubicacion" && slot >= 1 && slot <= 4)
        return std::string("actualizar_ubicacion.") + registro[slot - 1];
    return std::nullopt;
}

std::optional<std::string> etiquetaInstitucion(const std::string& origen) {
    if (origen == "fichaEstudios.visualizacionEstudios") return "";
    if (origen == "registro_trab") return "registro_trab.text_actividad";
    return std::nullopt;
}

motor::TouchListener LocacionSeleccionada(motor::widgets::ScrollView lista, motor::Object resultados,
                                          const std::string& nombre, const std::string& codigo,
                                          DestinoBusqueda destino) {
    return seleccion(lista, [lista, resultados, nombre, codigo, destino]() mutable {
        IdLocacion = codigo;
        resultados.remove();
        busquedaLocalidad::destroyInterface();
        entregar(etiquetaLocacion(origens, func), destino, nombre, codigo);
    });
}

motor::TouchListener InstitucionSeleccionada(motor::widgets::ScrollView lista, motor::Object resultados,
                                             const std::string& nombre, const std::string& codigo,
                                             DestinoBusqueda destino) {
    return seleccion(lista, [resultados, nombre, codigo, destino]() mutable {
        resultados.remove();
        busquedaInstitucion::destroyInterface();
        entregar(etiquetaInstitucion(origens), destino, nombre, codigo);
    });
}

}  // namespace controlBotones
