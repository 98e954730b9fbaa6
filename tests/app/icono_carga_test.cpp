/*
 * Checks the loading overlay that PantallaCarga raises with true and lowers with false: it takes
 * touches meant for what was drawn earlier, holds one timer however often it is raised, and stays
 * up when a screen's group is removed.
 */
#include <gtest/gtest.h>

#include "Vista/button.h"
#include "Vista/icono_carga.h"
#include "fontsize.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

class Overlay : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
    }
    // Lowered before the engine's own teardown, since a test may end with the overlay still up.
    void TearDown() override {
        icono::PantallaCarga(false);
        EngineTest::TearDown();
    }
};

TEST_F(Overlay, SwallowsTouchesDrawnBeforeButNotAfter) {
    int before = 0, after = 0;
    auto screen = motor::display::newGroup();
    button::botonInvisible([&](const motor::TouchEvent& e) { return e.phase == motor::Phase::Ended && ++before; },
                           384, 300, 100, 100, screen, "antes");
    icono::PantallaCarga(true);
    motor::touch::tap(384, 300);
    EXPECT_EQ(before, 0);
    // Drawn after the overlay, so this button lies above it and still gets its tap.
    button::botonInvisible([&](const motor::TouchEvent& e) { return e.phase == motor::Phase::Ended && ++after; },
                           384, 700, 100, 100, {}, "despues");
    motor::touch::tap(384, 700);
    EXPECT_EQ(after, 1);
}

TEST_F(Overlay, RaiseRaiseLowerLeavesNothing) {
    icono::PantallaCarga(false);  // none up: nothing happens
    icono::PantallaCarga(true);
    icono::PantallaCarga(true);
    EXPECT_EQ(motor::timer::pendingCount(), 1);  // the first spinner was cancelled
    icono::PantallaCarga(false);
    icono::PantallaCarga(false);
    EXPECT_FALSE(icono::cargaVisible());
    EXPECT_EQ(motor::timer::pendingCount(), 0);
    EXPECT_EQ(motor::display::stage().numChildren(), 0);
}

TEST_F(Overlay, RemovingTheScreenLeavesTheOverlayUp) {
    auto screen = motor::display::newGroup();
    icono::PantallaCarga(true);
    screen.remove();
    // Gives timers due within 30 ms their turn after the screen is gone.
    motor::clock::advance(30);
    EXPECT_TRUE(icono::cargaVisible());
}

}  // namespace
