/*
 * Fills a new data file with demo data: first one SQL script with workers, businesses, shifts,
 * texts and parameters, then the rows of the other seed functions, and last the passwords. The
 * person rows enter with an empty clave, and the last step replaces it with a digest of the plain
 * password listed in seedAccounts, so the rows and that list have to name the same person codes.
 * Order matters, because later steps build on rows of earlier ones. The whole works once per file,
 * since many of its rows have fixed keys.
 */
#include "backend/store/seed.h"

#include "backend/store/language_transport_data.h"
#include "backend/store/shift_seed.h"

#include "backend/store/areas_data.h"
#include "backend/store/password_hash.h"
#include "backend/store/older_data.h"
#include "backend/store/profile_data.h"

namespace obrix::backend::store {
namespace {

// Dates are relative to the day the data file is created, so the shift in progress is today's.
constexpr const char* kSeed = R"SQL(
INSERT INTO ajustes (clave, valor) VALUES ('version', '51');

INSERT INTO areas (codigo_area, descripcion) VALUES
  (1, 'Meseros'), (2, 'Bartender'), (3, 'Cocina'), (4, 'Barismo'), (5, 'Aseo'), (6, 'Logística');

INSERT INTO personas (codigo_persona, codigo_rol, correo, clave, tipo_identificacion, documento,
  nombres, segundo_nombre, apellidos, segundo_apellido, telefono, dia_nac, mes_nac, year_nac,
  direccion, direccion_alt, i_ciudad, c_locacion, i_barrio, c_barrio,
  i_locacion_frec, c_locacion_frec, i_barrio_frec, c_barrio_frec,
  perfil, calificacion, valor_hora, area_texto, estado, terminos, cantidad_habilidades) VALUES
 (101, 201, 'valentina.gomez@correo.example', '', 1, '1020304050',
  'Valentina', 'Isabel', 'Gómez', 'Restrepo', '3001234567', '14', '03', '1996',
  'Calle 72 # 10-34', 'Carrera 7 # 32-16', 11001, 'Bogotá', 2, 'Chapinero',
  11001, 'Bogotá', 13, 'Teusaquillo',
  'Mesera con cuatro años de experiencia en restaurantes y eventos. Puntual y con buena actitud.', 4, 12000, 'Mesera', 'A', '1', 3),
 (102, 202, 'andres.ramirez@correo.example', '', 1, '1037654321',
  'Andrés', 'Felipe', 'Ramírez', 'Ospina', '3104567890', '00', '00', '0000',
  'Carrera 43A # 7-50', 'Circular 73 # 39-12', 5001, 'Medellín', 14, 'El Poblado',
  5001, 'Medellín', 11, 'Laureles',
  '', 0, 10000, 'Bartender', 'PENDIENTE ENTREVISTA', '0', 0),
 (103, 203, 'camila.rodriguez@correo.example', '', 1, '1012345678',
  'Camila', '', 'Rodríguez', 'Pérez', '3209876543', '02', '11', '1999',
  '', '', 0, '', 0, '', 0, '', 0, '',
  'Estudiante de gastronomía, disponible los fines de semana.', 3, 0, 'Auxiliar de cocina', 'I', '1', 1),
 (104, 204, 'juan.martinez@correo.example', '', 1, '79456123',
  'Juan', 'Sebastián', 'Martínez', 'Lozano', '3157654321', '25', '07', '1990',
  'Calle 45 # 13-20', 'Avenida Calle 26 # 68-35', 11001, 'Bogotá', 13, 'Teusaquillo',
  11001, 'Bogotá', 10, 'Engativá',
  'Cocinero de línea. Manejo de parrilla y cocina caliente.', 5, 14000, 'Cocina', 'A', '1', 4),
 (105, 205, 'daniela.castro@correo.example', '', 3, 'PT4455667',
  'Daniela', '', 'Castro', 'Mejía', '3012223344', '09', '12', '1994',
  'Calle 10 # 32-115', 'Carrera 70 # 44-20', 5001, 'Medellín', 14, 'El Poblado',
  5001, 'Medellín', 11, 'Laureles',
  'Barista y mesera. Me gusta el servicio al cliente.', 4, 15000, 'Barista', 'A', '1', 2);

INSERT INTO ubicaciones (codigo_persona, tipo, latitud, longitud, direccion, nombre_sede, ciudad, localidad) VALUES
 (101, 3, 4.65712, -74.05932, 'Calle 72 # 10-34', 'Casa', 'Bogotá', 'Chapinero'),
 (101, 4, 4.62163, -74.06884, 'Carrera 7 # 32-16', 'Universidad', 'Bogotá', 'Teusaquillo'),
 (102, 3, 6.20975, -75.56703, 'Carrera 43A # 7-50', 'Casa', 'Medellín', 'El Poblado'),
 (102, 4, 6.24452, -75.59011, 'Circular 73 # 39-12', 'Trabajo', 'Medellín', 'Laureles'),
 (104, 3, 4.63552, -74.06783, 'Calle 45 # 13-20', 'Casa', 'Bogotá', 'Teusaquillo'),
 (104, 4, 4.65003, -74.10721, 'Avenida Calle 26 # 68-35', 'Gimnasio', 'Bogotá', 'Engativá'),
 (105, 3, 6.20781, -75.56488, 'Calle 10 # 32-115', 'Casa', 'Medellín', 'El Poblado'),
 (105, 4, 6.24731, -75.58922, 'Carrera 70 # 44-20', 'Estudio', 'Medellín', 'Laureles');

INSERT INTO documentos (codigo_persona, laboral, tipo_medio, ruta, nombre) VALUES
 (101, 0, 9, 'Archivos/Obrix/Salud/Salud101.jpg', 'Certificado EPS'),
 (101, 0, 8, 'Archivos/Obrix/Rut/Rut101.jpg', 'RUT'),
 (101, 1, 0, 'Archivos/Obrix/Laborales/Laboral101-1.jpg', 'Certificado laboral Restaurante La Candelaria'),
 (104, 0, 9, 'Archivos/Obrix/Salud/Salud104.jpg', 'Certificado EPS'),
 (104, 1, 0, 'Archivos/Obrix/Laborales/Laboral104-1.jpg', 'Curso de manipulación de alimentos'),
 (105, 0, 9, 'Archivos/Obrix/Salud/Salud105.jpg', 'Certificado EPS');

INSERT INTO fotos_album (codigo_persona, ruta) VALUES
 (101, 'Archivos/Obrix/FotoAlbum/FotoAlbum101-0.jpg'),
 (101, 'Archivos/Obrix/FotoAlbum/FotoAlbum101-1.jpg'),
 (104, 'Archivos/Obrix/FotoAlbum/FotoAlbum104-0.jpg');

INSERT INTO negocios (codigo_negocio, nombre, direccion, ciudad, telefono, latitud, longitud) VALUES
 (1, 'Restaurante La Candelaria', 'Calle 11 # 2-50', 'Bogotá', '6013345566', 4.59721, -74.07012),
 (2, 'Café Laureles', 'Circular 73 # 39-12', 'Medellín', '6044123344', 6.24452, -75.59011),
 (3, 'Hotel Andino Chapinero', 'Carrera 11 # 84-20', 'Bogotá', '6016217788', 4.66803, -74.05329);

INSERT INTO servicios (codigo_servicio, codigo_negocio, codigo_area, codigo_rol, fecha, hora_inicio, hora_fin, horas, valor_hora, estado) VALUES
 (9001, 1, 3, 204, date('now', 'localtime'), '08:00', '16:00', 8, 14000, 'EN_CURSO'),
 (9002, 1, 1, 201, date('now', 'localtime', '-20 days'), '12:00', '18:00', 6, 12000, 'FINALIZADO'),
 (9003, 3, 1, 201, date('now', 'localtime', '-12 days'), '07:00', '15:00', 8, 12000, 'FINALIZADO'),
 (9004, 1, 1, 201, date('now', 'localtime', '-5 days'), '18:00', '22:30', 4.5, 13000, 'FINALIZADO'),
 (9005, 3, 3, 204, date('now', 'localtime', '-3 days'), '06:00', '11:00', 5, 14000, 'FINALIZADO'),
 (9006, 3, 1, 201, date('now', 'localtime', '+1 days'), '10:00', '16:00', 6, 12000, 'SOLICITUD'),
 (9007, 1, 1, 201, date('now', 'localtime', '+2 days'), '17:00', '23:00', 6, 12500, 'ESPERA'),
 (9008, 3, 1, 201, date('now', 'localtime', '+4 days'), '08:00', '14:00', 6, 12000, 'CONFIRMADO'),
 (9009, 2, 4, 205, date('now', 'localtime', '+1 days'), '07:00', '13:00', 6, 15000, 'CONFIRMADO');

INSERT INTO notificaciones (codigo_persona, texto, fecha, hora) VALUES
 (101, 'Tienes una nueva solicitud de turno en Hotel Andino Chapinero.', date('now', 'localtime', '-6 days'), '09:15'),
 (101, 'Restaurante La Candelaria calificó tu turno con 5 estrellas. ¡Sigue así!', date('now', 'localtime', '-5 days'), '23:05'),
 (101, 'Recuerda mantener tu disponibilidad al día para recibir más ofertas.', date('now', 'localtime', '-3 days'), '08:00'),
 (101, 'Tu turno del próximo fin de semana fue confirmado por Hotel Andino Chapinero. Revisa la dirección, el horario y las tareas antes de salir.', date('now', 'localtime', '-1 days'), '17:42'),
 (101, 'Tienes una nueva solicitud de turno en Restaurante La Candelaria.', date('now', 'localtime'), '07:30'),
 (102, 'Bienvenido a Obrix. Agenda tu entrevista para empezar a trabajar.', date('now', 'localtime', '-2 days'), '10:00'),
 (104, 'Tu turno de hoy en Restaurante La Candelaria ya comenzó.', date('now', 'localtime'), '08:01'),
 (105, 'Café Laureles te reservó para un turno de emergencia.', date('now', 'localtime'), '06:45');

INSERT INTO disponibilidades (codigo_disponibilidad, codigo_rol, tipo_servicio, fecha, hora_inicio, hora_fin, cantidad_horas, valor_persona, localidad, estado, reservado, zona_horario) VALUES
 (7001, 205, 1, date('now', 'localtime'), '06:00 AM', '2:00 PM', 8, 15000, 5, 'A', 1, 'GTM-5');

INSERT INTO parametros (posicion, valor) VALUES
 (1, '12000'), (2, '10'), (3, '0.5'), (4, 'GMT-5'), (5, 'soporte@obrix.example'),
 (6, 'https://www.obrix.example/agenda-entrevista'), (7, '3'), (8, '24'), (9, 'Bogotá'), (10, 'Medellín'),
 (11, '+57'), (12, 'https://www.obrix.example/contacto'), (13, 'https://www.obrix.example/obrixers');

INSERT INTO motivos (tipo, codigo, descripcion) VALUES
 ('RECHAZO', 1, 'El lugar me queda muy lejos'),
 ('RECHAZO', 2, 'El horario no me sirve'),
 ('RECHAZO', 3, 'El valor por hora es muy bajo'),
 ('RECHAZO', 4, 'Ya tengo otro turno a esa hora'),
 ('RECHAZO', 5, 'Otro motivo'),
 ('CANCELACION', 6, 'Tengo una calamidad familiar'),
 ('CANCELACION', 7, 'Estoy enfermo'),
 ('CANCELACION', 8, 'Tengo un problema de transporte'),
 ('CANCELACION', 9, 'Se me cruzó con otro compromiso'),
 ('CANCELACION', 10, 'Otro motivo');

INSERT INTO registro_enlaces (posicion, mensaje, evento) VALUES
 (1, 'Agendar mi entrevista', 'https://www.obrix.example/agenda-entrevista'),
 (2, 'Conocer cómo funciona Obrix', 'https://www.obrix.example/como-funciona'),
 (3, 'Hablar con soporte', 'https://www.obrix.example/contacto');

INSERT INTO textos (clave, valor) VALUES
 ('mensajeRegistro', 'Ya eres parte de Obrix. Para empezar a recibir turnos agenda tu entrevista; mientras tanto puedes completar tu perfil.'),
 ('MENSAJE_UBICACION', 'Debes registrar tu ubicación de residencia y una ubicación frecuente para poder recibir turnos cerca de ti.'),
 ('TYC', 'TÉRMINOS Y CONDICIONES DE USO. Obrix es una plataforma que conecta a negocios del sector de hospitalidad con personas que prestan servicios por turnos. Al registrarte declaras que la información que entregas es verdadera y que eres mayor de edad.'),
 ('TYC2', 'Los turnos que aceptas son un compromiso con el negocio. Si no puedes asistir debes cancelar con la mayor anticipación posible indicando el motivo. Las cancelaciones repetidas pueden suspender tu cuenta.'),
 ('TYC3', 'Tus datos personales se tratan conforme a la Ley 1581 de 2012 de Colombia. Puedes consultar, actualizar o pedir la eliminación de tus datos escribiendo a soporte@obrix.example.'),
 ('BANNER_PENDIENTE ENTREVISTA', '¡Agenda tu entrevista!'),
 ('SUB_BANNER_PENDIENTE ENTREVISTA', 'Es el último paso para empezar a trabajar con Obrix'),
 ('BANNER_I', '¿Necesitas ayuda?'),
 ('SUB_BANNER_I', 'Escríbenos y te acompañamos a completar tu perfil');

INSERT INTO idiomas (codigo, descripcion) VALUES (1, 'Español'), (2, 'Inglés'), (3, 'Portugués'), (4, 'Francés');
)SQL";

}  // namespace

// Each entry repeats the codes and the mail address of a personas row, and nothing here compares
// the two, so change both together. seedDemoData uses just the person code and the password of an
// entry. In this list the role code is the person code plus 100: 101 goes with 201 and 106 with
// 206.
const std::vector<SeedAccount>& seedAccounts() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls build nothing; C++ runs this construction once even if several threads
    // arrive together. The values follow the field order of SeedAccount, so moving a field there
    // means moving it in each entry.
    static const std::vector<SeedAccount> accounts = {
        {101, 201, "valentina.gomez@correo.example", "Valentina2024", "complete record, two locations, notifications, finished shifts"},
        {102, 202, "andres.ramirez@correo.example", "Andres2024", "incomplete registration (birth date 00/00/0000), interview pending, terms not accepted"},
        {103, 203, "camila.rodriguez@correo.example", "Camila2024", "no saved locations, support state, hourly price 0, no photo"},
        {104, 204, "juan.martinez@correo.example", "Juan2024", "a shift in progress today (9001, area 3)"},
        {105, 205, "daniela.castro@correo.example", "Daniela2024", "emergency activation on and booked by a business (cannot be switched off)"},
        {106, 206, "sofia.herrera@correo.example", "Sofia2024", "album listing paths that are no picture names"},
    };
    return accounts;
}

// Needs the tables of ensureSchema and a file without these rows: the very first insert, the
// 'version' setting, is refused when its key exists. No transaction is opened here, so after a
// failure partway the rows written so far remain unless the caller rolls them back.
void seedDemoData(Database& db) {
    // Comes first because it inserts the areas, persons and languages that later steps refer to.
    // Its dates are worked out on insertion and then stay: seeded on the 10th, shift 9001 is on
    // the 10th, 9005 on the 7th and 9008 on the 14th. horas is written beside the clock times, so
    // an edit has to keep them in step: 9004 from 18:00 to 22:30 is 4.5. The banner keys in textos
    // end in estado values, such as 'I' for person 103; 'A' has no banner row.
    db.exec(kSeed);
    // Adds person 106, so it has to stay above the password loop. Below it, the UPDATE for 106
    // would match no row, raise no error and leave that clave empty. It also gives workers the
    // areas 1 to 5, which the script has just inserted.
    seedProfileData(db);
    seedAreasData(db);
    seedAvailability(db);
    seedShifts(db);
    // Relies on the idiomas rows, codes 1 to 4, that the script inserts, so it cannot move above
    // it.
    seedLanguageTransportData(db);
    // Its places and institutions refer to no other table, so this step could stand anywhere among
    // the seed calls.
    seedOlderData(db);
    // Prepared once and run again for each account. The numbers in the bind calls below are those
    // of the placeholders: 1 is the digest and 2 the person code.
    auto update = db.prepare("UPDATE personas SET clave = ?1 WHERE codigo_persona = ?2");
    // Six accounts mean six digests of 20,000 iterations each, 120,000 in all, so seeding time
    // grows with kIterations and with the list. A person missing from the list keeps the empty
    // clave, and verifyPassword then returns false for whatever password is tried.
    for (const auto& account : seedAccounts()) {
        // The salt is random, so the same password gives a different clave in each data file. A
        // check on seeded accounts has to go through verifyPassword; comparing clave with a known
        // text would fail.
        update.bind(1, hashPassword(account.password)).bind(2, account.personCode);
        // An UPDATE that matches no row still succeeds, so a person code mistyped in the list
        // shows up at sign-in and not here.
        update.step();
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so this
        // has to come before the next account's values are bound. A reset keeps the old bindings,
        // which does no harm here because both are overwritten on each pass.
        update.reset();
    }
}

}  // namespace obrix::backend::store
