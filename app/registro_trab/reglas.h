#pragma once
// The earlier sign-up's checks, apart from the screen so they can be read and tested on their own:
// what a field shows once its editing ends, and what "Siguiente" and "Finalizar" refuse first.
#include <optional>
#include <string>

namespace registro_trab {

// What a field's rule makes of a text that is not empty: the label to show, or a refusal (its
// alert, after which the field is emptied and the placeholder comes back).
struct Juicio {
    std::string etiqueta;
    std::optional<std::string> alerta;  // set: refused
    bool operator==(const Juicio&) const = default;
};

// The birth-date fields: one digit gets a leading zero; 0, and a day above 31 or a month above 12,
// are refused. The year must be 1950 or later and make the worker 18 by calendar years in
// `anioActual`.
Juicio reglaDia(const std::string& texto);
Juicio reglaMes(const std::string& texto);
Juicio reglaAnio(const std::string& texto, int anioActual);
// The profile text: more than 500 bytes is refused (the text stays in the box).
inline constexpr std::size_t kLargoPerfil = 500;
// The password of page 1 and of the recovery: 7 bytes or more.
inline constexpr std::size_t kLargoClave = 7;

struct Pagina1 {
    std::string correo, tipoDocumento, numero, contrasena, confirmacion;
};
// The first check of page 1 that fails, in the screen's order; nothing when all pass.
std::optional<std::string> revisarPagina1(const Pagina1& p);

struct Pagina3 {
    bool principalElegida = false;   // the main location has a longitude
    bool frecuenteElegida = false;
    bool terminos = false;           // the box is ticked
    std::string actividad;           // the occupation code
    std::string dia, mes, anio, perfil;
};
std::optional<std::string> revisarPagina3(const Pagina3& p);

// The birth date as sent: year, month and day as typed, joined by "-" ("1990-7-3").
std::string fechaNacimiento(const std::string& dia, const std::string& mes, const std::string& anio);

}  // namespace registro_trab
