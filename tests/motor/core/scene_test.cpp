/*
 * Exercises the scene graph through its public handles: stacking order, nested bounds, removal,
 * stored properties and the change version of groups. Tests build a small tree on a running
 * engine, change it, and read the result back through the same handles. A handle stays usable
 * after its object has left the tree, which several tests rely on. Only the shutdown and version
 * tests reach past the handle to the node itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "motor/detail/node.h"
#include "motor/scene/display.h"
#include "motor/scene/transition.h"
#include "motor/time/clock.h"
#include "tests/support/engine_fixture.h"

namespace display = motor::display;
namespace transition = motor::transition;
using motor::Object;

namespace {

using Scene = obrix_test::EngineTest;

TEST_F(Scene, NewGroupsGoOnTopAndLaterInsertsIntoOlderGroupsStayUnder) {
    auto screen = display::newGroup();
    auto overlay = display::newGroup();
    auto late = display::newRect(screen, 0, 0, 10, 10);
    // Child 0 is the bottom of the stage and the last index its top. Filling the older group does
    // not raise it, so the newer one is still last.
    EXPECT_EQ(display::stage().child(display::stage().numChildren() - 1), overlay);
    EXPECT_EQ(late.parent(), screen);
    overlay.toBack();
    EXPECT_EQ(display::stage().child(0), overlay);
    // The object is already a child of this group; inserting it again at its own index must leave
    // it there.
    screen.insert(0, late);
    EXPECT_EQ(screen.child(0), late);
}

TEST_F(Scene, ContentBoundsFollowTransformsAndNesting) {
    auto g = display::newGroup();
    g.setPosition(100, 50);
    auto r = display::newRect(g, 0, 0, 40, 20);  // centred at the group origin
    auto b = r.contentBounds();
    // The group sits at (100, 50), so a centred 40 x 20 rect spans 100 - 20 = 80 to 120 across and
    // starts at 50 - 10 = 40 down.
    EXPECT_DOUBLE_EQ(b.xMin, 80);
    EXPECT_DOUBLE_EQ(b.yMin, 40);
    EXPECT_DOUBLE_EQ(b.xMax, 120);
    g.setScale(2);
    b = g.contentBounds();
    // Scaling is about the group's origin: the half width of 20 becomes 40, so the left edge moves
    // from 80 to 100 - 40 = 60.
    EXPECT_DOUBLE_EQ(b.xMin, 60);
    EXPECT_DOUBLE_EQ(b.width(), 80);
    EXPECT_DOUBLE_EQ(g.width(), 40);  // a group's own size is its content's, before scaling
    r.setAnchor(0, 0);
    r.setRotation(90);
    b = r.contentBounds();
    EXPECT_NEAR(b.width(), 40, 1e-9);   // 20 high turned by 90 and scaled by 2
    EXPECT_NEAR(b.height(), 80, 1e-9);
}

TEST_F(Scene, WritingWidthStretches) {
    auto c = display::newCircle({}, 0, 0, 58);
    EXPECT_DOUBLE_EQ(c.width(), 116);
    // The radius of 58 fixes only the first size, 116; a written width replaces it, and the bounds
    // must follow.
    c.setWidth(80);
    c.setHeight(80);
    EXPECT_DOUBLE_EQ(c.contentBounds().width(), 80);
}

TEST_F(Scene, RemovedHandlesAreInertAndKeepTheirLastValues) {
    auto g = display::newGroup();
    auto r = display::newRect(g, 5, 6, 7, 8);
    r.setId("kept");
    // Removing the group also ends the rect inside it, so the handle to the rect is dead before
    // its own remove() is called.
    g.remove();
    g.remove();  // twice: nothing
    r.remove();
    EXPECT_FALSE(r.alive());
    EXPECT_FALSE(g.alive());
    r.setX(500);
    r.setFill(0, 0, 0);
    // Still 5, not 500: a write through a dead handle is dropped, while reads answer with what the
    // object last held.
    EXPECT_DOUBLE_EQ(r.x(), 5);
    EXPECT_EQ(r.id(), "kept");
    // Inserting into a removed group, or a removed object anywhere, does nothing.
    auto fresh = display::newRect({}, 0, 0, 1, 1);
    g.insert(fresh);
    EXPECT_EQ(fresh.parent(), display::stage());
    display::stage().insert(r);
    EXPECT_FALSE(r.parent().alive());
    // A result of 0 means that no listener was registered.
    EXPECT_EQ(r.addTouchListener([](const motor::TouchEvent&) {}), 0);
    // Objects made into a removed group exist but are never shown.
    auto orphan = display::newRect(g, 0, 0, 1, 1);
    EXPECT_FALSE(orphan.alive());
    // A null handle is harmless too.
    Object none;
    none.setX(1);
    none.remove();
    EXPECT_DOUBLE_EQ(none.x(), 0);
}

TEST_F(Scene, InsertRefusesCycles) {
    auto outer = display::newGroup();
    auto inner = display::newGroup(outer);
    // The group already contains the one being inserted into it the other way round; accepting
    // this would make a loop cut off from the stage. Both parents must stay as they were.
    inner.insert(outer);
    EXPECT_EQ(outer.parent(), display::stage());
    EXPECT_EQ(inner.parent(), outer);
}

TEST_F(Scene, PropertyBagAndMissingImages) {
    auto r = display::newRect({}, 0, 0, 1, 1);
    r.setProp("iden", 3);
    r.setProp("select", true);
    r.setProp("X", "uno");
    EXPECT_DOUBLE_EQ(r.prop("iden").asNumber(), 3);
    EXPECT_TRUE(r.prop("select").asBool());
    EXPECT_EQ(r.prop("X").asString(), "uno");
    // A name that was never set reads as nil, so callers can tell it from a stored 0 or false.
    EXPECT_TRUE(r.prop("absent").isNil());
    // A file that can't be loaded gives a null handle or an empty size, not an exception.
    EXPECT_TRUE(display::newImage({}, "Imagenes/no-existe.png").isNull());
    EXPECT_FALSE(display::imageSize("Imagenes/no-existe.png").has_value());
    EXPECT_TRUE(display::newImageCircle({}, "nada.jpg", motor::Directory::Documents, 0, 0, 58).isNull());
}

TEST_F(Scene, ShutdownWithCyclesThroughListenersFreesEverything) {
    auto r = display::newRect({}, 0, 0, 10, 10);
    std::weak_ptr<motor::detail::Node> watch = r.node();
    // The listener holds a handle to the very object that holds the listener, a cycle that
    // reference counting alone can't free. Once the test's own handle is dropped, shutdown has to
    // break it for the weak pointer to expire.
    r.addTouchListener([r](const motor::TouchEvent&) { return r.alive(); });
    r = Object();
    motor::shutdown();
    EXPECT_TRUE(watch.expired());
    startEngine("phone");
}

// A widget that measures its content (a scroll view) looks again only when something inside it
// changed; a change elsewhere, an animation say, leaves its version alone.
TEST_F(Scene, AGroupsVersionMovesWithChangesInsideItAndOnlyThose) {
    Object a = display::newGroup();
    Object inner = display::newGroup(a);
    Object item = display::newRect(inner, 0, 0, 10, 10);
    Object b = display::newGroup();
    Object other = display::newRect(b, 0, 0, 10, 10);
    const auto version = [&] { return a.node()->version; };
    const auto turn = [](Object o) {
        transition::Params p;
        p.rotation = 90;
        p.time = 100;
        transition::to(o, p);
        // Twice the transition's length, so that it has ended before the version is read again.
        motor::clock::advance(200);
    };

    struct Case {
        const char* what;
        std::function<void()> change;
        bool inside;
    };
    const Case cases[] = {
        {"a rect elsewhere moves", [&] { other.setX(5); }, false},
        {"a rect elsewhere is turned by a transition", [&] { turn(other); }, false},
        {"a rect two levels down moves", [&] { item.setY(7); }, true},
        {"a rect two levels down grows", [&] { item.setHeight(30); }, true},
        {"a text is put inside", [&] { display::newText({.parent = inner, .text = "hola"}); }, true},
        {"a rect inside is turned by a transition", [&] { turn(item); }, true},
        {"a rect inside is taken out to elsewhere", [&] { b.insert(item); }, true},
        {"a rect inside is removed", [&] { display::newRect(inner, 0, 0, 5, 5).remove(); }, true},
    };
    // The cases share one scene and run in order: once the item has been moved to the other group
    // it no longer counts as inside, so the case after that makes a rect of its own.
    for (const Case& c : cases) {
        const auto before = version();
        c.change();
        EXPECT_EQ(version() != before, c.inside) << c.what;
    }
}

}  // namespace
