#pragma once
// The tour's detail pages: one picture (and for "Perfil" and "Horarios" a text) under a title
// bar with the page's name; a release anywhere on it returns to the tour.
#include <string>

namespace Onboarding {

// name: "Perfil", "Notificaciones", "Emergencia", "Ofertas", "Horarios" or "Turnos"; any other
// name draws the bar and nothing else.
void main(const std::string& nombre);

}  // namespace Onboarding
