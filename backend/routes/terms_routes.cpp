// Persona/AceptarTerminosYCondiciones (style "exito"): records that the worker accepted the
// terms, so the record's TERMINOS reads "1" from then on.
#include "backend/routes/all_routes.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

RouteReply aceptarTerminos(const RouteRequest& request, RouteContext& context) {
    auto person = request.integer("codigo_persona");
    if (!person) return RouteReply::json({{"exito", "Error"}, {"error", "Falta el código de la persona."}});
    auto update = context.db.prepare("UPDATE personas SET terminos = '1' WHERE codigo_persona = ?1");
    update.bind(1, *person);
    update.step();
    if (context.db.changes() == 0) return RouteReply::json({{"exito", "Error"}, {"error", "No existe una persona con ese código."}});
    return RouteReply::json({{"exito", "Ok"}});
}

}  // namespace

void registerTermsRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/AceptarTerminosYCondiciones", aceptarTerminos);
}

}  // namespace obrix::backend::routes
