// The older place picker against the demo back end: nothing is searched until a text is
// submitted, the place coded "11229" is never listed, and a picked row closes the picker and
// writes its name and code into the opener's label, which an opener that is gone no longer has.
#include <gtest/gtest.h>

#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "backend/admin/request_log.h"
#include "busquedaLocalidad.h"
#include "motor/automation/driver.h"
#include "motor/scene/display.h"
#include "tests/app/menu_trab_prin_support.h"
#include "tests/support/app_fixture.h"
#include "tests/support/demo_backend.h"

namespace {

namespace automation = motor::automation;

class BusquedaLocalidad : public obrix_test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        obrix_test::trabajadorConectado();
    }
    int pedidas() {
        int n = 0;
        for (const auto& e : backend.server().requestLog().entries()) n += e.route == "Locacion/ConsultarLocaciones" ? 1 : 0;
        return n;
    }
    // The worker types the text and presses the return key.
    void buscar(const std::string& texto) {
        automation::execute({{"cmd", "focus"}, {"id", "buscar_locaciones"}});
        automation::execute({{"cmd", "type"}, {"text", texto}});
        automation::execute({{"cmd", "submit"}, {"id", "buscar_locaciones"}});
    }
    obrix_test::DemoBackend backend;
};

TEST_F(BusquedaLocalidad, APickedPlaceGoesIntoTheOpenersLabel) {
    motor::Object formulario = motor::display::newGroup(motor::Object{});
    motor::Object etiqueta = motor::display::newText({.parent = formulario, .text = "Localidad", .x = 384, .y = 600});
    busquedaLocalidad::main(6, "fichaEstudios.nuevosEstudios", 6, {}, {.etiqueta = etiqueta, .alElegir = {}});
    ASSERT_TRUE(pantalla::abierta("busquedaLocalidad"));
    obrix_test::esperar([] { return false; }, 100);
    EXPECT_EQ(pedidas(), 0);

    buscar("a");
    ASSERT_TRUE(obrix_test::esperar([] { return !obrix_test::objeto("resultado_1").isNull() && !icono::cargaVisible(); }));
    const auto pedida = backend.server().requestLog().entries().back();
    EXPECT_EQ(pedida.encoding, "form");
    // Chapinero, La Candelaria, Teusaquillo, Usaquén match; Sumapaz (11229) is not offered.
    EXPECT_FALSE(obrix_test::objeto("resultado_4").isNull());
    EXPECT_TRUE(obrix_test::objeto("resultado_5").isNull());
    EXPECT_TRUE(obrix_test::textoEnPantalla("Sumapaz").isNull());
    ASSERT_FALSE(obrix_test::textoEnPantalla("Chapinero").isNull());

    ASSERT_TRUE(obrix_test::tocarId("resultado_1"));
    EXPECT_FALSE(pantalla::abierta("busquedaLocalidad"));
    EXPECT_EQ(etiqueta.text(), "Chapinero");
    EXPECT_EQ(etiqueta.prop("id").asString(), "1102");
    EXPECT_EQ(controlBotones::IdLocacion, "1102");
    formulario.remove();
}

TEST_F(BusquedaLocalidad, NoMatchesSayNoResultsAndAGoneLabelTakesNothing) {
    motor::Object formulario = motor::display::newGroup(motor::Object{});
    motor::Object etiqueta = motor::display::newText({.parent = formulario, .text = "Localidad", .x = 384, .y = 600});
    busquedaLocalidad::main(6, "fichaEstudios.nuevosEstudios", 6, {}, {.etiqueta = etiqueta, .alElegir = {}});
    buscar("zzz");
    ASSERT_TRUE(obrix_test::esperar([] { return !obrix_test::alertas().empty(); }));
    EXPECT_EQ(obrix_test::alertas().front().mensaje, "No se han encontrado resultados");
    obrix_test::cerrarAlertas();

    automation::execute({{"cmd", "clearText"}, {"id", "buscar_locaciones"}});
    buscar("Chap");
    ASSERT_TRUE(obrix_test::esperar([] { return !obrix_test::objeto("resultado_1").isNull() && !icono::cargaVisible(); }));
    formulario.remove();
    ASSERT_TRUE(obrix_test::tocarId("resultado_1"));
    EXPECT_FALSE(pantalla::abierta("busquedaLocalidad"));
    EXPECT_EQ(controlBotones::IdLocacion, "1102");
}

}  // namespace
