// The older screens offline: each opening shows its own alert, sends nothing and leaves the
// screen usable; the older skills' save offline has its own alert and stays.
#include <gtest/gtest.h>

#include "AgregarAreas.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "busquedaInstitucion.h"
#include "contacto.h"
#include "editar_experiencia/editar_experiencia.h"
#include "habilidades.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/net/probe_override.h"
#include "tests/app/menu_trab_prin_support.h"
#include "tests/support/app_fixture.h"

namespace {

using obrix_test::Alerta;

// Signs in a worker with role "201" and makes the connection probe answer no, so screens opened in
// these tests take their offline path.
class SinConexion : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        obrix_test::trabajadorConectado();
        menu_trab_prin::codigo_rol_persona = "201";
        motor::net::setProbeAnswer(false);
    }
    void TearDown() override {
        // An empty answer lifts the override, which would otherwise still hold for tests that run
        // later in the same process.
        motor::net::setProbeAnswer(std::nullopt);
        AppTest::TearDown();
    }
};

TEST_F(SinConexion, EachOlderScreenSaysItsOwnWay) {
    const std::string sinRed = ", revisa tu conexión a internet";
    struct Caso {
        const char* pantalla;
        std::function<void()> abrir;
        Alerta alerta;
    };
    // The screens are stored as functions and not opened here, so each one is opened alone inside
    // the loop. An alert is compared as title, message and button together.
    const std::vector<Caso> casos{
        {"editar_experiencia", editar_experiencia::main, {"Registro", "No se ha podido realizar la búsqueda" + sinRed, "OK"}},
        {"contacto", contacto::main, {"", "No se ha podido realizar la búsqueda" + sinRed, "OK"}},
        {"AgregarAreas", [] { AgregarAreas::main({}, {}, "registro_trab", "101"); },
         {"", "No se ha podido enviar los datos" + sinRed, "OK"}},
        {"habilidades", [] { habilidades::main("1"); }, {"Registro", "No se ha podido realizar la búsqueda" + sinRed, "OK"}},
        {"busquedaInstitucion", [] { busquedaInstitucion::main("registro_trab", {}, {}); },
         {"Busqueda", "No se ha podido realizar la búsqueda" + sinRed, "OK"}},
    };
    for (const Caso& c : casos) {
        c.abrir();
        // The alert does not have to be there when the opening call returns, so the test waits for
        // it. Stopping here on failure also keeps front() from being called on an empty list.
        ASSERT_TRUE(obrix_test::esperar([] { return !obrix_test::alertas().empty(); })) << c.pantalla;
        EXPECT_EQ(obrix_test::alertas().front(), c.alerta) << c.pantalla;
        obrix_test::cerrarAlertas();
        EXPECT_TRUE(pantalla::abierta(c.pantalla)) << c.pantalla;
        EXPECT_FALSE(icono::cargaVisible()) << c.pantalla;
        // The next case must start with no screen left open, or a leftover could be mistaken for
        // its own.
        pantalla::cerrarTodas();
    }
}

TEST_F(SinConexion, TheSkillsSaveOfflineStaysWithItsAlert) {
    habilidades::main("1");
    ASSERT_TRUE(obrix_test::esperar([] { return !obrix_test::alertas().empty(); }));
    // The opening alert has to go before the button is tapped. Otherwise the second wait would be
    // met at once by the old alert.
    obrix_test::cerrarAlertas();
    // The form stands even without a list; its "Guardar" is told the connection is missing.
    ASSERT_TRUE(obrix_test::tocarId("guardar_habilidades"));
    ASSERT_TRUE(obrix_test::esperar([] { return !obrix_test::alertas().empty(); }));
    EXPECT_EQ(obrix_test::alertas().front(), (Alerta{"", "Revise su conexión e intente nuevamente", "OK"}));
    obrix_test::cerrarAlertas();
    EXPECT_TRUE(pantalla::abierta("habilidades"));
}

}  // namespace
