// Version/ValidarVersion: the version number the app compares with its own.
#include "backend/routes/all_routes.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

RouteReply validarVersion(const RouteRequest&, RouteContext& context) {
    auto query = context.db.prepare("SELECT valor FROM ajustes WHERE clave = 'version'");
    // Kept as JSON text, so the admin can make it a number (52) or a numeric text ("52").
    nlohmann::json version = 51;
    if (query.step()) {
        auto parsed = nlohmann::json::parse(query.text(0), nullptr, false);
        if (!parsed.is_discarded()) version = parsed;
    }
    return RouteReply::json({{"VERSION", version}});
}

}  // namespace

void registerVersionRoutes(routing::RouteRegistry& registry) {
    registry.addController("Version/ValidarVersion", validarVersion);
}

}  // namespace obrix::backend::routes
