#pragma once
// The older search pickers' shared context and their result rows' listeners. One picker is open
// at a time: the form that opened it (`origens`) and, for places, which of its fields takes the
// pick (`func`). A picked row closes the picker and writes its name and code into the label the
// origin and slot name, only while that label exists; the opener may also take the pick itself.
#include <functional>
#include <optional>
#include <string>

#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace controlBotones {

// What the opener hands a picker: its own label (the name goes into its text, the code into its
// "id" property) and, when it keeps the choice elsewhere, its own hand-back.
struct DestinoBusqueda {
    motor::Object etiqueta{};
    std::function<void(const std::string& nombre, const std::string& codigo)> alElegir{};
};

inline std::string origens;
inline int func = 0;
inline std::string IdLocacion;  // the code of the place picked last

// A form's label that a pick may be written into, named "<module>.<label>"
// ("registro_trab.text_localidad1"), registered when the form draws it.
void registrarEtiqueta(const std::string& nombre, motor::Object etiqueta);

// The label a pick goes to: "" for the opener's own target label, else a registered name;
// nothing when the origin (and slot) write nowhere.
std::optional<std::string> etiquetaLocacion(const std::string& origen, int slot);
std::optional<std::string> etiquetaInstitucion(const std::string& origen);

// The listeners of a result row: a vertical drag beyond the threshold goes to the list and hides
// the keyboard; a release closes the picker and hands the row back.
motor::TouchListener LocacionSeleccionada(motor::widgets::ScrollView lista, motor::Object resultados,
                                          const std::string& nombre, const std::string& codigo,
                                          DestinoBusqueda destino);
motor::TouchListener InstitucionSeleccionada(motor::widgets::ScrollView lista, motor::Object resultados,
                                             const std::string& nombre, const std::string& codigo,
                                             DestinoBusqueda destino);

}  // namespace controlBotones
