#include <gtest/gtest.h>

#include "motor/engine.h"
#include "motor/files/file_io.h"
#include "motor/files/paths.h"
#include "motor/net/download.h"
#include "motor/net/fake_transport.h"
#include "motor/net/http.h"
#include "motor/net/probe.h"
#include "motor/net/upload.h"
#include "motor/time/clock.h"
#include "motor/touch/input_hold.h"

namespace {
using motor::net::FakeAnswer;
using motor::net::FakeTransport;
using motor::net::Response;

// The transport is a member, so it is in place before SetUp starts the engine and is destroyed
// only after TearDown has shut the engine down.
class Fake : public testing::Test {
protected:
    void SetUp() override {
        motor::StartOptions options;
        // Time moves only when a test advances it, which is what lets 499 ms and 500 ms be told
        // apart exactly.
        options.manualClock = true;
        motor::start(options);
    }
    void TearDown() override { motor::shutdown(); }

    std::vector<Response> replies;
    void send(const std::string& body, const std::string& url = "https://api.obrix.test/index.php") {
        // The handler points back into the fixture. That holds even for an answer still pending at
        // the end, because the engine shuts down before replies is destroyed.
        motor::net::post(url, body, [this](const Response& r) { replies.push_back(r); });
    }

    FakeTransport fake;
};

TEST_F(Fake, AnswersFollowTheScriptAndTheEngineClock) {
    // A second standing answer for the same route replaces the first, so "viejo" must not appear
    // in a reply.
    fake.answer("Persona/ConsultarDatosPersona", FakeAnswer::json(R"({"viejo":1})"));
    fake.answer("Persona/ConsultarDatosPersona", FakeAnswer::json(R"({"tam":1})"));
    // A one-time answer goes ahead of the standing one although it was scripted after it: the
    // first post gets the 500, the second gets {"tam":1}.
    fake.answerOnce("Persona/ConsultarDatosPersona", FakeAnswer::httpError(500, "<html>"));
    fake.answerOnce("Login/IniciarSesion", FakeAnswer::transportError());
    fake.answerUrl("/ingresarDatos.php", FakeAnswer::text("ok"));
    fake.answer("Notificaciones/ConsultaNotificaciones", FakeAnswer::json("[]").after(500));
    fake.answer("Amparix/ReporteSiniestro", FakeAnswer::never());

    send("QUERY=Persona/ConsultarDatosPersona&codigo=NTc=");
    send("QUERY=Persona/ConsultarDatosPersona&codigo=NTc=");
    send("QUERY=Persona/ConsultarDatosPersonaX");  // another route: nothing scripted
    send("QUERY=Login/IniciarSesion");
    // Matched by its address through answerUrl; no script exists for its QUERY value.
    send("QUERY=INSERT_SESION&hora=9:5:3", "https://api.obrix.test/ingresarDatos.php");
    send("QUERY=Notificaciones/ConsultaNotificaciones");
    send("QUERY=Amparix/ReporteSiniestro");
    EXPECT_TRUE(replies.empty()) << "replies must come on a later turn";

    // Advancing by 0 delivers what is already due. Seven posts went out; the one delayed by 500 ms
    // and the one that never answers stay behind, which leaves five.
    motor::clock::advance(0);
    ASSERT_EQ(replies.size(), 5u);
    EXPECT_EQ(replies[0].status, 500);
    EXPECT_EQ(replies[0].body, "<html>");
    EXPECT_EQ(replies[1].body, R"({"tam":1})");
    EXPECT_TRUE(replies[2].isError) << "unmatched requests fail as transport errors";
    EXPECT_TRUE(replies[3].isError);
    EXPECT_EQ(replies[4].body, "ok");

    // Checks both sides of the delay: at 499 ms nothing new has come, and one more millisecond
    // makes it due.
    motor::clock::advance(499);
    EXPECT_EQ(replies.size(), 5u);
    motor::clock::advance(1);
    ASSERT_EQ(replies.size(), 6u);
    EXPECT_EQ(replies[5].body, "[]");
    motor::clock::advance(60000);
    EXPECT_EQ(replies.size(), 6u) << "a never answer stays pending";
}

TEST_F(Fake, RecordsEachRequestExactly) {
    fake.answer("Login/IniciarSesion", FakeAnswer::json("{}"));
    // The value of clave contains a plus, a slash and an equals sign, so a parser that split at
    // the last equals sign or decoded the plus would show up below.
    send("QUERY=Login/IniciarSesion&usuario=YW5h&clave=+/8=&vacio=");
    const auto& r = fake.last();
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.url, "https://api.obrix.test/index.php");
    EXPECT_EQ(r.body, "QUERY=Login/IniciarSesion&usuario=YW5h&clave=+/8=&vacio=");
    EXPECT_EQ(r.headers, (std::vector<motor::net::Header>{{"Content-Type", motor::net::kFormContentType}}));
    EXPECT_EQ(r.timeoutMs, motor::net::kDefaultRequestTimeoutMs);
    EXPECT_EQ(r.route(), "Login/IniciarSesion");
    EXPECT_EQ(r.field("clave"), "+/8=");
    // A field that is present but empty gives an empty string, while an absent one gives nullopt;
    // the two must stay distinct.
    EXPECT_EQ(r.field("vacio"), "");
    EXPECT_EQ(r.field("otro"), std::nullopt);
    EXPECT_EQ(fake.requestsTo("Login/IniciarSesion").size(), 1u);
    // Routes are compared whole, so the first part of a route finds nothing.
    EXPECT_TRUE(fake.requestsTo("Login").empty());
}

TEST_F(Fake, AProbeThenPostChainCompletesInOneAdvance) {
    // Only the first probe is scripted to fail. The second finds no script left and reports
    // reachable, so just one post follows.
    fake.answerProbeOnce(false);
    fake.answer("Version/ValidarVersion", FakeAnswer::json(R"({"VERSION":"51"})"));
    std::vector<bool> probes;
    auto probeThenSend = [&] {
        motor::net::probe("www.example.org", 80, [&](bool reachable) {
            probes.push_back(reachable);
            // This post is made from inside a delivery. Its answer is due at the same clock time,
            // so the advance already running must pick it up too.
            if (reachable) send("QUERY=Version/ValidarVersion");
        });
    };
    probeThenSend();
    probeThenSend();
    // Input stays held while work is under way, and is let go only once the chained post has been
    // answered.
    EXPECT_TRUE(motor::input::held());
    motor::clock::advance(0);
    EXPECT_EQ(probes, (std::vector<bool>{false, true}));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].body, R"({"VERSION":"51"})");
    EXPECT_FALSE(motor::input::held());
    EXPECT_EQ(fake.probes().size(), 2u);
    EXPECT_EQ(fake.probes()[0], (std::pair<std::string, int>{"www.example.org", 80}));
}

TEST_F(Fake, DownloadsAndUploadsUseTheSameFileRules) {
    const std::string target = motor::files::pathFor("Foto57.jpg", motor::Directory::Documents);
    ASSERT_TRUE(motor::files::writeAtomic(target, "anterior"));
    fake.answerDownload("/Foto/Foto57.jpg", FakeAnswer::transportError("medio"));
    fake.answerDownload("/Foto/Foto58.jpg", FakeAnswer::text("nueva", 200));
    fake.answerUpload("SubirFotoObx.php", FakeAnswer::text("listo", 500));

    std::vector<motor::net::DownloadEvent> downloads;
    auto onDownload = [&](const motor::net::DownloadEvent& e) {
        // A failed download also finishes with Ended and is told apart by isError, so this filter
        // keeps one event per download.
        if (e.phase == motor::net::DownloadEvent::Phase::Ended) downloads.push_back(e);
    };
    motor::net::download("https://api.obrix.test/Archivos/Obrix/Foto/Foto57.jpg", motor::Directory::Documents,
                         "Foto57.jpg", onDownload);
    // Another source but the same file name: the final content has to come from this download,
    // since the first one fails.
    motor::net::download("https://api.obrix.test/Archivos/Obrix/Foto/Foto58.jpg", motor::Directory::Documents,
                         "Foto57.jpg", onDownload);
    std::vector<motor::net::UploadEvent> uploads;
    motor::net::upload("https://api.obrix.test/SubirFotoObx.php", target, {{"filename", "Foto57.jpg"}}, "image/jpeg",
                       motor::net::kDefaultUploadTimeoutMs, [&](const motor::net::UploadEvent& e) { uploads.push_back(e); });
    motor::clock::advance(0);

    ASSERT_EQ(downloads.size(), 2u);
    EXPECT_TRUE(downloads[0].isError);
    EXPECT_EQ(downloads[1].path, target);
    EXPECT_EQ(motor::files::readBytes(target), "nueva");

    ASSERT_FALSE(uploads.empty());
    EXPECT_EQ(uploads.back().phase, motor::net::UploadEvent::Phase::Ended);
    // A 500 from the server is still a completed upload; the status is passed on and the phase is
    // Ended, not Failed.
    EXPECT_EQ(uploads.back().status, 500);
    EXPECT_EQ(uploads.back().body, "listo");
    // The event just before the end reports the whole file as sent.
    EXPECT_EQ(uploads[uploads.size() - 2].bytes, uploads[uploads.size() - 2].total);
    const auto& put = fake.last();
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.body, "anterior") << "the file as it was when the upload started";
    // Compared as a list, so order counts: the content type comes first, then the caller's own
    // header.
    EXPECT_EQ(put.headers, (std::vector<motor::net::Header>{{"Content-Type", "image/jpeg"}, {"filename", "Foto57.jpg"}}));
}

}  // namespace
