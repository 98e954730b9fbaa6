#pragma once
// What the older profile's files share.
#include <string>

#include "Vista/pantalla.h"
#include "motor/widgets/scroll_view.h"

namespace contacto::estado {

inline pantalla::Pantalla pantallaContacto{"contacto"};
inline motor::widgets::ScrollView vista;
inline std::string codigoPersona;
inline std::string codigoRol;
inline motor::Object precio;  // the page's price line

// The price editor over the page.
void configurar_precio();

}  // namespace contacto::estado
