// The network module loads after the first frame: what is sent while that frame is on its way
// waits for it, then goes out, each request once. The TLS module comes only with https.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "motor/modules/module_loader.h"
#include "motor/net/download.h"
#include "motor/net/http.h"
#include "motor/net/loaded_transport.h"
#include "motor/render/after_first_frame.h"
#include "tests/motor/net/loopback_server.h"
#include "tests/support/environment.h"

namespace {
using net_test::LoopbackServer;
using net_test::waitUntil;

TEST(NetworkModule, WhatIsSentWhileTheFirstFrameIsOnItsWayWaitsForItThenGoesOutOnce) {
    if (motor::modules::isLoaded("transport")) GTEST_SKIP() << "an earlier case in this process loaded it";
    LoopbackServer server;
    std::atomic<int> posts{0};
    server.http().Post("/index.php", [&](const httplib::Request& req, httplib::Response& res) {
        ++posts;
        res.set_content(R"({"eco":")" + req.body + R"("})", "application/json");
    });
    server.start();

    motor::detail::expectFirstFrame();
    std::vector<std::string> replies;
    for (const char* body : {"QUERY=A", "QUERY=B"}) {
        motor::net::post(server.url("/index.php"), body, [&](const motor::net::Response& r) {
            replies.push_back(r.json ? r.json->value("eco", "") : "?");
        });
    }
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(posts.load(), 0);
    EXPECT_FALSE(motor::modules::isLoaded("transport"));
    EXPECT_EQ(motor::net::requestsUnderWay(), 2);

    motor::detail::firstFramePainted();
    ASSERT_TRUE(waitUntil([&] { return replies.size() == 2; }, 10000));
    std::sort(replies.begin(), replies.end());
    EXPECT_EQ(replies, (std::vector<std::string>{"QUERY=A", "QUERY=B"}));
    EXPECT_TRUE(motor::modules::isLoaded("transport"));
    // Another turn of the loop: a resent request would have arrived by now.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(posts.load(), 2);
    EXPECT_EQ(motor::net::requestsUnderWay(), 0);
}

// No certificate is needed to see it load: a refused https port is a transport failure the TLS
// module reports, while plain http before it never loaded it. A plain download redirected to
// https goes on there too.
TEST(NetworkModule, TheFirstHttpsTransferLoadsTheTlsModuleAndAFailureIsATransportFailure) {
    LoopbackServer server;
    server.http().Post("/index.php", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    server.start();
    std::optional<motor::net::Response> plain;
    motor::net::post(server.url("/index.php"), "QUERY=A", [&](const motor::net::Response& r) { plain = r; });
    ASSERT_TRUE(waitUntil([&] { return plain.has_value(); }, 10000));
    EXPECT_EQ(plain->status, 200);
    EXPECT_FALSE(motor::net::tlsModuleLoaded());
    EXPECT_FALSE(motor::modules::isLoaded("transport_tls"));

    const std::string https = "https://127.0.0.1:" + std::to_string(net_test::refusedPort());
    net_test::ScriptedServer moved;
    moved.answer({{{"HTTP/1.1 302 Found\r\nLocation: " + https + "/bandera.png\r\nContent-Length: 0\r\n\r\n"}}});
    moved.start();
    std::vector<motor::net::DownloadEvent> redirected;
    motor::net::download(moved.url("/bandera.png"), motor::Directory::Temporary, "bandera.png",
                         [&](const motor::net::DownloadEvent& e) { redirected.push_back(e); });
    ASSERT_TRUE(waitUntil([&] { return !redirected.empty() && redirected.back().phase == motor::net::DownloadEvent::Phase::Ended; }, 10000));
    EXPECT_EQ(redirected.front().phase, motor::net::DownloadEvent::Phase::Began);
    EXPECT_EQ(std::count_if(redirected.begin(), redirected.end(),
                            [](const auto& e) { return e.phase == motor::net::DownloadEvent::Phase::Began; }),
              1);
    EXPECT_TRUE(redirected.back().isError);
    EXPECT_TRUE(motor::net::tlsModuleLoaded()) << "the redirect to https went on through the TLS module";

    std::optional<motor::net::Response> secure;
    motor::net::post(https + "/index.php", "QUERY=B", [&](const motor::net::Response& r) { secure = r; });
    std::optional<motor::net::DownloadEvent> downloaded;
    motor::net::download(https + "/bandera.png", motor::Directory::Temporary, "bandera.png",
                         [&](const motor::net::DownloadEvent& e) {
                             if (e.phase == motor::net::DownloadEvent::Phase::Ended) downloaded = e;
                         });
    // Counted on the event thread until its answer is handed over (the module's own count may
    // already be down when a refused connection fails at once).
    EXPECT_EQ(motor::net::postsInFlight(), 1);
    ASSERT_TRUE(waitUntil([&] { return secure && downloaded; }, 10000));
    EXPECT_TRUE(secure->isError);
    EXPECT_TRUE(motor::net::isTransportFailure(*secure, true));
    EXPECT_TRUE(downloaded->isError);
    EXPECT_TRUE(motor::net::tlsModuleLoaded());
    EXPECT_EQ(motor::net::requestsUnderWay(), 0);
    motor::net::abortTransfersInFlight();
}

// A TLS module that does not load fails each https transfer as a transport failure; plain http
// goes on as before.
TEST(NetworkModule, AMissingTlsModuleFailsOnlyTheHttpsTransfers) {
    if (motor::modules::isLoaded("transport_tls")) GTEST_SKIP() << "an earlier case in this process loaded it";
    LoopbackServer server;
    server.http().Post("/index.php", [](const httplib::Request&, httplib::Response& res) { res.set_content("{}", "application/json"); });
    server.start();
    auto postAndWait = [](const std::string& url) {
        std::optional<motor::net::Response> got;
        motor::net::post(url, "QUERY=A", [&](const motor::net::Response& r) { got = r; });
        waitUntil([&] { return got.has_value(); }, 10000);
        return got;
    };
    ASSERT_EQ(postAndWait(server.url("/index.php")).value_or(motor::net::Response{}).status, 200);
    motor::modules::lookIn(obrix_test::freshDir("missing-tls-module"));
    const auto secure = postAndWait("https://127.0.0.1:" + std::to_string(net_test::refusedPort()) + "/index.php");
    ASSERT_TRUE(secure.has_value());
    EXPECT_TRUE(secure->isError);
    EXPECT_FALSE(motor::net::tlsModuleLoaded());
    EXPECT_EQ(postAndWait(server.url("/index.php")).value_or(motor::net::Response{}).status, 200);
    EXPECT_EQ(motor::net::requestsUnderWay(), 0);
    motor::modules::lookIn("");
}

}  // namespace
