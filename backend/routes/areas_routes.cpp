// The areas of work and their skills: every area with its roles (the worker's own marked), the
// addition of an area with a role, the skills of one area with the worker's ticks, and the save
// of those ticks. Both saves answer with the worker's areas and their skill counts (AREAS).
// Refusals carry `error` and no AREAS.
#include <set>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

RouteReply refusal(const char* message) { return RouteReply::json({{"error", message}}); }

// The worker's role code (what the worker's areas and skills are kept under) for a person code.
std::optional<int64_t> roleOfPerson(store::Database& db, const std::optional<int64_t>& person) {
    if (!person) return std::nullopt;
    auto q = db.prepare("SELECT codigo_rol FROM personas WHERE codigo_persona = ?1");
    q.bind(1, *person);
    if (!q.step()) return std::nullopt;
    return q.integer(0);
}

bool holdsArea(store::Database& db, int64_t role, int64_t area) {
    auto q = db.prepare("SELECT 1 FROM persona_areas WHERE codigo_rol = ?1 AND codigo_area = ?2");
    q.bind(1, role).bind(2, area);
    return q.step();
}

json summaryReply(store::Database& db, int64_t role) {
    const ColumnTable areas = areasSummary(db, role);
    return {{"exito", "Ok"}, {"AREAS", areas.toJson()}, {"CANTIDAD_AREAS", areas.size()}};
}

// Persona/consultarAreasPersona: every area in code order, I_ESTADO true where the worker holds
// it, each with its roles, I_ESTADO true for the worker's role in that area.
RouteReply consultarAreasPersona(const RouteRequest& request, RouteContext& context) {
    auto role = roleOfPerson(context.db, request.integer("CodPersona"));
    if (!role) return refusal("No existe una persona con ese código.");
    json areas = json::array();
    auto a = context.db.prepare(
        "SELECT ar.codigo_area, ar.descripcion, pa.codigo_area IS NOT NULL, pr.codigo_rol_area FROM areas ar "
        "LEFT JOIN persona_areas pa ON pa.codigo_area = ar.codigo_area AND pa.codigo_rol = ?1 "
        "LEFT JOIN persona_roles_area pr ON pr.codigo_area = ar.codigo_area AND pr.codigo_rol = ?1 "
        "ORDER BY ar.codigo_area");
    a.bind(1, *role);
    while (a.step()) {
        const int64_t area = a.integer(0);
        const bool held = a.integer(2) != 0;
        const int64_t ownRole = a.isNull(3) ? -1 : a.integer(3);
        json roles = json::array();
        auto r = context.db.prepare(
            "SELECT codigo_rol_area, descripcion FROM roles_area WHERE codigo_area = ?1 ORDER BY codigo_rol_area");
        r.bind(1, area);
        while (r.step())
            roles.push_back({{"I_CODIGO", r.integer(0)}, {"C_DESCRIPCION", r.text(1)}, {"I_ESTADO", held && r.integer(0) == ownRole}});
        areas.push_back({{"I_CODIGO", area}, {"C_DESCRIPCION", a.text(1)}, {"I_ESTADO", held}, {"ROLES_AREA", roles}});
    }
    return RouteReply::json({{"AREAS", areas}});
}

// Persona/AgregarAreaRol: one more area, with one of its roles.
RouteReply agregarAreaRol(const RouteRequest& request, RouteContext& context) {
    auto role = roleOfPerson(context.db, request.integer("codigo_persona"));
    if (!role) return refusal("No existe una persona con ese código.");
    auto area = request.integer("codigoArea");
    auto areaRole = request.integer("codigoRolArea");
    if (!area || !areaRole) return refusal("Debes elegir un área y un rol.");
    auto belongs = context.db.prepare("SELECT 1 FROM roles_area WHERE codigo_rol_area = ?1 AND codigo_area = ?2");
    belongs.bind(1, *areaRole).bind(2, *area);
    if (!belongs.step()) return refusal("El rol no corresponde al área de desempeño.");
    if (holdsArea(context.db, *role, *area)) return refusal("Ya tienes esta área de desempeño.");
    store::Transaction transaction(context.db);
    auto add = context.db.prepare("INSERT INTO persona_areas (codigo_rol, codigo_area, habilidades) VALUES (?1, ?2, 0)");
    add.bind(1, *role).bind(2, *area);
    add.step();
    auto own = context.db.prepare(
        "INSERT OR REPLACE INTO persona_roles_area (codigo_rol, codigo_area, codigo_rol_area) VALUES (?1, ?2, ?3)");
    own.bind(1, *role).bind(2, *area).bind(3, *areaRole);
    own.step();
    // A newly held area starts with no skills, whatever was ticked before it was given up.
    auto clear = context.db.prepare(
        "DELETE FROM persona_habilidades WHERE codigo_rol = ?1 AND codigo_habilidad IN "
        "(SELECT codigo_habilidad FROM habilidades WHERE codigo_area = ?2)");
    clear.bind(1, *role).bind(2, *area);
    clear.step();
    transaction.commit();
    return RouteReply::json(summaryReply(context.db, *role));
}

struct Skill {
    int64_t code = 0;
    std::string name;
    bool held = false;
};

std::vector<Skill> skillsOf(store::Database& db, int64_t role, int64_t area) {
    std::vector<Skill> skills;
    auto q = db.prepare(
        "SELECT h.codigo_habilidad, h.nombre, ph.codigo_habilidad IS NOT NULL FROM habilidades h "
        "LEFT JOIN persona_habilidades ph ON ph.codigo_habilidad = h.codigo_habilidad AND ph.codigo_rol = ?1 "
        "WHERE h.codigo_area = ?2 ORDER BY h.codigo_habilidad");
    q.bind(1, role).bind(2, area);
    while (q.step()) skills.push_back({q.integer(0), q.text(1), q.integer(2) != 0});
    return skills;
}

// Habilidades/ConsultarActividadesHabilidadesPersona: the skills of an area, the worker's ticked.
// `tam` is shared by every shape of the reply; each shape adds its own keys from the same rows.
RouteReply consultarHabilidades(const RouteRequest& request, RouteContext& context) {
    auto role = roleOfPerson(context.db, request.integer("CodPersona"));
    if (!role) return refusal("No existe una persona con ese código.");
    auto area = request.integer("CodAreaDesem");
    if (!area) return refusal("No existe un área con ese código.");
    const std::vector<Skill> skills = skillsOf(context.db, *role, *area);
    json reply = {{"tam", skills.size()}};
    json list = json::array();
    for (const Skill& s : skills)
        list.push_back({{"nombre_habilidad", s.name}, {"codigo_habilidad", s.code}, {"habilidad_persona", s.held}});
    reply["HABILIDADES"] = list;
    addOlderSkillKeys(skills.size(), [&](std::size_t i) { return std::make_tuple(skills[i].code, skills[i].name, skills[i].held); },
                      reply);
    return RouteReply::json(reply);
}

// A tick as the app sends it: a JSON boolean (a 0 or 1 is read the same way).
std::optional<bool> tickOf(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<int64_t>() != 0;
    return std::nullopt;
}

std::optional<int64_t> codeOf(const json& value) {
    if (value.is_number_integer()) return value.get<int64_t>();
    if (value.is_string()) {
        const std::string& t = value.get_ref<const std::string&>();
        if (t.empty() || t.size() > 18 || t.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        return std::stoll(t);
    }
    return std::nullopt;
}

// Habilidades/InsertarHabilidadPersona: the ticks of one area's skills, as a JSON array of
// {I_CODIGO, I_ESTADO}; the area's skill count follows.
RouteReply insertarHabilidadPersona(const RouteRequest& request, RouteContext& context) {
    auto role = roleOfPerson(context.db, request.integer("CodPersona"));
    if (!role) return refusal("No existe una persona con ese código.");
    // The older skills screen names the area CodAreaDesem and sends its ticks as parallel arrays.
    const bool older = request.text("CodHab").has_value();
    auto area = request.integer(older ? "CodAreaDesem" : "Actividad");
    if (!area || !holdsArea(context.db, *role, *area)) return refusal("No tienes esta área de desempeño.");
    const json ticks = older ? olderSkillTicks(request)
                             : json::parse(request.text("habilidadesPersona").value_or(""), nullptr, false);
    if (!ticks.is_array()) return refusal("Las habilidades no son válidas.");
    std::set<int64_t> ofArea;
    for (const Skill& s : skillsOf(context.db, *role, *area)) ofArea.insert(s.code);
    std::vector<std::pair<int64_t, bool>> changes;
    for (const json& tick : ticks) {
        if (!tick.is_object() || !tick.contains("I_CODIGO") || !tick.contains("I_ESTADO"))
            return refusal("Las habilidades no son válidas.");
        auto code = codeOf(tick["I_CODIGO"]);
        auto held = tickOf(tick["I_ESTADO"]);
        if (!code || !held || !ofArea.contains(*code)) return refusal("Las habilidades no son válidas.");
        changes.emplace_back(*code, *held);
    }
    store::Transaction transaction(context.db);
    for (const auto& [code, held] : changes) {
        auto change = context.db.prepare(held ? "INSERT OR IGNORE INTO persona_habilidades (codigo_rol, codigo_habilidad) VALUES (?1, ?2)"
                                              : "DELETE FROM persona_habilidades WHERE codigo_rol = ?1 AND codigo_habilidad = ?2");
        change.bind(1, *role).bind(2, code);
        change.step();
    }
    auto count = context.db.prepare(
        "UPDATE persona_areas SET habilidades = (SELECT COUNT(*) FROM persona_habilidades ph JOIN habilidades h "
        "ON h.codigo_habilidad = ph.codigo_habilidad WHERE ph.codigo_rol = ?1 AND h.codigo_area = ?2) "
        "WHERE codigo_rol = ?1 AND codigo_area = ?2");
    count.bind(1, *role).bind(2, *area);
    count.step();
    auto total = context.db.prepare(
        "UPDATE personas SET cantidad_habilidades = (SELECT COALESCE(SUM(habilidades), 0) FROM persona_areas "
        "WHERE codigo_rol = ?1) WHERE codigo_rol = ?1");
    total.bind(1, *role);
    total.step();
    transaction.commit();
    return RouteReply::json(summaryReply(context.db, *role));
}

}  // namespace

void registerAreasRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/consultarAreasPersona", consultarAreasPersona);
    registry.addController("Persona/AgregarAreaRol", agregarAreaRol);
    registry.addController("Habilidades/ConsultarActividadesHabilidadesPersona", consultarHabilidades);
    registry.addController("Habilidades/InsertarHabilidadPersona", insertarHabilidadPersona);
}

}  // namespace obrix::backend::routes
