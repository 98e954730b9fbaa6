// The older sign-up's duplicate checks and its phone update. The checks carry no person code, so
// they cannot tell the worker's own value from another worker's: a value already registered,
// the worker's own included, is answered with JSON; a free one with a text that is not JSON.
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// The person codes holding the value in the column, as a column list; "" (not JSON) when none.
RouteReply registered(RouteContext& context, const char* sql, const std::optional<std::string>& value) {
    if (!value || value->empty()) return RouteReply::text("");
    auto query = context.db.prepare(sql);
    query.bind(1, *value);
    ColumnTable table({"I_CODIGO"});
    while (query.step()) table.addRow({query.integer(0)});
    if (table.size() == 0) return RouteReply::text("");
    return RouteReply::json(table.toJson());
}

RouteReply correo(const RouteRequest& request, RouteContext& context) {
    return registered(context, "SELECT codigo_persona FROM personas WHERE correo = ?1", request.text("email"));
}

RouteReply documento(const RouteRequest& request, RouteContext& context) {
    return registered(context, "SELECT codigo_persona FROM personas WHERE documento = ?1 AND tipo_rol = 2",
                      request.text("num_doc"));
}

RouteReply validarTelefono(const RouteRequest& request, RouteContext& context) {
    return registered(context, "SELECT codigo_persona FROM personas WHERE telefono = ?1", request.text("numero_celular"));
}

std::optional<bool> storeNamesAndPhone(const routing::RouteRequest& request, store::Database& db);

RouteReply updateTelefonoDatos(const RouteRequest& request, RouteContext& context) {
    auto stored = storeNamesAndPhone(request, context.db);
    if (!stored) return RouteReply::text("Error: faltan datos");
    if (!*stored) return RouteReply::text("Error: no existe la persona");
    return RouteReply::json({{"resultado", "ok"}});
}

// The names and phone of page 2: nothing when a field is missing, false for an unknown person.
std::optional<bool> storeNamesAndPhone(const routing::RouteRequest& request, store::Database& db) {
    auto person = request.integer("codigo_persona");
    auto phone = request.text("telefono");
    auto first = request.text("primer_nombre");
    auto surname = request.text("primer_apellido");
    if (!person || !phone || !first || !surname) return std::nullopt;
    auto update = db.prepare(
        "UPDATE personas SET nombres = ?1, segundo_nombre = ?2, apellidos = ?3, segundo_apellido = ?4, telefono = ?5 "
        "WHERE codigo_persona = ?6");
    update.bind(1, *first)
        .bind(2, request.text("segundo_nombre").value_or(""))
        .bind(3, *surname)
        .bind(4, request.text("segundo_apellido").value_or(""))
        .bind(5, *phone)
        .bind(6, *person);
    update.step();
    return db.changes() > 0;
}

}  // namespace

void registerOlderSignupRoutes(routing::RouteRegistry& registry) {
    using namespace routing::scripts;
    registry.addFormRoute(kSelectPersonas, "CORREO", correo);
    registry.addFormRoute(kSelectPersonas, "DOCUMENTO", documento);
    registry.addFormRoute(kSelectPersonas, "VALIDAR_TELEFONO", validarTelefono);
    registry.addFormRoute(kUpdateDatos, "UPDATE_TELEFONO_DATOS", updateTelefonoDatos);
}

}  // namespace obrix::backend::routes
