// The worker's weekly and specific-date availability (DisponibilidadVidizuv: the day's slots,
// the two ways of adding, deleting one slot) and the calendar's special dates.
#include <cstdio>
#include <string>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// The zero defaults are no valid date, so a Fecha that was not filled in fails valid().
struct Fecha {
    int year = 0, month = 0, day = 0;
};

// Needs a month from 1 to 12, since it indexes the table directly. 2000 and 2024 are leap years,
// 1900 is not.
int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

// The month range is tested before daysInMonth is called, which keeps its table index in bounds.
bool valid(const Fecha& f) {
    return f.year >= 1900 && f.year <= 2200 && f.month >= 1 && f.month <= 12 && f.day >= 1 &&
           f.day <= daysInMonth(f.year, f.month);
}

// Zero-padded so that dates compare and sort as text: 2026/3/7 becomes "2026-03-07".
std::string iso(const Fecha& f) {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", f.year, f.month, f.day);
    return out;
}

// "2026/3/7", as the day list sends it.
std::optional<Fecha> slashDate(const std::string& text) {
    Fecha f;
    char rest = 0;
    // The extra %c catches trailing characters: "2026/3/7x" fills four fields instead of three and
    // is refused.
    if (std::sscanf(text.c_str(), "%d/%d/%d%c", &f.year, &f.month, &f.day, &rest) != 3 || !valid(f)) return std::nullopt;
    return f;
}

// "7:30", "17:00", "23:59": minutes of the day.
std::optional<int> minutesOf(const std::string& text) {
    int h = -1, m = -1;
    char rest = 0;
    // "7:30" gives 450 and "23:59" gives 1439; "24:00" is refused, so a slot cannot end at
    // midnight.
    if (std::sscanf(text.c_str(), "%d:%d%c", &h, &m, &rest) != 2 || h < 0 || h > 23 || m < 0 || m > 59) return std::nullopt;
    return h * 60 + m;
}

std::optional<int64_t> wholeNumber(const json& v) {
    if (v.is_number_integer()) return v.get<int64_t>();
    if (v.is_number()) return static_cast<int64_t>(v.get<double>());
    if (v.is_string()) {
        try {
            size_t used = 0;
            const auto n = std::stoll(v.get<std::string>(), &used);
            if (used == v.get<std::string>().size()) return n;
        } catch (...) {
        }
    }
    return std::nullopt;
}

RouteReply refused(const std::string& body) { return RouteReply::json({{"message", "error"}, {"body", body}}); }

RouteReply consultarDisponibilidadDiaria(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codigo_vidizuv");
    auto fecha = slashDate(request.text("fecha").value_or(""));
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un Vidizuv con ese rol."}});
    if (!fecha) return RouteReply::json({{"error", "La fecha no es válida."}});
    // Sorted by the minute and not by the hour's text, where "17:00" would come before "7:30".
    auto query = context.db.prepare(
        "SELECT hora_inicio, hora_fin, precio, codigo FROM horarios_disponibles WHERE codigo_rol = ?1 AND fecha = ?2 "
        "ORDER BY minuto_inicio, codigo");
    query.bind(1, *role).bind(2, iso(*fecha));
    ColumnTable table({"HORA_INICIAL", "HORA_FINAL", "PRECIO", "I_COD_DISP"});
    while (query.step()) table.addRow({query.text(0), query.text(1), query.integer(2), query.integer(3)});
    // A day without slots is told by "error", which the app shows as its empty-day text.
    if (table.size() == 0) return RouteReply::json({{"error", "No hay horarios para este día."}});
    return RouteReply::json(table.toJson());
}

// Shared save behind both ways of adding: tipo 2 takes one or more dates, tipo 1 exactly one. The
// whole request is validated before the transaction starts, so only an overlap can still refuse it
// after that.
RouteReply ingresar(const RouteRequest& request, RouteContext& context, int tipo) {
    auto role = request.integer("codigo_rol_persona");
    if (!role || !personForRole(context.db, *role)) return refused("No existe un Vidizuv con ese rol.");
    // With exceptions off, bad or absent JSON gives a discarded value, which the is_object test
    // below refuses.
    const json dias = json::parse(request.text("dias").value_or(""), nullptr, false);
    if (!dias.is_object() || !dias.contains("dias")) return refused("No se recibieron los días del horario.");
    // The rows come as an array, or as an object keyed "0", "1", ...
    std::vector<json> rows;
    if (dias["dias"].is_array())
        for (const auto& r : dias["dias"]) rows.push_back(r);
    else if (dias["dias"].is_object())
        for (const auto& [key, r] : dias["dias"].items()) rows.push_back(r);
    if (rows.empty()) return refused("No se ha seleccionado ningún día.");
    if (tipo == 1 && rows.size() != 1) return refused("Se debe elegir una sola fecha.");

    auto inicio = minutesOf(request.text("hora_inicio_disponibilidad").value_or(""));
    auto fin = minutesOf(request.text("hora_final_disponibilidad").value_or(""));
    if (!inicio || !fin) return refused("Las horas no son válidas.");
    // The overlap query below relies on the start lying before the end; this also rules out slots
    // that run past midnight.
    if (*fin <= *inicio) return refused("La hora final debe ser posterior a la inicial.");
    // The app may send the price as shown, with its "$".
    std::string valor = request.text("valor_hora_persona").value_or("");
    if (!valor.empty() && valor.front() == '$') valor.erase(0, 1);
    // "$15000" arrives here as "15000" and gives 15000. "15.000" is refused because reading stops
    // at the point.
    const auto precio = wholeNumber(json(valor));
    if (!precio || *precio < 0) return refused("El valor por hora no es válido.");

    std::vector<Fecha> fechas;
    for (const auto& r : rows) {
        if (!r.is_object()) return refused("Los días del horario no son válidos.");
        // A missing or unreadable part becomes 0, which valid() then refuses.
        Fecha f{static_cast<int>(wholeNumber(r.value("year", json())).value_or(0)),
                static_cast<int>(wholeNumber(r.value("month", json())).value_or(0)),
                static_cast<int>(wholeNumber(r.value("day", json())).value_or(0))};
        // Each row carries its own tipo, which must agree with the route that was called.
        if (!valid(f) || wholeNumber(r.value("tipo", json())).value_or(0) != tipo)
            return refused("Los días del horario no son válidos.");
        fechas.push_back(f);
    }

    store::Transaction transaction(context.db);
    for (const Fecha& f : fechas) {
        // Ranges that only touch do not clash. With 8:00 to 10:00 stored (480 to 600), a new 10:00
        // to 12:00 passes because 600 > 600 is false, while 9:00 to 11:00 is refused. Rows
        // inserted earlier in this loop are seen too, so a date repeated in one request clashes
        // with itself.
        auto overlap = context.db.prepare(
            "SELECT 1 FROM horarios_disponibles WHERE codigo_rol = ?1 AND fecha = ?2 AND minuto_inicio < ?4 AND minuto_fin > ?3");
        overlap.bind(1, *role).bind(2, iso(f)).bind(3, *inicio).bind(4, *fin);
        // Leaves before commit, so one clashing date refuses the request as a whole.
        if (overlap.step()) return refused("Ya tienes un horario que se cruza con este el " + iso(f) + ".");
        auto insert = context.db.prepare(
            "INSERT INTO horarios_disponibles (codigo_rol, fecha, hora_inicio, hora_fin, minuto_inicio, minuto_fin, precio, tipo) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        // Both hour texts exist here, since minutesOf accepted them. They are stored as sent for
        // display, with the minutes beside them for sorting and the overlap test.
        insert.bind(1, *role).bind(2, iso(f)).bind(3, *request.text("hora_inicio_disponibilidad"));
        insert.bind(4, *request.text("hora_final_disponibilidad")).bind(5, *inicio).bind(6, *fin).bind(7, *precio).bind(8, tipo);
        insert.step();
    }
    transaction.commit();
    return RouteReply::json({{"message", "OK"}});
}

RouteReply ingresarSemanal(const RouteRequest& request, RouteContext& context) { return ingresar(request, context, 2); }
RouteReply ingresarEspecial(const RouteRequest& request, RouteContext& context) { return ingresar(request, context, 1); }

RouteReply eliminarHorario(const RouteRequest& request, RouteContext& context) {
    auto code = request.integer("codigo_disponibilidad");
    if (!code) return RouteReply::json({{"error", "Falta el código del horario."}});
    auto del = context.db.prepare("DELETE FROM horarios_disponibles WHERE codigo = ?1");
    del.bind(1, *code);
    del.step();
    // No changed row means no slot had this code, so deleting the same slot twice answers with an
    // error the second time.
    if (context.db.changes() == 0) return RouteReply::json({{"error", "El horario no existe o ya fue eliminado."}});
    return RouteReply::json({{"OK", "OK"}});
}

RouteReply fechasEspeciales(const RouteRequest& request, RouteContext& context) {
    // Day 1 is a filler that lets valid() check year and month alone. A missing value becomes 0
    // and gets the same empty list as a month without special dates.
    Fecha mes{static_cast<int>(request.integer("year").value_or(0)), static_cast<int>(request.integer("month").value_or(0)), 1};
    if (!valid(mes)) return RouteReply::json({{"tam", 0}, {"fecha", json::array()}});
    auto query = context.db.prepare(
        "SELECT CAST(substr(fecha, 9, 2) AS INTEGER) FROM fechas_especiales WHERE substr(fecha, 1, 7) = ?1 ORDER BY fecha");
    // The first seven characters, such as "2026-03", match the year and month part of the stored
    // dates; the query then takes the day from characters 9 and 10.
    query.bind(1, iso(mes).substr(0, 7));
    json days = json::array();
    while (query.step()) days.push_back(query.integer(0));
    return RouteReply::json({{"tam", days.size()}, {"fecha", days}});
}

}  // namespace

// The weekly and special routes differ only in the tipo their small wrappers pass to ingresar.
void registerAvailabilityRoutes(routing::RouteRegistry& registry) {
    registry.addController("DisponibilidadVidizuv/ConsultarDisponibilidadDiaria", consultarDisponibilidadDiaria);
    registry.addController("DisponibilidadVidizuv/ingresarHorarioSemanal", ingresarSemanal);
    registry.addController("DisponibilidadVidizuv/ingresarHorarioEspecial", ingresarEspecial);
    registry.addController("DisponibilidadVidizuv/EliminarHorario", eliminarHorario);
    registry.addController("ParametrosGenerales/ConsultarFechasEspecialesCalendario", fechasEspeciales);
}

}  // namespace obrix::backend::routes
