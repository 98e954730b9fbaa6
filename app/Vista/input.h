#pragma once
// The form text inputs. Each control is given the name of a form variable (valoresFormulario) and
// writes its value there as the worker edits; the screen's saving code reads it by that name. The
// controls never hand the value back themselves.
//
// parent is the group that holds a control, or a scroll view (its own object or its content: a
// control given the view's object goes into its content, so it moves with the list). Drags of
// more than button::umbralArrastre go to the scroll view that holds the control, when there is one.
#include <optional>
#include <string>

#include "Vista/destino.h"
#include "motor/native/text_input.h"
#include "motor/scene/object.h"

namespace input {

// An argument the controls take in their place in the list and do not use.
struct Ignorado {
    Ignorado() = default;
    template <typename T>
    Ignorado(const T&) {}  // NOLINT: anything may be passed in its place
};

// The drawn single-line field: a faint frame that shows the placeholder or the value in grey; a
// release on it opens the native field over it, with a full-screen blocker on top of everything
// that ends the editing when touched. Writes the initial value at build, then the native field's
// text on every input event. A secure field shows one "*" per character and an eye that shows the
// text while pressed. width: none is 0.9 of the visible width. scroll: the scroll view that takes
// vertical drags; none means the one that holds parent. Returns the control's group.
motor::Object textField(motor::Object parent, double x, double y, const std::string& id,
                        const std::string& placeholder, const std::optional<std::string>& inputType,
                        const std::string& varName, const std::optional<std::string>& initial = std::nullopt,
                        bool isSecure = false, std::optional<double> width = std::nullopt, Ignorado = {},
                        motor::Object scroll = {});

// Writes `texto` into a field built by textField (its returned group) as if the worker had typed
// it: the native field, the form variable and what the frame shows; "" brings the placeholder
// back. False when `campo` is no live field.
bool ponerTexto(motor::Object campo, const std::string& texto);

// The multi-line box: a white frame with the shown text (text-factory codes) that a touch opens at
// once. Writes the initial value at build, then the box's text on every input event. Returns the
// control's group.
motor::Object textFieldBox(motor::Object parent, double x, double y, double height, double width,
                           std::optional<double> sizeCode, const std::optional<std::string>& colour,
                           const std::optional<std::string>& fontCode, Ignorado, const std::string& id,
                           const std::string& placeholder, const std::optional<std::string>& inputType,
                           const std::string& varName, const std::optional<std::string>& initial = std::nullopt);
// The box's native font size for a size code (its own table, not the text factory's).
double tamanoCaja(std::optional<double> sizeCode);

// A row of one-digit code boxes on y, centred on the screen, the first box focused at once. Each
// typed digit moves on to the next box; the variable holds the digits joined in order. A touch
// on any box removes the variable and starts again from the first box. Returns the row's group.
motor::Object textFieldPassword(motor::Object parent, double y, const std::string& varName, bool masked = false,
                                int digits = 4);

// The tap-to-edit line: shows the variable's value (or the placeholder when it holds none or "");
// a release opens a native field over it for the time of the editing; a non-empty entry goes onto
// the line and into the variable. unit is the line's height. The line's text is returned and
// kept under labelName (see linea).
motor::Object input_texto(double x, double y, double unit, motor::Object parent, const std::string& labelName,
                          const std::string& varName, const std::string& placeholder, Ignorado = {});
// The text of the last tap-to-edit line built under that name, or a null Object.
motor::Object linea(const std::string& labelName);

// Inputs with a length limit that no screen places. Each returns its native input.
motor::native::TextField inputDireccion(double x, double y, double unit, motor::Object parent, const std::string& id,
                                        const std::string& varName, const std::string& initial = "");
motor::native::TextBox input_observaciones(double x, double y, double unit, motor::Object parent, Ignorado,
                                           const std::string& varName, const std::string& initial = "");

// What the inputs and their listener factories share with the rest of the toolkit.
using vista::destino;
using vista::receptorDeArrastre;
// Characters of a UTF-8 text (not bytes): what a secure field masks and the limits count.
std::size_t caracteres(const std::string& texto);
// One "*" per character.
std::string enmascarar(const std::string& texto);
// The first character of a UTF-8 text, whole ("" for "").
std::string primerCaracter(const std::string& texto);
// A whole number typed on the numeric keyboard (1 to 9 digits and nothing else); anything else
// has no value.
std::optional<long> enteroTecleado(const std::string& texto);

}  // namespace input

namespace controlBotones {
struct DestinoBusqueda;
}

namespace input {
// The search fields of the older pickers: a single-line native field width wide and 40 units
// high, black "Ubuntu-L" text on no background, whose return key runs the place or institution
// search with its text (controlImput::BuscarLocaciones, BuscarInstituciones). No form variable.
motor::native::TextField buscar_locaciones(double x, double y, double width, motor::Object parent, Ignorado,
                                           int tipoLocacion, const controlBotones::DestinoBusqueda& destino);
motor::native::TextField buscar_instituciones(double x, double y, double width, motor::Object parent, Ignorado,
                                              Ignorado, const controlBotones::DestinoBusqueda& destino);
}  // namespace input
