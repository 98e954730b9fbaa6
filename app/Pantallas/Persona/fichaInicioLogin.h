#pragma once
// The two screens before the home for a worker who is not signed in: the welcome screen (logo,
// tagline, "Iniciar sesión" and "Registrarme") and the sign-in screen (e-mail, password, the
// recovery and sign-up links, and the sign-in that keeps the login and opens the home).
#include "Controlador/controlBotones.h"
#include "motor/scene/object.h"

namespace fichaInicioLogin {

// Each draws its screen in its own group, "fichaInicio" and "fichaLogin" (a copy of the same
// screen still up goes first).
void fichaInicio();
void fichaLogin();

// The listener of the controls that leave these screens: when the touch ends, leaves `grupo` for
// `siguiente` (pantalla::navegar); other phases do nothing.
motor::TouchListener redireccionLogin(motor::Object grupo, accionNavegacion siguiente);

// What both screens start from: the full-screen picture, the logo and the product word.
void fondoComun(motor::Object grupo);

}  // namespace fichaInicioLogin
