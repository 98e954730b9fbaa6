#pragma once
// "Idiomas": the worker's languages, each with a level, an optional international certificate
// and a recording of their voice reading the text the server gives for that language. The list
// refreshes the local lookup tables IDIOMAS and NIVELES from which the form builds its
// drop-downs; the form saves the language and then uploads the recording.
#include <functional>
#include <optional>
#include <string>

#include "Controlador/controlBotones.h"
#include "Vista/Componentes/opcion.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace fichaIdiomas {

void visualizacionIdiomas();
void nuevoIdioma();

// The form's language drop-down: a box with the placeholder and a turned arrow; a release opens
// the option rows under it, a release on a row shows its name, writes its id into `respuesta2`,
// closes the list and runs `alElegir` with the id. Drags beyond the threshold go to `scroll`.
motor::Object crearcombo2(const componente::Opciones& opciones, double x, double y, const std::string& placeholder,
                          double ancho, motor::widgets::ScrollView scroll,
                          std::function<void(const std::string& id)> alElegir);

// The touch handler of both screens' controls that lead elsewhere: a drag beyond the threshold
// goes to the screen's scroll view; a release removes `grupo` and runs `accion`.
motor::TouchListener redireccionIdioma(motor::Object grupo, accionNavegacion accion);

// The recording's file for a language: "Grabacion" + person code + "-" + language code, ".aif"
// on iOS and ".wav" on Android; and the name it is uploaded under, ending in ".mp3". Both are ""
// when either code is not plain digits: a code from outside never shapes a file name.
std::string archivoGrabacion(const std::string& codigoPersona, const std::string& codigoIdioma);
std::string nombreEnvioGrabacion(const std::string& codigoPersona, const std::string& codigoIdioma);

}  // namespace fichaIdiomas
