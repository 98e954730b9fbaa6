/*
 * Creates the tables for open offers and for ratings by businesses, and fills them together with
 * five shifts written to turnos_trabajador. This code does not create that shift table, so it has
 * to exist before the seed runs. An offer holds nothing but a shift code; its pay, hours and texts
 * are those of the shift row with that code. The schema step comes first and can be repeated,
 * while the seed step works once per data file.
 */
#include "backend/store/older_seed.h"

namespace obrix::backend::store {
namespace {

// No foreign key ties an offer to its shift, so the database accepts an offer code without a shift
// row; add the two together. The calificacion column is TEXT holding JSON: '5' parses as a number
// and '"3"', with its inner quotes, as a text, so a reader has to parse it and accept both.
constexpr const char* kOlderSchema = R"SQL(
CREATE TABLE IF NOT EXISTS ofertas_abiertas (
  codigo_turno INTEGER PRIMARY KEY   -- a row of turnos_trabajador, detailed as any shift is
);
CREATE TABLE IF NOT EXISTS calificaciones_vidizuv (
  codigo INTEGER PRIMARY KEY,
  codigo_rol INTEGER NOT NULL,
  descripcion TEXT NOT NULL,
  calificacion TEXT NOT NULL        -- a JSON value: a number, or a text the way some rows carry it
);
)SQL";

// Shifts that no list shows (tab -1), opened by code: 9240 is one its business asked to extend
// ("PR"), 9241 a confirmed one with the worker's three documents and its tasks, 9242 one of a
// business type without a picture whose document flags come as texts; 9250 and 9251 are open
// offers.
constexpr const char* kOlderSeed = R"SQL(
INSERT INTO turnos_trabajador (codigo, codigo_rol, codigo_negocio, tipo_negocio, calificacion, codigo_area, area, fecha,
  hora_inicio, hora_fin, horas, valor_hora, pestana, indicativo, estado_servicio, boton, prolongacion, extras, respuesta) VALUES
 (9240, 201, 4, 'Bar', '3', 2, 'Bartender', date('now', 'localtime'), '06:00 PM', '10:00 PM', 4, 4500, -1, 'PR',
  'Prolongación solicitada', '1', '1',
  '{"LOCALIDAD": "Chapinero", "TOKEN": "token-bar-terraza", "CODIGO_ACTIVACION": "5502",
    "OBSERVACIONES_TURNO": {"ALIMENTACION": "Cena incluida", "TRANSPORTE": "Sin transporte", "OBSERVACIONES": "Prolongación de dos horas"}}',
  '{}'),
 (9241, 201, 3, 'Hotel', '4', 1, 'Mesero', date('now', 'localtime', '+1 days'), '08:00', '12:00', 4, 4500, -1, 'C',
  'Confirmado', '3', '0',
  '{"QUIEN_RECIBE": "Laura Méndez", "LOCALIDAD": "Chapinero", "TOKEN": "token-hotel-andino", "CODIGO_ACTIVACION": "8810",
    "OBSERVACIONES_TURNO": {"ALIMENTACION": "Desayuno incluido", "TRANSPORTE": "Ruta desde el Portal Norte", "OBSERVACIONES": ""},
    "TAREAS_TURNO": {"DESCRIPCION_TAREA": ["Montaje del desayuno", "Atención de mesas"]},
    "DOCUMENTOS": {"SALUD": 1, "CARNE_MANIPULACION": 1, "EXAMENES": 1, "RUTA_SALUD": "Archivos/Obrix/Salud/Salud101.pdf",
      "RUTA_CARNE": "Archivos/Obrix/Carne/Carne101.pdf", "RUTA_EXAMENES": "Archivos/Obrix/Examenes/Examen101.pdf"}}',
  '{"TIPO_RESPUESTA": 1}'),
 (9242, 201, 4, 'Discoteca', '"3"', 2, 'Bartender', date('now', 'localtime', '+2 days'), '09:00 PM', '03:00 AM', 6, 16000, -1, 'SP',
  'En curso', '"5"', '0',
  '{"LOCALIDAD": "Usaquén", "CODIGO_ACTIVACION": 4410,
    "DOCUMENTOS": {"SALUD": "1", "CARNE_MANIPULACION": 0, "EXAMENES": 0}}',
  '{"TIPO_RESPUESTA": 0}'),
 (9250, 201, 1, 'Restaurante', '5', 1, 'Mesero', date('now', 'localtime', '+5 days'), '11:00', '17:00', 6, 13500, -1, 'NT',
  'Oferta disponible', '6', '0',
  '{"LOCALIDAD": "La Candelaria", "OBSERVACIONES_TURNO": {"ALIMENTACION": "Almuerzo incluido", "TRANSPORTE": "Sin transporte",
    "OBSERVACIONES": "Uniforme blanco"}, "TAREAS_TURNO": {"DESCRIPCION_TAREA": ["Servicio a la mesa", "Cierre del salón"]}}',
  '{}'),
 (9251, 201, 2, 'Cafe', '"4"', 4, 'Barista', date('now', 'localtime', '+6 days'), '07:00', '12:00', 5, 15000, -1, 'NT',
  'Oferta disponible', '6', '0', '{"LOCALIDAD": "Laureles"}', '{}');

INSERT INTO ofertas_abiertas (codigo_turno) VALUES (9250), (9251);

INSERT INTO calificaciones_vidizuv (codigo_rol, descripcion, calificacion) VALUES
 (201, 'Actitud frente al cliente', '5'),
 (201, 'Puntualidad', '"3"'),
 (201, 'Presentación personal', '4');
)SQL";

}  // namespace

void ensureOlderShiftSchema(Database& db) { db.exec(kOlderSchema); }

// Dates count from the local day of seeding and then stay fixed: seeded on the 10th, 9240 falls on
// the 10th and 9251 on the 16th. Shift 9242 runs past midnight, from 09:00 PM to 03:00 AM, which
// is 3 + 3 = 6 hours; horas is stored in the row, as plain subtraction of the clock times would
// give -18. A second run is refused at the latest by the primary key of ofertas_abiertas.
void seedOlderShifts(Database& db) { db.exec(kOlderSeed); }

}  // namespace obrix::backend::store
