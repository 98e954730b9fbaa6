#pragma once
// The earlier sign-in screen: user and password drawn as labels, the eye that shows the password,
// the links to the earlier recovery and to the explainer (live 600 ms after drawing), and the
// sign-in that hands the worker to the home. No live screen opens it.
//
// One piece of it is live: the photo-refresh mark. While it is 1 the next drawing of the home
// downloads the worker's photo again; the home sets it to 0, a sign-out and this sign-in to 1.
#include <string>

#include "motor/scene/object.h"

namespace ingresar_trabajador {
extern int ingreso;

// Draws the sign-in in its group "ingresar_trabajador".
void main();
// Sends the sign-in with the fields' current texts.
void ConsultarLogin();
// Removes the sign-in (the links' listeners go with it).
void destroyInterface();

// The earlier screens' ground: the picture over the visible area, a touch on which takes the
// keyboard away; fondoInicio adds the logo and the product word on "Imagenes/background4.jpg".
void fondo(motor::Object grupo, const std::string& imagen);
void fondoInicio(motor::Object grupo);

}  // namespace ingresar_trabajador
