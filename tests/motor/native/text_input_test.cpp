/*
 * Drives one-line fields and multi-line boxes through the input driver and real Qt events, then
 * checks what the listeners heard, what text is held and what the Qt widget behind an input shows.
 * The fixture's helpers attach listeners that append to one shared log, and comparing that log
 * whole proves the order and number of events along with their text. Tests that build inputs in a
 * loop restart the engine for each round, so focus and widgets of one round do not reach the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "motor/native/detail/input_state.h"
#include "motor/native/input_driver.h"
#include "motor/native/input_filter.h"
#include "motor/native/text_input.h"
#include "motor/render/screenshot.h"
#include "motor/scene/display.h"
#include "motor/stage/screen.h"
#include "motor/time/clock.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace display = motor::display;
namespace native = motor::native;
namespace driver = motor::native::driver;
using motor::Object;
using Log = std::vector<std::string>;

namespace {

class TextInputs : public obrix_test::EngineTest {
protected:
    // A field that writes "name:phase:text" for every event it gets.
    native::TextField field(const std::string& name, Object parent = {}, double x = 384, double y = 300) {
        // The position is the centre of the field: 384, 300 with a size of 400 by 40 covers 184 to
        // 584 across and 280 to 320 down.
        auto f = native::newTextField(parent, x, y, 400, 40);
        f.setListener([this, name](const native::InputEvent& e) { log.push_back(name + ":" + native::phaseName(e.phase) + ":" + e.text); });
        return f;
    }
    native::TextBox box(const std::string& name) {
        auto b = native::newTextBox({}, 384, 600, 400, 160);
        b.setListener([this, name](const native::InputEvent& e) { log.push_back(name + ":" + native::phaseName(e.phase) + ":" + e.text); });
        return b;
    }
    // One step of the engine clock. The tests call it between a change to a group or field and a
    // look at placement(), so that the widget has caught up.
    static void frame() { motor::clock::advance(17); }
    Log log;
};

// Each row gets a fresh pair of fields, a at the top level and b inside a group. An extra, missing
// or swapped event fails the row.
TEST_F(TextInputs, EventsComeInOrderAroundFocusChangesAndRemoval) {
    struct Case {
        const char* what;
        // The fields come by reference because two rows store a listener that captures them; what
        // it captures are the loop's own variables, which live until the round ends.
        std::function<void(native::TextField& a, native::TextField& b, Object group)> act;
        Log expected;
    };
    const std::vector<Case> cases = {
        {"typing gives one editing per character, clearing the focus ends it before returning",
         [](auto& a, auto&, Object) {
             // driver::type takes the focus by itself, hence the began with no call to
             // setKeyboardFocus.
             driver::type(a, "ab");
             // A null target clears the focus. The log is compared right after the action with no
             // clock step, so ended has to fire inside this call.
             native::setKeyboardFocus(nullptr);
         },
         {"a:began:", "a:editing:a", "a:editing:ab", "a:ended:ab"}},
        {"focusing another field ends the old one before the new one begins",
         [](auto& a, auto& b, Object) {
             native::setKeyboardFocus(a);
             driver::type(a, "x");
             native::setKeyboardFocus(b);
         },
         {"a:began:", "a:editing:x", "a:ended:x", "b:began:"}},
        {"focusing the focused field again changes nothing",
         [](auto& a, auto&, Object) {
             native::setKeyboardFocus(a);
             native::setKeyboardFocus(a);
         },
         {"a:began:"}},
        {"removing the focused field ends it first",
         [](auto& a, auto&, Object) {
             driver::type(a, "z");
             a.remove();
         },
         {"a:began:", "a:editing:z", "a:ended:z"}},
        {"removing the group of the focused field ends it first",
         [](auto&, auto& b, Object group) {
             native::setKeyboardFocus(b);
             // Setting text in code logs no editing even with the focus, yet the ended event
             // reports the new text.
             b.setText("Casa");
             group.remove();
         },
         {"b:began:", "b:ended:Casa"}},
        {"return submits and keeps the focus",
         [](auto& a, auto&, Object) {
             driver::type(a, "1");
             driver::submit(a);
             native::setKeyboardFocus(nullptr);
         },
         {"a:began:", "a:editing:1", "a:submitted:1", "a:ended:1"}},
        {"the back key cancels the editing and the focus goes without an ended",
         [](auto& a, auto&, Object) {
             driver::type(a, "q");
             driver::cancel(a);
             // The cancel has already dropped the focus, so this finds nothing to end. If it had
             // stayed, a:ended:q would follow in the log.
             native::setKeyboardFocus(nullptr);
         },
         {"a:began:", "a:editing:q", "a:cancelled:q"}},
        {"text set in code fires nothing",
         [](auto& a, auto&, Object) { a.setText("sin eventos"); },
         {}},
        {"removing a field without the focus fires nothing, and it takes no focus afterwards",
         [](auto& a, auto&, Object) {
             a.remove();
             native::setKeyboardFocus(a);
             driver::type(a, "x");
         },
         {}},
        {"a field gives the focus on from its editing handler: the old one ends inside it",
         [this](auto& a, auto& b, Object) {
             // This replaces the listener from field(), so it has to write the log itself. It logs
             // before it moves the focus, because the nested ended event calls it again while the
             // first call is still running.
             a.setListener([this, &a, &b](const native::InputEvent& e) {
                 log.push_back(std::string("a:") + native::phaseName(e.phase) + ":" + e.text);
                 if (e.phase == "editing") native::setKeyboardFocus(b);
             });
             driver::type(a, "7");
         },
         {"a:began:", "a:editing:7", "a:ended:7", "b:began:"}},
        {"an engine that shuts down ends the focused field without calling the app",
         [](auto& a, auto&, Object) {
             driver::type(a, "x");
             motor::shutdown();
         },
         {"a:began:", "a:editing:x"}},
        {"a field removed by its own editing handler ends once and stays quiet",
         [this](auto& a, auto&, Object) {
             a.setListener([this, &a](const native::InputEvent& e) {
                 log.push_back(std::string("a:") + native::phaseName(e.phase) + ":" + e.text);
                 // The removal happens on k, so l finds no field to go into and the log stops at
                 // a:ended:k.
                 if (e.phase == "editing") a.remove();
             });
             driver::type(a, "kl");
         },
         {"a:began:", "a:editing:k", "a:ended:k"}},
    };
    for (const auto& c : cases) {
        log.clear();
        auto group = display::newGroup();
        auto a = field("a");
        auto b = field("b", group, 384, 400);
        c.act(a, b, group);
        EXPECT_EQ(log, c.expected) << c.what;
        // An exception thrown by a listener is contained by the engine and does not reach the
        // test, so it has to be looked for here.
        EXPECT_TRUE(motor::containedErrors().empty()) << c.what;
        startEngine("phone");  // while the listeners' captures still exist
    }
}

// Typing 5 logs editing:5. Typing 7 makes the text 57, logs editing:57, and then the handler sets
// it back to 5; that inner change must not raise a third editing.
TEST_F(TextInputs, AnEditingHandlerMayRewriteTheTextWithoutBeingCalledAgain) {
    for (bool isBox : {false, true}) {
        log.clear();
        native::TextInput input = isBox ? native::TextInput(box("c")) : native::TextInput(field("c"));
        input.setListener([this](const native::InputEvent& e) {
            log.push_back(std::string(native::phaseName(e.phase)) + ":" + e.text);
            // Keeps only the first character, as the one-digit code boxes do.
            if (e.phase == "editing" && e.text.size() > 1) e.target().setText(e.text.substr(0, 1));
        });
        EXPECT_EQ(driver::type(input, "57"), 2);
        EXPECT_EQ(input.text(), "5") << (isBox ? "box" : "field");
        EXPECT_EQ(log, (Log{"began:", "editing:5", "editing:57"}));
        startEngine("phone");
    }
}

TEST_F(TextInputs, TypingStopsAtTheFieldsLimitAndCountsOnlyWhatWentIn) {
    // A field holds 32,767 units of text; a key pressed on a full field does nothing.
    constexpr int kLimit = 32767;
    struct Case {
        const char* what;
        std::string preset;
        std::string typed;
        int taken;
        std::size_t finalBytes;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";  // two units of text, four bytes
    // With 32,766 units preset one is free: the emoji needs two and is refused, then d fills the
    // last, giving 32,767 bytes. With 32,765 preset the emoji fits exactly and f is refused,
    // giving 32,765 + 4 = 32,769 bytes. A refused character does not stop the ones after it.
    const Case cases[] = {
        {"three past the limit", "", std::string(kLimit + 3, 'a'), kLimit, kLimit},
        {"the limit exactly", "", std::string(kLimit, 'b'), kLimit, kLimit},
        {"an emoji that no longer fits", std::string(kLimit - 1, 'c'), emoji + "d", 1, kLimit},
        {"an emoji that just fits", std::string(kLimit - 2, 'e'), emoji + "f", 1, kLimit - 2 + 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startEngine("phone");
        auto f = native::newTextField({}, 384, 300, 400, 40);
        f.setText(c.preset);
        int edits = 0;
        std::size_t lastBytes = 0;
        // Keeps a count and the last size only. Storing each text, as the fixture's listener does,
        // would take over 500 MB here: 32,767 strings of 1 to 32,767 bytes.
        f.setListener([&](const native::InputEvent& e) {
            if (e.phase != "editing") return;
            ++edits;
            lastBytes = e.text.size();
        });
        EXPECT_EQ(driver::type(f, c.typed), c.taken);
        EXPECT_EQ(edits, c.taken);
        EXPECT_EQ(f.text().size(), c.finalBytes);
        EXPECT_EQ(lastBytes, c.finalBytes);
        auto* edit = qobject_cast<QLineEdit*>(f.state()->widget.data());
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text().toStdString(), f.text()) << "the widget shows what the events told";
        EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    }
}

TEST_F(TextInputs, TypingGoesInAtTheCursorReplacingTheSelection) {
    for (bool isBox : {false, true}) {
        SCOPED_TRACE(isBox ? "box" : "field");
        startEngine("phone");
        log.clear();
        native::TextInput input = isBox ? native::TextInput(box("s")) : native::TextInput(field("s"));
        input.setText("abcdef");
        // A field is backed by a QLineEdit and a box by a QPlainTextEdit. Both branches select cd,
        // positions 2 to 4.
        if (auto* le = qobject_cast<QLineEdit*>(input.state()->widget.data())) {
            le->setSelection(2, 2);
        } else {
            auto* tb = qobject_cast<QPlainTextEdit*>(input.state()->widget.data());
            ASSERT_NE(tb, nullptr);
            QTextCursor c = tb->textCursor();
            c.setPosition(2);
            // KeepAnchor leaves the anchor at 2 while the cursor goes to 4; a plain move would
            // select nothing.
            c.setPosition(4, QTextCursor::KeepAnchor);
            // textCursor() returned a copy, so the selection takes effect only once it is handed
            // back.
            tb->setTextCursor(c);
        }
        // A refused key leaves the selection; the first key taken replaces it.
        input.setInputType("number");
        EXPECT_EQ(driver::type(input, "x"), 0);
        EXPECT_EQ(input.text(), "abcdef");
        // 1 replaces cd and gives ab1ef, y is refused, and 2 goes in after the 1 and gives ab12ef.
        EXPECT_EQ(driver::type(input, "1y2"), 2);
        EXPECT_EQ(input.text(), "ab12ef");
        EXPECT_EQ(log, (Log{"s:began:abcdef", "s:editing:ab1ef", "s:editing:ab12ef"}));
        EXPECT_EQ(driver::type(input, "3"), 1);
        EXPECT_EQ(input.text(), "ab123ef");
    }
}

TEST_F(TextInputs, SecureEntrySwitchesAtRunTimeKeepingTheText) {
    auto f = field("p");
    f.setSecure(true);
    driver::type(f, "abc");
    auto* edit = qobject_cast<QLineEdit*>(f.state()->widget.data());
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(driver::isSecure(f));
    // displayText() is what the widget paints, text() what it holds; secure entry changes only the
    // first.
    EXPECT_NE(edit->displayText(), QStringLiteral("abc")) << "a secure field never shows its text";
    f.setSecure(false);
    EXPECT_FALSE(driver::isSecure(f));
    EXPECT_EQ(edit->displayText(), QStringLiteral("abc"));
    f.setSecure(true);
    EXPECT_EQ(f.text(), "abc");
    // A switch that emptied or selected the text would leave only d here.
    driver::type(f, "d");
    EXPECT_EQ(f.text(), "abcd");
}

// Typing goes key by key, so a refused character is dropped and the rest still goes in: decimal
// 3.1.4 loses its second point and becomes 3.14, and number -5.0 loses the minus and the point and
// becomes 50.
TEST_F(TextInputs, InputTypesTakeWhatTheirKeyboardCanType) {
    struct Case {
        const char* type;
        const char* preset;
        const char* typed;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"number", "", "12a3", "123"},
        {"number", "", "-5.0", "50"},
        {"number", "$45", "00", "$4500"},  // text set in code is never filtered
        {"decimal", "", "3.1.4", "3.14"},
        {"decimal", "", "2,5,", "2,5"},
        {"phone", "", "+57 300x", "+57 300"},
        {"email", "", "ana@obrix.co", "ana@obrix.co"},
        {"default", "", "Ñandú 7", "Ñandú 7"},
    };
    for (const auto& c : cases) {
        for (bool isBox : {false, true}) {
            startEngine("phone");
            log.clear();
            native::TextInput input = isBox ? native::TextInput(box("t")) : native::TextInput(field("t"));
            input.setInputType(c.type);
            input.setText(c.preset);
            const int changes = driver::type(input, c.typed);
            EXPECT_EQ(input.text(), c.expected) << c.type << " " << c.typed << (isBox ? " (box)" : "");
            // One "editing" per character that went in, none for the refused ones.
            EXPECT_EQ(static_cast<int>(log.size()) - 1, changes) << c.type << " " << c.typed;
            EXPECT_EQ(driver::inputType(input), c.type);
        }
    }
}

TEST_F(TextInputs, TypingFilterJudgesOnlyWhatIsTyped) {
    struct Case {
        const char* type;
        const char* before;
        const char* inserted;
        const char* after;
        bool accepted;
    };
    // The insertion is judged whole: 1.2.3 is refused outright, although the same keys typed one
    // at a time would lose only the second point. A point and a comma count as the same separator,
    // and one on either side of the cursor is enough to refuse another. Text already there is not
    // judged, so a $ before the cursor does not matter.
    const std::vector<Case> cases = {
        {"number", "", "7", "", true},          {"number", "", "x", "", false},
        {"number", "", "12", "", true},         {"number", "$", "1", "", true},
        {"number", "", "", "", true},           {"decimal", "1.", "5", "", true},
        {"decimal", "1.", ",", "", false},      {"decimal", "1", ".", ".5", false},
        {"decimal", "", ".", "", true},         {"decimal", "", "1.2.3", "", false},
        {"phone", "", "#", "", true},           {"phone", "", "a", "", false},
        {"email", "", "@", "", true},           {"default", "", "\xC3\xB1", "", true},
        {"an unknown type", "", "?", "", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(native::acceptsTyping(c.type, c.before, c.inserted, c.after), c.accepted)
            << c.type << " [" << c.before << "|" << c.inserted << "|" << c.after << "]";
}

TEST_F(TextInputs, TheFieldFollowsItsGroupsEveryFrameAlsoOffScreen) {
    auto screen = display::newGroup();
    auto content = display::newGroup(screen);  // what a scroll view moves
    screen.setPosition(100, 200);
    auto f = native::newTextField(content, 50, 60, 200, 40);
    // No clock step comes first: a new field is placed already. Its centre is 100 + 50 = 150 and
    // 200 + 60 = 260, with content adding nothing at the origin.
    auto at = driver::placement(f);
    // Widget geometry is in whole pixels, so values read back from it need some room.
    EXPECT_NEAR(at.x, 150, 1.5);
    EXPECT_NEAR(at.y, 260, 1.5);
    EXPECT_NEAR(at.width, 200, 1.5);
    EXPECT_TRUE(at.visible);
    const auto b = f.contentBounds();
    EXPECT_DOUBLE_EQ(b.xMin, 50);
    EXPECT_DOUBLE_EQ(b.yMax, 280);

    struct Step {
        const char* what;
        std::function<void()> act;
        double x, y, width;
        bool visible;
    };
    // The steps build on each other, so their order matters. Scrolled up, y is 100 - 300 + 60 =
    // -140; far off it is 100 - 300 + 5000 = 4800. At scale 2 the offsets inside the group double:
    // x is 300 + 2 * 50 = 400 and y is 100 + 2 * 60 = 220. A hidden or transparent field still has
    // its place, and a new group at the origin leaves just 50, 60.
    const std::vector<Step> steps = {
        {"the group moves", [&] { screen.setPosition(300, 100); }, 350, 160, 200, true},
        {"the content scrolls up", [&] { content.setY(-300); }, 350, -140, 200, true},
        {"the field is put far off screen", [&] { f.setPosition(2000, 5000); }, 2300, 4800, 200, true},
        {"the field comes back and the group grows", [&] { f.setPosition(50, 60); content.setY(0); screen.setScale(2); },
         400, 220, 400, true},
        {"the group hides", [&] { screen.setScale(1); screen.setVisible(false); }, 350, 160, 200, false},
        {"the group shows, the field goes transparent", [&] { screen.setVisible(true); f.setAlpha(0); }, 350, 160, 200,
         false},
        {"the field moves to another group", [&] { f.setAlpha(1); display::newGroup().insert(f); }, 50, 60, 200, true},
    };
    for (const auto& s : steps) {
        s.act();
        frame();
        at = driver::placement(f);
        EXPECT_NEAR(at.x, s.x, 1.5) << s.what;
        EXPECT_NEAR(at.y, s.y, 1.5) << s.what;
        EXPECT_NEAR(at.width, s.width, 1.5) << s.what;
        EXPECT_EQ(at.visible, s.visible) << s.what;
    }
}

TEST_F(TextInputs, RemovedWithItsGroupTheHandleStaysSafe) {
    auto group = display::newGroup();
    auto f = field("f", group);
    auto b = box("b");
    // Moves the box from the top level into the group, so a single removal takes both inputs.
    group.insert(b);
    f.setText("uno");
    EXPECT_EQ(driver::inputs().size(), 2u);
    group.remove();
    frame();
    EXPECT_FALSE(f.alive());
    EXPECT_EQ(f.state()->widget, nullptr) << "the widget goes with the field";
    EXPECT_TRUE(driver::inputs().empty());
    // Setters on a removed field do nothing: the text stays at uno and secure stays off.
    f.setText("dos");
    f.setSecure(true);
    f.setSize(10, 10);
    EXPECT_EQ(f.text(), "uno");
    EXPECT_FALSE(f.isSecure());
    EXPECT_FALSE(native::keyboardFocus().alive());
    // Made inside a removed group: exists, never shows, takes no focus.
    auto late = native::newTextField(group, 0, 0, 100, 40);
    native::setKeyboardFocus(late);
    EXPECT_FALSE(late.hasFocus());
}

TEST_F(TextInputs, BoxesEditOnlyWhenEditableAndNeverSubmit) {
    auto b = box("b");
    EXPECT_TRUE(b.isBox());
    b.setEditable(false);
    EXPECT_EQ(driver::type(b, "no"), 0);
    b.setEditable(true);
    // Characters are counted, not bytes: the í takes two bytes in UTF-8 but is one key and one
    // editing.
    EXPECT_EQ(driver::type(b, "sí"), 2);
    driver::submit(b);
    // Five are asked for and two are there; each one erased raises its own editing.
    EXPECT_EQ(driver::erase(b, 5), 2);
    b.setText("línea 1\nlínea 2");
    // Clearing raises one editing for all fifteen characters at once; the setText before it raises
    // none.
    driver::clear(b);
    EXPECT_EQ(log, (Log{"b:began:", "b:editing:s", "b:editing:sí", "b:editing:s", "b:editing:", "b:editing:"}));
    EXPECT_FALSE(b.hasBackground());
    b.setHasBackground(true);
    EXPECT_TRUE(b.hasBackground());
}

TEST_F(TextInputs, AThrowingListenerEndsOnlyItsOwnCall) {
    auto f = native::newTextField({}, 384, 300, 300, 40);
    f.setListener([this](const native::InputEvent& e) {
        log.push_back(native::phaseName(e.phase));
        // Thrown after the entry is logged, so the log shows that the listener is still called for
        // each later event.
        throw std::runtime_error("roto");
    });
    driver::type(f, "ok");
    EXPECT_EQ(log, (Log{"began", "editing", "editing"}));
    EXPECT_EQ(f.text(), "ok");
    EXPECT_TRUE(f.hasFocus());
    ASSERT_FALSE(motor::containedErrors().empty());
    EXPECT_EQ(motor::containedErrors().front().origin, "input");
    motor::clearContainedErrors();
}

TEST_F(TextInputs, AClickAndTheKeyboardInAWindowGoThroughTheSamePaths) {
    auto f = field("w");
    f.setInputType("number");
    QWidget* w = f.state()->widget.data();
    ASSERT_NE(w, nullptr);
    const QPointF middle(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, middle, w->mapToGlobal(middle), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers before it returns, so the event can live on the stack and the focus can
    // be checked at once.
    QApplication::sendEvent(w, &press);
    EXPECT_TRUE(f.hasFocus());
    for (const auto& [key, text] : std::vector<std::pair<int, QString>>{{Qt::Key_4, "4"}, {Qt::Key_A, "a"}}) {
        QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &k);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    // Escape acts as the back key does: cancelled is logged, the focus goes and no ended follows.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &escape);
    EXPECT_EQ(log, (Log{"w:began:", "w:editing:4", "w:submitted:4", "w:cancelled:4"}));
    EXPECT_FALSE(f.hasFocus());
}

TEST_F(TextInputs, StyleSettingsAndTheDefaultFontSize) {
    auto f = native::newTextField({}, 384, 300, 300, 40);
    EXPECT_TRUE(f.usesDefaultFontSize());
    EXPECT_GT(f.fontSize(), 0);
    EXPECT_DOUBLE_EQ(f.fontSize(), native::defaultFontSize());
    EXPECT_FALSE(f.hasBackground()) << "transparent unless told";
    f.setFontSize(30);
    EXPECT_DOUBLE_EQ(f.fontSize(), 30);
    // The size reaches the widget multiplied by the screen scale. The margin of 1 covers the
    // rounding, since Qt keeps pixel sizes as whole numbers.
    EXPECT_NEAR(f.state()->widget->font().pixelSize(), 30 * motor::screen::scale(), 1);
    // Zero is not a size but the way back to the default.
    f.setFontSize(0);
    EXPECT_TRUE(f.usesDefaultFontSize());
    f.setAlign(motor::Align::Center);
    auto* edit = qobject_cast<QLineEdit*>(f.state()->widget.data());
    EXPECT_TRUE(edit->alignment() & Qt::AlignHCenter);
    f.setVisible(false);
    frame();
    EXPECT_FALSE(driver::placement(f).visible);
}

TEST_F(TextInputs, ScreenshotShowsTheFieldOverTheBlockerLikeAPhone) {
    auto bg = display::newRect({}, 384, 512, 768, 1024);
    bg.setFill(motor::Color::rgb255(236, 240, 241));
    auto frameRect = display::newRoundedRect({}, 384, 400, 440, 70, 7);
    frameRect.setFill(motor::Color{1, 1, 1, 1});
    frameRect.setStroke(motor::Color::rgb255(150, 150, 153));
    frameRect.setStrokeWidth(3);
    // The full-screen blocker a focused form field raises under itself.
    auto blocker = display::newRect({}, 384, 512, 768, 1024);
    blocker.setFill(motor::Color{0, 0, 0, 0.25});
    blocker.addTouchListener([](const motor::TouchEvent&) {});
    auto f = native::newTextField({}, 384, 400, 418, 42);
    f.setFont("Ubuntu-R");
    f.setFontSize(36);
    f.setTextColor(motor::Color::rgb255(77, 77, 77));
    f.setText("Camila Rodríguez");
    auto secure = native::newTextField({}, 384, 520, 418, 42);
    secure.setSecure(true);
    secure.setHasBackground(true);
    secure.setText("clave123");
    auto b = native::newTextBox({}, 384, 700, 418, 160);
    b.setFont("Ubuntu-L");
    b.setFontSize(30);
    b.setText("Escribe el motivo (Opcional)\nsegunda línea");
    frame();
    const std::string dir = obrix_test::freshDir("native-text-input");
    // Only a successful save is checked here; the look of the picture is not compared with
    // anything.
    ASSERT_TRUE(motor::render::saveScreenshot(dir + "/field_over_blocker.png"));
}

}  // namespace
