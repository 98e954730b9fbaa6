// Emergency availability: the home's state query (ServicioDisponibilidad/
// ConsultarTurnosActivosYCursoVidizuv), the activation record INSERT_DISPONIBILIDAD and the
// switch-off ELIMINAR_HORARIO. The two older actions answer JSON when done and refuse with a
// text that is not JSON, which is how the app tells them apart.
#include <cmath>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Looks only at service type 1 in state 'A'. Should several rows match, the one with the highest
// code is reported.
RouteReply consultarEstadoEmergencia(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("CodRol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un Vidizuv con ese rol."}});
    auto query = context.db.prepare(
        "SELECT codigo_disponibilidad FROM disponibilidades WHERE codigo_rol = ?1 AND tipo_servicio = 1 AND estado = 'A' "
        "ORDER BY codigo_disponibilidad DESC LIMIT 1");
    query.bind(1, *role);
    if (!query.step()) return RouteReply::json({{"ACTIVO", 0}});
    return RouteReply::json({{"ACTIVO", 1}, {"CODIGO_DISPONIBILIDAD", query.integer(0)}});
}

// Doubling turns half hours into whole numbers: 2.5 gives 5 and passes, 2.25 gives 4.5 and fails.
// Both limits, 0.5 and 10, are allowed, and the small tolerance absorbs floating-point error.
bool isHalfHourStep(double hours) { return hours >= 0.5 && hours <= 10 && std::fabs(hours * 2 - std::round(hours * 2)) < 1e-9; }

// Activates a worker in three steps that must keep their order: refuse when the current activation
// is booked, close the earlier one, insert the new one. The last two share a transaction, so a
// worker is not left with the old row closed and no new one.
RouteReply insertarDisponibilidad(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codigo_vidizuv");
    auto serviceType = request.integer("tipo_servicio");
    auto date = request.text("fecha_disponibilidad");
    auto start = request.text("hora_disponibilidad");
    auto hours = request.number("cantidad_horas");
    auto price = request.number("valor_persona");
    auto end = request.text("hora_final_necesidad");
    auto state = request.text("c_estado");
    // c_estado must be present but may be empty; localidad and zona_horario are optional and get
    // defaults at the insert.
    if (!role || !serviceType || !date || date->empty() || !start || start->empty() || !hours || !price || !end || end->empty() || !state)
        return RouteReply::text("Error: faltan datos de la disponibilidad");
    if (!personForRole(context.db, *role)) return RouteReply::text("Error: no existe un Vidizuv con ese rol");
    if (!isHalfHourStep(*hours)) return RouteReply::text("Error: la cantidad de horas debe ir de 0.5 a 10 en pasos de media hora");
    if (*price < 0) return RouteReply::text("Error: el valor por hora no es válido");

    // Must run before the update below, which closes active rows whether reserved or not and would
    // end a booking unnoticed.
    auto booked = context.db.prepare(
        "SELECT 1 FROM disponibilidades WHERE codigo_rol = ?1 AND estado = 'A' AND reservado = 1 AND tipo_servicio = ?2");
    booked.bind(1, *role).bind(2, *serviceType);
    if (booked.step()) return RouteReply::text("Error: ya estás reservado para un negocio en tu disponibilidad actual");

    store::Transaction transaction(context.db);
    // A new activation replaces the worker's earlier one of the same kind.
    auto close = context.db.prepare("UPDATE disponibilidades SET estado = 'E' WHERE codigo_rol = ?1 AND estado = 'A' AND tipo_servicio = ?2");
    close.bind(1, *role).bind(2, *serviceType);
    close.step();
    auto insert = context.db.prepare(
        "INSERT INTO disponibilidades (codigo_rol, tipo_servicio, fecha, hora_inicio, hora_fin, cantidad_horas, valor_persona, "
        "localidad, estado, reservado, zona_horario) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 0, ?10)");
    insert.bind(1, *role).bind(2, *serviceType).bind(3, *date).bind(4, *start).bind(5, *end).bind(6, *hours);
    // The price is stored as a whole number, halves rounded away from zero: 12500.5 becomes 12501.
    insert.bind(7, static_cast<int64_t>(std::llround(*price))).bind(8, request.integer("localidad").value_or(0));
    // The state is stored as sent, and the queries here count only 'A' as active.
    insert.bind(9, *state).bind(10, request.text("zona_horario").value_or(""));
    insert.step();
    // Read straight after the insert, before another insert could change it. The app gets it as
    // codigo_disponibilidad, the field eliminarHorario expects back.
    int64_t code = context.db.lastInsertId();
    transaction.commit();
    return RouteReply::json({{"resultado", "ok"}, {"codigo_disponibilidad", code}});
}

// Works on disponibilidades, unlike the availability routes' handler of the same name, which
// deletes from horarios_disponibles. Both sit in unnamed namespaces, so the names do not collide.
RouteReply eliminarHorario(const RouteRequest& request, RouteContext& context) {
    auto code = request.integer("codigo_disponibilidad");
    if (!code) return RouteReply::text("Error: falta el código de la disponibilidad");
    auto query = context.db.prepare("SELECT reservado FROM disponibilidades WHERE codigo_disponibilidad = ?1 AND estado = 'A'");
    query.bind(1, *code);
    // An unknown code and one already closed get the same answer, since the query only finds rows
    // in state 'A'.
    if (!query.step()) return RouteReply::text("Error: la disponibilidad no existe o ya fue eliminada");
    if (query.integer(0) != 0) return RouteReply::text("Error: la disponibilidad está reservada por un negocio");
    auto update = context.db.prepare("UPDATE disponibilidades SET estado = 'E' WHERE codigo_disponibilidad = ?1");
    update.bind(1, *code);
    update.step();
    return RouteReply::json({{"resultado", "eliminado"}, {"codigo_disponibilidad", *code}});
}

}  // namespace

// The state query is bound by controller path, while the two older actions are bound by script and
// action name.
void registerEmergencyRoutes(routing::RouteRegistry& registry) {
    registry.addController("ServicioDisponibilidad/ConsultarTurnosActivosYCursoVidizuv", consultarEstadoEmergencia);
    registry.addFormRoute(routing::scripts::kIngresarDatos, "INSERT_DISPONIBILIDAD", insertarDisponibilidad);
    registry.addFormRoute(routing::scripts::kSelectPersonas, "ELIMINAR_HORARIO", eliminarHorario);
}

}  // namespace obrix::backend::routes
