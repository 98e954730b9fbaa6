/*
 * Runs timers, transitions and frame hooks on a manual clock. No timer callback fires until
 * advance moves the time on, and what falls due within that span has run when it returns. Tests
 * register work first, advance by a chosen number of milliseconds, then read counters that the
 * callbacks changed by reference. Transitions are given slightly more than their nominal time,
 * since their values are applied by frames, sixty to the second.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "motor/detail/engine.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "tests/support/engine_fixture.h"

namespace display = motor::display;
namespace timer = motor::timer;
namespace transition = motor::transition;
using motor::clock::advance;

namespace {

using Timers = obrix_test::EngineTest;

TEST_F(Timers, FireInDeadlineOrderThenCreationOrder) {
    std::vector<std::string> order;
    timer::performWithDelay(300, [&](int) { order.push_back("300"); });
    timer::performWithDelay(100, [&](int) { order.push_back("100a"); });
    timer::performWithDelay(100, [&](int) { order.push_back("100b"); });
    timer::performWithDelay(0, [&](int) { order.push_back("0"); });
    EXPECT_TRUE(order.empty());  // nothing fires inside the call that made it
    // One millisecond short of the last deadline. The timer with delay 0 was made last but is due
    // first, and the two at 100 keep the order in which they were made.
    advance(299);
    EXPECT_EQ(order, (std::vector<std::string>{"0", "100a", "100b"}));
    advance(1);
    EXPECT_EQ(order.back(), "300");
}

TEST_F(Timers, IterationCountsAndForever) {
    // An iteration count of 0 repeats without end; runFor is then the whole run, otherwise the
    // time added after the last expected fire.
    struct Case {
        int iterations;
        double runFor;
        int expectedFires;
    };
    for (const Case c : {Case{1, 5000, 1}, Case{3, 5000, 3}, Case{0, 10000 * 5, 5}}) {
        // A restart for each case, so that the endless timer of one can't fire into the next.
        startEngine("phone");
        int fires = 0, lastCount = 0;
        timer::performWithDelay(
            10000,
            [&](int count) {
                ++fires;
                lastCount = count;
            },
            c.iterations);
        // Three iterations run for 3 * 10000 + 5000 = 35000 ms; the endless timer runs for 50000
        // ms and fires at 10000, 20000 and so on, five times.
        advance(c.iterations == 0 ? c.runFor : 10000.0 * c.iterations + c.runFor);
        EXPECT_EQ(fires, c.iterations == 0 ? c.expectedFires : c.expectedFires) << c.iterations;
        // The count handed to the callback starts at 1, so the last one equals the number of
        // fires.
        EXPECT_EQ(lastCount, fires);
    }
}

TEST_F(Timers, CancelIsHarmlessTwiceAfterTheLastFireAndInside) {
    int fires = 0;
    auto h = timer::performWithDelay(100, [&](int) { ++fires; });
    timer::cancel(h);
    timer::cancel(h);
    advance(200);
    EXPECT_EQ(fires, 0);

    auto once = timer::performWithDelay(10, [&](int) { ++fires; });
    advance(20);
    timer::cancel(once);
    EXPECT_EQ(fires, 1);

    // Declared before the timer is made because the callback captures it by reference. The handle
    // is assigned in time, as a callback never runs inside the call that creates it.
    timer::Handle self;
    self = timer::performWithDelay(
        10,
        [&](int count) {
            ++fires;
            if (count == 2) timer::cancel(self);
        },
        0);
    advance(1000);
    // One fire from the single timer and two from the endless one, which cancelled itself on its
    // second.
    EXPECT_EQ(fires, 3);
    EXPECT_EQ(timer::pendingCount(), 0);
}

TEST_F(Timers, RemovingAGroupCancelsNoTimerAndLateFiresAreHarmless) {
    auto g = display::newGroup();
    auto label = display::newRect(g, 10, 10, 5, 5);
    int fires = 0;
    // The handle is captured by value, so it outlives the group; mutable is needed because setX
    // changes the captured copy.
    timer::performWithDelay(100, [&, label](int) mutable {
        label.setX(99);  // through an inert handle
        ++fires;
    });
    g.remove();
    advance(100);
    EXPECT_EQ(fires, 1);
    // The callback did run, but its write to 99 went nowhere and the last value remains.
    EXPECT_DOUBLE_EQ(label.x(), 10);
}

TEST_F(Timers, ThrowingTimerEndsOnlyItself) {
    int after = 0;
    timer::performWithDelay(10, [](int) { throw std::runtime_error("x"); }, 3);
    timer::performWithDelay(20, [&](int) { ++after; });
    advance(100);
    EXPECT_EQ(after, 1);
    // A throw doesn't use up the remaining iterations: the timer throws at 10, 20 and 30 ms, and
    // each is recorded, while the other timer still fires at 20.
    EXPECT_EQ(motor::containedErrors().size(), 3u);
}

TEST_F(Timers, ClockDatesAndSnapshot) {
    const auto start = motor::clock::now();
    EXPECT_EQ(start.year, 2026);
    EXPECT_EQ(start.month, 3);
    EXPECT_EQ(start.day, 10);
    // Days of the week count from 1 for Sunday.
    EXPECT_EQ(start.weekday, 3);  // a Tuesday
    advance(15.0 * 3600 * 1000);  // into the next day
    const auto later = motor::clock::now();
    EXPECT_EQ(later.day, 11);
    // Fifteen hours lead to 00:30, so the clock starts at 09:30.
    EXPECT_EQ(later.hour, 0);
    EXPECT_EQ(later.minute, 30);
    // The snapshot holds the time of the start and doesn't move with the clock.
    EXPECT_EQ(motor::clock::startSnapshot(), start);

    struct MonthCase {
        int year, month, wantYear, wantMonth;
    };
    for (auto c : {MonthCase{2026, 13, 2027, 1}, MonthCase{2026, 0, 2025, 12}, MonthCase{2026, 25, 2028, 1},
                   MonthCase{2026, 7, 2026, 7}}) {
        // Both arguments are changed in place, which is why the loop takes its cases by copy.
        // Month 25 of 2026 is 24 months past January, hence January 2028; month 0 is the December
        // before.
        motor::date::normalizeMonth(c.year, c.month);
        EXPECT_EQ(c.year, c.wantYear);
        EXPECT_EQ(c.month, c.wantMonth);
    }
    EXPECT_EQ(motor::date::weekday(2026, 13, 1), motor::date::weekday(2027, 1, 1));
}

using Transitions = obrix_test::EngineTest;

TEST_F(Transitions, ReachExactEndValuesThenComplete) {
    auto r = display::newRect({}, 0, 0, 10, 10);
    int completed = 0;
    transition::Params p;
    p.x = 300;
    p.alpha = 0.25;
    p.time = 400;
    p.easing = transition::Easing::OutQuad;
    p.onComplete = [&](motor::Object) { ++completed; };
    transition::to(r, p);
    advance(200);
    // OutQuad at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way, about 225.
    EXPECT_GT(r.x(), 150);  // easing out: past half way at half time
    EXPECT_LT(r.x(), 300);
    EXPECT_EQ(completed, 0);
    // 450 ms in all, enough for a frame to land after the end at 400. The values must then be
    // exact, not merely close.
    advance(250);
    EXPECT_DOUBLE_EQ(r.x(), 300);
    EXPECT_DOUBLE_EQ(r.alpha(), 0.25);
    EXPECT_EQ(completed, 1);
}

TEST_F(Transitions, OneMillisecondTakesEffectByTheNextFrame) {
    auto r = display::newRect({}, 0, 0, 10, 10);
    transition::Params p;
    p.y = 50;
    p.time = 1;
    transition::to(r, p);
    // Starting a transition writes nothing yet; the first frame does.
    EXPECT_DOUBLE_EQ(r.y(), 0);
    advance(17);
    EXPECT_DOUBLE_EQ(r.y(), 50);
}

TEST_F(Transitions, FromDeltaDelayAndCancel) {
    auto r = display::newRect({}, 100, 100, 10, 10);
    transition::Params from;
    from.x = -600;
    from.time = 300;
    transition::from(r, from);
    // Unlike to(), from() writes its value at once, then runs back to the value the object had,
    // here 100.
    EXPECT_DOUBLE_EQ(r.x(), -600);
    advance(320);
    EXPECT_DOUBLE_EQ(r.x(), 100);

    transition::Params rel;
    rel.rotation = 90;
    // With delta the 90 is added to the current rotation instead of being the target.
    rel.delta = true;
    rel.time = 100;
    rel.delay = 200;
    auto h = transition::to(r, rel);
    // Still within the 200 ms delay. The next step reaches 350 ms, past the end at 200 + 100.
    advance(150);
    EXPECT_DOUBLE_EQ(r.rotation(), 0);
    advance(200);
    EXPECT_DOUBLE_EQ(r.rotation(), 90);

    transition::Params again;
    again.x = 0;
    h = transition::to(r, again);
    advance(100);
    transition::cancel(h);
    transition::cancel(h);
    // Cancelling leaves the object where it had got to, neither at the end nor back at the start.
    const double stopped = r.x();
    advance(1000);
    EXPECT_DOUBLE_EQ(r.x(), stopped);
}

TEST_F(Transitions, RemovalMidTransitionStopsItWithoutCompletion) {
    auto g = display::newGroup();
    auto r = display::newRect(g, 0, 0, 10, 10);
    int completed = 0;
    transition::Params p;
    p.x = 100;
    p.time = 400;
    p.onComplete = [&](motor::Object) { ++completed; };
    transition::to(r, p);
    advance(100);
    g.remove();
    advance(1000);
    EXPECT_EQ(completed, 0);
    // The transition is dropped altogether, not kept waiting for an object that can't return.
    EXPECT_EQ(transition::activeCount(), 0);
    EXPECT_LT(r.x(), 100);
}

TEST_F(Transitions, CompletionMayRemoveAndStartTransitions) {
    auto veil = display::newRect({}, 0, 0, 10, 10);
    auto other = display::newRect({}, 0, 0, 10, 10);
    transition::Params fade;
    fade.alpha = 0;
    fade.time = 100;
    // The callback removes the object it was called for and adds a transition while the engine is
    // still working through the current ones, so that loop has to tolerate both.
    fade.onComplete = [&](motor::Object o) {
        o.remove();
        transition::Params next;
        next.x = 50;
        next.time = 100;
        transition::to(other, next);
    };
    transition::to(veil, fade);
    advance(300);
    EXPECT_FALSE(veil.alive());
    EXPECT_DOUBLE_EQ(other.x(), 50);
}

using Frames = obrix_test::EngineTest;

// An hour on the manual clock is 216,000 frames; a still scene runs only the frames that can differ:
// the first, the ones after a timer fires, and every one while something moves or asks for them.
TEST_F(Frames, AStillSceneSkipsItsFramesUntilSomethingIsDue) {
    int frames = 0;
    bool wanted = false;
    const int hook = motor::detail::addFrameHook([&] {
        ++frames;
        // Asks for one more frame from within a frame, so it has to be asked again each time to
        // keep them coming.
        if (wanted) motor::detail::keepFrames();
    });
    auto r = display::newRect({}, 0, 0, 10, 10);
    advance(100);
    // The first advance lets the frames caused by creating the rect pass before counting begins.
    frames = 0;
    advance(3600000);
    EXPECT_LE(frames, 2) << "a still hour";

    std::vector<double> firedAt;
    timer::performWithDelay(600000, [&](int) {
        firedAt.push_back(motor::clock::nowMs());
        r.setX(r.x() + 1);
    });
    frames = 0;
    advance(3600000);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_DOUBLE_EQ(r.x(), 1);
    EXPECT_LE(frames, 4) << "a still hour with one timer in it";
    int seen = 0;
    auto hookSaw = motor::detail::addFrameHook([&] { seen = static_cast<int>(r.x()); });
    // Just over one frame of 16.67 ms, so at least one frame falls within it.
    advance(17);
    EXPECT_EQ(seen, 1) << "the frame after a change sees it";
    motor::detail::removeFrameHook(hookSaw);

    transition::Params p;
    p.x = 300;
    p.time = 1000;
    transition::to(r, p);
    frames = 0;
    // At sixty frames a second, 1020 ms hold about 61, none of which may be skipped while the rect
    // moves.
    advance(1020);
    EXPECT_GE(frames, 60) << "a transition runs every frame";
    EXPECT_DOUBLE_EQ(r.x(), 300);

    wanted = true;
    frames = 0;
    int followed = 0;
    // The second argument marks a hook that doesn't need every frame.
    const int following = motor::detail::addFrameHook([&] { ++followed; }, true);
    advance(1000);
    EXPECT_GE(frames, 59) << "a hook that asks for frames gets every one";
    EXPECT_EQ(followed, 1) << "a hook that only follows the scene runs once, at the end of the advance";
    // The hooks refer to local variables by reference, so they are taken out before those go out
    // of scope.
    motor::detail::removeFrameHook(following);
    motor::detail::removeFrameHook(hook);
}

}  // namespace
