// The older password recovery, served as a trusting stand-in: the protocol names the worker by
// codes alone and carries no credential. VERIFICAR finds the worker by e-mail and document and
// creates a six-digit code (a real server would e-mail it; here the admin call
// /admin/recovery-code shows it, as for the live recovery). UPDATE_CONTRASENA checks the code
// it is given: a wrong one is refused with {"error": ...}, a right one is acknowledged; neither
// changes the password nor keeps a history (INSERT_CLAVE is an acknowledging stub).
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"
#include "backend/store/password_hash.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// VERIFICAR answers nothing (not JSON) when no worker matches.
RouteReply verificar(const RouteRequest& request, RouteContext& context) {
    auto email = request.text("field_correo");
    auto document = request.text("field_documento");
    if (!email || !document || email->empty() || document->empty()) return RouteReply::text("");
    auto query = context.db.prepare(
        "SELECT codigo_persona, codigo_rol FROM personas WHERE correo = ?1 AND documento = ?2 AND tipo_rol = 2");
    query.bind(1, *email).bind(2, *document);
    if (!query.step()) return RouteReply::text("");
    const int64_t person = query.integer(0);
    const int64_t role = query.integer(1);

    auto store = context.db.prepare(
        "INSERT INTO codigos_recuperacion (codigo_persona, codigo, creado, intentos) VALUES (?1, ?2, datetime('now'), 0) "
        "ON CONFLICT (codigo_persona) DO UPDATE SET codigo = excluded.codigo, creado = excluded.creado, intentos = 0");
    store.bind(1, person).bind(2, store::randomDigits(6));
    store.step();

    ColumnTable table({"I_CODIGO", "I_CODIGO_ROL"});
    table.addRow({person, role});
    return RouteReply::json(table.toJson());
}

RouteReply updateContrasena(const RouteRequest& request, RouteContext& context) {
    auto password = request.text("contrasena");
    auto person = request.integer("codigo_persona");
    if (!password || !person) return RouteReply::text("Error: faltan datos");
    // The sign-up's own password update sends no code: there is nothing to check.
    auto code = request.text("codigo_recuperacion");
    if (!code) return RouteReply::json({{"resultado", "ok"}});
    auto query = context.db.prepare(
        "SELECT codigo = ?2 FROM codigos_recuperacion WHERE codigo_persona = ?1 AND creado >= datetime('now', '-30 minutes')");
    query.bind(1, *person).bind(2, *code);
    if (!query.step() || query.integer(0) != 1)
        return RouteReply::json({{"error", "El código de verificación no coincide con el enviado"}});
    auto consume = context.db.prepare("DELETE FROM codigos_recuperacion WHERE codigo_persona = ?1");
    consume.bind(1, *person);
    consume.step();
    return RouteReply::json({{"resultado", "ok"}});
}

}  // namespace

void registerOlderRecoveryRoutes(routing::RouteRegistry& registry) {
    using namespace routing::scripts;
    registry.addFormRoute(kSelectNegocios, "VERIFICAR", verificar);
    registry.addFormRoute(kSelectPersonas, "UPDATE_CONTRASENA", updateContrasena, {"contrasena"});
}

}  // namespace obrix::backend::routes
