// The admin interface: injected faults of each kind, the request log, pushes to the app's
// local socket.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <thread>

#include "backend/admin/faults.h"
#include "backend/admin/request_log.h"
#include "backend/push/push_client.h"
#include "tests/backend/demo_server.h"

namespace {

using nlohmann::json;

// The requests shared by the admin tests; the faults go in through the same admin interface that
// is being tested.
class BackendAdmin : public obrix_test::DemoServerTest {
protected:
    // Returns the raw result and not parsed JSON, since a fault may leave a reply that isn't JSON,
    // or no reply.
    httplib::Result version() { return postRaw("index.php", "QUERY=Version/ValidarVersion"); }
    // A failed ASSERT here leaves only this helper; the calling test goes on and fails on what it
    // checks next.
    void setFault(const json& fault) {
        auto reply = admin("POST", "/admin/fault", fault);
        ASSERT_EQ(reply["ok"], true) << fault.dump() << " -> " << reply.dump();
    }
};

TEST_F(BackendAdmin, EachFaultKindBreaksItsRouteAndOnlyItsRoute) {
    struct Case {
        const char* kind;
        std::function<void(const httplib::Result&)> check;
    };
    // Where a reply is due, the result is asserted before it is read, because a failed request
    // leaves nothing behind the arrow.
    const Case cases[] = {
        {"not-json", [](const httplib::Result& r) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 200);
             EXPECT_FALSE(obrix_test::isJson(r->body));
         }},
        {"http-500", [](const httplib::Result& r) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 500);
         }},
        {"drop", [](const httplib::Result& r) {
             EXPECT_FALSE(r) << "a dropped connection gives no reply at all";
         }},
    };
    // Each kind goes through a full round: set, seen on its route, not seen on another, removed,
    // and the route sound again. Without the removal the next kind would meet the fault of the
    // last one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        setFault({{"route", "Version/ValidarVersion"}, {"kind", c.kind}});
        c.check(version());
        auto other = call("ParametrosGenerales/ParametrosYAreas");
        EXPECT_TRUE(other.contains("PARAMETROS")) << "other routes are untouched";
        admin("DELETE", "/admin/fault?route=Version/ValidarVersion");
        auto healed = version();
        ASSERT_TRUE(healed);
        EXPECT_EQ(json::parse(healed->body), json({{"VERSION", 51}}));
    }
    // Healthy requests are logged with an empty fault, so what remains is one entry per kind in
    // the order used. An extra name here would mean that a fault had reached another route or
    // outlived its removal.
    auto entries = server->requestLog().entries();
    std::vector<std::string> faults;
    for (const auto& e : entries) {
        if (!e.fault.empty()) faults.push_back(e.fault);
    }
    EXPECT_EQ(faults, (std::vector<std::string>{"not-json", "http-500", "drop"}));
}

TEST_F(BackendAdmin, DelayOutlastsTheClientTimeoutAndACountedFaultWearsOff) {
    // The delay of 400 ms is four times the client's limit of 100 ms, and it is good for one
    // request only.
    setFault({{"route", "Version/ValidarVersion"}, {"kind", "delay"}, {"ms", 400}, {"times", 1}});
    client->set_read_timeout(0, 100000);  // 100 ms
    EXPECT_FALSE(version()) << "the reply is held back past the client's time-out";
    client->set_read_timeout(10);
    // The request that timed out used up the single turn though its client saw no reply, so this
    // one is answered as usual.
    auto next = version();
    ASSERT_TRUE(next);
    EXPECT_TRUE(obrix_test::isJson(next->body)) << "the delay served once";
    // A fault with no turns left is gone from the list, not kept with a count of zero.
    EXPECT_EQ(admin("GET", "/admin/faults"), json::array());

    // The turns of a "*" fault are shared by the routes: the version call takes the first, the
    // download the second, and the third request is answered with 200.
    setFault({{"route", "*"}, {"kind", "http-500"}, {"times", 2}});
    EXPECT_EQ(version()->status, 500);
    EXPECT_EQ(client->Get(path("imagenes/Idiomas/idioma1.png").c_str())->status, 500) << "\"*\" covers downloads too";
    EXPECT_EQ(version()->status, 200);
}

TEST_F(BackendAdmin, BadFaultRequestsAreRefused) {
    // In order: no route, an unknown kind, a delay without its "ms", a count of zero, and a body
    // that isn't JSON.
    for (const char* body : {R"({"kind": "drop"})", R"({"route": "X", "kind": "explode"})", R"({"route": "X", "kind": "delay"})",
                             R"({"route": "X", "kind": "drop", "times": 0})", "not json"}) {
        auto result = client->Post("/admin/fault", body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << body;
    }
    // A refused request leaves nothing behind, not even the half of it that was well formed.
    EXPECT_EQ(admin("GET", "/admin/faults"), json::array());
}

TEST_F(BackendAdmin, StopEndsAPendingDelayedReply) {
    setFault({{"route", "Version/ValidarVersion"}, {"kind", "delay"}, {"ms", 600000}});
    // The request blocks until it is answered, so it runs on its own thread with its own client,
    // and the port is copied into it. Its limit of 600 s matches the delay, so the client doesn't
    // give up first and hide what stop() does.
    auto pending = std::async(std::launch::async, [port = server->port()] {
        httplib::Client slow("127.0.0.1", port);
        slow.set_read_timeout(600);
        return static_cast<bool>(slow.Post("/ObrixPHP_Produccion/index.php", "QUERY=Version/ValidarVersion", "text/plain"));
    });
    while (server->requestLog().entries().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The loop above waits for the request to show in the log, so that stop() meets a reply
    // already being held back and not an idle server.
    server->stop();  // would wait ten minutes if the delay ignored it
    // Waits for the thread to end. What the client got is not checked, only that it came back.
    pending.get();
    SUCCEED();
}

TEST_F(BackendAdmin, LogShowsRequestsInOrderWithDecodedFieldsButNoPasswords) {
    // Three kinds of request, one each: an encoded call, a plain form post, and a download. The
    // log must show them in this order.
    call("Login/IniciarSesion", {{"CorreoElect", "valentina.gomez@correo.example"}, {"Clave", "Valentina2024"},
                                 {"codigoDispositivo", "equipo-1"}, {"tipo_rol", "2"}});
    postRaw("updatedatos.php", "QUERY=UPDATE_DATOS&correo=a%40b.co&contrasena=Y2xhdmU%3D&numero_documento=1&codigo_persona=101");
    client->Get(path("Archivos/Obrix/Foto/Foto101.jpg").c_str());

    auto log = admin("GET", "/admin/log");
    ASSERT_TRUE(log.is_array());
    ASSERT_EQ(log.size(), 3u);
    const auto& signIn = log[0];
    EXPECT_EQ(signIn["method"], "POST");
    EXPECT_EQ(signIn["path"], "/ObrixPHP_Produccion/index.php");
    EXPECT_EQ(signIn["route"], "Login/IniciarSesion");
    EXPECT_EQ(signIn["encoding"], "base64");
    EXPECT_EQ(signIn["status"], 200);
    // Fields are logged decoded and in the order sent. The password keeps its place and name, with
    // "***" for its value.
    EXPECT_EQ(signIn["fields"], json::parse(R"([{"name":"CorreoElect","value":"valentina.gomez@correo.example"},
        {"name":"Clave","value":"***"},{"name":"codigoDispositivo","value":"equipo-1"},{"name":"tipo_rol","value":"2"}])"));
    // The form post is named by its QUERY value. Its mail address went out as a%40b.co and is
    // logged with the escape undone.
    EXPECT_EQ(log[1]["route"], "UPDATE_DATOS");
    EXPECT_EQ(log[1]["fields"][0]["value"], "a@b.co");
    EXPECT_EQ(log[1]["fields"][1]["value"], "***");
    EXPECT_EQ(log[2]["route"], "download");
    EXPECT_LT(log[0]["sequence"].get<int>(), log[2]["sequence"].get<int>());
    // The whole log is searched, not just the password fields, so a copy in any other field would
    // be found too, in clear for the first request and in its encoded form for the second.
    EXPECT_EQ(log.dump().find("Valentina2024"), std::string::npos);
    EXPECT_EQ(log.dump().find("Y2xhdmU"), std::string::npos);

    EXPECT_EQ(admin("DELETE", "/admin/log")["ok"], true);
    EXPECT_EQ(admin("GET", "/admin/log"), json::array());
    // After the clearing, this is the one request that may count; the admin calls around it would
    // make the size larger if they were logged.
    version();
    EXPECT_EQ(admin("GET", "/admin/log").size(), 1u) << "admin calls are not logged";
}

// A stand-in for the app's push listener: accepts one connection, reads a line, answers "ok".
class FakeAppSocket {
public:
    // The socket is listening before the constructor returns, so a push sent right after it finds
    // someone there. The reader thread uses `this`, so the object has to stay where it was made.
    explicit FakeAppSocket(const std::string& path) : path_(path) {
        fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        // bind() fails if the path exists, so a file left by an earlier run is removed first.
        unlink(path.c_str());
        bound_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(fd_, 1) == 0;
        reader_ = std::async(std::launch::async, [this] {
            // Fails at once when the socket was not bound or is not listening; the reader then
            // ends with an empty line and doesn't hang.
            int connection = accept(fd_, nullptr, nullptr);
            if (connection < 0) return std::string();
            std::string line;
            char c = 0;
            while (read(connection, &c, 1) == 1 && c != '\n') line += c;
            (void)!write(connection, "ok\n", 3);
            close(connection);
            return line;
        });
    }
    ~FakeAppSocket() {
        // Unblocks accept() when no push came, so the reader can end.
        if (reader_.valid() && reader_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // An empty push to its own path serves as the connection that accept() waits for. The
            // reader must be done before the descriptor is closed below, as it still uses it.
            obrix::backend::push::sendPush(path_, {}, 100);
            reader_.wait();
        }
        close(fd_);
        unlink(path_.c_str());
    }
    bool bound() const { return bound_; }
    // Blocks until a push has come, and can be called once: get() empties the future, which the
    // destructor notices through valid().
    std::string receivedLine() { return reader_.get(); }

private:
    std::string path_;
    int fd_ = -1;
    bool bound_ = false;
    std::future<std::string> reader_;
};

TEST_F(BackendAdmin, PushWritesOneJsonLineToTheAppSocketAndCanFileANotification) {
    // Short: a socket address holds at most 107 bytes, more than a build folder path may leave.
    std::string socketPath = "/tmp/obrix-backend-test-" + std::to_string(getpid()) + ".sock";
    FakeAppSocket app(socketPath);
    ASSERT_TRUE(app.bound());
    // Counted beforehand, so the test doesn't depend on how many notifications the seeded data
    // holds.
    auto before = call("Notificaciones/ConsultaNotificaciones", {{"CodigoPersona", "101"}})["tam"].get<int>();

    json push = {{"socket", socketPath}, {"title", "Obrix"}, {"body", "Tienes una nueva solicitud de turno"},
                 {"data", {{"tipo", "turno"}, {"codigo", 9006}}}, {"persona", 101}};
    // The app's answer is passed back without its line end: the socket writes "ok\n" and the reply
    // has "ok".
    auto reply = admin("POST", "/admin/push", push);
    EXPECT_EQ(reply, json({{"ok", true}, {"answer", "ok"}}));
    // Only title, body and data travel to the app; the socket path and the person are for the
    // server alone.
    EXPECT_EQ(json::parse(app.receivedLine()), json({{"title", "Obrix"}, {"body", "Tienes una nueva solicitud de turno"},
                                                      {"data", {{"tipo", "turno"}, {"codigo", 9006}}}}));
    auto after = call("Notificaciones/ConsultaNotificaciones", {{"CodigoPersona", "101"}});
    EXPECT_EQ(after["tam"], before + 1);
    // Filed at the moment it came, among the seeded ones of the same day (which come at fixed hours).
    const auto& textos = after["C_NOTIFIC"];
    EXPECT_NE(std::find(textos.begin(), textos.end(), json("Tienes una nueva solicitud de turno")), textos.end());

    // With nobody listening on the path, the failure is reported as a gateway error, 502, and not
    // as a bad request.
    auto nobody = client->Post("/admin/push", json({{"socket", "/tmp/obrix-backend-test-nobody-" + std::to_string(getpid()) + ".sock"}, {"title", "x"}}).dump(), "application/json");
    ASSERT_TRUE(nobody);
    EXPECT_EQ(nobody->status, 502);
}

// Needs no server. The second path has 205 characters, more than a socket address can hold, and
// must be refused rather than cut short, which would name another file.
TEST(BackendPushClient, RefusesPathsTheSocketAddressCannotHold) {
    obrix::backend::push::PushMessage message{"t", "b", json::object()};
    EXPECT_FALSE(obrix::backend::push::sendPush("", message).delivered);
    EXPECT_FALSE(obrix::backend::push::sendPush("/tmp/" + std::string(200, 'x'), message).delivered);
    // The keys come out in alphabetical order, empty data is still written as {}, and the line
    // ends with the "\n" at which the listener stops reading.
    EXPECT_EQ(obrix::backend::push::pushLine(message), "{\"body\":\"b\",\"data\":{},\"title\":\"t\"}\n");
}

}  // namespace

namespace {

TEST_F(BackendAdmin, ARecoveryCodeCanBeSetToSixDigitsWithALeadingZero) {
    EXPECT_EQ(admin("POST", "/admin/recovery-code", {{"persona", 101}, {"codigo", "012345"}}).value("error", ""),
              "no recovery code for that person")
        << "nothing to replace before the worker asks";
    // Asking for a recovery is what creates a code; only then is there one to replace.
    ASSERT_EQ(call("Login/RestaurarClave", {{"user", "valentina.gomez@correo.example"}, {"documento", "1020304050"}, {"tipo_rol", "2"}})
                  .value("flag", false),
              true);
    // One digit short, one too many, a letter, a number and a null. 123456 has the right digits
    // but is refused as a number, a form that could not carry a leading zero.
    for (const json& malo : {json("12345"), json("1234567"), json("12a456"), json(123456), json(nullptr)})
        EXPECT_TRUE(admin("POST", "/admin/recovery-code", {{"persona", 101}, {"codigo", malo}}).contains("error")) << malo;
    // The person may come as text here, where the calls above gave a number.
    ASSERT_EQ(admin("POST", "/admin/recovery-code", {{"persona", "101"}, {"codigo", "012345"}}).value("ok", false), true);
    EXPECT_EQ(admin("GET", "/admin/recovery-code?persona=101").value("codigo", ""), "012345");
    // The code as set is the one the server takes, leading zero and all.
    EXPECT_EQ(call("Login/UpdateClaveCambio", {{"codigoPersona", "101"}, {"password", "Bogota2026"}, {"IMEI", "x"}, {"codigoValidacion", "12345"}})
                  .value("flag", true),
              false);
    // The wrong try before this one did not use up the code.
    EXPECT_EQ(call("Login/UpdateClaveCambio", {{"codigoPersona", "101"}, {"password", "Bogota2026"}, {"IMEI", "x"}, {"codigoValidacion", "012345"}})
                  .value("flag", false),
              true);
}

}  // namespace
