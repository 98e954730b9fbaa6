/*
 * Drives a check box with simulated touches and reads the result through isOn(), the pixel colour
 * on screen and the automation calls that look a box up by id. The fixture's terms() supplies one
 * set of options that the tests adjust, and its onPress records states in presses. Later tests put
 * the box inside a scroll view, then take away its sheet, its enabled state and finally the box
 * itself.
 */
#include "motor/widgets/check_box.h"

#include <gtest/gtest.h>

#include "motor/widgets/automation.h"
#include "tests/motor/widgets/widget_fixture.h"

using motor::Object;
using motor::Phase;
using motor::widgets::CheckBox;
using motor::widgets::CheckBoxOptions;
using motor::widgets::ScrollView;
using motor::widgets::ScrollViewOptions;
namespace display = motor::display;
namespace touch = motor::touch;
namespace automation = motor::widgets::automation;

namespace {

class CheckBoxes : public obrix_test::WidgetTest {
protected:
    // The terms box of the sign-up: two 65 x 65 frames (ticked, unticked), shown 30 x 30.
    CheckBoxOptions terms() {
        CheckBoxOptions o;
        o.id = "terminos";
        o.x = 200;
        o.y = 800;
        o.sheetFile = "Imagenes/checkboxsheet3.png";
        // The handler sees the state after the toggle, so a first tap records true and a second
        // false.
        o.onPress = [this](const CheckBox& b) { presses.push_back(b.isOn()); };
        return o;
    }
    // Off the middle: the tick itself is white.
    bool looksTicked() const { return near(pixelAt(191, 791), 43, 165, 151); }
    bool looksUnticked() const { return near(pixelAt(191, 791), 255, 255, 255); }

    std::vector<bool> presses;
};

TEST_F(CheckBoxes, UntickedAtFirstATapTogglesItsLookAndNothingElse) {
    floorArea();
    CheckBox box = CheckBox::create(terms());
    EXPECT_FALSE(box.isOn());
    EXPECT_TRUE(looksUnticked());
    touch::tap(200, 800);
    EXPECT_TRUE(box.isOn());
    EXPECT_TRUE(looksTicked());
    touch::tap(210, 790);
    EXPECT_FALSE(box.isOn());
    EXPECT_TRUE(looksUnticked());
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(fellThrough.empty());

    // A touch that leaves the box before lifting changes nothing.
    touch::drag(200, 800, 300, 800);
    EXPECT_FALSE(box.isOn());
    EXPECT_EQ(automation::checkBoxState("terminos"), std::optional<bool>(false));
    EXPECT_TRUE(automation::tapCheckBox("terminos"));
    EXPECT_EQ(automation::checkBoxState(""), std::optional<bool>(true));

    // Setting the state from code redraws the box without calling onPress, so the count stays at
    // the two taps plus the automation tap.
    box.setState(false);
    EXPECT_TRUE(looksUnticked());
    EXPECT_EQ(presses.size(), 3u);
}

TEST_F(CheckBoxes, InAScrollViewADragScrollsInsteadOfTicking) {
    ScrollViewOptions so;
    so.top = 500;
    so.height = 500;
    ScrollView view = ScrollView::create(so);
    view.insert(display::newRect({}, 384, 1500, 10, 10));
    CheckBoxOptions o = terms();
    o.y = 300;  // 800 on screen
    o.scrollView = view;
    CheckBox box = CheckBox::create(o);
    view.insert(box.object());
    // Eleven units up is past the ten-unit limit, so the view takes the touch and scrolls by 11.
    // The box now stands at 789, where the next drag begins; its ten units still count as a tap.
    touch::drag(200, 800, 200, 789, 1);
    EXPECT_FALSE(box.isOn());
    EXPECT_DOUBLE_EQ(view.contentPosition(), -11);
    touch::drag(200, 789, 200, 779, 1);
    EXPECT_TRUE(box.isOn());
}

TEST_F(CheckBoxes, MissingSheetRemovalAndDisabling) {
    CheckBoxOptions o = terms();
    o.sheetFile = "Imagenes/no_existe.png";
    CheckBox box = CheckBox::create(o);
    touch::tap(200, 800);
    EXPECT_TRUE(box.isOn());
    box.setEnabled(false);
    touch::tap(200, 800);
    EXPECT_TRUE(box.isOn());
    box.remove();
    box.setEnabled(true);
    // On a removed box setState() does nothing, and isOn() goes on giving the last state, true.
    box.setState(false);
    touch::tap(200, 800);
    EXPECT_TRUE(box.isOn());
    EXPECT_FALSE(automation::checkBoxState("terminos").has_value());
    EXPECT_FALSE(automation::tapCheckBox("terminos"));
}

}  // namespace
