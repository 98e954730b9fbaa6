// Password recovery (style "flag"): Login/RestaurarClave creates a six-digit code for the
// worker found by e-mail and document (a real server would e-mail it; here the admin call
// /admin/recovery-code shows it), Login/UpdateClaveCambio sets the new password when the code
// matches and is under 30 minutes old. A code serves once and dies after five wrong guesses.
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"
#include "backend/store/password_hash.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Counted in characters by utf8Length, not in bytes. The refusal text below spells out the same 7,
// so the two change together.
constexpr std::size_t kMinimumPasswordLength = 7;
// The lookup asks for intentos below this value, so counts 0 to 4 still allow a check; the fifth
// wrong guess stores 5 and the row no longer matches.
constexpr int kMaximumWrongGuesses = 5;

RouteReply refused(const std::string& error) { return RouteReply::json({{"flag", false}, {"error", error}}); }

RouteReply restaurarClave(const RouteRequest& request, RouteContext& context) {
    auto email = request.text("user");
    auto document = request.text("documento");
    if (!email || !document || email->empty() || document->empty())
        return refused("Debes ingresar tu correo electrónico y tu número de documento.");
    if (request.integer("tipo_rol") != 2) return refused("No encontramos una cuenta de Vidizuv con esos datos.");

    auto query = context.db.prepare("SELECT codigo_persona FROM personas WHERE correo = ?1 AND documento = ?2 AND tipo_rol = 2");
    query.bind(1, *email).bind(2, *document);
    if (!query.step()) return refused("No encontramos una cuenta con ese correo y ese documento, revísalos e intenta de nuevo.");
    int64_t person = query.integer(0);

    // A person has at most one row here. Asking again overwrites the code and restarts both the 30
    // minutes and the guess count, so an earlier code stops working at once.
    auto store = context.db.prepare(
        "INSERT INTO codigos_recuperacion (codigo_persona, codigo, creado, intentos) VALUES (?1, ?2, datetime('now'), 0) "
        "ON CONFLICT (codigo_persona) DO UPDATE SET codigo = excluded.codigo, creado = excluded.creado, intentos = 0");
    store.bind(1, person).bind(2, store::randomDigits(6));
    store.step();
    return RouteReply::json({{"flag", true}, {"I_CODIGO_PERSONA", person}});
}

RouteReply updateClaveCambio(const RouteRequest& request, RouteContext& context) {
    auto person = request.integer("codigoPersona");
    auto password = request.text("password");
    auto code = request.text("codigoValidacion");
    if (!person || !password || !code) return refused("Faltan datos para cambiar la contraseña.");
    if (utf8Length(*password) < kMinimumPasswordLength) return refused("La clave debe tener mínimo 7 caracteres.");

    // SQLite compares the codes, which leaves three outcomes: no row when there is no code, it is
    // too old or its guesses are used up; a row holding 0 for a wrong code; a row holding 1 for a
    // match. Both times come from datetime('now'), so their text order is their time order.
    auto query = context.db.prepare(
        "SELECT codigo = ?2 FROM codigos_recuperacion "
        "WHERE codigo_persona = ?1 AND creado >= datetime('now', '-30 minutes') AND intentos < ?3");
    query.bind(1, *person).bind(2, *code).bind(3, kMaximumWrongGuesses);
    bool known = query.step();
    if (!known || query.integer(0) != 1) {
        // Only a wrong guess at a code still in force is counted; without a row there is nothing
        // to count against. Either way the caller gets the same message.
        if (known) {
            auto guess = context.db.prepare("UPDATE codigos_recuperacion SET intentos = intentos + 1 WHERE codigo_persona = ?1");
            guess.bind(1, *person);
            guess.step();
        }
        return refused("El código de verificación no es válido o ya venció. Solicita uno nuevo.");
    }

    // The new hash and the deletion of the code are committed together, so the password can't be
    // stored while its code stays usable for a second change.
    store::Transaction transaction(context.db);
    auto update = context.db.prepare("UPDATE personas SET clave = ?1 WHERE codigo_persona = ?2");
    update.bind(1, store::hashPassword(*password)).bind(2, *person);
    update.step();
    auto consume = context.db.prepare("DELETE FROM codigos_recuperacion WHERE codigo_persona = ?1");
    consume.bind(1, *person);
    consume.step();
    transaction.commit();
    return RouteReply::json({{"flag", true}});
}

}  // namespace

void registerRecoveryRoutes(routing::RouteRegistry& registry) {
    registry.addController("Login/RestaurarClave", restaurarClave);
    registry.addController("Login/UpdateClaveCambio", updateClaveCambio);
}

}  // namespace obrix::backend::routes
