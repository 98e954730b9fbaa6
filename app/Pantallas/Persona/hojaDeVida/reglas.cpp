// The date checks shared by the studies and work-experience forms.
#include "Pantallas/Persona/hojaDeVida/hojaDeVida.h"
#include "motor/time/clock.h"

namespace hojaDeVida {
namespace {

// Signs, blanks and the empty text are refused, so the number conversions below never meet a text
// they would throw on.
bool soloDigitos(const std::string& t) {
    if (t.empty()) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

// Within the bound when it is a number of at most `maximo`; a text that is no number is not.
bool hasta(const std::string& t, long maximo) {
    // Nine digits at most, since 999999999 fits even a 32-bit long; a longer run of digits would
    // make stol throw. The digit test must come first for the same reason.
    if (!soloDigitos(t) || t.size() > 9) return false;
    return std::stol(t) <= maximo;
}

// Exactly four digits, from 1950 up to `maximo` inclusive. Without a maximum, any year to 9999
// passes.
bool anioValido(const std::string& t, std::optional<int> maximo) {
    if (t.size() != 4 || !soloDigitos(t)) return false;
    const int anio = std::stoi(t);
    return anio >= 1950 && (!maximo || anio <= *maximo);
}

// The messages for one date, filled by position: the three for empty fields first, then the three
// for invalid values. Reordering the members would mix up the texts.
struct Textos {
    const char* diaVacio;
    const char* mesVacio;
    const char* anioVacio;
    const char* dia;
    const char* mes;
    const char* anio;
};

// All three fields are tested for emptiness before any value is judged: day "40" with an empty
// month reports the month.
std::optional<std::string> comprobarFecha(const Fecha& f, const Textos& t, std::optional<int> anioMaximo) {
    if (f.dia.empty()) return t.diaVacio;
    if (f.mes.empty()) return t.mesVacio;
    if (f.anio.empty()) return t.anioVacio;
    if (!hasta(f.dia, 31)) return t.dia;
    if (!hasta(f.mes, 12)) return t.mes;
    if (!anioValido(f.anio, anioMaximo)) return t.anio;
    return std::nullopt;
}

}  // namespace

// The end date is looked at only once the start date has passed, so one message comes back at a
// time.
std::optional<std::string> comprobarFechas(const Fecha& inicio, const Fecha& fin, int anioActual) {
    static const Textos kInicio{"El campo de día de fecha de inicio se encuentra vacío.",
                                "El campo de mes de fecha de inicio se encuentra vacío.",
                                "El campo de año de fecha de inicio se encuentra vacío.",
                                "Debes indicar un día de fecha de inicio valido.",
                                "Debes indicar un mes de fecha de inicio valido.",
                                "Debes indicar un año de fecha de inicio valido."};
    static const Textos kFin{"El campo de día de fecha final se encuentra vacío.",
                             "El campo de mes de fecha final se encuentra vacío.",
                             "El campo de año de fecha final se encuentra vacío.",
                             "Debes indicar un día de fecha final valido.",
                             "Debes indicar un mes de fecha final valido.",
                             "Debes indicar un año de fecha final valido."};
    // Only the start is bound to the current year; an end date may lie in the future.
    if (auto error = comprobarFecha(inicio, kInicio, anioActual)) return error;
    return comprobarFecha(fin, kFin, std::nullopt);
}

std::string oBlanco(const std::string& texto) { return texto.empty() ? " " : texto; }

// The parts go as typed, without padding: 7, 3 and 2015 give 7/3/2015.
std::string fechaEnviada(const Fecha& f) { return f.dia + "/" + f.mes + "/" + f.anio; }

int anioActual() { return motor::clock::now().year; }

}  // namespace hojaDeVida
