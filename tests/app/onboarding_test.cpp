// The coach-mark tour over the home: the veil keeps the home untouched, each hot spot opens its
// detail page, a tap on the page returns to the tour, and the close control ends it.
#include <gtest/gtest.h>

#include "Onboarding.h"
#include "Vista/pantalla.h"
#include "fontsize.h"
#include "limites.h"
#include "propiedades.h"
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

namespace {

TEST_F(Recorrido, TheMarksFollowTheHomeControlsWhereverTheyStand) {
    struct Disposicion {
        const char* nombre;
        double fotoX, fotoY, fotoAncho, barraY, tabsY, ofertasX, turnosX;
    };
    const Disposicion casos[] = {
        {"as drawn", 180, 260, 200, 45, 960, 128, 640},
        {"moved", 250, 330, 160, 120, 880, 230, 560},
    };
    const double f = fontsize;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        using namespace menu_trab_prin;
        iconoAgregar.setPosition(c.fotoX, c.fotoY);
        iconoAgregar.setWidth(c.fotoAncho);
        btn_subirfoto.setPosition(c.fotoX, c.fotoY);
        btn_subirfoto.setWidth(c.fotoAncho);
        navbar.setY(c.barraY);
        btn_ofertas.setPosition(c.ofertasX, c.tabsY);
        btn_horarios.setY(c.tabsY);
        btn_turnos.setPosition(c.turnosX, c.tabsY);
        onboardingPrincipal::main();

        const auto en = [](const char* id) {
            const auto o = obrix_test::objeto(id);
            EXPECT_TRUE(o) << id;
            return std::pair{o.x(), o.y()};
        };
        EXPECT_EQ(en("marca_Perfil"), std::pair(c.fotoX, c.fotoY + 0.1 * f));
        // The circle's picture is 200 units across: it grows with the photo frame.
        EXPECT_NEAR(obrix_test::objeto("marca_Perfil").width(), c.fotoAncho + 7, 1e-9);
        EXPECT_EQ(en("marca_Emergencia"), std::pair(limites::right() - 100, propiedades::centerY - 100));
        EXPECT_EQ(en("marca_Ofertas"), std::pair(c.ofertasX, c.tabsY));
        EXPECT_EQ(en("marca_Horarios"), std::pair(propiedades::centerX, c.tabsY));
        EXPECT_EQ(en("marca_Turnos"), std::pair(c.turnosX, c.tabsY));
        EXPECT_EQ(en("marca_Notificaciones"), std::pair(limites::right() - 60, c.barraY));
        // The photo's hot spot: 130 units right of the photo area's left edge, at its height.
        EXPECT_EQ(en("recorrido_Perfil"), std::pair(c.fotoX - c.fotoAncho / 2 + 130, c.fotoY));
        EXPECT_EQ(en("recorrido_Notificaciones"), std::pair(limites::right() - 50, c.barraY));
        EXPECT_EQ(en("recorrido_cerrar").second, c.barraY);
        // The callouts above the tabs stand 3 fontsize above the "Ofertas" tab.
        EXPECT_NEAR(obrix_test::textoEnPantalla("Aquí verás si\npublicaron\nofertas de turnos").y(), c.tabsY - 3 * f, 1e-9);
    }
}

}  // namespace
