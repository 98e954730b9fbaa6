/*
 * Creates and fills the tables for language levels, reading texts, workers' languages and their
 * means of transport. Each function runs one fixed script through Database::exec, the schema first
 * and the seed after it.
 */
#include "backend/store/language_transport_data.h"

namespace obrix::backend::store {
namespace {

// A worker has one row per language and one per means of transport. Languages are keyed by role
// code but transport by person code: the seed's worker is 201 in the first and 101 in the second.
// No table here declares foreign keys, so SQLite does not check that a level or language code
// exists.
constexpr const char* kSchema = R"SQL(
CREATE TABLE IF NOT EXISTS niveles_idioma (
  codigo INTEGER PRIMARY KEY,
  descripcion TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS textos_idioma (
  codigo_idioma INTEGER PRIMARY KEY,
  texto TEXT NOT NULL                 -- what the worker reads aloud for the recording
);
CREATE TABLE IF NOT EXISTS persona_idiomas (
  codigo_rol INTEGER NOT NULL,
  codigo_idioma INTEGER NOT NULL,
  codigo_nivel INTEGER NOT NULL,
  certificado INTEGER NOT NULL DEFAULT 0,
  validado INTEGER NOT NULL DEFAULT 0,  -- 1: checked by the platform
  grabacion TEXT NOT NULL DEFAULT '',   -- the registered path of the recording
  PRIMARY KEY (codigo_rol, codigo_idioma)
);
CREATE TABLE IF NOT EXISTS persona_transportes (
  codigo_persona INTEGER NOT NULL,
  codigo INTEGER NOT NULL,              -- 1 public, 2 bicycle, 3 motorbike, 4 car
  adicional_1 TEXT NOT NULL,
  adicional_2 TEXT NOT NULL,
  adicional_3 TEXT NOT NULL,
  PRIMARY KEY (codigo_persona, codigo)
);
)SQL";

// Valentina (role 201) speaks Spanish (validated) and English, both recorded, and rides a
// motorbike.
constexpr const char* kSeed = R"SQL(
INSERT INTO niveles_idioma (codigo, descripcion) VALUES (1, 'Básico'), (2, 'Intermedio'), (3, 'Avanzado'), (4, 'Nativo');
INSERT INTO textos_idioma (codigo_idioma, texto) VALUES
 (1, 'Buenos días, bienvenidos a nuestro restaurante. Hoy tenemos ajiaco santafereño, bandeja paisa y jugo de lulo. ¿Desean que les recomiende algo?'),
 (2, 'Good evening and welcome. Tonight our chef recommends the grilled fish with coconut rice. May I bring you something to drink while you decide?'),
 (3, 'Boa tarde, sejam bem-vindos. Hoje temos feijoada e suco de maracujá. Posso ajudar com a escolha do prato?'),
 (4, 'Bonsoir et bienvenue. Ce soir, le chef vous propose un poisson grillé et un dessert au café. Voulez-vous commander une boisson ?');
INSERT INTO persona_idiomas (codigo_rol, codigo_idioma, codigo_nivel, certificado, validado, grabacion) VALUES
 (201, 1, 4, 0, 1, 'Archivos/Obrix/Grabacion/Grabacion101-1.mp3'),
 (201, 2, 2, 1, 0, 'Archivos/Obrix/Grabacion/Grabacion101-2.mp3');
INSERT INTO persona_transportes (codigo_persona, codigo, adicional_1, adicional_2, adicional_3) VALUES
 (101, 3, 'Rojo', 'Yamaha', 'ABC12D');
)SQL";

}  // namespace

// Existing tables are left untouched, so a changed column takes effect only once the table is
// created anew.
void ensureLanguageTransportSchema(Database& db) { db.exec(kSchema); }

// Meant for empty tables: the fixed keys make a second run fail. The row (201, 2, 2, 1, 0) reads
// as language 2 at level 2, "Intermedio", with a certificate but not yet validated.
void seedLanguageTransportData(Database& db) { db.exec(kSeed); }

}  // namespace obrix::backend::store
