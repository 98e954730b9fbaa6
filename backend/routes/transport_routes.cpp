// The worker's means of transport: the saved set (Persona/consultarTransportePersona, style
// "error") and its replacement by the set the app sends as a JSON array
// (Persona/InsertarTransporte, style "exito").
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

RouteReply consultarTransporte(const RouteRequest& request, RouteContext& context) {
    auto person = request.integer("codigo_persona");
    if (!person || !personExists(context.db, *person))
        return RouteReply::json({{"error", "No existe una persona con ese código."}});
    // The names here, the columns of the SELECT and the values given to addRow pair up by
    // position, so a new column must go into the same place in all three.
    ColumnTable saved({"CODIGO", "C_ADICIONAL_1", "C_ADICIONAL_2", "C_ADICIONAL_3"});
    auto q = context.db.prepare(
        "SELECT codigo, adicional_1, adicional_2, adicional_3 FROM persona_transportes WHERE codigo_persona = ?1 "
        "ORDER BY codigo");
    q.bind(1, *person);
    while (q.step()) saved.addRow({q.integer(0), q.text(1), q.text(2), q.text(3)});
    // Nothing saved: no transportePrincipal at all.
    if (saved.size() == 0) return RouteReply::json(json::object());
    return RouteReply::json({{"transportePrincipal", saved.toJson()}});
}

// One checked entry of the array; adicional[0] to adicional[2] end up in the columns adicional_1
// to adicional_3.
struct Transporte {
    int64_t codigo = 0;
    std::string adicional[3];
};

// The array's entries, or nothing when one of them is not a means of transport with its texts.
std::optional<std::vector<Transporte>> transportesDe(const std::string& text) {
    // With exceptions turned off, broken JSON yields a discarded value, which is not an array, so
    // the next test covers it too. An empty array is also refused, so this route cannot be used to
    // clear the saved set.
    const json array = json::parse(text, nullptr, false);
    if (!array.is_array() || array.empty()) return std::nullopt;
    std::vector<Transporte> list;
    for (const auto& entry : array) {
        // The order matters: on a const object, the [] operator must not be given a missing key,
        // so contains comes first. A code sent as "2" or 2.0 is refused, as neither is a JSON
        // integer.
        if (!entry.is_object() || !entry.contains("CODIGO") || !entry["CODIGO"].is_number_integer())
            return std::nullopt;
        Transporte t;
        t.codigo = entry["CODIGO"].get<int64_t>();
        // Only codes 1 to 4 are accepted, and one bad entry refuses the whole list, not just
        // itself.
        if (t.codigo < 1 || t.codigo > 4) return std::nullopt;
        const char* keys[] = {"ADICIONAL", "ADICIONAL2", "ADICIONAL3"};
        for (int i = 0; i < 3; ++i) {
            // The three texts must be present, though each may be empty; a null or a number
            // refuses the list.
            if (!entry.contains(keys[i]) || !entry[keys[i]].is_string()) return std::nullopt;
            t.adicional[i] = entry[keys[i]].get<std::string>();
        }
        list.push_back(std::move(t));
    }
    return list;
}

// Replaces the whole set: what the list leaves out is gone afterwards. Both checks come before the
// DELETE, so a refused request leaves the saved rows as they were.
RouteReply insertarTransporte(const RouteRequest& request, RouteContext& context) {
    const auto refuse = [](const char* why) { return RouteReply::json({{"exito", "Error"}, {"error", why}}); };
    auto person = request.integer("codigo_persona");
    if (!person || !personExists(context.db, *person)) return refuse("No existe una persona con ese código.");
    // A missing field becomes an empty text, which is not valid JSON, so it meets the same refusal
    // as a malformed list.
    auto list = transportesDe(request.text("arregloTransporte").value_or(""));
    if (!list) return refuse("Los medios de transporte no son válidos.");
    auto drop = context.db.prepare("DELETE FROM persona_transportes WHERE codigo_persona = ?1");
    drop.bind(1, *person);
    drop.step();
    // A code sent twice keeps its last details.
    auto add = context.db.prepare(
        "INSERT OR REPLACE INTO persona_transportes (codigo_persona, codigo, adicional_1, adicional_2, adicional_3) "
        "VALUES (?1, ?2, ?3, ?4, ?5)");
    // One prepared statement serves all the entries. It has to be reset after each step before it
    // can take new values, and each round binds all five parameters, so nothing carries over from
    // the entry before.
    for (const auto& t : *list) {
        add.bind(1, *person).bind(2, t.codigo).bind(3, t.adicional[0]).bind(4, t.adicional[1]).bind(5, t.adicional[2]);
        add.step();
        add.reset();
    }
    return RouteReply::json({{"exito", "Ok"}});
}

}  // namespace

// The handlers are local to this file, so this function is what makes them reachable from outside.
void registerTransportRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/consultarTransportePersona", consultarTransporte);
    registry.addController("Persona/InsertarTransporte", insertarTransporte);
}

}  // namespace obrix::backend::routes
