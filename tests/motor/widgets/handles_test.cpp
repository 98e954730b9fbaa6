// Every widget handle is a display object: what a screen does to an object (move it, fade it,
// put it into a group, find it by id, remove it) it does to a widget the same way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "motor/map/map_view.h"
#include "motor/native/text_input.h"
#include "motor/native/web_view.h"
#include "motor/widgets/check_box.h"
#include "motor/widgets/image_button.h"
#include "motor/widgets/picker_wheel.h"
#include "motor/widgets/scroll_view.h"
#include "motor/widgets/shape_button.h"
#include "motor/widgets/table_view.h"
#include "tests/motor/widgets/widget_fixture.h"

namespace display = motor::display;
namespace native = motor::native;
namespace widgets = motor::widgets;
using motor::Object;

namespace {

class Handles : public obrix_test::WidgetTest {};

// One row of the table: a label for failure traces and a factory. Returning plain Object drops the
// concrete widget type, so the test can use just what the handles share.
struct Kind {
    const char* what;
    std::function<Object(Object parent)> make;  // a widget with the id "w" in parent
};

// Builds the table of factories; no widget exists until make is called with a parent. The native
// and map views get their id through setId() afterwards, because the calls used here pass just a
// parent, a place and a size.
std::vector<Kind> everyKind() {
    return {
        {"image button",
         [](Object p) {
             return widgets::ImageButton::create(
                 {.parent = p, .id = "w", .x = 100, .y = 100, .defaultFile = "Imagenes/checkoff.png"});
         }},
        {"shape button", [](Object p) { return widgets::ShapeButton::create({.parent = p, .id = "w", .x = 100, .y = 100}); }},
        {"scroll view",
         [](Object p) { return widgets::ScrollView::create({.parent = p, .width = 200, .height = 200, .id = "w"}); }},
        {"check box",
         [](Object p) {
             return widgets::CheckBox::create({.parent = p, .id = "w", .x = 100, .y = 100,
                                               .sheetFile = "Imagenes/checkboxsheet3.png"});
         }},
        {"table view",
         [](Object p) { return widgets::TableView::create({.parent = p, .id = "w", .width = 200, .height = 200}); }},
        {"picker", [](Object p) { return widgets::Picker::create({.parent = p, .id = "w", .width = 300}); }},
        {"text field",
         [](Object p) {
             auto f = native::newTextField(p, 100, 100, 200, 40);
             f.setId("w");
             return f;
         }},
        {"web view",
         [](Object p) {
             auto v = native::newWebView(p, 100, 100, 200, 200);
             v.setId("w");
             return v;
         }},
        {"map view",
         [](Object p) {
             auto m = motor::map::newMapView(p, 100, 100, 200, 200);
             m.setId("w");
             return m;
         }},
    };
}

TEST_F(Handles, EveryWidgetIsMovedGroupedAndRemovedAsAnObject) {
    for (const auto& kind : everyKind()) {
        SCOPED_TRACE(kind.what);
        Object screen = display::newGroup();
        Object w = kind.make(screen);
        ASSERT_TRUE(w.alive());
        EXPECT_EQ(w.id(), "w");
        EXPECT_EQ(w.parent(), screen);
        w.setPosition(40, 60);
        w.setAlpha(0.5);
        EXPECT_EQ(w.x(), 40);
        EXPECT_EQ(w.alpha(), 0.5);
        // Inserting into a second group moves the widget out of the first, so removing that second
        // group is what ends it. By then screen no longer holds the widget and is removed
        // separately.
        Object other = display::newGroup();
        other.insert(w);
        EXPECT_EQ(w.parent(), other);
        // Removing the group that holds it removes the widget: the handle goes inert.
        other.remove();
        EXPECT_FALSE(w.alive());
        w.setX(500);
        // The write of 500 is dropped, and the last x from before the removal, 40, still reads
        // back.
        EXPECT_EQ(w.x(), 40);
        screen.remove();
    }
}

// A scroll view handle copied to a plain Object still leads new children to the content group. The
// cases cover both ways in: naming the view as parent at creation and inserting an object that
// already exists.
TEST_F(Handles, AScrollViewTakenAsAGroupPutsWhatGoesIntoItIntoItsContent) {
    auto view = widgets::ScrollView::create({.top = 100, .width = 768, .height = 300, .id = "lista"});
    Object asGroup = view;
    const std::vector<std::pair<const char*, std::function<Object()>>> cases = {
        {"a rect made in it", [&] { return display::newRect(asGroup, 384, 100, 700, 100); }},
        {"a text made in it",
         [&] { return display::newText({.parent = asGroup, .text = "Hola", .x = 384, .y = 200}); }},
        {"a group inserted into it",
         [&] {
             Object g = display::newGroup();
             asGroup.insert(g);
             return g;
         }},
        {"a button made in it",
         [&] { return Object(widgets::ShapeButton::create({.parent = asGroup, .x = 384, .y = 900})); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        Object o = make();
        EXPECT_EQ(o.parent(), view.content());
    }
    // They scroll with the content.
    view.scrollToPosition(-200);
    // The button centred at 900 makes the content at least 600 units taller than the 300-unit
    // view, so a jump to -200 is within reach and is not cut short.
    EXPECT_EQ(view.content().y(), -200);
}

TEST_F(Handles, AButtonReadsAndWritesItsAnchor) {
    int pressed = 0;
    auto b = widgets::ShapeButton::create(
        {.x = 200, .y = 200, .width = 100, .height = 40, .onPress = [&](const motor::TouchEvent&) { ++pressed; }});
    // With the anchor in the middle, the 100-wide box runs from 150 to 250.
    EXPECT_EQ(b.anchorX(), 0.5);
    b.setAnchorX(0);
    EXPECT_EQ(b.anchorX(), 0);
    // The left edge now stands at the group's x: the box runs from 200 to 300.
    motor::touch::tap(290, 200);
    motor::touch::tap(160, 200);
    EXPECT_EQ(pressed, 1);
}

TEST_F(Handles, NativeViewsShareTheirSizing) {
    // The two views have different types, so the table holds closures for the sizing calls and an
    // Object for the shared ones. The closures capture field and web by reference, so both must be
    // declared before the table and outlive it.
    struct Case {
        const char* what;
        std::function<void(double, double)> resize;
        std::function<double()> width;
        Object object;
    };
    auto field = native::newTextField({}, 384, 300, 200, 40);
    auto web = native::newWebView({}, 384, 600, 300, 200);
    const std::vector<Case> cases = {
        {"text field", [&](double w, double h) { field.setSize(w, h); }, [&] { return field.viewWidth(); }, field},
        {"web view", [&](double w, double h) { web.setSize(w, h); }, [&] { return web.viewWidth(); }, web},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.resize(320, 50);
        EXPECT_EQ(c.width(), 320);
        const auto b = c.object.contentBounds();
        // The object's own bounds must follow the new size, not just the number that viewWidth()
        // returns.
        EXPECT_DOUBLE_EQ(b.xMax - b.xMin, 320);
        c.resize(-5, 50);  // a negative size is none
        EXPECT_EQ(c.width(), 0);
        // Back to 320 after the zero, so that the ignored resize to 100 below can be told from a
        // kept value.
        c.resize(320, 50);
        // The case is const in this loop, so a temporary Object is copied from it to call
        // remove(). The copy names the same view, which is why the closures see the removal too.
        Object(c.object).remove();
        c.resize(100, 10);  // ignored once removed; the last size reads back
        EXPECT_EQ(c.width(), 320);
    }
}

TEST_F(Handles, ATextTakesItsColourAndIdAtCreation) {
    auto t = display::newText({.id = "titulo", .text = "Hola", .x = 100, .y = 100, .fill = {1, 0, 0, 1}});
    EXPECT_EQ(t.id(), "titulo");
    EXPECT_EQ(t.fill(), (motor::Color{1, 0, 0, 1}));
    // Without one it is white, as before.
    EXPECT_EQ(display::newText({.text = "x"}).fill(), (motor::Color{1, 1, 1, 1}));
}

}  // namespace
