/*
 * Sends real posts to an in-process loopback server and checks what arrives on the wire, how
 * failures are classified, in what order replies come back and which addresses are allowed. The
 * Post tests add their routes, start the server and then post, turning the event loop until the
 * reply handler has run. Meanwhile the server's threads record the requests to /index.php under a
 * mutex. The address tests need no server: one asks the policy directly, and the other installs a
 * FakeTransport to show that nothing was sent.
 */
#include <gtest/gtest.h>

#include <QTcpServer>

#include "motor/codec/base64.h"
#include "motor/codec/form_encoding.h"
#include "motor/core/containment.h"
#include "motor/log/log.h"
#include "motor/net/fake_transport.h"
#include "motor/net/http.h"
#include "tests/motor/net/loopback_server.h"

namespace {
using motor::codec::base64Encode;
using motor::codec::formEncode;
using motor::net::Response;
using net_test::LoopbackServer;
using net_test::waitUntil;

// What the server saw of one request, copied out because the httplib request does not outlive its
// handler.
struct Seen {
    std::string body;
    std::string contentType;
    bool hadCookie = false;
};

// A port where nothing listens: bound, noted, closed.
int closedPort() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    // Has to be read before close(), since a QTcpServer that is not listening reports port 0.
    const int port = s.serverPort();
    s.close();
    return port;
}

// Makes an asynchronous post look synchronous. If no reply comes within waitUntil's default of
// five seconds, the expectation fails with the address and a default Response is returned, so a
// loop over cases can carry on.
Response postAndWait(const std::string& url, const std::string& body) {
    std::optional<Response> got;
    motor::net::post(url, body, [&](const Response& r) { got = r; });
    EXPECT_TRUE(waitUntil([&] { return got.has_value(); })) << url;
    return got.value_or(Response{});
}

// The server is left unstarted in SetUp because handlers must be registered before its threads
// run; a test adds its own routes first and then calls start().
class Post : public testing::Test {
protected:
    void SetUp() override {
        server.http().Post("/index.php", [this](const httplib::Request& req, httplib::Response& res) {
            // Runs on a server thread while the test reads seen from its own, hence the lock on
            // both sides.
            std::lock_guard lock(mutex);
            seen.push_back({req.body, req.get_header_value("Content-Type"), req.has_header("Cookie")});
            // Sent with each answer, so from the second post on a client that stored cookies would
            // send this one back and hadCookie would be true.
            res.set_header("Set-Cookie", "PHPSESSID=abc; Path=/");
            res.set_content(R"({"flag":true})", "application/json");
        });
    }
    // The time-out belongs to the network module, not the fixture, so the 200 ms set by one test
    // would otherwise carry over into later ones.
    void TearDown() override { motor::net::setRequestTimeoutMs(0); }

    LoopbackServer server;
    std::mutex mutex;
    std::vector<Seen> seen;
};

TEST_F(Post, SendsTheBodyExactlyAsBuiltWithTheFormContentTypeAndNoCookies) {
    server.start();
    // Pairs a body built with the codecs with the same body written out by hand. Base64 values go
    // in unescaped, so the bytes fb ff travel as "+/8=", whereas formEncode turns a space into a
    // plus and an ampersand into %26 but leaves colons alone.
    struct Case {
        std::string built;
        std::string wire;
    };
    const std::vector<Case> cases = {
        {"QUERY=Version/ValidarVersion", "QUERY=Version/ValidarVersion"},
        {"QUERY=Login/IniciarSesion&usuario=" + base64Encode("ana@correo.co") + "&clave=" + base64Encode("\xfb\xff"),
         "QUERY=Login/IniciarSesion&usuario=YW5hQGNvcnJlby5jbw==&clave=+/8="},
        {"QUERY=Calificacion/InsertarCalificacionNegocio&observacion=" + base64Encode("") + "&estrellas=" +
             base64Encode("5"),
         "QUERY=Calificacion/InsertarCalificacionNegocio&observacion=&estrellas=NQ=="},
        {"QUERY=INSERT_SESION&hora=" + formEncode("9:5:3") + "&nota=" + formEncode("sí & no"),
         "QUERY=INSERT_SESION&hora=9:5:3&nota=s%C3%AD+%26+no"},
    };
    for (const auto& c : cases) {
        // Settles the codecs' part first, so a difference found on the wire further down comes
        // from the sending.
        ASSERT_EQ(c.built, c.wire);
        const Response r = postAndWait(server.url("/index.php"), c.built);
        EXPECT_FALSE(r.isError);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, R"({"flag":true})");
    }
    std::lock_guard lock(mutex);
    ASSERT_EQ(seen.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(seen[i].body, cases[i].wire);
        EXPECT_EQ(seen[i].contentType, "application/x-www-form-urlencoded; charset=UTF-8");
        EXPECT_FALSE(seen[i].hadCookie) << "a server cookie was sent back";
    }
}

TEST_F(Post, ClassifiesTransportFailuresTheSameWayForEveryRoute) {
    auto& http = server.http();
    http.Post("/json500", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content(R"({"error":"Fallo interno"})", "application/json");
    });
    http.Post("/html500", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("<html><body>Internal Server Error</body></html>", "text/html");
    });
    http.Post("/html200", [](const httplib::Request&, httplib::Response& res) { res.set_content("<html/>", "text/html"); });
    http.Post("/empty404", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    http.Post("/stall", [this](const httplib::Request&, httplib::Response& res) {
        // Holds the answer well past the request time-out set below. Stopping the server releases
        // it, so the test does not sit out the full ten seconds of stall().
        server.stall();
        res.set_content("{}", "application/json");
    });
    http.Post("/cut", [](const httplib::Request&, httplib::Response& res) {
        // Announces 1000 bytes but delivers 5, so the client has a status line and part of a body
        // when the connection ends. That must still come out as an error with status 0.
        res.set_content_provider(1000, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("{\"a\":", 5);
            return false;  // the connection drops mid-body
        });
    });
    server.start();
    motor::net::setRequestTimeoutMs(200);

    // The last two fields are the expected results of isTransportFailure with true and with false
    // as its second argument. They differ only for a 500 with a JSON body: examined, the body
    // counts as an answer; not examined, the status alone makes it a failure. An HTML page with
    // status 200 is not a transport failure either way.
    struct Case {
        const char* name;
        std::string url;
        bool isError;
        int status;
        bool failureWhenExamined;
        bool failureWhenNotExamined;
    };
    const std::vector<Case> cases = {
        {"200 JSON", server.url("/index.php"), false, 200, false, false},
        {"500 with a JSON body", server.url("/json500"), false, 500, false, true},
        {"500 with an HTML body", server.url("/html500"), false, 500, true, true},
        {"200 with HTML (the route's own failure)", server.url("/html200"), false, 200, false, false},
        {"404 without a body", server.url("/empty404"), false, 404, true, true},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort()) + "/index.php", true, 0, true, true},
        {"time-out", server.url("/stall"), true, 0, true, true},
        {"connection dropped mid-body", server.url("/cut"), true, 0, true, true},
    };
    for (const auto& c : cases) {
        const Response r = postAndWait(c.url, "QUERY=Version/ValidarVersion");
        EXPECT_EQ(r.isError, c.isError) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(motor::net::isTransportFailure(r, true), c.failureWhenExamined) << c.name;
        EXPECT_EQ(motor::net::isTransportFailure(r, false), c.failureWhenNotExamined) << c.name;
    }
}

TEST_F(Post, RepliesArriveInArrivalOrderAndAThrowingHandlerEndsOnlyItself) {
    server.http().Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
        server.stall();
        res.set_content(R"({"lento":1})", "application/json");
    });
    server.start();
    // The list of contained errors is shared by the whole process, so it is emptied before and
    // after to keep the count of one meaningful.
    motor::clearContainedErrors();

    std::vector<std::string> order;
    motor::net::post(server.url("/slow"), "QUERY=A", [&](const Response& r) { order.push_back(r.body); });
    // Posted second but answered first, because /slow is held. The exception must stop at the
    // delivery of this reply and leave the other one to arrive.
    motor::net::post(server.url("/index.php"), "QUERY=B", [&](const Response&) {
        order.push_back("rapido");
        throw std::runtime_error("handler failed");
    });
    // Waiting for the quick reply before releasing the slow one fixes the order, so the result
    // does not depend on a race.
    ASSERT_TRUE(waitUntil([&] { return order.size() == 1; }));
    server.releaseStalled();
    ASSERT_TRUE(waitUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"rapido", R"({"lento":1})"}));
    ASSERT_EQ(motor::containedErrors().size(), 1u);
    EXPECT_EQ(motor::containedErrors()[0].origin, "reply");
    motor::clearContainedErrors();
}

TEST(AddressPolicy, OnlyHttpsOrLoopbackHttpIsSent) {
    // Plain HTTP is judged by the address the host stands for, not by its spelling: short,
    // expanded and IPv4-mapped forms of loopback pass, as does the whole 127 range. A name that
    // merely begins with localhost does not, and other schemes are refused even on loopback.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://api.obrix.co/index.php", true},
        {"http://127.0.0.1:8080/index.php", true},
        {"http://127.5.6.7/index.php", true},
        {"http://localhost:9000/index.php", true},
        {"http://[::1]:9000/index.php", true},
        {"http://[0:0:0:0:0:0:0:1]/index.php", true},
        {"http://[::ffff:127.0.0.1]/index.php", true},
        {"http://127.1/index.php", true},
        {"http://[::2]/index.php", false},
        {"http://[::ffff:10.0.0.1]/index.php", false},
        {"http://api.obrix.co/index.php", false},
        {"http://128.0.0.1/index.php", false},
        {"http://localhost.evil.co/index.php", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"", false},
        {"index.php", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(motor::net::isPermittedUrl(url), ok) << url;
}

TEST(AddressPolicy, APlainHttpAddressElsewhereIsRefusedWithoutSending) {
    // Takes the place of the real transport, so an attempt to send would be recorded here.
    motor::net::FakeTransport fake;
    motor::log::Capture capture;
    const Response r = postAndWait("http://api.obrix.co/index.php", "QUERY=Login/IniciarSesion&clave=c2VjcmV0bw==");
    EXPECT_TRUE(r.isError);
    EXPECT_TRUE(fake.requests().empty());
    // The refusal leaves a single line that says what happened but repeats neither the body nor
    // the host.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(capture.contains("refused"));
    EXPECT_FALSE(capture.contains("c2VjcmV0bw")) << "the body reached the log";
    EXPECT_FALSE(capture.contains("api.obrix.co"));
}

}  // namespace
