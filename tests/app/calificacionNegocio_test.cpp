// The business rating as the worker fills it in after a shift, against the demo back end: what is
// sent, what is refused, the thumbs, the offline send that keeps the form, the complaint chat.
#include <gtest/gtest.h>

#include <map>

#include "Pantallas/Calificacion/calificacionNegocio.h"
#include "Vista/M.h"
#include "Vista/pantalla.h"
#include "backend/admin/request_log.h"
#include "Vista/valoresFormulario.h"
#include "fontsize.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/automation/driver.h"
#include "motor/device/system.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/net/probe_override.h"
#include "motor/secure/secure_store.h"
#include "motor/settings/settings.h"
#include "tests/support/demo_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

namespace automation = motor::automation;

// The service code is what ties the rating to a shift: it must come out as CodServDisp in the
// request that is sent.
const datos_negocio kNegocio{.NOMBRE = "Restaurante La Candelaria", .CODIGO = "1",
                             .CODIGO_SERVICIO_DISPONIBILIDAD = "9004"};

// Drives the form through the touch automation and then reads what reached the demo server from
// its request log, so the tests check both ends. The back end is a member, so it is built before
// SetUp runs and outlives TearDown.
class Calificacion : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter lasts across tests and gives each one its own data folder, so files left by
        // one test cannot change the next.
        static int vuelta = 0;
        motor::files::setDataRoot(obrix_test::freshDir("calificacion-" + std::to_string(++vuelta)));
        motor::secure::useMemoryBackend();
        // With recording on, addresses the app opens are kept in a list that the complaint test
        // reads.
        motor::device::setRecording(true);
        fijarFontsize();
        menu_trab_prin::codigo_persona = "101";
        menu_trab_prin::codigo_rol_persona = "201";
    }
    void TearDown() override {
        // Cancelling shortens the list, so the first alert is taken again each time until none is
        // left.
        while (!motor::native::pendingAlerts().empty())
            motor::native::cancelAlert(motor::native::pendingAlerts()[0].id);
        // The offline test forces the connection probe to fail; without this reset the tests after
        // it would be offline too.
        motor::net::setProbeAnswer(std::nullopt);
        motor::device::clearRecording();
        EXPECT_TRUE(motor::containedErrors().empty());
        EngineTest::TearDown();
    }
    // A tap as the worker makes it: the form is scrolled until the control is in view first.
    static void tocar(const std::string& id) {
        // The plain search finds what is in view; with anywhere set it also finds controls
        // scrolled out of it. A control at 1500 gives 300 - 1500 = -1200, which brings it to 300
        // from the top of the view. A failed ASSERT here leaves this helper, not the calling test.
        if (!automation::find(automation::byId(id))) {
            auto q = automation::byId(id);
            q.anywhere = true;
            auto lejos = automation::find(q);
            ASSERT_TRUE(lejos) << id;
            // Positions run negative as the content moves up.
            M::scrollView().scrollToPosition(300 - lejos->object.y());
        }
        ASSERT_TRUE(automation::tap(automation::byId(id))) << id;
    }
    // Writes the two star answers straight into the form's variables, where sending reads them,
    // instead of tapping stars.
    static void estrellas() {
        valoresFormulario::set("calificacion1", 5.0);
        valoresFormulario::set("calificacion2", 4.0);
    }
    // Joins title and message of the first pending alert with a bar; an empty string means no
    // alert at all, while an alert without a title still starts with the bar.
    static std::string alerta() {
        const auto& a = motor::native::pendingAlerts();
        return a.empty() ? "" : a.front().title + "|" + a.front().message;
    }
    // Collects the fields of the rating route from the server's log. An empty map means the route
    // was not called; with several calls, a later value replaces an earlier one of the same name.
    std::map<std::string, std::string> enviado() {
        std::map<std::string, std::string> campos;
        for (const auto& e : backend.server().requestLog().entries())
            if (e.route == "Calificacion/InsertarCalificacionNegocio")
                for (const auto& f : e.fields) campos[f.name] = f.value;
        return campos;
    }
    obrix_test::DemoBackend backend;
};

TEST_F(Calificacion, EveryAnswerWithoutCommentsIsSentWithBlanksAndTheHomeOpens) {
    calificacionNegocio::calificacionTurno(kNegocio);

    estrellas();
    tocar("calif1_si");
    tocar("calif2_no");
    tocar("calif3_si");
    tocar("enviar_encuesta");
    // Sending is asynchronous, so the test waits for the home screen, which opens once the rating
    // has gone through.
    ASSERT_TRUE(obrix_test::waitFor([] { return menu_trab_prin::pantalla == "menu_trab_prin"; }));
    EXPECT_FALSE(pantalla::abierta("calificacionNegocio"));
    // A thumb up travels as 1 and a thumb down as 0, and a comment left empty as a single space.
    // The whole map is compared, so an extra field would fail too.
    const std::map<std::string, std::string> esperado = {
        {"CodServDisp", "9004"},    {"Calificacion1", "5"},  {"Calificacion2", "4"},   {"Recomendacion1", "1"},
        {"Recomendacion2", "0"},    {"Recomendacion3", "1"}, {"Comentarios1", " "},   {"Comentarios2", " "}};
    EXPECT_EQ(enviado(), esperado);
    EXPECT_EQ(alerta(), "");
}

// The stars and the three questions are each required. The cases leave out everything, then one
// question, then the stars alone.
TEST_F(Calificacion, AMissingAnswerIsRefusedAndNothingIsSent) {
    struct Caso {
        const char* nombre;
        bool conEstrellas;
        std::vector<const char*> pulgares;
    };
    const Caso casos[] = {
        {"nothing answered", false, {}},
        {"stars but one question left", true, {"calif1_si", "calif2_si"}},
        {"questions but no stars", false, {"calif1_si", "calif2_si", "calif3_no"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Every opening starts without answers, even after an earlier form.
        calificacionNegocio::calificacionTurno(kNegocio);
        if (c.conEstrellas) estrellas();
        for (const char* p : c.pulgares) tocar(p);
        tocar("enviar_encuesta");
        EXPECT_EQ(alerta(), "Obrix|Por favor califica todos los ítems.");
        motor::native::cancelAlert(motor::native::pendingAlerts()[0].id);
        EXPECT_TRUE(pantalla::abierta("calificacionNegocio"));
    }
    // A request sent by mistake would need a moment to reach the server, so the log is read after
    // a short wait.
    automation::wait(100);
    EXPECT_TRUE(enviado().empty());
}

// The two thumbs of a question share one variable, so the second tap overwrites the first, and the
// thumb not chosen fades to half.
TEST_F(Calificacion, TheLastThumbTouchedDecidesAndShowsFully) {
    calificacionNegocio::calificacionTurno(kNegocio);
    tocar("calif1_si");
    tocar("calif1_no");
    EXPECT_EQ(valoresFormulario::texto("calif1"), "0");
    // Looks outside the visible part too, as a row may be scrolled away. -1 stands for not found
    // and cannot equal an expected alpha.
    auto alfa = [](const char* id) {
        auto q = automation::byId(id);
        q.anywhere = true;
        auto f = automation::find(q);
        return f ? f->object.alpha() : -1.0;
    };
    EXPECT_DOUBLE_EQ(alfa("calif1_abajo"), 1);
    EXPECT_DOUBLE_EQ(alfa("calif1_arriba"), 0.5);
    // A question nobody has answered shows its thumbs at full strength, so fading means another
    // thumb was chosen.
    EXPECT_DOUBLE_EQ(alfa("calif2_arriba"), 1);
}

TEST_F(Calificacion, OfflineTheFormStaysWithItsAnswersForAnotherTry) {
    calificacionNegocio::calificacionTurno(kNegocio);
    estrellas();
    for (const char* p : {"calif1_si", "calif2_si", "calif3_si"}) tocar(p);
    // The connection is cut after the form is filled, so the failure comes at sending, with
    // answers that could be lost.
    motor::net::setProbeAnswer(false);
    tocar("enviar_encuesta");
    ASSERT_TRUE(obrix_test::waitFor([] { return !alerta().empty(); }));
    EXPECT_EQ(alerta(), "|No se ha podido realizar la búsqueda, revisa tu conexión a internet");
    EXPECT_TRUE(pantalla::abierta("calificacionNegocio"));
    EXPECT_EQ(valoresFormulario::texto("calif3"), "1");
    EXPECT_TRUE(enviado().empty());
}

TEST_F(Calificacion, TheComplaintOpensTheChatOnlyWhereTheDeviceCan) {
    const std::string chat = motor::settings::get("chat.complaint");
    calificacionNegocio::calificacionTurno(kNegocio);
    // The same tap is made twice with the device's answer changed in between; the one address
    // recorded must therefore come from the second.
    motor::device::setCanOpenAnswer(false);
    tocar("queja_formal");
    EXPECT_TRUE(motor::device::openedURLs().empty());
    motor::device::setCanOpenAnswer(true);
    tocar("queja_formal");
    EXPECT_EQ(motor::device::openedURLs(), std::vector<std::string>{chat});
    EXPECT_TRUE(pantalla::abierta("calificacionNegocio"));
}

// The list is loaded first, hence the wait. Going back closes the screen and runs the callback
// handed in, which is how the opener learns of it.
TEST_F(Calificacion, TheRatingsListDrawsOneRowPerAspect) {
    bool volvio = false;
    calificacionNegocio::MuestraCalificacion("1", "", [&] { volvio = true; });
    ASSERT_TRUE(obrix_test::waitFor([] { return pantalla::abierta("detalleCalificacion"); }));
    EXPECT_TRUE(automation::find(automation::byText("Amabilidad del equipo")));
    EXPECT_TRUE(automation::find(automation::byText("Indicación de instrucciones")));
    tocar("regresar");
    EXPECT_TRUE(volvio);
    EXPECT_FALSE(pantalla::abierta("detalleCalificacion"));
}

}  // namespace
