/*
 * Wraps SQLite's C calls so that failures become DatabaseError and handles are released by
 * destructors. Database owns the connection, and the Statements and Transactions made from it must
 * end before it does. A Statement is bound, stepped and read row by row, then reset before it is
 * bound again.
 */
#include "backend/store/database.h"

namespace obrix::backend::store {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed, so the view need not end in a zero byte. Only the first statement in
    // the text is compiled; scripts go through exec().
    int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    if (rc != SQLITE_OK) throw DatabaseError(std::string("prepare: ") + sqlite3_errmsg(db_));
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone by the time
    // step() runs.
    if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        throw DatabaseError(std::string("bind: ") + sqlite3_errmsg(db_));
    return *this;
}

Statement& Statement::bind(int index, int64_t number) {
    if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK)
        throw DatabaseError(std::string("bind: ") + sqlite3_errmsg(db_));
    return *this;
}

Statement& Statement::bind(int index, double number) {
    if (sqlite3_bind_double(statement_, index, number) != SQLITE_OK)
        throw DatabaseError(std::string("bind: ") + sqlite3_errmsg(db_));
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (sqlite3_bind_null(statement_, index) != SQLITE_OK)
        throw DatabaseError(std::string("bind: ") + sqlite3_errmsg(db_));
    return *this;
}

bool Statement::step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw DatabaseError(std::string("step: ") + sqlite3_errmsg(db_));
}

void Statement::reset() {
    sqlite3_reset(statement_);
    // A reset alone keeps the old values; clearing makes a parameter that is not bound again NULL.
    sqlite3_clear_bindings(statement_);
}

std::string Statement::text(int column) const {
    const unsigned char* value = sqlite3_column_text(statement_, column);
    if (!value) return {};
    // The size is asked for after sqlite3_column_text, which may convert the value and so change
    // its length.
    return std::string(reinterpret_cast<const char*>(value), static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::real(int column) const { return sqlite3_column_double(statement_, column); }

bool Statement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

Database::Database(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite can return a handle even when opening fails: read the message from it first, then
        // close it.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw DatabaseError("open " + path + ": " + message);
    }
    sqlite3_busy_timeout(db_, 2000);
    // SQLite keeps this setting per connection, so it is set at each open.
    exec("PRAGMA foreign_keys = ON");
}

Database::~Database() { sqlite3_close(db_); }

void Database::exec(std::string_view sql) {
    char* error = nullptr;
    // sqlite3_exec needs a zero-terminated string, which a view does not promise.
    std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw DatabaseError("exec: " + message);
    }
}

int64_t Database::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::changes() const { return sqlite3_changes(db_); }

Transaction::Transaction(Database& db) : db_(db) { db_.exec("BEGIN"); }

Transaction::~Transaction() {
    if (!done_) {
        // An exception leaving a destructor would end the program, so a failed rollback is
        // swallowed.
        try {
            db_.exec("ROLLBACK");
        } catch (const DatabaseError&) {
        }
    }
}

void Transaction::commit() {
    db_.exec("COMMIT");
    // Reached only if COMMIT succeeded; otherwise the destructor rolls back.
    done_ = true;
}

}  // namespace obrix::backend::store
