// The older CV editor's scripts: the lists and deletions of studies and experience on
// selectpersonas.php and their additions on ingresarDatospersona.php. Values come percent-encoded;
// a refusal is a text that is not JSON, as these scripts answer. They read and write the same
// studies and experience the profile's routes serve.
#include <map>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Studies are stored by role while the older forms send a person code, so selectEstudios and
// agregarEstudio go through here first. An unknown person gives nothing.
std::optional<int64_t> roleOfPerson(store::Database& db, int64_t person) {
    auto q = db.prepare("SELECT codigo_rol FROM personas WHERE codigo_persona = ?1");
    q.bind(1, person);
    if (!q.step()) return std::nullopt;
    return q.integer(0);
}

// The year of a "dd-mm-yyyy" date (the older forms' dates), else the text as it came.
std::string yearOf(const std::string& date) {
    // In "15-03-2019" the last dash is at position 5, so the text from position 6 on, "2019", is
    // returned.
    const auto dash = date.rfind('-');
    return dash == std::string::npos ? date : date.substr(dash + 1);
}

RouteReply selectEstudios(const RouteRequest& request, RouteContext& context) {
    const auto person = request.integer("codigo_persona");
    // Without a person code no query runs, and the role stays empty just as for an unknown person;
    // both end in the same refusal.
    const auto role = person ? roleOfPerson(context.db, *person) : std::nullopt;
    if (!role) return RouteReply::text("Error: no existe la persona");
    // C_DESCRIPCION is filled from the column nivel, because agregarEstudio stores the title of
    // the study there.
    ColumnTable table({"I_COD_ESTUDIO", "C_DESCRIPCION", "NOMBRE_U"});
    auto q = context.db.prepare("SELECT codigo, nivel, institucion FROM estudios WHERE codigo_rol = ?1 ORDER BY codigo");
    q.bind(1, *role);
    while (q.step()) table.addRow({q.integer(0), q.text(1), q.text(2)});
    auto reply = table.toJson();
    reply["tam"] = table.size();
    return RouteReply::json(reply);
}

// Takes the role straight from the request, unlike selectEstudios, and sends no "tam".
// C_OBSERVACIONES is filled from cargo, the column where agregarExperiencia puts the field
// c_observaciones.
RouteReply selectExperiencia(const RouteRequest& request, RouteContext& context) {
    const auto role = request.integer("codigo_rol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::text("Error: no existe el rol");
    ColumnTable table({"I_CODIGO", "C_NOMBRE", "C_OBSERVACIONES"});
    auto q = context.db.prepare("SELECT codigo, empresa, cargo FROM experiencias WHERE codigo_rol = ?1 ORDER BY codigo");
    q.bind(1, *role);
    while (q.step()) table.addRow({q.integer(0), q.text(1), q.text(2)});
    return RouteReply::json(table.toJson());
}

// Builds a deletion handler for one table and one request field, so studies and experience share
// the same steps. The table name is joined into the SQL because a name can't be a bound parameter;
// it must come from a constant in the code, as in the registrations below, and never from a
// request.
routing::RouteHandler eliminar(const char* field, const char* table) {
    const std::string sql = std::string("DELETE FROM ") + table + " WHERE codigo = ?1";
    // The handler outlives this call. It keeps its own copy of the SQL but just the pointer to the
    // field name, so callers must pass a string literal or something that lives as long.
    return [field, sql](const RouteRequest& request, RouteContext& context) {
        const auto code = request.integer(field);
        if (!code) return RouteReply::text(std::string("Error: falta ") + field);
        auto d = context.db.prepare(sql);
        d.bind(1, *code);
        d.step();
        // Deleting a code that isn't there is no error to the database; the count of changed rows
        // is what tells it apart, so a second deletion of the same record is refused.
        if (context.db.changes() == 0) return RouteReply::text("Error: no existe el registro");
        return RouteReply::json({{"resultado", "ok"}});
    };
}

// The study levels the older form offers, by id.
const std::map<std::string, std::string>& levels() {
    // The ids are kept as text because they are compared with the request's text as it came: "7"
    // is found, "07" is not. The ids skip 9, so that one is refused.
    static const std::map<std::string, std::string> names{
        {"1", "Primaria"}, {"2", "Bachillerato académico"}, {"3", "Bachillerato técnico"},
        {"4", "Bachillerato normalista"}, {"5", "Tecnólogo"}, {"6", "Técnico"}, {"7", "Universitario"},
        {"8", "Especializado"}, {"10", "Maestria"}, {"11", "Doctorado"}};
    return names;
}

// Resolves the person to a role and the institution's code to its name and city, then stores those
// texts in the study. The study therefore keeps them even if the institution's row changes later.
RouteReply agregarEstudio(const RouteRequest& request, RouteContext& context) {
    const auto person = request.integer("codigo_persona");
    const auto role = person ? roleOfPerson(context.db, *person) : std::nullopt;
    if (!role) return RouteReply::text("Error: no existe la persona");
    const auto institution = request.integer("codigo_institucion");
    if (!institution) return RouteReply::text("Error: falta la institución");
    auto i = context.db.prepare("SELECT nombre, ciudad FROM instituciones WHERE codigo = ?1");
    i.bind(1, *institution);
    // This step also places the statement on the row whose name and city are read at the insert,
    // so it must not be stepped or reset before then.
    if (!i.step()) return RouteReply::text("Error: no existe la institución");
    const std::string level = request.text("nivel_academico").value_or("");
    const std::string title = request.text("c_descripcion").value_or("");
    const std::string state = request.text("estadEst").value_or("");
    const auto start = request.text("fecha_inicio");
    const auto end = request.text("fecha_fin");
    // Level, state and start date are required but not stored. The row takes the title as its
    // nivel and the year of the end date as its fecha, so an end date of "30-11-2018" is kept as
    // "2018".
    if (!levels().count(level) || title.empty() || (state != "E" && state != "T") || !start || !end)
        return RouteReply::text("Error: faltan datos del estudio");
    auto add = context.db.prepare(
        "INSERT INTO estudios (codigo_rol, nivel, institucion, ciudad, fecha, tipo, descripcion) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 1, ' ')");
    // The study goes in with tipo 1, which addOlderSummaryKeys reports as "Sin confirmar", since
    // it takes just tipo 2 as validated.
    add.bind(1, *role).bind(2, title).bind(3, i.text(0)).bind(4, i.text(1)).bind(5, yearOf(*end));
    add.step();
    return RouteReply::json({{"resultado", "ok"}, {"I_COD_ESTUDIO", context.db.lastInsertId()}});
}

// Adds a job under the role sent in the request. The fields fall into two groups: some merely have
// to be present, while the business and the start date must also hold text.
RouteReply agregarExperiencia(const RouteRequest& request, RouteContext& context) {
    const auto role = request.integer("codigo_rol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::text("Error: no existe el rol");
    const std::string business = request.text("nombre_empresa").value_or("");
    const auto start = request.text("fecha_inicio");
    // A field that is present but empty passes this test. The loop is also what allows
    // c_observaciones to be dereferenced at the insert without another check, so that name must
    // stay in the list.
    for (const char* name : {"nombre_comercial", "codigo_cargo", "fecha_fin", "nombre_jefe", "numero_telefono",
                             "confirmacion", "c_observaciones"})
        if (!request.text(name)) return RouteReply::text(std::string("Error: falta ") + name);
    if (business.empty() || !start || start->empty()) return RouteReply::text("Error: faltan datos de la experiencia");
    auto add = context.db.prepare(
        "INSERT INTO experiencias (codigo_rol, cargo, empresa, ciudad, fecha, tipo, descripcion) "
        "VALUES (?1, ?2, ?3, '', ?4, 0, ' ')");
    // Here the year of the start date is kept, where a study keeps that of its end: "01-02-2015"
    // is stored as "2015". addOlderSummaryKeys counts the years of experience from this value.
    add.bind(1, *role).bind(2, *request.text("c_observaciones")).bind(3, business).bind(4, yearOf(*start));
    add.step();
    return RouteReply::json({{"resultado", "ok"}, {"I_CODIGO", context.db.lastInsertId()}});
}

}  // namespace

void registerOlderCvRoutes(routing::RouteRegistry& registry) {
    using namespace routing::scripts;
    registry.addFormRoute(kSelectPersonas, "SELECT_ESTUDIOS", selectEstudios);
    registry.addFormRoute(kSelectPersonas, "SELECT_EXPERIENCIA", selectExperiencia);
    // eliminar runs once per registration and returns the handler. The first argument is the
    // request field that carries the code, the second the table it deletes from.
    registry.addFormRoute(kSelectPersonas, "ELIMINAR_ESTUDIO", eliminar("codigo_estudio", "estudios"));
    registry.addFormRoute(kSelectPersonas, "ELIMINAR_EXPERIENCIA", eliminar("codigo_experiencia", "experiencias"));
    registry.addFormRoute(kIngresarDatosPersona, "AGREGAR_ESTUDIO", agregarEstudio);
    registry.addFormRoute(kIngresarDatosPersona, "AGREGAR_EXPERIENCIA", agregarExperiencia);
}

}  // namespace obrix::backend::routes
