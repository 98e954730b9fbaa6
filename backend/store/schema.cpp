/*
 * Creates the tables of the data file and tells whether the file was empty before. The core tables
 * come from one script here, and further groups of tables are added by the ensure functions of the
 * other store modules. The result suits the demo seed, whose inserts work once per file: it is
 * true on a file without tables and false on later calls. A worker's rows hang on two codes,
 * codigo_persona for locations, documents, photos and notifications, and codigo_rol for shifts,
 * availability and sessions.
 */
#include "backend/store/schema.h"

#include "backend/store/language_transport_data.h"
#include "backend/store/older_data.h"
#include "backend/store/areas_data.h"
#include "backend/store/profile_data.h"
#include "backend/store/shift_seed.h"
#include "backend/store/signup_data.h"

namespace obrix::backend::store {
namespace {

// IF NOT EXISTS skips a table that is there, whatever its columns, so a column added to this
// script does not reach an existing data file. correo is unique regardless of ASCII letter case.
// codigos_recuperacion is keyed by person, so a new code has to replace the old one, and its count
// of guesses with it. datetime('now') is UTC: compare creado and recibido with UTC, not local
// time. The minute columns give 8:30 as 8 * 60 + 30 = 510, because as texts '10:00' sorts before
// '8:30'.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS ajustes (
  clave TEXT PRIMARY KEY,
  valor TEXT NOT NULL              -- a JSON text, so a number stays a number
);
CREATE TABLE IF NOT EXISTS areas (
  codigo_area INTEGER PRIMARY KEY,
  descripcion TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS personas (
  codigo_persona INTEGER PRIMARY KEY,
  codigo_rol INTEGER NOT NULL UNIQUE,
  tipo_rol INTEGER NOT NULL DEFAULT 2,
  correo TEXT NOT NULL UNIQUE COLLATE NOCASE,
  clave TEXT NOT NULL,             -- salted digest, see password_hash.h
  tipo_identificacion INTEGER NOT NULL DEFAULT 1,
  documento TEXT NOT NULL,
  nombres TEXT NOT NULL DEFAULT '',
  segundo_nombre TEXT NOT NULL DEFAULT '',
  apellidos TEXT NOT NULL DEFAULT '',
  segundo_apellido TEXT NOT NULL DEFAULT '',
  telefono TEXT NOT NULL DEFAULT '',
  dia_nac TEXT NOT NULL DEFAULT '00',
  mes_nac TEXT NOT NULL DEFAULT '00',
  year_nac TEXT NOT NULL DEFAULT '0000',
  direccion TEXT NOT NULL DEFAULT '',
  direccion_alt TEXT NOT NULL DEFAULT '',
  i_ciudad INTEGER NOT NULL DEFAULT 0,
  c_locacion TEXT NOT NULL DEFAULT '',
  i_barrio INTEGER NOT NULL DEFAULT 0,
  c_barrio TEXT NOT NULL DEFAULT '',
  i_locacion_frec INTEGER NOT NULL DEFAULT 0,
  c_locacion_frec TEXT NOT NULL DEFAULT '',
  i_barrio_frec INTEGER NOT NULL DEFAULT 0,
  c_barrio_frec TEXT NOT NULL DEFAULT '',
  perfil TEXT NOT NULL DEFAULT '',
  calificacion INTEGER NOT NULL DEFAULT 0,
  valor_hora INTEGER NOT NULL DEFAULT 0,
  area_texto TEXT NOT NULL DEFAULT '',
  estado TEXT NOT NULL DEFAULT 'A',
  terminos TEXT NOT NULL DEFAULT '0',
  cantidad_habilidades INTEGER NOT NULL DEFAULT 0,
  token TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS ubicaciones (
  codigo INTEGER PRIMARY KEY,
  codigo_persona INTEGER NOT NULL REFERENCES personas(codigo_persona),
  tipo INTEGER NOT NULL,           -- 3: home location; any other: the frequent one
  latitud REAL NOT NULL,
  longitud REAL NOT NULL,
  direccion TEXT NOT NULL,
  nombre_sede TEXT NOT NULL,
  ciudad TEXT NOT NULL,
  localidad TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS documentos (
  codigo INTEGER PRIMARY KEY,
  codigo_persona INTEGER NOT NULL REFERENCES personas(codigo_persona),
  laboral INTEGER NOT NULL DEFAULT 0,
  tipo_medio INTEGER NOT NULL DEFAULT 0,  -- 8: tax registry proof, 9: health insurance proof
  ruta TEXT NOT NULL,
  nombre TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS fotos_album (
  codigo INTEGER PRIMARY KEY,
  codigo_persona INTEGER NOT NULL REFERENCES personas(codigo_persona),
  ruta TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS negocios (
  codigo_negocio INTEGER PRIMARY KEY,
  nombre TEXT NOT NULL,
  direccion TEXT NOT NULL,
  ciudad TEXT NOT NULL,
  telefono TEXT NOT NULL,
  latitud REAL NOT NULL,
  longitud REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS servicios (
  codigo_servicio INTEGER PRIMARY KEY,
  codigo_negocio INTEGER NOT NULL REFERENCES negocios(codigo_negocio),
  codigo_area INTEGER NOT NULL REFERENCES areas(codigo_area),
  codigo_rol INTEGER,              -- the worker's role code, once assigned
  fecha TEXT NOT NULL,             -- YYYY-MM-DD
  hora_inicio TEXT NOT NULL,
  hora_fin TEXT NOT NULL,
  horas REAL NOT NULL,
  valor_hora INTEGER NOT NULL,
  estado TEXT NOT NULL             -- SOLICITUD, ESPERA, CONFIRMADO, EN_CURSO, FINALIZADO
);
CREATE TABLE IF NOT EXISTS notificaciones (
  codigo INTEGER PRIMARY KEY,
  codigo_persona INTEGER NOT NULL REFERENCES personas(codigo_persona),
  texto TEXT NOT NULL,
  fecha TEXT NOT NULL,
  hora TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS disponibilidades (
  codigo_disponibilidad INTEGER PRIMARY KEY,
  codigo_rol INTEGER NOT NULL,
  tipo_servicio INTEGER NOT NULL,  -- 1: emergency activation
  fecha TEXT NOT NULL,
  hora_inicio TEXT NOT NULL,
  hora_fin TEXT NOT NULL,
  cantidad_horas REAL NOT NULL,
  valor_persona INTEGER NOT NULL,
  localidad INTEGER NOT NULL DEFAULT 0,
  estado TEXT NOT NULL,            -- A: active
  reservado INTEGER NOT NULL DEFAULT 0,  -- booked by a business: cannot be withdrawn
  zona_horario TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS sesiones (
  codigo INTEGER PRIMARY KEY,
  codigo_rol INTEGER NOT NULL,
  imei TEXT NOT NULL,
  funcionalidad INTEGER NOT NULL,
  fecha_ingreso TEXT NOT NULL,
  hora_ingreso TEXT NOT NULL,
  fecha_final TEXT NOT NULL,
  hora_final TEXT NOT NULL,
  zona_horario TEXT NOT NULL,
  recibido TEXT NOT NULL DEFAULT (datetime('now'))
);
CREATE TABLE IF NOT EXISTS codigos_recuperacion (
  codigo_persona INTEGER PRIMARY KEY REFERENCES personas(codigo_persona),
  codigo TEXT NOT NULL,
  creado TEXT NOT NULL DEFAULT (datetime('now')),
  intentos INTEGER NOT NULL DEFAULT 0   -- wrong guesses; the code dies after five
);
CREATE TABLE IF NOT EXISTS parametros (
  posicion INTEGER PRIMARY KEY,    -- position in PARAMETROS.VALOR, from 1
  valor TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS motivos (
  tipo TEXT NOT NULL,              -- CANCELACION or RECHAZO
  codigo INTEGER NOT NULL,
  descripcion TEXT NOT NULL,
  PRIMARY KEY (tipo, codigo)
);
CREATE TABLE IF NOT EXISTS registro_enlaces (
  posicion INTEGER PRIMARY KEY,
  mensaje TEXT NOT NULL,
  evento TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS textos (
  clave TEXT PRIMARY KEY,
  valor TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS idiomas (
  codigo INTEGER PRIMARY KEY,
  descripcion TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS horarios_disponibles (
  codigo INTEGER PRIMARY KEY,
  codigo_rol INTEGER NOT NULL,
  fecha TEXT NOT NULL,        -- YYYY-MM-DD
  hora_inicio TEXT NOT NULL,  -- H:MM, 24-hour, as the app sends it
  hora_fin TEXT NOT NULL,
  minuto_inicio INTEGER NOT NULL,  -- minutes of the day, for ordering and overlaps
  minuto_fin INTEGER NOT NULL,
  precio INTEGER NOT NULL,
  tipo INTEGER NOT NULL       -- 1 a specific date, 2 a weekday
);
CREATE TABLE IF NOT EXISTS fechas_especiales (
  fecha TEXT PRIMARY KEY      -- YYYY-MM-DD
);
CREATE TABLE IF NOT EXISTS calificaciones_negocio (
  codigo INTEGER PRIMARY KEY AUTOINCREMENT,
  codigo_servicio TEXT NOT NULL,   -- as received, so a test sees exactly what the app sent
  calificacion1 TEXT, calificacion2 TEXT,
  recomendacion1 TEXT, recomendacion2 TEXT, recomendacion3 TEXT,
  comentarios1 TEXT, comentarios2 TEXT
);
)SQL";

}  // namespace

// A file with even one table counts as not new. A caller that seeds on true therefore needs
// creation and seeding to succeed or fail together; if the tables stay and the seed does not, the
// next call returns false and the data file remains without its rows.
bool ensureSchema(Database& db) {
    // This has to run before the first CREATE TABLE. Counted after the scripts, the tables would
    // be above zero on a new file too, and fresh would be false for good.
    auto count = db.prepare("SELECT count(*) FROM sqlite_master WHERE type = 'table'");
    // count(*) gives one row even when nothing matches, so the step has a row to read on an empty
    // file.
    count.step();
    // The test is for zero and not for an expected number, since the total changes with each table
    // added and also takes in sqlite_sequence, which SQLite creates itself for the AUTOINCREMENT
    // column of calificaciones_negocio.
    bool fresh = count.integer(0) == 0;
    db.exec(kSchema);
    // The core script has run by now, so tables the others refer to are in place, such as areas
    // for persona_areas. SQLite would accept a REFERENCES to a table not yet created, but
    // inserting a row under it needs the parent once foreign keys are enforced.
    ensureProfileSchema(db);
    ensureLanguageTransportSchema(db);
    ensureAreasSchema(db);
    ensureShiftSchema(db);
    ensureOlderSchema(db);
    ensureSignupSchema(db);
    return fresh;
}

}  // namespace obrix::backend::store
