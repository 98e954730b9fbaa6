// The date checks of the identity editor and the terms flag.
#include "actualizar_datos/actualizar_datos.h"

#include "Vista/input.h"
#include "motor/codec/numbers.h"

namespace actualizar_datos {
namespace {

Regla diaOMes(const std::string& texto, long maximo, const char* alerta) {
    const auto v = input::enteroTecleado(texto);
    if (!v || *v == 0 || *v > maximo) return {false, "", alerta};
    if (texto.size() == 1) return {true, "0" + texto, ""};
    return {true, texto, ""};
}

}  // namespace

bool terminosPendientes(const std::string& bandera) {
    const auto n = motor::codec::numberFromText(bandera);
    return n && *n == 0;
}

Regla reglaDia(const std::string& texto) { return diaOMes(texto, 31, "El día ingresado no es válido"); }
Regla reglaMes(const std::string& texto) { return diaOMes(texto, 12, "El mes ingresado no es válido"); }

Regla reglaAnio(const std::string& texto, int anioInicio) {
    const auto v = input::enteroTecleado(texto);
    if (!v || *v < 1950) return {false, "", "La fecha debe ser mayor a 1950"};
    if (anioInicio - *v < 18) return {false, "", "Debes ser mayor de edad para poder registrarte en la plataforma"};
    return {true, texto, ""};
}

}  // namespace actualizar_datos
