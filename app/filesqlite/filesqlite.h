#pragma once
// The app's local store: the SQLite file "ObrixT.db" in the documents folder, with one operation
// per table and purpose. Only this module touches the file.
//
// Openings: every operation that the screens call on its own opens and closes the store around
// its statements. Screens that group several operations "in one opening" either call Abrir_DB /
// Cerrar_DB around them or hand them to enUnaApertura. Openings nest: an operation that opens the
// store itself inside a caller's opening leaves that opening in place, so the store is closed
// only when the outermost opening ends.
//
// Values: every value is bound as text, never spliced into a statement. SQLite's column affinity
// keeps a number-like text written into an INTEGER, INT or NUMERIC column as a number, so readers
// give such values in their canonical form ("0012" written, "12" read); other columns give back
// exactly the text written.
//
// Failures never throw: a writer that fails stores nothing and answers false, a reader answers
// no rows. A file that is not a database (or cannot be opened) is set aside as
// "ObrixT.db.damaged-<n>" and a fresh store takes its place.
//
// The sign-in password never lives in the file: it is held in the platform's secure storage,
// keyed by the e-mail, and handed back under CLAVE by Ver_Datos_Login.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace filesqlite {

// One row read from the store, keyed by column name.
struct Registro {
    std::map<std::string, std::string> columnas;

    // The column's value; "" for a column the record does not have (an empty record answers ""
    // to every column, so callers can test a field without testing the record first).
    const std::string& operator[](const std::string& columna) const;
    bool vacio() const { return columnas.empty(); }
    bool operator==(const Registro&) const = default;
};

// Rows in the store's order (the first row is at index 0).
using Filas = std::vector<Registro>;

// The row of DATOS_PERSONA, fields in column order: designated initializers read like the row
// ({.CODIGO_PERSONA = "12", .CODIGO_ROL = "2", ...}); fields left out are stored as "".
struct DatosPersona {
    std::string CODIGO_PERSONA{}, CODIGO_ROL{}, ESTADO{}, PRIMER_NOMBRE{}, SEGUNDO_NOMBRE{},
        PRIMER_APELLIDO{}, SEGUNDO_APELLIDO{}, CORREO_ELECTRONICO{}, DIRECCION{}, TELEFONO{},
        CALIFICACION{}, PRECIO_HORA{}, AREA_D{}, DOCUMENTO{}, DIRECCION_ALT{}, I_LOCA{}, C_LOCA{},
        I_BARRIO{}, C_BARRIO{}, I_LOCA_FREC{}, C_LOCA_FREC{}, I_BARRIO_FREC{}, C_BARRIO_FREC{};
};

// The row of DATOS_SERVICIO (the shift kept for an offline start), fields in column order.
struct DatosServicio {
    std::string CODIGO_SERVICIO{}, CODIGO_NEGOCIO{}, NOMBRE_NEGOCIO{}, LOCALIDAD{}, DIRECCION{},
        FECHA_SERVICIO{}, HORA_INICIO{}, HORA_FIN_SERVICIO{}, QUIEN_RECIBE{}, HORAS_TOTALES{},
        VALOR_HORA{}, DESCRIPCION_AREA{}, CALIFICACION_NEGOCIO{}, TIPO_NEGOCIO{},
        FECHA_FINAL_NECESIDAD{}, CODIGO_ACTIVACION{}, ALIMENTACION{}, TRANSPORTE{},
        OBSERVACIONES{};
};

// --- Opening and closing --------------------------------------------------------------------

// Opens the store (creating the file when missing) and creates, when missing, the ten tables
// every opening creates. False when the store could not be opened at all.
bool Abrir_DB();
// Ends the opening made by the matching Abrir_DB; does nothing when the store is not open.
void Cerrar_DB();
// Runs fn inside one opening of the store; the store is closed afterwards even if fn throws.
void enUnaApertura(const std::function<void()>& fn);

// --- Creating and dropping tables -----------------------------------------------------------
// A creation does nothing when the table exists, a drop nothing when it does not. Both open the
// store themselves when the caller has not.

bool Crear_Tabla_estado();          // ESTADO_SERVICIO_1
bool Eliminar_estado();
bool crear_tabla_documento();       // DOCUMENTO_PERSONA
bool Eliminar_documento();
bool crear_Tabla_notificaciones();  // CUENTA_NOTIFICACIONES
bool Eliminar_notificacion();
bool Crear_Tabla_servicio();        // SERVICIO_TURNO
bool Eliminar_servicio();
bool Crear_Datos_persona();         // DATOS_PERSONA
bool Eliminar_Datos_persona();
bool Crear_disponibilidad();        // PERSONA_DISPONIBILIDAD
bool Eliminar_disponibilidad();
bool Crear_Tabla_Login();           // LOGIN
bool Eliminar_login();              // also deletes the stored e-mail's password from secure storage
bool Crear_Tabla_DatosServicio();   // DATOS_SERVICIO
bool Eliminar_DatosNegocio();
bool Crear_Tabla_TareasServicio();  // TAREAS_SERVICIO
bool Eliminar_TareasServicio();
bool Crear_areas();                 // AREAS_PERSONA
bool Eliminar_areas();
bool Crear_areas_disponibles();     // AREAS_DISPONIBLE
bool Eliminar_areas_disponible();
bool Crear_areas_roles();           // AREAS_ROLES
bool Eliminar_areas_roles();
bool Crear_idiomas();               // IDIOMAS
bool Eliminar_idioma();
bool Crear_niveles();               // NIVELES
bool Eliminar_nivel();

// Sign-out, in one opening: drops CUENTA_NOTIFICACIONES, LOGIN (and its password),
// SERVICIO_TURNO, ESTADO_SERVICIO_1, PERSONA_DISPONIBILIDAD, DOCUMENTO_PERSONA, and the kept
// shift DATOS_SERVICIO and TAREAS_SERVICIO. DATOS_PERSONA is dropped apart, once the server has
// answered (Eliminar_Datos_persona); the lookup lists stay.
bool Eliminar_datos_sesion();

// --- Replacing the single row (drop, create, insert in one opening) -------------------------
// When the new row cannot be stored (for example a key that is not a number), the table is left
// empty and the answer is false: a replace never leaves the previous row behind.

// The password goes to secure storage (CLAVE stays empty in the file); the previous e-mail's
// password is deleted first.
bool Insertar_Valores_Login(const std::string& correo, const std::string& clave);
bool Insertar_Valores_Persona(const DatosPersona& fila);
bool Insertar_valores_notificacion(const std::string& codigoPersona, const std::string& cantidad);
bool Insertar_DatosServicio(const DatosServicio& fila);
bool Insertar_Valores_Disponibilidad(const std::string& codigoPersona, const std::string& estado,
                                     const std::string& horaDisponibilidad,
                                     const std::string& numeroHoras);
bool Insertar_valores_documento(const std::string& codigo, const std::string& estado);
bool Insertar_Valores_Servicio(const std::string& codigoDisponibilidad, const std::string& estado,
                               const std::string& tokenNegocio);
bool Insertar_Valores_estado(const std::string& codigoDisponibilidad, const std::string& estado,
                             const std::string& fechaActual);

// --- Adding one row to a list ---------------------------------------------------------------
// A row whose key is already stored is not written (the answer is still true). The callers drop
// the list before refilling it.

// These create their table when missing.
bool insertarAreas(const std::string& codigoArea, const std::string& descripcion,
                   const std::string& habilidades);
bool Insertar_TareasServicio(const std::string& codigoServicio,
                             const std::string& descripcionTarea);
bool Insertar_Idiomas(const std::string& codigo, const std::string& descripcion,
                      const std::string& textoIdioma);
bool Insertar_Niveles(const std::string& codigo, const std::string& descripcion);
// These need the areas screen to have created their table (Crear_areas_disponibles,
// Crear_areas_roles); without it nothing is stored and the answer is false.
bool insertarAreasDisponibles(const std::string& codigoArea, const std::string& descripcion);
bool insertarAreasRoles(const std::string& codigoRol, const std::string& descripcionRol,
                        const std::string& codigoArea);

// --- Reading ---------------------------------------------------------------------------------
// A table without rows, or one that does not exist, gives no rows. Lists keyed by a code come in
// ascending order of the code, the others in the order they were added.

Filas Ver_Datos_Login();         // CORREO_ELECTRONICO, CLAVE (the password from secure storage;
                                 // "" when secure storage has none)
// The kept password is read from secure storage ahead, at start-up, while the version check is on
// the network; luego runs once that read has answered, so Ver_Datos_Login then finds it without
// waiting (at once when no login is kept).
void adelantarClaveLogin();
void trasLeerClaveLogin(std::function<void()> luego);
Filas Ver_Datos_Persona();       // the 23 columns of DATOS_PERSONA
Filas Ver_Datos_Notificacion();  // CODIGO_PERSONA, CANTIDAD_NOTIFICACIONES
Filas Ver_DatosServicio();       // the 19 columns of DATOS_SERVICIO
Filas Ver_TareasServicio();      // CODIGO_SERVICIO, DESCRIPCION_TAREA
Filas Ver_AreasPersona();        // CODIGO_AREA, DESCRIPCION_AREA, HABILIDADES_AREA
Filas Ver_AreasDisponible();     // CODIGO_AREA, DESCRIPCION_AREA
// CODIGO_ROL, DESCRIPCION_ROL, CODIGO_AREA of the roles of one area, by role code.
Filas Ver_AreasRoles(const std::string& codigoArea);
Filas Ver_AreasRoles(long long codigoArea);
Filas ver_idiomas();             // I_CODIGO, C_DESCRIPCION, C_TEXTO_IDIOMA
Filas ver_niveles();             // I_CODIGO, C_DESCRIPCION
// The IDIOMAS row with that code, or an empty record.
Registro ver_idiomasPorCodigo(const std::string& codigo);

// Readers of tables nothing in the app reads back; kept with the tables they belong to.
Filas Ver_Datos_disponibilidad();  // CODIGO_PERSONA, ESTADO, HORA_DISPONIBILIDAD
Filas Ver_Datos_Documento();       // CODIGO_PERSONA, ESTADO
Filas Ver_Datos_Estado();          // rows of ESTADO_SERVICIO_1 whose ESTADO is "Pendiente"
Filas Ver_Datos_Servicio();        // rows of SERVICIO_TURNO whose ESTADO is "En curso"

// --- Updating the row of DATOS_PERSONA ------------------------------------------------------

// The identity columns of the row whose CODIGO_PERSONA is codigoPersona.
bool actualizar_datos_vidizuv(const std::string& primerNombre, const std::string& segundoNombre,
                              const std::string& primerApellido,
                              const std::string& segundoApellido, const std::string& correo,
                              const std::string& direccion, const std::string& telefono,
                              const std::string& documento, const std::string& codigoPersona);
// The ten location columns of every row (the table has one).
bool actualizar_ubicaciones_vidizuv(const std::string& C_LOCA, const std::string& I_LOCA,
                                    const std::string& C_BARRIO, const std::string& I_BARRIO,
                                    const std::string& C_LOCA_FREC, const std::string& I_LOCA_FREC,
                                    const std::string& C_BARRIO_FREC,
                                    const std::string& I_BARRIO_FREC, const std::string& DIRECCION,
                                    const std::string& DIRECCION_ALT);
// PRECIO_HORA of the row whose CODIGO_PERSONA is codigoPersona.
bool actualizar_precio_vidizuv(const std::string& precio, const std::string& codigoPersona);
// AREA_D of every row.
bool actualizar_area_vidizuv(const std::string& area);

}  // namespace filesqlite
