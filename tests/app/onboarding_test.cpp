// The coach-mark tour over the home: the veil keeps the home untouched, each hot spot opens its
// detail page, a tap on the page returns to the tour, and the close control ends it.
#include <gtest/gtest.h>

#include "Onboarding.h"
#include "Vista/pantalla.h"
#include "menu_trab_prin/campos.h"
#include "motor/scene/display.h"
#include "motor/touch/touch.h"
#include "onboardingPrincipal.h"
#include "tests/support/app_fixture.h"

namespace {

class Recorrido : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The home's controls the tour reads, where a drawn home has them.
        casa = pantallaCasa.abrir();
        using namespace menu_trab_prin;
        iconoAgregar = motor::display::newRect(casa, 180, 260, 200, 200);
        btn_subirfoto = motor::display::newRect(casa, 180, 260, 200, 200);
        navbar = motor::display::newRect(casa, 384, 45, 768, 90);
        btn_ofertas = motor::display::newRect(casa, 128, 960, 256, 100);
        btn_horarios = motor::display::newRect(casa, 384, 960, 256, 100);
        btn_turnos = motor::display::newRect(casa, 640, 960, 256, 100);
        btn_turnos.addTouchListener([this](const motor::TouchEvent& e) {
            if (e.phase == motor::Phase::Ended) ++toquesEnCasa;
            return true;
        });
    }
    pantalla::Pantalla pantallaCasa{"casa_de_prueba"};
    motor::Object casa;
    int toquesEnCasa = 0;
};

TEST_F(Recorrido, EachHotSpotOpensItsPageAndATapReturnsToTheTour) {
    onboardingPrincipal::main();
    struct Caso {
        const char* detalle;
        bool conTexto;
    };
    const Caso casos[] = {{"Perfil", true},   {"Emergencia", false}, {"Ofertas", false},
                          {"Horarios", true}, {"Turnos", false},     {"Notificaciones", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.detalle);
        ASSERT_TRUE(obrix_test::tocarId(std::string("recorrido_") + c.detalle));
        ASSERT_TRUE(pantalla::abierta("Onboarding"));
        EXPECT_TRUE(obrix_test::textoEnPantalla(c.detalle));
        const auto grupo = obrix_test::pantallaAbierta("Onboarding");
        int textos = 0;
        for (int i = 0; i < grupo.numChildren(); ++i) textos += grupo.child(i).kind() == motor::Kind::Text ? 1 : 0;
        EXPECT_EQ(textos, c.conTexto ? 2 : 1);  // the bar's title, and the page's text where it has one
        ASSERT_TRUE(obrix_test::tocarId("cerrar_detalle"));
        EXPECT_FALSE(pantalla::abierta("Onboarding"));
        EXPECT_TRUE(pantalla::abierta("onboardingPrincipal"));
    }
}

TEST_F(Recorrido, TheVeilKeepsTheHomeUntouchedUntilTheTourIsClosed) {
    onboardingPrincipal::main();
    motor::touch::tap(700, 600);  // the veil, away from every hot spot
    EXPECT_TRUE(pantalla::abierta("onboardingPrincipal"));
    EXPECT_FALSE(pantalla::abierta("Onboarding"));
    EXPECT_EQ(toquesEnCasa, 0);
    ASSERT_TRUE(obrix_test::tocarId("recorrido_cerrar"));
    EXPECT_FALSE(pantalla::abierta("onboardingPrincipal"));
    EXPECT_TRUE(casa.alive());
    motor::touch::tap(700, 960);
    EXPECT_EQ(toquesEnCasa, 1);
}

}  // namespace
