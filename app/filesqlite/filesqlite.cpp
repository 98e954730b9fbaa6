/*
 * Gives each table of the store its named operations, most of which pass a table description, an
 * operation name and text values to shared helpers. Those that take several steps hold an
 * Apertura, whose constructor calls Abrir_DB and whose destructor calls Cerrar_DB, so they work
 * alone or inside a caller's opening. Every opening shares one counted connection: the outermost
 * one creates missing tables, and nested ones only raise the count. Row values travel by position,
 * so their order here has to agree with the table's columns or with the placeholders in the
 * statement.
 */
#include "app/filesqlite/filesqlite.h"

#include "app/filesqlite/tablas.h"

namespace filesqlite {

using namespace detalle;

// The reference points into this record or at a shared empty string. Taken from a temporary
// record, a found value dies with that record at the end of the full expression, so copy it into a
// std::string to keep it.
const std::string& Registro::operator[](const std::string& columna) const {
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller read it.
    static const std::string vacio;
    const auto it = columnas.find(columna);
    // find is used because the map's own operator[] inserts missing keys and cannot be called on a
    // const map.
    return it == columnas.end() ? vacio : it->second;
}

// --- Opening and closing --------------------------------------------------------------------

bool Abrir_DB() {
    // The answer is the depth of nesting: 1 for the opening that really opened the file, 2 or more
    // inside another one.
    const int nivel = abrirConexion();
    if (nivel == 0) return false;
    // Only the outermost opening creates tables. The level is already 1 while this block runs, so
    // an Apertura taken further down gets level 2 and skips the block, which keeps Abrir_DB from
    // calling itself without end.
    if (nivel == 1) {
        // One savepoint for the ten creations: a single write when a table was missing.
        ejecutar("filesqlite.Abrir_DB", "SAVEPOINT apertura");
        // The answers are ignored on purpose of the contract: false from Abrir_DB means the file
        // could not be opened, so a table that could not be created shows up later, in the
        // operation that needs it.
        for (const Tabla* tabla : TABLAS_DE_APERTURA) crearTabla("filesqlite.Abrir_DB", *tabla);
        // Releasing the outermost savepoint is what commits the creations; until then they are
        // pending and would be rolled back when the connection closed.
        ejecutar("filesqlite.Abrir_DB", "RELEASE apertura");
    }
    return true;
}

// Call it once for each Abrir_DB that answered true. One call too many inside a caller's opening
// takes away that caller's level and may close the file under it. After a failed Abrir_DB the
// count is 0 and the call has no effect.
void Cerrar_DB() { cerrarConexion(); }

// The opening is not tested, so fn runs even if the store could not be opened; operations in it
// that open the store themselves then try again and give their own answers. The destructor of
// apertura ends the opening on a normal return and on an exception alike.
void enUnaApertura(const std::function<void()>& fn) {
    Apertura apertura;
    fn();
}

// --- Creating and dropping tables -----------------------------------------------------------

bool Crear_Tabla_estado() { return crearTabla("filesqlite.Crear_Tabla_estado", ESTADO_SERVICIO_1); }
bool Eliminar_estado() { return eliminarTabla("filesqlite.Eliminar_estado", ESTADO_SERVICIO_1); }
// The first argument only labels the operation; ejecutar and consultar do not use it to choose or
// build the statement.
bool crear_tabla_documento() {
    return crearTabla("filesqlite.crear_tabla_documento", DOCUMENTO_PERSONA);
}
bool Eliminar_documento() {
    return eliminarTabla("filesqlite.Eliminar_documento", DOCUMENTO_PERSONA);
}
bool crear_Tabla_notificaciones() {
    return crearTabla("filesqlite.crear_Tabla_notificaciones", CUENTA_NOTIFICACIONES);
}
bool Eliminar_notificacion() {
    return eliminarTabla("filesqlite.Eliminar_notificacion", CUENTA_NOTIFICACIONES);
}
// SERVICIO_TURNO holds a code, a state and a token; the details of the shift are in
// DATOS_SERVICIO, which has its own pair of operations.
bool Crear_Tabla_servicio() {
    return crearTabla("filesqlite.Crear_Tabla_servicio", SERVICIO_TURNO);
}
bool Eliminar_servicio() { return eliminarTabla("filesqlite.Eliminar_servicio", SERVICIO_TURNO); }
bool Crear_Datos_persona() { return crearTabla("filesqlite.Crear_Datos_persona", DATOS_PERSONA); }
bool Eliminar_Datos_persona() {
    return eliminarTabla("filesqlite.Eliminar_Datos_persona", DATOS_PERSONA);
}
bool Crear_disponibilidad() {
    return crearTabla("filesqlite.Crear_disponibilidad", PERSONA_DISPONIBILIDAD);
}
bool Eliminar_disponibilidad() {
    return eliminarTabla("filesqlite.Eliminar_disponibilidad", PERSONA_DISPONIBILIDAD);
}
// LOGIN should be dropped through Eliminar_login rather than a bare eliminarTabla, which would
// leave the password behind in secure storage.
bool Crear_Tabla_Login() { return crearTabla("filesqlite.Crear_Tabla_Login", LOGIN); }
bool Crear_Tabla_DatosServicio() {
    return crearTabla("filesqlite.Crear_Tabla_DatosServicio", DATOS_SERVICIO);
}
// Despite its name, this is the counterpart of Crear_Tabla_DatosServicio: both work on
// DATOS_SERVICIO.
bool Eliminar_DatosNegocio() {
    return eliminarTabla("filesqlite.Eliminar_DatosNegocio", DATOS_SERVICIO);
}
bool Crear_Tabla_TareasServicio() {
    return crearTabla("filesqlite.Crear_Tabla_TareasServicio", TAREAS_SERVICIO);
}
bool Eliminar_TareasServicio() {
    return eliminarTabla("filesqlite.Eliminar_TareasServicio", TAREAS_SERVICIO);
}
bool Crear_areas() { return crearTabla("filesqlite.Crear_areas", AREAS_PERSONA); }
bool Eliminar_areas() { return eliminarTabla("filesqlite.Eliminar_areas", AREAS_PERSONA); }
bool Crear_areas_disponibles() {
    return crearTabla("filesqlite.Crear_areas_disponibles", AREAS_DISPONIBLE);
}
bool Eliminar_areas_disponible() {
    return eliminarTabla("filesqlite.Eliminar_areas_disponible", AREAS_DISPONIBLE);
}
bool Crear_areas_roles() { return crearTabla("filesqlite.Crear_areas_roles", AREAS_ROLES); }
bool Eliminar_areas_roles() {
    return eliminarTabla("filesqlite.Eliminar_areas_roles", AREAS_ROLES);
}
bool Crear_idiomas() { return crearTabla("filesqlite.Crear_idiomas", IDIOMAS); }
bool Eliminar_idioma() { return eliminarTabla("filesqlite.Eliminar_idioma", IDIOMAS); }
bool Crear_niveles() { return crearTabla("filesqlite.Crear_niveles", NIVELES); }
bool Eliminar_nivel() { return eliminarTabla("filesqlite.Eliminar_nivel", NIVELES); }

// Holds one opening around all the drops, so the savepoint and every statement in it run on the
// same connection. The answer is true only if each drop and the final release succeeded.
bool Eliminar_datos_sesion() {
    Apertura apertura;
    if (!apertura) return false;
    constexpr Operacion op = "filesqlite.Eliminar_datos_sesion";
    // Every drop is attempted even when one fails: what can go should go. One savepoint keeps it
    // to a single write of the file.
    ejecutar(op, "SAVEPOINT salida");
    // Runs inside the savepoint, but only its changes to the file belong to it: a password deleted
    // from secure storage does not come back if the savepoint is rolled back.
    bool todo = Eliminar_login();
    for (const Tabla* tabla : {&CUENTA_NOTIFICACIONES, &SERVICIO_TURNO, &ESTADO_SERVICIO_1,
                               &PERSONA_DISPONIBILIDAD, &DOCUMENTO_PERSONA, &TAREAS_SERVICIO,
                               &DATOS_SERVICIO}) {
        todo = eliminarTabla(op, *tabla) && todo;
    }
    return ejecutar(op, "RELEASE salida") && todo;
}

// --- Replacing the single row ---------------------------------------------------------------

bool Insertar_Valores_Persona(const DatosPersona& f) {
    // The 23 values follow the column order of DATOS_PERSONA. preparar refuses a wrong number of
    // values, but two swapped fields are all text and pass unnoticed. Note that each I_ column
    // comes before its C_ partner here.
    return reemplazarFila(
        "filesqlite.Insertar_Valores_Persona", DATOS_PERSONA,
        {f.CODIGO_PERSONA, f.CODIGO_ROL,        f.ESTADO,        f.PRIMER_NOMBRE, f.SEGUNDO_NOMBRE,
         f.PRIMER_APELLIDO, f.SEGUNDO_APELLIDO, f.CORREO_ELECTRONICO, f.DIRECCION, f.TELEFONO,
         f.CALIFICACION,   f.PRECIO_HORA,       f.AREA_D,        f.DOCUMENTO,     f.DIRECCION_ALT,
         f.I_LOCA,         f.C_LOCA,            f.I_BARRIO,      f.C_BARRIO,      f.I_LOCA_FREC,
         f.C_LOCA_FREC,    f.I_BARRIO_FREC,     f.C_BARRIO_FREC});
}

bool Insertar_valores_notificacion(const std::string& codigoPersona, const std::string& cantidad) {
    return reemplazarFila("filesqlite.Insertar_valores_notificacion", CUENTA_NOTIFICACIONES,
                          {codigoPersona, cantidad});
}

bool Insertar_DatosServicio(const DatosServicio& f) {
    // The same rule of position holds for these 19 values: a new column needs its field in the
    // struct, its place in the table and its place in this list.
    return reemplazarFila(
        "filesqlite.Insertar_DatosServicio", DATOS_SERVICIO,
        {f.CODIGO_SERVICIO, f.CODIGO_NEGOCIO, f.NOMBRE_NEGOCIO, f.LOCALIDAD, f.DIRECCION,
         f.FECHA_SERVICIO, f.HORA_INICIO, f.HORA_FIN_SERVICIO, f.QUIEN_RECIBE, f.HORAS_TOTALES,
         f.VALOR_HORA, f.DESCRIPCION_AREA, f.CALIFICACION_NEGOCIO, f.TIPO_NEGOCIO,
         f.FECHA_FINAL_NECESIDAD, f.CODIGO_ACTIVACION, f.ALIMENTACION, f.TRANSPORTE,
         f.OBSERVACIONES});
}

bool Insertar_Valores_Disponibilidad(const std::string& codigoPersona, const std::string& estado,
                                     const std::string& horaDisponibilidad,
                                     const std::string& numeroHoras) {
    return reemplazarFila("filesqlite.Insertar_Valores_Disponibilidad", PERSONA_DISPONIBILIDAD,
                          {codigoPersona, estado, horaDisponibilidad, numeroHoras});
}

bool Insertar_valores_documento(const std::string& codigo, const std::string& estado) {
    return reemplazarFila("filesqlite.Insertar_valores_documento", DOCUMENTO_PERSONA,
                          {codigo, estado});
}

bool Insertar_Valores_Servicio(const std::string& codigoDisponibilidad, const std::string& estado,
                               const std::string& tokenNegocio) {
    return reemplazarFila("filesqlite.Insertar_Valores_Servicio", SERVICIO_TURNO,
                          {codigoDisponibilidad, estado, tokenNegocio});
}

// The state decides whether the row can be read back: Ver_Datos_Estado returns it only when estado
// is exactly "Pendiente".
bool Insertar_Valores_estado(const std::string& codigoDisponibilidad, const std::string& estado,
                             const std::string& fechaActual) {
    return reemplazarFila("filesqlite.Insertar_Valores_estado", ESTADO_SERVICIO_1,
                          {codigoDisponibilidad, estado, fechaActual});
}

// --- Adding one row to a list ---------------------------------------------------------------

namespace {

// One opening spans both steps, so the file is not closed between creating the table and adding
// the row. The && chain stops at the first failure, and no insert is tried without its table.
bool agregarCreando(Operacion operacion, const Tabla& tabla, const Valores& valores) {
    Apertura apertura;
    return apertura && crearTabla(operacion, tabla) && agregarFila(operacion, tabla, valores);
}

// The areas screen creates these lists before refilling them; an addition without the table is
// the documented "nothing stored" case, not a fault worth a log line.
bool agregarSiExiste(Operacion operacion, const Tabla& tabla, const Valores& valores) {
    Apertura apertura;
    // False therefore has three possible causes: the store did not open, the table is not there,
    // or the row could not be written.
    return apertura && existeTabla(operacion, tabla) && agregarFila(operacion, tabla, valores);
}

}  // namespace

bool insertarAreas(const std::string& codigoArea, const std::string& descripcion,
                   const std::string& habilidades) {
    return agregarCreando("filesqlite.insertarAreas", AREAS_PERSONA,
                          {codigoArea, descripcion, habilidades});
}

bool Insertar_TareasServicio(const std::string& codigoServicio,
                             const std::string& descripcionTarea) {
    return agregarCreando("filesqlite.Insertar_TareasServicio", TAREAS_SERVICIO,
                          {codigoServicio, descripcionTarea});
}

bool Insertar_Idiomas(const std::string& codigo, const std::string& descripcion,
                      const std::string& textoIdioma) {
    return agregarCreando("filesqlite.Insertar_Idiomas", IDIOMAS,
                          {codigo, descripcion, textoIdioma});
}

bool Insertar_Niveles(const std::string& codigo, const std::string& descripcion) {
    return agregarCreando("filesqlite.Insertar_Niveles", NIVELES, {codigo, descripcion});
}

bool insertarAreasDisponibles(const std::string& codigoArea, const std::string& descripcion) {
    return agregarSiExiste("filesqlite.insertarAreasDisponibles", AREAS_DISPONIBLE,
                           {codigoArea, descripcion});
}

bool insertarAreasRoles(const std::string& codigoRol, const std::string& descripcionRol,
                        const std::string& codigoArea) {
    return agregarSiExiste("filesqlite.insertarAreasRoles", AREAS_ROLES,
                           {codigoRol, descripcionRol, codigoArea});
}

// --- Reading ---------------------------------------------------------------------------------

Filas Ver_Datos_Persona() { return leerFilas("filesqlite.Ver_Datos_Persona", DATOS_PERSONA); }
Filas Ver_Datos_Notificacion() {
    return leerFilas("filesqlite.Ver_Datos_Notificacion", CUENTA_NOTIFICACIONES);
}
Filas Ver_DatosServicio() { return leerFilas("filesqlite.Ver_DatosServicio", DATOS_SERVICIO); }
Filas Ver_TareasServicio() { return leerFilas("filesqlite.Ver_TareasServicio", TAREAS_SERVICIO); }
Filas Ver_AreasPersona() { return leerFilas("filesqlite.Ver_AreasPersona", AREAS_PERSONA); }
Filas Ver_AreasDisponible() {
    return leerFilas("filesqlite.Ver_AreasDisponible", AREAS_DISPONIBLE);
}

Filas Ver_AreasRoles(const std::string& codigoArea) {
    // The empty third argument leaves the choice of columns to leerFilas; the condition carries a
    // placeholder and the code is bound to it, so it never becomes part of the statement.
    return leerFilas("filesqlite.Ver_AreasRoles", AREAS_ROLES, {}, "CODIGO_AREA = ?", {codigoArea});
}

// Formats the number in decimal and uses the text overload: 7 is looked up as "7".
Filas Ver_AreasRoles(long long codigoArea) { return Ver_AreasRoles(std::to_string(codigoArea)); }

Filas ver_idiomas() { return leerFilas("filesqlite.ver_idiomas", IDIOMAS); }
Filas ver_niveles() { return leerFilas("filesqlite.ver_niveles", NIVELES); }

Registro ver_idiomasPorCodigo(const std::string& codigo) {
    auto filas =
        leerFilas("filesqlite.ver_idiomasPorCodigo", IDIOMAS, {}, "I_CODIGO = ?", {codigo});
    // The test for empty has to come first, since front() on an empty vector is undefined. The row
    // is moved out because filas is about to be destroyed.
    return filas.empty() ? Registro{} : std::move(filas.front());
}

Filas Ver_Datos_disponibilidad() {
    // Names its columns, so the number of hours that Insertar_Valores_Disponibilidad also stores
    // is not in the records; asking for it gives "".
    return leerFilas("filesqlite.Ver_Datos_disponibilidad", PERSONA_DISPONIBILIDAD,
                     "CODIGO_PERSONA, ESTADO, HORA_DISPONIBILIDAD");
}
Filas Ver_Datos_Documento() {
    return leerFilas("filesqlite.Ver_Datos_Documento", DOCUMENTO_PERSONA);
}
Filas Ver_Datos_Estado() {
    // The text must match what the writer stored: a row saved with any other state stays in the
    // table but is not returned.
    return leerFilas("filesqlite.Ver_Datos_Estado", ESTADO_SERVICIO_1, {}, "ESTADO = ?",
                     {"Pendiente"});
}
Filas Ver_Datos_Servicio() {
    return leerFilas("filesqlite.Ver_Datos_Servicio", SERVICIO_TURNO, {}, "ESTADO = ?",
                     {"En curso"});
}

// --- Updating the row of DATOS_PERSONA ------------------------------------------------------

namespace {

// An update of a table that is not there changes nothing and is not a fault.
bool actualizarPersona(Operacion operacion, const std::string& sql, const Valores& valores) {
    // Shared by the four updates. True means the statement ran, not that a row changed: with 12
    // stored as CODIGO_PERSONA, an update for "7" matches nothing and still answers true.
    Apertura apertura;
    if (!apertura) return false;
    // Checked before the UPDATE because SQLite cannot prepare a statement on a missing table, and
    // the answer would then be false.
    if (!existeTabla(operacion, DATOS_PERSONA)) return true;
    return ejecutar(operacion, sql, valores);
}

}  // namespace

bool actualizar_datos_vidizuv(const std::string& primerNombre, const std::string& segundoNombre,
                              const std::string& primerApellido,
                              const std::string& segundoApellido, const std::string& correo,
                              const std::string& direccion, const std::string& telefono,
                              const std::string& documento, const std::string& codigoPersona) {
    // Nine placeholders: eight for the columns and the last for WHERE, so codigoPersona must stay
    // at the end of the list. The e-mail changes only in DATOS_PERSONA; the one in LOGIN, under
    // which the password is kept, stays as it was.
    return actualizarPersona(
        "filesqlite.actualizar_datos_vidizuv",
        "UPDATE DATOS_PERSONA SET PRIMER_NOMBRE = ?, SEGUNDO_NOMBRE = ?, PRIMER_APELLIDO = ?, "
        "SEGUNDO_APELLIDO = ?, CORREO_ELECTRONICO = ?, DIRECCION = ?, TELEFONO = ?, "
        "DOCUMENTO = ? WHERE CODIGO_PERSONA = ?",
        {primerNombre, segundoNombre, primerApellido, segundoApellido, correo, direccion, telefono,
         documento, codigoPersona});
}

bool actualizar_ubicaciones_vidizuv(const std::string& C_LOCA, const std::string& I_LOCA,
                                    const std::string& C_BARRIO, const std::string& I_BARRIO,
                                    const std::string& C_LOCA_FREC, const std::string& I_LOCA_FREC,
                                    const std::string& C_BARRIO_FREC,
                                    const std::string& I_BARRIO_FREC, const std::string& DIRECCION,
                                    const std::string& DIRECCION_ALT) {
    // Here each C_ value comes before its I_ partner, the reverse of DatosPersona, so lists cannot
    // be copied from one to the other. DIRECCION is also written by actualizar_datos_vidizuv, and
    // the later call wins.
    return actualizarPersona(
        "filesqlite.actualizar_ubicaciones_vidizuv",
        "UPDATE DATOS_PERSONA SET C_LOCA = ?, I_LOCA = ?, C_BARRIO = ?, I_BARRIO = ?, "
        "C_LOCA_FREC = ?, I_LOCA_FREC = ?, C_BARRIO_FREC = ?, I_BARRIO_FREC = ?, DIRECCION = ?, "
        "DIRECCION_ALT = ?",
        {C_LOCA, I_LOCA, C_BARRIO, I_BARRIO, C_LOCA_FREC, I_LOCA_FREC, C_BARRIO_FREC,
         I_BARRIO_FREC, DIRECCION, DIRECCION_ALT});
}

bool actualizar_precio_vidizuv(const std::string& precio, const std::string& codigoPersona) {
    return actualizarPersona("filesqlite.actualizar_precio_vidizuv",
                             "UPDATE DATOS_PERSONA SET PRECIO_HORA = ? WHERE CODIGO_PERSONA = ?",
                             {precio, codigoPersona});
}

bool actualizar_area_vidizuv(const std::string& area) {
    // Without a WHERE every row is changed, which is right only while reemplazarFila keeps the
    // table to a single row.
    return actualizarPersona("filesqlite.actualizar_area_vidizuv",
                             "UPDATE DATOS_PERSONA SET AREA_D = ?", {area});
}

}  // namespace filesqlite
