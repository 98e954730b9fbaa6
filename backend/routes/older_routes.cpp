// The routes only the earlier screens ask, and the earlier keys of the live shift detail.
//   ServicioDisponibilidad/ConsultarTurnoDetalle2       any JSON (every key expected)
//   Postulacion/ConsultarPostulaciones                  "tam" and the POSTULACION columns
//   Calificacion/ConsultarTodasCalificacionesVidizuv     any JSON: the parallel rating lists
#include "backend/routes/all_routes.h"
#include "backend/routes/older_shift_keys.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Narrows the block that olderShiftKeys builds down to the fields of this reply. The two hours are
// read from DATOS_PRICING but sent inside DATOS_NEGOCIO under their HORA_..._NECESIDAD names,
// because the business block stores the same values as HORA_INICIO and HORA_FIN_SERVICIO.
RouteReply consultarTurnoDetalle2(const RouteRequest& request, RouteContext& context) {
    auto code = request.integer("codigo_servicio_disponibilidad");
    // A missing code and an unknown shift both end as an empty object, so the one check below
    // answers both. That check has to stay ahead of the lookups: older is const, and operator[] on
    // a const json object cannot create a missing key.
    const json older = code ? olderShiftKeys(context.db, *code) : json::object();
    if (older.empty()) return RouteReply::json({{"error", "No existe un turno con ese código."}});
    const json& negocio = older["DATOS_NEGOCIO"];
    const json& pricing = older["DATOS_PRICING"];
    const json& observaciones = older["OBSERVACIONES_TURNO"];
    return RouteReply::json({{"DATOS_NEGOCIO",
                              {{"CALIFICACION_NEGOCIO", negocio["CALIFICACION_NEGOCIO"]},
                               {"TIPO_NEGOCIO", negocio["TIPO_NEGOCIO"]},
                               {"DESCRIPCION_AREA", negocio["DESCRIPCION_AREA"]},
                               {"VALOR_HORA", negocio["VALOR_HORA"]},
                               {"LOCALIDAD_NEGOCIO", negocio["LOCALIDAD_NEGOCIO"]},
                               {"HORA_INICIO_NECESIDAD", pricing["HORA_INICIO_NECESIDAD"]},
                               {"HORA_FINAL_NECESIDAD", pricing["HORA_FINAL_NECESIDAD"]}}},
                             {"DATOS_SERVICIO",
                              {{"ALIMENTACION", observaciones["ALIMENTACION"]},
                               {"TRANSPORTE", observaciones["TRANSPORTE"]},
                               {"OBSERVACIONES", observaciones["OBSERVACIONES"]}}}});
}

// CodPersona only decides whether the caller gets an answer. The query binds no parameter, so
// every existing person receives the same list of open offers.
RouteReply consultarPostulaciones(const RouteRequest& request, RouteContext& context) {
    auto person = request.integer("CodPersona");
    if (!person || !personExists(context.db, *person)) return RouteReply::json({{"error", "No existe la persona."}});
    // The names here, the SELECT columns and the addRow values line up by position alone. Moving
    // or adding a column means changing all three in the same order.
    ColumnTable table({"TIPO_NEGOCIO", "CALIFICACION_NEGOCIO", "NOMBRE_AREA", "FECHA_EVENTO", "HORA_INICIO", "HORA_FINAL",
                       "VALOR_HORA", "CODIGO_POSTULACION", "TIPO_AREA"});
    // The inner join leaves out an offer whose codigo_turno has no row in turnos_trabajador. The
    // shift code breaks ties between shifts of the same date, which keeps the order stable.
    auto query = context.db.prepare(
        "SELECT t.tipo_negocio, t.calificacion, t.area, t.fecha, t.hora_inicio, t.hora_fin, t.valor_hora, t.codigo, t.codigo_area "
        "FROM ofertas_abiertas o JOIN turnos_trabajador t ON t.codigo = o.codigo_turno ORDER BY t.fecha, t.codigo");
    while (query.step())
        table.addRow({query.text(0), storedJson(query.text(1)), query.text(2), query.text(3), query.text(4), query.text(5),
                      query.integer(6), query.integer(7), query.integer(8)});
    // An empty table is still a normal reply with a "tam" of 0; the error form is kept for an
    // unknown person.
    return RouteReply::json({{"tam", table.size()}, {"POSTULACION", table.toJson()}});
}

// Sends two parallel lists in which position i of both comes from the same row. A role without
// ratings gets two empty lists, not an error.
RouteReply consultarCalificacionesVidizuv(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codigo_rol_vidizuv");
    if (!role) return RouteReply::json({{"error", "El código del rol no es válido."}});
    // Both start as explicit arrays because a default json value is null, and with no rows the
    // reply would then carry null instead of an empty list.
    json nombres = json::array();
    json valores = json::array();
    auto query = context.db.prepare("SELECT descripcion, calificacion FROM calificaciones_vidizuv WHERE codigo_rol = ?1 ORDER BY codigo");
    query.bind(1, *role);
    // Each pass must push to both lists. Skipping a value on one side only would shift the later
    // ratings onto the wrong descriptions.
    while (query.step()) {
        nombres.push_back(query.text(0));
        valores.push_back(storedJson(query.text(1)));
    }
    return RouteReply::json({{"DESCRIPCION_CALIFICACION", nombres}, {"CALIFICACION", valores}});
}

}  // namespace

// Builds the earlier key set from one joined row plus the JSON object kept in the extras column.
// Values absent from extras get defaults, and some values are repeated under several names because
// different screens read them differently.
json olderShiftKeys(store::Database& db, int64_t shiftCode) {
    // Columns are read below by index, 0 for codigo_negocio up to 12 for extras, so a new column
    // belongs at the end. Through the inner join, a shift whose business row is missing counts as
    // not found.
    auto query = db.prepare(
        "SELECT t.codigo_negocio, n.nombre, t.tipo_negocio, t.area, t.valor_hora, t.calificacion, n.direccion, t.indicativo, "
        "t.fecha, t.hora_inicio, t.hora_fin, t.horas, t.extras FROM turnos_trabajador t "
        "JOIN negocios n ON n.codigo_negocio = t.codigo_negocio WHERE t.codigo = ?1");
    query.bind(1, shiftCode);
    if (!query.step()) return json::object();
    // With exceptions turned off, malformed or empty text parses to a discarded value instead of
    // throwing. That value, like an array or a number, is replaced by an empty object, since
    // value() throws on anything that is not an object.
    json extras = json::parse(query.text(12), nullptr, false);
    if (!extras.is_object()) extras = json::object();
    // The default applies when the key is absent. The result is held in a variable because the
    // business block sends it twice, as LOCALIDAD_NEGOCIO and as LOCALIDAD.
    const std::string localidad = extras.value("LOCALIDAD", std::string("Chapinero"));
    const json rating = storedJson(query.text(5));
    json negocio = {{"NOMBRE_NEGOCIO", query.text(1)},      {"TIPO_NEGOCIO", query.text(2)},
                    {"DESCRIPCION_AREA", query.text(3)},    {"VALOR_HORA", query.integer(4)},
                    {"CALIFICACION_NEGOCIO", rating},       {"QUIEN_RECIBE", extras.value("QUIEN_RECIBE", std::string())},
                    {"DIRECCION_NEGOCIO", query.text(6)},   {"LOCALIDAD_NEGOCIO", localidad},
                    {"ESTADO_SERVICIO", query.text(7)},
                    // The offer detail's names for the same values.
                    {"LOCALIDAD", localidad},               {"HORA_INICIO", query.text(9)},
                    {"HORA_FIN_SERVICIO", query.text(10)}};
    // The row has a single date, column 8, which fills the start, end and service dates alike. The
    // hours and the hourly value also repeat what the business block holds, so a change to one of
    // them must be made in both blocks.
    json pricing = {{"FECHA_NECESIDAD", query.text(8)},       {"FECHA_FINAL_NECESIDAD", query.text(8)},
                    {"HORA_INICIO_NECESIDAD", query.text(9)}, {"HORA_FINAL_NECESIDAD", query.text(10)},
                    {"HORAS_TOTALES", numberValue(query.real(11))},
                    {"FECHA_SERVICIO", query.text(8)},        {"HORA_INICIO", query.text(9)},
                    {"HORA_FIN_SERVICIO", query.text(10)},    {"VALOR_HORA", query.integer(4)}};
    // The default is taken as a whole block when extras lacks the key; it is not merged into a
    // stored block.
    json observaciones = extras.value("OBSERVACIONES_TURNO", json{{"ALIMENTACION", "Sin alimentación"},
                                                                   {"TRANSPORTE", "Sin transporte"},
                                                                   {"OBSERVACIONES", "Sin observaciones"}});
    json documentos = extras.value("DOCUMENTOS", json{{"SALUD", 0}, {"CARNE_MANIPULACION", 0}, {"EXAMENES", 0}});
    // Without a stored TOKEN the shift code supplies one, so shift 42 gives "token-42".
    // CODIGO_ACTIVACION is copied as raw json and so keeps its stored type, whether number or
    // string; value() with a string default would throw on a number.
    json older = {{"CODIGO_NEGOCIO", query.integer(0)},
                  {"CODIGO_SERVICIO_N", shiftCode},
                  {"TOKEN", extras.value("TOKEN", std::string("token-") + std::to_string(shiftCode))},
                  {"CODIGO_ACTIVACION", extras.contains("CODIGO_ACTIVACION") ? extras["CODIGO_ACTIVACION"] : json("")},
                  {"DATOS_NEGOCIO", negocio},
                  {"DATOS_PRICING", pricing},
                  {"OBSERVACIONES_TURNO", observaciones},
                  {"DOCUMENTOS", documentos}};
    // The key is left out entirely when there are no tasks, so readers must test for its presence
    // rather than for an empty value.
    if (extras.contains("TAREAS_TURNO")) older["TAREAS_TURNO"] = extras["TAREAS_TURNO"];
    return older;
}

void registerOlderRoutes(routing::RouteRegistry& registry) {
    registry.addController("ServicioDisponibilidad/ConsultarTurnoDetalle2", consultarTurnoDetalle2);
    registry.addController("Postulacion/ConsultarPostulaciones", consultarPostulaciones);
    registry.addController("Calificacion/ConsultarTodasCalificacionesVidizuv", consultarCalificacionesVidizuv);
}

}  // namespace obrix::backend::routes
