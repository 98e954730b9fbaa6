// The explainer as a newcomer pages through it: a touch turns one slide as the finger comes down,
// the ends of the deck do not turn, and "Saltar" or "Comenzar" lead to the sign-up.
#include <gtest/gtest.h>

#include "Vista/pantalla.h"
#include "explicacion.h"
#include "motor/automation/driver.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "Pantallas/Persona/registroVidizuv/registroVidizuv.h"
#include "tests/support/app_fixture.h"

namespace {

using motor::Phase;

class Explicacion : public obrix_test::AppTest {
protected:
    // A whole touch; the turn and the pause before the next slide run on the clock.
    static void tocarEn(double x, double y, double dejar = 600) {
        motor::touch::inject(Phase::Began, x, y);
        motor::touch::inject(Phase::Ended, x, y);
        motor::clock::advance(dejar);
    }
    static constexpr double kDerecha = 650;
    static constexpr double kIzquierda = 120;
    static constexpr double kAltura = 700;
};

TEST_F(Explicacion, TouchesTurnOneSlideEachAndTheEndsDoNotTurn) {
    explicacion::main();
    EXPECT_EQ(explicacion::diapositivaActual(), 1);
    struct Paso {
        double x;
        int despues;
    };
    const Paso pasos[] = {{kIzquierda, 1}, {kDerecha, 2}, {kDerecha, 3}, {kIzquierda, 2}, {kDerecha, 3},
                          {kDerecha, 4},   {kDerecha, 4}, {kIzquierda, 3}};
    for (const auto& p : pasos) {
        tocarEn(p.x, kAltura);
        EXPECT_EQ(explicacion::diapositivaActual(), p.despues) << "touch at x " << p.x;
    }
}

TEST_F(Explicacion, ATouchTurnsAsTheFingerComesDownAndADragTurnsOnlyOne) {
    explicacion::main();
    motor::touch::inject(Phase::Began, kDerecha, kAltura);
    EXPECT_EQ(explicacion::diapositivaActual(), 0);  // leaving slide 1 already
    motor::touch::inject(Phase::Moved, kIzquierda, kAltura);
    motor::touch::inject(Phase::Ended, kIzquierda, kAltura);
    // While the slide moves out there is nothing to touch that turns it.
    tocarEn(kDerecha, kAltura, 0);
    motor::clock::advance(600);
    EXPECT_EQ(explicacion::diapositivaActual(), 2);
}

TEST_F(Explicacion, SaltarAndComenzarLeadToTheSignUpWithoutTurning) {
    explicacion::main();
    auto saltar = obrix_test::objeto("saltar");
    ASSERT_TRUE(saltar);
    motor::touch::inject(Phase::Began, saltar.x(), saltar.y());
    EXPECT_EQ(explicacion::diapositivaActual(), 1);  // it lies over the right half and does not turn
    motor::touch::inject(Phase::Ended, saltar.x(), saltar.y());
    EXPECT_FALSE(pantalla::abierta("explicacion"));
    EXPECT_FALSE(pantalla::abierta("explicacion_diapositiva"));
    EXPECT_TRUE(pantalla::abierta("registroVidizuv_1"));

    explicacion::main();
    for (int i = 0; i < 3; ++i) tocarEn(kDerecha, kAltura);
    ASSERT_EQ(explicacion::diapositivaActual(), 4);
    EXPECT_FALSE(obrix_test::objeto("explicacion_siguiente"));
    ASSERT_TRUE(obrix_test::tocarId("comenzar"));
    EXPECT_FALSE(pantalla::abierta("explicacion"));
    EXPECT_TRUE(pantalla::abierta("registroVidizuv_1"));
}

TEST_F(Explicacion, LeavingDuringATurnEndsItAndNoSlideComesOverTheSignUp) {
    for (double durante : {50.0, 450.0}) {  // while the slide moves out, and in the pause after it
        SCOPED_TRACE(durante);
        explicacion::main();
        tocarEn(kDerecha, kAltura, durante);
        ASSERT_EQ(explicacion::diapositivaActual(), 0);
        if (auto saltar = obrix_test::objeto("saltar")) {
            motor::touch::inject(Phase::Began, saltar.x(), saltar.y());
            motor::touch::inject(Phase::Ended, saltar.x(), saltar.y());
        } else {
            pantalla::salirDeTodas(registroVidizuv::primeraPantalla);  // nothing to tap in the pause
        }
        ASSERT_TRUE(pantalla::abierta("registroVidizuv_1"));
        motor::clock::advance(1000);
        EXPECT_FALSE(pantalla::abierta("explicacion_diapositiva"));
        EXPECT_FALSE(pantalla::abierta("explicacion"));
        EXPECT_EQ(explicacion::diapositivaActual(), 0);
        EXPECT_TRUE(pantalla::abierta("registroVidizuv_1"));
        pantalla::cerrarTodas();
    }
}

}  // namespace

namespace {

TEST_F(Explicacion, ScreenshotsOfTheFirstAndLastSlideOnEveryShape) {
    for (const char* perfil : {"phone", "tablet", "wide"}) {
        reiniciar(perfil);
        explicacion::main();
        EXPECT_TRUE(motor::automation::screenshot(obrix_test::nombreDelCaso(std::string(OBRIX_TEST_OUTPUT_DIR) + "/explicacion_1_") + perfil + ".png"));
        for (int i = 0; i < 3; ++i) tocarEn(kDerecha, kAltura);
        EXPECT_TRUE(motor::automation::screenshot(obrix_test::nombreDelCaso(std::string(OBRIX_TEST_OUTPUT_DIR) + "/explicacion_4_") + perfil + ".png"));
    }
}

}  // namespace
