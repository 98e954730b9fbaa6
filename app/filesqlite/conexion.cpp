#include "app/filesqlite/conexion.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <memory>

#include "motor/files/paths.h"

namespace filesqlite::detalle {
namespace {

struct Conexion {
    sqlite3* db = nullptr;
    int niveles = 0;     // openings in use; the file is open while this is above 0
    bool danado = false;  // a statement found the file damaged: set it aside at the next opening
};

constexpr int kEsperaBloqueoMs = 2000;

Conexion& conexion() {
    static Conexion c;
    return c;
}

std::string rutaDelAlmacen() {
    return motor::files::pathFor("ObrixT.db", motor::Directory::Documents);
}

// What stands under the store's name but can never be opened as one: a link to nothing, a device,
// a folder, a pipe, or a file this process may not use. Set aside at once rather than met again at
// every start. A missing name is no fault: the store is created there.
bool esInservible(const std::string& ruta) {
    std::error_code ec;
    const auto propio = std::filesystem::symlink_status(ruta, ec);
    if (ec || !std::filesystem::exists(propio)) return false;
    const auto destino = std::filesystem::status(ruta, ec);
    if (ec || !std::filesystem::is_regular_file(destino)) return true;
    return ::access(ruta.c_str(), R_OK | W_OK) != 0;
}

// Statuses that mean the file itself is unusable, as opposed to one statement failing. "Cannot
// open" counts only when the fault is the file's, not a passing shortage such as running out of
// file handles.
bool esArchivoDanado(int rc, const std::string& ruta) {
    const int primario = rc & 0xff;
    if (primario == SQLITE_NOTADB || primario == SQLITE_CORRUPT) return true;
    return primario == SQLITE_CANTOPEN && esInservible(ruta);
}

void notarEstado(int rc) {
    const int primario = rc & 0xff;
    if (primario == SQLITE_NOTADB || primario == SQLITE_CORRUPT) conexion().danado = true;
}

bool existe(const std::string& ruta) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(ruta, ec));
}

// A plain file of its own, not a link: the only kind opened once set aside.
bool esRegular(const std::string& ruta) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(ruta, ec));
}

// Every place in the file where the text stands, overwritten with zeros.
void borrarBytes(const std::string& ruta, const std::string& texto) {
    if (texto.empty() || !esRegular(ruta)) return;
    std::fstream archivo(ruta, std::ios::in | std::ios::out | std::ios::binary);
    if (!archivo) return;
    std::string bytes{std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
    const std::string ceros(texto.size(), '\0');
    for (std::size_t en = bytes.find(texto); en != std::string::npos; en = bytes.find(texto, en + 1)) {
        archivo.clear();
        archivo.seekp(static_cast<std::streamoff>(en));
        archivo.write(ceros.data(), static_cast<std::streamsize>(ceros.size()));
    }
}

// A file being set aside may still hold a password of the older format in LOGIN: whatever SQLite
// can still read of it is blanked, in the tables and in the raw bytes (a damaged file may not take
// the update), so the kept copy holds no secret.
void blanquearClaves(const std::string& ruta) {
    if (!esRegular(ruta)) return;
    sqlite3* db = nullptr;
    std::vector<std::string> claves;
    if (sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT CLAVE FROM LOGIN WHERE length(CAST(CLAVE AS BLOB)) > 0",
            [](void* destino, int columnas, char** valores, char**) {
                if (columnas > 0 && valores[0]) static_cast<std::vector<std::string>*>(destino)->emplace_back(valores[0]);
                return 0;
            },
            &claves, nullptr);
        if (!claves.empty()) {
            sqlite3_exec(db, "PRAGMA secure_delete = ON; UPDATE LOGIN SET CLAVE = ''", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close_v2(db);
    for (const auto& clave : claves) {
        for (const char* sufijo : {"", "-journal", "-wal"}) borrarBytes(ruta + sufijo, clave);
    }
}

// Keeps a damaged file (and its journal, if any) under the first free "<name>.damaged-<n>", so
// nothing the worker had is thrown away and a fresh store can take the name.
bool apartarArchivo(const std::string& ruta) {
    if (!existe(ruta)) return false;
    static const char* const acompanantes[] = {"-journal", "-wal", "-shm"};
    for (int n = 1; n < 100000; ++n) {
        const std::string destino = ruta + ".damaged-" + std::to_string(n);
        bool libre = !existe(destino);
        for (const char* sufijo : acompanantes) libre = libre && !existe(destino + sufijo);
        if (!libre) continue;
        std::error_code ec;
        std::filesystem::rename(ruta, destino, ec);
        if (ec) return false;
        for (const char* sufijo : acompanantes) {
            if (existe(ruta + sufijo)) std::filesystem::rename(ruta + sufijo, destino + sufijo, ec);
        }
        blanquearClaves(destino);
        return true;
    }
    return false;
}

// Opens the file and makes sure it is a database SQLite can read; answers SQLite's status.
int abrirArchivo(const std::string& ruta, sqlite3** db) {
    int rc = sqlite3_open_v2(ruta.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Another process holding the file (a second copy of the app finishing its work) lets go soon:
    // wait for it a short, bounded time rather than treat the kept sign-in as missing.
    if (rc == SQLITE_OK) sqlite3_busy_timeout(*db, kEsperaBloqueoMs);
    // secure_delete: text overwritten or dropped (a password moved out of LOGIN) is zeroed in the
    // file instead of lingering in free space. Reading the schema is what finds a damaged file.
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(*db, "PRAGMA secure_delete = ON; SELECT count(*) FROM sqlite_master",
                          nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(*db);
        *db = nullptr;
    }
    return rc;
}

struct FinalizarSentencia {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Sentencia = std::unique_ptr<sqlite3_stmt, FinalizarSentencia>;

// Prepares the statement and binds every value as text, in order. The number of values must be
// the number of parameters: a mismatch is refused rather than leaving a parameter NULL.
int preparar(const std::string& sql, const Valores& valores, Sentencia& sentencia) {
    sqlite3* db = conexion().db;
    if (!db) return SQLITE_MISUSE;
    sqlite3_stmt* crudo = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &crudo, nullptr);
    sentencia.reset(crudo);
    if (rc != SQLITE_OK) return rc;
    const int parametros = sqlite3_bind_parameter_count(crudo);
    if (parametros != static_cast<int>(valores.size())) return SQLITE_RANGE;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        rc = sqlite3_bind_text64(crudo, static_cast<int>(i + 1), valores[i].data(),
                                 valores[i].size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

std::string textoDeColumna(sqlite3_stmt* s, int columna) {
    const auto* texto = sqlite3_column_text(s, columna);
    if (!texto) return {};
    return std::string(reinterpret_cast<const char*>(texto),
                       static_cast<std::size_t>(sqlite3_column_bytes(s, columna)));
}

}  // namespace

int abrirConexion() {
    auto& c = conexion();
    if (c.niveles > 0) return ++c.niveles;
    const std::string ruta = rutaDelAlmacen();
    if (c.danado || esInservible(ruta)) {
        c.danado = false;
        apartarArchivo(ruta);
    }
    int rc = abrirArchivo(ruta, &c.db);
    if (esArchivoDanado(rc, ruta) && apartarArchivo(ruta)) rc = abrirArchivo(ruta, &c.db);
    if (rc != SQLITE_OK) return 0;
    c.niveles = 1;
    return 1;
}

void cerrarConexion() {
    auto& c = conexion();
    if (c.niveles == 0) return;
    if (--c.niveles > 0) return;
    sqlite3_close_v2(c.db);
    c.db = nullptr;
}

Apertura::Apertura() : abierta_(filesqlite::Abrir_DB()) {}

Apertura::~Apertura() {
    if (abierta_) filesqlite::Cerrar_DB();
}

bool ejecutar(Operacion, const std::string& sql, const Valores& valores) {
    Sentencia sentencia;
    int rc = preparar(sql, valores, sentencia);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(sentencia.get())) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) return true;
    notarEstado(rc);
    return false;
}

std::optional<Filas> consultar(Operacion, const std::string& sql, const Valores& valores) {
    Sentencia sentencia;
    int rc = preparar(sql, valores, sentencia);
    Filas filas;
    if (rc == SQLITE_OK) {
        sqlite3_stmt* s = sentencia.get();
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            Registro fila;
            const int columnas = sqlite3_column_count(s);
            for (int i = 0; i < columnas; ++i) {
                fila.columnas[sqlite3_column_name(s, i)] = textoDeColumna(s, i);
            }
            filas.push_back(std::move(fila));
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc == SQLITE_OK) return filas;
    notarEstado(rc);
    return std::nullopt;
}

}  // namespace filesqlite::detalle
