// Sign-in: the silent one of the splash (Login/IniciarSesion, style "code") and the sign-in
// screen's (Login/ConsultarLoginVidizuv, style "error_message").
#include "backend/routes/all_routes.h"
#include "backend/store/password_hash.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Serves both as the role type a request must send and as the filter on the stored person, so the
// two can't drift apart.
constexpr int64_t kWorkerRoleType = 2;

// The worker's person code when the e-mail, password and role type match a worker.
std::optional<int64_t> checkCredentials(store::Database& db, const std::optional<std::string>& email,
                                        const std::optional<std::string>& password, std::optional<int64_t> roleType) {
    // An empty optional compares unequal to a value, so a request without a role type is refused
    // here too.
    if (!email || !password || roleType != kWorkerRoleType) return std::nullopt;
    auto query = db.prepare("SELECT codigo_persona, clave FROM personas WHERE correo = ?1 AND tipo_rol = ?2");
    query.bind(1, *email).bind(2, kWorkerRoleType);
    if (!query.step()) return std::nullopt;
    // The password is checked in code against the stored value rather than in the WHERE clause, so
    // the query has to fetch it by e-mail first.
    if (!store::verifyPassword(*password, query.text(1))) return std::nullopt;
    return query.integer(0);
}

// Each failure gives the same code 0, with no reason attached.
RouteReply iniciarSesion(const RouteRequest& request, RouteContext& context) {
    auto person = checkCredentials(context.db, request.text("CorreoElect"), request.text("Clave"), request.integer("tipo_rol"));
    if (!person) return RouteReply::json({{"code", 0}});
    return RouteReply::json({{"code", 1}, {"codigo_persona", *person}});
}

RouteReply consultarLoginVidizuv(const RouteRequest& request, RouteContext& context) {
    auto email = request.text("user");
    auto password = request.text("password");
    // Absent and empty fields get their own message before the database is asked. A wrong e-mail,
    // password or role type then shares a single message, so the reply doesn't tell which one
    // failed.
    if (!email || !password || email->empty() || password->empty())
        return RouteReply::json({{"error_message", "Debes ingresar tu correo y tu contraseña."}});
    auto person = checkCredentials(context.db, email, password, request.integer("tipo_rol"));
    if (!person) return RouteReply::json({{"error_message", "El correo o la contraseña no son correctos, verifícalos e intenta de nuevo."}});
    return RouteReply::json({{"codigo_persona", *person}});
}

}  // namespace

void registerLoginRoutes(routing::RouteRegistry& registry) {
    registry.addController("Login/IniciarSesion", iniciarSesion);
    registry.addController("Login/ConsultarLoginVidizuv", consultarLoginVidizuv);
}

}  // namespace obrix::backend::routes
