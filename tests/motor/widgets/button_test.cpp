#include <gtest/gtest.h>

#include <stdexcept>

#include "motor/widgets/image_button.h"
#include "motor/widgets/shape_button.h"
#include "tests/motor/widgets/widget_fixture.h"

using motor::Object;
using motor::Phase;
using motor::widgets::ImageButton;
using motor::widgets::ImageButtonOptions;
using motor::widgets::ShapeButton;
using motor::widgets::ShapeButtonOptions;
namespace display = motor::display;
namespace touch = motor::touch;

namespace {

// checkoff.png is white in the middle, checkon.png green: the look is seen in the pixels.
constexpr int kGreen[] = {43, 165, 151};

class Buttons : public obrix_test::WidgetTest {
protected:
    ImageButtonOptions options() {
        ImageButtonOptions o;
        o.id = "btn_sos";
        o.x = 384;
        o.y = 500;
        o.width = 100;
        o.height = 100;
        o.defaultFile = "Imagenes/checkoff.png";
        o.overFile = "Imagenes/checkon.png";
        o.onEvent = [this](const motor::TouchEvent& e) { phases.push_back(motor::phaseName(e.phase)); };
        o.onRelease = [this](const motor::TouchEvent& e) { released.push_back(e.target().id()); };
        return o;
    }
    bool looksPressed() const { return near(pixelAt(384, 500), kGreen[0], kGreen[1], kGreen[2]); }
    bool looksNormal() const { return near(pixelAt(384, 500), 255, 255, 255); }

    std::vector<std::string> phases;
    std::vector<std::string> released;
};

TEST_F(Buttons, OverWhilePressedAndReleaseOnlyInside) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> moves;  // after "began" at the centre
        bool pressedBeforeEnd;
        int releases;
    };
    const std::vector<Case> cases = {
        {"a tap", {}, true, 1},
        {"a slide within the button", {{420, 530}}, true, 1},
        {"dragged out", {{384, 700}}, false, 0},
        {"dragged out and back in", {{384, 700}, {390, 510}}, true, 1},
    };
    for (const auto& c : cases) {
        startEngine("phone");
        floorArea();
        phases.clear();
        released.clear();
        ImageButton b = ImageButton::create(options());
        ASSERT_TRUE(looksNormal()) << c.what;
        touch::inject(Phase::Began, 384, 500);
        EXPECT_TRUE(b.pressed()) << c.what;
        EXPECT_TRUE(looksPressed()) << c.what;
        double x = 384, y = 500;
        for (auto [mx, my] : c.moves) {
            touch::inject(Phase::Moved, mx, my);
            x = mx;
            y = my;
        }
        EXPECT_EQ(b.pressed(), c.pressedBeforeEnd) << c.what;
        EXPECT_EQ(looksPressed(), c.pressedBeforeEnd) << c.what;
        touch::inject(Phase::Ended, x, y);
        EXPECT_FALSE(b.pressed()) << c.what;
        EXPECT_TRUE(looksNormal()) << c.what;
        EXPECT_EQ(released.size(), static_cast<size_t>(c.releases)) << c.what;
        EXPECT_EQ(phases.front(), "began") << c.what;
        EXPECT_EQ(phases.back(), "ended") << c.what;  // onEvent sees the end wherever it is
        EXPECT_TRUE(fellThrough.empty()) << c.what;
    }
    EXPECT_EQ(released.front(), "btn_sos");
}

TEST_F(Buttons, DisabledAndListenerlessButtonsSwallowTouches) {
    floorArea();
    ImageButton disabled = ImageButton::create(options());
    disabled.setEnabled(false);
    touch::tap(384, 500);
    touch::inject(Phase::Began, 384, 500);
    EXPECT_FALSE(disabled.pressed());
    EXPECT_TRUE(looksNormal());
    touch::inject(Phase::Ended, 384, 500);
    EXPECT_TRUE(phases.empty());
    EXPECT_TRUE(released.empty());
    EXPECT_TRUE(fellThrough.empty());

    disabled.setEnabled(true);
    touch::tap(384, 500);
    EXPECT_EQ(released.size(), 1u);

    // Disabled in the middle of a press: it ends there, with no release.
    touch::inject(Phase::Began, 384, 500);
    disabled.setEnabled(false);
    EXPECT_FALSE(disabled.pressed());
    touch::inject(Phase::Ended, 384, 500);
    EXPECT_EQ(released.size(), 1u);
    disabled.remove();

    ImageButtonOptions blocker = options();
    blocker.onEvent = nullptr;
    blocker.onRelease = nullptr;
    ImageButton b = ImageButton::create(blocker);
    touch::inject(Phase::Began, 384, 500);
    EXPECT_TRUE(looksPressed());
    touch::inject(Phase::Ended, 384, 500);
    EXPECT_TRUE(fellThrough.empty());
    EXPECT_TRUE(b.alive());
}

TEST_F(Buttons, SizeScaleAndAnchorDecideWhereItTakesTouches) {
    struct Case {
        const char* what;
        double width, height, scale, anchorX;
        double tapX;
        bool hits;
    };
    const std::vector<Case> cases = {
        {"natural size: the picture's 64 x 64", 0, 0, 1, 0.5, 384 + 31, true},
        {"natural size, just outside", 0, 0, 1, 0.5, 384 + 34, false},
        {"scaled twice about its centre", 0, 0, 2, 0.5, 384 + 62, true},
        {"scaled twice, the left side too", 0, 0, 2, 0.5, 384 - 62, true},
        {"left-anchored: the box starts at x", 200, 40, 1, 0, 384 + 190, true},
        {"left-anchored: nothing left of x", 200, 40, 1, 0, 384 - 5, false},
    };
    for (const auto& c : cases) {
        startEngine("phone");
        released.clear();
        ImageButtonOptions o = options();
        o.width = c.width;
        o.height = c.height;
        ImageButton b = ImageButton::create(o);
        b.setAnchor(c.anchorX, 0.5);
        b.object().setScale(c.scale);
        touch::tap(c.tapX, 500);
        EXPECT_EQ(released.size(), c.hits ? 1u : 0u) << c.what;
    }
}

TEST_F(Buttons, AMissingPictureWithASizeStillWorksUnseen) {
    floorArea();
    ImageButtonOptions o = options();
    o.defaultFile = "Imagenes/no_existe.png";
    o.overFile = "Imagenes/tampoco.png";
    ImageButton sized = ImageButton::create(o);
    touch::inject(Phase::Began, 384, 500);
    EXPECT_TRUE(near(pixelAt(384, 500), 0, 0, 0));
    touch::inject(Phase::Ended, 384, 500);
    EXPECT_EQ(released.size(), 1u);
    sized.remove();

    o.width = 0;
    o.height = 0;
    ImageButton sizeless = ImageButton::create(o);
    touch::tap(384, 500);
    EXPECT_EQ(released.size(), 1u);
    EXPECT_EQ(fellThrough, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(Buttons, SharedListenerTellsButtonsApartAndSurvivesItsOwnErrors) {
    std::vector<std::string> ids;
    auto make = [&](const std::string& id, double x) {
        ImageButtonOptions o = options();
        o.id = id;
        o.x = x;
        o.onEvent = nullptr;
        o.onRelease = [&ids](const motor::TouchEvent& e) {
            ids.push_back(e.target().id());
            if (e.target().id() == "btn_rechazar") throw std::runtime_error("fallo");
        };
        return ImageButton::create(o);
    };
    make("solicitar", 200);
    ImageButton rechazar = make("btn_rechazar", 500);
    touch::tap(200, 500);
    touch::tap(500, 500);
    touch::tap(500, 500);
    EXPECT_EQ(ids, (std::vector<std::string>{"solicitar", "btn_rechazar", "btn_rechazar"}));
    EXPECT_EQ(motor::containedErrors().size(), 2u);
    EXPECT_FALSE(rechazar.pressed());
}

TEST_F(Buttons, ARemovedButtonIsHarmlessEvenFromItsOwnRelease) {
    Object screen = display::newGroup();
    ImageButtonOptions o = options();
    o.parent = screen;
    o.onRelease = [&screen](const motor::TouchEvent&) { screen.remove(); };
    ImageButton b = ImageButton::create(o);
    touch::tap(384, 500);
    EXPECT_FALSE(b.alive());
    b.setEnabled(false);
    b.setAnchor(0, 0);
    b.remove();
    EXPECT_FALSE(b.pressed());
    EXPECT_EQ(b.object().id(), "btn_sos");
    touch::tap(384, 500);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(Buttons, MenuEntryShapeButtonGreysWhilePressed) {
    int releases = 0;
    ShapeButtonOptions o;
    o.id = "btn_perfil";
    o.width = 444;
    o.height = 84;
    o.x = 222;
    o.y = 92;
    o.onRelease = [&](const motor::TouchEvent&) { ++releases; };
    ShapeButton b = ShapeButton::create(o);
    b.object().setAlpha(0.009);  // nearly invisible, still touchable
    EXPECT_EQ(b.shape().fill(), (motor::Color{1, 1, 1, 1}));
    touch::inject(Phase::Began, 400, 100);
    EXPECT_EQ(b.shape().fill(), motor::Color::rgb255(120, 120, 120, 0.2));
    touch::inject(Phase::Moved, 400, 300);
    EXPECT_EQ(b.shape().fill(), (motor::Color{1, 1, 1, 1}));
    touch::inject(Phase::Ended, 400, 300);
    EXPECT_EQ(releases, 0);
    touch::tap(10, 60);
    EXPECT_EQ(releases, 1);
    touch::tap(460, 92);
    EXPECT_EQ(releases, 1);
}

}  // namespace
