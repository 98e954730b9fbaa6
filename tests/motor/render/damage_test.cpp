// The window repaints only the area a change damaged, and that gives the very picture a whole
// repaint gives: each change is painted over the previous frame, clipped to the damage the engine
// computed, as the window's paint event does, and compared pixel for pixel with a fresh frame.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "motor/detail/engine.h"
#include "motor/files/paths.h"
#include "motor/render/damage.h"
#include "motor/render/renderer.h"
#include "motor/render/screenshot.h"
#include "motor/render/stage_view.h"
#include "motor/scene/display.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

namespace display = motor::display;
namespace detail = motor::detail;
using motor::Color;
using motor::Object;

struct Change {
    // Not owned: the text must outlive the step. The random run passes a pointer into a string
    // local to its loop body.
    const char* what;
    std::function<void()> apply;
    bool bounded = true;  // the engine can place it, so less than the window repaints
};

// Keeps one running picture, window_, through the whole test. After SetUp it is never cleared or
// replaced, so a place that the damage misses keeps its stale pixels and shows up in the
// comparison with a fresh frame.
class Damage : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes before savePicture(), which resolves its path in the documents folder, and the
        // picture must be on disk before buildScene() uses it.
        motor::files::setDataRoot(obrix_test::freshDir("damage"));
        savePicture();
        buildScene();
        // The first frame: the whole window.
        window_ = QImage(detail::windowRect().size(), QImage::Format_ARGB32_Premultiplied);
        // The new image's pixels are uninitialised, so the first damage has to be the whole window
        // for the comparison after it to hold.
        EXPECT_EQ(repaintDamage(), detail::windowRect());
        expectAsWhole("the first frame");
    }

    // Paints the damage over the last frame, as the window's paint event does; the area painted.
    QRect repaintDamage() {
        // Taking the damage also empties it: a second call with no change between gives an empty
        // area. Call this once per frame and use the result.
        const QRect area = detail::takeDamage();
        // With nothing damaged no painter is opened and the last frame stays as it is.
        if (!area.isEmpty()) {
            QPainter p(&window_);
            detail::paintWindowArea(p, *detail::engine().root, QRegion(area));
        }
        return area;
    }

    // The window's whole repaint of the present state, noting nothing. Like every paint event
    // it is clipped (to the whole window): a clip changes the rounding of some translucent fills
    // by one, so an unclipped picture is no measure of the window's.
    static QImage wholeRepaint() {
        QImage whole(detail::windowRect().size(), QImage::Format_ARGB32_Premultiplied);
        // A QImage starts with undefined pixels, so any place the scene leaves uncovered needs a
        // known colour.
        whole.fill(Qt::black);
        QPainter p(&whole);
        p.setClipRect(detail::windowRect());
        detail::paintScene(p, *detail::engine().root, detail::visibleAreaTransform(1));
        return whole;
    }

    void expectAsWhole(const std::string& what) {
        const QImage whole = wholeRepaint();
        // Equal sizes are needed before the scan lines are read side by side with the bounds of
        // one image.
        ASSERT_EQ(whole.size(), window_.size());
        // Grows to the box around all differing pixels: (3,4) and (10,6) alone give 3,4 8x3. The
        // two colours keep the first difference in reading order.
        QRect differs;
        QRgb seen = 0, wanted = 0;
        for (int y = 0; y < whole.height(); ++y) {
            // Reading a line as QRgb relies on the 32-bit format that both images are created
            // with.
            const auto* a = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(window_.constScanLine(y));
            for (int x = 0; x < whole.width(); ++x)
                if (a[x] != b[x]) {
                    // Null only until the first difference, so later ones don't overwrite the
                    // colours.
                    if (differs.isNull()) seen = b[x], wanted = a[x];
                    differs |= QRect(x, y, 1, 1);
                }
        }
        EXPECT_TRUE(differs.isNull()) << what << ": the repaint differs from a whole frame within " << differs.x()
                                      << "," << differs.y() << " " << differs.width() << "x" << differs.height()
                                      << " (first " << std::hex << seen << " for " << wanted << std::dec << ")";
    }

    // Applies, repaints the damage and compares; true when the damage was less than the window.
    bool step(const Change& c) {
        c.apply();
        const QRect area = repaintDamage();
        expectAsWhole(c.what);
        // An empty area counts as less than the window too, so a change that can't be seen, such
        // as moving a member of a hidden group, also gives true.
        return area != detail::windowRect();
    }

    void savePicture() {
        QImage img(40, 30, QImage::Format_ARGB32_Premultiplied);
        // The channels stay within a byte (at most 234 and 232, and no lower than 44), and each
        // pixel differs from its neighbours, so a picture drawn slightly shifted or scaled changes
        // the result.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, qRgb(x * 6, y * 8, 200 - x * 4));
        ASSERT_TRUE(img.save(QString::fromStdString(motor::files::pathFor("cuadro.png", motor::Directory::Documents))));
    }

    static Object text(Object parent, const std::string& s, double x, double y, double width = 0, double height = 0) {
        return display::newText({.parent = parent, .text = s, .x = x, .y = y, .width = width, .height = height,
                                 .fontSize = 15, .fill = Color{0.1, 0.1, 0.3, 1}});
    }

    void buildScene() {
        const QRect w = detail::windowRect();
        // Inserted before the rest, so the scene is built on an opaque ground. Its handle isn't
        // kept, and no test changes it directly.
        display::newRect({}, w.width() / 2.0, w.height() / 2.0, w.width(), w.height()).setFill(Color{0.95, 0.94, 0.9, 1});
        rect = display::newRect({}, 60, 60, 70, 40);
        rect.setFill(Color{0.8, 0.2, 0.2, 1});
        rect.setStroke(Color{0.1, 0.1, 0.1, 1});
        rect.setStrokeWidth(3);
        rounded = display::newRoundedRect({}, 200, 70, 90, 50, 12);
        rounded.setFill(Color{0.2, 0.6, 0.3, 1});
        rounded.setStrokeWidth(2);
        circle = display::newCircle({}, 120, 160, 30);
        circle.setFill(Color{0.2, 0.3, 0.9, 0.8});
        line = display::newLine({}, 20, 220, 180, 260);
        line.setStrokeWidth(4);
        label = text({}, "Turno de mañana", 150, 300);
        wrapped = text({}, "Un texto largo que se parte en varias líneas", 90, 360, 120);
        clipped = text({}, "Un texto que no cabe en su caja", 240, 360, 90, 20);
        picture = display::newImageRect({}, "cuadro.png", motor::Directory::Documents, 60, 45);
        picture.setPosition(260, 200);
        faded = display::newRect({}, 220, 150, 80, 80);
        faded.setFill(Color{0.9, 0.6, 0.1, 1});
        // Translucent on purpose: painted again over its own old pixels, without the ground
        // beneath being renewed, it would come out too strong.
        faded.setAlpha(0.5);
        hidden = display::newRect({}, 100, 420, 50, 50);
        // Starts hidden, so that one test can show it and another can change it unseen.
        hidden.setVisible(false);

        group = display::newGroup();
        group.setPosition(40, 440);
        member = display::newRect(group, 30, 20, 40, 30);
        member.setFill(Color{0.5, 0.1, 0.6, 1});
        text(group, "En el grupo", 90, 20);

        turned = display::newGroup();
        turned.setPosition(230, 470);
        // A turned group makes the damage follow rotated corners rather than the members' plain
        // boxes.
        turned.setRotation(20);
        display::newRoundedRect(turned, 0, 0, 60, 30, 6).setFill(Color{0.1, 0.6, 0.6, 1});

        clip = display::newGroup();
        clip.setPosition(160, 520);
        clip.setClip(100, 60);
        // Reaches past the clip: centred at (80,40), it spans 40 to 120 across and 15 to 65 down,
        // of which the 100 by 60 clip shows only 40 to 100 and 15 to 60.
        clipMember = display::newRect(clip, 80, 40, 80, 50);
        clipMember.setFill(Color{0.3, 0.3, 0.3, 1});
    }

    QImage window_;
    Object rect, rounded, circle, line, label, wrapped, clipped, picture, faded, hidden;
    Object group, member, turned, clip, clipMember;
};

TEST_F(Damage, EachKindOfChangeRepaintsAsAWholeFrameWould) {
    // The entries run in order on one scene, each starting from what the one before left. Some
    // depend on it: `rect` must be in the clip group before it is moved inside it, and the group
    // hidden before its member moves unseen. Keep such pairs together when adding entries.
    const std::vector<Change> changes = {
        {"move", [&] { rect.setPosition(75.3, 68.7); }},
        {"resize", [&] { rounded.setSize(120, 70); }},
        {"recolour", [&] { circle.setFill(Color{0.9, 0.1, 0.5, 1}); }},
        {"thicker outline", [&] { rect.setStrokeWidth(9); }},
        {"hide", [&] { label.setVisible(false); }},
        {"show", [&] { label.setVisible(true); }},
        {"show the hidden one", [&] { hidden.setVisible(true); }},
        {"alpha", [&] { picture.setAlpha(0.4); }},
        {"alpha to nothing", [&] { faded.setAlpha(0); }},
        {"alpha back", [&] { faded.setAlpha(0.7); }},
        {"picture moved and resized", [&] { picture.setPosition(250.5, 230.25), picture.setSize(90, 30); }},
        {"remove", [&] { line.remove(); }},
        {"insert", [&] { display::newCircle(group, 10, -10, 12).setFill(Color{1, 1, 0, 1}); }},
        {"text change", [&] { label.setText("Turno de tarde confirmado"); }},
        {"wrapped text change", [&] { wrapped.setText("Corto"); }},
        {"clipped text change", [&] { clipped.setText("Otro texto que tampoco cabe en la caja"); }},
        {"group moved", [&] { group.setPosition(60, 400); }},
        {"group rotated", [&] { group.setRotation(-35); }},
        {"group scaled", [&] { group.setScale(1.6, 0.8); }},
        {"turned group scaled", [&] { turned.setScale(0.5); }},
        {"into a clip group", [&] { clip.insert(rect); }},
        {"moved inside a clip group", [&] { rect.setPosition(20, 10); }},
        {"out of a clip group", [&] { display::stage().insert(clipMember); }},
        {"clip group moved", [&] { clip.setPosition(150, 380); }},
        {"to the back", [&] { circle.toBack(); }},
        {"to the front", [&] { faded.toFront(); }},
        {"member to the back of its group", [&] { member.toBack(); }},
        {"scaled member", [&] { member.setScale(2); }},
        {"group hidden", [&] { group.setVisible(false); }},
        {"moved while its group is hidden", [&] { member.setPosition(5, 5); }},
        {"group shown", [&] { group.setVisible(true); }},
        {"group removed", [&] { turned.remove(); }},
        {"partly off the window", [&] { rounded.setPosition(-20, 40); }},
    };
    for (const auto& c : changes) EXPECT_EQ(step(c), c.bounded) << c.what;
}

TEST_F(Damage, ASeededRandomRunOfChangesRepaintsAsWholeFramesWould) {
    // A fixed seed repeats the run, so a failing step number can be found again. The standard
    // doesn't fix the algorithms of the distributions, so another standard library may draw other
    // values.
    std::mt19937 rng(20261228);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    // The distribution includes both ends, hence n - 1. An n of zero would wrap round to a huge
    // upper bound, so the lists picked from must not be empty.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    const QRect w = detail::windowRect();
    std::vector<Object> objects = {rect, rounded, circle, line, label, wrapped, clipped, picture,
                                   faded, hidden, member, clipMember};
    std::vector<Object> groups = {group, turned, clip};
    auto colour = [&] { return Color{uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0.3, 1)}; };
    // Positions matter here: 0 to 9 change an object in place and may be used on groups, while 10
    // onwards move it between parents, reorder, remove or add, and are skipped for groups. A new
    // operation has to go on the right side of that border.
    const std::vector<std::function<void(Object)>> ops = {
        [&](Object o) { o.setPosition(uniform(-40, w.width() + 40), uniform(-40, w.height() + 40)); },
        [&](Object o) { o.setPosition(o.x() + uniform(-15, 15), o.y() + uniform(-15, 15)); },
        [&](Object o) { o.setSize(uniform(5, 150), uniform(5, 90)); },
        [&](Object o) { o.setFill(colour()); },
        [&](Object o) { o.setStrokeWidth(uniform(0, 6)); },
        [&](Object o) { o.setVisible(!o.isVisible()); },
        [&](Object o) { o.setAlpha(pick(4) == 0 ? 0 : uniform(0.2, 1)); },
        [&](Object o) { o.setRotation(uniform(-90, 90)); },
        [&](Object o) { o.setScale(uniform(0.4, 1.8), uniform(0.4, 1.8)); },
        [&](Object o) { o.setText(pick(2) ? "Turno" : "Un turno que ocupa más de una línea\ncon salto"); },
        [&](Object o) { groups[pick(groups.size())].insert(o); },
        [&](Object o) { display::stage().insert(o); },
        [&](Object o) { pick(2) ? o.toFront() : o.toBack(); },
        [&](Object o) {
            // Removing only from more than eight keeps at least eight objects in the list, so
            // there is always one to pick.
            if (objects.size() > 8) o.remove();
        },
        [&](Object) {
            Object parent = pick(2) ? groups[pick(groups.size())] : Object();
            Object made = pick(2) ? display::newRoundedRect(parent, uniform(0, 200), uniform(0, 300), uniform(10, 80),
                                                            uniform(10, 80), uniform(0, 10))
                                  : text(parent, "Nuevo", uniform(0, 250), uniform(0, 400));
            made.setFill(colour());
            // Joins the list, so later steps may change, move or remove it as well.
            objects.push_back(made);
        },
    };
    int bounded = 0;
    const int steps = 300;
    for (int i = 0; i < steps; ++i) {
        // Removed objects must leave the list before a target is picked; the copied handles remain
        // after the object has left the scene.
        std::erase_if(objects, [](const Object& o) { return !o.alive(); });
        // Groups change too, now and then, with all they hold.
        const bool onGroup = pick(5) == 0;
        Object target = onGroup ? groups[pick(groups.size())] : objects[pick(objects.size())];
        const size_t op = pick(ops.size());
        // A skipped step still counts in the total: one in five aims at a group and 5 of 15
        // operations are barred, so about 20 of the 300 steps do nothing and add nothing to
        // `bounded`.
        if (onGroup && op >= 10) continue;  // groups stay where the run can find them
        const std::string what = "step " + std::to_string(i) + " (change " + std::to_string(op) + ")";
        if (step({what.c_str(), [&] { ops[op](target); }})) ++bounded;
        // Once the running picture is wrong, later steps would mostly report the same stale
        // pixels, so the run ends at the first failure.
        if (HasFailure()) return;
    }
    EXPECT_GT(bounded, steps / 2) << "most changes should repaint less than the window";
}

TEST_F(Damage, AFrameWithNothingChangedOrOnlyHiddenChangesRepaintsNothing) {
    // SetUp has already taken the first frame's damage, so nothing is pending here.
    EXPECT_TRUE(repaintDamage().isEmpty());
    hidden.setVisible(false);
    EXPECT_TRUE(repaintDamage().isEmpty()) << "it was hidden already";
    hidden.setFill(Color{0, 1, 0, 1});
    hidden.setPosition(10, 10);
    EXPECT_TRUE(repaintDamage().isEmpty());
    rect.setId("sin efecto en la pantalla");
    EXPECT_TRUE(repaintDamage().isEmpty());
}

// An object changed, then the group around its group removed and freed while a handle keeps the
// object alone: the frame takes the object's old place and reads nothing of the freed groups.
TEST_F(Damage, AChangedObjectWhoseGroupIsRemovedAndFreedRepaintsItsOldPlace) {
    Object kept;
    {
        Object outer = display::newGroup();
        Object inner = display::newGroup(outer);
        inner.setPosition(100, 200);
        kept = display::newRect(inner, 10, 10, 40, 40);
        kept.setFill(Color{0.2, 0.2, 0.8, 1});
        repaintDamage();  // painted once: its place is known
        kept.setPosition(20, 20);
        // Takes `inner` and `kept` out of the scene with it. The group handles end with this
        // block, leaving `kept` as the only one.
        outer.remove();
    }
    EXPECT_FALSE(kept.alive());
    repaintDamage();
    // The old place is what must be cleared: inside `inner` at (100,200), the square centred at
    // (10,10) covered 90 to 130 across and 190 to 230 down. Its move to (20,20) was never painted.
    expectAsWhole("a changed object gone with its group's group");
    EXPECT_TRUE(repaintDamage().isEmpty());
}

TEST_F(Damage, WhatTheEngineCannotPlaceRepaintsTheWholeWindow) {
    const std::vector<Change> changes = {
        {"a repaint asked with no object", [] { motor::render::requestPaint(); }, false},
        {"a group that paints itself moves",
         [&] {
             // A paint function tells nothing of its reach, and this one fills far beyond the
             // group's members, so no box worked out from them would cover it.
             group.node()->customPaint = [](QPainter& p) { p.fillRect(QRectF(-500, -500, 2000, 2000), Qt::cyan); };
             group.setPosition(45, 445);
         },
         false},
        // Its own painting stays where it was, so the child's places bound the change.
        {"a child of it changes", [&] { member.setFill(Color{0, 0, 0, 1}); }, true},
        {"too many changes to list",
         [&] {
             // Inserts 400 objects before a single frame, laid out 20 to a row: i = 45 lands at
             // (5,2).
             for (int i = 0; i < 400; ++i) display::newRect(clip, i % 20, i / 20, 2, 2);
         },
         false},
    };
    for (const auto& c : changes) EXPECT_EQ(step(c), c.bounded) << c.what;
}

// Through the shown window: the paint event a frame leads to covers the damage alone.
TEST_F(Damage, TheShownWindowPaintsOnlyTheDamage) {
    motor::showWindow();
    auto* view = static_cast<detail::StageView*>(detail::stageView());
    auto paintedAfter = [&](const std::function<void()>& change) {
        // Read before the change, so that a paint caused by the change or the tick is counted as
        // new.
        const int paints = view->paintCount();
        change();
        detail::frameTick();
        // The paint event comes from the event loop: wait for it, bounded.
        QElapsedTimer waited;
        waited.start();
        // Ends at the first new paint or after five seconds, so a missing paint event fails the
        // check below instead of hanging the test.
        while (view->paintCount() == paints && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_GT(view->paintCount(), paints) << "no paint event came";
        return view->lastPaintRegion().boundingRect();
    };
    // Must come first: the full paint that follows showing the window would otherwise be measured
    // as the small change's.
    EXPECT_EQ(paintedAfter([] {}), detail::windowRect()) << "a window shown paints it all";
    const QRect small = paintedAfter([&] { circle.setFill(Color{0, 0.5, 0, 1}); });
    // The circle, 60 units across, with the margin round it, as much of it as the window shows.
    const QRect circleOnWindow =
        detail::stageToView().mapRect(QRectF(90, 130, 60, 60)).toAlignedRect() & detail::windowRect();
    // Were the circle outside the visible area, the size checks below would compare with an empty
    // rectangle.
    ASSERT_FALSE(circleOnWindow.isEmpty());
    EXPECT_TRUE(small.contains(circleOnWindow));
    // Together with the containment check this bounds the area from both sides: it covers the
    // whole circle, with at most 6 pixels over in each direction for margin and rounding.
    EXPECT_LE(small.width(), circleOnWindow.width() + 6);
    EXPECT_LE(small.height(), circleOnWindow.height() + 6);
    EXPECT_EQ(paintedAfter([] { motor::render::requestPaint(); }), detail::windowRect());
}

}  // namespace
