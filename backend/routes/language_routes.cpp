// The worker's languages: the list with the lookup lists of languages and levels
// (Persona/ConsultarIdiomas, style "error"), the addition of one (Persona/AgregarIdioma, style
// "flag"), and the recording kept with its language once uploaded.
#include "backend/routes/language_routes.h"

#include <regex>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Tells whether the query finds at least one row; the columns it selects don't matter. The SQL
// must have ?1 as its single parameter, since nothing else is bound.
bool exists(store::Database& db, const char* sql, int64_t code) {
    auto q = db.prepare(sql);
    q.bind(1, code);
    return q.step();
}

// Builds three column tables from separate queries: the languages the role holds, the languages on
// offer and the levels on offer. The last two don't depend on the role, so they are sent even to a
// worker who holds no language yet.
RouteReply consultarIdiomas(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("CodigoRol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un rol con ese código."}});
    ColumnTable held({"C_IDIOMA", "I_CODIGO_IDIOMA", "I_NIVEL", "VALIDADO", "RUTA_GRABACION"});
    // Description and level come through inner joins, so a held language whose code is gone from
    // either lookup table is left out. Ordering by rowid keeps the rows in their order in the
    // table rather than by name or code.
    auto h = context.db.prepare(
        "SELECT i.descripcion, pi.codigo_idioma, n.descripcion, pi.validado, pi.grabacion FROM persona_idiomas pi "
        "JOIN idiomas i ON i.codigo = pi.codigo_idioma JOIN niveles_idioma n ON n.codigo = pi.codigo_nivel "
        "WHERE pi.codigo_rol = ?1 ORDER BY pi.rowid");
    h.bind(1, *role);
    while (h.step()) held.addRow({h.text(0), h.integer(1), h.text(2), h.integer(3), h.text(4)});
    ColumnTable languages({"I_CODIGO", "C_DESCRIPCION", "C_TEXTO_IDIOMA"});
    // The left join keeps a language that has no text, and COALESCE turns its missing text into an
    // empty string, so the three columns stay filled for each language.
    auto l = context.db.prepare(
        "SELECT i.codigo, i.descripcion, COALESCE(t.texto, '') FROM idiomas i LEFT JOIN textos_idioma t "
        "ON t.codigo_idioma = i.codigo ORDER BY i.codigo");
    while (l.step()) languages.addRow({l.integer(0), l.text(1), l.text(2)});
    ColumnTable levels({"I_CODIGO", "C_DESCRIPCION"});
    auto n = context.db.prepare("SELECT codigo, descripcion FROM niveles_idioma ORDER BY codigo");
    while (n.step()) levels.addRow({n.integer(0), n.text(1)});
    nlohmann::json reply = {{"IDIOMA", languages.toJson()}, {"TIPO_NIVEL", levels.toJson()}};
    // A worker without languages gets no PERSONA_IDIOMA at all.
    if (held.size() > 0) reply["PERSONA_IDIOMA"] = held.toJson();
    return RouteReply::json(reply);
}

// Checks run from the role to the lookup codes, then the certificate, then the duplicate, and the
// first one that fails decides the message. Nothing is written until all of them have passed.
RouteReply agregarIdioma(const RouteRequest& request, RouteContext& context) {
    const auto refuse = [](const char* why) { return RouteReply::json({{"flag", false}, {"error", why}}); };
    auto role = request.integer("codigo_rol");
    auto language = request.integer("codigoIdioma");
    auto level = request.integer("codigoNivel");
    auto certificate = request.integer("certificado");
    if (!role || !personForRole(context.db, *role)) return refuse("No existe un rol con ese código.");
    // The test for an absent value stands before the dereference and must stay there; the same
    // holds for the level below.
    if (!language || !exists(context.db, "SELECT 1 FROM idiomas WHERE codigo = ?1", *language))
        return refuse("Debes elegir un idioma de la lista.");
    if (!level || !exists(context.db, "SELECT 1 FROM niveles_idioma WHERE codigo = ?1", *level))
        return refuse("Debes elegir un nivel de la lista.");
    if (!certificate || (*certificate != 0 && *certificate != 1)) return refuse("El certificado debe ser 0 o 1.");
    // The level is not part of this test: a worker who holds a language at one level is refused
    // the same language at another. registrarGrabacion relies on the same pair of role and
    // language to find the row to update.
    auto held = context.db.prepare("SELECT 1 FROM persona_idiomas WHERE codigo_rol = ?1 AND codigo_idioma = ?2");
    held.bind(1, *role).bind(2, *language);
    if (held.step()) return refuse("Ya tienes registrado este idioma.");
    // The recording and the validated mark are not set here and start with the table's defaults;
    // registrarGrabacion fills in the recording later.
    auto add = context.db.prepare(
        "INSERT INTO persona_idiomas (codigo_rol, codigo_idioma, codigo_nivel, certificado) VALUES (?1, ?2, ?3, ?4)");
    add.bind(1, *role).bind(2, *language).bind(3, *level).bind(4, *certificate);
    add.step();
    return RouteReply::json({{"flag", true}});
}

}  // namespace

// Takes both the person and the language from the path, checks the person against the role, then
// stores the path on the row of that role and language. The language must have been added before,
// because this updates a row and doesn't create one.
RouteReply registrarGrabacion(store::Database& db, int64_t roleCode, const std::string& path) {
    const auto refuse = [](const char* why) { return RouteReply::json({{"exito", "Error"}, {"error", why}}); };
    // The whole path must match. "Archivos/Obrix/Grabacion/Grabacion12-3.mp3" gives person 12 and
    // language 3. The limit of 18 digits keeps each number within 64 bits, so the std::stoll below
    // can't overflow.
    static const std::regex kPath("Archivos/Obrix/Grabacion/Grabacion([0-9]{1,18})-([0-9]{1,18})\\.mp3");
    std::smatch m;
    if (!std::regex_match(path, m, kPath)) return refuse("La ruta no es la de una grabación.");
    const auto person = personForRole(db, roleCode);
    // The codes are compared as text, so a path with leading zeros such as "012" doesn't match
    // person 12.
    if (!person || std::to_string(*person) != m[1].str()) return refuse("La grabación no es de este trabajador.");
    auto update = db.prepare("UPDATE persona_idiomas SET grabacion = ?1 WHERE codigo_rol = ?2 AND codigo_idioma = ?3");
    update.bind(1, path).bind(2, roleCode).bind(3, static_cast<int64_t>(std::stoll(m[2].str())));
    update.step();
    // No changed row means the role holds no such language. The count belongs to the latest write,
    // so it has to be read before another statement changes data.
    if (db.changes() == 0) return refuse("No tienes registrado ese idioma.");
    return RouteReply::json({{"exito", "Ok"}});
}

void registerLanguageRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/ConsultarIdiomas", consultarIdiomas);
    registry.addController("Persona/AgregarIdioma", agregarIdioma);
}

}  // namespace obrix::backend::routes
