#pragma once
// The two screens before the home for a worker who is not signed in: the welcome screen (logo,
// tagline, "Iniciar sesión" and "Registrarme") and the sign-in screen (e-mail, password, the
// recovery and sign-up links, and the sign-in that keeps the login and opens the home).
#include <string>

#include "Controlador/controlBotones.h"
#include "PeticionServidor/PeticionServidor.h"
#include "motor/scene/object.h"

namespace fichaInicioLogin {

// Each draws its screen in its own group, "fichaInicio" and "fichaLogin" (a copy of the same
// screen still up goes first).
void fichaInicio();
void fichaLogin();

// The listener of the controls that leave these screens: when the touch ends, leaves `grupo` for
// `siguiente` (pantalla::navegar); other phases do nothing.
motor::TouchListener redireccionLogin(motor::Object grupo, accionNavegacion siguiente);

// The sign-in request with the login as typed (Login/ConsultarLoginVidizuv): a refusal's
// `error_message`, or a reply naming no usable person code, is no sign-in.
PeticionServidor::Peticion peticionInicioSesion(const std::string& correo, const std::string& clave);
// What a sign-in that succeeded leaves, whatever became of its screen: the person code for the
// program and the home (from the sign-in), the login kept for the next start, the cached record
// of whoever signed in before dropped.
void entregarSesion(const PeticionServidor::Respuesta& r, const std::string& correo, const std::string& clave);

// What both screens start from: the full-screen picture, the logo and the product word.
void fondoComun(motor::Object grupo);

}  // namespace fichaInicioLogin
