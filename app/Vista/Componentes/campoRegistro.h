#pragma once
// The older forms' text input, drawn as a label: a frame (the image "Imagenes/fondo_registro.png")
// with an icon and a black label holding the placeholder or the value entered, and a native field
// kept off screen. Releasing the frame brings the field onto the label and gives it the keyboard
// (a drag beyond the threshold goes to the scroll view instead); while it is edited the label
// hides; when the editing ends the field goes back off screen and the label shows the placeholder
// when the field is empty, else the text after the field's own rule. The values a screen sends
// are the fields' texts, never the labels.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "motor/native/text_input.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace componente {

struct CampoRegistro {
    motor::Object marco;
    motor::Object etiqueta;
    motor::native::TextInput nativo;
    std::string placeholder;
    double x = 0, y = 0;  // where the field lies while edited (the label's place)
    bool secreto = false;  // the label shows one "*" per byte of the text
    // The field's rule once its editing ends on a text that is not empty: it writes the label
    // (mostrar) or refuses (an alert, then vaciar). None: the label shows the text.
    std::function<void(CampoRegistro&)> regla;
    // The rule also runs when the return key is pressed, empty text included (e-mail, password);
    // the end of the editing that follows then only puts the field away.
    bool reglaAlEnviar = false;
    // Besides bringing the field up, a release on the frame does this (a row that scrolls up).
    std::function<void()> alTocar;

    std::string texto() const { return nativo.text(); }
    // The label as the field's text shows it: the placeholder when empty, stars when secret.
    void mostrar();
    // The label alone shows `t` (the placeholder when empty).
    void mostrarTal(const std::string& t);
    // Whether the field hides what is typed (the eye of the password rows).
    void entradaSecreta(bool s);
    // The field is emptied and the placeholder comes back.
    void vaciar();

    bool juzgadoAlEnviar = false;
};
using Campo = std::shared_ptr<CampoRegistro>;

// The older forms were drawn for the whole content width: a row keeps 20 units clear of each
// visible edge, and a wide image is scaled down to that width.
double anchoFila(double deseado = 620);
double escalaAncho(double anchoImagen);

// One "*" per byte.
std::string asteriscos(const std::string& texto);

// A frame `ancho` wide and `alto` high (65 in the older forms) with its left edge at x and its
// centre at y in `padre`, the label `etiquetaInicial` (the placeholder once edited, unless it
// is given apart) starting `sangria` units from the left edge, and the field `id` of input type
// `tipoEntrada` ("default", "email", "number"); `multilinea` makes it a box. A single-line label
// keeps to one line inside the frame, `margenDerecho` short of its right edge (room for an eye).
// Drags on the frame go to the scroll view holding `padre`, where there is one.
Campo crearCampoRegistro(motor::Object padre, double x, double y, double ancho,
                         const std::string& etiquetaInicial, const std::string& id, const std::string& tipoEntrada,
                         bool secreto = false, double alto = 65, double sangria = 90, bool multilinea = false,
                         const std::optional<std::string>& placeholder = std::nullopt, double margenDerecho = 20);

}  // namespace componente
