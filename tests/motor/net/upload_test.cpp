/*
 * Uploads a 700,000-byte file to a local HTTP server and checks the events the caller receives:
 * Began, then Progress, then a closing Ended or Failed. The fixture writes the file and registers
 * three routes, for success, a 500 status and a stalled answer. The first two store what arrived
 * under a mutex, while a Recorder on the test's side gathers events until a closing one comes.
 * Refused arguments and broken transfers end in Failed; an HTTP error status still ends in Ended.
 */
#include <gtest/gtest.h>

#include <QTcpServer>

#include "motor/core/containment.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/net/upload.h"
#include "tests/motor/net/loopback_server.h"

namespace {
using motor::Directory;
using motor::net::Header;
using motor::net::UploadEvent;
using Phase = motor::net::UploadEvent::Phase;
using net_test::LoopbackServer;
using net_test::waitUntil;

struct Received {
    std::string body;
    std::string filename;
    std::string contentType;
    int count = 0;
};

struct Recorder {
    std::vector<UploadEvent> events;
    // Looks at the last event alone, and is false while none has come.
    bool done() const {
        return !events.empty() && (events.back().phase == Phase::Ended || events.back().phase == Phase::Failed);
    }
    motor::net::UploadHandler handler() {
        // The handler holds a pointer to this Recorder, which must stay in place and outlive the
        // transfer; hence the tests wait for done() before it goes out of scope.
        return [this](const UploadEvent& e) { events.push_back(e); };
    }
};

class Upload : public testing::Test {
protected:
    void SetUp() override {
        photo = motor::files::pathFor("Salud57.jpg", Directory::Documents);
        bytes.resize(700000);
        // The values run 0, 7, 14 and so on, wrapping at byte 36 (252 % 251 = 1), and repeat every
        // 251 bytes. That period shares no factor with power-of-two buffers, so two neighbouring
        // buffers swapped would change the contents.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
        ASSERT_TRUE(motor::files::writeAtomic(photo, bytes));
        auto record = [this](const httplib::Request& req) {
            // The server calls its handlers on its own threads, so this write and the read in
            // seen() share the mutex.
            std::lock_guard lock(mutex);
            // The old count is read before the assignment replaces the struct, so requests add up
            // while the other fields keep the latest one.
            received = {req.body, req.get_header_value("filename"), req.get_header_value("Content-Type"),
                        received.count + 1};
        };
        server.http().Put("/SubirSaludObx.php", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("subido", "text/plain");
        });
        server.http().Put("/Roto.php", [record](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.status = 500;
            res.set_content("<html>error</html>", "text/html");
        });
        // Records nothing, so the time-out case leaves the request count at zero even when its
        // request arrives here.
        server.http().Put("/Lento.php", [this](const httplib::Request&, httplib::Response& res) {
            server.stall();
            res.set_content("tarde", "text/plain");
        });
        server.start();
    }

    Received seen() {
        std::lock_guard lock(mutex);
        return received;
    }

    LoopbackServer server;
    std::mutex mutex;
    Received received;
    std::string photo;
    std::string bytes;
};

TEST_F(Upload, SendsTheRawFileWithItsHeadersAndProgressesToCompletion) {
    Recorder rec;
    motor::net::upload(server.url("/SubirSaludObx.php"), photo, {{"filename", "Salud57.jpg"}}, "image/jpeg",
                       motor::net::kDefaultUploadTimeoutMs, rec.handler());
    ASSERT_TRUE(waitUntil([&] { return rec.done(); }));

    ASSERT_GE(rec.events.size(), 3u);
    EXPECT_EQ(rec.events.front().phase, Phase::Began);
    // Starting below zero lets a first progress of 0 bytes pass the strictly rising check.
    long long previous = -1;
    // Skips the first and last events, Began and Ended; the three events asserted above leave at
    // least one between them.
    for (std::size_t i = 1; i + 1 < rec.events.size(); ++i) {
        ASSERT_EQ(rec.events[i].phase, Phase::Progress) << i;
        EXPECT_GT(rec.events[i].bytes, previous);
        EXPECT_EQ(rec.events[i].total, static_cast<long long>(bytes.size()));
        previous = rec.events[i].bytes;
    }
    EXPECT_EQ(previous, static_cast<long long>(bytes.size())) << "the last progress must be (total, total)";
    EXPECT_EQ(rec.events.back().phase, Phase::Ended);
    EXPECT_EQ(rec.events.back().status, 200);
    EXPECT_EQ(rec.events.back().body, "subido");

    const Received r = seen();
    EXPECT_EQ(r.body, bytes);
    EXPECT_EQ(r.filename, "Salud57.jpg");
    EXPECT_EQ(r.contentType, "image/jpeg");
}

TEST_F(Upload, AnErrorStatusEndsNormallyWithItsBody) {
    Recorder rec;
    motor::net::upload(server.url("/Roto.php"), photo, {{"filename", "Salud57.jpg"}}, "image/jpeg",
                       motor::net::kDefaultUploadTimeoutMs, rec.handler());
    ASSERT_TRUE(waitUntil([&] { return rec.done(); }));
    EXPECT_EQ(rec.events.back().phase, Phase::Ended);
    EXPECT_EQ(rec.events.back().status, 500);
    EXPECT_EQ(rec.events.back().body, "<html>error</html>");
}

TEST_F(Upload, BrokenOrRefusedTransfersFailOnALaterTurn) {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    // The port is read before close(), since a closed QTcpServer reports port 0.
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/SubirSaludObx.php";
    closed.close();

    struct Case {
        const char* name;
        std::string url;
        std::string path;
        std::vector<Header> headers;
        int timeoutMs;
    };
    // A CR LF within a value would start a header line of its own, here X-Otro, and HTTP allows no
    // space in a header name. These cases must fail without a request, or the count checked at the
    // end would not be zero.
    const std::vector<Case> cases = {
        {"missing file", server.url("/SubirSaludObx.php"), motor::files::pathFor("Rut57.jpg", Directory::Documents),
         {{"filename", "Rut57.jpg"}}, 60000},
        {"time-out", server.url("/Lento.php"), photo, {{"filename", "Salud57.jpg"}}, 200},
        {"connection refused", refusedUrl, photo, {{"filename", "Salud57.jpg"}}, 60000},
        {"header splitting", server.url("/SubirSaludObx.php"), photo, {{"filename", "a.jpg\r\nX-Otro: 1"}}, 60000},
        {"bad header name", server.url("/SubirSaludObx.php"), photo, {{"file name", "a.jpg"}}, 60000},
        {"insecure address", "http://archivos.obrix.co/SubirSaludObx.php", photo, {{"filename", "Salud57.jpg"}},
         60000},
    };
    for (const auto& c : cases) {
        Recorder rec;
        motor::net::upload(c.url, c.path, c.headers, "image/jpeg", c.timeoutMs, rec.handler());
        // Even a refusal that could be known at once must not call the handler from inside
        // upload().
        EXPECT_TRUE(rec.events.empty()) << c.name;
        ASSERT_TRUE(waitUntil([&] { return rec.done(); })) << c.name;
        EXPECT_EQ(rec.events.back().phase, Phase::Failed) << c.name;
    }
    EXPECT_EQ(seen().count, 0) << "a refused upload reached the server";
}

TEST_F(Upload, AThrowingHandlerDoesNotStopTheTransfer) {
    motor::clearContainedErrors();
    Recorder rec;
    motor::net::upload(server.url("/SubirSaludObx.php"), photo, {{"filename", "Salud57.jpg"}}, "image/jpeg",
                       motor::net::kDefaultUploadTimeoutMs, [&](const UploadEvent& e) {
                           rec.events.push_back(e);
                           // Thrown for Began alone and after recording it, so exactly one
                           // contained error is expected while the later events still arrive.
                           if (e.phase == Phase::Began) throw std::runtime_error("listener failed");
                       });
    ASSERT_TRUE(waitUntil([&] { return rec.done(); }));
    EXPECT_EQ(rec.events.back().phase, Phase::Ended);
    ASSERT_EQ(motor::containedErrors().size(), 1u);
    EXPECT_EQ(motor::containedErrors()[0].origin, "transfer");
    motor::clearContainedErrors();
}

}  // namespace
