// ConsultarHistorialServiciosPersona: the controller-less route on index.php whose value comes
// percent-encoded. One row per finished shift of the role; "tam" only when there is any, so a
// worker without finished shifts gets a reply without it (and "coin" 0).
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

RouteReply historialHoras(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codigo_rol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un Vidizuv con ese rol."}});
    // The last four columns are the same values by the names the earlier hours history reads.
    ColumnTable table({"CODIGO_SERVICIO", "NOMBRE_NEGOCIO", "FECHA", "HORA_INICIO", "HORA_FIN", "VALOR_HORA", "Horas_totales",
                       "Fecha_Necesidad", "Hora_Necesidad", "Hora_Fin_Necesidad", "total"});
    auto query = context.db.prepare(
        "SELECT s.codigo_servicio, n.nombre, s.fecha, s.hora_inicio, s.hora_fin, s.valor_hora, s.horas "
        "FROM servicios s JOIN negocios n ON n.codigo_negocio = s.codigo_negocio "
        "WHERE s.codigo_rol = ?1 AND s.estado = 'FINALIZADO' ORDER BY s.fecha DESC, s.codigo_servicio DESC");
    query.bind(1, *role);
    while (query.step()) {
        table.addRow({query.integer(0), query.text(1), query.text(2), query.text(3), query.text(4), query.integer(5), numberValue(query.real(6)),
                      query.text(2), query.text(3), query.text(4), query.integer(5)});
    }
    auto reply = table.toJson();
    reply["coin"] = table.size();
    if (table.size() > 0) reply["tam"] = table.size();
    return RouteReply::json(reply);
}

}  // namespace

void registerHoursRoutes(routing::RouteRegistry& registry) {
    registry.addFormRoute(routing::scripts::kIndex, "ConsultarHistorialServiciosPersona", historialHoras);
}

}  // namespace obrix::backend::routes
