// Requests have their own connections: each POST goes out once on a fresh one, a download never
// holds one back, a reply is capped and decoded before the handler sees it, and stopping the
// network ends what is under way without waiting for the peer.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "backend/admin/faults.h"
#include "backend/admin/request_log.h"
#include "motor/codec/base64.h"
#include "motor/net/download.h"
#include "motor/net/http.h"
#include "motor/net/loaded_transport.h"
#include "motor/settings/settings.h"
#include "tests/motor/net/loopback_server.h"
#include "tests/support/demo_backend.h"

namespace {
using motor::net::Response;
using net_test::LoopbackServer;
using net_test::waitUntil;

std::optional<Response> postAndWait(const std::string& url, const std::string& body) {
    std::optional<Response> got;
    motor::net::post(url, body, [&](const Response& r) { got = r; });
    waitUntil([&] { return got.has_value(); }, 10000);
    return got;
}

// The demo back end's "drop" fault ends the connection before any reply: Qt's HTTP layer used to
// open another one and send the same sign-in again.
TEST(OwnConnections, AConnectionDroppedBeforeTheReplySendsThePostOnceAndReportsTheFailure) {
    obrix_test::DemoBackend backend;
    const std::vector<std::string> routes = {"Login/IniciarSesion", "Login/CerrarSesion"};
    for (const auto& route : routes) {
        SCOPED_TRACE(route);
        backend.server().requestLog().clear();
        backend.server().faults().set(route, {obrix::backend::admin::FaultKind::Drop, 0, -1});
        const std::string body = "QUERY=" + route + "&usuario=" + motor::codec::base64Encode("ana@correo.co");
        const auto r = postAndWait(motor::settings::get("server.base") + "/index.php", body);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->isError);
        EXPECT_TRUE(motor::net::isTransportFailure(*r, true));
        // Another turn of the loop: a resent request would have arrived by now.
        waitUntil([] { return false; }, 300);
        int received = 0;
        for (const auto& entry : backend.server().requestLog().entries()) received += entry.route == route;
        EXPECT_EQ(received, 1);
        backend.server().faults().clearAll();
    }
}

class Worker : public testing::Test {
protected:
    void SetUp() override {
        server.http().Post("/index.php", [this](const httplib::Request&, httplib::Response& res) {
            ++posts;
            res.set_content(reply, "application/json");
        });
        server.http().Post("/stall", [this](const httplib::Request&, httplib::Response& res) {
            server.stall();
            res.set_content("{}", "application/json");
        });
        server.http().Get("/flag.png", [this](const httplib::Request&, httplib::Response& res) {
            server.stall();
            res.set_content("png", "image/png");
        });
    }
    void TearDown() override {
        motor::net::setMaxReplyBytes(0);
        server.releaseStalled();
        motor::net::abortTransfersInFlight();
    }

    LoopbackServer server;
    std::atomic<int> posts{0};
    std::string reply = R"({"codigo_persona":"12"})";
};

TEST_F(Worker, ARequestIsAnsweredWhileDownloadsHoldEveryConnectionToTheHost) {
    server.start();
    // More stalled downloads than Qt opens connections to one host (six), fewer than the test
    // server has threads.
    int ended = 0;
    for (int i = 0; i < 7; ++i)
        motor::net::download(server.url("/flag.png"), motor::Directory::Temporary,
                             "flag" + std::to_string(i) + ".png", [&](const motor::net::DownloadEvent& e) {
                                 ended += e.phase == motor::net::DownloadEvent::Phase::Ended;
                             });
    const auto r = postAndWait(server.url("/index.php"), "QUERY=Persona/ConsultarPersona");
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->isError);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(ended, 0) << "the downloads were meant to be still under way";
}

TEST_F(Worker, AReplyIsDecodedBeforeDeliveryAndOneLargerThanTheCapIsATransportFailure) {
    server.start();
    motor::net::setMaxReplyBytes(1000);
    struct Case {
        const char* what;
        std::string body;
        bool isError;
        bool json;
    };
    const std::vector<Case> cases = {
        {"a small JSON reply", R"({"a":[1,2,3]})", false, true},
        {"not JSON", "<html></html>", false, false},
        {"exactly the cap", R"({"a":")" + std::string(1000 - 8, 'x') + R"("})", false, true},
        {"one byte past the cap", R"({"a":")" + std::string(1000 - 7, 'x') + R"("})", true, false},
        {"far past it", R"({"a":")" + std::string(50000, 'x') + R"("})", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply = c.body;
        const auto r = postAndWait(server.url("/index.php"), "QUERY=Parametros/Consultar");
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->isError, c.isError);
        EXPECT_TRUE(r->decoded);
        EXPECT_EQ(r->json != nullptr, c.json);
        if (c.json && r->json) {
            EXPECT_EQ(r->json->dump(), motor::Json::parse(c.body).dump());
        }
    }
}

TEST_F(Worker, StoppingEndsTransfersUnderWayWithoutTheirHandlersOrThePeer) {
    server.start();
    bool answered = false;
    motor::net::post(server.url("/stall"), "QUERY=A", [&](const Response&) { answered = true; });
    bool probed = false;
    motor::net::currentTransport().probe("127.0.0.1", server.port(), 5000, [&](bool) { probed = true; });
    ASSERT_TRUE(waitUntil([&] { return probed; }));
    ASSERT_EQ(motor::net::requestsUnderWay(), 1);
    // The server still holds the reply back while the network stops.
    motor::net::abortTransfersInFlight();
    EXPECT_EQ(motor::net::requestsUnderWay(), 0);
    server.releaseStalled();
    waitUntil([] { return false; }, 200);
    EXPECT_FALSE(answered);
    // A later request starts the network again.
    const auto r = postAndWait(server.url("/index.php"), "QUERY=B");
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->status, 200);
}

}  // namespace
