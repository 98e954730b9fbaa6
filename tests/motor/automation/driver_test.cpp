// The automation driver in process: what it reports of the screen, what its verbs do to the app,
// and that no command, however wrong, ends the session.
#include <gtest/gtest.h>

#include <QImage>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/automation/driver.h"
#include "motor/core/containment.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/timer.h"
#include "motor/touch/keys.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace automation = motor::automation;
namespace display = motor::display;
using automation::Json;
using motor::Object;

namespace {

class Driver : public obrix_test::EngineTest {
protected:
    // Runs one line as the session would and gives the parsed answer.
    static Json run(const char* line) { return Json::parse(automation::executeLine(line)); }
    // This overload is needed because the JSON type converts implicitly from std::string: without
    // it, a line held in a string would pick the Json overload and arrive as a JSON string value
    // instead of being parsed.
    static Json run(const std::string& line) { return run(line.c_str()); }
    // Skips the text parser and goes straight to the verb, so malformed input can only be tested
    // through the line overloads.
    static Json run(const Json& command) { return automation::execute(command); }

    static Object text(Object parent, const std::string& t, double x, double y) {
        display::TextOptions o;
        o.parent = parent;
        o.text = t;
        o.x = x;
        o.y = y;
        o.font = "Ubuntu-R";
        o.fontSize = 20;
        return display::newText(o);
    }

    // The pointer looks into the array passed in, so that array must be kept in a variable while
    // the result is used. Gives null when no entry has the id.
    static const Json* entryWithId(const Json& objects, const std::string& id) {
        for (const auto& e : objects)
            if (e["id"] == id) return &e;
        return nullptr;
    }
};

TEST_F(Driver, EveryBadCommandGetsAnErrorAnswerAndTheSessionGoesOn) {
    const struct {
        std::string line;
        std::string errorPiece;
    } cases[] = {
        {"not json", "malformed JSON"},
        {"{\"cmd\":\"tap\",", "malformed JSON"},
        {"[1,2]", "JSON object"},
        {"{}", "no \"cmd\""},
        {R"({"cmd":5})", "no \"cmd\""},
        {R"({"cmd":"fly"})", "unknown verb: fly"},
        {R"({"cmd":"tap","x":"left","y":3})", "\"x\" must be a number"},
        {R"({"cmd":"tap","x":3})", "missing \"y\""},
        {R"({"cmd":"tap"})", "name an object"},
        {R"({"cmd":"tap","text":"Nadie"})", "no object on screen matches"},
        {R"({"cmd":"touch","phase":"pressed","x":1,"y":1})", "unknown phase"},
        {R"({"cmd":"touch","x":1,"y":1})", "missing \"phase\""},
        {R"({"cmd":"drag","x0":0,"y0":0,"x1":5,"y1":5,"steps":0})", "\"steps\""},
        {R"({"cmd":"touch","phase":"began","x":1,"y":1,"touchId":1.5})", "whole number"},
        {R"({"cmd":"advance","ms":-5})", "backwards"},
        {R"({"cmd":"advance","ms":1e12})", "at most"},
        {R"({"cmd":"advance"})", "missing \"ms\""},
        {R"({"cmd":"wait","ms":-1})", "negative"},
        {R"({"cmd":"find","text":"a","contains":"b"})", "not both"},
        {R"({"cmd":"find","target":"boton"})", "\"target\" must be an object"},
        {R"({"cmd":"screenshot"})", "missing \"path\""},
        {R"({"cmd":"key","name":"back","phase":"sideways"})", "\"phase\""},
        {R"({"cmd":"dump","hidden":"yes"})", "true or false"},
    };
    // The cases share one engine with no restart between them, so a command that left the driver
    // in a bad state would spoil the ones after it. Only a piece of each message is compared,
    // which leaves the rest of the wording free.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Json answer = run(c.line);
        EXPECT_EQ(answer["ok"], false);
        EXPECT_NE(answer.value("error", std::string()).find(c.errorPiece), std::string::npos) << answer.dump();
    }
    EXPECT_EQ(run(R"({"cmd":"clock"})")["ok"], true);
    // Bad commands are answered as errors of the protocol and must not be recorded as errors of
    // the app.
    EXPECT_TRUE(motor::containedErrors().empty());
}

// The "seq" comes back unchanged, whether number or string, and also on an error answer, so a
// runner can match failures to their commands.
TEST_F(Driver, AnswersCarryTheCommandsSeq) {
    EXPECT_EQ(run(R"({"cmd":"clock","seq":7})")["seq"], 7);
    EXPECT_EQ(run(R"({"cmd":"fly","seq":"a"})")["seq"], "a");
}

TEST_F(Driver, DumpListsWhatCanBeSeenInPaintingOrderWithDepthAndEffectiveAlpha) {
    Object screen = display::newGroup();
    screen.setId("screen");
    // Alpha multiplies down the tree: the rectangle's own 0.5 inside this group's 0.5 must be
    // reported as 0.25.
    screen.setAlpha(0.5);
    Object back = display::newRect(screen, 384, 512, 100, 50);
    back.setId("back");
    back.setAlpha(0.5);
    // The default dump leaves out this group and its child, yet both keep their places in the
    // painting order. From "back" the order goes hidden, inside-hidden, transparent, label, which
    // puts the label's z 4 above.
    Object hidden = display::newGroup(screen);
    hidden.setId("hidden");
    hidden.setVisible(false);
    display::newRect(hidden, 0, 0, 10, 10).setId("inside-hidden");
    Object transparent = display::newCircle(screen, 300, 300, 10);
    transparent.setId("transparent");
    transparent.setAlpha(0);
    Object label = text(screen, "Turnos", 384, 200);
    label.setId("label");
    label.addTapListener([](const motor::TapEvent&) {});

    const Json objects = automation::dump();
    // Six objects were made; the hidden group, its child and the one with alpha 0 are left out,
    // which leaves three.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["id"], "screen");
    EXPECT_EQ(objects[1]["id"], "back");
    EXPECT_EQ(objects[2]["id"], "label");
    EXPECT_EQ(objects[1]["depth"], 1);
    // An entry names its parent by the parent's z, not by its id or its index in the array.
    EXPECT_EQ(objects[1]["parent"], objects[0]["z"]);
    EXPECT_DOUBLE_EQ(objects[1]["alpha"].get<double>(), 0.25);
    EXPECT_EQ(objects[1]["kind"], "rect");
    // Shapes are placed by their centre: 384 - 100 / 2 = 334 and 512 - 50 / 2 = 487.
    EXPECT_EQ(objects[1]["bounds"], (Json{{"x", 334}, {"y", 487}, {"width", 100}, {"height", 50}}));
    EXPECT_EQ(objects[1]["touchable"], false);
    EXPECT_EQ(objects[2]["text"], "Turnos");
    EXPECT_EQ(objects[2]["font"], "Ubuntu-R");
    EXPECT_EQ(objects[2]["touchable"], true);
    // z is the painting order of the whole tree: the hidden group and its child still count.
    EXPECT_EQ(objects[2]["z"].get<int>() - objects[1]["z"].get<int>(), 4);

    const Json all = automation::dump({.includeHidden = true});
    ASSERT_EQ(all.size(), 6u);
    const Json* inside = entryWithId(all, "inside-hidden");
    ASSERT_NE(inside, nullptr);
    // The child was never hidden itself; it reports false because its group is hidden.
    EXPECT_EQ((*inside)["visible"], false);
    EXPECT_EQ((*inside)["depth"], 2);
    // Full transparency alone is enough to count as not on screen, even though the object was
    // never hidden.
    EXPECT_EQ((*entryWithId(all, "transparent"))["onScreen"], false);
}

TEST_F(Driver, FindSeesOnlyWhatIsOnScreenAndAimsAtItsVisiblePart) {
    // A 200 x 100 window of a scroll view: one row half inside it, one far below.
    Object list = display::newGroup();
    list.setPosition(100, 100);
    // With the group at (100, 100), the window covers 100 to 200 on both the stage's y axis and,
    // being 200 wide, 100 to 300 on x. Children are placed in the group's own coordinates, so 100
    // must be added to each to compare them with it.
    list.setClip(200, 100);
    Object half = display::newRect(list, 100, 100, 200, 100);  // rows 50..150 of the group
    half.setId("row");
    // Row 600 of the group is 700 on the stage, far under the window's lower edge at 200.
    Object below = text(list, "Fila lejana", 100, 600);
    Object offStage = text({}, "Fuera", -500, 100);

    const auto found = automation::find(automation::byId("row"));
    ASSERT_TRUE(found);
    EXPECT_DOUBLE_EQ(found->bounds.yMin, 150);
    // The bounds are those of the whole row, 150 to 250, without the clip; only the centre, where
    // a tap would land, is limited to the visible part.
    EXPECT_DOUBLE_EQ(found->bounds.yMax, 250);
    EXPECT_DOUBLE_EQ(found->center.y, 175);  // middle of 150..200, the part inside the window
    EXPECT_FALSE(automation::find(automation::byText("Fila lejana")));
    EXPECT_FALSE(automation::find(automation::byText("Fuera")));
    // Setting "anywhere" lifts the on-screen condition, so the same query that just failed now
    // finds the clipped row.
    auto anywhere = automation::byText("Fila lejana");
    anywhere.anywhere = true;
    ASSERT_TRUE(automation::find(anywhere));
    EXPECT_EQ(automation::find(anywhere)->object, below);
    (void)offStage;
}

TEST_F(Driver, FindMatchesExactOrContainedTextAndPrefersTheTopmost) {
    Object a = text({}, "Turno aceptado", 384, 300);
    Object b = text({}, "Turno", 384, 400);
    Object c = text({}, "Turno", 384, 500);  // made last: on top
    EXPECT_EQ(automation::findAll(automation::byText("Turno")).size(), 2u);
    EXPECT_EQ(automation::find(automation::byText("Turno"))->object, c);
    EXPECT_EQ(automation::findAll(automation::containing("Turno")).size(), 3u);
    EXPECT_EQ(automation::find(automation::containing("aceptado"))->object, a);
    // Raising b changes only the painting order, not its position, so the same query must now
    // switch from c to b.
    b.toFront();
    EXPECT_EQ(automation::find(automation::byText("Turno"))->object, b);

    const Json answer = run(R"({"cmd":"find","contains":"Turno"})");
    EXPECT_EQ(answer["count"], 3);
    EXPECT_EQ(answer["object"]["text"], "Turno");
    // Two objects have this exact text; y 400 shows that the one found through the protocol is b,
    // the raised one, and not c at 500.
    EXPECT_DOUBLE_EQ(answer["center"]["y"].get<double>(), 400);
}

TEST_F(Driver, TouchVerbsReachTheObjectTheyName) {
    Object button = display::newRect({}, 384, 300, 120, 60);
    button.setId("boton");
    std::vector<std::string> phases;
    int taps = 0;
    button.addTouchListener([&](const motor::TouchEvent& e) {
        phases.push_back(motor::phaseName(e.phase));
    });
    button.addTapListener([&](const motor::TapEvent&) {
        ++taps;
    });
    // The label lies over the button and is what the tap names, but the touch goes through it to
    // the button, since only the button listens. This is why the answer's hit is "boton".
    Object label = text({}, "Aceptar", 384, 300);  // a text on the button, without listeners

    Json answer = run(R"({"cmd":"tap","text":"Aceptar"})");
    EXPECT_EQ(answer["hit"]["id"], "boton");
    EXPECT_EQ(taps, 1);
    // The moved and ended commands leave out "touchId" and still continue the touch begun here
    // with 0. The 5 points of movement stay inside the button, which spans 324 to 444, so the
    // release counts as a second tap.
    run(R"({"cmd":"touch","phase":"began","target":{"id":"boton"},"touchId":0})");
    run(R"({"cmd":"touch","phase":"moved","x":389,"y":300})");
    run(R"({"cmd":"touch","phase":"ended","x":389,"y":300})");
    EXPECT_EQ(taps, 2);
    // The touches so far also filled the list, so it is emptied to hold the drag alone.
    phases.clear();
    // Three steps give three moved phases between began and ended. The drag ends at 384 + 300 =
    // 684, outside the button, which still receives the whole sequence because the touch began on
    // it, but no tap.
    answer = run(R"({"cmd":"drag","id":"boton","dx":300,"dy":0,"steps":3})");
    EXPECT_EQ(answer["to"]["x"], 684);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "moved", "moved", "ended"}));
    EXPECT_EQ(taps, 2);  // the finger left the button
    EXPECT_EQ(run(R"({"cmd":"hitTest","x":384,"y":300})")["hit"]["id"], "boton");
    EXPECT_TRUE(run(R"({"cmd":"hitTest","x":20,"y":20})")["hit"].is_null());
    EXPECT_TRUE(automation::tap(automation::byId("boton")));
    EXPECT_FALSE(automation::tap(automation::byId("nadie")));
    // Two taps came before the drag, one came from the call by id, and the failed search for
    // "nadie" added none.
    EXPECT_EQ(taps, 3);
    (void)label;
}

TEST_F(Driver, AdvanceRunsTheManualClockAndKeysReachListeners) {
    int fired = 0;
    motor::timer::performWithDelay(1000, [&](int) { ++fired; });
    // One millisecond short of the delay: the timer must still be pending here and fire exactly
    // when the next command completes the 1000.
    Json answer = run(R"({"cmd":"advance","ms":999})");
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(answer["clock"]["pendingTimers"], 1);
    answer = run(R"({"cmd":"advance","ms":1})");
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(answer["clock"]["nowMs"], 1000);
    // The date follows the manual clock: the 1000 ms advanced put it one second past the 09:30:00
    // start.
    EXPECT_EQ(answer["clock"]["date"], "2026-03-10T09:30:01");

    std::vector<std::string> keys;
    const int id = motor::keys::addListener([&](const motor::keys::KeyEvent& e) {
        keys.push_back(e.keyName + ":" + motor::keys::phaseName(e.phase));
        return e.keyName == "back";
    });
    // Without a phase the verb sends a full press, down and then up. The answer's "consumed"
    // follows what the listener returned, true for "back" alone.
    EXPECT_EQ(run(R"({"cmd":"key","name":"back"})")["consumed"], true);
    EXPECT_EQ(run(R"({"cmd":"key","name":"a","phase":"up"})")["consumed"], false);
    EXPECT_EQ(keys, (std::vector<std::string>{"back:down", "back:up", "a:up"}));
    // The listener holds a reference to the local list, so it must be removed before the test ends
    // and the list is gone.
    motor::keys::removeListener(id);
}

TEST_F(Driver, AdvanceRefusesTheRealClock) {
    // Options left at their defaults give the real clock, in place of the manual one the other
    // tests advance.
    motor::StartOptions real;
    motor::start(real);
    EXPECT_EQ(run(R"({"cmd":"advance","ms":10})")["error"], "the clock is real: use \"wait\"");
    EXPECT_EQ(run(R"({"cmd":"wait","ms":1})")["ok"], true);
}

TEST_F(Driver, ErrorsListsWhatHandlersThrewAndCanClearIt) {
    Object button = display::newRect({}, 200, 300, 120, 60);
    button.addTapListener([](const motor::TapEvent&) -> bool { throw std::runtime_error("sin datos"); });
    run(R"({"cmd":"tap","x":200,"y":300})");
    // The answer still carries the errors that this same command clears; only the next "errors"
    // comes back empty.
    Json answer = run(R"({"cmd":"errors","clear":true})");
    ASSERT_EQ(answer["errors"].size(), 1u);
    EXPECT_EQ(answer["errors"][0], (Json{{"origin", "tap"}, {"message", "sin datos"}}));
    EXPECT_TRUE(run(R"({"cmd":"errors"})")["errors"].empty());
}

TEST_F(Driver, OtherAreasAddVerbsAndDumpFields) {
    automation::registerVerb("echo", [](const Json& c) { return Json{{"said", c.value("say", "")}}; });
    // This lambda and the next only throw, so their return type has to be written out; otherwise
    // it would be deduced as void.
    automation::registerVerb("broken", [](const Json&) -> Json { throw std::logic_error("boom"); });
    automation::registerVerb("refuses", [](const Json&) -> Json { throw automation::Failure("no field focused"); });
    const int fields = automation::addDumpFields([](const Object& o, Json& entry) {
        if (o.id() == "campo") entry["focused"] = true;
    });
    display::newRect({}, 100, 100, 10, 10).setId("campo");

    // The driver adds "ok" to whatever the verb returned, so a verb supplies only its own fields.
    EXPECT_EQ(run(R"({"cmd":"echo","say":"hola"})"), (Json{{"ok", true}, {"said", "hola"}}));
    // An ordinary exception gets the "verb failed: " prefix, while the message of a Failure goes
    // out as it is. A verb throws Failure when the text is meant for whoever sent the command.
    EXPECT_EQ(run(R"({"cmd":"broken"})")["error"], "verb failed: boom");
    EXPECT_EQ(run(R"({"cmd":"refuses"})")["error"], "no field focused");
    EXPECT_EQ(automation::dump()[0]["focused"], true);
    const auto names = automation::verbNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "echo"), names.end());

    // Everything registered above is taken back by hand, the dump fields through the number they
    // were given and the verbs by name; the two checks that follow confirm that nothing remains.
    automation::removeDumpFields(fields);
    automation::unregisterVerb("echo");
    automation::unregisterVerb("broken");
    automation::unregisterVerb("refuses");
    EXPECT_FALSE(automation::dump()[0].contains("focused"));
    EXPECT_EQ(run(R"({"cmd":"echo"})")["ok"], false);
}

TEST_F(Driver, ScreenshotWritesThePngOfTheVisibleArea) {
    // Centred at (384, 512), the rectangle covers 0 to 768 by 0 to 1024, so the middle pixel read
    // back below must have exactly this colour.
    display::newRect({}, 384, 512, 768, 1024).setFill(motor::Color::rgb255(0x2B, 0xA5, 0x97));
    const std::string path = obrix_test::freshDir("driver-screenshot") + "/shot.png";
    const Json answer = run(Json{{"cmd", "screenshot"}, {"path", path}});
    ASSERT_EQ(answer["ok"], true) << answer.dump();
    const QImage img(QString::fromStdString(path));
    ASSERT_FALSE(img.isNull());
    const auto& p = motor::screen::profile();
    // The picture is in device pixels, so its width is the profile's width in points times its
    // pixel scale.
    EXPECT_EQ(img.width(), static_cast<int>(p.widthPt * p.pixelScale));
    EXPECT_EQ(answer["width"], img.width());
    EXPECT_EQ(img.pixelColor(img.width() / 2, img.height() / 2), QColor(0x2B, 0xA5, 0x97));
    // A folder that does not exist must give an error answer like any other bad command.
    EXPECT_EQ(run(Json{{"cmd", "screenshot"}, {"path", "/nonexistent-folder/x.png"}})["ok"], false);
}

}  // namespace
