// What the phone kept, damaged in each way a device can damage it (a store that is no database, a
// link to nothing, a table that is something else, a password of the older format, rows of the
// wrong kinds, pictures that are no pictures): the app starts, sets aside or makes anew what it
// cannot use, the worker signs in, and the next start signs them in again by itself.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Folder that all damage is done in and that everythingKept searches; on a new launch it may not
// exist yet, so the helpers and cases that write here create it first.
std::string documents(const Launch& phone) { return phone.dataDir + "/documents"; }
std::string storePath(const Launch& phone) { return documents(phone) + "/ObrixT.db"; }

// Replaces the whole file: truncation keeps the tail of a longer earlier version from surviving,
// and binary mode keeps the bytes exact. The parent folder is made first because an output stream
// creates files but not folders.
void writeBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// SQL run on the store file as another program would.
void sql(const Launch& phone, const std::string& statements) {
    fs::create_directories(documents(phone));
    sqlite3* db = nullptr;
    // ASSERT leaves only this helper, not the test that called it; the test asks HasFatalFailure
    // afterwards.
    ASSERT_EQ(sqlite3_open(storePath(phone).c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    // EXPECT rather than ASSERT, so a refused statement still reaches the free and the close
    // below. The message stays null on success, which both the conditional and sqlite3_free
    // accept.
    EXPECT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// Everything under the phone's documents folder, read as bytes.
std::string everythingKept(const Launch& phone) {
    std::string all;
    std::error_code ec;
    // With an error code, a missing folder gives an empty walk instead of an exception. Only
    // regular files are read: opening the pipe case's FIFO would block for want of a writer. The
    // walk takes in every file name, so a damaged store set aside in this folder is searched as
    // well.
    for (const auto& e : fs::recursive_directory_iterator(documents(phone), ec))
        if (e.is_regular_file(ec)) all += readBytes(e.path().string());
    return all;
}

// Long and distinctive, so finding it in raw bytes means that the password itself was kept. SQLite
// stores such short text unchanged, which is why a plain byte search can find it.
const std::string kOldPassword = "clave-antigua-en-claro-2019";

struct Damage {
    // Serves as the test's name too, so it must stay distinct from the others after asTestName;
    // the word "photo" in it also keeps the case off the keyring.
    const char* what;
    std::function<void(const Launch&)> apply;
};

// The position in this list is the test parameter. A new entry becomes a new test without further
// registration.
const std::vector<Damage>& damages() {
    static const std::vector<Damage> all = {
        // The store itself.
        {"garbage bytes", [](const Launch& p) { writeBytes(storePath(p), std::string(5000, '\x5a')); }},
        {"a database header and garbage",
         [](const Launch& p) { writeBytes(storePath(p), std::string("SQLite format 3\0", 16) + std::string(8000, '\xee')); }},
        {"an empty file", [](const Launch& p) { writeBytes(storePath(p), ""); }},
        {"cut after its header",
         [](const Launch& p) {
             sql(p, "CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, CLAVE VARCHAR(200));"
                    "CREATE TABLE OTRA (x); INSERT INTO OTRA VALUES (zeroblob(20000));");
             // The 20000-byte blob spreads the store over several pages. Keeping 1500 bytes leaves
             // the 100-byte header but less than one page of the usual 4096 bytes.
             writeBytes(storePath(p), readBytes(storePath(p)).substr(0, 1500));
         }},
        {"a folder in its place", [](const Launch& p) { fs::create_directories(storePath(p)); }},
        {"a link to nothing",
         [](const Launch& p) {
             fs::create_directories(documents(p));
             // The folder "gone" is never created, so SQLite cannot follow the link to make a new
             // database there either.
             fs::create_symlink(documents(p) + "/gone/ObrixT.db", storePath(p));
         }},
        {"a link to a device",
         [](const Launch& p) {
             fs::create_directories(documents(p));
             // Reads end at once and writes vanish, so the path opens like an empty file yet keeps
             // nothing.
             fs::create_symlink("/dev/null", storePath(p));
         }},
        {"a pipe",
         [](const Launch& p) {
             fs::create_directories(documents(p));
             // A plain open for reading would wait here until some process opened the pipe for
             // writing.
             ASSERT_EQ(::mkfifo(storePath(p).c_str(), 0600), 0);
         }},
        {"a garbage journal beside it",
         [](const Launch& p) {
             sql(p, "CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, CLAVE VARCHAR(200))");
             // SQLite looks for a rollback journal under exactly this name. It is written after
             // sql() has closed the store, so no commit of that connection can remove it.
             writeBytes(storePath(p) + "-journal", std::string(3000, '\x33'));
         }},
        // Its tables.
        {"LOGIN is a view", [](const Launch& p) { sql(p, "CREATE VIEW LOGIN AS SELECT 'x' AS CORREO_ELECTRONICO, 'y' AS CLAVE"); }},
        {"LOGIN is an index", [](const Launch& p) { sql(p, "CREATE TABLE OTRA (a); CREATE INDEX LOGIN ON OTRA (a)"); }},
        {"LOGIN of other columns", [](const Launch& p) { sql(p, "CREATE TABLE LOGIN (a, b, c); INSERT INTO LOGIN VALUES (1, 2, 3)"); }},
        {"DATOS_PERSONA is a view", [](const Launch& p) { sql(p, "CREATE VIEW DATOS_PERSONA AS SELECT 1 AS CODIGO_PERSONA"); }},
        {"DATOS_PERSONA of other columns",
         [](const Launch& p) { sql(p, "CREATE TABLE DATOS_PERSONA (x); INSERT INTO DATOS_PERSONA VALUES (x'00ff')"); }},
        {"a worker row of the wrong kinds",
         [](const Launch& p) {
             // SQLite keeps a value that its column type cannot convert: 'rol' and 'mucho' stay
             // text in integer columns and x'00' stays a BLOB. Only the INTEGER PRIMARY KEY
             // insists on an integer, hence -1.
             sql(p, "CREATE TABLE DATOS_PERSONA (CODIGO_PERSONA INTEGER PRIMARY KEY, CODIGO_ROL INTEGER, ESTADO VARCHAR(100), "
                    "PRIMER_NOMBRE VARCHAR(100), PRECIO_HORA INT);"
                    "INSERT INTO DATOS_PERSONA VALUES (-1, 'rol', x'00', NULL, 'mucho')");
         }},
        {"a kept shift of the wrong kinds",
         [](const Launch& p) {
             // INT PRIMARY KEY, unlike INTEGER PRIMARY KEY, is no alias of the row id, so it
             // accepts 'x'. Spelled INTEGER, the insert itself would fail.
             sql(p, "CREATE TABLE DATOS_SERVICIO (CODIGO_SERVICIO INT PRIMARY KEY, FECHA_SERVICIO VARCHAR(200));"
                    "INSERT INTO DATOS_SERVICIO VALUES ('x', x'ffff'); CREATE TABLE TAREAS_SERVICIO (a);");
         }},
        {"a notification count that is text",
         [](const Launch& p) {
             sql(p, "CREATE TABLE CUENTA_NOTIFICACIONES (CODIGO_PERSONA INTEGER PRIMARY KEY, CANTIDAD_NOTIFICACIONES INTEGER);"
                    "INSERT INTO CUENTA_NOTIFICACIONES VALUES (102, 'muchas')");
         }},
        {"a trigger refusing every change",
         [](const Launch& p) {
             // The table is empty, so no UPDATE has a row to fire on; the INSERT trigger is what
             // blocks saving a login. Neither trigger stops the table from being dropped.
             sql(p, "CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, CLAVE VARCHAR(200));"
                    "CREATE TRIGGER no_cambia BEFORE UPDATE ON LOGIN BEGIN SELECT RAISE(ABORT, 'no'); END;"
                    "CREATE TRIGGER no_entra BEFORE INSERT ON LOGIN BEGIN SELECT RAISE(ABORT, 'no'); END;");
         }},
        // The older format: the password in the clear, in forms that resist being emptied.
        {"an older password, the e-mail a BLOB",
         [](const Launch& p) {
             // A BLOB never equals text in SQLite, even with the same bytes, so an UPDATE that
             // looks the row up by its e-mail as text misses it and the password remains.
             sql(p, "CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, CLAVE VARCHAR(200));"
                    "INSERT INTO LOGIN VALUES (CAST('otra@correo.example' AS BLOB), '" + kOldPassword + "')");
         }},
        {"an older password behind a trigger",
         [](const Launch& p) {
             // Any UPDATE that would blank CLAVE is aborted, while deleting the row or dropping
             // the table still works.
             sql(p, "CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, CLAVE VARCHAR(200));"
                    "INSERT INTO LOGIN VALUES ('otra@correo.example', '" + kOldPassword + "');"
                    "CREATE TRIGGER guarda BEFORE UPDATE ON LOGIN BEGIN SELECT RAISE(ABORT, 'no'); END;");
         }},
        {"an older password in a damaged file",
         [](const Launch& p) {
             sql(p, "PRAGMA page_size = 1024; CREATE TABLE LOGIN (CORREO_ELECTRONICO VARCHAR(200) PRIMARY KEY, "
                    "CLAVE VARCHAR(200)); INSERT INTO LOGIN VALUES ('otra@correo.example', '" + kOldPassword + "');"
                    "CREATE TABLE DATOS_PERSONA (CODIGO_PERSONA INTEGER PRIMARY KEY, CODIGO_ROL INTEGER, "
                    "ESTADO VARCHAR(100), PRIMER_NOMBRE VARCHAR(100));"
                    "INSERT INTO DATOS_PERSONA VALUES (102, 202, 'A', 'Vieja')");
             // Pages follow creation order: schema, LOGIN, the index of its text key, then
             // DATOS_PERSONA. Of 4096 bytes, 3072 to 4095 are overwritten, so the password's page
             // stays intact beside an unreadable table.
             std::string bytes = readBytes(storePath(p));
             // The last page, the worker row's, turns to garbage.
             for (std::size_t i = bytes.size() - 1024; i < bytes.size(); ++i) bytes[i] = '\xee';
             writeBytes(storePath(p), bytes);
         }},
        // The pictures kept beside it.
        {"the worker's photo empty", [](const Launch& p) { writeBytes(documents(p) + "/Foto102.jpg", ""); }},
        {"the worker's photo garbage", [](const Launch& p) { writeBytes(documents(p) + "/Foto102.jpg", std::string(4000, '\x7f')); }},
        {"the worker's photo cut short",
         [](const Launch& p) {
             // The explicit length of 14 is needed because the bytes include zeros; without it the
             // string would end after the first four.
             writeBytes(documents(p) + "/Foto102.jpg", std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00", 14));
         }},
        {"the worker's photo a PNG that lies",
         [](const Launch& p) {
             writeBytes(documents(p) + "/Foto102.jpg",
                        std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x7f\xff\xff\xff\x7f\xff\xff\xff\x08\x06", 26));
         }},
        {"the worker's photo a folder", [](const Launch& p) { fs::create_directories(documents(p) + "/Foto102.jpg"); }},
    };
    return all;
}

class DamagedStore : public EndToEndTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DamagedStore, TheAppStartsMendsWhatItCannotUseAndKeepsTheNextSignIn) {
    const Damage& damage = damages()[GetParam()];
    // The pictures have nothing to do with the kept login: those cases stay off the keyring.
    const bool keyring = keyringAvailable() && std::string(damage.what).find("photo") == std::string::npos;
    const Launch phone = launch(keyring);
    damage.apply(phone);
    // A fatal failure inside the damage helpers returned only from them, so the test has to stop
    // here itself rather than start the app on a half-prepared phone.
    if (HasFatalFailure()) return;

    {
        // The enclosing block ends this session before a second one opens the same data folder.
        auto app = start(phone);
        ASSERT_TRUE(reachSignIn(*app)) << app->stderrTail();
        ASSERT_TRUE(typeLogin(*app, kAndres));
        ASSERT_TRUE(app->waitUntil([&] { return app->shows(kAndres.name); })) << app->stderrTail();
        // Three more seconds of app time, so that errors raised after the name appears are counted
        // too.
        app->advance(3000);
        EXPECT_EQ(app->containedErrors(), Json::array());
        EXPECT_EQ(quit(*app), 0);
    }
    // Searched after the app has quit, when it can no longer change the files. Cases that never
    // planted the old password pass this trivially.
    EXPECT_EQ(everythingKept(phone).find(kOldPassword), std::string::npos) << "a password stayed in the clear";
    if (!keyring) return;  // without the private keyring no login outlives the process

    // The next start signs the worker in by itself.
    backend.clearLog();
    // The log was emptied just before, so the request counts below belong to this start alone.
    auto app = start(phone);
    ASSERT_TRUE(app->advanceUntil([&] { return app->shows(kAndres.name); })) << app->stderrTail();
    EXPECT_FALSE(onSignIn(*app));
    // Together with the next check this pins down the automatic sign-in: no request to the first
    // route and exactly one answered on the second.
    EXPECT_TRUE(backend.requests("Login/ConsultarLoginVidizuv").empty());
    EXPECT_EQ(backend.answered("Login/IniciarSesion"), 1);
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
    // The second start opened the store again, so the search is repeated on what it left behind.
    EXPECT_EQ(everythingKept(phone).find(kOldPassword), std::string::npos);
}

// Range excludes its end, so the last index is size() - 1 and damages()[kind.param] stays within
// the list.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, ::testing::Range<std::size_t>(0, damages().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& kind) { return asTestName(damages()[kind.param].what); });

}  // namespace
}  // namespace e2e
