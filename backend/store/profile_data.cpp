/*
 * Creates the tables for a worker's areas, studies and experience and seeds them, along with the
 * person row, locations and album of worker 106. The seed also writes to personas, ubicaciones and
 * fotos_album and refers to areas, so those tables and the area rows have to be there first. Two
 * codes run side by side: the profile tables use codigo_rol (206 for this worker), while locations
 * and album use codigo_persona (106).
 */
#include "backend/store/profile_data.h"

namespace obrix::backend::store {
namespace {

// persona_areas has one row per role and area, so a repeated pair is refused and a new habilidades
// count has to be an update. The mark for a validated entry differs by table, tipo 2 in estudios
// but tipo 1 in experiencias, so queries cannot share one test: a 1 in estudios is its plain
// default. A descripcion left out becomes a single space, not an empty text, which matters when
// testing for "no description".
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS persona_areas (
  codigo_rol INTEGER NOT NULL,
  codigo_area INTEGER NOT NULL REFERENCES areas(codigo_area),
  habilidades INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY (codigo_rol, codigo_area)
);
CREATE TABLE IF NOT EXISTS estudios (
  codigo INTEGER PRIMARY KEY,
  codigo_rol INTEGER NOT NULL,
  nivel TEXT NOT NULL,
  institucion TEXT NOT NULL,
  ciudad TEXT NOT NULL,
  fecha TEXT NOT NULL,
  tipo INTEGER NOT NULL DEFAULT 1,   -- 2: validated
  descripcion TEXT NOT NULL DEFAULT ' '
);
CREATE TABLE IF NOT EXISTS experiencias (
  codigo INTEGER PRIMARY KEY,
  codigo_rol INTEGER NOT NULL,
  cargo TEXT NOT NULL,
  empresa TEXT NOT NULL,
  ciudad TEXT NOT NULL,
  fecha TEXT NOT NULL,
  tipo INTEGER NOT NULL DEFAULT 0,   -- 1: validated
  descripcion TEXT NOT NULL DEFAULT ' '
);
)SQL";

// Worker 106 has a complete record; its album lists a good photo and four paths whose last
// component is no picture name: "..", a text file, the app's own store, and nothing at all.
constexpr const char* kSeed = R"SQL(
INSERT INTO personas (codigo_persona, codigo_rol, correo, clave, tipo_identificacion, documento,
  nombres, segundo_nombre, apellidos, segundo_apellido, telefono, dia_nac, mes_nac, year_nac,
  direccion, direccion_alt, i_ciudad, c_locacion, i_barrio, c_barrio,
  i_locacion_frec, c_locacion_frec, i_barrio_frec, c_barrio_frec,
  perfil, calificacion, valor_hora, area_texto, estado, terminos, cantidad_habilidades) VALUES
 (106, 206, 'sofia.herrera@correo.example', '', 2, 'CE987654',
  'Sofía', '', 'Herrera', 'Díaz', '3185550101', '21', '06', '1992',
  'Calle 53 # 24-10', 'Carrera 15 # 93-40', 11001, 'Bogotá', 13, 'Teusaquillo',
  11001, 'Bogotá', 2, 'Chapinero',
  'Auxiliar de aseo y logística para eventos.', 4, 11000, 'Aseo', 'A', '1', 2);

INSERT INTO ubicaciones (codigo_persona, tipo, latitud, longitud, direccion, nombre_sede, ciudad, localidad) VALUES
 (106, 3, 4.63801, -74.07422, 'Calle 53 # 24-10', 'Casa', 'Bogotá', 'Teusaquillo'),
 (106, 4, 4.67890, -74.04811, 'Carrera 15 # 93-40', 'Trabajo', 'Bogotá', 'Chapinero');

INSERT INTO fotos_album (codigo_persona, ruta) VALUES
 (106, 'Archivos/Obrix/FotoAlbum/FotoAlbum101-0.jpg'),
 (106, 'Archivos/Obrix/FotoAlbum/..'),
 (106, 'Archivos/Obrix/FotoAlbum/x.txt'),
 (106, 'Archivos/Obrix/FotoAlbum/ObrixT.db'),
 (106, 'Archivos/Obrix/FotoAlbum/');

INSERT INTO persona_areas (codigo_rol, codigo_area, habilidades) VALUES
 (201, 1, 3), (201, 2, 1), (201, 4, 0), (204, 3, 4), (205, 4, 2), (205, 1, 0), (206, 5, 2);

INSERT INTO estudios (codigo_rol, nivel, institucion, ciudad, fecha, tipo, descripcion) VALUES
 (201, 'Técnico en servicio de restaurante', 'SENA', 'Bogotá', '2016', 2, 'Atención al cliente y protocolo de mesa.'),
 (201, 'Bachiller', 'Colegio Distrital La Candelaria', 'Bogotá', '2013', 1, ' '),
 (204, 'Técnico en cocina', 'SENA', 'Bogotá', '2011', 2, ' ');

INSERT INTO experiencias (codigo_rol, cargo, empresa, ciudad, fecha, tipo, descripcion) VALUES
 (201, 'Mesera', 'Restaurante La Candelaria', 'Bogotá', '2019', 1, 'Servicio a la mesa en turnos de almuerzo.'),
 (201, 'Auxiliar de eventos', 'Eventos Andinos', 'Bogotá', '2017', 0, ' '),
 (204, 'Cocinero de línea', 'Hotel Andino Chapinero', 'Bogotá', '2015', 1, ' ');
)SQL";

}  // namespace

void ensureProfileSchema(Database& db) { db.exec(kSchema); }

// Worker 106 enters with an empty clave, which verifyPassword rejects, so no password matches
// until seedDemoData has stored the digest. The studies and experience rows belong to roles 201
// and 204 of the main seed; no constraint checks their codigo_rol, so a mistyped code would go in
// unnoticed.
void seedProfileData(Database& db) { db.exec(kSeed); }

}  // namespace obrix::backend::store
