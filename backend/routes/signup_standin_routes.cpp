// STAND-IN until the sign-up routes land: Persona/IngresarDatosRegistro, IngresarDatosRegistro2
// and IngresarDatosRegistro3, just enough for the older sign-up to run end to end (style "flag":
// `flag` false with `error` refuses). Each is registered only where no other file registered it,
// so the real routes take over as soon as they are merged; this file can then go.
#include <charconv>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"
#include "backend/store/password_hash.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteHandler;
using routing::RouteReply;
using routing::RouteRequest;

// Every refusal in this file goes through here, so a failed step differs from a good one only in
// its body: flag false plus a message to show.
RouteReply refused(const std::string& error) { return RouteReply::json({{"flag", false}, {"error", error}}); }

// First step of three: it creates the personas row, and the codigo_persona in its reply is what
// registro3 needs later to find that row again.
RouteReply registro1(const RouteRequest& request, RouteContext& context) {
    auto email = request.text("correo_electronico");
    auto document = request.text("numero_documento");
    auto password = request.text("password");
    auto type = request.integer("tipo_documento");
    if (!email || !document || !password || !type || email->empty() || document->empty())
        return refused("Faltan datos del registro.");
    auto taken = context.db.prepare("SELECT 1 FROM personas WHERE correo = ?1");
    taken.bind(1, *email);
    // A row here means the address is taken. The check comes before the insert so that the worker
    // gets this message.
    if (taken.step()) return refused("Este correo ya se encuentra registrado");
    // MAX over an empty table is NULL, which COALESCE turns into 0, so the first role is 1; with
    // 41 as the highest, the next is 42. An aggregate query yields one row even then, so the
    // result of step needs no check.
    auto next = context.db.prepare("SELECT COALESCE(MAX(codigo_rol), 0) + 1 FROM personas");
    next.step();
    const int64_t role = next.integer(0);
    auto insert = context.db.prepare(
        "INSERT INTO personas (codigo_rol, correo, clave, tipo_identificacion, documento) VALUES (?1, ?2, ?3, ?4, ?5)");
    // The typed password goes through hashPassword before it is bound, so clave must be compared
    // by way of the same module, not with plain text.
    insert.bind(1, role).bind(2, *email).bind(3, store::hashPassword(*password)).bind(4, *type).bind(5, *document);
    insert.step();
    // The id is read right after the insert, because a later insert on the same connection would
    // replace it.
    return RouteReply::json({{"flag", true}, {"codigo_persona", context.db.lastInsertId()}, {"codigo_rol_persona", role}});
}

RouteReply registro2(const RouteRequest& request, RouteContext& context) {
    // The result has two levels: empty means that a field was missing, while a false inside means
    // that no row took the change. The outer test must come first, since reading an empty optional
    // is undefined.
    auto stored = storeNamesAndPhone(request, context.db);
    if (!stored) return refused("Faltan datos del registro.");
    if (!*stored) return refused("No encontramos el registro.");
    return RouteReply::json({{"flag", true}});
}

// Accepts a text only when all of it is a number: "07" gives 7, while "7a", " 7" and an empty text
// give nothing. A value too large for int comes back as an error code, not as an exception.
std::optional<int> number(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The parts stay zero until filled; calendarDate returns a Date only after checking them.
struct Date {
    int year = 0, month = 0, day = 0;
};

// "1990-7-3": a day that exists in the calendar.
std::optional<Date> calendarDate(const std::string& text) {
    const auto first = text.find('-');
    // With no first dash the search must be skipped: npos + 1 wraps to 0 and would start again
    // from the beginning.
    const auto second = first == std::string::npos ? first : text.find('-', first + 1);
    if (second == std::string::npos) return std::nullopt;
    auto y = number(std::string_view(text).substr(0, first));
    // For "1990-7-3" the dashes are at 4 and 6, so the month is the one character from 5 and the
    // day starts at 7. A third dash ends up in the day's text, where number refuses it.
    auto m = number(std::string_view(text).substr(first + 1, second - first - 1));
    auto d = number(std::string_view(text).substr(second + 1));
    // The month's range has to be settled here, before it serves as an index into kDays.
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years are leap only when divisible by 400: 2000-2-29 passes, 1900-2-29 is refused.
    const bool leap = (*y % 4 == 0 && *y % 100 != 0) || *y % 400 == 0;
    const int days = kDays[*m - 1] + (*m == 2 && leap ? 1 : 0);
    if (*d > days) return std::nullopt;
    return Date{*y, *m, *d};
}

RouteReply registro3(const RouteRequest& request, RouteContext& context) {
    auto person = request.integer("codigo_persona");
    auto born = request.text("fecha_nacimiento");
    if (!person || !born) return refused("Faltan datos del registro.");
    auto date = calendarDate(*born);
    if (!date) return refused("La fecha de nacimiento no es válida.");
    auto update = context.db.prepare("UPDATE personas SET dia_nac = ?1, mes_nac = ?2, year_nac = ?3 WHERE codigo_persona = ?4");
    // The parts are stored as text rebuilt from the numbers, so leading zeros are lost: "07" is
    // saved as "7".
    update.bind(1, std::to_string(date->day)).bind(2, std::to_string(date->month)).bind(3, std::to_string(date->year)).bind(4, *person);
    update.step();
    // An UPDATE that matches no row still succeeds, so the count of changed rows is what reveals
    // an unknown codigo_persona.
    if (context.db.changes() == 0) return refused("No encontramos el registro.");
    return RouteReply::json({{"flag", true}});
}

void addUnlessServed(routing::RouteRegistry& registry, const char* route, RouteHandler handler) {
    if (!registry.find(routing::scripts::kIndex, route)) registry.addController(route, std::move(handler));
}

}  // namespace

// Call this after the other register functions: addUnlessServed sees only the routes already in
// the registry at that moment.
void registerSignupStandInRoutes(routing::RouteRegistry& registry) {
    addUnlessServed(registry, "Persona/IngresarDatosRegistro", registro1);
    addUnlessServed(registry, "Persona/IngresarDatosRegistro2", registro2);
    addUnlessServed(registry, "Persona/IngresarDatosRegistro3", registro3);
}

}  // namespace obrix::backend::routes
