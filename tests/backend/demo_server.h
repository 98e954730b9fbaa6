/*
 * Starts a real server in SetUp, sends it HTTP requests through a client, and stops it in
 * TearDown, so each test of the fixture has its own server. A call goes from a route and its
 * fields through a body builder to postJson, which posts below the server's base path and returns
 * the parsed reply, recording a missing or unreadable one as a test failure. A derived fixture can
 * change the options in adjustOptions, which runs before the server is built.
 */
#pragma once
// A demo back end on a free loopback port with a fresh data folder, and the ways a test talks
// to it: the app's POST bodies (Base64 or percent-encoded values), raw bodies, and admin calls.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/server.h"
#include "motor/codec/base64.h"
#include "motor/codec/form_encoding.h"
#include "tests/support/environment.h"

namespace obrix_test {

using Fields = std::vector<std::pair<std::string, std::string>>;

// "QUERY=<route>&name=<Base64 value>..." as the app sends controller routes.
inline std::string base64Body(const std::string& route, const Fields& fields) {
    std::string body = "QUERY=" + route;
    // Only the value is encoded; the field name goes in as it is. A field a with the value 101
    // becomes "&a=MTAx".
    for (const auto& [name, value] : fields) body += "&" + name + "=" + motor::codec::base64Encode(value);
    return body;
}

// "QUERY=<route>&name=<percent-encoded value>..." as the app sends the older actions.
inline std::string formBody(const std::string& route, const Fields& fields) {
    // With an empty route the body has no QUERY part, and the check in the loop then keeps the
    // first field from starting with a stray "&".
    std::string body = route.empty() ? "" : "QUERY=" + route;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += "&";
        body += name + "=" + motor::codec::formEncode(value);
    }
    return body;
}

class DemoServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name together give each test its own folder. A parameterized test has "/"
        // in its name, which would otherwise split the folder into levels.
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dataDir = freshDir("backend-" + name);
        options.dataDir = dataDir;
        // Must come after the data folder is set, so an override sees it, and before the server is
        // made, since the constructor takes the options.
        adjustOptions(options);
        server = std::make_unique<obrix::backend::Server>(options);
        // A failure here leaves SetUp with client still null; the test body is then skipped, but
        // TearDown still runs.
        ASSERT_TRUE(server->start()) << server->lastError();
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        client->set_connection_timeout(5);
        client->set_read_timeout(10);
    }

    void TearDown() override {
        // The client goes first, so its connection is closed before the server stops. The check on
        // server covers a SetUp that ended before making one.
        client.reset();
        if (server) server->stop();
    }

    virtual void adjustOptions(obrix::backend::ServerOptions&) {}

    std::string path(const std::string& below) const { return server->basePath() + "/" + below; }

    httplib::Result postRaw(const std::string& script, const std::string& body) {
        return client->Post(path(script).c_str(), body, "application/x-www-form-urlencoded");
    }

    // A POST whose answer must be JSON; fails the test otherwise.
    nlohmann::json postJson(const std::string& script, const std::string& body) {
        auto result = postRaw(script, body);
        // The result is false only when no HTTP reply arrived. An error status still counts as a
        // reply, and its body is parsed like any other.
        if (!result) {
            ADD_FAILURE() << "no reply for " << body.substr(0, 60);
            return nullptr;
        }
        // With exceptions turned off, bad JSON gives a discarded value, which is still returned
        // after the failure is recorded.
        auto json = nlohmann::json::parse(result->body, nullptr, false);
        if (json.is_discarded()) ADD_FAILURE() << "reply is not JSON: " << result->body;
        return json;
    }

    nlohmann::json call(const std::string& route, const Fields& fields = {}) {
        return postJson("index.php", base64Body(route, fields));
    }

    // Any method other than GET and DELETE is sent as a POST, and without a body argument that
    // POST carries the text "null". Unlike postJson, a reply that is not JSON adds no failure
    // here: the caller receives a discarded value.
    nlohmann::json admin(const std::string& method, const std::string& adminPath, const nlohmann::json& body = nullptr) {
        httplib::Result result = method == "GET"      ? client->Get(adminPath.c_str())
                                 : method == "DELETE" ? client->Delete(adminPath.c_str())
                                                      : client->Post(adminPath.c_str(), body.dump(), "application/json");
        if (!result) {
            ADD_FAILURE() << "no reply from " << adminPath;
            return nullptr;
        }
        return nlohmann::json::parse(result->body, nullptr, false);
    }

    std::string dataDir;
    obrix::backend::ServerOptions options;
    std::unique_ptr<obrix::backend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

inline bool isJson(const std::string& text) { return !nlohmann::json::parse(text, nullptr, false).is_discarded(); }

}  // namespace obrix_test
