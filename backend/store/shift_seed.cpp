/*
 * Creates the tables for shifts and for what is sent about them, then fills the shift table with
 * demo rows. Each function hands one constant SQL script of several statements to the caller's
 * Database, which holds all the state. The schema has to run before the seed, because the seed
 * only inserts, and the negocios table the seed also writes to must exist by then too. The schema
 * script can be repeated on a file that already has its tables. The seed script cannot be repeated
 * over its own rows, because they carry fixed primary keys.
 */
#include "backend/store/shift_seed.h"

namespace obrix::backend::store {
namespace {

// Columns marked as JSON keep their quotes as part of the value, so 3 is a number and "3" a
// string. In the answer, cancellation, incident and position tables, SQLite numbers codigo itself
// when an insert leaves it out. None of them has a unique key on the service, so one service can
// collect several rows. postulaciones is keyed by both its code and the role, so inserting the
// same pair twice conflicts. No table here declares a foreign key, so a shift's codigo_negocio is
// not checked against negocios by this schema.
constexpr const char* kShiftSchema = R"SQL(
CREATE TABLE IF NOT EXISTS turnos_trabajador (
  codigo INTEGER PRIMARY KEY,
  codigo_rol INTEGER NOT NULL,
  codigo_negocio INTEGER NOT NULL,
  tipo_negocio TEXT NOT NULL,
  calificacion TEXT NOT NULL,       -- a JSON value: a number, or a text the way some rows carry it
  codigo_area INTEGER NOT NULL,
  area TEXT NOT NULL,
  fecha TEXT NOT NULL,              -- YYYY-MM-DD
  hora_inicio TEXT NOT NULL,
  hora_fin TEXT NOT NULL,
  horas REAL NOT NULL,
  valor_hora INTEGER NOT NULL,
  pestana INTEGER NOT NULL,         -- 0 requests, 1 on hold, 2 confirmed, -1 no longer listed
  indicativo TEXT NOT NULL,         -- INDICATIVO_ESTADO
  estado_servicio TEXT NOT NULL,    -- the state line of the detail
  boton TEXT NOT NULL,              -- a JSON value: BOTON as the detail carries it
  prolongacion TEXT NOT NULL DEFAULT '0',  -- a JSON value: ESTADO of the list's row
  extras TEXT NOT NULL DEFAULT '{}',       -- the detail's optional keys and blocks, as JSON
  respuesta TEXT NOT NULL DEFAULT '{}'     -- what the answer route adds to its reply, as JSON
);
CREATE TABLE IF NOT EXISTS respuestas_turno (
  codigo INTEGER PRIMARY KEY,
  codigo_servicio TEXT NOT NULL,
  tipo_respuesta TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS cancelaciones_turno (
  codigo INTEGER PRIMARY KEY,
  codigo_servicio TEXT NOT NULL,
  tipo_respuesta TEXT NOT NULL,
  motivo TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS incidentes (
  codigo INTEGER PRIMARY KEY,
  codigo_rol TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS coordenadas_turno (
  codigo INTEGER PRIMARY KEY,
  codigo_servicio TEXT NOT NULL,
  latitud TEXT NOT NULL,
  longitud TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS postulaciones (
  codigo_postulacion INTEGER NOT NULL,
  codigo_rol INTEGER NOT NULL,
  codigo_area TEXT NOT NULL,
  PRIMARY KEY (codigo_postulacion, codigo_rol)
);
)SQL";

// Valentina (role 201) holds a shift in every state the app tells apart; Juan (role 204) the one
// in progress that his home opens.
constexpr const char* kShiftSeed = R"SQL(
INSERT OR IGNORE INTO negocios (codigo_negocio, nombre, direccion, ciudad, telefono, latitud, longitud) VALUES
 (4, 'Bar La Terraza', 'Calle 85 # 12-09', 'Bogotá', '6017001122', 4.66921, -74.05402);

INSERT INTO turnos_trabajador (codigo, codigo_rol, codigo_negocio, tipo_negocio, calificacion, codigo_area, area, fecha,
  hora_inicio, hora_fin, horas, valor_hora, pestana, indicativo, estado_servicio, boton, prolongacion, extras, respuesta) VALUES
 (9201, 201, 3, 'Hotel', '4', 1, 'Mesero', date('now', 'localtime', '+1 days'), '10:00', '16:00', 6, 12000, 0, 'NT',
  'Solicitud nueva', '1', '0',
  '{"QUIEN_RECIBE": "Laura Méndez, jefe de salón", "UBICACION": true, "CODIGO_ACTIVACION": "4821",
    "BLOQUE_OBSERVACIONES": {"OBSERVACIONES": "Presentarse con uniforme negro y zapatos cerrados."},
    "BLOQUE_INFORMACION_ADICIONAL": {"TAREAS_TURNO": {"MENSAJE": "Durante el turno tendrás a cargo:",
        "DESCRIPCION_TAREA": ["Montaje de mesas", "Servicio a la carta", "Cierre de caja del salón"]},
      "TRANSPORTE": "Transporte de regreso después de las 10 p. m.", "ALIMENTACION": "Almuerzo incluido",
      "TITULO_ROTURA": "Política de rotura", "ROTURA": "La loza rota por descuido se descuenta del pago del turno, hasta un 10 % del total.",
      "TITULO_PROPINA": "Política de propina", "PROPINA": "Las propinas se reparten en partes iguales entre el personal del turno."},
    "BLOQUE_DOCUMENTOS": {"RUTA_ARCHIVO": ["Archivos/Obrix/Salud/Salud101.jpg", "Archivos/Obrix/Rut/Rut101.jpg"],
      "NOMBRE_ARCHIVO": ["Certificado EPS", "RUT"],
      "DOCUMENTOS_NEGOCIO": {"RUTA_ARCHIVO": ["Archivos/Negocio/Documentos/Reglamento3.pdf"], "NOMBRE_ARCHIVO": ["Reglamento interno"]}},
    "BOTON_SOS": 1}',
  '{"TIPO_RESPUESTA": 1, "MENSAJE": "¡Turno aceptado! Cuéntanos cómo te fue con el negocio."}'),
 (9202, 201, 4, 'Bar', '3', 2, 'Bartender', date('now', 'localtime', '+1 days'), '18:00', '23:00', 5, 15000, 0, 'PNT',
  'Solicitud pendiente', '1', '1', '{}', '{"TIPO_RESPUESTA": 2}'),
 (9203, 201, 1, 'Restaurante', '5', 1, 'Mesero', date('now', 'localtime', '+3 days'), '12:00', '18:00', 6, 12500, 0, 'NT',
  'Solicitud nueva', '1', '0', '{"QUIEN_RECIBE": "Carlos Rojas"}', '{"TIPO_RESPUESTA": 1}'),
 (9211, 201, 1, 'Restaurante', '5', 1, 'Mesero', date('now', 'localtime', '+2 days'), '17:00', '23:00', 6, 12500, 1, 'TA',
  'Esperando confirmación del negocio', '2', '0', '{"QUIEN_RECIBE": "Carlos Rojas", "BOTON_SOS": 1}', '{}'),
 (9212, 201, 2, 'Cafe', '4', 4, 'Barista', date('now', 'localtime', '+2 days'), '07:00', '13:00', 6, 15000, 1, 'PTA',
  'Esperando confirmación del negocio', '2', '0', '{}', '{}'),
 (9213, 201, 3, 'Hotel', '4', 1, 'Mesero', date('now', 'localtime', '+5 days'), '06:00', '14:00', 8, 13000, 1, 'PC',
  'Esperando confirmación del negocio', '"2"', '0', '{}', '{}'),
 (9221, 201, 3, 'Hotel', '4', 1, 'Mesero', date('now', 'localtime'), '08:00', '14:00', 6, 12000, 2, 'C',
  'Confirmado', '3', '0',
  '{"QUIEN_RECIBE": "Laura Méndez", "UBICACION": true, "CODIGO_ACTIVACION": 7315,
    "BLOQUE_OBSERVACIONES": {"OBSERVACIONES": "Ingreso por la puerta de servicio."},
    "BLOQUE_INFORMACION_ADICIONAL": {"TAREAS_TURNO": {"MENSAJE": "Tareas del turno:",
        "DESCRIPCION_TAREA": ["Montaje del desayuno", "Atención de mesas", "Limpieza de la estación"]},
      "TRANSPORTE": "Sin transporte", "ALIMENTACION": "Desayuno incluido"},
    "BOTON_SOS": 1}', '{}'),
 (9222, 201, 1, 'Restaurante', '5', 1, 'Mesero', date('now', 'localtime', '+4 days'), '12:00', '20:00', 8, 1250000, 2, 'TVC',
  'Confirmado', '"3"', '"1"', '{"BLOQUE_INFORMACION_ADICIONAL": {"TRANSPORTE": "Transporte incluido"}}', '{}'),
 (9223, 201, 2, 'Cafe', '4', 4, 'Barista', date('now', 'localtime', '+4 days'), '07:00', '12:00', 5, 15000, 2, 'TVL',
  'En camino', '5', '0', '{"UBICACION": true}', '{}'),
 (9224, 201, 3, 'Hotel', '4', 1, 'Mesero', date('now', 'localtime', '+6 days'), '14:00', '22:00', 8, 12000, 2, 'TC',
  'En curso', '4', '0', '{}', '{}'),
 (9225, 201, 4, 'Discoteca', 'cuatro', 2, 'Bartender', date('now', 'localtime', '+6 days'), '20:00', '02:00', 6, 16000, 2, 'SP',
  '', '5', '0', '{}', '{}'),
 (9226, 201, 1, 'Restaurante', '5', 1, 'Mesero', date('now', 'localtime', '+7 days'), '09:00', '15:00', 6, 12500, 2, 'FE',
  'Turno finalizado', '4', '0', '{}', '{}'),
 (9227, 201, 2, 'Cafe', '4', 4, 'Barista', date('now', 'localtime', '+7 days'), '13:00', '19:00', 6, 15000, 2, 'PFE',
  'Turno finalizado', '4', '0', '{}', '{}'),
 (9228, 201, 3, 'Hotel', '4', 1, 'Mesero', date('now', 'localtime', '+8 days'), '10:00', '18:00', 8, 13000, 2, 'C',
  'Oferta disponible', '6', '0', '{}', '{}'),
 (9229, 201, 1, 'Restaurante', '5', 1, 'Mesero', date('now', 'localtime', '+9 days'), '10:00', '18:00', 8, 13000, 2, 'C',
  'Sin acciones', '0', '0', '{}', '{}'),
 (9001, 204, 1, 'Restaurante', '5', 3, 'Cocinero', date('now', 'localtime'), '08:00', '16:00', 8, 14000, 2, 'TC',
  'En curso', '4', '0',
  '{"QUIEN_RECIBE": "Chef Andrea Patiño", "UBICACION": true, "CODIGO_ACTIVACION": "1190",
    "BLOQUE_OBSERVACIONES": {"OBSERVACIONES": " "},
    "BLOQUE_INFORMACION_ADICIONAL": {"TRANSPORTE": "Sin transporte", "ALIMENTACION": "Almuerzo incluido"},
    "BOTON_SOS": 1}', '{}');
)SQL";

}  // namespace

// IF NOT EXISTS skips a table that is already there, whatever columns it has. A column added to
// the script above therefore reaches new data files only; an existing file needs its own ALTER
// TABLE. Rows already stored are left alone.
void ensureShiftSchema(Database& db) { db.exec(kShiftSchema); }

// Dates are worked out once, at seeding, and stored as text: a file filled on the 10th keeps shift
// 9201 on the 11th. 'localtime' comes before the day offset so that counting starts from the local
// day; at 20:00 in Bogotá the UTC date is already tomorrow. fecha is the day a shift starts: 9225
// runs from 20:00 to 02:00, ends the next day and lasts 6 hours. Business 4 is inserted with OR
// IGNORE, so an existing row wins, while a shift code already in use makes the insert fail. A
// single quote inside the JSON must be doubled.
void seedShifts(Database& db) { db.exec(kShiftSeed); }

}  // namespace obrix::backend::store
