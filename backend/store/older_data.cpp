/*
 * Creates the place and institution tables and fills them with fixed rows, each step handing one
 * SQL script to the database. The schema step can be repeated; the seed step is for empty tables.
 */
#include "backend/store/older_data.h"

namespace obrix::backend::store {
namespace {

// A place code alone does not identify a row: '11229' is both a tipo 2 and a tipo 6 place, so
// codigo is no key. As a text it also keeps the leading zero of '05001'.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS locaciones (
  codigo TEXT NOT NULL,             -- the code as the app receives it, a text
  nombre TEXT NOT NULL,
  tipo INTEGER NOT NULL             -- 1 barrio, 2 ciudad, 3 departamento, 4 provincia, 5 país, 6 localidad
);
CREATE TABLE IF NOT EXISTS instituciones (
  codigo INTEGER PRIMARY KEY,
  nombre TEXT NOT NULL,
  ciudad TEXT NOT NULL DEFAULT ''
);
)SQL";

// "11229" is a place the app never offers, whatever it matches.
constexpr const char* kSeed = R"SQL(
INSERT INTO locaciones (codigo, nombre, tipo) VALUES
 ('11001', 'Bogotá', 2), ('05001', 'Medellín', 2), ('76001', 'Cali', 2), ('11229', 'Bogotá rural', 2),
 ('1101', 'Usaquén', 6), ('1102', 'Chapinero', 6), ('1113', 'Teusaquillo', 6), ('1117', 'La Candelaria', 6),
 ('11229', 'Sumapaz', 6),
 ('110111', 'Chapinero Alto', 1), ('110112', 'Chicó', 1), ('111311', 'Galerías', 1),
 ('11', 'Cundinamarca', 3), ('05', 'Antioquia', 3),
 ('170', 'Colombia', 5);
INSERT INTO instituciones (codigo, nombre, ciudad) VALUES
 (1, 'SENA', 'Bogotá'),
 (2, 'Universidad Nacional de Colombia', 'Bogotá'),
 (3, 'Colegio Distrital La Candelaria', 'Bogotá'),
 (4, 'Fundación Universitaria Área Andina', 'Bogotá'),
 (5, 'Escuela de Gastronomía Mariano Moreno', 'Bogotá'),
 (6, 'Institución Educativa Técnica de Turismo', 'Medellín');
)SQL";

}  // namespace

void ensureOlderSchema(Database& db) { db.exec(kSchema); }

// Run it once: a second run would add the places again, since locaciones has no key, and then stop
// at institution 1, whose code is taken.
void seedOlderData(Database& db) { db.exec(kSeed); }

}  // namespace obrix::backend::store
