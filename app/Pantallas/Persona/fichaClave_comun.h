#pragma once
// What the three recovery screens share: the layout of their titles and buttons, and the code
// request, sent from the first screen and again from the second.
#include <functional>
#include <string>

#include "PeticionServidor/PeticionServidor.h"
#include "motor/scene/object.h"

namespace fichaClave::comun {

// A new drawing of a recovery screen: the white background in `g` (the screen's group).
void fondo(motor::Object g);

// A text field of the pair each of the first and third screens asks for.
struct Campo {
    std::string id;
    std::string placeholder;
    std::string variable;
};
// The two fields, 1.5 fontsize apart about the content's centre, `ancho` of the visible width
// wide; each variable starts empty.
void dosCampos(motor::Object g, const Campo& primero, const Campo& segundo, bool seguros, double ancho);

// The screen's title, centred, its top 1.3 fontsize under the visible top edge. Returns it.
motor::Object titulo(const std::string& texto, const char* fuente, motor::Object g);
// A text of the screen's body: centred, 0.85 of the safe width, dark grey, size code 3, its top at
// `arriba`. Returns it.
motor::Object linea(const std::string& texto, const char* fuente, double arriba, motor::Object g);
// The green action at 4.2 fontsize and the yellow "Volver" at 2.9 fontsize above the bottom edge;
// where that would reach up into the content (whose lowest edge is `debajoDe`), the pair starts
// just below the content instead.
void botones(motor::Object g, const std::string& id, const std::string& accion, motor::TouchListener alSoltar,
             motor::TouchListener volver,
             double debajoDe = 0);

// Login/RestaurarClave with the e-mail and the document, under the overlay; the handler gets only
// an accepted reply (flag true); the convention shows the refusal's `error` and nothing for a
// transport failure or a reply that is not JSON.
void pedirCodigo(const std::string& correo, const std::string& documento,
                 std::function<void(const PeticionServidor::Respuesta&)> aceptada);

// The drawn "Código enviado" dialog over the screen, in its group; the button's release runs
// `aceptar` with the dialog (the caller removes it, or the whole screen).
void dialogoCodigoEnviado(motor::Object g, std::function<void(motor::Object dialogo)> aceptar);

}  // namespace fichaClave::comun
