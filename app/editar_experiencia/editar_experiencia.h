#pragma once
// The older experience and studies editor, "Experiencia y estudios": the worker's experience and
// studies as the older scripts list them, each row with its delete icon, and the two add forms
// ("Estudios", "Experiencia") that open over the lists in the same scroll view. Its back arrow
// leads to the profile hub.
#include <optional>
#include <string>
#include <vector>

#include "PeticionServidor/PeticionServidor.h"

namespace editar_experiencia {

void main();
void destroyInterface();

// ---- the rules of the forms (pure) ----

// A date box when its editing ends: what the label shows, whether the box is emptied, and the
// alert (none when the entry stands).
struct ReglaFecha {
    std::string etiqueta;
    bool vaciar = false;
    std::string alerta;
    bool operator==(const ReglaFecha&) const = default;
};
ReglaFecha reglaDia(const std::string& texto);
ReglaFecha reglaMes(const std::string& texto);
ReglaFecha reglaAnio(const std::string& texto);
// day, month and year as their labels show them joined by "-" ("05-03-1970"); nothing while one
// of them still shows its placeholder.
std::optional<std::string> textoFecha(const std::string& dia, const std::string& mes, const std::string& anio);
// The app's start-up date, day-month-year without leading zeros ("5-3-1970").
std::string fechaInicioApp();

// The study levels of the drop-down, id and name, in order.
const std::vector<std::pair<std::string, std::string>>& niveles();

struct Estudio {
    std::string nivel;          // level id, "" when none is chosen
    std::string institucion;    // institution id, "" when none is chosen
    std::string titulo;
    std::optional<std::string> inicio, fin;  // date texts
    bool estudiaAqui = false;
};
struct Experiencia {
    std::string cargo, negocio, jefe, telefono;
    std::optional<std::string> inicio, fin;
    bool trabajaAqui = false;
};
// Whether a form may be sent: every required field holds a value (the alert otherwise is
// "Existen campos vacíos").
bool completo(const Estudio& e);
bool completo(const Experiencia& e);

// The requests as they are sent.
PeticionServidor::Peticion peticionEstudios(const std::string& codigoPersona);
PeticionServidor::Peticion peticionExperiencia(const std::string& codigoRol);
PeticionServidor::Peticion peticionEliminarEstudio(const std::string& codigo);
PeticionServidor::Peticion peticionEliminarExperiencia(const std::string& codigo);
PeticionServidor::Peticion peticionAgregarEstudio(const std::string& codigoPersona, const Estudio& e);
PeticionServidor::Peticion peticionAgregarExperiencia(const std::string& codigoRol, const Experiencia& e);

// The rows of the list replies: studies from the first to the tam-th position, experience from
// the first to the 20th; a position without its code is left out.
struct Fila {
    std::string codigo;
    std::string linea1, linea2;
    bool operator==(const Fila&) const = default;
};
std::vector<Fila> filasEstudios(const motor::Json& respuesta);
std::vector<Fila> filasExperiencia(const motor::Json& respuesta);

}  // namespace editar_experiencia
