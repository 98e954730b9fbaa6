/*
 * Turns typed text into a verdict without touching the screen: the birth-date rules parse a field
 * and answer with a label or an alert, while the page checks return the first refusal they meet.
 * None of these functions keeps state, and the current year comes in as an argument.
 */
#include "registro_trab/reglas.h"

#include <charconv>

namespace registro_trab {
namespace {

std::optional<long> numero(const std::string& t) {
    long v = 0;
    auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Takes the whole text or nothing: "12a" stops before the end and "" holds no digits, so both
    // give nullopt, as does a number too large for long.
    if (error != std::errc() || fin != t.data() + t.size() || t.empty()) return std::nullopt;
    return v;
}

// Day and month: 0, a value above the top or a text that is no number is refused; one digit is
// shown with its leading zero.
Juicio dosCifras(const std::string& texto, long tope, const char* alerta) {
    const auto v = numero(texto);
    if (!v || *v <= 0 || *v > tope) return {"", alerta};
    return {texto.size() == 1 ? "0" + texto : texto, std::nullopt};
}

}  // namespace

Juicio reglaDia(const std::string& texto) { return dosCifras(texto, 31, "El día ingresado no es válido"); }

Juicio reglaMes(const std::string& texto) { return dosCifras(texto, 12, "El mes ingresado no es válido"); }

Juicio reglaAnio(const std::string& texto, int anioActual) {
    const auto v = numero(texto);
    if (!v || *v < 1950) return {"", "La fecha debe ser mayor a 1950"};
    // Compares years alone: with anioActual 2024, 2006 gives 18 and passes, while 2007 gives 17
    // and is refused, as is a future year, whose difference is negative.
    if (anioActual - *v < 18) return {"", "Debes ser mayor de edad para poder registrarte en la plataforma"};
    return {texto, std::nullopt};
}

std::optional<std::string> revisarPagina1(const Pagina1& p) {
    if (p.contrasena.empty() || p.confirmacion.empty()) return "Existen campos vacios";
    // Comes before the e-mail and document checks, so a mismatch is reported even when those
    // fields are empty.
    if (p.contrasena != p.confirmacion) return "Las contraseñas no coinciden";
    if (p.correo.empty() || p.tipoDocumento.empty() || p.numero.empty()) return "Existen campos vacios";
    return std::nullopt;
}

std::optional<std::string> revisarPagina3(const Pagina3& p) {
    if (!p.principalElegida) return "Debes elegir la ubicación principal";
    if (!p.frecuenteElegida) return "Debes elegir la ubicación frecuente";
    if (!p.terminos) return "Debes aceptar términos y condiciones";
    if (p.actividad.empty()) return "Escoge a qué te dedicas";
    if (p.dia.empty() || p.mes.empty() || p.anio.empty()) return "El campo de la fecha de nacimiento es obligatorio.";
    if (p.perfil.empty()) return "El campo de descripción de perfil es obligatorio.";
    return std::nullopt;
}

std::string fechaNacimiento(const std::string& dia, const std::string& mes, const std::string& anio) {
    return anio + "-" + mes + "-" + dia;
}

}  // namespace registro_trab
