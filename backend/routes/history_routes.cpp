// The history of the worker's finished shifts, newest first, as an array of records; the detail
// of a finished shift, which the shift detail's route answers too.
//   Historial/ConsultarHistorialServiciosPersona  any JSON
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// A missing role and a role no person holds get the same error, and the check runs before the list
// is read. An empty HISTORIAL therefore means a known role without finished shifts, not a wrong
// code.
RouteReply historialServicios(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codigo_rol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un Vidizuv con ese rol."}});
    nlohmann::json historial = nlohmann::json::array();
    // Both joins are inner, so a shift whose business or area has no row of its own drops out of
    // the history. Shifts of the same date are ordered by their code, which keeps the list in the
    // same order from one call to the next.
    auto query = context.db.prepare(
        "SELECT n.nombre, a.descripcion, s.horas * s.valor_hora, s.valor_hora, s.horas, s.fecha, s.codigo_servicio, "
        "s.codigo_area FROM servicios s JOIN negocios n ON n.codigo_negocio = s.codigo_negocio "
        "JOIN areas a ON a.codigo_area = s.codigo_area "
        "WHERE s.codigo_rol = ?1 AND s.estado = 'FINALIZADO' ORDER BY s.fecha DESC, s.codigo_servicio DESC");
    query.bind(1, *role);
    // Columns are read by position, so a change in the SELECT list must be carried over here. The
    // total is worked out in SQL and read as a real because the hours may be fractional: 7.5 hours
    // at 6000 give 45000.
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

// Gives nothing both for an unknown code and for a shift in another state, so the caller can't
// tell the two apart from the result alone.
std::optional<nlohmann::json> finishedShiftDetail(store::Database& db, int64_t code) {
    auto query = db.prepare(
        "SELECT n.codigo_negocio, n.nombre, n.direccion, a.descripcion, s.fecha, s.hora_inicio, s.hora_fin, s.horas, "
        "s.valor_hora FROM servicios s JOIN negocios n ON n.codigo_negocio = s.codigo_negocio "
        "JOIN areas a ON a.codigo_area = s.codigo_area WHERE s.codigo_servicio = ?1 AND s.estado = 'FINALIZADO'");
    query.bind(1, code);
    if (!query.step()) return std::nullopt;
    // Hours and price are taken out of the row first because the blocks below use them more than
    // once: 7.5 hours at 6000 give a VALOR_TOTAL of 45000 beside the same 7.5 and 6000.
    const double horas = query.real(7);
    const int64_t valorHora = query.integer(8);
    return nlohmann::json{
        {"BLOQUE_INFORMACION_NEGOCIO",
         {{"CODIGO_NEGOCIO", query.integer(0)}, {"NOMBRE_NEGOCIO", query.text(1)}, {"CALIFICACION_NEGOCIO", 5},
          {"DESCRIPCION_AREA", query.text(3)}, {"VALOR_HORA", valorHora}}},
        {"BLOQUE_INFORMACION_TURNO",
         {{"NOMBRE_NEGOCIO", query.text(1)}, {"DIRECCION_NEGOCIO", query.text(2)},
          {"HORARIO_TURNO", query.text(5) + " - " + query.text(6)}, {"FECHA_TURNO", query.text(4)}}},
        {"BLOQUE_ESTADO_UBICACION", {{"ESTADO_SERVICIO", "Turno finalizado"}}},
        {"BLOQUE_PRICING",
         {{"VALOR_TOTAL", numberValue(horas * static_cast<double>(valorHora))}, {"CANTIDAD_HORAS", numberValue(horas)},
          {"VALOR_HORA", valorHora}, {"CODIGO_TURNO", code}}},
        {"BOTON", 0},
        {"INDICATIVO_ESTADO", "F"}};
}

void registerHistoryRoutes(routing::RouteRegistry& registry) {
    registry.addController("Historial/ConsultarHistorialServiciosPersona", historialServicios);
}

}  // namespace obrix::backend::routes
