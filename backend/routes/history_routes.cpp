// The history of the worker's finished shifts, newest first, as an array of records.
//   Historial/ConsultarHistorialServiciosPersona  any JSON
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

RouteReply historialServicios(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codigo_rol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un Vidizuv con ese rol."}});
    nlohmann::json historial = nlohmann::json::array();
    auto query = context.db.prepare(
        "SELECT n.nombre, a.descripcion, s.horas * s.valor_hora, s.valor_hora, s.horas, s.fecha, s.codigo_servicio, "
        "s.codigo_area FROM servicios s JOIN negocios n ON n.codigo_negocio = s.codigo_negocio "
        "JOIN areas a ON a.codigo_area = s.codigo_area "
        "WHERE s.codigo_rol = ?1 AND s.estado = 'FINALIZADO' ORDER BY s.fecha DESC, s.codigo_servicio DESC");
    query.bind(1, *role);
    while (query.step())
        historial.push_back({{"NOMBRE_NEGOCIO", query.text(0)},
                             {"NOMBRE_AREA", query.text(1)},
                             {"VALOR_TOTAL", numberValue(query.real(2))},
                             {"VALOR_HORA", query.integer(3)},
                             {"NUMERO_HORAS", numberValue(query.real(4))},
                             {"FECHA", query.text(5)},
                             {"CODIGO_SERVICIO", query.integer(6)},
                             {"CODIGO_AREA", query.integer(7)}});
    return RouteReply::json({{"HISTORIAL", historial}});
}

}  // namespace

void registerHistoryRoutes(routing::RouteRegistry& registry) {
    registry.addController("Historial/ConsultarHistorialServiciosPersona", historialServicios);
}

}  // namespace obrix::backend::routes
