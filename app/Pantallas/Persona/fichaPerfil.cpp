#include "Pantallas/Persona/fichaPerfil.h"

#include "menu_trab_prin/menu_trab_prin.h"
#include "pantalla_provisional.h"

namespace fichaPerfil {
// The profile sections arrive with the profile screens; until then a marked stand-in whose back
// arrow draws the home, as the hub's own does.
void fichaDePerfil() { pantalla_provisional::main("Mi perfil", [] { menu_trab_prin::main(); }); }
}  // namespace fichaPerfil
