// The sign-up: the three pages of the registration (Persona/IngresarDatosRegistro, 2 and 3, style
// "flag"), the areas-of-work checklist's catalogue (TipoActividad/ConsultarTipoActividad) and its
// save (Persona/AgregarArea, style "exito"). A new account signs in like any seed worker.
#include <regex>

#include "backend/routes/all_routes.h"
#include "backend/routes/location_records.h"
#include "backend/routes/route_helpers.h"
#include "backend/store/password_hash.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Page 1 both demands this role type and stores it. Password recovery searches for tipo_rol 2, so
// an account saved with another value could not be recovered.
constexpr int64_t kWorkerRoleType = 2;

RouteReply refuse(const std::string& error) { return RouteReply::json({{"flag", false}, {"error", error}}); }

// A field as typed; the app sends a single blank for an optional text left empty.
std::string typed(const RouteRequest& request, const char* name) {
    // A missing field and a single blank both become empty text, so the callers need only one
    // empty() test. Longer text is not trimmed.
    std::string v = request.text(name).value_or("");
    return v == " " ? std::string() : v;
}

// The statement must take the value as its only parameter, ?1. Just the presence of a row counts,
// not what it holds.
bool exists(store::Database& db, const char* sql, const std::string& value) {
    auto query = db.prepare(sql);
    query.bind(1, value);
    return query.step();
}

// An aggregate without GROUP BY gives one row even for an empty table, so the result of step() is
// not tested. The COALESCE in the caller's statement sets the base: with no persons yet, the first
// person gets 101 and the first role 201.
int64_t nextCode(store::Database& db, const char* sql) {
    auto query = db.prepare(sql);
    query.step();
    return query.integer(0) + 1;
}

// The pages store their extra fields with an UPDATE, which would silently do nothing if the person
// had no row. Calling this first makes sure there is one; when it is already there, OR IGNORE
// leaves its values alone.
void ensureSignupRow(store::Database& db, int64_t person) {
    auto add = db.prepare("INSERT OR IGNORE INTO registro_persona (codigo_persona) VALUES (?1)");
    add.bind(1, person);
    add.step();
}

// Page 1: the account. The e-mail and the document are each one worker's only.
RouteReply ingresarDatosRegistro(const RouteRequest& request, RouteContext& context) {
    const std::string correo = typed(request, "correo_electronico");
    const std::string documento = typed(request, "numero_documento");
    // Read without typed(), which would turn a password of one blank into an empty one.
    const std::string clave = request.text("password").value_or("");
    const auto tipoDocumento = request.integer("tipo_documento");
    if (correo.empty() || documento.empty() || clave.empty()) return refuse("Faltan datos para crear la cuenta.");
    if (!tipoDocumento || *tipoDocumento < 1 || *tipoDocumento > 3) return refuse("El tipo de documento no es válido.");
    // A missing or unreadable role type compares unequal to the number, so it is refused here too.
    if (request.integer("tipo_rol") != kWorkerRoleType) return refuse("El tipo de usuario no es válido.");
    auto& db = context.db;
    if (exists(db, "SELECT 1 FROM personas WHERE correo = ?1", correo))
        return refuse("El correo electrónico ya se encuentra registrado.");
    if (exists(db, "SELECT 1 FROM personas WHERE documento = ?1", documento))
        return refuse("El número de documento ya se encuentra registrado.");
    // Person and role are numbered separately, each from the highest value in its own column, so
    // the two codes of one account need not keep a fixed distance.
    const int64_t persona = nextCode(db, "SELECT COALESCE(MAX(codigo_persona), 100) FROM personas");
    const int64_t rol = nextCode(db, "SELECT COALESCE(MAX(codigo_rol), 200) FROM personas");
    const std::string estado = typed(request, "estado_rol");
    auto add = db.prepare(
        "INSERT INTO personas (codigo_persona, codigo_rol, tipo_rol, correo, clave, tipo_identificacion, documento, "
        "estado, terminos, token) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, '0', ?9)");
    // The password is stored only as a hash. The terms start as '0', not accepted, and an account
    // sent without a state waits for its interview.
    add.bind(1, persona).bind(2, rol).bind(3, kWorkerRoleType).bind(4, correo).bind(5, store::hashPassword(clave))
        .bind(6, *tipoDocumento).bind(7, documento).bind(8, estado.empty() ? "PENDIENTE ENTREVISTA" : estado)
        .bind(9, typed(request, "token"));
    add.step();
    // The row must exist before the device can be written to it by the UPDATE that follows.
    ensureSignupRow(db, persona);
    auto device = db.prepare("UPDATE registro_persona SET dispositivo = ?1 WHERE codigo_persona = ?2");
    device.bind(1, typed(request, "codigo_dispositivo")).bind(2, persona);
    device.step();
    // The later pages find the account by codigo_persona, so the app has to send this value back
    // with them.
    return RouteReply::json({{"flag", true}, {"codigo_persona", persona}, {"codigo_rol_persona", rol}});
}

// Page 2: names, gender and mobile.
RouteReply ingresarDatosRegistro2(const RouteRequest& request, RouteContext& context) {
    const auto persona = request.integer("codigo_persona");
    // The later pages only update, so an unknown person has to be stopped here; the UPDATE would
    // match no row and still be answered with success.
    if (!persona || !personExists(context.db, *persona)) return refuse("No existe una persona con ese código.");
    const std::string nombre = typed(request, "primer_nombre");
    const std::string apellido = typed(request, "primer_apellido");
    const std::string telefono = typed(request, "telefono");
    const std::string genero = typed(request, "genero");
    // Only the first name, first surname and mobile are required. The second name and second
    // surname may be empty and are then stored as empty text, replacing an earlier value.
    if (nombre.empty() || apellido.empty() || telefono.empty()) return refuse("Faltan tus nombres o tu celular.");
    if (genero != "M" && genero != "F" && genero != "O" && genero != "PN") return refuse("El género no es válido.");
    auto update = context.db.prepare(
        "UPDATE personas SET nombres = ?1, segundo_nombre = ?2, apellidos = ?3, segundo_apellido = ?4, telefono = ?5 "
        "WHERE codigo_persona = ?6");
    update.bind(1, nombre).bind(2, typed(request, "segundo_nombre")).bind(3, apellido)
        .bind(4, typed(request, "segundo_apellido")).bind(5, telefono).bind(6, *persona);
    update.step();
    // A worker who did not come through page 1 may have no row in registro_persona yet, so it is
    // made sure of here as well.
    ensureSignupRow(context.db, *persona);
    auto extra = context.db.prepare("UPDATE registro_persona SET genero = ?1 WHERE codigo_persona = ?2");
    extra.bind(1, genero).bind(2, *persona);
    extra.step();
    return RouteReply::json({{"flag", true}});
}

// A day of the calendar: 31 February or month 13 is none (the sign-up's own checks let them by).
bool dayExists(int year, int month, int day) {
    // February is listed with 28 days, and the leap day is added below. The month is checked
    // before it is used as an index.
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return false;
    // Years divisible by 100 are leap years only when also divisible by 400: 2000 had a 29
    // February and 1900 had none.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// A birth-date part as the record keeps it: two digits for day and month.
std::string twoDigits(const std::string& part) { return part.size() == 1 ? "0" + part : part; }

// Page 3: birth date (year-month-day as typed), self-presentation, civil state, occupation and
// the two locations.
RouteReply ingresarDatosRegistro3(const RouteRequest& request, RouteContext& context) {
    const auto persona = request.integer("codigo_persona");
    if (!persona || !personExists(context.db, *persona)) return refuse("No existe una persona con ese código.");
    // The groups are year, month and day. Their limits of four and two digits keep std::stoi
    // within range, and regex_match demands that the whole text fits. The pattern is static, so it
    // is compiled once.
    static const std::regex fecha(R"((\d{4})-(\d{1,2})-(\d{1,2}))");
    std::smatch partes;
    // The match results point into this string, so it has to stay alive and unchanged until the
    // parts are stored below.
    const std::string nacimiento = typed(request, "fecha_nacimiento");
    // The groups are read only after a match, thanks to the order of the two conditions.
    // "1990-2-30" fits the pattern but fails dayExists.
    if (!std::regex_match(nacimiento, partes, fecha) ||
        !dayExists(std::stoi(partes[1].str()), std::stoi(partes[2].str()), std::stoi(partes[3].str())))
        return refuse("La fecha de nacimiento no es válida.");
    const std::string actividad = typed(request, "c_actividad");
    if (actividad != "E" && actividad != "T" && actividad != "B") return refuse("Debes elegir a qué te dedicas.");
    const std::string institucion = typed(request, "codigo_institucion");
    // The institution is required only for occupation E, and "0" counts as none chosen.
    if (actividad == "E" && (institucion.empty() || institucion == "0")) return refuse("Falta la institución.");
    // Both locations are read before the first write, so a page refused for either of them leaves
    // the person's record unchanged.
    auto casa = lugarDe(request.text("DatosUbicacionP"));
    if (!casa) return refuse("La ubicación principal no es válida.");
    auto frecuente = lugarDe(request.text("DatosUbicacionF"));
    if (!frecuente) return refuse("La ubicación frecuente no es válida.");
    auto& db = context.db;
    // The terms stay as they are: only their acceptance route records that they were accepted.
    auto update = db.prepare(
        "UPDATE personas SET dia_nac = ?1, mes_nac = ?2, year_nac = ?3, perfil = ?4 WHERE codigo_persona = ?5");
    // "1990-3-5" is stored as day 05, month 03 and year 1990.
    update.bind(1, twoDigits(partes[3].str())).bind(2, twoDigits(partes[2].str())).bind(3, partes[1].str())
        .bind(4, typed(request, "perfil_profesional")).bind(5, *persona);
    update.step();
    guardarUbicaciones(db, *persona, *casa, *frecuente);
    ensureSignupRow(db, *persona);
    auto extra = db.prepare(
        "UPDATE registro_persona SET estado_civil = ?1, actividad = ?2, institucion = ?3 WHERE codigo_persona = ?4");
    // For an occupation other than E the institution is stored as empty text even if one was sent,
    // which also clears the one from an earlier save.
    extra.bind(1, typed(request, "estado_civil")).bind(2, actividad).bind(3, actividad == "E" ? institucion : "")
        .bind(4, *persona);
    extra.step();
    return RouteReply::json({{"flag", true}});
}

// The other way round from personForRole: areas are held by role code, while the sign-up
// identifies the worker by person code. No value means that the person does not exist.
std::optional<int64_t> roleOf(store::Database& db, int64_t person) {
    auto query = db.prepare("SELECT codigo_rol FROM personas WHERE codigo_persona = ?1");
    query.bind(1, person);
    if (!query.step()) return std::nullopt;
    return query.integer(0);
}

// The catalogue of areas, each marked 1 when the worker already holds it.
RouteReply consultarTipoActividad(const RouteRequest& request, RouteContext& context) {
    const auto persona = request.integer("CodigoPersona");
    const auto rol = persona ? roleOf(context.db, *persona) : std::nullopt;
    if (!rol) return RouteReply::json({{"error", "No existe una persona con ese código."}});
    ColumnTable areas({"codigo_actividad", "descripcion_actividad", "PERSONA_AREA", "ESTADO_AREA"});
    // Areas the worker does not hold stay in the list, because EXISTS yields 0 for them instead of
    // dropping the row.
    auto query = context.db.prepare(
        "SELECT a.codigo_area, a.descripcion, EXISTS (SELECT 1 FROM persona_areas p WHERE p.codigo_rol = ?1 "
        "AND p.codigo_area = a.codigo_area) FROM areas a ORDER BY a.codigo_area");
    query.bind(1, *rol);
    while (query.step()) areas.addRow({query.integer(0), query.text(1), *persona, query.integer(2)});
    return RouteReply::json(areas.toJson());
}

// The ticks of the checklist: two parallel arrays, states and area codes. Ticked areas are added;
// an area the worker holds stays whatever its state says.
RouteReply agregarArea(const RouteRequest& request, RouteContext& context) {
    const auto persona = request.integer("codigo_persona");
    const auto rol = persona ? roleOf(context.db, *persona) : std::nullopt;
    if (!rol) return RouteReply::json({{"exito", "Error"}, {"error", "No existe una persona con ese código."}});
    // Both fields carry JSON as text. A missing or malformed one parses to a discarded value,
    // which is not an array and so is refused below.
    const json estados = json::parse(request.text("AreaObx").value_or(""), nullptr, false);
    const json codigos = json::parse(request.text("CodigoArea").value_or(""), nullptr, false);
    // The arrays are read by the same index, so different lengths would pair a state with the
    // wrong area. Two empty arrays pass and add nothing.
    if (!estados.is_array() || !codigos.is_array() || estados.size() != codigos.size())
        return RouteReply::json({{"exito", "Error"}, {"error", "Las áreas no son válidas."}});
    // Accepts a number or its text form, 3 as well as "3". Text that std::stoll rejects, or that
    // is too large for it, gives no value, so one bad entry does not end the request.
    const auto numero = [](const json& v) -> std::optional<int64_t> {
        if (v.is_number_integer()) return v.get<int64_t>();
        if (v.is_string()) {
            try {
                return std::stoll(v.get<std::string>());
            } catch (...) {
            }
        }
        return std::nullopt;
    };
    for (std::size_t i = 0; i < estados.size(); ++i) {
        const auto codigo = numero(codigos[i]);
        // An unreadable state compares unequal to 1 and is skipped like an unticked one. States
        // [1, 0, "1"] with codes [4, 5, "6"] add areas 4 and 6.
        if (numero(estados[i]) != 1 || !codigo) continue;
        // Selecting from areas means that an unknown code yields no row and adds nothing. For an
        // area already held, OR IGNORE keeps the existing row and its skill count instead of
        // setting it back to 0.
        auto add = context.db.prepare(
            "INSERT OR IGNORE INTO persona_areas (codigo_rol, codigo_area, habilidades) "
            "SELECT ?1, codigo_area, 0 FROM areas WHERE codigo_area = ?2");
        add.bind(1, *rol).bind(2, *codigo);
        add.step();
    }
    // The worker's areas as they now stand, which the older checklist keeps.
    return RouteReply::json({{"exito", "Ok"}, {"AREAS", areasSummary(context.db, *rol).toJson()}});
}

}  // namespace

// Page 1 has to come first, since it creates the person whose code the other four routes ask for;
// a worker who already exists can use those directly.
void registerSignupRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/IngresarDatosRegistro", ingresarDatosRegistro);
    registry.addController("Persona/IngresarDatosRegistro2", ingresarDatosRegistro2);
    registry.addController("Persona/IngresarDatosRegistro3", ingresarDatosRegistro3);
    registry.addController("TipoActividad/ConsultarTipoActividad", consultarTipoActividad);
    registry.addController("Persona/AgregarArea", agregarArea);
}

}  // namespace obrix::backend::routes
