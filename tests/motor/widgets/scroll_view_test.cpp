/*
 * Exercises scroll views with scripted touches and a clock that the tests move by hand. Positions
 * are zero at the top and negative further down, limited by how far the content reaches past the
 * view. The content can be moved by a drag on the view, by a control that hands its touch over
 * through takeFocusIfDragged(), by the flick after a drag, or by scrollToPosition() as a jump or a
 * timed glide. makeView() and card() set up the usual scene, with viewPhases recording what the
 * view's listener hears; later tests remove, nest and look up views.
 */
#include "motor/widgets/scroll_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "motor/widgets/image_button.h"
#include "tests/motor/widgets/widget_fixture.h"

using motor::Object;
using motor::Phase;
using motor::widgets::ImageButton;
using motor::widgets::ImageButtonOptions;
using motor::widgets::ScrollView;
using motor::widgets::ScrollViewOptions;
namespace display = motor::display;
namespace touch = motor::touch;
using motor::clock::advance;

namespace {

class ScrollViews : public obrix_test::WidgetTest {
protected:
    // A view 600 high under a 100-unit bar, as the screens place theirs.
    ScrollView makeView(double top = 100, double height = 600) {
        ScrollViewOptions o;
        o.top = top;
        o.left = 0;
        o.width = 768;
        o.height = height;
        o.id = "lista";
        o.listener = [this](const motor::TouchEvent& e) { viewPhases.push_back(motor::phaseName(e.phase)); };
        return ScrollView::create(o);
    }
    // A card whose bottom edge lies at `bottom` in content coordinates.
    static Object card(ScrollView& v, double bottom) {
        // Rectangles are placed by their middle, so a 100-high card with its bottom at 1500 is
        // centred on 1450.
        Object r = display::newRect({}, 384, bottom - 50, 700, 100);
        v.insert(r);
        return r;
    }
    std::vector<std::string> viewPhases;
};

TEST_F(ScrollViews, ExtentFollowsTheContentAsItGrowsAndShrinks) {
    enum Op { Add, RemoveLast, ScrollTo };
    struct Step {
        const char* what;
        Op op;
        double value;
        double extent;
        double position;
    };
    // The extent is the larger of the view's 600 and the lowest content edge, and the position
    // stays between 600 - extent and 0. Jumping to -2000 with 1500 of content therefore stops at
    // 600 - 1500 = -900. The steps share one view, so each starts from the state the one before
    // left.
    const std::vector<Step> steps = {
        {"empty: the view's own height", ScrollTo, -100, 600, 0},
        {"short content does not scroll", Add, 300, 600, 0},
        {"tall content reaches its bottom", Add, 1500, 1500, 0},
        {"a jump past the end stops at the bottom", ScrollTo, -2000, 1500, -900},
        {"growing keeps the position", Add, 2100, 2100, -900},
        {"shrinking within reach keeps it", RemoveLast, 0, 1500, -900},
        {"shrinking below the view pulls it back to the top", RemoveLast, 0, 600, 0},
        {"growing again", Add, 1000, 1000, 0},
        {"above the top is the top", ScrollTo, 50, 1000, 0},
        {"in between", ScrollTo, -250, 1000, -250},
    };
    ScrollView v = makeView();
    std::vector<Object> cards;
    for (const auto& s : steps) {
        if (s.op == Add) cards.push_back(card(v, s.value));
        if (s.op == RemoveLast) {
            cards.back().remove();
            cards.pop_back();
        }
        if (s.op == ScrollTo) v.scrollToPosition(s.value);
        frame();
        // The frame itself brings the content back, not only a read of the position.
        EXPECT_DOUBLE_EQ(v.content().y(), s.position) << s.what;
        EXPECT_DOUBLE_EQ(v.scrollExtent(), s.extent) << s.what;
        EXPECT_DOUBLE_EQ(v.contentPosition(), s.position) << s.what;
    }
    v.setScrollHeight(3000);
    EXPECT_DOUBLE_EQ(v.maxScroll(), 2400);
    // Zero drops the set height and goes back to measuring: the cards ending at 300 and 1000
    // remain, so the result is 1000 - 600 = 400.
    v.setScrollHeight(0);
    EXPECT_DOUBLE_EQ(v.maxScroll(), 400);
}

TEST_F(ScrollViews, AControlHandsOverBeyondTenUnitsUpOrDown) {
    struct Case {
        const char* what;
        double dx, dy;
        int releases;
        double position;
        std::vector<std::string> view;
    };
    // The hand-over looks at the vertical distance alone and needs more than 10. In five steps, 11
    // units grow by 2.2: the fourth move is at 8.8 and stays with the button, the fifth reaches 11
    // and goes to the view, hence one "moved". Steps of 60 pass the limit at the first move, so
    // the view hears five.
    const std::vector<Case> cases = {
        {"10 units up presses", 0, -10, 1, 0, {}},
        {"11 units up scrolls by 11", 0, -11, 0, -11, {"moved", "ended"}},
        {"11 units down at the top scrolls nowhere", 0, 11, 0, 0, {"moved", "ended"}},
        {"200 sideways presses", 200, 0, 1, 0, {}},
        {"200 sideways and 10 down presses", 200, 10, 1, 0, {}},
        {"a long drag follows the finger", 0, -300, 0, -300, {"moved", "moved", "moved", "moved", "moved", "ended"}},
    };
    for (const auto& c : cases) {
        startEngine("phone");
        viewPhases.clear();
        ScrollView v = makeView();
        card(v, 3000);
        int releases = 0, cancels = 0;
        ImageButtonOptions o;
        o.defaultFile = "Imagenes/checkoff.png";
        o.overFile = "Imagenes/checkon.png";
        o.x = 384;
        o.y = 300;
        o.width = 200;
        o.height = 80;
        // The app's rule for controls in lists: hand over beyond the threshold, act on "ended".
        o.onEvent = [&](const motor::TouchEvent& e) {
            // Once the view has taken the touch, the button gets "cancelled" in place of "ended",
            // so a scroll does not also count as a press.
            if (e.phase == Phase::Moved) v.takeFocusIfDragged(e);
            if (e.phase == Phase::Ended) ++releases;
            if (e.phase == Phase::Cancelled) ++cancels;
        };
        ImageButton b = ImageButton::create(o);
        v.insert(b.object());
        touch::drag(384, 400, 384 + c.dx, 400 + c.dy, 5);  // the button's centre on screen: 100 + 300
        EXPECT_EQ(releases, c.releases) << c.what;
        EXPECT_EQ(cancels, c.view.empty() ? 0 : 1) << c.what;
        EXPECT_FALSE(b.pressed()) << c.what;
        // The view scrolls by the whole distance from where the finger went down, not just by the
        // part past the limit.
        EXPECT_DOUBLE_EQ(v.contentPosition(), c.position) << c.what;
        EXPECT_EQ(viewPhases, c.view) << c.what;
    }
}

TEST_F(ScrollViews, LockedViewKeepsItsPlaceButCodeCanMoveIt) {
    ScrollView v = makeView();
    card(v, 3000);
    // On screen the control covers y 360 to 440, so the drag from 650 begins on the background and
    // the one from 400 begins on the control.
    Object control = display::newRect({}, 384, 300, 200, 80);
    control.addTouchListener([&](const motor::TouchEvent& e) {
        if (e.phase == Phase::Moved) v.takeFocusIfDragged(e);
    });
    v.insert(control);
    v.setLocked(true);
    touch::drag(384, 650, 384, 450);  // on the background
    touch::drag(384, 400, 384, 200);  // handed over by the control
    EXPECT_DOUBLE_EQ(v.contentPosition(), 0);
    // Locking stops the movement, not the events. The handed-over drag has no "began" because the
    // control received that before the view took the touch.
    EXPECT_EQ(viewPhases, (std::vector<std::string>{"began", "moved", "moved", "moved", "moved", "moved", "ended",
                                                    "moved", "moved", "moved", "moved", "moved", "ended"}));
    v.scrollToPosition(-500);
    EXPECT_DOUBLE_EQ(v.contentPosition(), -500);
    v.setLocked(false);
    touch::drag(384, 650, 384, 550);
    EXPECT_DOUBLE_EQ(v.contentPosition(), -600);
}

TEST_F(ScrollViews, ContentSitsFromTheViewsCornerAndIsClippedForTouches) {
    ScrollViewOptions o;
    o.left = 100;
    o.top = 200;
    o.width = 300;
    o.height = 400;
    ScrollView v = ScrollView::create(o);
    floorArea();
    std::vector<std::string> hits;
    // Places a 40 by 40 target in content coordinates that reports its id when touched. The
    // listener keeps its own copy of id, since the parameter is gone once this returns, while hits
    // outlives the touches.
    auto area = [&](double x, double y, const std::string& id) {
        Object r = display::newRect({}, x, y, 40, 40);
        r.setId(id);
        r.addTouchListener([&hits, id](const motor::TouchEvent& e) {
            if (e.phase == Phase::Began) hits.push_back(id);
        });
        v.insert(r);
        return r;
    };
    Object top = area(50, 150, "top");
    area(50, 650, "below");
    // Gives the view enough to scroll: the target at 650 ends at 670, which would allow just 670 -
    // 400 = 270, short of the 300 used below.
    card(v, 2000);
    area(350, 50, "right");  // beyond the view's width: never reachable

    struct Case {
        const char* what;
        double position;
        double x, y;
        const char* expected;  // "" for the view itself, "floor" for the area under it
    };
    // The view covers x 100 to 400 and y 200 to 600 on screen. Content point (50, 650) stands at y
    // 850 unscrolled, outside the view, and at 550 after scrolling to -300.
    const std::vector<Case> cases = {
        {"content x and y start at the view's corner", 0, 150, 350, "top"},
        {"below the view is not the content", 0, 150, 850, "floor"},
        {"scrolled, the lower card comes in", -300, 150, 550, "below"},
        {"scrolled, the top card is above the rectangle", -300, 150, 150 + 200 - 300, "floor"},
        {"a blank spot of the view is the view's", -300, 300, 300, ""},
        {"content beyond the right edge takes nothing", 0, 450, 250, "floor"},
    };
    for (const auto& c : cases) {
        v.scrollToPosition(c.position);
        hits.clear();
        fellThrough.clear();
        Object hit = touch::hitTest(c.x, c.y);
        touch::tap(c.x, c.y);
        const std::string got = !hits.empty() ? hits.front() : !fellThrough.empty() ? "floor" : "";
        EXPECT_EQ(got, c.expected) << c.what;
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(hit == v.object()) << c.what;
        }
    }
    v.scrollToPosition(-120);
    const motor::Point p = top.localToContent(0, 0);
    // Local (0, 0) is the rectangle's top left corner, 20 units before its middle both ways; the
    // scroll of -120 changes y alone.
    EXPECT_DOUBLE_EQ(p.x, 100 + 50 - 20);
    EXPECT_DOUBLE_EQ(p.y, 200 + 150 - 20 - 120);
}

TEST_F(ScrollViews, AFlickCarriesOnOnTheClockThenStops) {
    // Plays one full flick on a restarted engine and returns the position where it comes to rest.
    // Starting afresh with the same touches at the same times is what lets two runs be compared
    // for equality.
    auto flick = [&] {
        startEngine("phone");
        ScrollView v = makeView();
        card(v, 5000);
        touch::inject(Phase::Began, 384, 600);
        for (int i = 1; i <= 5; ++i) {
            advance(10);
            touch::inject(Phase::Moved, 384, 600 - 20.0 * i);  // 2 units per ms upwards
        }
        touch::inject(Phase::Ended, 384, 500);
        const double released = v.contentPosition();
        EXPECT_DOUBLE_EQ(released, -100);
        frame();
        EXPECT_LT(v.contentPosition(), released);
        EXPECT_TRUE(v.moving());
        advance(5000);
        EXPECT_FALSE(v.moving());
        const double rest = v.contentPosition();
        advance(500);
        EXPECT_DOUBLE_EQ(v.contentPosition(), rest);
        return rest;
    };
    const double first = flick();
    // The finger covered 100 units, so the flick must carry the content more than 200 further.
    EXPECT_LT(first, -300);
    EXPECT_DOUBLE_EQ(flick(), first);

    // A finger that rests before lifting does not flick; a touch stops a running flick.
    ScrollView v = makeView();
    card(v, 5000);
    touch::inject(Phase::Began, 384, 600);
    touch::inject(Phase::Moved, 384, 500);
    advance(300);
    touch::inject(Phase::Ended, 384, 500);
    EXPECT_FALSE(v.moving());
    touch::inject(Phase::Began, 384, 600);
    for (int i = 1; i <= 5; ++i) {
        advance(10);
        touch::inject(Phase::Moved, 384, 600 - 20.0 * i);
    }
    touch::inject(Phase::Ended, 384, 500);
    frame();
    ASSERT_TRUE(v.moving());
    touch::inject(Phase::Began, 384, 400);
    // Read after the new touch has landed: from here the content must stay put while the finger is
    // down.
    const double held = v.contentPosition();
    advance(200);
    EXPECT_DOUBLE_EQ(v.contentPosition(), held);
    touch::inject(Phase::Ended, 384, 400);
}

TEST_F(ScrollViews, GlideEndsExactlyAndATouchCutsItShort) {
    ScrollView v = makeView();
    card(v, 3000);
    int done = 0;
    v.scrollToPosition(-500, 300, [&] { ++done; });
    advance(150);
    EXPECT_LT(v.contentPosition(), 0);
    EXPECT_GT(v.contentPosition(), -500);
    advance(200);
    EXPECT_DOUBLE_EQ(v.contentPosition(), -500);
    EXPECT_EQ(done, 1);

    v.scrollToPosition(-5000, 300, [&] { ++done; });  // clamped to the bottom
    advance(100);
    // The touch ends the glide where it is and the callback is not called, so done stays at 1.
    touch::inject(Phase::Began, 384, 500);
    const double held = v.contentPosition();
    advance(400);
    touch::inject(Phase::Ended, 384, 500);
    EXPECT_DOUBLE_EQ(v.contentPosition(), held);
    EXPECT_EQ(done, 1);
    v.scrollToPosition(-5000, 300);
    advance(400);
    EXPECT_DOUBLE_EQ(v.contentPosition(), -2400);
}

TEST_F(ScrollViews, ThePositionListenerHearsEveryChangeOnceWhateverMovesTheContent) {
    ScrollView v = makeView();
    card(v, 3000);
    std::vector<double> heard;
    v.setPositionListener([&](double y) { heard.push_back(y); });

    v.scrollToPosition(-200);  // a jump, told at once
    v.scrollToPosition(-200);  // no change, nothing told
    ASSERT_EQ(heard, std::vector<double>{-200});

    touch::inject(Phase::Began, 384, 500);  // a drag, told as the finger moves
    touch::inject(Phase::Moved, 384, 450);
    EXPECT_EQ(heard.back(), -250);
    touch::inject(Phase::Ended, 384, 450);
    advance(2000);  // whatever flick follows ends

    heard.clear();
    v.scrollToPosition(-1000, 300);  // a glide, told on the frame tick until it ends there
    advance(400);
    ASSERT_GT(heard.size(), 2u);
    EXPECT_EQ(heard.back(), -1000);
    // Read backwards the values must not fall, so the glide went steadily down to -1000 with no
    // step back up.
    EXPECT_TRUE(std::is_sorted(heard.rbegin(), heard.rend()));

    // A throwing listener ends only its own call; an empty one is no longer told.
    v.setPositionListener([](double) { throw std::runtime_error("listener"); });
    v.scrollToPosition(-300);
    EXPECT_DOUBLE_EQ(v.contentPosition(), -300);
    motor::clearContainedErrors();
    heard.clear();
    v.setPositionListener({});
    v.scrollToPosition(0);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ScrollViews, ARemovedViewIsHarmless) {
    const size_t hooksBefore = frameHookCount();
    Object screen = display::newGroup();
    ScrollViewOptions o;
    o.parent = screen;
    o.height = 600;
    ScrollView v = ScrollView::create(o);
    card(v, 3000);
    v.scrollToPosition(-200);
    // A live view keeps one frame hook, which must go when its parent group is removed.
    EXPECT_EQ(frameHookCount(), hooksBefore + 1);

    // A control outside the view that tries to hand its touch to the removed view keeps it.
    std::vector<std::string> phases;
    Object control = display::newRect({}, 384, 900, 200, 80);
    control.addTouchListener([&](const motor::TouchEvent& e) {
        phases.push_back(motor::phaseName(e.phase));
        if (e.phase == Phase::Moved) v.takeFocusIfDragged(e);
    });
    screen.remove();
    EXPECT_EQ(frameHookCount(), hooksBefore);
    EXPECT_FALSE(v.alive());
    // Both moves of 50 are past the hand-over limit, yet the control keeps the touch up to its
    // "ended" because the view is gone.
    touch::drag(384, 900, 384, 800, 2);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "moved", "ended"}));

    v.insert(display::newRect({}, 0, 0, 10, 10));
    v.scrollToPosition(0);
    v.scrollToPosition(0, 100, [] { FAIL() << "no glide on a removed view"; });
    v.setLocked(true);
    advance(500);
    EXPECT_DOUBLE_EQ(v.contentPosition(), -200);
    EXPECT_DOUBLE_EQ(v.scrollExtent(), 3000);
    EXPECT_FALSE(ScrollView::find("").alive());

    // A handle that was never attached to a view ignores calls in the same way and reads position
    // 0.
    ScrollView none;
    none.insert(display::newRect({}, 0, 0, 10, 10));
    none.scrollToPosition(-10);
    EXPECT_DOUBLE_EQ(none.contentPosition(), 0);

    // Made into a removed group: inert from the start.
    ScrollViewOptions into;
    into.parent = screen;
    EXPECT_FALSE(ScrollView::create(into).alive());
    EXPECT_EQ(frameHookCount(), hooksBefore);
}

TEST_F(ScrollViews, AThrowingListenerEndsOnlyItsOwnCall) {
    ScrollViewOptions o;
    o.height = 600;
    o.listener = [](const motor::TouchEvent&) { throw std::runtime_error("boom"); };
    ScrollView v = ScrollView::create(o);
    card(v, 3000);
    touch::drag(384, 500, 384, 400, 1);
    EXPECT_DOUBLE_EQ(v.contentPosition(), -100);
    // A drag of one step makes three events, "began", "moved" and "ended"; the listener throws on
    // each and the scroll still reaches -100.
    EXPECT_EQ(motor::containedErrors().size(), 3u);
}

TEST_F(ScrollViews, ANestedViewTakesItsOwnDragsAndCanPassThemOut) {
    ScrollView outer = makeView();
    card(outer, 3000);
    ScrollViewOptions o;
    o.left = 100;
    o.top = 100;
    o.width = 400;
    o.height = 200;
    ScrollView inner = ScrollView::create(o);
    outer.insert(inner.object());
    card(inner, 1000);
    // A row of the inner list that hands long drags to the outer page instead.
    Object row = display::newRect({}, 200, 150, 200, 60);
    row.addTouchListener([&](const motor::TouchEvent& e) {
        if (e.phase == Phase::Moved) outer.takeFocusIfDragged(e);
    });
    inner.insert(row);

    // The row spans x 200 to 400 on screen, so a touch at 450 misses it and scrolls the inner
    // list.
    touch::drag(450, 280, 450, 230);  // a blank part of the inner list (screen y 200 to 400)
    EXPECT_DOUBLE_EQ(inner.contentPosition(), -50);
    EXPECT_DOUBLE_EQ(outer.contentPosition(), 0);
    touch::drag(300, 350 - 50, 300, 200);  // on the row, 50 higher on screen now
    // The outer view takes the touch from the row directly; the inner list between them does not
    // scroll as well.
    EXPECT_DOUBLE_EQ(inner.contentPosition(), -50);
    EXPECT_DOUBLE_EQ(outer.contentPosition(), -100);
}

TEST_F(ScrollViews, TheViewWorksWithoutAHandleKeptAndIsFoundById) {
    {
        ScrollViewOptions o;
        o.id = "scrollHorarios";
        o.height = 600;
        ScrollView v = ScrollView::create(o);
        card(v, 3000);
    }
    // The handle above went out of scope, but the view stays on the stage; find() gives a new
    // handle to it rather than making a second view.
    ScrollView found = ScrollView::find("scrollHorarios");
    ASSERT_TRUE(found.alive());
    touch::drag(384, 500, 384, 300);
    EXPECT_DOUBLE_EQ(found.contentPosition(), -200);
    EXPECT_EQ(ScrollView::all().size(), 1u);
}

}  // namespace
