/*
 * Checks how the 768 x 1024 content is fitted to screens of other shapes. A profile is started,
 * then the visible area, its origin and the safe area are read back in content units. The larger
 * of the two screen ratios is the scale, so one side fits exactly and the other is cropped.
 */
#include <gtest/gtest.h>

#include "motor/engine.h"
#include "motor/stage/screen.h"
#include "tests/support/engine_fixture.h"

namespace {

// Expected values in content units; left and top are where the visible area begins.
struct EdgeCase {
    const char* profile;
    double visibleW, visibleH, left, top, safeW;
};

class StageEdges : public obrix_test::EngineTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(StageEdges, VisibleAreaIsCentredAndCroppedEqually) {
    const auto& c = GetParam();
    startEngine(c.profile);
    using namespace motor::screen;
    EXPECT_NEAR(visibleWidth(), c.visibleW, 0.01);
    EXPECT_NEAR(visibleHeight(), c.visibleH, 0.01);
    EXPECT_NEAR(originX(), c.left, 0.01);
    // For the wide profile, 700 / 0.78125 = 896 units are visible, so (1024 - 896) / 2 = 64 are
    // cut at the top.
    EXPECT_NEAR(originY(), c.top, 0.01);
    // The centre of the content is always the centre of what is seen.
    EXPECT_NEAR(originX() + visibleWidth() / 2, 384, 1e-9);
    EXPECT_NEAR(originY() + visibleHeight() / 2, 512, 1e-9);
    // The layout unit is a tenth of the safe width.
    EXPECT_NEAR(safeWidth() / 10, c.safeW / 10, 0.01);
}

// phone: 390 x 844 -> scale 844/1024, W = 473.18; tablet: exact; wide: 600 x 700 -> scale 600/768.
INSTANTIATE_TEST_SUITE_P(Profiles, StageEdges,
                         ::testing::Values(EdgeCase{"phone", 473.18, 1024, 147.41, 0, 473.18},
                                           EdgeCase{"tablet", 768, 1024, 0, 0, 768},
                                           EdgeCase{"wide", 768, 896, 0, 64, 768}));

using StageProfile = obrix_test::EngineTest;

TEST_F(StageProfile, StatusBarIsApartFromTheSafeAreaTop) {
    startEngine("phone-ios");
    const double s = motor::screen::scale();
    EXPECT_EQ(motor::screen::profile().platform, "iOS");
    // Insets are given in screen points; dividing by the scale turns them into content units.
    EXPECT_NEAR(motor::screen::statusBarHeight(), 47 / s, 1e-9);
    EXPECT_NEAR(motor::screen::safeInsets().top, 47 / s, 1e-9);
    EXPECT_NEAR(motor::screen::safeHeight(), motor::screen::visibleHeight() - 81 / s, 1e-9);
    startEngine("phone");
    EXPECT_EQ(motor::screen::profile().platform, "Android");
}

}  // namespace
