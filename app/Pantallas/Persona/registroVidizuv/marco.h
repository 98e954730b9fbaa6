#pragma once
// What the sign-up's steps share: the frame of a step (title bar "Registro", the scroll view, the
// step dots, the heading and its text, "Siguiente" fixed under the list) and the sending of a
// page of the registration with the way its reply is judged.
#include <functional>
#include <string>
#include <vector>

#include "PeticionServidor/PeticionServidor.h"
#include "Vista/pantalla.h"
#include "motor/scene/object.h"
#include "motor/widgets/scroll_view.h"

namespace registroVidizuv::marco {

struct Paso {
    motor::Object grupo;
    motor::widgets::ScrollView scroll;
    double y = 0;      // where the step's own content begins in the scroll view
    double ancho = 0;  // the fields' width
};

// Opens the screen with step `numero` of 3 drawn; "Siguiente" runs `siguiente` on release.
Paso abrir(pantalla::Pantalla& pantalla, int numero, const std::string& titulo, const std::string& texto,
           std::function<void()> siguiente);

// The validation alert: empty title, the message, "Aceptar".
void avisar(const std::string& mensaje);

// Sends one page (style: a `flag` of false refuses, with the reply's `error`). A refusal without
// a text of its own gets the canned alert; `aceptada` runs for any other decoded reply that
// `utilizable` (when given) finds usable.
void enviarPagina(motor::log::Literal ruta, std::vector<PeticionServidor::Campo> campos, const std::string& tituloSinConexion,
                  std::function<void(const motor::Json&)> aceptada,
                  std::function<bool(const motor::Json&)> utilizable = {});

}  // namespace registroVidizuv::marco
