/*
 * Checks how the app leaves one screen for the next and how a blocker holds touches back. The old
 * group is removed first and the action that draws the next screen runs afterwards, whether
 * through a button's release or a direct call to navegar. An action that throws is recorded as a
 * contained error and does not reach the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Controlador/controlBotones.h"
#include "Vista/pantalla.h"
#include "Vista/button.h"
#include "fontsize.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

class Navegacion : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
    }
};

TEST_F(Navegacion, RemovesTheGroupBeforeTheNextScreenIsDrawn) {
    auto pantalla = motor::display::newGroup();
    // Starts as true, so the test also fails if the action never runs.
    bool viejaVivaAlAbrir = true;
    button::botonInvisible(controlBotones::recargar(pantalla, [&] { viejaVivaAlAbrir = pantalla.alive(); }), 384, 300,
                           100, 100, pantalla, "recargar");
    motor::touch::inject(motor::Phase::Began, 384, 300);
    EXPECT_TRUE(pantalla.alive());  // nothing happens before release
    motor::touch::inject(motor::Phase::Ended, 384, 300);
    EXPECT_FALSE(pantalla.alive());
    EXPECT_FALSE(viejaVivaAlAbrir);
}

TEST_F(Navegacion, AlreadyRemovedGroupStillRunsAndFailingActionIsContained) {
    auto pantalla = motor::display::newGroup();
    pantalla.remove();
    int corridas = 0;
    pantalla::navegar(pantalla, [&] { ++corridas; });
    pantalla::navegar(pantalla, [&] {
        ++corridas;
        throw std::runtime_error("pantalla rota");
    });
    // A null action is accepted: it runs nothing and adds no error, leaving two runs and the one
    // error from the throw.
    pantalla::navegar(pantalla, nullptr);
    EXPECT_EQ(corridas, 2);
    EXPECT_EQ(motor::containedErrors().size(), 1u);
}

TEST_F(Navegacion, BlockerWithSEKeepsTouchesFromWhatLiesUnder) {
    int debajo = 0;
    button::botonInvisible(
        [&](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) ++debajo;
            return true;
        },
        384, 512, 100, 100, {}, "debajo");
    // Drawn later, the blocker lies above the first button, and its 768 by 1024 area centred on
    // the screen covers it completely.
    button::botonInvisible(controlBotones::SE, 384, 512, 768, 1024, {}, "bloqueo");
    motor::touch::tap(384, 512);
    EXPECT_EQ(debajo, 0);
}

}  // namespace
