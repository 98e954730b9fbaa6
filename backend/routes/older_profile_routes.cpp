// The older profile's routes on index.php (Base64 values): the hourly price and the deletion of an
// area, which answers with the worker's areas as they then stand (AREAS, column-wise). The
// deletion refuses with a text that is not JSON; the price with "error".
#include <algorithm>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Takes the optional as the request gives it, so a missing person code and an unknown person both
// come back as no role.
std::optional<int64_t> roleOf(store::Database& db, const std::optional<int64_t>& person) {
    if (!person) return std::nullopt;
    auto q = db.prepare("SELECT codigo_rol FROM personas WHERE codigo_persona = ?1");
    q.bind(1, *person);
    if (!q.step()) return std::nullopt;
    return q.integer(0);
}

RouteReply actualizarValorHora(const RouteRequest& request, RouteContext& context) {
    const auto role = request.integer("codigo_rol_persona");
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un Vidizuv con ese rol."}});
    const auto price = request.integer("valor_precio");
    // The limit itself is accepted: 4500 passes and 4499 is refused, as is a missing price.
    if (!price || *price < 4500) return RouteReply::json({{"error", "El valor por hora debe ser de al menos $4,500."}});
    auto u = context.db.prepare("UPDATE personas SET valor_hora = ?1 WHERE codigo_rol = ?2");
    u.bind(1, *price).bind(2, *role);
    u.step();
    return RouteReply::json({{"resultado", "ok"}, {"VALOR_HORA", *price}});
}

// An unknown person ends in the same refusal as a missing code, because roleOf gives nothing for
// either.
RouteReply eliminarArea(const RouteRequest& request, RouteContext& context) {
    const auto role = roleOf(context.db, request.integer("codigo_persona"));
    const auto area = request.integer("codigo_area");
    if (!role || !area) return RouteReply::text("Error: faltan codigo_persona o codigo_area");
    auto d = context.db.prepare("DELETE FROM persona_areas WHERE codigo_rol = ?1 AND codigo_area = ?2");
    d.bind(1, *role).bind(2, *area);
    d.step();
    if (context.db.changes() == 0) return RouteReply::text("Error: el área no está en el perfil");
    // The areas are read after the deletion, so the reply no longer holds the removed one.
    return RouteReply::json({{"AREAS", areasSummary(context.db, *role).toJson()}});
}

}  // namespace

// Extends a reply that is already built, in place, and adds keys to the sections ESTUDIOS and
// EXPERIENCIA when they are there as objects; it doesn't create a missing section.
void addOlderSummaryKeys(store::Database& db, int64_t role, json& reply) {
    json cod = json::array(), aprobado = json::array();
    auto e = db.prepare("SELECT tipo FROM estudios WHERE codigo_rol = ?1 ORDER BY codigo");
    e.bind(1, role);
    while (e.step()) {
        // Studies of tipo 1 and 2, in that order, give [0, 1] and ["Sin confirmar", "Validado"].
        // These lists run by the study's code, so the lists already in ESTUDIOS must have the same
        // order for the positions to match.
        const bool validated = e.integer(0) == 2;
        cod.push_back(validated ? 1 : 0);
        aprobado.push_back(validated ? "Validado" : "Sin confirmar");
    }
    // The test with contains comes first because indexing a missing key of a JSON object would add
    // it with a null value.
    if (reply.contains("ESTUDIOS") && reply["ESTUDIOS"].is_object()) {
        reply["ESTUDIOS"]["COD_APROB"] = cod;
        reply["ESTUDIOS"]["APROBADO"] = aprobado;
    }
    // Years since the earliest experience began (its year); only for a worker with experience.
    auto x = db.prepare(
        "SELECT count(*), COALESCE(CAST(strftime('%Y', 'now') AS INTEGER) - MIN(NULLIF(CAST(fecha AS INTEGER), 0)), 0) "
        "FROM experiencias WHERE codigo_rol = ?1");
    // A fecha that doesn't read as a number casts to 0, which NULLIF turns into NULL so that MIN
    // skips it. With years 2015 and 2019, a call in 2024 gives 9; with no readable year COALESCE
    // gives 0.
    x.bind(1, role);
    // An aggregate without GROUP BY yields one row even for no experience, so the count in it is
    // tested rather than the result of the step.
    x.step();
    // A start year in the future would give a negative number, which is raised to 0.
    if (x.integer(0) > 0 && reply.contains("EXPERIENCIA") && reply["EXPERIENCIA"].is_object())
        reply["EXPERIENCIA"]["TIEMPO_EXPERIENCIA"] = std::max<int64_t>(0, x.integer(1));
}

void registerOlderProfileRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/ActualizarValorHora", actualizarValorHora);
    registry.addController("Persona/EliminarArea", eliminarArea);
}

}  // namespace obrix::backend::routes
