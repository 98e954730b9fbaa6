// Plain http on the engine's own sockets, against servers that write replies byte by byte as
// scripted: every framing a server may use, split anywhere, cut short, too long, never sent; a
// refused connection; a body of a few megabytes; and stopping the network at each stage of a
// transfer. None of it loads the TLS module.
#include <gtest/gtest.h>

#include <optional>

#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/net/download.h"
#include "motor/net/http.h"
#include "motor/net/loaded_transport.h"
#include "motor/net/probe.h"
#include "motor/net/upload.h"
#include "tests/motor/net/loopback_server.h"

namespace {
using motor::net::Response;
using net_test::FullListener;
using net_test::LoopbackServer;
using net_test::ScriptedServer;
using net_test::waitUntil;
using Piece = ScriptedServer::Piece;
using Phase = motor::net::DownloadEvent::Phase;

// Gives a Piece to each byte, so that the reader of the reply has to stop and resume between any
// two of them, inside a header name or between a carriage return and its line feed.
std::vector<Piece> oneByteAtATime(const std::string& bytes) {
    std::vector<Piece> pieces;
    for (const char c : bytes) pieces.push_back({std::string(1, c), 1});
    return pieces;
}

// Starts the POST, then waits up to ms for its handler to fill got. An empty result means that no
// handler ran in time, which is not the same as a failed transfer: that one arrives as a Response
// with isError set. Callers therefore assert has_value() before they read a field.
std::optional<Response> postAndWait(const std::string& url, const std::string& body, int ms = 10000) {
    std::optional<Response> got;
    motor::net::post(url, body, [&](const Response& r) { got = r; });
    waitUntil([&] { return got.has_value(); }, ms);
    return got;
}

struct Downloaded {
    std::vector<motor::net::DownloadEvent> events;
    // Looks at the last event alone, so an event delivered after Ended would make this false again
    // and the tests that assert it would fail.
    bool ended() const { return !events.empty() && events.back().phase == Phase::Ended; }
};

// Keeps the events in the order they were delivered, so that callers can check that Began comes
// first, that progress grows and how the transfer ended. If the end does not come within ten
// seconds the result is returned as it is, with ended() false.
Downloaded downloadAndWait(const std::string& url, const std::string& name) {
    Downloaded d;
    motor::net::download(url, motor::Directory::Temporary, name, [&](const motor::net::DownloadEvent& e) { d.events.push_back(e); });
    waitUntil([&] { return d.ended(); }, 10000);
    return d;
}

// Cleans up after each case: the reply cap and the timeout are set through free functions and
// outlive a test, so a cap of 1000 left by one case would fail larger replies in the next. The TLS
// check comes last, once the transfers have been stopped, and so covers whatever the case did.
class PlainWire : public testing::Test {
protected:
    void TearDown() override {
        motor::net::setMaxReplyBytes(0);
        motor::net::setRequestTimeoutMs(0);
        motor::net::abortTransfersInFlight();
        EXPECT_FALSE(motor::net::tlsModuleLoaded()) << "plain http loaded the TLS module";
    }
};

TEST_F(PlainWire, APostReadsEveryFramingSplitAnywhereAndFailsOnlyWhenTheReplyIsBroken) {
    motor::net::setMaxReplyBytes(1000);
    // Longer than the cap of 1000 by 200 bytes. The chunked case below writes the same length in
    // hexadecimal as 4b0: 4 * 256 + 11 * 16 = 1200.
    const std::string big(1200, 'x');
    // A broken reply is expected with status 0 and an empty body even where a good status line and
    // part of the body had already arrived: nothing partial reaches the handler.
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        bool isError;
        int status;
        std::string body;
    };
    // In the chunked case two chunks of 4 bytes, {"a" and :12}, join into the 8 bytes of {"a":12};
    // the pieces break between the CR and LF after the second chunk, and again inside the final
    // size line. A chunk size is hexadecimal, so the 10 in the case closed inside a chunk
    // announces 16 bytes, of which 4 come. A close ends the body properly only when neither a
    // length nor chunks were announced; otherwise it is a failure.
    const std::vector<Case> cases = {
        {"split into one-byte reads",
         oneByteAtATime("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 9\r\n\r\n{\"a\":12}\n"),
         false, 200, "{\"a\":12}\n"},
        {"chunked, with extensions and trailers, split inside a size line",
         {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4;nombre=valor\r\n{\"a\"\r\n"},
          {"4\r\n:12}\r", 5},
          {"\n0", 5},
          {"\r\nX-Fin: 1\r\n\r\n", 5}},
         false, 200, "{\"a\":12}"},
        {"read to the end of the connection", {{"HTTP/1.1 200 OK\r\n\r\n{\"a\":"}, {"12}", 5}}, false, 200, "{\"a\":12}"},
        {"an interim reply first", {{"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\n\r\n{}"}},
         false, 201, "{}"},
        {"no content", {{"HTTP/1.1 204 No Content\r\n\r\n"}}, false, 204, ""},
        {"a redirect is the POST's reply, not followed",
         {{"HTTP/1.1 302 Found\r\nLocation: /otra\r\nContent-Length: 0\r\n\r\n"}}, false, 302, ""},
        {"closed inside a body of announced length", {{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"a\":"}}, true, 0, ""},
        {"closed inside a chunk", {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10\r\n{\"a\""}}, true, 0, ""},
        {"closed before the last chunk", {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n"}}, true, 0, ""},
        {"closed before the head ends", {{"HTTP/1.1 200 OK\r\nContent-Le"}}, true, 0, ""},
        {"not HTTP", {{"SSH-2.0-OpenSSH_9.2\r\n\r\n"}}, true, 0, ""},
        {"a chunk size that is not a number", {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"}}, true, 0, ""},
        {"two lengths that differ", {{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}"}}, true, 0, ""},
        {"past the cap, by its length",
         {{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(big.size()) + "\r\n\r\n" + big}}, true, 0, ""},
        {"past the cap, in chunks", {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4b0\r\n" + big + "\r\n0\r\n\r\n"}},
         true, 0, ""},
        {"past the cap, read to the end", {{"HTTP/1.1 200 OK\r\n\r\n" + big}}, true, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new server for each case, so that the connection count and the recorded request belong
        // to this case alone.
        ScriptedServer server;
        server.answer({c.pieces});
        server.start();
        // The address and the body both carry a v, with different values: the checks below want
        // v=1 to stay in the request line and v=2 in the body, neither merged nor moved.
        const auto r = postAndWait(server.url("/index.php?v=1"), "QUERY=Version/ValidarVersion&v=2");
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->isError, c.isError);
        EXPECT_EQ(r->status, c.status);
        EXPECT_EQ(r->body, c.body);
        EXPECT_TRUE(r->decoded);
        // One connection even when the reply is broken, so the POST was not sent again. It also
        // shows that the 302 was not followed: its Location is on this same server and would have
        // brought a second connection.
        EXPECT_EQ(server.connections(), 1);
        const std::string request = server.request();
        // rfind with position 0 can match only at the very start, so this tests a prefix without
        // searching the rest of the request.
        EXPECT_EQ(request.rfind("POST /index.php?v=1 HTTP/1.1\r\n", 0), 0u) << request;
        for (const char* line : {"\r\nHost: 127.0.0.1:", "\r\nContent-Type: application/x-www-form-urlencoded; charset=UTF-8\r\n",
                                 "\r\nContent-Length: 32\r\n", "\r\nConnection: close\r\n"})
            EXPECT_NE(request.find(line), std::string::npos) << line;
        EXPECT_EQ(request.find("Cookie"), std::string::npos);
        // The form is 32 bytes long, the number the Content-Length line above must give, and
        // nothing may follow it.
        EXPECT_EQ(request.substr(request.size() - 32), "QUERY=Version/ValidarVersion&v=2");
    }
    EXPECT_EQ(motor::net::requestsUnderWay(), 0);
}

TEST_F(PlainWire, ADownloadStreamsEveryFramingAndACutOneWritesNothing) {
    // 8 bytes of PNG signature and 300000 of filler make 300008, the length that the cases below
    // announce. The signature holds CR and LF bytes, which must come through unchanged.
    const std::string picture = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(300000, 'p');
    std::string chunked;
    // Cuts the picture into four chunks of 70000 bytes and a last one of 20008, since substr stops
    // at the end of the string. The size lines read 11170 and 4e28 in hexadecimal, each with an
    // extension that must not end up in the file.
    for (std::size_t at = 0; at < picture.size(); at += 70000) {
        const std::string piece = picture.substr(at, 70000);
        char size[16];
        std::snprintf(size, sizeof size, "%zx", piece.size());
        chunked += std::string(size) + ";x=y\r\n" + piece + "\r\n";
    }
    chunked += "0\r\nX-Fin: 1\r\n\r\n";
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        bool written;
        long long total;  // announced in the progress reports
    };
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n";
    // The total is known only from a Content-Length; chunked replies and those read to the close
    // report -1. The last case keeps 100000 bytes of the chunked text, which is the whole first
    // chunk and part of the second, so data has already arrived when the connection ends.
    const std::vector<Case> cases = {
        {"by its length, in pieces",
         {{head + "Content-Length: 300008\r\n\r\n" + picture.substr(0, 1000)}, {picture.substr(1000), 5}}, true, 300008},
        {"in chunks", {{head + "Transfer-Encoding: chunked\r\n\r\n"}, {chunked, 5}}, true, -1},
        {"to the end of the connection", {{head + "\r\n" + picture}}, true, -1},
        {"cut inside its length", {{head + "Content-Length: 300008\r\n\r\n" + picture.substr(0, 5000)}}, false, 300008},
        {"cut inside its chunks", {{head + "Transfer-Encoding: chunked\r\n\r\n" + chunked.substr(0, 100000)}}, false, -1},
    };
    const std::string target = motor::files::pathFor("bandera.png", motor::Directory::Temporary);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts known content in place before each case. A cut download must leave it as it was,
        // and a complete one must replace it, so a file left by the previous case cannot pass for
        // this one's.
        ASSERT_TRUE(motor::files::writeAtomic(target, "anterior"));
        ScriptedServer server;
        server.answer({c.pieces});
        server.start();
        const Downloaded d = downloadAndWait(server.url("/Archivos/bandera.png"), "bandera.png");
        ASSERT_TRUE(d.ended());
        EXPECT_EQ(d.events.front().phase, Phase::Began);
        EXPECT_EQ(d.events.back().isError, !c.written);
        // A cut download reports status 0, not the 200 its head carried.
        EXPECT_EQ(d.events.back().status, c.written ? 200 : 0);
        EXPECT_EQ(motor::files::readBytes(target), c.written ? picture : "anterior");
        // Starting from 0 with a strict comparison, this refuses a progress report of zero bytes
        // as well as one that repeats or goes back.
        long long last = 0;
        for (const auto& e : d.events) {
            if (e.phase != Phase::Progress) {
                continue;
            }
            EXPECT_GT(e.bytes, last);
            EXPECT_EQ(e.total, c.total);
            last = e.bytes;
        }
        // Only a complete download has to report its full size at the end; a cut one stops at
        // whatever had arrived.
        if (c.written) {
            EXPECT_EQ(last, static_cast<long long>(picture.size()));
        }
        EXPECT_EQ(server.request().rfind("GET /Archivos/bandera.png HTTP/1.1\r\n", 0), 0u);
    }
}

TEST_F(PlainWire, SilenceTimesOutAndARefusedConnectionFailsEveryKindOfTransfer) {
    motor::net::setRequestTimeoutMs(300);
    motor::net::setProbeTimeoutMs(300);
    // The first server takes the connection and sends nothing; the second sends a head and 3 of
    // the 100 bytes it announces. Both then keep the connection open, so only the timeout can end
    // the transfer, before the head in one and inside the body in the other.
    ScriptedServer silent;
    silent.answer({{}, true});
    silent.start();
    ScriptedServer stalls;
    stalls.answer({{{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc"}}, true});
    stalls.start();
    const int refused = net_test::refusedPort();
    const std::string photo = motor::files::pathFor("Salud57.jpg", motor::Directory::Documents);
    ASSERT_TRUE(motor::files::writeAtomic(photo, std::string(5000, 'j')));

    // Each address goes through a POST, a download and an upload, as each kind reports failure in
    // its own way: isError on the response, isError on the last event, and the phase Failed.
    for (const std::string& base : {silent.url(""), stalls.url(""), "http://127.0.0.1:" + std::to_string(refused)}) {
        SCOPED_TRACE(base);
        const auto r = postAndWait(base + "/index.php", "QUERY=A");
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(r->isError);
        const Downloaded d = downloadAndWait(base + "/a.png", "a.png");
        ASSERT_TRUE(d.ended());
        EXPECT_TRUE(d.events.back().isError);
        std::optional<motor::net::UploadEvent> up;
        // The upload takes its timeout as an argument. Its other events are ignored, so that up is
        // filled only by the one that ends the transfer.
        motor::net::upload(base + "/Subir.php", photo, {}, "image/jpeg", 300, [&](const motor::net::UploadEvent& e) {
            if (e.phase == motor::net::UploadEvent::Phase::Ended || e.phase == motor::net::UploadEvent::Phase::Failed) up = e;
        });
        ASSERT_TRUE(waitUntil([&] { return up.has_value(); }));
        EXPECT_EQ(up->phase, motor::net::UploadEvent::Phase::Failed);
    }
    std::optional<bool> reachable;
    motor::net::probe("localhost", refused, [&](bool r) { reachable = r; });
    ASSERT_TRUE(waitUntil([&] { return reachable.has_value(); }));
    EXPECT_FALSE(*reachable);
    // Without this the next wait would return at once with the answer of the refused probe.
    reachable.reset();
    // The server accepts but never writes, so a true answer shows that a probe asks for a
    // connection and not for a reply.
    motor::net::probe("localhost", silent.port(), [&](bool r) { reachable = r; });
    ASSERT_TRUE(waitUntil([&] { return reachable.has_value(); }));
    EXPECT_TRUE(*reachable);
    // TearDown sets back the request timeout but not this one.
    motor::net::setProbeTimeoutMs(0);
    EXPECT_EQ(motor::net::requestsUnderWay(), 0);
}

TEST_F(PlainWire, ABodyOfAFewMegabytesGoesOutWholeAndOnce) {
    ScriptedServer server;
    server.answer({{{"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\n{\"ok\":true}"}}});
    server.start();
    std::string body = "QUERY=Documentos/Subir&archivo=";
    // The letters run in a cycle of 26, so a block lost, repeated or out of place in the 3 MB
    // changes the text that is compared below, which a body of one repeated letter would not show.
    for (int i = 0; body.size() < 3 * 1024 * 1024; ++i) body += static_cast<char>('A' + i % 26);
    const auto r = postAndWait(server.url("/index.php"), body);
    ASSERT_TRUE(r.has_value());
    ASSERT_FALSE(r->isError);
    ASSERT_TRUE(r->json);
    EXPECT_EQ(r->json->value("ok", false), true);
    // Leaves time for a second sending to arrive before the connections are counted.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(server.connections(), 1);
    const std::string request = server.request();
    // Must hold before the next line: if the request were shorter than the body, the unsigned
    // subtraction would wrap to a huge position and compare would throw.
    ASSERT_GE(request.size(), body.size());
    EXPECT_TRUE(request.compare(request.size() - body.size(), body.size(), body) == 0);
    EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
}

// As Qt's manager did: a download follows redirects only to addresses the engine would send to
// itself, at most 50 of them; an upload keeps its method and body on 307 and 308.
TEST_F(PlainWire, RedirectsAreFollowedOnlyWhereTheEngineWouldSend) {
    LoopbackServer target;
    // The handler writes uploaded on a thread of the server while the test reads it on its own, so
    // both take this lock.
    std::mutex mutex;
    std::string uploaded;
    target.http().Get("/bandera.png", [](const httplib::Request&, httplib::Response& res) { res.set_content("png", "image/png"); });
    target.http().Put("/Subir.php", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        uploaded = req.body;
        res.set_content("subido", "text/plain");
    });
    target.start();
    // The redirect carries a body of its own, xyz, which must not be taken for the file: after a
    // followed redirect the saved file holds just png.
    auto movedTo = [](const std::string& where, int status = 302) {
        return ScriptedServer::Script{{{"HTTP/1.1 " + std::to_string(status) + " Moved\r\nLocation: " + where + "\r\nContent-Length: 3\r\n\r\nxyz"}}};
    };
    struct Case {
        const char* what;
        std::string location;
        bool followed;
    };
    // The second address has no scheme and takes it from the request it answers. The last two must
    // be refused, and then the download ends as an error with status 0, not with the 302.
    const std::vector<Case> cases = {
        {"to a loopback address", target.url("/bandera.png"), true},
        {"relative, to another port of the same host", "//127.0.0.1:" + std::to_string(target.port()) + "/bandera.png", true},
        {"to plain http elsewhere", "http://fotos.obrix.co/bandera.png", false},
        {"to another scheme", "ftp://127.0.0.1/bandera.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedServer moved;
        moved.answer(movedTo(c.location));
        moved.start();
        const Downloaded d = downloadAndWait(moved.url("/vieja.png"), "bandera.png");
        ASSERT_TRUE(d.ended());
        EXPECT_EQ(d.events.back().isError, !c.followed);
        EXPECT_EQ(d.events.back().status, c.followed ? 200 : 0);
        if (c.followed) {
            EXPECT_EQ(motor::files::readBytes(motor::files::pathFor("bandera.png", motor::Directory::Temporary)), "png");
        }
    }
    {
        SCOPED_TRACE("a loop");
        ScriptedServer loop;
        loop.answer(movedTo("/otra-vez.png"));
        loop.start();
        const Downloaded d = downloadAndWait(loop.url("/vieja.png"), "bandera.png");
        ASSERT_TRUE(d.ended());
        EXPECT_TRUE(d.events.back().isError);
        // The first request and 50 followed redirects, each on its own connection, make 51; the
        // redirect in the last reply is one too many and ends the download as an error.
        EXPECT_EQ(loop.connections(), 51);
    }
    {
        SCOPED_TRACE("an upload on 307");
        const std::string photo = motor::files::pathFor("Salud57.jpg", motor::Directory::Documents);
        const std::string bytes(200000, 's');
        ASSERT_TRUE(motor::files::writeAtomic(photo, bytes));
        ScriptedServer moved;
        // The target has only a PUT route at this path, so the 200 and the reply text below show
        // that the method was kept across the redirect, and uploaded shows that the body was sent
        // again in full.
        moved.answer(movedTo(target.url("/Subir.php"), 307));
        moved.start();
        std::optional<motor::net::UploadEvent> up;
        motor::net::upload(moved.url("/Subir.php"), photo, {}, "image/jpeg", 5000, [&](const motor::net::UploadEvent& e) {
            if (e.phase == motor::net::UploadEvent::Phase::Ended || e.phase == motor::net::UploadEvent::Phase::Failed) up = e;
        });
        ASSERT_TRUE(waitUntil([&] { return up.has_value(); }));
        EXPECT_EQ(up->phase, motor::net::UploadEvent::Phase::Ended);
        EXPECT_EQ(up->status, 200);
        EXPECT_EQ(up->body, "subido");
        std::lock_guard lock(mutex);
        EXPECT_TRUE(uploaded == bytes);
    }
}

// Stopping ends a transfer at whatever stage it is, without its handler, and a later request
// goes out as usual.
TEST_F(PlainWire, StoppingEndsATransferAtEveryStage) {
    FullListener full;
    ScriptedServer unread;  // never reads: a large body fills the socket and the send waits
    unread.answer({{}, true, false});
    unread.start();
    ScriptedServer silent;
    silent.answer({{}, true});
    silent.start();
    ScriptedServer midBody;
    midBody.answer({{{"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(5000, 'b')}}, true});
    midBody.start();
    ScriptedServer answers;
    answers.answer({{{"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}"}}});
    answers.start();
    const std::string large(16 * 1024 * 1024, 'g');

    struct Case {
        const char* stage;
        std::string url;
        // Points at small or large, which are declared before the table and must outlive it; the
        // 16 MB body is not copied into the case.
        const std::string* body;
        // Tells when the transfer has got to its stage, as seen from the server. The connecting
        // case has nothing to observe and answers true at once, so it relies on the pause that
        // follows the wait.
        std::function<bool()> reached;
    };
    const std::string small = "QUERY=A";
    const std::vector<Case> cases = {
        {"connecting", "http://127.0.0.1:" + std::to_string(full.port()) + "/", &small, [] { return true; }},
        {"sending the body", unread.url("/"), &large, [&] { return unread.connections() == 1; }},
        {"waiting for the head", silent.url("/"), &small, [&] { return !silent.request().empty(); }},
        {"reading the body", midBody.url("/"), &small, [&] { return !midBody.request().empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        bool answered = false;
        motor::net::post(c.url, *c.body, [&](const Response&) { answered = true; });
        bool downloadEnded = false;
        motor::net::download(c.url, motor::Directory::Temporary, "parada.png", [&](const motor::net::DownloadEvent& e) {
            downloadEnded = downloadEnded || e.phase == Phase::Ended;
        });
        ASSERT_TRUE(waitUntil(c.reached));
        waitUntil([] { return false; }, 100);
        // Only the POST is counted, though a download to the same address was started too; the
        // download is checked through its own flag.
        ASSERT_EQ(motor::net::requestsUnderWay(), 1);
        motor::net::abortTransfersInFlight();
        // Read straight after the stop, with no wait between: the count must be down by the time
        // the call returns.
        EXPECT_EQ(motor::net::requestsUnderWay(), 0);
        // A handler that was already queued would run during this pause and set one of the flags.
        // They are locals of this turn of the loop, so nothing may call the handlers after it
        // ends.
        waitUntil([] { return false; }, 200);
        EXPECT_FALSE(answered);
        EXPECT_FALSE(downloadEnded);
        // Goes to a server that does reply, to show that a stop is not final: the next request
        // starts the network again.
        const auto r = postAndWait(answers.url("/"), small);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->status, 200);
    }
    {
        SCOPED_TRACE("looking a probe's host name up");
        bool probed = false;
        // Names under .invalid are reserved and never resolve, so the probe cannot succeed; the
        // stop comes right after the start, well within its 5000 ms.
        motor::net::currentTransport().probe("nombre-que-no-existe.invalid", 80, 5000, [&](bool) { probed = true; });
        motor::net::abortTransfersInFlight();  // returns without waiting for the name server
        EXPECT_EQ(motor::net::requestsUnderWay(), 0);
        waitUntil([] { return false; }, 200);
        EXPECT_FALSE(probed);
    }
}

}  // namespace
