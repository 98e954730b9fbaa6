#pragma once
// A thin wrapper over one SQLite connection. Every value that comes from a request is bound as
// a parameter, never spliced into SQL text. SQLite failures throw DatabaseError; the request
// dispatcher turns them into a server error for that request only.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace obrix::backend::store {

class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as in SQLite.
    Statement& bind(int index, std::string_view text);
    Statement& bind(int index, const char* text) { return bind(index, std::string_view(text)); }
    Statement& bind(int index, int64_t number);
    Statement& bind(int index, int number) { return bind(index, static_cast<int64_t>(number)); }
    Statement& bind(int index, double number);
    Statement& bindNull(int index);

    // Advances to the next row; false when there are no more (or the statement has run).
    bool step();
    void reset();

    // Columns are numbered from 0.
    std::string text(int column) const;
    int64_t integer(int column) const;
    double real(int column) const;
    bool isNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class Database {
public:
    // Opens or creates the file; throws DatabaseError when it cannot.
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void exec(std::string_view sql);
    Statement prepare(std::string_view sql) { return Statement(db_, sql); }
    int64_t lastInsertId() const;
    int changes() const;

    // One connection serves every request thread; a handler holds this for its whole run.
    std::mutex& mutex() { return mutex_; }

private:
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

// Runs the statements between BEGIN and COMMIT, rolling back when one throws.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();

private:
    Database& db_;
    bool done_ = false;
};

}  // namespace obrix::backend::store
