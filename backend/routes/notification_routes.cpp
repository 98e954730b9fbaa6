// Notificaciones/ConsultaNotificaciones (style "any JSON"): the worker's notifications, newest
// first, as the count "tam" and four parallel lists.
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// The person is checked first, so a "tam" of 0 stands for a known person without notifications,
// while an unknown one gets the error.
RouteReply consultaNotificaciones(const RouteRequest& request, RouteContext& context) {
    auto person = request.integer("CodigoPersona");
    if (!person || !personExists(context.db, *person)) return RouteReply::json({{"error", "No existe una persona con ese código."}});
    // Values in addRow must follow the order of these names, which is also the order of the
    // SELECT. Notifications with equal date and time are ordered by code, the higher one first, so
    // the list doesn't shift between calls.
    ColumnTable table({"C_NOTIFIC", "I_COD_NOTIFIC", "D_FEC_NOTIF", "D_HOR_NOTIF"});
    auto query = context.db.prepare(
        "SELECT texto, codigo, fecha, hora FROM notificaciones WHERE codigo_persona = ?1 ORDER BY fecha DESC, hora DESC, codigo DESC");
    query.bind(1, *person);
    while (query.step()) table.addRow({query.text(0), query.integer(1), query.text(2), query.text(3)});
    auto reply = table.toJson();
    reply["tam"] = table.size();
    return RouteReply::json(reply);
}

}  // namespace

void registerNotificationRoutes(routing::RouteRegistry& registry) {
    registry.addController("Notificaciones/ConsultaNotificaciones", consultaNotificaciones);
}

}  // namespace obrix::backend::routes
