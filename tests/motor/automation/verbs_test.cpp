// The automation verbs of the native controls, the widgets and the network, driven through
// execute() as a client of the automation session would.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "motor/automation/driver.h"
#include "motor/files/paths.h"
#include "motor/native/activity_indicator.h"
#include "motor/native/alert.h"
#include "motor/native/text_input.h"
#include "motor/native/web_view.h"
#include "motor/net/download.h"
#include "motor/net/fake_transport.h"
#include "motor/net/http.h"
#include "motor/net/probe.h"
#include "motor/net/probe_override.h"
#include "motor/net/upload.h"
#include "motor/scene/display.h"
#include "motor/time/clock.h"
#include "motor/widgets/check_box.h"
#include "motor/widgets/picker_wheel.h"
#include "motor/widgets/scroll_view.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace automation = motor::automation;
namespace native = motor::native;
namespace net = motor::net;
namespace widgets = motor::widgets;
using automation::Json;
using Log = std::vector<std::string>;

namespace {

class Verbs : public obrix_test::EngineTest {
protected:
    // The pinned probe answer and the recorded web actions are not members of the fixture, so they
    // would carry over into the next test. They are reset before the engine itself is torn down.
    void TearDown() override {
        net::setProbeAnswer(std::nullopt);
        native::clearRecordedWebActions();
        EngineTest::TearDown();
    }

    static Json run(const Json& command) { return automation::execute(command); }
    // For commands that must succeed. A failure is recorded with the command and its answer, but
    // the test goes on and the answer is still returned, so callers may index it directly.
    static Json ok(const Json& command) {
        Json answer = run(command);
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }

    // A field that writes "name:phase:text" for every event it gets.
    native::TextField field(const std::string& id, double y, const std::string& text = "") {
        auto f = native::newTextField({}, 384, y, 400, 40);
        f.setId(id);
        f.setText(text);
        // The id is captured by copy because the listener is called long after this function has
        // returned; the events go to the fixture's log, which all fields of a test share in order
        // of arrival.
        f.setListener([this, id](const native::InputEvent& e) { log.push_back(id + ":" + native::phaseName(e.phase) + ":" + e.text); });
        return f;
    }

    // The result points into the given objects, so the caller must keep that Json alive while
    // using it; nullptr means that no entry has the id.
    static const Json* entryWithId(const Json& objects, const std::string& id) {
        for (const auto& e : objects)
            if (e["id"] == id) return &e;
        return nullptr;
    }

    Log log;
};

// Typing goes in one character at a time: "began" carries the text the field already had, then
// each accepted character gives one "editing" with the whole text so far.
TEST_F(Verbs, TypingReachesTheNamedFieldAndReadsBack) {
    struct Case {
        const char* what;
        Json command;
        std::string typedInto;
        Log events;
    };
    // For "type", the outer "text" is what gets typed, so finding a field by its shown text needs
    // the nested "target". The point 300, 505 hits ciudad because fields are placed by their
    // centre: 400 by 40 around 384, 500 covers x 184 to 584 and y 480 to 520. In the number field
    // "3a1" gives only two editing events, as the "a" is dropped without one.
    const std::vector<Case> cases = {
        {"by id", {{"cmd", "type"}, {"id", "correo"}, {"text", "ana@x.co"}}, "correo",
         {"correo:began:", "correo:editing:a", "correo:editing:an", "correo:editing:ana", "correo:editing:ana@",
          "correo:editing:ana@x", "correo:editing:ana@x.", "correo:editing:ana@x.c", "correo:editing:ana@x.co"}},
        {"by the text it shows, inside target",
         {{"cmd", "type"}, {"target", {{"text", "Ciudad"}}}, {"text", "!"}}, "ciudad",
         {"ciudad:began:Ciudad", "ciudad:editing:Ciudad!"}},
        {"by a point inside it", {{"cmd", "type"}, {"x", 300}, {"y", 505}, {"text", "7"}}, "ciudad",
         {"ciudad:began:Ciudad", "ciudad:editing:Ciudad7"}},
        {"a number field lets only digits in", {{"cmd", "type"}, {"id", "celular"}, {"text", "3a1"}}, "celular",
         {"celular:began:", "celular:editing:3", "celular:editing:31"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Log and fields start afresh for each case, otherwise text typed in one case would show
        // up in the events of the next.
        log.clear();
        auto correo = field("correo", 300);
        auto ciudad = field("ciudad", 500, "Ciudad");
        auto celular = field("celular", 700);
        celular.setInputType("number");

        const Json answer = ok(c.command);
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(answer["field"]["id"], c.typedInto);
        EXPECT_EQ(answer["field"]["focused"], true);

        // Read back without a name: the focused field.
        const Json read = ok({{"cmd", "field"}});
        EXPECT_EQ(read["field"]["id"], c.typedInto);
        EXPECT_EQ(read["field"]["text"], log.back().substr(log.back().rfind(':') + 1));
        EXPECT_EQ(read["field"]["secure"], false);
        EXPECT_EQ(read["field"]["inputType"], c.typedInto == "celular" ? "number" : "default");

        // The focus is given up before the fields go, so the next case starts with none focused.
        // Anything logged here is wiped by the clear at the top of the loop.
        native::setKeyboardFocus(nullptr);
        correo.remove();
        ciudad.remove();
        celular.remove();
    }
}

// After the first command the verbs name no field and act on the focused one. Erasing 2 from "abc"
// sends one event per character, "ab" and then "a". Submitting keeps the focus, which is why
// clearText follows without a new "began". Cancelling closes the edit with "cancelled" in place of
// "ended".
TEST_F(Verbs, EditingVerbsDeliverTheirEventsAndRefuseWhatCannotBe) {
    auto usuario = field("usuario", 300);
    auto nota = native::newTextBox({}, 384, 600, 400, 160);
    nota.setId("nota");

    ok({{"cmd", "type"}, {"id", "usuario"}, {"text", "abc"}});
    EXPECT_EQ(ok({{"cmd", "erase"}, {"count", 2}})["field"]["text"], "a");
    ok({{"cmd", "submit"}});
    ok({{"cmd", "clearText"}});
    // The answer describes the field that has just lost the focus, so a client can still see which
    // one it was.
    const Json cleared = ok({{"cmd", "clearFocus"}});
    EXPECT_EQ(cleared["field"]["id"], "usuario");
    EXPECT_EQ(cleared["field"]["focused"], false);
    ok({{"cmd", "focus"}, {"id", "usuario"}});
    ok({{"cmd", "cancel"}});
    EXPECT_EQ(log, (Log{"usuario:began:", "usuario:editing:a", "usuario:editing:ab", "usuario:editing:abc",
                        "usuario:editing:ab", "usuario:editing:a", "usuario:submitted:a", "usuario:editing:",
                        "usuario:ended:", "usuario:began:", "usuario:cancelled:"}));

    // These rely on the cancel above: nothing has the focus any more, so a bare "field" finds no
    // input and "usuario" is not being edited. The box "nota" shows that submit is refused by kind
    // of input, and the last case that "text" and "contains" exclude each other.
    const struct {
        Json command;
        std::string errorPiece;
    } refused[] = {
        {{{"cmd", "field"}}, "no text input has the focus"},
        {{{"cmd", "cancel"}, {"id", "usuario"}}, "not being edited"},
        {{{"cmd", "submit"}, {"id", "nota"}}, "takes no submit"},
        {{{"cmd", "focus"}}, "name the input"},
        {{{"cmd", "type"}, {"id", "usuario"}}, "missing \"text\""},
        {{{"cmd", "type"}, {"id", "nadie"}, {"text", "x"}}, "no text input matches"},
        {{{"cmd", "type"}, {"x", 20}, {"y", 20}, {"text", "x"}}, "no text input at that point"},
        {{{"cmd", "erase"}, {"id", "usuario"}, {"count", 0}}, "\"count\""},
        {{{"cmd", "field"}, {"text", "a"}, {"contains", "b"}}, "not both"},
    };
    for (const auto& r : refused) {
        const Json answer = run(r.command);
        EXPECT_EQ(answer["ok"], false) << r.command.dump();
        // value() falls back to an empty text when there is no "error", so an unexpected success
        // is reported as a failed check instead of throwing.
        EXPECT_NE(answer.value("error", "").find(r.errorPiece), std::string::npos) << answer.dump();
    }
}

// Builds one native view of each kind and checks its entry in the dump. The secure field shows one
// bullet per character: "sécreta" is 7 characters but 8 bytes in UTF-8, so a length of 7 proves
// that characters are counted.
TEST_F(Verbs, DumpTellsWhatNativeViewsShowAndNeverASecret) {
    auto correo = field("correo", 200, "ana@x.co");
    correo.setInputType("email");
    auto clave = field("clave", 300);
    clave.setSecure(true);
    auto nota = native::newTextBox({}, 384, 500, 400, 160);
    nota.setId("nota");
    nota.setText("Llego tarde");
    nota.setEditable(false);
    // The recording backend is chosen before the web view is made, and what it records is read
    // back below through the "webView" verb.
    native::setWebBackend(native::WebBackend::Recording);
    auto web = native::newWebView({}, 384, 800, 600, 300);
    web.setId("terminos");
    web.request("https://127.0.0.1/terminos.html");
    // Typing is what gives "clave" the focus, so it is the only entry below expected to have
    // "focused" true.
    ok({{"cmd", "type"}, {"id", "clave"}, {"text", "sécreta"}});

    const Json objects = ok({{"cmd", "dump"}})["objects"];
    const struct {
        std::string id;
        Json expected;
    } cases[] = {
        {"correo", {{"view", "textField"}, {"text", "ana@x.co"}, {"inputType", "email"}, {"secure", false}, {"focused", false}}},
        {"clave", {{"view", "textField"}, {"text", "•••••••"}, {"length", 7}, {"secure", true}, {"focused", true}}},
        {"nota", {{"view", "textBox"}, {"text", "Llego tarde"}, {"editable", false}, {"focused", false}}},
        {"terminos", {{"view", "webView"}, {"url", "https://127.0.0.1/terminos.html"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Json* e = entryWithId(objects, c.id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ((*e)["kind"], "native");
        // Only the keys listed in the case are compared; an entry may carry more without failing.
        for (const auto& [key, value] : c.expected.items()) EXPECT_EQ((*e)[key], value) << key;
    }
    // The search uses just the plain ASCII tail of the secret, so it would find it whether the "é"
    // were written as is or escaped.
    EXPECT_EQ(objects.dump().find("creta"), std::string::npos);
    // A secret cannot be found by guessing it either.
    EXPECT_EQ(run({{"cmd", "field"}, {"text", "sécreta"}})["ok"], false);

    // With "clear" the answer still holds what was recorded up to then, and the clearing shows
    // only in the next call, where "url" is null.
    const Json webAnswer = ok({{"cmd", "webView"}, {"clear", true}});
    EXPECT_EQ(webAnswer["url"], "https://127.0.0.1/terminos.html");
    EXPECT_EQ(webAnswer["views"][0]["id"], "terminos");
    EXPECT_EQ(ok({{"cmd", "webView"}})["url"], nullptr);

    EXPECT_EQ(ok({{"cmd", "activityIndicator"}})["visible"], false);
    native::setActivityIndicator(true);
    EXPECT_EQ(ok({{"cmd", "activityIndicator"}})["visible"], true);
    // Switched off again by hand, because the fixture's TearDown does not reset the indicator.
    native::setActivityIndicator(false);
}

// Alerts queue up: the first one shown stays in front until it is answered, and the second waits
// behind it. Button numbers count from 1, both in the commands and in what the callback receives.
TEST_F(Verbs, AlertsAreListedAndPressedOnTheFrontOne) {
    Log answers;
    native::showAlert("Turno", "¿Aceptar el turno?", {"Sí", "No"}, [&](int i) { answers.push_back("turno:" + std::to_string(i)); });
    native::showAlert("", "Sin conexión", {}, [&](int i) { answers.push_back("red:" + std::to_string(i)); });

    const Json listed = ok({{"cmd", "alerts"}})["alerts"];
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["title"], "Turno");
    EXPECT_EQ(listed[0]["message"], "¿Aceptar el turno?");
    EXPECT_EQ(listed[0]["buttons"], Json({"Sí", "No"}));
    EXPECT_EQ(listed[0]["front"], true);
    // An alert shown with no buttons gets a single "OK", so there is always something to press.
    EXPECT_EQ(listed[1]["buttons"], Json({"OK"}));
    EXPECT_EQ(listed[1]["front"], false);

    // Each press is checked against the front alert only. "OK" exists on the waiting alert and is
    // refused all the same, and index 3 is past the two buttons in front. Exactly one of "label"
    // and "index" must be given.
    const struct {
        Json command;
        std::string errorPiece;
    } refused[] = {
        {{{"cmd", "pressAlert"}, {"label", "OK"}}, "no button \"OK\""},
        {{{"cmd", "pressAlert"}, {"index", 3}}, "buttons 1 to 2"},
        {{{"cmd", "pressAlert"}}, "\"label\" or its \"index\""},
        {{{"cmd", "pressAlert"}, {"label", "Sí"}, {"index", 1}}, "\"label\" or its \"index\""},
    };
    for (const auto& r : refused) {
        const Json answer = run(r.command);
        EXPECT_EQ(answer["ok"], false) << r.command.dump();
        EXPECT_NE(answer.value("error", "").find(r.errorPiece), std::string::npos) << answer.dump();
    }
    // A refused press must not reach a callback or use up an alert; the presses below depend on
    // both still being there.
    EXPECT_TRUE(answers.empty());

    // "No" is the second button, so the index is 2, and "pending" counts the alerts left after the
    // press. The same verb then reaches the second alert, now in front, and a third press finds
    // none.
    const Json pressed = ok({{"cmd", "pressAlert"}, {"label", "No"}});
    EXPECT_EQ(pressed["pressed"]["index"], 2);
    EXPECT_EQ(pressed["pending"], 1);
    ok({{"cmd", "pressAlert"}, {"index", 1}});
    EXPECT_EQ(answers, (Log{"turno:2", "red:1"}));
    EXPECT_NE(run({{"cmd", "pressAlert"}, {"index", 1}}).value("error", "").find("no alert"), std::string::npos);
}

TEST_F(Verbs, WidgetsAreDrivenByIdOrTheNewest) {
    widgets::PickerOptions po;
    po.id = "hora";
    po.top = 600;
    po.columns = {{{"07", "08", "09"}}, {{"AM", "PM"}}};
    widgets::Picker::create(po);

    widgets::ScrollViewOptions so;
    so.id = "lista";
    so.top = 0;
    so.height = 500;
    auto view = widgets::ScrollView::create(so);
    // The content is 2000 high and centred on 1000, so it runs from 0 to 2000. In a view 500 high
    // that leaves 2000 - 500 = 1500 to scroll, the limit expected below.
    view.insert(motor::display::newRect({}, 384, 1000, 700, 2000));

    widgets::CheckBoxOptions co;
    co.id = "terminos";
    co.x = 200;
    co.y = 900;
    co.sheetFile = "Imagenes/checkboxsheet3.png";
    widgets::CheckBox::create(co);

    // The cases run in order on the same widgets, and each builds on the state the last one left.
    // Rows and columns count from 0. Picking "PM" in column 1 leaves column 0 on "07"; the next
    // pick names no column and so moves column 0 to row 2, "09", while "PM" stays. Scroll
    // positions are negative as the content moves up, so -5000 stops at -1500.
    const struct {
        const char* what;
        Json command;
        std::string key;
        Json expected;
    } cases[] = {
        {"a label, by id", {{"cmd", "pick"}, {"id", "hora"}, {"column", 1}, {"label", "PM"}}, "values",
         Json::parse(R"([{"index":0,"label":"07"},{"index":1,"label":"PM"}])")},
        {"a row, on the newest", {{"cmd", "pick"}, {"row", 2}}, "values",
         Json::parse(R"([{"index":2,"label":"09"},{"index":1,"label":"PM"}])")},
        {"read back", {{"cmd", "picker"}, {"id", "hora"}}, "values",
         Json::parse(R"([{"index":2,"label":"09"},{"index":1,"label":"PM"}])")},
        {"a jump, clamped to the end", {{"cmd", "scroll"}, {"id", "lista"}, {"position", -5000}}, "scroll",
         Json::parse(R"({"position":-1500.0,"extent":2000.0,"height":500.0,"maxScroll":1500.0,"moving":false})")},
        {"back to the top", {{"cmd", "scroll"}, {"position", 0}}, "scroll",
         Json::parse(R"({"position":0.0,"extent":2000.0,"height":500.0,"maxScroll":1500.0,"moving":false})")},
        {"the box as it is", {{"cmd", "checkBox"}, {"id", "terminos"}}, "on", false},
        {"the box tapped", {{"cmd", "checkBox"}, {"tap", true}}, "on", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ok(c.command)[c.key], c.expected);
    }

    // A finger drag moves the content up by about the distance dragged.
    const Json dragged = ok({{"cmd", "scroll"}, {"dy", -300}, {"steps", 10}});
    // The manual clock moves only when told to, so it is advanced to let any movement after the
    // release play out before the position is read. The check at -200 leaves room around the 300
    // dragged.
    motor::clock::advance(3000);
    const double position = ok({{"cmd", "scrollState"}, {"id", "lista"}})["scroll"]["position"];
    EXPECT_LT(position, -200) << dragged.dump();

    // The label "10" is not among the three hours, and column 5 is past the two that exist. An
    // unknown id is refused; it does not fall back to the newest widget.
    const struct {
        Json command;
        std::string errorPiece;
    } refused[] = {
        {{{"cmd", "pick"}, {"label", "10"}}, "no such label"},
        {{{"cmd", "pick"}, {"column", 5}, {"row", 0}}, "no such row"},
        {{{"cmd", "pick"}, {"id", "fecha"}, {"row", 0}}, "no picker has the id \"fecha\""},
        {{{"cmd", "scroll"}, {"id", "lista"}}, "\"position\""},
        {{{"cmd", "scroll"}, {"id", "otra"}, {"dy", 5}}, "no scroll view"},
        {{{"cmd", "checkBox"}, {"id", "otra"}}, "no check box"},
    };
    for (const auto& r : refused) {
        const Json answer = run(r.command);
        EXPECT_EQ(answer["ok"], false) << r.command.dump();
        EXPECT_NE(answer.value("error", "").find(r.errorPiece), std::string::npos) << answer.dump();
    }
}

// Lets the event loop and the manual clock run until the probe has answered.
std::optional<bool> probeOf(const std::string& host, int port) {
    std::optional<bool> answer;
    net::probe(host, port, [&](bool reachable) { answer = reachable; });
    // The rounds are bounded so that a probe that never answers cannot hang the test. In that case
    // the result is nullopt, which equals neither true nor false and so fails the caller's check.
    for (int i = 0; i < 200 && !answer; ++i) {
        automation::advance(0);
        automation::wait(5);
    }
    return answer;
}

// The server listens through every step, so an "unreachable" answer can come only from the pin,
// and the connections it sees tell a pinned answer from a real probe.
TEST_F(Verbs, ThePinnedProbeAnswerHoldsUntilTheRealProbeIsBack) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const int port = server.serverPort();

    // The order matters: null in the last step lifts the pin that the steps before it set, and
    // only then does a connection reach the server.
    const struct {
        const char* what;
        Json reachable;
        std::optional<bool> answer;
        int connections;  // connections the server sees
    } steps[] = {
        {"offline while the server listens", false, false, 0},
        {"online", true, true, 0},
        {"the real probe again", nullptr, true, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(ok({{"cmd", "probe"}, {"reachable", s.reachable}})["reachable"], s.reachable);
        EXPECT_EQ(probeOf("127.0.0.1", port), s.answer);
        // The event loop may already have taken the connection in while probeOf ran, so the
        // pending ones are looked at first; waiting for a new one alone could miss it.
        if (s.connections > 0) {
            EXPECT_TRUE(server.hasPendingConnections() || server.waitForNewConnection(1000));
        } else {
            // Gives a stray connection time to arrive before its absence is checked.
            automation::wait(20);
            EXPECT_FALSE(server.hasPendingConnections());
        }
        while (server.hasPendingConnections()) delete server.nextPendingConnection();
    }
    // A probe with no place to go stays unreachable whatever is pinned.
    ok({{"cmd", "probe"}, {"reachable", true}});
    EXPECT_EQ(probeOf("", 80), false);
    // Leaving "reachable" out is an error, not a way to unpin: that takes an explicit null. Texts
    // are refused too.
    EXPECT_EQ(run({{"cmd", "probe"}})["ok"], false);
    EXPECT_EQ(run({{"cmd", "probe"}, {"reachable", "no"}})["ok"], false);
}

// Sends one request of each kind and checks that the log holds just the method, the path without
// its query, and a route taken from the QUERY field of a post body.
TEST_F(Verbs, TheRequestLogKeepsRoutesAndPathsNeverBodies) {
    net::FakeTransport fake;
    fake.answerUnmatched(net::FakeAnswer::json(R"({"code":1})"));
    fake.answerDownload("/fotos/", net::FakeAnswer::text("jpeg"));
    fake.answerUpload("/subir", net::FakeAnswer::text("ok"));
    const std::string photo = motor::files::pathFor("foto.jpg", motor::Directory::Temporary);
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the upload reads it.
    std::ofstream(photo) << "jpeg";
    // Starts from an empty log, so the exact list compared below holds only this test's requests.
    ok({{"cmd", "requests"}, {"clear", true}});

    const std::string base = "http://127.0.0.1:8080";
    net::post(base + "/api/index.php?sesion=77", "QUERY=Login/IniciarSesion&usuario=YW5h&clave=c2VjcmV0", {});
    net::post(base + "/api/index.php", "usuario=ana", {});
    // A QUERY value with a space in it is not taken as a route: the entry gets an empty one, and
    // the text itself stays out of the log, as the search for "consulta" confirms.
    net::post(base + "/api/index.php", "QUERY=Persona consulta&x=1", {});
    net::post("http://servidor.example/api/index.php", "QUERY=Refused", {});  // refused: never sent
    net::download(base + "/fotos/a%20b.jpg?token=9", motor::Directory::Temporary, "a.jpg", {});
    net::upload(base + "/subir", photo, {{"filename", "foto.jpg"}}, "image/jpeg", 0, {});
    automation::advance(0);

    const Json answer = ok({{"cmd", "requests"}, {"clear", true}});
    // Six calls leave five entries, because the refused one is not logged. The download's path
    // keeps its "%20" as it was sent.
    EXPECT_EQ(answer["requests"], Json::parse(R"([
        {"method":"POST","path":"/api/index.php","route":"Login/IniciarSesion"},
        {"method":"POST","path":"/api/index.php","route":""},
        {"method":"POST","path":"/api/index.php","route":""},
        {"method":"GET","path":"/fotos/a%20b.jpg","route":""},
        {"method":"PUT","path":"/subir","route":""}])"));
    for (const char* secret : {"c2VjcmV0", "YW5h", "sesion", "token", "usuario", "foto.jpg", "consulta"})
        EXPECT_EQ(answer.dump().find(secret), std::string::npos) << secret;
    // The read above also cleared the log, so nothing is left.
    EXPECT_EQ(ok({{"cmd", "requests"}})["requests"], Json::array());
}

}  // namespace
