// The older search pickers' routes on index.php, whose values come percent-encoded: the places of
// a type and the institutions whose name holds the typed text (all of them for an empty text).
// Column-wise, with the count "tam".
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// SQLite's LIKE folds ASCII letters only; the demo's names match as typed otherwise.
std::string patron(const std::string& texto) { return "%" + texto + "%"; }

RouteReply consultarLocaciones(const RouteRequest& request, RouteContext& context) {
    const auto nombre = request.text("NombreLocacion");
    const auto tipo = request.integer("tipoLocacion");
    if (!nombre || !tipo) return RouteReply::text("Error: faltan NombreLocacion o tipoLocacion");
    ColumnTable table({"IdLocacion", "NombreLocacion"});
    auto q = context.db.prepare(
        "SELECT codigo, nombre FROM locaciones WHERE tipo = ?1 AND nombre LIKE ?2 ORDER BY nombre");
    q.bind(1, *tipo).bind(2, patron(*nombre));
    while (q.step()) table.addRow({q.text(0), q.text(1)});
    auto reply = table.toJson();
    reply["tam"] = table.size();
    return RouteReply::json(reply);
}

RouteReply consultarInstituciones(const RouteRequest& request, RouteContext& context) {
    const auto nombre = request.text("NombreInstitucion");
    if (!nombre) return RouteReply::text("Error: falta NombreInstitucion");
    ColumnTable table({"idInstitucion", "NombreInstitucion"});
    auto q = context.db.prepare("SELECT codigo, nombre FROM instituciones WHERE nombre LIKE ?1 ORDER BY codigo");
    q.bind(1, patron(*nombre));
    while (q.step()) table.addRow({q.integer(0), q.text(1)});
    auto reply = table.toJson();
    reply["tam"] = table.size();
    return RouteReply::json(reply);
}

}  // namespace

void registerOlderSearchRoutes(routing::RouteRegistry& registry) {
    registry.addFormRoute(routing::scripts::kIndex, "Locacion/ConsultarLocaciones", consultarLocaciones);
    registry.addFormRoute(routing::scripts::kIndex, "InstitucionEducativa/ConsultarInstituciones", consultarInstituciones);
}

}  // namespace obrix::backend::routes
