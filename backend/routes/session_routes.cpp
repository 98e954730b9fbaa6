// INSERT_SESION on ingresarDatos.php: the sign-out record. Any JSON reply means recorded; a
// refusal is a text that is not JSON.
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

RouteReply insertarSesion(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codigo_administrador");
    auto functionality = request.integer("funcionalidad");
    auto imei = request.text("imei");
    auto endDate = request.text("fecha_final");
    auto endTime = request.text("hora_final");
    // These five fields are required and are dereferenced below only after this check. The entry
    // date, entry time and time zone may be missing and are then stored as empty text.
    if (!role || !functionality || !imei || !endDate || !endTime) return RouteReply::text("Error: faltan datos de la sesión");
    // Only the existence of a person with this role matters here; the code found is not used. An
    // unknown role leaves no row in sesiones.
    if (!personForRole(context.db, *role)) return RouteReply::text("Error: no existe un Vidizuv con ese rol");

    auto insert = context.db.prepare(
        "INSERT INTO sesiones (codigo_rol, imei, funcionalidad, fecha_ingreso, hora_ingreso, fecha_final, hora_final, zona_horario) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    // The bind numbers follow the column list of the INSERT, so a new column needs its place in
    // both.
    insert.bind(1, *role).bind(2, *imei).bind(3, *functionality);
    insert.bind(4, request.text("fecha_ingreso").value_or("")).bind(5, request.text("hora_ingreso").value_or(""));
    insert.bind(6, *endDate).bind(7, *endTime).bind(8, request.text("zona_horario").value_or(""));
    insert.step();
    // The id is read straight after the insert, before another insert on this connection can
    // replace it.
    return RouteReply::json({{"resultado", "ok"}, {"codigo_sesion", context.db.lastInsertId()}});
}

}  // namespace

void registerSessionRoutes(routing::RouteRegistry& registry) {
    registry.addFormRoute(routing::scripts::kIngresarDatos, "INSERT_SESION", insertarSesion);
}

}  // namespace obrix::backend::routes
