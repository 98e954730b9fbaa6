/*
 * Feeds synthetic touches to the engine and checks which listeners hear of them. A Began goes to
 * the object found by the hit test, which then owns that finger until it lifts, unless it is
 * removed, hands the touch over or gives the focus away. Many tests place areas that write to a
 * shared log, inject phases and compare the whole log, so a missing, extra or misplaced event
 * fails them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "motor/scene/display.h"
#include "motor/touch/input_hold.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

using motor::Object;
using motor::Phase;
namespace display = motor::display;
namespace touch = motor::touch;

namespace {

class Touches : public obrix_test::EngineTest {
protected:
    // A 100 x 100 touch area centred at (x, y) that records the phases it gets.
    Object area(double x, double y, const std::string& id, Object parent = {}) {
        auto r = display::newRect(parent, x, y, 100, 100);
        r.setId(id);
        // The id is copied because the listener outlives this call; the log is reached through the
        // fixture.
        r.addTouchListener([this, id](const motor::TouchEvent& e) {
            log.push_back(id + ":" + motor::phaseName(e.phase));
        });
        return r;
    }
    // Entries are "id:phase" in order of arrival, across all the areas of a test.
    std::vector<std::string> log;
};

TEST_F(Touches, HitTestRules) {
    struct Case {
        const char* what;
        std::function<void(Object under, Object over)> arrange;
        const char* expected;  // id of the object taking the touch, "" for none
    };
    const std::vector<Case> cases = {
        {"the later object wins", [](Object, Object) {}, "over"},
        {"a shape drawn over does not take touches",
         [](Object, Object over) {
             over.remove();
             // Covers 50 to 350 both ways, so it lies over the tested point; without a listener
             // the touch passes through it.
             display::newRect({}, 200, 200, 300, 300);
         },
         "under"},
        {"a text drawn over does not take touches",
         [](Object, Object over) {
             over.remove();
             display::TextOptions o;
             o.text = "encima";
             o.x = 200;
             o.y = 200;
             display::newText(o);
         },
         "under"},
        {"alpha 0.01 still takes touches", [](Object, Object over) { over.setAlpha(0.01); }, "over"},
        {"alpha 0 takes none", [](Object, Object over) { over.setAlpha(0); }, "under"},
        {"hidden takes none", [](Object, Object over) { over.setVisible(false); }, "under"},
        {"inside a hidden group takes none",
         [](Object, Object over) {
             auto g = display::newGroup();
             // The object itself stays visible; hiding its group is enough to take it out of hit
             // testing.
             g.insert(over);
             g.setVisible(false);
         },
         "under"},
        {"a blocker swallows what reaches it",
         [](Object, Object) {
             auto b = display::newRect({}, 384, 512, 768, 1024);
             b.setId("blocker");
             // An empty listener is enough to take the touch; it need not return anything.
             b.addTouchListener([](const motor::TouchEvent&) {});
         },
         "blocker"},
        {"a removed object takes none", [](Object, Object over) { over.remove(); }, "under"},
        {"toBack puts it under", [](Object, Object over) { over.toBack(); }, "under"},
    };
    for (const auto& c : cases) {
        startEngine("phone");
        Object under = area(200, 200, "under");
        // The areas span 150 to 250 and 160 to 260, so the point (205, 205) is inside both and
        // only the arrangement decides.
        Object over = area(210, 210, "over");
        c.arrange(under, over);
        EXPECT_EQ(touch::hitTest(205, 205).id(), c.expected) << c.what;
    }
}

TEST_F(Touches, OwnerGetsEveryPhaseWhereverTheFingerGoes) {
    area(200, 200, "btn");
    touch::inject(Phase::Began, 200, 200);
    // The owner is chosen once, at Began; later phases are not hit tested again.
    touch::inject(Phase::Moved, 400, 200);  // 200 units sideways, outside the area
    touch::inject(Phase::Ended, 400, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"btn:began", "btn:moved", "btn:ended"}));
}

TEST_F(Touches, TapFiresOnReleaseInsideOnly) {
    auto r = area(200, 200, "btn");
    int taps = 0;
    r.addTapListener([&](const motor::TapEvent&) {
        ++taps;
    });
    touch::tap(200, 200);
    // Released at (400, 400), outside the area's 150 to 250, so this one adds no tap.
    touch::drag(200, 200, 400, 400);
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, HandOverCancelsTheControlAndMovesTheTaker) {
    auto view = display::newGroup();
    // Without this opt-in the hand-over would be ignored.
    view.setAcceptsHandOver(true);
    view.addTouchListener([this](const motor::TouchEvent& e) {
        log.push_back(std::string("view:") + motor::phaseName(e.phase));
    });
    auto control = area(300, 300, "ctl", view);
    int taps = 0;
    control.addTapListener([&](const motor::TapEvent&) {
        ++taps;
    });
    control.addTouchListener([&](const motor::TouchEvent& e) {
        // Only a vertical move of more than 10 units hands over: the move to 305 is 5 from the
        // start and stays with the control, the one to 320 is 20 and goes.
        if (e.phase == Phase::Moved && std::abs(e.y - e.yStart) > 10) touch::handOver(e, view);
    });
    touch::inject(Phase::Began, 300, 300);
    touch::inject(Phase::Moved, 300, 305);
    touch::inject(Phase::Moved, 300, 320);
    touch::inject(Phase::Ended, 300, 320);
    // The logging listener was added first, so the control still records the second move before it
    // is cancelled. The view then gets that same move, so no distance is lost, but no began of its
    // own.
    EXPECT_EQ(log, (std::vector<std::string>{"ctl:began", "ctl:moved", "ctl:moved", "ctl:cancelled", "view:moved",
                                             "view:ended"}));
    // A cancelled touch must not count as a tap, although the finger lifts within the control.
    EXPECT_EQ(taps, 0);
}

TEST_F(Touches, HandOverToAnAbsentRemovedOrPlainTargetIsIgnored) {
    auto control = area(300, 300, "ctl");
    auto plain = display::newGroup();
    auto removedView = display::newGroup();
    removedView.setAcceptsHandOver(true);
    removedView.remove();
    control.addTouchListener([&](const motor::TouchEvent& e) {
        if (e.phase == Phase::Moved) {
            // Three unfit targets in turn: a null handle, a group that never opted in, and one
            // that did but has been removed. The control has to remain the owner after each.
            touch::handOver(e, Object());
            touch::handOver(e, plain);
            touch::handOver(e, removedView);
        }
    });
    touch::drag(300, 300, 300, 400, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"ctl:began", "ctl:moved", "ctl:ended"}));
}

TEST_F(Touches, FocusGivesLaterPhasesToAnotherObject) {
    auto a = area(100, 300, "a");
    auto b = area(500, 300, "b");
    a.addTouchListener([&](const motor::TouchEvent& e) {
        // The finger stays near the first area, far from the second at 450 to 550, so what the
        // second gets comes from the focus alone. It receives no began, and the first no
        // cancelled.
        if (e.phase == Phase::Began) touch::setFocus(b, e.id);
    });
    touch::drag(100, 300, 120, 300, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "b:moved", "b:ended"}));
}

TEST_F(Touches, SecondFingerIgnoredUntilMultitouch) {
    area(200, 200, "one");
    area(500, 500, "two");
    touch::inject(Phase::Began, 200, 200, 1);
    touch::inject(Phase::Began, 500, 500, 2);
    touch::inject(Phase::Ended, 500, 500, 2);
    touch::inject(Phase::Ended, 200, 200, 1);
    // The second finger leaves no trace, not even its release, and doesn't disturb the first.
    EXPECT_EQ(log, (std::vector<std::string>{"one:began", "one:ended"}));
    log.clear();
    // From here each finger has an owner of its own, matched by the touch id in the last argument.
    touch::setMultitouch(true);
    touch::inject(Phase::Began, 200, 200, 1);
    touch::inject(Phase::Began, 500, 500, 2);
    touch::inject(Phase::Ended, 500, 500, 2);
    touch::inject(Phase::Ended, 200, 200, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"one:began", "two:began", "two:ended", "one:ended"}));
}

TEST_F(Touches, BlockedInputReachesNothingAndHeldInputArrivesLater) {
    area(200, 200, "btn");
    touch::setBlocked(true);
    touch::tap(200, 200);
    touch::setBlocked(false);
    // Blocked input is dropped for good: lifting the block doesn't deliver the earlier tap.
    EXPECT_TRUE(log.empty());
    motor::input::hold();
    touch::tap(200, 200);
    EXPECT_TRUE(log.empty());
    // Held input is queued instead, and arrives in its original order on release.
    motor::input::release();
    EXPECT_EQ(log, (std::vector<std::string>{"btn:began", "btn:ended"}));
}

TEST_F(Touches, ThrowingListenerLeavesTouchStateConsistent) {
    auto r = display::newRect({}, 200, 200, 100, 100);
    r.addTouchListener([](const motor::TouchEvent&) -> bool { throw std::runtime_error("handler failed"); });
    touch::tap(200, 200);
    // One error for began and one for ended: the throw on the first phase doesn't stop the second
    // from being delivered.
    EXPECT_EQ(motor::containedErrors().size(), 2u);
    // The next touch starts afresh and reaches a healthy listener.
    r.remove();
    area(200, 200, "ok");
    touch::tap(200, 200);
    EXPECT_EQ(log, (std::vector<std::string>{"ok:began", "ok:ended"}));
}

TEST_F(Touches, RemovingTheOwnerMidTouchStopsItsEvents) {
    auto r = area(200, 200, "btn");
    touch::inject(Phase::Began, 200, 200);
    r.remove();
    touch::inject(Phase::Moved, 210, 200);
    touch::inject(Phase::Ended, 210, 200);
    // Neither the later phases nor a cancelled reach a removed owner, so cleanup can't depend on a
    // final event.
    EXPECT_EQ(log, (std::vector<std::string>{"btn:began"}));
}

TEST_F(Touches, GroupListenerTakesTouchesOnItsDrawing) {
    auto g = display::newGroup();
    g.setId("group");
    // The rect has no listener, yet it gives the group its touchable surface, from 275 to 325; a
    // point off the drawing finds nothing.
    display::newRect(g, 300, 300, 50, 50);
    g.addTouchListener([](const motor::TouchEvent&) {});
    EXPECT_EQ(touch::hitTest(300, 300).id(), "group");
    EXPECT_TRUE(touch::hitTest(100, 100).isNull());
}

TEST_F(Touches, ClippedGroupsTakeNoTouchesOutsideTheirRectangle) {
    auto g = display::newGroup();
    g.setPosition(100, 100);
    // The rectangle starts at the group's origin, so on the stage it covers 100 to 300 both ways.
    g.setClip(200, 200);
    area(150, 150, "inside", g);  // reaches from 100 to 200 in the group: 200..300 on the stage
    EXPECT_EQ(touch::hitTest(250, 250).id(), "inside");
    EXPECT_TRUE(touch::hitTest(305, 305).isNull());
}

}  // namespace
