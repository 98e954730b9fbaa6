#pragma once
// The two screens before the home for a worker who is not signed in: the welcome screen (logo,
// tagline, "Iniciar sesión" and "Registrarme") and the sign-in screen (e-mail, password, the
// recovery and sign-up links, and the sign-in that keeps the login and opens the home).
#include "Controlador/controlBotones.h"
#include "motor/scene/object.h"

namespace fichaInicioLogin {

// Each draws its screen in a new display group (a copy of the same screen still up goes first).
void fichaInicio();
void fichaLogin();

// The listener of the controls that leave these screens: when the touch ends, removes `grupo`
// and then opens `siguiente`; other phases do nothing.
motor::TouchListener redireccionLogin(motor::Object grupo, accionNavegacion siguiente);

// What both screens start from: the full-screen picture, the logo and the product word.
void fondoComun(motor::Object grupo);

// Whether each screen is the one shown (tests, automation).
bool inicioVisible();
bool loginVisible();

}  // namespace fichaInicioLogin
