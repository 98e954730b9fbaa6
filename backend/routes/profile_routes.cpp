// The worker profile's routes: the areas, studies and experience of a role; the identity save;
// the registration of uploaded media; the two locations; the album's list of photos.
#include <filesystem>

#include "backend/files/downloads.h"
#include "backend/routes/all_routes.h"
#include "backend/routes/language_routes.h"
#include "backend/routes/location_records.h"
#include "backend/routes/route_helpers.h"
#include "backend/server.h"

namespace obrix::backend::routes {
namespace {

using nlohmann::json;
using routing::RouteContext;
using routing::RouteReply;
using routing::RouteRequest;

// Persona/ConsultarDatosExperienciaEstudioAreas (style "error"): AREAS, ESTUDIOS and EXPERIENCIA
// of a role, column-wise.
RouteReply consultarExperienciaEstudioAreas(const RouteRequest& request, RouteContext& context) {
    // The role must lead to a worker before anything is read. A role that exists but has no
    // studies or experience still gets a full reply, with counts of 0.
    auto role = request.integer("CodigoRol");
    if (!role || !personForRole(context.db, *role)) return RouteReply::json({{"error", "No existe un rol con ese código."}});
    const ColumnTable areas = areasSummary(context.db, *role);
    // Column names, SELECT list and addRow values match by position, here and in the experience
    // table below. Column 4, the type, is read as an integer and the rest as text.
    ColumnTable estudios({"NIVEL_ACADEMICO", "INSTITUCION", "CIUDAD", "FECHA", "TIPO", "DESCRIPCION_ESTUDIO"});
    auto e = context.db.prepare(
        "SELECT nivel, institucion, ciudad, fecha, tipo, descripcion FROM estudios WHERE codigo_rol = ?1 ORDER BY codigo");
    e.bind(1, *role);
    while (e.step()) estudios.addRow({e.text(0), e.text(1), e.text(2), e.text(3), e.integer(4), e.text(5)});
    ColumnTable experiencia({"CARGO", "EMPRESA", "CIUDAD_EXPERIENCIA", "FECHA", "TIPO", "DESCRIPCION_EXPERIENCIA"});
    auto x = context.db.prepare(
        "SELECT cargo, empresa, ciudad, fecha, tipo, descripcion FROM experiencias WHERE codigo_rol = ?1 ORDER BY codigo");
    x.bind(1, *role);
    while (x.step()) experiencia.addRow({x.text(0), x.text(1), x.text(2), x.text(3), x.integer(4), x.text(5)});
    // The counts come from the tables themselves, so they cannot drift from the rows sent.
    json reply{{"AREAS", areas.toJson()},
               {"CANTIDAD_AREAS", areas.size()},
               {"ESTUDIOS", estudios.toJson()},
               {"CANTIDAD_ESTUDIOS", estudios.size()},
               {"EXPERIENCIA", experiencia.toJson()},
               {"CANTIDAD_EXPERIENCIA", experiencia.size()}};
    // Runs last because it works on the reply already built, adding the earlier screens' keys
    // beside the live ones.
    addOlderSummaryKeys(context.db, *role, reply);
    return RouteReply::json(reply);
}

// Persona/ActualizarInformacionBasica (style "error"): the identity part of the record. The birth
// date comes as day-month-year.
RouteReply actualizarInformacionBasica(const RouteRequest& request, RouteContext& context) {
    // Writes the whole identity part at once. Apart from the document type, a field that does not
    // come is stored as empty text, so a caller must send the complete record and not just the
    // changed fields.
    auto person = request.integer("codigo_persona");
    if (!person || !personExists(context.db, *person)) return RouteReply::json({{"error", "No existe una persona con ese código."}});
    // Reads a field as text, turning both a missing field and a single space into an empty string.
    // Longer runs of spaces are kept as they came.
    const auto t = [&](const char* name) {
        std::string v = request.text(name).value_or("");
        return v == " " ? std::string() : v;
    };
    // These zeros are what gets stored when the date has fewer than two hyphens, an empty date
    // included.
    std::string dia = "00", mes = "00", anio = "0000";
    const std::string fecha = t("fecha_nacimiento");
    const auto guion1 = fecha.find('-');
    const auto guion2 = guion1 == std::string::npos ? std::string::npos : fecha.find('-', guion1 + 1);
    // For "5-3-1990" the hyphens are at 1 and 3, so the parts are "5", "3" and "1990", stored as
    // "05", "03" and "1990". Only one-character days and months are padded; the year is whatever
    // follows the second hyphen, and no range is checked.
    if (guion2 != std::string::npos) {
        dia = fecha.substr(0, guion1);
        mes = fecha.substr(guion1 + 1, guion2 - guion1 - 1);
        anio = fecha.substr(guion2 + 1);
        if (dia.size() == 1) dia = "0" + dia;
        if (mes.size() == 1) mes = "0" + mes;
    }
    auto tipo = request.integer("tipo_documento");
    // COALESCE lets the document type stay as it is when parameter 5 is null; the other columns
    // are overwritten unconditionally.
    auto update = context.db.prepare(R"SQL(
        UPDATE personas SET nombres = ?1, segundo_nombre = ?2, apellidos = ?3, segundo_apellido = ?4,
            tipo_identificacion = COALESCE(?5, tipo_identificacion), documento = ?6, dia_nac = ?7, mes_nac = ?8,
            year_nac = ?9, correo = ?10, telefono = ?11, perfil = ?12
        WHERE codigo_persona = ?13)SQL");
    update.bind(1, t("primernombre")).bind(2, t("segundonombre")).bind(3, t("primerapellido"))
        .bind(4, t("segundoapellido"));
    // SQLite treats a parameter that was never bound as NULL. Skipping the bind for a missing
    // type, or one outside 1 to 3, therefore keeps the stored type through the COALESCE above.
    if (tipo && *tipo >= 1 && *tipo <= 3) update.bind(5, *tipo);
    update.bind(6, t("numero_documento")).bind(7, dia).bind(8, mes).bind(9, anio).bind(10, t("correelectronico"))
        .bind(11, t("telefono")).bind(12, t("DescripcionPerfil")).bind(13, *person);
    // A database error raised by the update is turned into an error reply here instead of leaving
    // the handler, and "exito" is sent only after the step has gone through.
    try {
        update.step();
    } catch (const store::DatabaseError&) {
        return RouteReply::json({{"error", "El correo electrónico ya está registrado."}});
    }
    return RouteReply::json({{"exito", "Ok"}});
}

// MediosPersona/InsertarMedio (style "exito"): a proof document of the role's worker; a newer one
// of the same type replaces the older.
RouteReply insertarMedio(const RouteRequest& request, RouteContext& context) {
    // The caller knows the role, but documents are stored per person, so the role is first
    // translated into its person code.
    auto role = request.integer("CodigoRol");
    auto type = request.integer("TipoMedio");
    auto path = request.text("RutaImagen");
    // A missing role becomes the same empty result as an unknown one, which lets the check below
    // cover both.
    auto person = role ? personForRole(context.db, *role) : std::nullopt;
    if (!person || !type || !path || !files::isDownloadablePath(*path))
        return RouteReply::json({{"exito", "Error"}, {"error", "Faltan datos del medio."}});
    // A recording belongs to its language, not to the proof documents.
    if (*type == kTipoMedioGrabacion) return registrarGrabacion(context.db, *role, *path);
    // The delete must come before the insert: the new row has the same person, type and laboral
    // value, so the reverse order would remove it too. Rows with another laboral value are left
    // alone.
    auto drop = context.db.prepare("DELETE FROM documentos WHERE codigo_persona = ?1 AND tipo_medio = ?2 AND laboral = 0");
    drop.bind(1, *person).bind(2, *type);
    drop.step();
    const char* name = *type == 9 ? "Certificado EPS" : *type == 8 ? "RUT" : "Grabación";
    auto add = context.db.prepare(
        "INSERT INTO documentos (codigo_persona, laboral, tipo_medio, ruta, nombre) VALUES (?1, 0, ?2, ?3, ?4)");
    add.bind(1, *person).bind(2, *type).bind(3, *path).bind(4, name);
    add.step();
    return RouteReply::json({{"exito", "Ok"}});
}

// MediosPersona/InsertarFotoAlbum (style "exito"): an album photo (Perfil 0) is listed; the
// profile photo (Perfil 1) is the uploaded file itself.
RouteReply insertarFotoAlbum(const RouteRequest& request, RouteContext& context) {
    // The path is checked for both kinds of photo, although only an album photo is written to the
    // database.
    auto person = request.integer("CodigoPersona");
    auto path = request.text("RutaImagen");
    auto perfil = request.integer("Perfil");
    if (!person || !personExists(context.db, *person) || !path || !perfil || !files::isDownloadablePath(*path))
        return RouteReply::json({{"exito", "Error"}, {"error", "Faltan datos de la foto."}});
    // Any other Perfil value falls through to the same "Ok" without a row being stored.
    if (*perfil == 0) {
        // Sending a photo again adds no second row, and it keeps its original place in the list
        // that consultarFotos returns.
        auto known = context.db.prepare("SELECT 1 FROM fotos_album WHERE codigo_persona = ?1 AND ruta = ?2");
        known.bind(1, *person).bind(2, *path);
        if (!known.step()) {
            auto add = context.db.prepare("INSERT INTO fotos_album (codigo_persona, ruta) VALUES (?1, ?2)");
            add.bind(1, *person).bind(2, *path);
            add.step();
        }
    }
    return RouteReply::json({{"exito", "Ok"}});
}

// Persona/ActualizarUbicacionesPersona (style "error"): both locations, as JSON records.
RouteReply actualizarUbicaciones(const RouteRequest& request, RouteContext& context) {
    // Both places are parsed before anything is saved, so an invalid second one leaves the stored
    // pair untouched. The home place is checked first, so its error is the one reported when both
    // are bad.
    auto person = request.integer("codigo_persona");
    if (!person || !personExists(context.db, *person)) return RouteReply::json({{"error", "No existe una persona con ese código."}});
    auto casa = lugarDe(request.text("DatosUbicacionP"));
    if (!casa) return RouteReply::json({{"error", "La ubicación principal no es válida."}});
    auto frecuente = lugarDe(request.text("DatosUbicacionF"));
    if (!frecuente) return RouteReply::json({{"error", "La ubicación frecuente no es válida."}});
    guardarUbicaciones(context.db, *person, *casa, *frecuente);
    // The reply is made from the parsed places, not read back from the database. City and district
    // codes are worked out from the names; the _FREC keys and DIRECCION_ALT belong to the frequent
    // place.
    return RouteReply::json({{"CIUDAD", casa->ciudad},
                             {"COD_CIUDAD", codigoCiudad(casa->ciudad)},
                             {"LOCALIDAD", casa->localidad},
                             {"COD_LOCALIDAD", codigoLocalidad(casa->localidad)},
                             {"CIUDAD_FREC", frecuente->ciudad},
                             {"COD_CIUDAD_FREC", codigoCiudad(frecuente->ciudad)},
                             {"LOCALIDAD_FREC", frecuente->localidad},
                             {"COD_LOCALIDAD_FREC", codigoLocalidad(frecuente->localidad)},
                             {"DIRECCION", casa->direccion},
                             {"DIRECCION_ALT", frecuente->direccion}});
}

// Persona/ConsultarFotos (style "flag"): the profile photo when the server holds one (PERFIL 1),
// then the album in the order it was added (PERFIL 0).
RouteReply consultarFotos(const RouteRequest& request, RouteContext& context) {
    // Builds two parallel lists, one of paths and one of marks. With a profile photo and two album
    // photos, PERFIL is [1,0,0].
    auto person = request.integer("codigo_persona");
    if (!person || !personExists(context.db, *person)) return RouteReply::json({{"flag", false}, {"error", "No existe una persona con ese código."}});
    json rutas = json::array();
    json perfil = json::array();
    // The profile photo has no row in fotos_album, so it is looked for as a file under a name made
    // from the person code: person 12 gives "Archivos/Obrix/Foto/Foto12.jpg". The upload must have
    // used exactly this name to be found.
    const std::string foto = "Archivos/Obrix/Foto/Foto" + std::to_string(*person) + ".jpg";
    if (files::resolveDownload(foto, context.options.dataDir, context.options.assetsDir)) {
        rutas.push_back(foto);
        perfil.push_back(1);
    }
    // The album comes second so that a profile photo, when there is one, is at index 0. These
    // paths are listed as stored, without checking that their files still exist.
    auto album = context.db.prepare("SELECT ruta FROM fotos_album WHERE codigo_persona = ?1 ORDER BY codigo");
    album.bind(1, *person);
    while (album.step()) {
        rutas.push_back(album.text(0));
        perfil.push_back(0);
    }
    // Having no photos at all is answered with flag false, the same shape as an unknown person, so
    // a reply with flag true holds at least one path.
    if (rutas.empty()) return RouteReply::json({{"flag", false}, {"error", "No hay fotos."}});
    return RouteReply::json({{"flag", true}, {"RUTA", rutas}, {"PERFIL", perfil}});
}

}  // namespace

// The paths must match what the app requests letter for letter. Two of them are under
// MediosPersona, although they write to the same worker's profile as the Persona ones.
void registerProfileRoutes(routing::RouteRegistry& registry) {
    registry.addController("Persona/ConsultarDatosExperienciaEstudioAreas", consultarExperienciaEstudioAreas);
    registry.addController("Persona/ActualizarInformacionBasica", actualizarInformacionBasica);
    registry.addController("MediosPersona/InsertarMedio", insertarMedio);
    registry.addController("MediosPersona/InsertarFotoAlbum", insertarFotoAlbum);
    registry.addController("Persona/ActualizarUbicacionesPersona", actualizarUbicaciones);
    registry.addController("Persona/ConsultarFotos", consultarFotos);
}

}  // namespace obrix::backend::routes
