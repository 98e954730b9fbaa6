// The local store against a real SQLite file in a fresh documents folder, with the in-memory
// secure storage. A second, independent connection inspects the file the way a new start of the
// app (or someone reading the device's files) would see it.
#include "app/filesqlite/filesqlite.h"
#include "app/filesqlite/tablas.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QProcess>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <chrono>
#include <thread>

#include <sys/stat.h>

#include "motor/files/paths.h"
#include "motor/log/log.h"
#include "motor/secure/secure_store.h"
#include "tests/support/environment.h"

namespace {

namespace fs = std::filesystem;

// Texts that break statements built by pasting: quotes, apostrophes, statement ends, UTF-8.
const std::string kApostrofe = "O'Brien";
// Double quotes, which SQL reads as marks around a name and not around a text.
const std::string kComillas = "Peña \"la 10\"";
// Pasted between apostrophes, this text would close the value, end the statement and drop the
// LOGIN table, so finding LOGIN still there later shows that the text was handled as a value.
const std::string kInyeccion = "x'); DROP TABLE LOGIN; --";
// Holds characters of two, three and four bytes in UTF-8 (á, the long dash, the emoji), so cutting
// or converting by single bytes would show.
const std::string kUtf8 = "Bogotá D.C. — Ñandú 😀";

// Worked out at each call and not kept, because SetUp() moves the data root to a new folder for
// each test.
std::string rutaAlmacen() {
    return motor::files::pathFor("ObrixT.db", motor::Directory::Documents);
}

// Reads the raw bytes, free pages included, which lets a test look for text that no query would
// return any more. A file that cannot be opened reads as an empty string.
std::string contenidoDe(const std::string& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void escribirArchivo(const std::string& ruta, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the function returns.
    std::ofstream(ruta, std::ios::binary | std::ios::trunc) << bytes;
}

// True while this process holds the store's file open (the store must be closed between uses).
bool archivoAbierto() {
    std::error_code ec;
    // The weak form also resolves a path whose last part does not exist yet, so the question can
    // be asked before the file is there.
    const fs::path objetivo = fs::weakly_canonical(rutaAlmacen(), ec);
    // On Linux each entry here is a link from one of this process's descriptors to the file it has
    // open.
    for (const auto& fd : fs::directory_iterator("/proc/self/fd", ec)) {
        // A separate error code for each entry: a descriptor may be gone by the time its link is
        // read, and that must not disturb the outer loop.
        std::error_code ec2;
        if (fs::read_symlink(fd.path(), ec2) == objetivo) return true;
    }
    return false;
}

// Runs SQL on the file through a connection of its own; answers the first column of each row.
std::vector<std::string> sqlDirecto(const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<std::string> filas;
    // Opening creates a missing file, and the tests that build an older store from nothing rely on
    // this.
    if (sqlite3_open(rutaAlmacen().c_str(), &db) == SQLITE_OK) {
        // Several statements separated by semicolons run in one call, with rows of all of them
        // collected together. Errors give no message, so a failed query shows up as missing rows.
        sqlite3_exec(
            db, sql.c_str(),
            [](void* destino, int, char** valores, char**) {
                // A NULL is turned into the word "NULL", which keeps it apart from a stored empty
                // text; some checks depend on that difference.
                static_cast<std::vector<std::string>*>(destino)->push_back(valores[0] ? valores[0]
                                                                                      : "NULL");
                // Any other value would make SQLite stop after this row.
                return 0;
            },
            &filas, nullptr);
    }
    // Runs after a failed open too, because SQLite may hand back a connection that still has to be
    // closed, and closing a null one does nothing.
    sqlite3_close(db);
    return filas;
}

// Asks the file itself through a separate connection. Opening the store would create missing
// tables and so hide what is really there.
std::set<std::string> tablasEnArchivo() {
    const auto nombres = sqlDirecto("SELECT name FROM sqlite_master WHERE type = 'table'");
    return {nombres.begin(), nombres.end()};
}

filesqlite::Registro registro(std::map<std::string, std::string> columnas) {
    return filesqlite::Registro{std::move(columnas)};
}

// Picks one column out of all rows and keeps their order, so a test can compare the order and the
// contents in one go.
std::vector<std::string> columna(const filesqlite::Filas& filas, const std::string& nombre) {
    std::vector<std::string> valores;
    for (const auto& fila : filas) valores.push_back(fila[nombre]);
    return valores;
}

// Gives each test an empty documents folder of its own and secure storage in memory, so no file or
// password passes from one test to another.
class AlmacenLocal : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string nombre = std::string("filesqlite-") + prueba->test_suite_name() + "-" +
                             prueba->name();
        // GoogleTest puts a slash into the names of parameterised tests, and here it would be
        // taken for a subfolder.
        for (char& c : nombre) {
            if (c == '/') c = '_';
        }
        // The root has to be set before the first use of the store, whose path follows from it.
        motor::files::setDataRoot(obrix_test::freshDir(nombre));
        motor::secure::useMemoryBackend();
    }
};

TEST_F(AlmacenLocal, EveryOpeningCreatesItsTenTablesAndTheStoreIsClosedBetweenUses) {
    // Confirms that neither the fixture nor asking for the path has created the file, so the
    // tables found below come from this opening.
    EXPECT_FALSE(fs::exists(rutaAlmacen()));
    ASSERT_TRUE(filesqlite::Abrir_DB());
    EXPECT_TRUE(archivoAbierto());
    filesqlite::Cerrar_DB();
    EXPECT_FALSE(archivoAbierto());
    EXPECT_EQ(tablasEnArchivo(),
              (std::set<std::string>{"ESTADO_SERVICIO_1", "DOCUMENTO_PERSONA",
                                     "CUENTA_NOTIFICACIONES", "SERVICIO_TURNO", "DATOS_PERSONA",
                                     "PERSONA_DISPONIBILIDAD", "LOGIN", "DATOS_SERVICIO",
                                     "TAREAS_SERVICIO", "AREAS_PERSONA"}));

    // Openings nest: an operation that opens the store itself inside a caller's opening leaves
    // the caller's opening in place, and the outermost end closes the file.
    filesqlite::enUnaApertura([] {
        // Each call here opens the store by itself. If openings were not counted, the first of
        // them to finish would close the file under the block around it.
        EXPECT_TRUE(filesqlite::Crear_areas_disponibles());
        EXPECT_TRUE(filesqlite::insertarAreasDisponibles("3", "Cocina"));
        EXPECT_TRUE(archivoAbierto());
        EXPECT_EQ(filesqlite::Ver_AreasDisponible().size(), 1u);
        EXPECT_TRUE(archivoAbierto());
    });
    EXPECT_FALSE(archivoAbierto());
    filesqlite::Cerrar_DB();  // one close too many does nothing
    EXPECT_FALSE(archivoAbierto());

    // An exception out of the grouped work still ends the opening.
    EXPECT_THROW(filesqlite::enUnaApertura([] { throw std::runtime_error("handler"); }),
                 std::runtime_error);
    // Without the release on the way out of an exception, the file would stay open for the rest of
    // the run and the count would never return to zero.
    EXPECT_FALSE(archivoAbierto());
}

TEST_F(AlmacenLocal, EachCreationAndDropActsOnItsOwnTableAndRepeatsHarmlessly) {
    // Links a table's name to the functions that create and drop it, so a pair wired to the wrong
    // table shows up as a difference in the set of tables.
    struct Caso {
        const char* tabla;
        bool (*crear)();
        bool (*eliminar)();
    };
    const Caso casos[] = {
        {"ESTADO_SERVICIO_1", filesqlite::Crear_Tabla_estado, filesqlite::Eliminar_estado},
        {"DOCUMENTO_PERSONA", filesqlite::crear_tabla_documento, filesqlite::Eliminar_documento},
        {"CUENTA_NOTIFICACIONES", filesqlite::crear_Tabla_notificaciones,
         filesqlite::Eliminar_notificacion},
        {"SERVICIO_TURNO", filesqlite::Crear_Tabla_servicio, filesqlite::Eliminar_servicio},
        {"DATOS_PERSONA", filesqlite::Crear_Datos_persona, filesqlite::Eliminar_Datos_persona},
        {"PERSONA_DISPONIBILIDAD", filesqlite::Crear_disponibilidad,
         filesqlite::Eliminar_disponibilidad},
        {"LOGIN", filesqlite::Crear_Tabla_Login, filesqlite::Eliminar_login},
        {"DATOS_SERVICIO", filesqlite::Crear_Tabla_DatosServicio,
         filesqlite::Eliminar_DatosNegocio},
        {"TAREAS_SERVICIO", filesqlite::Crear_Tabla_TareasServicio,
         filesqlite::Eliminar_TareasServicio},
        {"AREAS_PERSONA", filesqlite::Crear_areas, filesqlite::Eliminar_areas},
        {"AREAS_DISPONIBLE", filesqlite::Crear_areas_disponibles,
         filesqlite::Eliminar_areas_disponible},
        {"AREAS_ROLES", filesqlite::Crear_areas_roles, filesqlite::Eliminar_areas_roles},
        {"IDIOMAS", filesqlite::Crear_idiomas, filesqlite::Eliminar_idioma},
        {"NIVELES", filesqlite::Crear_niveles, filesqlite::Eliminar_nivel},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        ASSERT_TRUE(filesqlite::Abrir_DB());
        // Taken anew for each case, since the last four tables are not made by the opening and
        // stay once created: the set has ten names before AREAS_DISPONIBLE and thirteen before
        // NIVELES.
        const auto antes = tablasEnArchivo();
        EXPECT_TRUE(caso.eliminar());
        // Dropping a table that is no longer there has to succeed too, as does creating one that
        // exists.
        EXPECT_TRUE(caso.eliminar());
        // The expected set is worked out from the former one: for LOGIN, ten names become nine
        // after the drop and ten after the creation. For a table that was absent, the erase
        // changes nothing.
        auto esperadas = antes;
        esperadas.erase(caso.tabla);
        EXPECT_EQ(tablasEnArchivo(), esperadas);
        EXPECT_TRUE(caso.crear());
        EXPECT_TRUE(caso.crear());
        esperadas.insert(caso.tabla);
        EXPECT_EQ(tablasEnArchivo(), esperadas);
        filesqlite::Cerrar_DB();
    }
}

TEST_F(AlmacenLocal, SingleRowTablesKeepExactlyTheLastRowWrittenWithEveryTextIntact) {
    // One table with its writer, its reader and the row expected for a given code and text, so the
    // same checks run on six tables of different shape.
    struct Caso {
        const char* tabla;
        // Takes a code and a text whatever the real function needs; the lambdas below fill in the
        // other arguments with fixed values.
        std::function<bool(const std::string&, const std::string&)> escribir;  // (code, text)
        std::function<filesqlite::Filas()> leer;
        std::function<filesqlite::Registro(const std::string&, const std::string&)> esperado;
    };
    const Caso casos[] = {
        {"CUENTA_NOTIFICACIONES",
         [](auto& c, auto&) { return filesqlite::Insertar_valores_notificacion(c, "5"); },
         filesqlite::Ver_Datos_Notificacion,
         [](auto& c, auto&) {
             return registro({{"CODIGO_PERSONA", c}, {"CANTIDAD_NOTIFICACIONES", "5"}});
         }},
        {"PERSONA_DISPONIBILIDAD",
         [](auto& c, auto& t) {
             // The last argument, "6", is not among the columns that are read back, so the
             // expected row has three values and not four.
             return filesqlite::Insertar_Valores_Disponibilidad(c, t, "14:30", "6");
         },
         filesqlite::Ver_Datos_disponibilidad,
         [](auto& c, auto& t) {
             return registro(
                 {{"CODIGO_PERSONA", c}, {"ESTADO", t}, {"HORA_DISPONIBILIDAD", "14:30"}});
         }},
        {"DOCUMENTO_PERSONA",
         [](auto& c, auto& t) { return filesqlite::Insertar_valores_documento(c, t); },
         filesqlite::Ver_Datos_Documento,
         [](auto& c, auto& t) { return registro({{"CODIGO_PERSONA", c}, {"ESTADO", t}}); }},
        {"SERVICIO_TURNO",
         [](auto& c, auto& t) { return filesqlite::Insertar_Valores_Servicio(c, "En curso", t); },
         filesqlite::Ver_Datos_Servicio,
         [](auto& c, auto& t) {
             return registro(
                 {{"CODIGO_DISPONIBILIDAD", c}, {"ESTADO", "En curso"}, {"TOKEN_NEGOCIO", t}});
         }},
        {"ESTADO_SERVICIO_1",
         [](auto& c, auto& t) { return filesqlite::Insertar_Valores_estado(c, "Pendiente", t); },
         filesqlite::Ver_Datos_Estado,
         [](auto& c, auto& t) {
             return registro(
                 {{"CODIGO_DISPONIBILIDAD", c}, {"ESTADO", "Pendiente"}, {"FECHA_ACTUAL", t}});
         }},
        {"DATOS_SERVICIO",
         [](auto& c, auto& t) {
             // The fields not named here stay empty in the struct, and the expected row lists each
             // of them as an empty text.
             return filesqlite::Insertar_DatosServicio({.CODIGO_SERVICIO = c, .NOMBRE_NEGOCIO = t,
                                                        .OBSERVACIONES = t + "!"});
         },
         filesqlite::Ver_DatosServicio,
         [](auto& c, auto& t) {
             std::map<std::string, std::string> fila;
             for (const char* col :
                  {"CODIGO_NEGOCIO", "LOCALIDAD", "DIRECCION", "FECHA_SERVICIO", "HORA_INICIO",
                   "HORA_FIN_SERVICIO", "QUIEN_RECIBE", "HORAS_TOTALES", "VALOR_HORA",
                   "DESCRIPCION_AREA", "CALIFICACION_NEGOCIO", "TIPO_NEGOCIO",
                   "FECHA_FINAL_NECESIDAD", "CODIGO_ACTIVACION", "ALIMENTACION", "TRANSPORTE"}) {
                 fila[col] = "";  // absent values are stored as "", never NULL
             }
             fila["CODIGO_SERVICIO"] = c;
             fila["NOMBRE_NEGOCIO"] = t;
             fila["OBSERVACIONES"] = t + "!";
             return registro(fila);
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        // A first row under another code. It has to be gone after the next write, which a table
        // that merely replaced rows with an equal code would not manage.
        EXPECT_TRUE(caso.escribir("41", kApostrofe));
        for (const auto& texto : {kComillas, kInyeccion, kUtf8}) {
            EXPECT_TRUE(caso.escribir("42", texto));
            // Compares the full list of rows, so a leftover row fails just like a damaged text.
            // After the first round the code stays 42 and only the text changes.
            EXPECT_EQ(caso.leer(), filesqlite::Filas{caso.esperado("42", texto)});
        }
        EXPECT_FALSE(archivoAbierto());
    }
    // The text that tries to drop LOGIN has been written through five of the six writers by now,
    // and the table is still in place.
    EXPECT_TRUE(tablasEnArchivo().contains("LOGIN"));
}

TEST_F(AlmacenLocal, WorkerRecordRoundTripsAllTwentyThreeColumnsAndTheEditorsUpdateTheirs) {
    // Gives every column a value, most of them different, so two columns swapped in the insert or
    // in the reading would show. Awkward texts stand at the beginning, in the middle and at the
    // end of the list.
    const filesqlite::DatosPersona fila{
        .CODIGO_PERSONA = "1201", .CODIGO_ROL = "2", .ESTADO = "PENDIENTE ENTREVISTA",
        .PRIMER_NOMBRE = "María", .SEGUNDO_NOMBRE = "José", .PRIMER_APELLIDO = kApostrofe,
        .SEGUNDO_APELLIDO = kComillas, .CORREO_ELECTRONICO = "maria@correo.co",
        .DIRECCION = "Cra 7 # 45-10", .TELEFONO = "3001234567", .CALIFICACION = "4",
        .PRECIO_HORA = "12500", .AREA_D = "Mesero", .DOCUMENTO = "1010", .DIRECCION_ALT = kUtf8,
        .I_LOCA = "11", .C_LOCA = "Chapinero", .I_BARRIO = "12", .C_BARRIO = "Rosales",
        .I_LOCA_FREC = "13", .C_LOCA_FREC = "Usaquén", .I_BARRIO_FREC = "14",
        .C_BARRIO_FREC = kInyeccion};
    // The same record written out by column name and not derived from the struct, so a mistake in
    // matching fields to columns cannot cancel itself out.
    const std::map<std::string, std::string> base{
        {"CODIGO_PERSONA", "1201"}, {"CODIGO_ROL", "2"}, {"ESTADO", "PENDIENTE ENTREVISTA"},
        {"PRIMER_NOMBRE", "María"}, {"SEGUNDO_NOMBRE", "José"}, {"PRIMER_APELLIDO", kApostrofe},
        {"SEGUNDO_APELLIDO", kComillas}, {"CORREO_ELECTRONICO", "maria@correo.co"},
        {"DIRECCION", "Cra 7 # 45-10"}, {"TELEFONO", "3001234567"}, {"CALIFICACION", "4"},
        {"PRECIO_HORA", "12500"}, {"AREA_D", "Mesero"}, {"DOCUMENTO", "1010"},
        {"DIRECCION_ALT", kUtf8}, {"I_LOCA", "11"}, {"C_LOCA", "Chapinero"}, {"I_BARRIO", "12"},
        {"C_BARRIO", "Rosales"}, {"I_LOCA_FREC", "13"}, {"C_LOCA_FREC", "Usaquén"},
        {"I_BARRIO_FREC", "14"}, {"C_BARRIO_FREC", kInyeccion}};

    // cambios names only the columns an editor may touch. Each column it leaves out has to keep
    // its value from base, and an empty map means that nothing may change.
    struct Caso {
        const char* nombre;
        std::function<bool()> actualizar;
        std::map<std::string, std::string> cambios;
    };
    const Caso casos[] = {
        {"identity of this worker",
         [] {
             // The last argument is the person code that picks the row. The empty texts among the
             // others are written as empty values and do not mean "leave as it is".
             return filesqlite::actualizar_datos_vidizuv("Ana", "", "D'Costa", "Núñez",
                                                         "ana@correo.co", "", "3109876543",
                                                         "2020", "1201");
         },
         {{"PRIMER_NOMBRE", "Ana"}, {"SEGUNDO_NOMBRE", ""}, {"PRIMER_APELLIDO", "D'Costa"},
          {"SEGUNDO_APELLIDO", "Núñez"}, {"CORREO_ELECTRONICO", "ana@correo.co"},
          {"DIRECCION", ""}, {"TELEFONO", "3109876543"}, {"DOCUMENTO", "2020"}}},
        {"identity of another worker changes nothing",
         [] {
             // No row has the code 999. The call still answers true, since an update that matches
             // nothing is not an error.
             return filesqlite::actualizar_datos_vidizuv("Ana", "", "", "", "", "", "", "", "999");
         },
         {}},
        {"locations",
         [] {
             // Takes no person code and acts on the row that is there. Each name comes before its
             // number, as in "Suba", "21", whereas the struct lists the number first, so the pairs
             // are easily swapped.
             return filesqlite::actualizar_ubicaciones_vidizuv("Suba", "21", "Niza", "22",
                                                               "Kennedy", "23", "Timiza", "24",
                                                               "Calle 1", kComillas);
         },
         {{"C_LOCA", "Suba"}, {"I_LOCA", "21"}, {"C_BARRIO", "Niza"}, {"I_BARRIO", "22"},
          {"C_LOCA_FREC", "Kennedy"}, {"I_LOCA_FREC", "23"}, {"C_BARRIO_FREC", "Timiza"},
          {"I_BARRIO_FREC", "24"}, {"DIRECCION", "Calle 1"}, {"DIRECCION_ALT", kComillas}}},
        {"price by number-like text code",
         [] { return filesqlite::actualizar_precio_vidizuv("15000", "1201"); },
         {{"PRECIO_HORA", "15000"}}},
        {"price of another worker changes nothing",
         [] { return filesqlite::actualizar_precio_vidizuv("1", "1202"); },
         {}},
        {"area", [] { return filesqlite::actualizar_area_vidizuv("Barista"); },
         {{"AREA_D", "Barista"}}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Writing the record again puts all columns back, so the changes of one case do not add up
        // with those of the next.
        ASSERT_TRUE(filesqlite::Insertar_Valores_Persona(fila));
        EXPECT_TRUE(caso.actualizar());
        // Starts from the full record and lays the expected changes over it, which checks the
        // untouched columns along with the edited ones.
        auto esperado = base;
        for (const auto& [col, valor] : caso.cambios) esperado[col] = valor;
        EXPECT_EQ(filesqlite::Ver_Datos_Persona(), filesqlite::Filas{registro(esperado)});
    }

    // A record whose person code is not a number cannot be keyed: nothing is stored, and the
    // earlier worker's row is not left behind either.
    EXPECT_FALSE(
        filesqlite::Insertar_Valores_Persona({.CODIGO_PERSONA = "", .PRIMER_NOMBRE = "X"}));
    EXPECT_TRUE(filesqlite::Ver_Datos_Persona().empty());
    // Updates without a table change nothing and do not fail.
    ASSERT_TRUE(filesqlite::Abrir_DB());
    // The opening creates the table, so it has to be dropped inside one for the update below to
    // come upon a store that lacked it a moment before.
    filesqlite::Eliminar_Datos_persona();
    filesqlite::Cerrar_DB();
    EXPECT_TRUE(filesqlite::actualizar_area_vidizuv("Barista"));
    EXPECT_TRUE(filesqlite::Ver_Datos_Persona().empty());
}

TEST_F(AlmacenLocal, NumericColumnsReadBackAsNumbersAndTextColumnsAsWritten) {
    struct Caso {
        const char* columna;
        std::string escrito;
        std::string leido;
    };
    // SQLite turns a text that looks like a number into one when the column is numeric: "00077"
    // reads back as 77 and "25000.0" as 25000, while "n/a" stays text. "01" and "0042" keep their
    // zeros because their columns hold text.
    const Caso casos[] = {
        {"CODIGO_SERVICIO", "00077", "77"},     {"HORAS_TOTALES", "08", "8"},
        {"VALOR_HORA", "25000.0", "25000"},     {"CALIFICACION_NEGOCIO", "4.5", "4.5"},
        {"CODIGO_NEGOCIO", "n/a", "n/a"},       {"TIPO_NEGOCIO", "01", "01"},
        {"CODIGO_ACTIVACION", "0042", "0042"},  {"FECHA_SERVICIO", "2024-03-07", "2024-03-07"},
        {"HORA_INICIO", "8:00 AM", "8:00 AM"},
    };
    filesqlite::DatosServicio fila;
    // The struct is filled by position in the table above, so a case added or moved there has to
    // be matched in these lines.
    fila.CODIGO_SERVICIO = casos[0].escrito;
    fila.HORAS_TOTALES = casos[1].escrito;
    fila.VALOR_HORA = casos[2].escrito;
    fila.CALIFICACION_NEGOCIO = casos[3].escrito;
    fila.CODIGO_NEGOCIO = casos[4].escrito;
    fila.TIPO_NEGOCIO = casos[5].escrito;
    fila.CODIGO_ACTIVACION = casos[6].escrito;
    fila.FECHA_SERVICIO = casos[7].escrito;
    fila.HORA_INICIO = casos[8].escrito;
    ASSERT_TRUE(filesqlite::Insertar_DatosServicio(fila));
    const auto filas = filesqlite::Ver_DatosServicio();
    ASSERT_EQ(filas.size(), 1u);
    for (const auto& caso : casos) {
        EXPECT_EQ(filas[0][caso.columna], caso.leido) << caso.columna;
    }
}

TEST_F(AlmacenLocal, ListsComeBackByCodeOrAsAddedAndIgnoreARepeatedCode) {
    // These two tables are not among the ten made by an opening and their additions do not create
    // them. IDIOMAS and NIVELES are missing too, but their additions below work without this step.
    ASSERT_TRUE(filesqlite::Abrir_DB());
    ASSERT_TRUE(filesqlite::Crear_areas_disponibles());
    ASSERT_TRUE(filesqlite::Crear_areas_roles());
    filesqlite::Cerrar_DB();

    // clave and texto name the columns that hold the code and the text in this table, so one loop
    // can read lists whose columns are named differently.
    struct Caso {
        const char* tabla;
        std::function<bool(const std::string&, const std::string&)> agregar;  // (code, text)
        std::function<filesqlite::Filas()> leer;
        const char* clave;
        const char* texto;
        std::vector<std::string> orden;  // codes as read back after adding 30, 4, 120, 4
    };
    // The order is by number. Sorted as text, the same codes would come back as 120, 30, 4.
    const std::vector<std::string> porCodigo{"4", "30", "120"};
    const Caso casos[] = {
        {"AREAS_PERSONA", [](auto& c, auto& t) { return filesqlite::insertarAreas(c, t, "3"); },
         filesqlite::Ver_AreasPersona, "CODIGO_AREA", "DESCRIPCION_AREA", porCodigo},
        {"AREAS_DISPONIBLE",
         [](auto& c, auto& t) { return filesqlite::insertarAreasDisponibles(c, t); },
         filesqlite::Ver_AreasDisponible, "CODIGO_AREA", "DESCRIPCION_AREA", porCodigo},
        {"AREAS_ROLES",
         [](auto& c, auto& t) { return filesqlite::insertarAreasRoles(c, t, "9"); },
         [] { return filesqlite::Ver_AreasRoles("9"); }, "CODIGO_ROL", "DESCRIPCION_ROL",
         porCodigo},
        {"IDIOMAS", [](auto& c, auto& t) { return filesqlite::Insertar_Idiomas(c, t, "SG9sYQ=="); },
         filesqlite::ver_idiomas, "I_CODIGO", "C_DESCRIPCION", porCodigo},
        {"NIVELES", [](auto& c, auto& t) { return filesqlite::Insertar_Niveles(c, t); },
         filesqlite::ver_niveles, "I_CODIGO", "C_DESCRIPCION", porCodigo},
        {"TAREAS_SERVICIO",
         [](auto& c, auto& t) { return filesqlite::Insertar_TareasServicio(c, t); },
         filesqlite::Ver_TareasServicio, "CODIGO_SERVICIO", "DESCRIPCION_TAREA",
         {"30", "4", "120", "4"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tabla);
        EXPECT_TRUE(caso.agregar("30", kApostrofe));
        EXPECT_TRUE(caso.agregar("4", kUtf8));
        EXPECT_TRUE(caso.agregar("120", kInyeccion));
        // A repeated code is no failure. The lists keyed by code answer true and keep the first
        // text, while TAREAS_SERVICIO takes it as a further row, as one service has many tasks.
        EXPECT_TRUE(caso.agregar("4", "repetido"));
        const auto filas = caso.leer();
        EXPECT_EQ(columna(filas, caso.clave), caso.orden);
        // Guards the reads of the first and last rows on the next lines.
        ASSERT_GE(filas.size(), 3u);
        // In the lists sorted by code the first row is 4, whose text must still be the one added
        // first. In the task list it is 30, the first row added.
        EXPECT_EQ(filas[0][caso.texto], caso.orden[0] == "4" ? kUtf8 : kApostrofe);
        // Three rows end with code 120 and its text. The task list has four and ends with the
        // repeated code, whose text was stored there.
        EXPECT_EQ(filas.back()[caso.texto], caso.orden.size() == 3 ? kInyeccion : "repetido");
    }
    // Row 0 has code 4 in both lists. The third value was passed through fixed arguments above and
    // is checked here, outside the loop.
    EXPECT_EQ(filesqlite::ver_idiomas()[0]["C_TEXTO_IDIOMA"], "SG9sYQ==");
    EXPECT_EQ(filesqlite::Ver_AreasPersona()[0]["HABILIDADES_AREA"], "3");
}

TEST_F(AlmacenLocal, AreasScreenRefillNeedsItsTablesCreatedFirst) {
    // Before the areas screen ever ran, additions store nothing and create nothing.
    EXPECT_FALSE(filesqlite::insertarAreasDisponibles("1", "Cocina"));
    EXPECT_FALSE(filesqlite::insertarAreasRoles("10", "Chef", "1"));
    EXPECT_TRUE(filesqlite::Ver_AreasDisponible().empty());
    EXPECT_TRUE(filesqlite::Ver_AreasRoles("1").empty());
    // The failed additions and the reads have opened the store, yet neither has created the two
    // tables as a side effect.
    EXPECT_FALSE(tablasEnArchivo().contains("AREAS_DISPONIBLE"));
    EXPECT_FALSE(tablasEnArchivo().contains("AREAS_ROLES"));

    // The screen's refill: drop and create both in one opening, then one addition per row.
    const auto rellenar = [](const std::vector<std::array<std::string, 3>>& roles) {
        // Grouped in a single opening, so the file is opened and closed once for the four steps.
        // The drops come first: creating a table that exists would keep its old rows.
        filesqlite::enUnaApertura([] {
            filesqlite::Eliminar_areas_disponible();
            filesqlite::Eliminar_areas_roles();
            filesqlite::Crear_areas_disponibles();
            filesqlite::Crear_areas_roles();
        });
        // The additions come after the grouped block, so each one opens and closes the store by
        // itself.
        for (const auto& [rol, nombre, area] : roles) {
            filesqlite::insertarAreasRoles(rol, nombre, area);
        }
    };
    // Areas 7, 70 and 17 share a digit, so a search that matched part of the code would also
    // return Auxiliar or Mesero for area 7.
    rellenar({{"10", "Chef", "7"}, {"11", "Auxiliar", "70"}, {"12", "Pastelero", "7"},
              {"13", "Mesero", "17"}});
    EXPECT_EQ(columna(filesqlite::Ver_AreasRoles("7"), "DESCRIPCION_ROL"),
              (std::vector<std::string>{"Chef", "Pastelero"}));
    // The area may be given as a number or as text, and both forms have to find the same rows.
    EXPECT_EQ(filesqlite::Ver_AreasRoles(7), filesqlite::Ver_AreasRoles("7"));
    EXPECT_EQ(columna(filesqlite::Ver_AreasRoles(70), "CODIGO_ROL"),
              (std::vector<std::string>{"11"}));
    // The whole text is compared with the stored area. As part of the statement it would have been
    // true for each row and returned the entire list.
    EXPECT_TRUE(filesqlite::Ver_AreasRoles("7' OR '1'='1").empty());

    rellenar({{"20", "Barista", "7"}});
    // Area 7 had two roles before the second refill. Only the new one is left, so the refill
    // replaces the list instead of adding to it.
    EXPECT_EQ(filesqlite::Ver_AreasRoles(7),
              (filesqlite::Filas{registro(
                  {{"CODIGO_ROL", "20"}, {"DESCRIPCION_ROL", "Barista"}, {"CODIGO_AREA", "7"}})}));
}

TEST_F(AlmacenLocal, LanguageByCodeIsOneRecordOrAnEmptyOne) {
    filesqlite::Insertar_Idiomas("2", "Inglés", "VGhlIHF1aWNr");
    filesqlite::Insertar_Idiomas("5", kComillas, "");
    EXPECT_EQ(filesqlite::ver_idiomasPorCodigo("5"),
              registro({{"I_CODIGO", "5"}, {"C_DESCRIPCION", kComillas}, {"C_TEXTO_IDIOMA", ""}}));
    // A code without a row, an empty one, and a text that as SQL would match every language.
    // Language 2 exists, so the last would find it if the text were not treated as one value.
    for (const std::string ausente : {"3", "", "2 OR 1=1"}) {
        const auto idioma = filesqlite::ver_idiomasPorCodigo(ausente);
        EXPECT_TRUE(idioma.vacio()) << ausente;
        // An empty record can still be asked for a column and gives an empty text, so a caller can
        // read it without checking first.
        EXPECT_EQ(idioma["C_DESCRIPCION"], "");
    }
    ASSERT_TRUE(filesqlite::Abrir_DB());
    // The opening does not make this table again, so the two reads below meet a store without it
    // and have to answer as if it were empty.
    filesqlite::Eliminar_idioma();
    filesqlite::Cerrar_DB();
    EXPECT_TRUE(filesqlite::ver_idiomasPorCodigo("2").vacio());
    EXPECT_TRUE(filesqlite::ver_idiomas().empty());
}

// --- The kept sign-in ------------------------------------------------------------------------

TEST_F(AlmacenLocal, PasswordLivesInSecureStorageOnlyAndDiesWithItsLogin) {
    // The e-mail serves as the key in secure storage and as a value in SQL, so one holds an
    // apostrophe and the other a letter outside ASCII.
    const std::string correo1 = "o'brien@correo.co";
    const std::string clave1 = "Cl@ve'\"Ñ-primera-77";
    const std::string correo2 = "peña@correo.co";
    const std::string clave2 = "Otra#Clave-segunda-88";

    ASSERT_TRUE(filesqlite::Insertar_Valores_Login(correo1, clave1));
    // The reader joins two sources: the e-mail comes from the row and the password from secure
    // storage under that e-mail.
    EXPECT_EQ(filesqlite::Ver_Datos_Login(),
              (filesqlite::Filas{registro({{"CORREO_ELECTRONICO", correo1}, {"CLAVE", clave1}})}));
    EXPECT_EQ(motor::secure::get(correo1), clave1);
    // The column is left as an empty text and not as NULL, which sqlDirecto() would have reported
    // as the word "NULL".
    EXPECT_EQ(sqlDirecto("SELECT CLAVE FROM LOGIN"), std::vector<std::string>{""});
    // Searches the bytes of the file, because a value no longer in any row can still lie in a page
    // until it is overwritten.
    EXPECT_EQ(contenidoDe(rutaAlmacen()).find(clave1), std::string::npos);

    // A new sign-in replaces the row and the previous e-mail's secret goes with it.
    ASSERT_TRUE(filesqlite::Insertar_Valores_Login(correo2, clave2));
    EXPECT_EQ(filesqlite::Ver_Datos_Login(),
              (filesqlite::Filas{registro({{"CORREO_ELECTRONICO", correo2}, {"CLAVE", clave2}})}));
    // Secrets are stored by e-mail, so the new one does not overwrite the old. The earlier secret
    // has to be removed on its own or it would outlive its row.
    EXPECT_EQ(motor::secure::get(correo1), std::nullopt);
    EXPECT_EQ(motor::secure::get(correo2), clave2);

    // The refused stored login: the row and its secret are dropped together.
    ASSERT_TRUE(filesqlite::Abrir_DB());
    EXPECT_TRUE(filesqlite::Eliminar_login());
    filesqlite::Cerrar_DB();
    EXPECT_EQ(motor::secure::get(correo2), std::nullopt);
    EXPECT_TRUE(filesqlite::Ver_Datos_Login().empty());

    // A row whose secret is missing (storage cleared, another device's backup) is incomplete.
    ASSERT_TRUE(filesqlite::Insertar_Valores_Login(correo1, clave1));
    // Takes away the secret behind the store's back. The row still comes back with an empty
    // password, which lets the caller see an incomplete login instead of no login.
    motor::secure::remove(correo1);
    EXPECT_EQ(filesqlite::Ver_Datos_Login(),
              (filesqlite::Filas{registro({{"CORREO_ELECTRONICO", correo1}, {"CLAVE", ""}})}));

    // Looks once more after all the writes and drops above, so that neither password has reached
    // the file at any step.
    const std::string bytes = contenidoDe(rutaAlmacen());
    for (const auto& clave : {clave1, clave2}) EXPECT_EQ(bytes.find(clave), std::string::npos);
}

TEST_F(AlmacenLocal, PlaintextPasswordOfAnOlderFileMovesToSecureStorageOnFirstRead) {
    const std::string correo = "antiguo@correo.co";
    const std::string clave = "clave-en-claro-de-antes-1234";
    // The file as an earlier version of the app left it.
    const auto archivoAntiguo = [&] {
        // The file is removed first, so each use starts from a store that holds nothing but this
        // one old table.
        fs::remove(rutaAlmacen());
        sqlDirecto("CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, "
                   "CLAVE VARCHAR(200));"
                   "INSERT INTO LOGIN VALUES ('" + correo + "', '" + clave + "');");
        // Shows that the password can be found in the bytes to begin with; the later searches that
        // expect nothing would prove little without it.
        ASSERT_NE(contenidoDe(rutaAlmacen()).find(clave), std::string::npos);
    };

    archivoAntiguo();
    // The first reading moves the password and the second has to find it in secure storage, with
    // the same answer for the caller both times.
    for (int lectura = 1; lectura <= 2; ++lectura) {
        SCOPED_TRACE(lectura);
        EXPECT_EQ(filesqlite::Ver_Datos_Login(),
                  filesqlite::Filas{registro({{"CORREO_ELECTRONICO", correo}, {"CLAVE", clave}})});
        EXPECT_EQ(motor::secure::get(correo), clave);
        EXPECT_EQ(sqlDirecto("SELECT CLAVE FROM LOGIN"), std::vector<std::string>{""});
        EXPECT_EQ(contenidoDe(rutaAlmacen()).find(clave), std::string::npos);
    }

    // Whatever touches the old row first, no copy of the password stays in the file's free space.
    struct Caso {
        const char* nombre;
        std::function<void()> primeraOperacion;
    };
    // None of these operations returns the password to the caller, so each has to clear it from
    // the file without the reading tested above having come first.
    const Caso casos[] = {
        {"a new sign-in", [] { filesqlite::Insertar_Valores_Login("nuevo@correo.co", "n"); }},
        {"the refused login dropped",
         [] { filesqlite::enUnaApertura([] { filesqlite::Eliminar_login(); }); }},
        {"sign-out", [] { filesqlite::Eliminar_datos_sesion(); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        archivoAntiguo();
        caso.primeraOperacion();
        // An ordinary delete or update only marks the space as free and can leave the old bytes
        // readable, so an empty table would not be proof enough.
        EXPECT_EQ(contenidoDe(rutaAlmacen()).find(clave), std::string::npos);
    }
}

// Secure storage out of reach is only seen with the system backend and a session bus that is not
// there: the test runs itself again in a child process with such a bus.
TEST_F(AlmacenLocal, WithSecureStorageOutOfReachTheLoginIsIncompleteAndAnOldPasswordIsKept) {
    // The variable tells the two runs apart. The child finds it set and goes on to the checks, and
    // without it each run would start another.
    if (!std::getenv("OBRIX_FILESQLITE_CHILD")) {
        QProcess hijo;
        auto entorno = QProcessEnvironment::systemEnvironment();
        // The folder has just been made and nothing listens at this path, so the connection to the
        // bus fails without touching the session of whoever runs the tests.
        const std::string sinBus = obrix_test::freshDir("filesqlite-no-bus") + "/bus";
        entorno.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString("unix:path=" + sinBus));
        entorno.insert("OBRIX_FILESQLITE_CHILD", "1");
        hijo.setProcessEnvironment(entorno);
        // The child writes to the parent's own output, so a failed check inside it can be read in
        // the ordinary test log.
        hijo.setProcessChannelMode(QProcess::ForwardedChannels);
        const auto* prueba = ::testing::UnitTest::GetInstance()->current_test_info();
        // Limits the child to this one test, built from the running test's names so that it stays
        // right if the test is renamed.
        const QString filtro =
            QString("--gtest_filter=%1.%2").arg(prueba->test_suite_name(), prueba->name());
        hijo.start(QCoreApplication::applicationFilePath(), {filtro});
        ASSERT_TRUE(hijo.waitForFinished(60000));
        // A crash is told apart from a failed check: the exit code means something only after a
        // normal exit, and GoogleTest gives 0 when all checks passed.
        EXPECT_EQ(hijo.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(hijo.exitCode(), 0);
        // The parent's work ends with the child's result. The checks below need the unreachable
        // bus, which only the child has.
        return;
    }
    // SetUp() has just chosen storage in memory, also in the child, and this puts the system's
    // storage in its place.
    motor::secure::useSystemBackend();

    // A new sign-in: the row is kept, the password cannot be, so the login is incomplete (the
    // splash then opens the sign-in screen) and the password is not written to the file instead.
    ASSERT_TRUE(filesqlite::Insertar_Valores_Login("sin.llavero@correo.co", "clave-sin-llavero"));
    EXPECT_EQ(filesqlite::Ver_Datos_Login(),
              (filesqlite::Filas{registro(
                  {{"CORREO_ELECTRONICO", "sin.llavero@correo.co"}, {"CLAVE", ""}})}));
    // The sign-in above answered true although its password was not kept, so the file is searched
    // to see that the password was not placed there as a substitute.
    EXPECT_EQ(contenidoDe(rutaAlmacen()).find("clave-sin-llavero"), std::string::npos);

    // An older file's password cannot move yet: it stays where it is and the login still works.
    fs::remove(rutaAlmacen());
    sqlDirecto("CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, "
               "CLAVE VARCHAR(200)); INSERT INTO LOGIN VALUES ('viejo@correo.co', 'clave-vieja');");
    const filesqlite::Filas completo{
        registro({{"CORREO_ELECTRONICO", "viejo@correo.co"}, {"CLAVE", "clave-vieja"}})};
    EXPECT_EQ(filesqlite::Ver_Datos_Login(), completo);
    // The old column may be emptied only after secure storage has taken the password. Emptying it
    // first would lose the password with the storage out of reach.
    EXPECT_EQ(sqlDirecto("SELECT CLAVE FROM LOGIN"), std::vector<std::string>{"clave-vieja"});

    // Once secure storage answers, the next read moves it.
    motor::secure::useMemoryBackend();
    // The storage now works, so the read that follows finishes the move left open above; the
    // caller gets the same login as before.
    EXPECT_EQ(filesqlite::Ver_Datos_Login(), completo);
    EXPECT_EQ(sqlDirecto("SELECT CLAVE FROM LOGIN"), std::vector<std::string>{""});
    EXPECT_EQ(motor::secure::get("viejo@correo.co"), "clave-vieja");
}

// The store writes nothing to the log: not its openings, not a record it cannot keep, not a
// damaged file set aside.
TEST_F(AlmacenLocal, WritesNothingToTheLog) {
    // Collects the lines logged from here on, so it has to exist before the first use of the
    // store.
    motor::log::Capture registroDeLineas;
    filesqlite::Insertar_Valores_Login("ana@correo.co", "clave-de-ana");
    filesqlite::Ver_Datos_Login();
    filesqlite::insertarAreasDisponibles("1", "Cocina");
    // Read before its table was ever created, which is one of the situations where a store might
    // be tempted to report something.
    filesqlite::Ver_AreasRoles(1);
    filesqlite::ver_idiomasPorCodigo("3");
    filesqlite::Eliminar_datos_sesion();
    // The second sign-out finds nothing left to remove and has to be as quiet as the first.
    filesqlite::Eliminar_datos_sesion();
    filesqlite::Insertar_Valores_Persona({.CODIGO_PERSONA = "x", .PRIMER_NOMBRE = "Nombre-privado"});
    EXPECT_TRUE(filesqlite::Ver_Datos_Persona().empty());  // the record that cannot be kept is not
    // Bytes that are no database at all. The next read runs into them, which covers the setting
    // aside of a file in the same silent run.
    escribirArchivo(rutaAlmacen(), std::string(2048, '\x13'));
    EXPECT_TRUE(filesqlite::Ver_Datos_Persona().empty());  // the damaged file set aside, a fresh one
    filesqlite::Insertar_Valores_Login("luz@correo.co", "clave-de-luz");
    EXPECT_EQ(filesqlite::Ver_Datos_Login().size(), 1u);
    EXPECT_EQ(registroDeLineas.lines(), std::vector<std::string>{});
}

// --- Sign-out and damaged files ---------------------------------------------------------------

TEST_F(AlmacenLocal, SignOutDropsTheSessionTablesAndKeepsTheLookupLists) {
    filesqlite::Insertar_Valores_Login("salida@correo.co", "clave-de-salida");
    filesqlite::Insertar_Valores_Persona({.CODIGO_PERSONA = "7", .PRIMER_NOMBRE = "Luz"});
    filesqlite::Insertar_valores_notificacion("7", "3");
    filesqlite::Insertar_DatosServicio({.CODIGO_SERVICIO = "88", .NOMBRE_NEGOCIO = "Café D'Ana"});
    filesqlite::Insertar_TareasServicio("88", "Servir mesas");
    filesqlite::Insertar_Valores_Disponibilidad("7", "A", "10:00", "4");
    filesqlite::Insertar_valores_documento("7", "Subio");
    filesqlite::Insertar_Valores_Servicio("88", "TC", "tok");
    filesqlite::Insertar_Valores_estado("88", "Pendiente", "2024-03-07");
    filesqlite::insertarAreas("1", "Cocina", "2");
    filesqlite::Insertar_Idiomas("1", "Inglés", "");
    filesqlite::Insertar_Niveles("1", "Básico");
    filesqlite::enUnaApertura([] {
        filesqlite::Crear_areas_disponibles();
        filesqlite::Crear_areas_roles();
    });
    filesqlite::insertarAreasDisponibles("2", "Bar");
    filesqlite::insertarAreasRoles("20", "Barista", "2");

    // By now all fourteen tables exist and hold something: the ten made by an opening and the four
    // lookup lists. This call has to drop eight of them.
    EXPECT_TRUE(filesqlite::Eliminar_datos_sesion());
    EXPECT_FALSE(archivoAbierto());
    // Read through a separate connection, since opening the store would already have created the
    // dropped tables again.
    EXPECT_EQ(tablasEnArchivo(),
              (std::set<std::string>{"DATOS_PERSONA", "AREAS_PERSONA", "AREAS_DISPONIBLE",
                                     "AREAS_ROLES", "IDIOMAS", "NIVELES"}));
    // The secret goes with the LOGIN row. It lies outside the file, so dropping the table alone
    // would leave it behind.
    EXPECT_EQ(motor::secure::get("salida@correo.co"), std::nullopt);

    // The next opening re-creates the session tables empty; the lookup lists are untouched.
    EXPECT_TRUE(filesqlite::Ver_Datos_Login().empty());
    EXPECT_TRUE(filesqlite::Ver_Datos_Notificacion().empty());
    EXPECT_TRUE(filesqlite::Ver_DatosServicio().empty());
    EXPECT_TRUE(filesqlite::Ver_TareasServicio().empty());
    EXPECT_EQ(filesqlite::Ver_Datos_Persona().size(), 1u);  // dropped once the server answers
    EXPECT_EQ(filesqlite::Ver_AreasPersona().size(), 1u);
    EXPECT_EQ(filesqlite::Ver_AreasDisponible().size(), 1u);
    // Each list was given one row before the sign-out, so a count of 1 means that it was neither
    // emptied nor filled twice.
    EXPECT_EQ(filesqlite::Ver_AreasRoles(2).size(), 1u);
    EXPECT_EQ(filesqlite::ver_idiomas().size(), 1u);
    EXPECT_EQ(filesqlite::ver_niveles().size(), 1u);
}

TEST_F(AlmacenLocal, DamagedFileIsKeptAsideAndAFreshStoreTakesItsPlace) {
    // danar puts something unusable at the store's path, which the loop has cleared beforehand, so
    // it may create a file, a folder, a link or a pipe there.
    struct Caso {
        const char* nombre;
        std::function<void(const std::string&)> danar;
        std::string apartado;  // the bytes expected in the kept file ("" when not a plain file)
    };
    const std::string basura(3000, '\x5a');
    // The length is given because the header ends in a zero byte, where a plain C string would
    // stop. With the 4080 bytes after it the file is 4096 bytes long.
    const std::string cabeceraYBasura =
        std::string("SQLite format 3\0", 16) + std::string(4080, '\xee');
    const Caso casos[] = {
        {"garbage bytes", [&](const std::string& r) { escribirArchivo(r, basura); }, basura},
        {"database header followed by garbage",
         [&](const std::string& r) { escribirArchivo(r, cabeceraYBasura); }, cabeceraYBasura},
        {"a folder in its place", [](const std::string& r) { fs::create_directory(r); }, ""},
        {"a link to nothing", [](const std::string& r) { fs::create_symlink(r + "-gone/x.db", r); }, ""},
        {"a link to a device", [](const std::string& r) { fs::create_symlink("/dev/null", r); }, ""},
        {"a pipe", [](const std::string& r) { ASSERT_EQ(::mkfifo(r.c_str(), 0600), 0); }, ""},
    };
    // Runs on over all cases, as they share one folder and each file set aside takes the next free
    // number, from .damaged-1 to .damaged-6.
    int apartados = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Begins each case with a working store and a login in it, so the empty answer below shows
        // that the damaged file was really replaced.
        ASSERT_TRUE(filesqlite::Insertar_Valores_Login("antes@correo.co", "antes"));
        fs::remove_all(rutaAlmacen());
        caso.danar(rutaAlmacen());

        // This read is what discovers the damage. The caller sees no failure, only a store without
        // a login.
        EXPECT_TRUE(filesqlite::Ver_Datos_Login().empty());
        ++apartados;
        const std::string apartado = rutaAlmacen() + ".damaged-" + std::to_string(apartados);
        std::error_code ec;
        // The status of the link itself is asked for. Following it would report the link to
        // nothing as missing although it had been set aside correctly.
        ASSERT_TRUE(fs::exists(fs::symlink_status(apartado, ec)));
        // Only the two plain files have contents to compare; reading the folder or the pipe in
        // this way would make no sense.
        if (!caso.apartado.empty()) {
            EXPECT_EQ(contenidoDe(apartado), caso.apartado);
        }

        // Set aside once: the next starts find a store that works.
        for (int inicio = 1; inicio <= 2; ++inicio) {
            // Two rounds, because a fresh store that was itself taken for damaged would be set
            // aside again at the next use.
            EXPECT_TRUE(filesqlite::Insertar_Valores_Login("despues@correo.co", "despues"));
            EXPECT_EQ(filesqlite::Ver_Datos_Login().size(), 1u);
            EXPECT_TRUE(filesqlite::insertarAreas("1", kApostrofe, "0"));
            EXPECT_EQ(filesqlite::Ver_AreasPersona().size(), 1u);
            EXPECT_FALSE(archivoAbierto());
        }
        // The next number must still be free, which shows that the case set aside one file and no
        // more.
        EXPECT_FALSE(fs::exists(fs::symlink_status(rutaAlmacen() + ".damaged-" + std::to_string(apartados + 1), ec)));
        EXPECT_TRUE(fs::exists("/dev/null")) << "what a link pointed to is left alone";
    }
}

// An older file whose password stood in CLAVE, found damaged before the password moved: the copy
// set aside keeps the worker's data but not the secret.
TEST_F(AlmacenLocal, AFileSetAsideKeepsNoPasswordItStillHeld) {
    const std::string clave = "clave-antigua-en-archivo-danado";
    // The page size has to be set before the first table is created to take effect, and the
    // arithmetic below relies on pages of 1024 bytes.
    sqlDirecto("PRAGMA page_size = 1024; CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, "
               "CLAVE VARCHAR(200)); INSERT INTO LOGIN VALUES ('viejo@correo.co', '" + clave + "');"
               "CREATE TABLE DATOS_PERSONA (" + std::string(filesqlite::detalle::DATOS_PERSONA.definicion) + ");"
               "INSERT INTO DATOS_PERSONA (CODIGO_PERSONA, PRIMER_NOMBRE) VALUES (7, 'Luz');");
    // The worker record's page turns to garbage; the first read of it finds the damage.
    const auto raiz = sqlDirecto("SELECT rootpage FROM sqlite_master WHERE name = 'DATOS_PERSONA'");
    // Without exactly one root page the conversion of raiz[0] below would have nothing sound to
    // work on.
    ASSERT_EQ(raiz.size(), 1u);
    std::string bytes = contenidoDe(rutaAlmacen());
    // SQLite counts pages from 1, so a table whose root is page 4 begins at byte (4 - 1) * 1024 =
    // 3072.
    const std::size_t pagina = (std::stoul(raiz[0]) - 1) * 1024;
    ASSERT_LE(pagina + 1024, bytes.size());
    // Overwrites that single page, so the header, the table list and the LOGIN row stay readable
    // while the worker's table does not.
    for (std::size_t i = pagina; i < pagina + 1024; ++i) bytes[i] = '\xee';
    escribirArchivo(rutaAlmacen(), bytes);

    // The damage lies in this table alone, so it is this read that finds it, before any read of
    // LOGIN could have moved the password.
    EXPECT_TRUE(filesqlite::Ver_Datos_Persona().empty());
    EXPECT_TRUE(filesqlite::Ver_Datos_Login().empty()) << "the damaged file went aside with its login";
    const std::string apartado = rutaAlmacen() + ".damaged-1";
    ASSERT_TRUE(fs::exists(apartado));
    const std::string guardado = contenidoDe(apartado);
    // The e-mail from the same row shows that only the password was taken out and the file was not
    // simply emptied.
    EXPECT_NE(guardado.find("viejo@correo.co"), std::string::npos) << "the rest of what it held is kept";
    // Searches the bytes of the copy, where the password would otherwise remain readable after the
    // store has moved on to a fresh file.
    EXPECT_EQ(guardado.find(clave), std::string::npos);
    EXPECT_EQ(contenidoDe(rutaAlmacen()).find(clave), std::string::npos);
}

TEST_F(AlmacenLocal, SomethingElseUnderATablesNameGivesWayToTheTable) {
    struct Caso {
        const char* nombre;
        const char* sql;
    };
    // Tables, views and indexes share one set of names in SQLite, which ignores the case of ASCII
    // letters, so even a view named login stands in the way of the table LOGIN.
    const Caso casos[] = {
        {"a view named LOGIN", "CREATE VIEW LOGIN AS SELECT 1 AS CORREO_ELECTRONICO, 2 AS CLAVE"},
        {"an index named LOGIN", "CREATE TABLE OTRA (a); CREATE INDEX LOGIN ON OTRA (a)"},
        {"a view named login, in lower case", "CREATE VIEW login AS SELECT 1"},
        {"a view named DATOS_PERSONA", "CREATE VIEW DATOS_PERSONA AS SELECT 1 AS CODIGO_PERSONA"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fs::remove(rutaAlmacen());
        sqlDirecto(caso.sql);
        // The first round has to clear the other object away and create the table; the second has
        // to find that table and keep using it.
        for (int intento = 1; intento <= 2; ++intento) {
            EXPECT_TRUE(filesqlite::Insertar_Valores_Login("ana@correo.co", "clave-de-ana"));
            EXPECT_EQ(filesqlite::Ver_Datos_Login(),
                      (filesqlite::Filas{registro({{"CORREO_ELECTRONICO", "ana@correo.co"}, {"CLAVE", "clave-de-ana"}})}));
            EXPECT_TRUE(filesqlite::Insertar_Valores_Persona({.CODIGO_PERSONA = "7", .PRIMER_NOMBRE = "Luz"}));
            EXPECT_EQ(columna(filesqlite::Ver_Datos_Persona(), "PRIMER_NOMBRE"), std::vector<std::string>{"Luz"});
        }
        // The sign-out drops LOGIN as a table, which would fail if a view or an index still bore
        // its name.
        EXPECT_TRUE(filesqlite::Eliminar_datos_sesion());
    }
}

TEST_F(AlmacenLocal, AnOlderPasswordLeavesTheFileWhateverFormItsRowTakes) {
    const std::string correo = "antiguo@correo.co";
    const std::string clave = "clave-en-claro-de-antes-5678";
    struct Caso {
        const char* nombre;
        std::string sql;
    };
    // Shared by the four cases, which add to it either a clause of the table itself or rows and a
    // trigger after it.
    const std::string tabla = "CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, CLAVE VARCHAR(200))";
    // Each form defeats one simple way of emptying the column: matching the e-mail as text,
    // running a plain UPDATE, addressing the row by its number, or treating the password as text.
    const Caso casos[] = {
        {"the e-mail stored as a BLOB",
         tabla + "; INSERT INTO LOGIN VALUES (CAST('" + correo + "' AS BLOB), '" + clave + "')"},
        {"a trigger that refuses the update",
         tabla + "; INSERT INTO LOGIN VALUES ('" + correo + "', '" + clave +
             "'); CREATE TRIGGER guarda BEFORE UPDATE ON LOGIN BEGIN SELECT RAISE(ABORT, 'no'); END"},
        {"a table without row numbers",
         tabla + " WITHOUT ROWID; INSERT INTO LOGIN VALUES ('" + correo + "', '" + clave + "')"},
        {"the password stored as a BLOB",
         tabla + "; INSERT INTO LOGIN VALUES ('" + correo + "', CAST('" + clave + "' AS BLOB))"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        fs::remove(rutaAlmacen());
        // All cases use the same e-mail. The secret moved by the previous case would otherwise
        // answer for this one even if nothing had been moved.
        motor::secure::remove(correo);
        sqlDirecto(caso.sql);
        ASSERT_NE(contenidoDe(rutaAlmacen()).find(clave), std::string::npos);
        // The second round starts from the cleaned file and has to give the same login, now that
        // the password exists in secure storage alone.
        for (int inicio = 1; inicio <= 2; ++inicio) {
            SCOPED_TRACE(inicio);
            EXPECT_EQ(filesqlite::Ver_Datos_Login(),
                      (filesqlite::Filas{registro({{"CORREO_ELECTRONICO", correo}, {"CLAVE", clave}})}));
            EXPECT_EQ(motor::secure::get(correo), clave);
            // The cast measures the value in bytes whether it was stored as text or as a BLOB, so
            // neither kind can slip past the count.
            EXPECT_EQ(sqlDirecto("SELECT count(*) FROM LOGIN WHERE length(CAST(CLAVE AS BLOB)) > 0"),
                      std::vector<std::string>{"0"});
            EXPECT_EQ(contenidoDe(rutaAlmacen()).find(clave), std::string::npos);
        }
    }
}

TEST_F(AlmacenLocal, AStoreHeldByAnotherProcessIsWaitedForBriefly) {
    ASSERT_TRUE(filesqlite::Insertar_Valores_Login("ana@correo.co", "clave-de-ana"));
    // Another copy of the app writes for a moment: it holds the file's exclusive lock.
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(rutaAlmacen().c_str(), &otro), SQLITE_OK);
    // An exclusive transaction in SQLite's default journal mode keeps readers out as well, so even
    // the plain read below cannot go ahead until it ends.
    ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::thread suelta([otro] {
        // The lock lasts about 300 milliseconds. The store has to keep trying for longer than that
        // for the read to succeed.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
    });
    // Runs on this thread while the other still holds the lock, so the result depends on the
    // waiting and not on the order of the statements.
    const auto filas = filesqlite::Ver_Datos_Login();
    // The thread uses the connection until its COMMIT has returned, so it is joined before the
    // connection is closed.
    suelta.join();
    sqlite3_close(otro);
    EXPECT_EQ(filas, (filesqlite::Filas{registro({{"CORREO_ELECTRONICO", "ana@correo.co"}, {"CLAVE", "clave-de-ana"}})}));
    std::error_code ec;
    EXPECT_FALSE(fs::exists(fs::symlink_status(rutaAlmacen() + ".damaged-1", ec))) << "a busy store is not damaged";
}

// The columns the store writes are the columns SQLite makes of each table's declaration, for the
// app's tables and for declarations spaced every way a hand might write them.
TEST(ColumnasDeUnaTabla, AreTheColumnsSqliteMakesOfTheDeclaration) {
    using filesqlite::detalle::Tabla;
    // The two invented tables bring line breaks, tabs, a comma without a blank, a length in
    // brackets and a declaration of one bare name, all of which the splitting has to cope with.
    std::vector<Tabla> tablas = {filesqlite::detalle::AREAS_DISPONIBLE, filesqlite::detalle::AREAS_ROLES,
                                 filesqlite::detalle::IDIOMAS, filesqlite::detalle::NIVELES,
                                 {"ESPACIADA", "  A INTEGER,\n\tB TEXT  ,C,   D VARCHAR(30) NOT NULL ", ""},
                                 {"UNA", "SOLA", ""}};
    // Adds the tables made at each opening from the app's own list, so a table added there is
    // checked here without further work.
    for (const Tabla* t : filesqlite::detalle::TABLAS_DE_APERTURA) tablas.push_back(*t);
    sqlite3* db = nullptr;
    // A database in memory is enough, as only SQLite's reading of the declarations matters; no
    // store file is involved.
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    for (const Tabla& tabla : tablas) {
        const std::string crear = std::string("CREATE TABLE ") + tabla.nombre + " (" + tabla.definicion + ")";
        ASSERT_EQ(sqlite3_exec(db, crear.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << crear;
        std::vector<std::string> deSqlite;
        sqlite3_stmt* info = nullptr;
        const std::string pragma = std::string("PRAGMA table_info(") + tabla.nombre + ")";
        ASSERT_EQ(sqlite3_prepare_v2(db, pragma.c_str(), -1, &info, nullptr), SQLITE_OK);
        while (sqlite3_step(info) == SQLITE_ROW) deSqlite.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 1)));
        // An unfinished statement would make sqlite3_close() refuse to close the connection at the
        // end.
        sqlite3_finalize(info);
        // Compares names and order together, since a column list in another order would pair the
        // values written with the wrong columns.
        EXPECT_EQ(filesqlite::detalle::columnasDe(tabla), deSqlite) << tabla.nombre;
    }
    sqlite3_close(db);
}

}  // namespace
