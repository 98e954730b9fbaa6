#include "registroVidizuv.h"

#include "Pantallas/Persona/fichaInicioLogin.h"
#include "pantalla_provisional.h"

namespace registroVidizuv {

void primeraPantalla() { pantalla_provisional::main("Registro", fichaInicioLogin::fichaInicio); }

}  // namespace registroVidizuv
