/*
 * Stores the picked days in SQLite, with a short-lived Archivo per operation. The public functions
 * differ in their SQL and pass the values to ejecutar, which binds them, steps through the rows
 * and finalises the statement. Readers collect rows through a callback; a failure to open or
 * prepare leaves them with their empty defaults. The table has to be created before days can be
 * stored.
 */
#include "Calendario/Persistencia/calendario_bd.h"

#include <sqlite3.h>

#include <functional>

#include "motor/files/paths.h"
#include "motor/log/log.h"

namespace calendario_bd {
namespace {

// One opening of the file for one statement; the file is closed when it goes.
class Archivo {
public:
    // Creates the file when it is absent. After a failed opening db_ is null, and ejecutar does
    // nothing.
    Archivo() {
        const std::string ruta = motor::files::pathFor("Calendario.db", motor::Directory::Documents);
        if (sqlite3_open_v2(ruta.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            motor::log::event("calendario_bd", "open-failed", 0);
            // SQLite usually hands out a handle even when opening fails, and it has to be closed
            // all the same.
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    // Closing a null handle is a harmless no-op in SQLite, so a failed opening needs no case of
    // its own.
    ~Archivo() { sqlite3_close(db_); }
    // A copy would close the same handle a second time.
    Archivo(const Archivo&) = delete;
    Archivo& operator=(const Archivo&) = delete;

    // Runs one statement with the whole numbers bound in order; each result row goes to `fila`.
    void ejecutar(const char* sql, const std::vector<int>& valores,
                  const std::function<void(sqlite3_stmt*)>& fila = {}) {
        if (!db_) return;
        sqlite3_stmt* st = nullptr;
        // Preparing fails when the table does not exist, so a read then ends without rows and
        // without a log entry.
        if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return;
        }
        // SQLite numbers parameters from 1: valores[0] goes to ?1.
        for (size_t i = 0; i < valores.size(); ++i) sqlite3_bind_int(st, static_cast<int>(i + 1), valores[i]);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            if (fila) fila(st);
        // The loop ends on the first result that is not a row; one other than SQLITE_DONE means
        // the statement failed partway, and rows already passed to fila stay with the caller.
        if (rc != SQLITE_DONE) motor::log::event("calendario_bd", "statement-failed", rc);
        // Must come before the destructor: sqlite3_close refuses to close a connection that still
        // has an open statement.
        sqlite3_finalize(st);
    }

private:
    sqlite3* db_ = nullptr;
};

// Reads by position, so the SELECTs that use it must list day, month, year, tipo in this order.
Dia leerDia(sqlite3_stmt* st) {
    return {sqlite3_column_int(st, 0), sqlite3_column_int(st, 1), sqlite3_column_int(st, 2), sqlite3_column_int(st, 3)};
}

}  // namespace

// Can be repeated at each drawing of a calendar, since an existing table and its rows are kept.
// The temporary Archivo lives to the end of the statement, which is when the file is closed.
void crear_tabla_seleccionado() {
    Archivo().ejecutar(
        "CREATE TABLE IF NOT EXISTS dia_seleccionado (day INTEGER, month INTEGER, year INTEGER, tipo INTEGER)", {});
}

void insertar_dia_seleccionado(int day, int month, int year, int tipo) {
    Archivo().ejecutar("INSERT INTO dia_seleccionado (day, month, year, tipo) VALUES (?1, ?2, ?3, ?4)",
                       {day, month, year, tipo});
}

void eliminar_dia_seleccionado(int day, int month, int year, int tipo) {
    // Removes duplicates of the day as well, since it matches by value and not by row.
    Archivo().ejecutar("DELETE FROM dia_seleccionado WHERE day = ?1 AND month = ?2 AND year = ?3 AND tipo = ?4",
                       {day, month, year, tipo});
}

// Covers both kinds, the month grid's and the week strip's.
void eliminar_todos_dias() { Archivo().ejecutar("DELETE FROM dia_seleccionado", {}); }

void eliminar_tabla_seleccionado() { Archivo().ejecutar("DROP TABLE IF EXISTS dia_seleccionado", {}); }

Dias ver_dias_seleccionados(int tipo) {
    Dias d;
    // Ordering by rowid returns the days in the order they were inserted.
    Archivo().ejecutar("SELECT day, month, year, tipo FROM dia_seleccionado WHERE tipo = ?1 ORDER BY rowid", {tipo},
                       [&](sqlite3_stmt* st) { d.dias.push_back(leerDia(st)); });
    d.tam = static_cast<int>(d.dias.size());
    return d;
}

Dia ver_dia_seleccionado(int day, int month, int year, int tipo) {
    // Each matching row overwrites the one before, which leaves the last; without a match the
    // zeros from the defaults remain.
    Dia ultimo;
    Archivo().ejecutar(
        "SELECT day, month, year, tipo FROM dia_seleccionado WHERE day = ?1 AND month = ?2 AND year = ?3 AND tipo = ?4 "
        "ORDER BY rowid",
        {day, month, year, tipo}, [&](sqlite3_stmt* st) { ultimo = leerDia(st); });
    return ultimo;
}

bool tablaExiste() {
    bool existe = false;
    Archivo().ejecutar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'dia_seleccionado'", {},
                       [&](sqlite3_stmt*) { existe = true; });
    return existe;
}

motor::Json comoJson(const Dias& dias) {
    motor::Json lista = motor::Json::array();
    for (const Dia& d : dias.dias)
        lista.push_back({{"day", d.day}, {"month", d.month}, {"year", d.year}, {"tipo", d.tipo}});
    return {{"dias", lista}, {"tam", dias.tam}};
}

}  // namespace calendario_bd
