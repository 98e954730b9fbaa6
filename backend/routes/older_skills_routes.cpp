// The older skills screen's side of the skills routes: its column-wise reply keys and the ticks
// of its five-value save.
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {

// Pulls the skills one by one through the callback, which is called with 0 to count - 1, so the
// caller's own storage type stays out of this function.
void addOlderSkillKeys(std::size_t count,
                       const std::function<std::tuple<int64_t, std::string, bool>(std::size_t)>& skill,
                       nlohmann::json& reply) {
    ColumnTable columns({"codigo_habilidad", "nombre_habilidad", "habilidad_persona"});
    for (std::size_t i = 0; i < count; ++i) {
        const auto [code, name, held] = skill(i);
        columns.addRow({code, name, held});
    }
    // update() merges at the top level: other keys of the reply stay, and a key with the same name
    // is overwritten.
    reply.update(columns.toJson());
}

// Pairs two JSON lists by position. Codes [4,7] with states ["true",false] give code 4 ticked and
// 7 unticked. Null means refused input, while two empty lists give an empty array, so callers must
// tell them apart.
nlohmann::json olderSkillTicks(const routing::RouteRequest& request) {
    using nlohmann::json;
    // A missing field is parsed as empty text, which yields a discarded value and fails the array
    // check below instead of throwing.
    const json codes = json::parse(request.text("CodHab").value_or(""), nullptr, false);
    const json states = json::parse(request.text("habilidad_persona").value_or(""), nullptr, false);
    if (!codes.is_array() || !states.is_array() || codes.size() != states.size()) return nullptr;
    json ticks = json::array();
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const json& s = states[i];
        if (!(s == "true" || s == "false" || s.is_boolean())) return nullptr;
        // Text "true" and boolean true are different json values, hence both comparisons.
        ticks.push_back({{"I_CODIGO", codes[i]}, {"I_ESTADO", s == "true" || s == true}});
    }
    return ticks;
}

}  // namespace obrix::backend::routes
