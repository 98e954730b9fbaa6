// The worker's studies and work experience: the two saves of the profile's sections. Their lists
// come with the profile summary (profile_routes.cpp). Both refuse with flag false and the reason
// in error; the server, not the phone, judges whether a typed date exists.
#include <array>
#include <optional>
#include <string>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

struct Date {
    int day = 0, month = 0, year = 0;
    auto operator<=>(const Date& o) const {
        if (year != o.year) return year <=> o.year;
        if (month != o.month) return month <=> o.month;
        return day <=> o.day;
    }
};

std::optional<int> digits(const std::string& t, std::size_t maxLength) {
    if (t.empty() || t.size() > maxLength) return std::nullopt;
    for (char c : t)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(t);
}

// "day/month/year" as the phone sends it, without or with leading zeros; only a date that exists.
std::optional<Date> parseDate(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    const auto first = text->find('/');
    const auto second = first == std::string::npos ? std::string::npos : text->find('/', first + 1);
    if (second == std::string::npos) return std::nullopt;
    const auto day = digits(text->substr(0, first), 2);
    const auto month = digits(text->substr(first + 1, second - first - 1), 2);
    const std::string yearText = text->substr(second + 1);
    if (yearText.size() != 4) return std::nullopt;
    const auto year = digits(yearText, 4);
    if (!day || !month || !year || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    static constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    const int last = *month == 2 && !leap ? 28 : kDays[static_cast<std::size_t>(*month - 1)];
    if (*day > last) return std::nullopt;
    return Date{*day, *month, *year};
}

RouteReply refuse(const std::string& reason) { return RouteReply::json({{"flag", false}, {"error", reason}}); }

// A text the worker had to fill: present and not the blank that stands for nothing.
std::optional<std::string> filled(const RouteRequest& request, const char* name) {
    auto v = request.text(name);
    if (!v || v->find_first_not_of(' ') == std::string::npos) return std::nullopt;
    return v;
}

// The role code of a save, when a worker has it.
std::optional<int64_t> workerRole(const RouteRequest& request, RouteContext& context) {
    auto role = request.integer("codigo_rol");
    if (!role || !personForRole(context.db, *role)) return std::nullopt;
    return role;
}

std::string description(const RouteRequest& request) {
    auto v = request.text("observaciones_input");
    return v && !v->empty() ? *v : std::string(" ");
}

// The start and end dates of a save, or the refusal that names the one that does not exist.
struct Period {
    Date start, end;
    std::optional<std::string> refusal;
    std::string shown() const {
        return start.year == end.year ? std::to_string(start.year)
                                      : std::to_string(start.year) + " - " + std::to_string(end.year);
    }
};
Period period(const RouteRequest& request) {
    Period p;
    auto start = parseDate(request.text("fecha_inicio"));
    auto end = parseDate(request.text("fecha_fin"));
    if (!start) p.refusal = "La fecha de inicio no es válida.";
    else if (!end) p.refusal = "La fecha de fin no es válida.";
    else if (*end < *start) p.refusal = "La fecha de fin no puede ser anterior a la fecha de inicio.";
    else {
        p.start = *start;
        p.end = *end;
    }
    return p;
}

const char* levelName(int64_t code) {
    switch (code) {
        case 1: return "Primaria";
        case 2: return "Bachillerato académico";
        case 3: return "Bachillerato técnico";
        case 4: return "Bachillerato normalista";
        case 5: return "Tecnólogo";
        case 6: return "Técnico";
        case 7: return "Universitario";
        case 8: return "Especializado";
        case 10: return "Maestria";
        case 11: return "Doctorado";
        default: return nullptr;
    }
}

// Persona/AgregarEstudio (style "flag"): the card shows the level, then the title obtained.
RouteReply agregarEstudio(const RouteRequest& request, RouteContext& context) {
    auto role = workerRole(request, context);
    if (!role) return refuse("No existe un rol con ese código.");
    auto title = filled(request, "titulo_input");
    auto institution = filled(request, "TextInstitucion");
    auto city = filled(request, "codigo_ciudad");
    if (!title || !institution || !city) return refuse("Faltan datos del estudio.");
    auto levelCode = request.integer("nivel_escolaridad");
    const char* level = levelCode ? levelName(*levelCode) : nullptr;
    if (!level) return refuse("El nivel de escolaridad no es válido.");
    const Period p = period(request);
    if (p.refusal) return refuse(*p.refusal);
    auto add = context.db.prepare(
        "INSERT INTO estudios (codigo_rol, nivel, institucion, ciudad, fecha, tipo, descripcion) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 1, ?6)");
    add.bind(1, *role).bind(2, std::string(level) + " - " + *title).bind(3, *institution).bind(4, *city)
        .bind(5, p.shown()).bind(6, description(request));
    add.step();
    return RouteReply::json({{"flag", true}});
}

// Persona/AgregarExperiencia (style "flag"): the boss's e-mail is optional (a blank when none).
RouteReply agregarExperiencia(const RouteRequest& request, RouteContext& context) {
    auto role = workerRole(request, context);
    if (!role) return refuse("No existe un rol con ese código.");
    auto position = filled(request, "cargo_input");
    auto business = filled(request, "nombreNegocio_input");
    auto boss = filled(request, "jefe_input");
    auto phone = filled(request, "jefeTelefono_input");
    auto city = filled(request, "codigo_ciudad");
    if (!position || !business || !boss || !phone || !city) return refuse("Faltan datos de la experiencia.");
    const Period p = period(request);
    if (p.refusal) return refuse(*p.refusal);
    auto add = context.db.prepare(
        "INSERT INTO experiencias (codigo_rol, cargo, empresa, ciudad, fecha, tipo, descripcion) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 0, ?6)");
    add.bind(1, *role).bind(2, *position).bind(3, *business).bind(4, *city).bind(5, p.shown())
        .bind(6, description(request));
    add.step();
    return RouteReply::json({{"flag", true}});
}

}  // namespace

void registerStudiesRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/AgregarEstudio", agregarEstudio);
    registry.addController("Persona/AgregarExperiencia", agregarExperiencia);
}

}  // namespace obrix::backend::routes
