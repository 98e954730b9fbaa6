#pragma once
// End-to-end sessions: the built app binary in its automation mode, driven through its JSON-line
// protocol the way an outside runner drives it, against the real demo back end started in this
// process on loopback. The app's own timers run on its manual clock (moved only by `advance`);
// network replies arrive on real time, so waiting for them is a bounded poll with `wait`, which
// leaves the app's clock where it is and lets a test check the app's delays to the millisecond.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <QFile>
#include <cctype>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/admin/request_log.h"
#include "tests/support/demo_backend.h"
#include "tests/support/environment.h"

namespace e2e {

using Json = nlohmann::json;

inline const QString& appBinary() {
    static const QString path = QStringLiteral(OBRIX_BINARY_DIR "/app/obrix");
    return path;
}

// The private keyring that scripts/with-session.sh starts; the only place a login survives the
// app's process in automation.
inline bool keyringAvailable() { return qEnvironmentVariableIsSet("OBRIX_TEST_KEYRING"); }

// A loopback port where nothing listens: the reachability probe of an offline phone.
inline int closedPort() {
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost, 0)) return 9;  // discard port, closed on loopback
    const int port = listener.serverPort();
    listener.close();
    return port;
}

// The demo back end with what the tests ask of it beside the app: its request log, its admin
// calls, and the worker's own routes (as another phone of the same worker would send them).
class Backend {
public:
    Backend() : client_("127.0.0.1", demo_.server().port()) {
        client_.set_connection_timeout(5);
        client_.set_read_timeout(10);
    }

    std::string baseUrl() { return demo_.server().baseUrl(); }
    // The back end's data folder (its store and the files uploaded to it).
    std::string dataDir() { return QFileInfo(QString::fromStdString(demo_.server().databasePath())).absolutePath().toStdString(); }
    int port() { return demo_.server().port(); }

    std::vector<obrix::backend::admin::LoggedRequest> requests(const std::string& route = "") {
        std::vector<obrix::backend::admin::LoggedRequest> matching;
        for (auto& entry : demo_.server().requestLog().entries())
            if (route.empty() || entry.route == route) matching.push_back(std::move(entry));
        return matching;
    }
    // How many requests of the route have been answered.
    int answered(const std::string& route) {
        int n = 0;
        for (const auto& entry : requests(route)) n += entry.status != 0 ? 1 : 0;
        return n;
    }
    void clearLog() { demo_.server().requestLog().clear(); }
    // Every request received has been answered (or dropped by an injected fault).
    bool idle() {
        for (const auto& entry : demo_.server().requestLog().entries())
            if (entry.status == 0 && entry.fault.empty()) return false;
        return true;
    }

    Json admin(const std::string& path, const Json& body) {
        auto result = client_.Post(path.c_str(), body.dump(), "application/json");
        if (!result) return Json{{"error", "no reply from " + path}};
        return Json::parse(result->body, nullptr, false);
    }
    Json adminGet(const std::string& path) {
        auto result = client_.Get(path.c_str());
        if (!result) return Json{{"error", "no reply from " + path}};
        return Json::parse(result->body, nullptr, false);
    }

    // A controller route with Base64 values, sent the way the app sends it.
    Json call(const std::string& route, const std::vector<std::pair<std::string, std::string>>& fields) {
        std::string body = "QUERY=" + route;
        for (const auto& [name, value] : fields)
            body += "&" + name + "=" + QByteArray::fromStdString(value).toBase64().toStdString();
        auto result = client_.Post((demo_.server().basePath() + "/index.php").c_str(), body,
                                   "application/x-www-form-urlencoded");
        if (!result) return Json{{"error", "no reply for " + route}};
        return Json::parse(result->body, nullptr, false);
    }

    // The worker resets the password through the recovery on another phone: the password the
    // app keeps is then refused. True when the server took the new password.
    bool changePassword(const std::string& email, const std::string& document, const std::string& newPassword) {
        const Json asked = call("Login/RestaurarClave", {{"user", email}, {"documento", document}, {"tipo_rol", "2"}});
        if (asked.value("flag", false) != true) return false;
        const std::string person = std::to_string(asked.value("I_CODIGO_PERSONA", 0));
        const Json code = adminGet("/admin/recovery-code?persona=" + person);
        if (!code.contains("codigo")) return false;
        const Json changed = call("Login/UpdateClaveCambio", {{"codigoPersona", person},
                                                              {"password", newPassword},
                                                              {"IMEI", "otro-telefono"},
                                                              {"codigoValidacion", code["codigo"].get<std::string>()}});
        return changed.value("flag", false) == true;
    }

private:
    obrix_test::DemoBackend demo_;
    httplib::Client client_;
};

struct Launch {
    std::string dataDir;  // the app's data folder (the same one for a second start of the phone)
    std::string baseUrl;
    int probePort = 0;
    bool keyring = false;  // keep secrets in the private test keyring (when one runs)
    std::string profile = "phone";
    std::string start = "2026-03-10T09:30";  // the device's date and time when the app starts
    std::vector<std::string> sets = {};  // further settings, "name=value" each
    std::vector<std::string> extraArgs = {};  // further options of the app binary
};

// One run of the app binary.
class AppSession {
public:
    explicit AppSession(const Launch& launch) : launch_(launch) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Sessions that do not ask for the keyring stay off the one keyring all test programs
        // share, so a sign-out in one never takes the password another one relies on.
        if (!launch_.keyring) env.remove(QStringLiteral("OBRIX_TEST_KEYRING"));
        process_.setProcessEnvironment(env);
        process_.setProgram(appBinary());
        process_.setArguments({QStringLiteral("--automation"), QStringLiteral("--clock"), QStringLiteral("manual"),
                               QStringLiteral("--start"), QString::fromStdString(launch_.start),
                               QStringLiteral("--profile"), QString::fromStdString(launch_.profile),
                               QStringLiteral("--data"), QString::fromStdString(launch_.dataDir),
                               QStringLiteral("--set"), QString::fromStdString("server.base=" + launch_.baseUrl),
                               QStringLiteral("--set"), QStringLiteral("probe.host=127.0.0.1"),
                               QStringLiteral("--set"), QStringLiteral("probe.port=%1").arg(launch_.probePort)});
        QStringList arguments = process_.arguments();
        for (const auto& set : launch_.sets) arguments << QStringLiteral("--set") << QString::fromStdString(set);
        for (const auto& extra : launch_.extraArgs) arguments << QString::fromStdString(extra);
        process_.setArguments(arguments);
        // Logs and Qt's messages, kept for a look when a case fails.
        process_.setStandardErrorFile(QString::fromStdString(launch_.dataDir + "-stderr.log"), QIODevice::Append);
        process_.start();
        started_ = process_.waitForStarted(10000);
    }

    ~AppSession() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    bool started() const { return started_; }
    qint64 pid() const { return process_.processId(); }
    const std::string& dataDir() const { return launch_.dataDir; }

    // One command out, its answer back; null when the app answers nothing within 30 s.
    Json send(const Json& command) { return sendWithin(command, 30000); }
    // The same, with the time the app is given to answer.
    Json sendWithin(const Json& command, int answerMs) {
        process_.write((command.dump() + "\n").c_str());
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(answerMs)) return nullptr;
        }
        Json answer = Json::parse(process_.readLine().trimmed().toStdString(), nullptr, false);
        if (answer.is_discarded()) return nullptr;
        return answer;
    }
    // A command whose refusal fails the case.
    Json must(const Json& command) {
        Json answer = send(command);
        EXPECT_EQ(answer.value("ok", false), true) << command.dump() << " -> " << answer.dump();
        return answer;
    }

    // ---- time ----
    Json clock() { return send({{"cmd", "clock"}})["clock"]; }
    double now() { return clock().value("nowMs", -1.0); }
    int pendingTimers() { return clock().value("pendingTimers", -1); }
    void advance(double ms) { must({{"cmd", "advance"}, {"ms", ms}}); }
    void wait(double ms) { must({{"cmd", "wait"}, {"ms", ms}}); }

    // Real time only (the app's clock stays): for replies and whatever they start at once.
    bool waitUntil(const std::function<bool()>& done, int realMs = 15000) {
        for (int waited = 0; waited <= realMs; waited += 10) {
            if (done()) return true;
            wait(10);
        }
        return done();
    }
    // Both clocks move: for a road whose timings the case does not check.
    bool advanceUntil(const std::function<bool()>& done, double stepMs = 250, double clockMs = 20000) {
        for (double moved = 0; moved <= clockMs; moved += stepMs) {
            if (waitUntil(done, 100)) return true;
            advance(stepMs);
        }
        return done();
    }
    // The app has scheduled what it does next: `count` timers are waiting on its clock.
    bool waitForTimers(int count) {
        return waitUntil([&] { return pendingTimers() >= count; });
    }

    // Requests the app has sent whose replies its handlers have not had yet (a reply the back
    // end has sent may still be on its way in or being read).
    int postsInFlight() { return send({{"cmd", "requests"}}).value("inFlight", -1); }
    // Look-ups of an address on the geocoding service whose answer has not arrived.
    int geocodingsInFlight() { return send({{"cmd", "geocoder"}}).value("inFlight", -1); }

    // ---- the screen ----
    std::optional<Json> find(const Json& query) {
        Json command = query;
        command["cmd"] = "find";
        Json answer = send(command);
        if (answer.value("ok", false) != true) return std::nullopt;
        return answer;
    }
    bool shows(const std::string& text) { return find({{"text", text}}).has_value(); }
    bool showsId(const std::string& id) { return find({{"id", id}}).has_value(); }
    // Drawn somewhere, also scrolled out of its scroll view's window or off the screen.
    bool holds(const std::string& text) { return find({{"text", text}, {"anywhere", true}}).has_value(); }
    bool showsPiece(const std::string& piece) { return find({{"contains", piece}}).has_value(); }
    Json dump() { return send({{"cmd", "dump"}}); }
    bool tapText(const std::string& text) { return send({{"cmd", "tap"}, {"text", text}}).value("ok", false); }
    bool tapId(const std::string& id) { return send({{"cmd", "tap"}, {"id", id}}).value("ok", false); }

    // Into a drawn field, named as `find` names objects (its placeholder, say): a tap opens its
    // native field, the text goes in key by key, a tap on the blocker at the top of the screen
    // ends the editing. `replace` empties the field first (else the text goes after what it held).
    bool typeInto(const Json& field, const std::string& text, bool replace = false) {
        Json tap = field;
        tap["cmd"] = "tap";
        if (!send(tap).value("ok", false)) return false;
        if (replace && !send({{"cmd", "clearText"}}).value("ok", false)) return false;
        const Json typed = text.empty() && replace ? Json{{"ok", true}} : send({{"cmd", "type"}, {"text", text}});
        EXPECT_EQ(typed.value("ok", false), true) << typed.dump();
        const Json closed = send({{"cmd", "tap"}, {"x", 384}, {"y", 20}});
        return typed.value("ok", false) && closed.value("ok", false);
    }

    // The text of the object named `id`: "(absent)" when there is none, "(no text)" when it holds none.
    std::string textOf(const std::string& id) {
        auto f = find({{"id", id}});
        return f ? (*f)["object"].value("text", std::string("(no text)")) : std::string("(absent)");
    }
    // Moves a scroll view's content to a position (0 is the top, more negative is further down).
    bool scrollTo(const std::string& scroll, double position) {
        return send({{"cmd", "scroll"}, {"id", scroll}, {"position", position}}).value("ok", false);
    }
    // Scrolls the view down until the object shows, and a little further so it shows whole (or,
    // for one near the top that would go out of view again, back to where it showed).
    bool reveal(const std::string& scroll, const std::string& id) {
        for (double position = 0; position >= -3000; position -= 150) {
            if (!scrollTo(scroll, position)) return false;
            if (!showsId(id)) continue;
            if (scrollTo(scroll, position - 250) && showsId(id)) return true;
            return scrollTo(scroll, position) && showsId(id);
        }
        return false;
    }

    // ---- alerts ----
    std::vector<Json> alerts() {
        const Json answer = send({{"cmd", "alerts"}});
        std::vector<Json> pending;
        for (const auto& alert : answer.value("alerts", Json::array())) pending.push_back(alert);
        return pending;
    }
    // The message of the alert showing, or "" when none shows.
    std::string alertMessage() {
        const auto pending = alerts();
        return pending.empty() ? std::string() : pending.front().value("message", std::string());
    }
    bool pressAlert(const std::string& label) {
        return send({{"cmd", "pressAlert"}, {"label", label}}).value("ok", false);
    }

    // ---- outside the app ----
    std::vector<std::string> openedUrls() {
        const Json answer = send({{"cmd", "openedUrls"}});
        std::vector<std::string> urls;
        for (const auto& url : answer.value("urls", Json::array())) urls.push_back(url.get<std::string>());
        return urls;
    }
    // Exceptions contained in the app's handlers so far (none in a sound run).
    Json containedErrors() { return send({{"cmd", "errors"}})["errors"]; }

    std::string screenshot(const std::string& name) {
        const std::string path = std::string(OBRIX_TEST_OUTPUT_DIR) + "/e2e-" + name + ".png";
        must({{"cmd", "screenshot"}, {"path", path}});
        return path;
    }

    // Ends the session; the exit code, or -1 when the app did not end cleanly. See
    // EndToEndTest::quit for ending a session with the back end.
    int quit() {
        if (process_.state() == QProcess::NotRunning) return -1;
        send({{"cmd", "quit"}});
        if (!process_.waitForFinished(15000)) return -1;
        return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }

    // Whether the app still runs, and how it ended (-1 while running or after a crash).
    bool running() const { return process_.state() != QProcess::NotRunning; }
    int exitCode() const {
        return !running() && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    }
    bool waitForExit(int ms) { return process_.waitForFinished(ms); }
    // The end of what the app wrote to its error stream (logs, a sanitizer's report).
    std::string stderrTail(std::size_t bytes = 6000) const {
        QFile file(QString::fromStdString(launch_.dataDir + "-stderr.log"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        const QByteArray all = file.readAll();
        return all.right(static_cast<qsizetype>(bytes)).toStdString();
    }

private:
    Launch launch_;
    QProcess process_;
    bool started_ = false;
};

// Field values of a logged request, by name.
inline std::string fieldOf(const obrix::backend::admin::LoggedRequest& request, const std::string& name) {
    for (const auto& field : request.fields)
        if (field.name == name) return field.value;
    return "(absent)";
}

// Rows of a table of the app's local store, each as its columns' texts.
inline std::vector<std::map<std::string, std::string>> storeTable(const std::string& dataDir, const std::string& table) {
    std::vector<std::map<std::string, std::string>> rows;
    sqlite3* db = nullptr;
    const std::string path = dataDir + "/documents/ObrixT.db";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* query = nullptr;
    // The table's name is one of this file's own constants.
    const std::string sql = "SELECT * FROM " + table + " ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
            std::map<std::string, std::string> row;
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                const auto* text = sqlite3_column_text(query, i);
                row[sqlite3_column_name(query, i)] = text ? reinterpret_cast<const char*>(text) : "";
            }
            rows.push_back(std::move(row));
        }
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return rows;
}

// The first column of the first row a query gives on the app's store ObrixT.db, read as another
// program would: "(no row)" when it gives none, "(no store)" when the query cannot run.
inline std::string storeValue(const std::string& dataDir, const std::string& query) {
    sqlite3* db = nullptr;
    std::string value = "(no store)";
    if (sqlite3_open_v2((dataDir + "/documents/ObrixT.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, query.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            const int step = sqlite3_step(statement);
            const unsigned char* text = step == SQLITE_ROW ? sqlite3_column_text(statement, 0) : nullptr;
            value = step != SQLITE_ROW ? "(no row)" : text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// A text as a test's name: letters and digits kept, everything else "_" (a table's row named
// after what it holds, for INSTANTIATE_TEST_SUITE_P).
inline std::string asTestName(std::string text) {
    for (char& c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return text;
}

// What the worker sees, by the texts that only that screen shows.
inline bool onSignIn(AppSession& app) { return app.shows("¿Olvidaste tu contraseña?"); }
inline bool onWelcome(AppSession& app) { return app.shows("Registrarme"); }
inline bool onHome(AppSession& app) { return app.shows("Horarios disponibles"); }
// A request the screen waits for is under way.
inline bool loading(AppSession& app) { return app.showsId("PantallaCarga"); }
// The shift list, its reply drawn.
inline bool onShiftList(AppSession& app) { return app.showsId("turnos_lista") && !loading(app); }
// The shift detail drawn from its reply, for that shift code.
inline bool onShiftDetail(AppSession& app, const std::string& code) {
    return app.showsId("fichaDetalleTurno") && app.holds("Código del turno: " + code) && !loading(app);
}
inline bool onStandIn(AppSession& app, const std::string& title) {
    return app.shows(title) && app.shows("Esta sección estará disponible muy pronto.");
}
// A screen of the app by its title, not a stand-in.
inline bool onScreen(AppSession& app, const std::string& title) {
    return app.shows(title) && !app.shows("Esta sección estará disponible muy pronto.");
}

// The same as the session's own, for the cases that name the session each time.
inline std::string textOf(AppSession& app, const std::string& id) { return app.textOf(id); }
inline bool scrollTo(AppSession& app, const std::string& id, double position) { return app.scrollTo(id, position); }
inline bool reveal(AppSession& app, const std::string& scroll, const std::string& id) { return app.reveal(scroll, id); }

// A seed worker of the demo back end, as the home shows them.
struct Worker {
    std::string email;
    std::string password;
    std::string document;
    std::string name;  // first name and surname, as the home shows them
};
inline const Worker kValentina{"valentina.gomez@correo.example", "Valentina2024", "1020304050", "Valentina Gómez"};
inline const Worker kAndres{"andres.ramirez@correo.example", "Andres2024", "1037654321", "Andrés Ramírez"};
inline const Worker kCamila{"camila.rodriguez@correo.example", "Camila2024", "1012345678", "Camila Rodríguez"};
inline const Worker kJuan{"juan.martinez@correo.example", "Juan2024", "79456123", "Juan Martínez"};
inline const Worker kDaniela{"daniela.castro@correo.example", "Daniela2024", "PT4455667", "Daniela Castro"};

// Each case gets its own back end; its app runs get their own data folders unless a case
// starts the same phone again.
class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(appBinary())) << "build the obrix target first: " << appBinary().toStdString();
    }

    std::string caseName() const {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    }

    Launch launch(bool keyring = false) {
        Launch l;
        l.dataDir = obrix_test::freshDir("e2e-" + caseName() + "-" + std::to_string(++runs_)) + "/data";
        l.baseUrl = backend.baseUrl();
        l.probePort = backend.port();
        l.keyring = keyring;
        return l;
    }
    // A launch whose map takes its tiles and geocoder from the demo back end.
    Launch launchWithMap() {
        Launch l = launch();
        const std::string root = "http://127.0.0.1:" + std::to_string(backend.port());
        l.sets = {"map.tiles=" + root + "/tiles/{z}/{x}/{y}.png", "map.geocoder=" + root + "/reverse"};
        return l;
    }
    std::unique_ptr<AppSession> start(const Launch& l) {
        auto app = std::make_unique<AppSession>(l);
        EXPECT_TRUE(app->started()) << "the app binary did not start";
        return app;
    }
    std::unique_ptr<AppSession> start() { return start(launch()); }

    // From the start to the sign-in screen, however long the way.
    static bool reachSignIn(AppSession& app) {
        return app.advanceUntil([&] { return onSignIn(app); });
    }
    // The worker types the login and taps "Iniciar sesión"; true once the home shows their name.
    static bool typeLogin(AppSession& app, const Worker& worker) {
        return app.typeInto({{"text", "E-mail "}}, worker.email) && app.typeInto({{"text", "Contraseña"}}, worker.password) &&
               app.tapId("btn_no_negocio");
    }
    static bool signIn(AppSession& app, const Worker& worker) {
        return typeLogin(app, worker) && app.waitUntil([&] { return app.shows(worker.name); });
    }
    static bool reachHome(AppSession& app, const Worker& worker) { return reachSignIn(app) && signIn(app, worker); }
    // The profile hub from the home's photo. The hub is drawn at once and its summary's sections
    // when the reply has been read.
    bool openHub(AppSession& app) {
        const int before = backend.answered("Persona/ConsultarDatosExperienciaEstudioAreas");
        return app.tapId("btn_subirfoto") && app.waitUntil([&] {
                   return onScreen(app, "Perfil Vidizuv") &&
                          backend.answered("Persona/ConsultarDatosExperienciaEstudioAreas") > before &&
                          app.postsInFlight() == 0;
               });
    }

    // Ends a session once the back end has answered all it was asked and the app has had a
    // moment for the answers, so a case sees every request its steps caused. (Ending with a
    // transfer under way is a case of its own: exit_test.cpp.)
    int quit(AppSession& app) {
        EXPECT_TRUE(settle(app)) << "a request was never answered";
        return app.quit();
    }

    // The back end has answered everything, and is still idle after the app has had the time to
    // act on the last answers (a reply may start downloads, say). A case that touches the screen
    // right after a step that sent requests waits for this first: on a busy machine the answers
    // come late, and until they do the loading overlay takes the touch.
    bool settle(AppSession& app) {
        return app.waitUntil([&] {
            const std::size_t seen = backend.requests().size();
            if (!backend.idle()) return false;
            app.wait(50);
            return backend.idle() && backend.requests().size() == seen && app.postsInFlight() == 0 &&
                   app.geocodingsInFlight() == 0;
        });
    }

    // The side menu from the home: once the home's requests are answered (a reply draws the home
    // anew, menu and all), the menu button, then the entrance's 550 ms. The tap waits while a
    // probe of the home's counters is out.
    bool openMenu(AppSession& app) {
        if (!settle(app) || !app.tapId("btn_puntos")) return false;
        if (!app.advanceUntil([&] { return app.showsId("btn_cerrarsesion"); }, 100, 3000)) return false;
        app.advance(600);
        return app.showsId("btn_cerrarsesion");
    }

    Backend backend;

private:
    int runs_ = 0;
};

}  // namespace e2e
