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

bool hasAll(const RouteRequest& request, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (!request.text(name)) return false;
    }
    return true;
}

RouteHandler acknowledge(std::initializer_list<const char*> required, nlohmann::json answer) {
    std::vector<const char*> names(required);
    return [names, answer](const RouteRequest& request, RouteContext&) {
        for (const char* name : names) {
            if (!request.text(name)) return RouteReply::text(std::string("Error: falta ") + name);
        }
        return RouteReply::json(answer);
    };
}

// VERIFICAR looks the worker up (so the older recovery can go on) but creates no code.
RouteReply verificar(const RouteRequest& request, RouteContext& context) {
    if (!hasAll(request, {"field_correo", "field_documento"})) return RouteReply::text("");
    auto query = context.db.prepare("SELECT codigo_persona, codigo_rol FROM personas WHERE correo = ?1 AND documento = ?2");
    query.bind(1, *request.text("field_correo")).bind(2, *request.text("field_documento"));
    if (!query.step()) return RouteReply::text("");
    ColumnTable table({"I_CODIGO", "I_CODIGO_ROL"});
    table.addRow({query.integer(0), query.integer(1)});
    return RouteReply::json(table.toJson());
}

}  // namespace

void registerOlderStubRoutes(routing::RouteRegistry& registry) {
    using namespace routing::scripts;
    registry.addScript(kSendNotification, acknowledge({"token", "mensaje_vidizuv"}, {{"success", 1}, {"failure", 0}}));
    registry.addFormRoute(kProcesoTurno, "UPDATE_ESTADO_SERVICIO",
                          acknowledge({"c_estado", "codigo_servicio_disponibilidad"}, {{"resultado", "ok"}}));
    registry.addFormRoute(kUpdateDatos, "UPDATE_DATOS",
                          acknowledge({"correo", "numero_documento", "codigo_persona"}, {{"resultado", "ok"}}));
    registry.addFormRoute(kSelectNegocios, "VERIFICAR", verificar);
    registry.addFormRoute(kIngresarDatos, "INSERT_CLAVE", acknowledge({"codigo_rol", "contrasena"}, {{"resultado", "ok"}}));
    registry.addFormRoute(kSelectPersonas, "UPDATE_CONTRASENA",
                          acknowledge({"contrasena", "codigo_persona", "codigo_recuperacion"}, {{"resultado", "ok"}}));
}

}  // namespace obrix::backend::routes
