// The older screens on the tablet profile, each opened through the automation's openScreen and
// drawn from the demo back end: what each shows first, with nothing contained on the way.
#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

struct Pantalla {
    const char* id;
    const char* texto;  // a text the screen shows once its replies are drawn
    int avance = 0;     // ms of the app's clock the screen waits before drawing it
    const char* antes = nullptr;  // a screen whose load it draws from, opened first
    friend void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.id; }
};

class PantallasAnteriores : public EndToEndTest, public ::testing::WithParamInterface<Pantalla> {};

TEST_P(PantallasAnteriores, DrawOnTheTablet) {
    const Pantalla& p = GetParam();
    Launch l = launch();
    l.profile = "tablet";
    auto app = start(l);
    ASSERT_TRUE(reachHome(*app, kValentina));
    if (p.antes) {
        app->must({{"cmd", "openScreen"}, {"id", p.antes}});
        ASSERT_TRUE(settle(*app));
    }
    app->must({{"cmd", "openScreen"}, {"id", p.id}});
    ASSERT_TRUE(settle(*app));
    if (p.avance > 0) app->advance(p.avance);
    EXPECT_TRUE(app->waitUntil([&] { return app->shows(p.texto); })) << p.texto;
    app->screenshot(std::string("older-") + p.id + "-tablet");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Tablet, PantallasAnteriores,
                         ::testing::Values(Pantalla{"busquedaInstitucion", "SENA"}, Pantalla{"busquedaLocalidad", "Localidad"},
                                           Pantalla{"editar_experiencia", "Añadir estudios"},
                                           Pantalla{"contacto", "Tu precio actual por hora"},
                                           Pantalla{"editar_areas", "Meseros", 200, "fichaPerfil"}, Pantalla{"AgregarAreas", "Logística"},
                                           Pantalla{"habilidades", "Servicio a la mesa"}),
                         [](const auto& caso) { return asTestName(caso.param.id); });

}  // namespace
}  // namespace e2e
