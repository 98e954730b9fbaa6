// Persona/ConsultarDatosPersona: the worker's whole record as the home and the identity editor
// read it (style "any JSON"; an unknown person gets {"error": ...}). It also keeps the push
// token the app sends with it.
#include <cstdlib>
#include <ctime>

#include "backend/routes/all_routes.h"
#include "backend/routes/route_helpers.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Age in full years today, or 0 when the birth date is unusable. A result of 0 can therefore mean
// either "unknown" or "under one year".
int ageFromBirth(const std::string& day, const std::string& month, const std::string& year) {
    int d = std::atoi(day.c_str());
    int m = std::atoi(month.c_str());
    int y = std::atoi(year.c_str());
    // atoi gives 0 for a blank or non-numeric text, so a worker with no saved birth date fails
    // this range test.
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < 1900) return 0;
    std::time_t now = std::time(nullptr);
    std::tm today{};
    // Today is taken in the server's local time zone, which decides the day on which a birthday
    // counts.
    localtime_r(&now, &today);
    // tm_year counts from 1900 and tm_mon from 0, hence the corrections here and in the next test.
    int age = today.tm_year + 1900 - y;
    // Takes a year off while this year's birthday is still ahead: born on 20/8/1990 and asked on
    // 5/8/2024, 34 becomes 33.
    if (today.tm_mon + 1 < m || (today.tm_mon + 1 == m && today.tm_mday < d)) --age;
    // A birth date later than today would give a negative age, so it is shown as 0.
    return age < 0 ? 0 : age;
}

// The SELECT lists its columns in the order of the table's names, because addRow fills them by
// position. Sorting by tipo and then codigo keeps the order the same from one call to the next.
json locations(store::Database& db, int64_t person) {
    ColumnTable table({"LATITUD", "LONGITUD", "DIRECCION", "NOMBRE_SEDE", "CIUDAD", "LOCALIDAD", "TIPO"});
    auto query = db.prepare(
        "SELECT latitud, longitud, direccion, nombre_sede, ciudad, localidad, tipo FROM ubicaciones "
        "WHERE codigo_persona = ?1 ORDER BY tipo, codigo");
    query.bind(1, person);
    while (query.step()) {
        table.addRow({query.real(0), query.real(1), query.text(2), query.text(3), query.text(4), query.text(5), query.integer(6)});
    }
    return table.toJson();
}

// Both document blocks of the record come from the same table; laboral picks which half is
// returned.
json documents(store::Database& db, int64_t person, bool laboral) {
    ColumnTable table({"RUTA_ARCHIVO", "NOMBRE_ARCHIVO"});
    auto query = db.prepare("SELECT ruta, nombre FROM documentos WHERE codigo_persona = ?1 AND laboral = ?2 ORDER BY codigo");
    query.bind(1, person).bind(2, laboral ? 1 : 0);
    while (query.step()) table.addRow({query.text(0), query.text(1)});
    return table.toJson();
}

// Whether at least one row exists is all that matters, so a single step is enough. The int puts 1
// or 0 in the JSON instead of true or false.
int hasDocumentOfType(store::Database& db, int64_t person, int mediaType) {
    auto query = db.prepare("SELECT 1 FROM documentos WHERE codigo_persona = ?1 AND tipo_medio = ?2");
    query.bind(1, person).bind(2, mediaType);
    return query.step() ? 1 : 0;
}

int64_t albumCount(store::Database& db, int64_t person) {
    auto query = db.prepare("SELECT count(*) FROM fotos_album WHERE codigo_persona = ?1");
    query.bind(1, person);
    // count(*) returns a row even when there are no photos, so the step needs no check and the
    // result is then 0.
    query.step();
    return query.integer(0);
}

// Reads the person's row first, builds the record around it with the helpers above, adds the
// service in progress, and saves the token last. An unknown person leaves before any of that, so
// nothing is written for them.
RouteReply consultarDatosPersona(const RouteRequest& request, RouteContext& context) {
    auto person = request.integer("i_codigo_persona");
    if (!person) return RouteReply::json({{"error", "Falta el código de la persona."}});

    auto query = context.db.prepare(R"SQL(
        SELECT codigo_rol, nombres, segundo_nombre, apellidos, segundo_apellido, telefono,
               dia_nac, mes_nac, year_nac, direccion, direccion_alt, correo, documento, tipo_identificacion,
               i_ciudad, c_locacion, i_barrio, c_barrio, i_locacion_frec, c_locacion_frec, i_barrio_frec, c_barrio_frec,
               perfil, calificacion, valor_hora, area_texto, estado, terminos, cantidad_habilidades
        FROM personas WHERE codigo_persona = ?1)SQL");
    query.bind(1, *person);
    if (!query.step()) return RouteReply::json({{"error", "No existe una persona con ese código."}});

    int64_t role = query.integer(0);
    // The state is kept aside because it is also part of the keys for the two banner texts: a
    // state X looks up BANNER_X and SUB_BANNER_X.
    std::string state = query.text(26);
    // The numbers are positions in the SELECT above, counted from 0, so a column added in the
    // middle shifts all those after it. Note that C_ESTADO_ACT carries area_texto, while estado
    // goes out as C_ESTADO.
    json record = {
        {"I_COD_PERSONA", *person},
        {"I_CODIGO_ROL", role},
        {"C_NOMBRES_TRAB", query.text(1)},
        {"SEGUNDO_NOMBRE", query.text(2)},
        {"C_APELLIDOS_TRAB", query.text(3)},
        {"SEGUNDO_APELLIDO", query.text(4)},
        {"C_TELEFONO", query.text(5)},
        {"C_DIA_NAC", query.text(6)},
        {"C_MES_NAC", query.text(7)},
        {"C_YEAR_NAC", query.text(8)},
        {"EDAD", ageFromBirth(query.text(6), query.text(7), query.text(8))},
        {"C_DIRECCION", query.text(9)},
        {"C_DIRECCION_ALT", query.text(10)},
        {"C_CORREO_ELEC", query.text(11)},
        {"C_IDENTIFICACION", query.text(12)},
        {"I_TIPO_IDEN", query.integer(13)},
        {"I_CIUDAD", query.integer(14)},
        {"C_LOCACION", query.text(15)},
        {"I_LOCACION_BARRIO", query.integer(16)},
        {"C_BARRIO", query.text(17)},
        {"I_LOCACION_LOCALIDAD_FREC", query.integer(18)},
        {"C_LOCACION_FREC", query.text(19)},
        {"I_LOCACION_BARRIO_FREC", query.integer(20)},
        {"C_BARRIO_FREC", query.text(21)},
        {"PERFIL_OBX", query.text(22)},
        {"I_CALIFICACION", query.integer(23)},
        {"D_VALOR", query.integer(24)},
        {"C_ESTADO_ACT", query.text(25)},
        {"C_ESTADO", state},
        {"TERMINOS", query.text(27)},
        {"BLOQUE_HABILIDADES", {{"CANTIDAD_HABILIDADES", query.integer(28)}}},
        {"UBICACION_PERSONA", locations(context.db, *person)},
        {"MENSAJE_UBICACION", storedText(context.db, "MENSAJE_UBICACION")},
        {"TITULO_BANNER", storedText(context.db, "BANNER_" + state)},
        {"SUB_BANNER", storedText(context.db, "SUB_BANNER_" + state)},
        {"BLOQUE_DOCUMENTOS", documents(context.db, *person, false)},
        {"BLOQUE_DOCUMENTOS_LABORALES", documents(context.db, *person, true)},
        {"DOCUMENTO_SALUD", hasDocumentOfType(context.db, *person, 9)},
        {"DOCUMENTO_RUT", hasDocumentOfType(context.db, *person, 8)},
        {"COUNT_FOTOS", albumCount(context.db, *person)},
    };

    // Services are tied to the role code, not to the person's code. If several are in progress,
    // the latest fecha wins, and on equal dates the higher codigo_servicio.
    auto shift = context.db.prepare(
        "SELECT codigo_servicio, codigo_area FROM servicios WHERE codigo_rol = ?1 AND estado = 'EN_CURSO' "
        "ORDER BY fecha DESC, codigo_servicio DESC LIMIT 1");
    shift.bind(1, role);
    // With no service in progress both keys are left out altogether, not sent as 0 or null.
    if (shift.step()) {
        record["CODIGO_SERV_DISP"] = shift.integer(0);
        record["CODIGO_AREA"] = shift.integer(1);
    }

    // A missing or empty token changes nothing, so a call without one does not wipe the token
    // saved earlier. The row is known to exist by now, so there is no need to check that the
    // update found it.
    if (auto token = request.text("token"); token && !token->empty()) {
        auto keep = context.db.prepare("UPDATE personas SET token = ?1 WHERE codigo_persona = ?2");
        keep.bind(1, *token).bind(2, *person);
        keep.step();
    }
    return RouteReply::json(record);
}

}  // namespace

void registerWorkerRecordRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/ConsultarDatosPersona", consultarDatosPersona);
}

}  // namespace obrix::backend::routes
