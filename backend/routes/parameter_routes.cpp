// ParametrosGenerales/ParametrosYAreas (style "any JSON"): links, rejection and cancellation
// reasons, the registration-complete notice, the three blocks of the terms and the language
// codes whose flags the app downloads from "imagenes/Idiomas/idioma<code>.png".
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Gives the reasons of one kind as a column table. Both kinds share the motivos table, and kind
// must match its tipo column exactly; a kind without rows gives a table with no entries.
json reasons(store::Database& db, const char* kind) {
    ColumnTable table({"CODIGO", "DESCRIPCION"});
    auto query = db.prepare("SELECT codigo, descripcion FROM motivos WHERE tipo = ?1 ORDER BY codigo");
    query.bind(1, kind);
    while (query.step()) table.addRow({query.integer(0), query.text(1)});
    return table.toJson();
}

// Takes nothing from the request, so every caller gets the same reply, read afresh from the
// database each time.
RouteReply parametrosYAreas(const RouteRequest&, RouteContext& context) {
    store::Database& db = context.db;

    // The values go out without names or codes, so a reader can tell them apart only by place. The
    // order by posicion is therefore part of the contract.
    ColumnTable values({"VALOR"});
    auto parameters = db.prepare("SELECT valor FROM parametros ORDER BY posicion");
    while (parameters.step()) values.addRow({parameters.text(0)});

    ColumnTable areas({"I_CODIGO", "C_DESCRIPCION"});
    auto areaRows = db.prepare("SELECT codigo_area, descripcion FROM areas ORDER BY codigo_area");
    while (areaRows.step()) areas.addRow({areaRows.integer(0), areaRows.text(1)});

    // Mensaje and Evento are created as arrays up front so that they are sent as empty lists, not
    // left out, when there are no links.
    json registration = {{"mensajeRegistro", storedText(db, "mensajeRegistro")}, {"Mensaje", json::array()}, {"Evento", json::array()}};
    auto links = db.prepare("SELECT mensaje, evento FROM registro_enlaces ORDER BY posicion");
    while (links.step()) {
        // Both lists grow in the same pass, which keeps each message at the same index as its
        // event.
        registration["Mensaje"].push_back(links.text(0));
        registration["Evento"].push_back(links.text(1));
    }

    ColumnTable languages({"I_CODIGO", "C_DESCRIPCION"});
    auto languageRows = db.prepare("SELECT codigo, descripcion FROM idiomas ORDER BY codigo");
    while (languageRows.step()) languages.addRow({languageRows.integer(0), languageRows.text(1)});

    // The two reason tables and the three terms blocks are read while this object is being built;
    // the other tables were filled above.
    return RouteReply::json({
        {"PARAMETROS", values.toJson()},
        {"AREAS", areas.toJson()},
        {"CANCELACION_OBRIX", reasons(db, "CANCELACION")},
        {"RECHAZO_OBRIX", reasons(db, "RECHAZO")},
        {"REGISTRO_OBRIX", registration},
        {"TYC", storedText(db, "TYC")},
        {"TYC2", storedText(db, "TYC2")},
        {"TYC3", storedText(db, "TYC3")},
        {"IDIOMA", languages.toJson()},
    });
}

}  // namespace

// The handler is local to this file, so this registration is what makes it reachable.
void registerParameterRoutes(routing::RouteRegistry& registry) {
    registry.addController("ParametrosGenerales/ParametrosYAreas", parametrosYAreas);
}

}  // namespace obrix::backend::routes
