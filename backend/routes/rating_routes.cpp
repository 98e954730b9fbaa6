// The worker's rating of a business after a shift, and a business's ratings as a list.
//   Calificacion/InsertarCalificacionNegocio         not examined by the app
//   Calificacion/ConsultarTodasCalificacionesNegocio any JSON
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

RouteReply insertarCalificacion(const RouteRequest& request, RouteContext& context) {
    auto keep = context.db.prepare(
        "INSERT INTO calificaciones_negocio (codigo_servicio, calificacion1, calificacion2, recomendacion1, "
        "recomendacion2, recomendacion3, comentarios1, comentarios2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    int i = 1;
    for (const char* name : {"CodServDisp", "Calificacion1", "Calificacion2", "Recomendacion1", "Recomendacion2",
                             "Recomendacion3", "Comentarios1", "Comentarios2"})
        keep.bind(i++, request.text(name).value_or(""));
    keep.step();
    return RouteReply::json({{"message", "Calificación registrada."}});
}

// The two aspects the workers rate, each with its average over the ratings of the business's
// shifts (3 before any).
RouteReply consultarCalificaciones(const RouteRequest& request, RouteContext& context) {
    auto business = request.integer("codigo_negocio");
    if (!business) return RouteReply::json({{"error", "El código del negocio no es válido."}});
    auto query = context.db.prepare(
        "SELECT avg(CAST(c.calificacion1 AS REAL)), avg(CAST(c.calificacion2 AS REAL)) FROM calificaciones_negocio c "
        "JOIN servicios s ON CAST(s.codigo_servicio AS TEXT) = c.codigo_servicio WHERE s.codigo_negocio = ?1");
    query.bind(1, *business);
    query.step();
    auto average = [&](int column) { return query.isNull(column) ? nlohmann::json(3) : numberValue(query.real(column)); };
    return RouteReply::json({{"DESCRIPCION_CALIFICACION", {"Amabilidad del equipo", "Indicación de instrucciones"}},
                             {"CALIFICACION", {average(0), average(1)}}});
}

}  // namespace

void registerRatingRoutes(routing::RouteRegistry& registry) {
    registry.addController("Calificacion/InsertarCalificacionNegocio", insertarCalificacion);
    registry.addController("Calificacion/ConsultarTodasCalificacionesNegocio", consultarCalificaciones);
}

}  // namespace obrix::backend::routes
