/*
 * Creates and fills the tables for roles and skills per area of work, and for what each worker
 * holds of them. Both functions hand a fixed SQL script to Database::exec, which throws if a
 * statement fails. The schema must run before the seed, and the areas the rows refer to must
 * already be there, because the connection enforces foreign keys.
 */
#include "backend/store/areas_data.h"

namespace obrix::backend::store {
namespace {

// The two-column primary keys allow a worker one role per area and each skill once. codigo_rol is
// the worker's role code and has no REFERENCES clause, so SQLite does not check it;
// codigo_rol_area is the role within an area.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS roles_area (
  codigo_rol_area INTEGER PRIMARY KEY,
  codigo_area INTEGER NOT NULL REFERENCES areas(codigo_area),
  descripcion TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS persona_roles_area (
  codigo_rol INTEGER NOT NULL,
  codigo_area INTEGER NOT NULL REFERENCES areas(codigo_area),
  codigo_rol_area INTEGER NOT NULL REFERENCES roles_area(codigo_rol_area),
  PRIMARY KEY (codigo_rol, codigo_area)
);
CREATE TABLE IF NOT EXISTS habilidades (
  codigo_habilidad INTEGER PRIMARY KEY,
  codigo_area INTEGER NOT NULL REFERENCES areas(codigo_area),
  nombre TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS persona_habilidades (
  codigo_rol INTEGER NOT NULL,
  codigo_habilidad INTEGER NOT NULL REFERENCES habilidades(codigo_habilidad),
  PRIMARY KEY (codigo_rol, codigo_habilidad)
);
)SQL";

// Every area has roles and skills. The ticked skills match the counts of persona_areas:
// Valentina (201) holds Meseros as "Mesero" with three skills, Bartender as "Auxiliar de barra"
// with one, and Barismo with no role chosen and no skill; Daniela (205) holds two areas, each
// with its role.
constexpr const char* kSeed = R"SQL(
INSERT INTO roles_area (codigo_rol_area, codigo_area, descripcion) VALUES
 (11, 1, 'Mesero'), (12, 1, 'Capitán de meseros'), (13, 1, 'Auxiliar de mesa'),
 (21, 2, 'Bartender'), (22, 2, 'Auxiliar de barra'),
 (31, 3, 'Cocinero de línea'), (32, 3, 'Auxiliar de cocina'), (33, 3, 'Steward'),
 (41, 4, 'Barista'), (42, 4, 'Barista de métodos'),
 (51, 5, 'Auxiliar de aseo'), (52, 5, 'Supervisor de aseo'),
 (61, 6, 'Auxiliar de logística'), (62, 6, 'Montaje de eventos');

INSERT INTO habilidades (codigo_habilidad, codigo_area, nombre) VALUES
 (101, 1, 'Servicio a la mesa'), (102, 1, 'Manejo de bandeja'), (103, 1, 'Protocolo de eventos'),
 (104, 1, 'Toma de pedidos'), (105, 1, 'Montaje de mesas'),
 (201, 2, 'Coctelería clásica'), (202, 2, 'Inventario de barra'), (203, 2, 'Atención en barra'),
 (301, 3, 'Cocina caliente'), (302, 3, 'Parrilla'), (303, 3, 'Preparación de salsas'),
 (304, 3, 'Manipulación de alimentos'), (305, 3, 'Repostería'),
 (401, 4, 'Espresso y bebidas de café'), (402, 4, 'Arte latte'), (403, 4, 'Métodos de filtrado'),
 (501, 5, 'Limpieza de áreas comunes'), (502, 5, 'Manejo de químicos'), (503, 5, 'Limpieza de cocinas'),
 (601, 6, 'Cargue y descargue'), (602, 6, 'Montaje de eventos'), (603, 6, 'Control de inventario');

INSERT INTO persona_roles_area (codigo_rol, codigo_area, codigo_rol_area) VALUES
 (201, 1, 11), (201, 2, 22), (204, 3, 31), (205, 4, 41), (205, 1, 13), (206, 5, 51);

INSERT INTO persona_habilidades (codigo_rol, codigo_habilidad) VALUES
 (201, 101), (201, 102), (201, 103), (201, 201),
 (204, 301), (204, 302), (204, 303), (204, 304),
 (205, 401), (205, 402),
 (206, 501), (206, 502);
)SQL";

}  // namespace

// Can be run again on an existing file, but IF NOT EXISTS leaves a table as it is: a column added
// to the script does not reach a file that already has the table.
void ensureAreasSchema(Database& db) { db.exec(kSchema); }

// Plain INSERTs with fixed codes, so a second run on filled tables fails on the primary key.
// Within the script, roles and skills come before the worker rows that refer to them.
void seedAreasData(Database& db) { db.exec(kSeed); }

}  // namespace obrix::backend::store
