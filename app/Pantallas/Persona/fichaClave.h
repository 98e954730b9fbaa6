#pragma once
// The password recovery, three screens on a white background: the worker gives the e-mail and
// the identity document and asks for a code that the server e-mails; types the six-digit code;
// types the new password twice and sends it with the code, and the server's reply decides. It
// starts at the sign-in screen's "¿Olvidaste tu contraseña?" and ends on the sign-in screen.
// Nothing of it is stored on the device: the e-mail, document, person code and typed code travel
// in the screens' arguments and form variables.
#include <optional>
#include <string>

#include "Controlador/controlBotones.h"
#include "motor/scene/object.h"

namespace fichaClave {

// The first screen: e-mail and document, "Solicitar código", "Volver" to the sign-in screen.
void RestaurarClave();
// The second screen: the six code boxes, the resend link, "Validar código", "Volver" to the first.
void fichaValidacion(const std::string& correo, const std::string& documento, const std::string& codigoPersona);
// The third screen: the new password twice, "Cambiar contraseña", "Volver" to the first.
void fichaIngresoClave(const std::string& codigoPersona, const std::string& codigo);

// The listener of the "Volver" buttons: when the touch ends, removes `grupo` and opens `destino`.
motor::TouchListener redireccionClave(motor::Object grupo, accionNavegacion destino);

// The third screen's checks of the new password, in their order: the message of the first that
// fails, or none when the password may be sent. Characters are counted, not bytes.
std::optional<std::string> revisarClave(const std::string& clave, const std::string& confirmacion);

// The code the second screen hands on: the six digits typed, as text (a leading zero stays); none
// when the worker typed nothing since the screen opened (""), or fewer than six digits (also after
// a tap cleared the boxes), as the two messages of "Validar código" tell apart.
enum class EstadoCodigo { Vacio, Incompleto, Completo };
EstadoCodigo estadoCodigo(const std::optional<std::string>& tecleado);

}  // namespace fichaClave
