// Older scripts kept only so that their senders get an answer: they check that their fields
// came and change nothing (no push is sent, no shift state or personal data is changed, no
// password or password history is stored). Missing fields are refused with a text that is
// not JSON, as the older scripts do.
#include <initializer_list>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteHandler;
using routing::RouteReply;
using routing::RouteRequest;

RouteHandler acknowledge(std::initializer_list<const char*> required, nlohmann::json answer) {
    std::vector<const char*> names(required);
    return [names, answer](const RouteRequest& request, RouteContext&) {
        for (const char* name : names) {
            if (!request.text(name)) return RouteReply::text(std::string("Error: falta ") + name);
        }
        return RouteReply::json(answer);
    };
}

}  // namespace

void registerOlderStubRoutes(routing::RouteRegistry& registry) {
    using namespace routing::scripts;
    registry.addScript(kSendNotification, acknowledge({"token", "mensaje_vidizuv"}, {{"success", 1}, {"failure", 0}}));
    registry.addFormRoute(kProcesoTurno, "UPDATE_ESTADO_SERVICIO",
                          acknowledge({"c_estado", "codigo_servicio_disponibilidad"}, {{"resultado", "ok"}}));
    registry.addFormRoute(kUpdateDatos, "UPDATE_DATOS",
                          acknowledge({"correo", "numero_documento", "codigo_persona"}, {{"resultado", "ok"}}), {"contrasena"});
    registry.addFormRoute(kUpdateDatos, "UPDATE_PERSONA",
                          acknowledge({"primer_nombre", "primer_apellido", "numero_documento", "codigo_persona"},
                                      {{"resultado", "ok"}}));
    registry.addFormRoute(kIngresarDatos, "INSERT_CLAVE",
                          acknowledge({"codigo_rol", "contrasena", "fecha_inicial", "fecha_final", "zona_horario"},
                                      {{"resultado", "ok"}}),
                          {"contrasena"});
}

}  // namespace obrix::backend::routes
