// The earlier shift detail in the app against the demo back end: the state label of every tab
// and state code, what only a confirmed shift shows, the business photo, and the opening without
// arguments that asks for the kept shift again.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "Vista/icono_carga.h"
#include "backend/admin/request_log.h"
#include "fontsize.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/automation/driver.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/net/probe_override.h"
#include "motor/secure/secure_store.h"
#include "motor/time/clock.h"
#include "resultados_descripcion/resultados_descripcion.h"
#include "tests/support/app_fixture.h"
#include "tests/support/demo_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

namespace automation = motor::automation;

class DetalleAnterior : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Static because gtest builds a new fixture for each test. The growing number gives every
        // test its own data folder, so a shift or photo kept by one cannot be found by the next.
        static int vuelta = 0;
        motor::files::setDataRoot(obrix_test::freshDir("resultados-" + std::to_string(++vuelta)));
        motor::secure::useMemoryBackend();
        fijarFontsize();
        // These are namespace variables that outlive a test, so they are set again before each
        // one.
        menu_trab::salida = 1;
        menu_trab_prin::codigo_persona = "101";
        menu_trab_prin::codigo_rol_persona = "201";
    }
    void TearDown() override {
        while (!motor::native::pendingAlerts().empty()) motor::native::cancelAlert(motor::native::pendingAlerts()[0].id);
        // Drops the forced probe answer, which would otherwise carry over into the next test.
        motor::net::setProbeAnswer(std::nullopt);
        icono::PantallaCarga(false);
        // The screen goes before the error check, so errors raised while it is being removed count
        // too. The engine's own TearDown comes last because the steps above still use the engine.
        resultados_descripcion::destroyInterface();
        EXPECT_TRUE(motor::containedErrors().empty());
        EngineTest::TearDown();
    }
    // Sets the state of shift 9241 in the back end. Call it before abrir, since the screen draws
    // what the reply says. A failed ASSERT leaves only this helper, not the test that called it.
    void cambiar(int boton, const std::string& estado) {
        httplib::Client admin("127.0.0.1", backend.server().port());
        const nlohmann::json body = {{"codigo", 9241}, {"boton", boton}, {"indicativo", estado}};
        auto r = admin.Post("/admin/shift", body.dump(), "application/json");
        ASSERT_TRUE(r && r->status == 200);
    }
    static std::optional<automation::Found> buscar(const std::string& id) {
        auto q = automation::byId(id);
        q.anywhere = true;
        return automation::find(q);
    }
    // Opened and drawn from its reply, with the overlay gone half a second later.
    void abrir(std::function<void()> abrirlo) {
        // Counted before opening because the label of an earlier opening may still be on screen;
        // only a higher count together with the label shows that the new reply has arrived.
        const std::size_t antes = detalles();
        abrirlo();
        ASSERT_TRUE(obrix_test::esperar([&] { return detalles() > antes && buscar("etiqueta_estado").has_value(); }));
        motor::clock::advance(500);
        EXPECT_FALSE(icono::cargaVisible());
    }
    // Entries still at status 0 are left out, so such a request cannot end the wait in abrir.
    std::size_t detalles() {
        std::size_t n = 0;
        for (const auto& e : backend.server().requestLog().entries())
            if (e.route == "ServicioDisponibilidad/ConsultarTurnoDetalle" && e.status != 0) ++n;
        return n;
    }
    // Built with the fixture and so already there in SetUp; it lasts until after TearDown.
    obrix_test::DemoBackend backend;
};

TEST_F(DetalleAnterior, TheLabelFollowsTheTabAndThenTheStateCode) {
    struct Caso {
        int tab;
        const char* estado;
        int boton;
        const char* texto;
        motor::Color color;
        // Unlike the flag etiquetaEstado returns, this is what the screen shows. "FE" on tab 0 is
        // false here because that tab has no code row to put the code in.
        bool codigo;  // the activation code in the code row
        bool sos;
    };
    const motor::Color negro{0, 0, 0, 1};
    const motor::Color verde = motor::Color::rgb255(96, 188, 177);
    const motor::Color rojo = motor::Color::rgb255(255, 0, 0);
    const Caso casos[] = {
        {0, "PR", 1, "Prolongación", negro, false, false}, {1, "PR", 1, "Pendiente", negro, false, false},
        {2, "PR", 1, "Confirmado", verde, false, false},   {0, "NT", 1, "Solicitud", negro, false, false},
        {1, "TA", 2, "Pendiente", negro, false, false},    {2, "C", 3, "Confirmado", verde, false, false},
        {2, "TVL", 5, "", verde, true, false},             {2, "TC", 5, "Finalizado", rojo, true, true},
        {2, "TC", 2, "En curso", verde, true, true},       {0, "FE", 4, "Finalizado", rojo, false, false},
        {1, "SP", 5, "Finalizado", rojo, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + c.estado);
        cambiar(c.boton, c.estado);
        abrir([&] { resultados_descripcion::main(c.tab, "9241", "1"); });
        const auto etiqueta = buscar("etiqueta_estado");
        ASSERT_TRUE(etiqueta);
        EXPECT_EQ(etiqueta->object.text(), c.texto);
        EXPECT_EQ(etiqueta->object.fill(), c.color);
        const auto codigo = buscar("codigo_activacion");
        // The row depends on the tab and its text on the state: on tab 2, "PR" and "C" have the
        // row but leave it empty, while "TVL" and "TC" fill it with 8810.
        EXPECT_EQ(codigo.has_value(), c.tab == 2) << "only a confirmed shift has the code row";
        if (codigo) {
            EXPECT_EQ(codigo->object.text(), c.codigo ? "8810" : "");
        }
        // The button follows the state code alone, so "SP" on tab 1 has it without a code row.
        EXPECT_EQ(buscar("btn_sos").has_value(), c.sos);
        EXPECT_EQ(buscar("ver_documento_0").has_value(), c.tab == 2) << "the documents card";
    }
}

TEST_F(DetalleAnterior, OnlyAConfirmedShiftShowsTheBusinessPhotoAndReopeningAsksForTheSameShift) {
    // The cached photo of business 3, as the photo cache keeps it.
    {
        // The braces close both streams, so the photo is fully written before any screen looks for
        // it.
        const std::string origen = std::string(OBRIX_SOURCE_DIR) + "/app/Imagenes/avatar_Hotel.png";
        std::ifstream in(origen, std::ios::binary);
        // The path lies under the data folder chosen in SetUp, so this copy belongs to this test
        // alone.
        std::ofstream out(motor::files::pathFor("Fotonegocio3.jpg", motor::Directory::Documents), std::ios::binary);
        out << in.rdbuf();
    }
    cambiar(3, "C");
    abrir([] { resultados_descripcion::main(1, "9241", "1"); });
    EXPECT_FALSE(buscar("foto_negocio")) << "tab 1 never shows it";
    // The photo is read off the event thread: it shows once its picture is there.
    const auto fotoVisible = [&] { return obrix_test::esperar([&] { return buscar("foto_negocio").has_value(); }); };
    // The last argument is "7" here and "1" in the opening before, so the final request can show
    // which of the two was repeated.
    abrir([] { resultados_descripcion::main(2, "9241", "7"); });
    EXPECT_TRUE(fotoVisible());
    // Without arguments, the tab must come back along with the shift, since the photo shows only
    // on tab 2.
    abrir([] { resultados_descripcion::main(); });
    EXPECT_TRUE(fotoVisible());
    // A copy of the log, kept in a variable because ultimo refers to an entry inside it.
    const auto pedidos = backend.server().requestLog().entries();
    const auto& ultimo = pedidos.back();
    ASSERT_EQ(ultimo.route, "ServicioDisponibilidad/ConsultarTurnoDetalle");
    // The two fields are indexed next, so a different count has to stop the test here.
    ASSERT_EQ(ultimo.fields.size(), 2u);
    EXPECT_EQ(ultimo.fields[0].value, "9241");
    EXPECT_EQ(ultimo.fields[1].value, "7");
}

}  // namespace
