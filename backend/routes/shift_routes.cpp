// The worker's current shifts: the list in three tabs, the detail (also of an offer), the answers,
// cancellations, incident reports, position reports and offer applications. Every route keeps
// what it received, so tests and the admin interface can see what the app sent.
//   ServicioDisponibilidad/ConsultarServiciosActivosVidizuv  any JSON
//   ServicioDisponibilidad/ConsultarTurnoDetalle              any JSON
//   Postulacion/ConsultarDetallePostulacion                   any JSON
//   ServicioDisponibilidad/ActualizarRespuestaSolicitud       TIPO_RESPUESTA read by the app
//   ServicioDisponibilidad/CancelarServicio                   not examined
//   Amparix/ReporteSiniestro                                  not examined
//   Georreferenciacion/InsertarCoordenadas                    "error" refuses
//   Postulacion/InsertarPostulacionObx                        "error" refuses, else "message"
#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// The false argument makes the parser return a discarded value instead of throwing. Empty or
// malformed text therefore becomes JSON null, which can go straight into a reply and for which
// contains() and is_object() answer false.
json storedJson(const std::string& text) {
    json value = json::parse(text, nullptr, false);
    return value.is_discarded() ? json() : value;
}

// The readers below take these columns by position: 10 is the hours, 11 the hourly rate, 19 the
// extras and 21 the tab. A column added in the middle shifts the later numbers in both
// serviciosActivos and turnoDetalle, so add new ones at the end. The query using the list must
// name its tables t and n.
constexpr const char* kShiftColumns =
    "t.codigo, t.codigo_area, t.area, n.nombre, t.codigo_negocio, t.tipo_negocio, t.calificacion, t.fecha, "
    "t.hora_inicio, t.hora_fin, t.horas, t.valor_hora, t.prolongacion, n.direccion, n.latitud, n.longitud, "
    "t.indicativo, t.estado_servicio, t.boton, t.extras, t.respuesta, t.pestana";

RouteReply serviciosActivos(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codRol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un rol con ese código."}});
    const std::vector<std::string> columns = {"CODIGO_DISPONIBILIDAD", "CODIGO_AREA", "DESCRIPCION_AREA", "NOMBRE_NEGOCIO",
                                              "CODIGO_NEGOCIO", "TIPO_NEGOCIO", "CALIFCACION", "FECHA_NECESIDAD",
                                              "HORA_NECESIDAD", "HORA_FINAL_NECESIDAD", "VALOR_TOTAL", "ESTADO"};
    // One table per tab, indexed by pestana: 0 requested, 1 pending, 2 confirmed.
    std::vector<ColumnTable> tabs(3, ColumnTable(columns));
    // The BETWEEN keeps pestana usable as an index into the three tables. It also hides shifts set
    // to -1, which is how cancelled and finished ones leave the lists. The shift code as last sort
    // key keeps the order stable when date and start time are equal.
    auto query = context.db.prepare(std::string("SELECT ") + kShiftColumns +
                                    " FROM turnos_trabajador t JOIN negocios n ON n.codigo_negocio = t.codigo_negocio "
                                    "WHERE t.codigo_rol = ?1 AND t.pestana BETWEEN 0 AND 2 ORDER BY t.fecha, t.hora_inicio, t.codigo");
    query.bind(1, *role);
    while (query.step()) {
        // The values must stand in the order of the column names above, twelve of each, or addRow
        // throws. The total is hours times hourly rate: 7.5 hours at 8000 give 60000, which
        // numberValue sends as an integer.
        tabs[static_cast<std::size_t>(query.integer(21))].addRow(
            {query.integer(0), query.integer(1), query.text(2), query.text(3), query.integer(4), query.text(5),
             storedJson(query.text(6)), query.text(7), query.text(8), query.text(9),
             numberValue(query.real(10) * static_cast<double>(query.integer(11))), storedJson(query.text(12))});
    }
    // The counts come from the same tables as the lists, so they can't disagree. A tab without
    // shifts answers 0 and empty arrays.
    return RouteReply::json({{"SOLICITUDES", tabs[0].size()},
                             {"PENDIENTES", tabs[1].size()},
                             {"CONFIRMADOS", tabs[2].size()},
                             {"DATOS_SOLICITADOS", tabs[0].toJson()},
                             {"DATOS_PENDIENTES", tabs[1].toJson()},
                             {"DATOS_CONFIRMADOS", tabs[2].toJson()}});
}

// The detail of one shift as TurnoDetalle: the required blocks from the shift's columns, the
// optional keys and blocks from what the seed gave that shift.
std::optional<json> turnoDetalle(RouteContext& context, int64_t code) {
    // Looks the shift up by its code alone, whatever its tab, so one that has left the lists still
    // has a detail. The inner join means that a shift without its business row counts as not
    // found.
    auto query = context.db.prepare(std::string("SELECT ") + kShiftColumns +
                                    " FROM turnos_trabajador t JOIN negocios n ON n.codigo_negocio = t.codigo_negocio "
                                    "WHERE t.codigo = ?1");
    query.bind(1, code);
    if (!query.step()) return std::nullopt;
    const json extras = storedJson(query.text(19));
    const std::string horario = query.text(8) + " - " + query.text(9);
    json negocio = {{"CODIGO_NEGOCIO", query.integer(4)}, {"NOMBRE_NEGOCIO", query.text(3)},
                    {"CALIFICACION_NEGOCIO", storedJson(query.text(6))}, {"DESCRIPCION_AREA", query.text(2)},
                    {"VALOR_HORA", query.integer(11)}};
    json turno = {{"NOMBRE_NEGOCIO", query.text(3)}, {"DIRECCION_NEGOCIO", query.text(13)},
                  {"HORARIO_TURNO", horario}, {"FECHA_TURNO", query.text(7)}};
    // Copied only when present, so that the key is left out of the reply instead of being sent as
    // null.
    if (extras.contains("QUIEN_RECIBE")) turno["QUIEN_RECIBE"] = extras["QUIEN_RECIBE"];
    json estado = {{"ESTADO_SERVICIO", query.text(17)}};
    if (extras.value("UBICACION", false))
        estado["UBICACION_SERVICIO"] = {{"LATITUD", query.real(14)}, {"LONGITUD", query.real(15)}};
    if (extras.contains("CODIGO_ACTIVACION")) estado["CODIGO_ACTIVACION"] = extras["CODIGO_ACTIVACION"];
    // Hours and total go through numberValue, so 8 hours at 9000 are sent as 8 and 72000 while 7.5
    // hours stay 7.5. The total is worked out here as in the list, so a change to the formula
    // belongs in both places.
    json detalle = {{"BLOQUE_INFORMACION_NEGOCIO", negocio},
                    {"BLOQUE_INFORMACION_TURNO", turno},
                    {"BLOQUE_ESTADO_UBICACION", estado},
                    {"BLOQUE_PRICING",
                     {{"VALOR_TOTAL", numberValue(query.real(10) * static_cast<double>(query.integer(11)))},
                      {"CANTIDAD_HORAS", numberValue(query.real(10))},
                      {"VALOR_HORA", query.integer(11)},
                      {"CODIGO_TURNO", query.integer(0)}}},
                    {"BOTON", storedJson(query.text(18))},
                    {"INDICATIVO_ESTADO", query.text(16)}};
    // These blocks are passed on exactly as stored, without a look at their content.
    for (const char* block : {"BLOQUE_OBSERVACIONES", "BLOQUE_INFORMACION_ADICIONAL", "BLOQUE_DOCUMENTOS", "BOTON_SOS"})
        if (extras.contains(block)) detalle[block] = extras[block];
    return detalle;
}

RouteReply consultarTurnoDetalle(const RouteRequest& request, RouteContext& context) {
    auto code = request.integer("codServDisp");
    if (!code) return RouteReply::json({{"error", "El código del turno no es válido."}});
    auto detalle = turnoDetalle(context, *code);
    // The current shifts are asked first and finishedShiftDetail only when they have no such code,
    // so a code known to both gets the current detail.
    if (!detalle) detalle = finishedShiftDetail(context.db, *code);
    if (!detalle) return RouteReply::json({{"error", "No existe un turno con ese código."}});
    return RouteReply::json(*detalle);
}

RouteReply consultarDetallePostulacion(const RouteRequest& request, RouteContext& context) {
    auto code = request.integer("CodPostulacion");
    // A missing or non-integer code skips the query and ends in the same error as an unknown
    // offer. Unlike the shift detail, this route does not go on to the finished shifts.
    auto detalle = code ? turnoDetalle(context, *code) : std::nullopt;
    if (!detalle) return RouteReply::json({{"error", "No existe una oferta con ese código."}});
    return RouteReply::json(*detalle);
}

// The text in set becomes part of the SQL statement, so it must be a fixed fragment such as the
// literals passed below, never a value from a request. ?1 is taken by the shift code. A code that
// matches no shift changes nothing and is not reported.
void moveShift(RouteContext& context, int64_t code, const char* set) {
    auto update = context.db.prepare(std::string("UPDATE turnos_trabajador SET ") + set + " WHERE codigo = ?1");
    update.bind(1, code);
    update.step();
}

RouteReply actualizarRespuesta(const RouteRequest& request, RouteContext& context) {
    const std::string shiftText = request.text("CodigoServDisp").value_or("");
    const std::string answerText = request.text("TipoRespuesta").value_or("");
    // The answer is recorded as raw text before it is parsed or looked up, so one that is refused
    // below still leaves a row.
    auto keep = context.db.prepare("INSERT INTO respuestas_turno (codigo_servicio, tipo_respuesta) VALUES (?1, ?2)");
    keep.bind(1, shiftText).bind(2, answerText);
    keep.step();
    auto code = request.integer("CodigoServDisp");
    auto answer = request.integer("TipoRespuesta");
    auto query = context.db.prepare(
        "SELECT n.nombre, t.codigo_negocio, t.respuesta FROM turnos_trabajador t "
        "JOIN negocios n ON n.codigo_negocio = t.codigo_negocio WHERE t.codigo = ?1");
    // -1 only fills the parameter when the code is missing; the next condition then returns before
    // the query is run. The order of that condition matters, as step() comes last and its row is
    // read right after.
    query.bind(1, code.value_or(-1));
    if (!code || !answer || !query.step()) return RouteReply::json({{"TIPO_RESPUESTA", 0}, {"MENSAJE", "No se encontró el turno."}});
    // This is the reply when the shift has no stored one: TIPO_RESPUESTA 2 with the business and
    // the shift. The query's columns are read here, before moveShift changes the row.
    json reply = {{"TIPO_RESPUESTA", 2}, {"NOMBRE_NEGOCIO", query.text(0)}, {"CODIGO_NEGOCIO", query.integer(1)},
                  {"CODIGO_SERVICIO_DISP", *code}};
    const json stored = storedJson(query.text(2));
    // The answer code decides how the shift moves. Codes 1 and 3 put it in the pending tab, 5 and
    // 8 change its state but leave it in its tab, and 6 and 7 take it out of the lists.
    switch (*answer) {
        case 1:
        case 3:
            // The stored reply is laid over the default one key by key, so a shift can be set up
            // to answer with another TIPO_RESPUESTA: a stored {"TIPO_RESPUESTA": 4} replaces the 2
            // and keeps the business name. The shift moves to the pending tab whatever that reply
            // says.
            if (stored.is_object()) reply.update(stored);
            moveShift(context, *code, "pestana = 1, indicativo = 'TA', boton = '2', estado_servicio = 'Esperando confirmación del negocio'");
            break;
        case 5: moveShift(context, *code, "indicativo = 'TVL', boton = '5', estado_servicio = 'En camino'"); break;
        case 8: moveShift(context, *code, "indicativo = 'TC', boton = '4', estado_servicio = 'En curso'"); break;
        case 6:
        case 7: moveShift(context, *code, "pestana = -1, indicativo = 'F', boton = '0'"); break;
        // An unlisted answer is still recorded and gets the default reply, but the shift stays as
        // it was.
        default: break;
    }
    return RouteReply::json(reply);
}

RouteReply cancelarServicio(const RouteRequest& request, RouteContext& context) {
    auto keep = context.db.prepare(
        "INSERT INTO cancelaciones_turno (codigo_servicio, tipo_respuesta, motivo) VALUES (?1, ?2, ?3)");
    // Missing fields are kept as empty text, so the record shows what the app left out.
    keep.bind(1, request.text("CodigoServDisp").value_or(""))
        .bind(2, request.text("TipoRespuesta").value_or(""))
        .bind(3, request.text("MotivoCancelacion").value_or(""));
    keep.step();
    // The shift moves only when the code is an integer; the cancellation is recorded and confirmed
    // in either case. Tab -1 takes the shift out of the three lists, while indicativo and
    // estado_servicio keep their last values for the detail.
    if (auto code = request.integer("CodigoServDisp")) moveShift(context, *code, "pestana = -1, boton = '0'");
    return RouteReply::json({{"message", "El servicio fue cancelado."}});
}

RouteReply reporteSiniestro(const RouteRequest& request, RouteContext& context) {
    auto keep = context.db.prepare("INSERT INTO incidentes (codigo_rol) VALUES (?1)");
    // The role is stored as received, without a check that a worker has it; a missing one becomes
    // empty text.
    keep.bind(1, request.text("CodRol").value_or(""));
    keep.step();
    return RouteReply::json({{"message", "Incidente registrado."}});
}

RouteReply insertarCoordenadas(const RouteRequest& request, RouteContext& context) {
    auto code = request.integer("codigo_servicio_disponibilidad");
    auto latitude = request.number("latitud");
    auto longitude = request.number("longitud");
    // The parsed numbers serve only as a check. Nothing is stored until they are valid and the
    // shift is known to exist.
    if (!code || !latitude || !longitude) return RouteReply::json({{"error", "Coordenadas incompletas."}});
    auto exists = context.db.prepare("SELECT 1 FROM turnos_trabajador WHERE codigo = ?1");
    exists.bind(1, *code);
    if (!exists.step()) return RouteReply::json({{"error", "El turno de las coordenadas no existe."}});
    auto keep = context.db.prepare(
        "INSERT INTO coordenadas_turno (codigo_servicio, latitud, longitud) VALUES (?1, ?2, ?3)");
    // Binds the text received and not the parsed numbers, so the report keeps the digits the app
    // sent.
    keep.bind(1, request.text("codigo_servicio_disponibilidad").value_or(""))
        .bind(2, request.text("latitud").value_or(""))
        .bind(3, request.text("longitud").value_or(""));
    keep.step();
    return RouteReply::json({{"message", "OK"}});
}

RouteReply insertarPostulacion(const RouteRequest& request, RouteContext& context) {
    auto offer = request.integer("CodPostulacion");
    auto role = request.integer("CodRol");
    if (!offer || !role) return RouteReply::json({{"error", "No se pudo registrar la postulación."}});
    // A second application for the same offer and role relies on the table's uniqueness rule: the
    // insert is then ignored instead of failing.
    auto keep = context.db.prepare(
        "INSERT OR IGNORE INTO postulaciones (codigo_postulacion, codigo_rol, codigo_area) VALUES (?1, ?2, ?3)");
    keep.bind(1, *offer).bind(2, *role).bind(3, request.text("codAct").value_or(""));
    keep.step();
    // Must directly follow the insert, as changes() speaks of the latest statement that wrote. 0
    // means the row was ignored as a duplicate.
    if (context.db.changes() == 0) return RouteReply::json({{"error", "Ya te postulaste a este turno."}});
    return RouteReply::json({{"message", "Te postulaste al turno. El negocio te confirmará pronto."}});
}

}  // namespace

// Returns the stored positions of all shifts in the order of their row code, with the values as
// text just as insertarCoordenadas bound them.
nlohmann::json positionReports(store::Database& db) {
    json reports = json::array();
    auto query = db.prepare("SELECT codigo_servicio, latitud, longitud FROM coordenadas_turno ORDER BY codigo");
    while (query.step())
        reports.push_back({{"codigo_servicio", query.text(0)}, {"latitud", query.text(1)}, {"longitud", query.text(2)}});
    return reports;
}

// Changes the button, the state mark and the extras of one shift from a JSON body. Members that
// are absent leave their column alone, and other members are ignored. The rows changed are added
// up, so the sum tells at the end whether anything was done.
nlohmann::json changeShift(store::Database& db, const nlohmann::json& body) {
    // The type is tested before the member is read: contains() comes first because a const object
    // must not be indexed with a missing key.
    if (!body.is_object() || !body.contains("codigo") || !body["codigo"].is_number_integer())
        return {{"error", "\"codigo\" (a whole number) is required"}};
    const int64_t code = body["codigo"].get<int64_t>();
    int changed = 0;
    // Each column is named here, never taken from the request.
    const std::pair<const char*, const char*> columns[] = {{"boton", "UPDATE turnos_trabajador SET boton = ?1 WHERE codigo = ?2"},
                                                           {"indicativo", "UPDATE turnos_trabajador SET indicativo = ?1 WHERE codigo = ?2"}};
    for (const auto& [member, sql] : columns) {
        if (!body.contains(member)) continue;
        const json& value = body[member];
        auto update = db.prepare(sql);
        // boton is stored as JSON text because the detail parses it again: the number 5 is kept as
        // 5 and a string keeps its quotes. indicativo is plain text in the detail, so it is stored
        // without quotes and must arrive as a JSON string.
        update.bind(1, std::string(member) == "boton" ? value.dump() : value.get<std::string>()).bind(2, code);
        update.step();
        changed += db.changes();
    }
    if (body.contains("extras") && body["extras"].is_object()) {
        auto current = db.prepare("SELECT extras FROM turnos_trabajador WHERE codigo = ?1");
        current.bind(1, code);
        if (current.step()) {
            json extras = storedJson(current.text(0));
            // update() needs an object to merge into, so empty, malformed or non-object extras
            // start again from {}.
            if (!extras.is_object()) extras = json::object();
            // The merge works on top-level keys: new ones are added, equal ones replaced whole and
            // the rest kept. Stored {"UBICACION": true} with a body of {"BOTON_SOS": 1} gives both
            // keys, but a block that is sent replaces the old block entirely.
            extras.update(body["extras"]);
            auto update = db.prepare("UPDATE turnos_trabajador SET extras = ?1 WHERE codigo = ?2");
            update.bind(1, extras.dump()).bind(2, code);
            update.step();
            changed += db.changes();
        }
    }
    // An unknown code matches no row in any of the updates, so it ends here just like a body
    // without a usable member.
    if (changed == 0) return {{"error", "no such shift, or nothing to change"}};
    return {{"ok", true}, {"codigo", code}};
}

// The paths must match what the app calls. positionReports and changeShift are not registered
// here; they stand outside the unnamed namespace so that other code can call them.
void registerShiftRoutes(routing::RouteRegistry& registry) {
    registry.addController("ServicioDisponibilidad/ConsultarServiciosActivosVidizuv", serviciosActivos);
    registry.addController("ServicioDisponibilidad/ConsultarTurnoDetalle", consultarTurnoDetalle);
    registry.addController("Postulacion/ConsultarDetallePostulacion", consultarDetallePostulacion);
    registry.addController("ServicioDisponibilidad/ActualizarRespuestaSolicitud", actualizarRespuesta);
    registry.addController("ServicioDisponibilidad/CancelarServicio", cancelarServicio);
    registry.addController("Amparix/ReporteSiniestro", reporteSiniestro);
    registry.addController("Georreferenciacion/InsertarCoordenadas", insertarCoordenadas);
    registry.addController("Postulacion/InsertarPostulacionObx", insertarPostulacion);
}

}  // namespace obrix::backend::routes
