#pragma once
// The fourteen tables of "ObrixT.db": names and column declarations, fixed here so that no
// statement ever takes a table or column name from outside.
#include <string>
#include <vector>

#include "app/filesqlite/conexion.h"

namespace filesqlite::detalle {

struct Tabla {
    const char* nombre;
    const char* definicion;  // the column list of CREATE TABLE, in column order
    const char* orden;       // how its rows are read back: by its integer code, or as added
};

inline constexpr Tabla ESTADO_SERVICIO_1{
    "ESTADO_SERVICIO_1",
    "CODIGO_DISPONIBILIDAD INTEGER PRIMARY KEY, ESTADO VARCHAR(100), FECHA_ACTUAL VARCHAR(100)",
    "rowid"};
inline constexpr Tabla DOCUMENTO_PERSONA{
    "DOCUMENTO_PERSONA", "CODIGO_PERSONA INTEGER PRIMARY KEY, ESTADO VARCHAR(100)", "rowid"};
inline constexpr Tabla CUENTA_NOTIFICACIONES{
    "CUENTA_NOTIFICACIONES", "CODIGO_PERSONA INTEGER PRIMARY KEY, CANTIDAD_NOTIFICACIONES INTEGER",
    "rowid"};
inline constexpr Tabla SERVICIO_TURNO{
    "SERVICIO_TURNO",
    "CODIGO_DISPONIBILIDAD INTEGER PRIMARY KEY, ESTADO VARCHAR(100), TOKEN_NEGOCIO VARCHAR(300)",
    "rowid"};
inline constexpr Tabla DATOS_PERSONA{
    "DATOS_PERSONA",
    "CODIGO_PERSONA INTEGER PRIMARY KEY, CODIGO_ROL INTEGER, ESTADO VARCHAR(100), "
    "PRIMER_NOMBRE VARCHAR(100), SEGUNDO_NOMBRE VARCHAR(100), PRIMER_APELLIDO VARCHAR(100), "
    "SEGUNDO_APELLIDO VARCHAR(100), CORREO_ELECTRONICO VARCHAR(100), DIRECCION VARCHAR(100), "
    "TELEFONO VARCHAR(100), CALIFICACION INT, PRECIO_HORA INT, AREA_D VARCHAR(45), "
    "DOCUMENTO VARCHAR(45), DIRECCION_ALT VARCHAR(100), I_LOCA INT, C_LOCA VARCHAR(45), "
    "I_BARRIO INT, C_BARRIO VARCHAR(45), I_LOCA_FREC INT, C_LOCA_FREC VARCHAR(45), "
    "I_BARRIO_FREC INT, C_BARRIO_FREC VARCHAR(45)",
    "rowid"};
inline constexpr Tabla PERSONA_DISPONIBILIDAD{
    "PERSONA_DISPONIBILIDAD",
    "CODIGO_PERSONA INTEGER PRIMARY KEY, ESTADO VARCHAR(100), HORA_DISPONIBILIDAD NUMERIC, "
    "NUMERO_HORAS INTEGER",
    "rowid"};
inline constexpr Tabla LOGIN{
    "LOGIN", "CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, CLAVE VARCHAR(200)", "rowid"};
// TIPO_NEGOCIO has no declared type on purpose: it keeps the text written into it.
inline constexpr Tabla DATOS_SERVICIO{
    "DATOS_SERVICIO",
    "CODIGO_SERVICIO INT PRIMARY KEY, CODIGO_NEGOCIO INT, NOMBRE_NEGOCIO VARCHAR(200), "
    "LOCALIDAD VARCHAR(200), DIRECCION VARCHAR(200), FECHA_SERVICIO VARCHAR(200), "
    "HORA_INICIO VARCHAR(200), HORA_FIN_SERVICIO VARCHAR(200), QUIEN_RECIBE VARCHAR(200), "
    "HORAS_TOTALES INT, VALOR_HORA INT, DESCRIPCION_AREA VARCHAR(200), CALIFICACION_NEGOCIO INT, "
    "TIPO_NEGOCIO, FECHA_FINAL_NECESIDAD VARCHAR(200), CODIGO_ACTIVACION VARCHAR(200), "
    "ALIMENTACION VARCHAR(300), TRANSPORTE VARCHAR(300), OBSERVACIONES VARCHAR(300)",
    "rowid"};
inline constexpr Tabla TAREAS_SERVICIO{
    "TAREAS_SERVICIO", "CODIGO_SERVICIO INT, DESCRIPCION_TAREA VARCHAR(300)", "rowid"};
inline constexpr Tabla AREAS_PERSONA{
    "AREAS_PERSONA",
    "CODIGO_AREA INTEGER PRIMARY KEY, DESCRIPCION_AREA VARCHAR(300), HABILIDADES_AREA VARCHAR(50)",
    "CODIGO_AREA"};
inline constexpr Tabla AREAS_DISPONIBLE{
    "AREAS_DISPONIBLE", "CODIGO_AREA INTEGER PRIMARY KEY, DESCRIPCION_AREA VARCHAR(300)",
    "CODIGO_AREA"};
inline constexpr Tabla AREAS_ROLES{
    "AREAS_ROLES",
    "CODIGO_ROL INTEGER PRIMARY KEY, DESCRIPCION_ROL VARCHAR(300), CODIGO_AREA VARCHAR(300)",
    "CODIGO_ROL"};
inline constexpr Tabla IDIOMAS{
    "IDIOMAS",
    "I_CODIGO INTEGER PRIMARY KEY, C_DESCRIPCION VARCHAR(300), C_TEXTO_IDIOMA VARCHAR(1000)",
    "I_CODIGO"};
inline constexpr Tabla NIVELES{
    "NIVELES", "I_CODIGO INTEGER PRIMARY KEY, C_DESCRIPCION VARCHAR(300)", "I_CODIGO"};

// The tables every opening creates when missing, in the order they are created.
inline constexpr const Tabla* TABLAS_DE_APERTURA[] = {
    &ESTADO_SERVICIO_1, &DOCUMENTO_PERSONA, &CUENTA_NOTIFICACIONES, &SERVICIO_TURNO,
    &DATOS_PERSONA,     &PERSONA_DISPONIBILIDAD, &LOGIN,  &DATOS_SERVICIO,
    &TAREAS_SERVICIO,   &AREAS_PERSONA};

// The column names of a table, in order (the first word of each declaration).
std::vector<std::string> columnasDe(const Tabla& tabla);

// What every operation does to a table. Each opens the store for itself when the caller has not;
// operacion names the public operation in the log.
bool existeTabla(Operacion operacion, const Tabla& tabla);
bool crearTabla(Operacion operacion, const Tabla& tabla);  // when missing
bool eliminarTabla(Operacion operacion, const Tabla& tabla);  // when present
// Adds one row, values in column order; a row whose key is already stored is left out.
bool agregarFila(Operacion operacion, const Tabla& tabla, const Valores& valores);
// Drop, create and insert in one step. When the insert fails the table stays, empty.
bool reemplazarFila(Operacion operacion, const Tabla& tabla, const Valores& valores);
// The rows of a table in its order: all columns or the given list, optionally only those that
// match filtro (an expression over columns with one "?" per value). No table, no rows.
Filas leerFilas(Operacion operacion, const Tabla& tabla, const std::string& columnas = {},
                const std::string& filtro = {}, const Valores& valores = {});

}  // namespace filesqlite::detalle
