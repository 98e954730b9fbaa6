// The forms' date rules and checks, the requests and the rows of the list replies.
#include "PeticionServidor/lectura.h"
#include "Vista/input.h"
#include "editar_experiencia/editar_experiencia.h"
#include "motor/time/clock.h"

namespace editar_experiencia {
namespace {

// Day and month: 0 empties the box, above the bound keeps it, both with the alert; one digit
// shows with a leading "0".
ReglaFecha diaOMes(const std::string& t, const char* placeholder, long maximo, const char* alerta) {
    // A box left empty is no mistake: it shows its placeholder and raises no alert.
    if (t.empty()) return {placeholder, false, ""};
    const auto v = input::enteroTecleado(t);
    if (v && *v == 0) return {placeholder, true, alerta};
    // For a day, "45" shows "Día" again with the alert. As `textoFecha` takes that label for a
    // missing part, the refused number cannot reach a request.
    if (!v || *v > maximo) return {placeholder, false, alerta};
    // "7" becomes "07", while "12" stays as typed.
    return {t.size() == 1 ? "0" + t : t, false, ""};
}

// Shared form of the two list requests; they differ in the action and in the code they search by.
PeticionServidor::Peticion lista(motor::log::Literal accion, std::vector<PeticionServidor::Campo> campos) {
    return {.ruta = accion,
            .campos = std::move(campos),
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .script = "/selectpersonas.php",
            .valoresPlanos = true,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda", "Registro")};
}

// Shared form of the two deletions: a single field with the entry's code, sent to the same script
// as the lists.
PeticionServidor::Peticion eliminar(motor::log::Literal accion, const char* campo, const std::string& codigo) {
    return {.ruta = accion,
            .campos = {{campo, codigo, true}},
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .script = "/selectpersonas.php",
            .valoresPlanos = true,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la búsqueda"),
            .falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido realizar la búsqueda")};
}

// Shared form of the two add requests. They go to a different script and also carry a message for
// a reply that is not JSON.
PeticionServidor::Peticion agregar(motor::log::Literal accion, std::vector<PeticionServidor::Campo> campos) {
    return {.ruta = accion,
            .campos = std::move(campos),
            .estilo = PeticionServidor::Estilo::CualquierJson,
            .script = "/ingresarDatospersona.php",
            .valoresPlanos = true,
            .sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido realizar la actualización", "Registro"),
            .falloTransporte = PeticionServidor::Aviso::conFrase("No se ha podido realizar la actualización"),
            .noJson = PeticionServidor::Aviso::conTexto("No ha sido posible realizar la actualización, intentalo nuevamente")};
}

// An empty optional text goes as one blank, as the profile's entries have it.
std::string opcional(const std::string& t) { return t.empty() ? " " : t; }

}  // namespace

// The bound is 31 whatever the month, as each box is judged alone.
ReglaFecha reglaDia(const std::string& t) { return diaOMes(t, "Día", 31, "El día ingresado no es válido"); }
ReglaFecha reglaMes(const std::string& t) { return diaOMes(t, "Mes", 12, "El mes ingresado no es válido"); }

ReglaFecha reglaAnio(const std::string& t) {
    if (t.empty()) return {"Año", false, ""};
    const auto v = input::enteroTecleado(t);
    // 1950 itself passes. 1949, or text that gives no number, empties the box and raises the
    // alert.
    if (!v || *v < 1950) return {"Año", true, "La fecha debe ser mayor a 1950"};
    return {t, false, ""};
}

std::optional<std::string> textoFecha(const std::string& dia, const std::string& mes, const std::string& anio) {
    // A label still showing its placeholder counts as not filled in. These three words must match
    // those in the rules above and in the boxes the form creates, or a placeholder would be sent
    // as part of a date.
    if (dia.empty() || dia == "Día" || mes.empty() || mes == "Mes" || anio.empty() || anio == "Año") return std::nullopt;
    return dia + "-" + mes + "-" + anio;
}

// Day and month are not padded: day 7 of month 3 gives "7-3-" and the year, where the form's boxes
// give "07-03-" and the year.
std::string fechaInicioApp() {
    const auto d = motor::clock::startSnapshot();
    return std::to_string(d.day) + "-" + std::to_string(d.month) + "-" + std::to_string(d.year);
}

// Pairs of code and name in the order the drop-down shows them. The code is what is sent as
// "nivel_academico"; it is not the position, since the codes go from 8 to 10. The list is built at
// the first call and lives until the program ends, so callers may keep the reference.
const std::vector<std::pair<std::string, std::string>>& niveles() {
    static const std::vector<std::pair<std::string, std::string>> lista{
        {"1", " Primaria"},       {"2", " Bachillerato académico"}, {"3", " Bachillerato técnico"},
        {"4", " Bachillerato normalista"}, {"5", " Tecnólogo"},    {"6", " Técnico"},
        {"7", " Universitario"},  {"8", " Especializado"},          {"10", " Maestria"},
        {"11", " Doctorado"}};
    return lista;
}

bool completo(const Estudio& e) {
    // The institution is tested by its code, so it counts once one was picked. The end date is
    // needed whatever `estudiaAqui` says.
    return !e.nivel.empty() && !e.institucion.empty() && !e.titulo.empty() && e.inicio && e.fin;
}

bool completo(const Experiencia& e) {
    // The end date may be missing when `trabajaAqui` is set. The post is left out of the test
    // because the request can send it blank.
    return !e.negocio.empty() && !e.jefe.empty() && !e.telefono.empty() && e.inicio && (e.trabajaAqui || e.fin);
}

PeticionServidor::Peticion peticionEstudios(const std::string& codigoPersona) {
    return lista("SELECT_ESTUDIOS", {{"codigo_persona", codigoPersona, true}});
}

PeticionServidor::Peticion peticionExperiencia(const std::string& codigoRol) {
    return lista("SELECT_EXPERIENCIA", {{"codigo_rol", codigoRol, true}});
}

PeticionServidor::Peticion peticionEliminarEstudio(const std::string& codigo) {
    return eliminar("ELIMINAR_ESTUDIO", "codigo_estudio", codigo);
}

PeticionServidor::Peticion peticionEliminarExperiencia(const std::string& codigo) {
    return eliminar("ELIMINAR_EXPERIENCIA", "codigo_experiencia", codigo);
}

PeticionServidor::Peticion peticionAgregarEstudio(const std::string& codigoPersona, const Estudio& e) {
    // The tick changes the state sent, "E" when set and "T" when not; the end date is the one from
    // the form in both cases.
    return agregar("AGREGAR_ESTUDIO", {{"codigo_persona", codigoPersona, true},
                                       {"codigo_institucion", e.institucion},
                                       {"nivel_academico", e.nivel},
                                       {"fecha_inicio", e.inicio.value_or("")},
                                       {"fecha_fin", e.fin.value_or("")},
                                       {"c_descripcion", e.titulo},
                                       {"estadEst", e.estudiaAqui ? "E" : "T"}});
}

PeticionServidor::Peticion peticionAgregarExperiencia(const std::string& codigoRol, const Experiencia& e) {
    // With "Actualmente trabajo aquí" the experience ends on the day the app started.
    const std::string fin = e.trabajaAqui ? fechaInicioApp() : e.fin.value_or("");
    // The one business name fills both name fields. An empty post is sent as a single blank
    // through `opcional`.
    return agregar("AGREGAR_EXPERIENCIA", {{"codigo_rol", codigoRol, true},
                                           {"nombre_empresa", e.negocio},
                                           {"nombre_comercial", e.negocio},
                                           {"codigo_cargo", "12"},
                                           {"fecha_inicio", e.inicio.value_or("")},
                                           {"fecha_fin", fin},
                                           {"nombre_jefe", e.jefe},
                                           {"numero_telefono", e.telefono},
                                           {"confirmacion", "2"},
                                           {"c_observaciones", opcional(e.cargo)}});
}

std::vector<Fila> filasEstudios(const motor::Json& r) {
    std::vector<Fila> filas;
    // A missing or unreadable count is treated as 0, which gives an empty list.
    if (PeticionServidor::leerNumero(r, "tam").value_or(0) <= 0) return filas;
    for (PeticionServidor::Fila f : PeticionServidor::Columnas(r, {"I_COD_ESTUDIO", "C_DESCRIPCION", "NOMBRE_U"}, "tam")) {
        const auto codigo = f.leerTexto("I_COD_ESTUDIO");
        // An entry without a code could not be deleted later, so it gets no row.
        if (!codigo || codigo->empty()) continue;
        filas.push_back({*codigo, f.texto("C_DESCRIPCION"), "Institución:" + f.texto("NOMBRE_U")});
    }
    return filas;
}

std::vector<Fila> filasExperiencia(const motor::Json& r) {
    std::vector<Fila> filas;
    const PeticionServidor::Columnas columnas(r, {"I_CODIGO", "C_NOMBRE", "C_OBSERVACIONES"});
    // At most 20 entries of the reply are looked at. Those skipped for lacking a code count
    // towards the 20, so fewer rows may result.
    for (std::size_t i = 0; i < columnas.size() && i < 20; ++i) {
        const PeticionServidor::Fila f = columnas[i];
        const auto codigo = f.leerTexto("I_CODIGO");
        if (!codigo || codigo->empty()) continue;
        // Name and post share the first line; the empty second one makes the card leave out the
        // line break.
        filas.push_back({*codigo, f.texto("C_NOMBRE") + "  Cargo: " + f.texto("C_OBSERVACIONES"), ""});
    }
    return filas;
}

}  // namespace editar_experiencia
