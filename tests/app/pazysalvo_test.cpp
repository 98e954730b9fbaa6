// The end-of-shift clearance against the demo back end: the answer sent for each state, the
// document link that wakes after half a second, the document view that sends nothing, the overlay
// that goes after two seconds, and the rating opened with the clearance's own shift.
#include <gtest/gtest.h>

#include <filesystem>

#include "Pantallas/Archivos/documento.h"
#include "Pantallas/Calificacion/calificacionNegocio.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "backend/admin/request_log.h"
#include "fontsize.h"
#include "motor/automation/driver.h"
#include "motor/device/system.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/native/web_view.h"
#include "motor/net/probe_override.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "paz.h"
#include "pazysalvo.h"
#include "propiedades.h"
#include "tests/support/demo_backend.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace {

namespace automation = motor::automation;

class PazYSalvo : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Numbers the data directories, so that no test sees what another one stored on disk.
        static int vuelta = 0;
        motor::files::setDataRoot(obrix_test::freshDir("pazysalvo-" + std::to_string(++vuelta)));
        // Web views are only recorded, which lets a test read the addresses asked for. The record
        // is cleared because it is not tied to a single test.
        motor::native::setWebBackend(motor::native::WebBackend::Recording);
        motor::native::clearRecordedWebActions();
        fijarFontsize();
    }
    void TearDown() override {
        // Cancelling shortens the list, so the loop takes the first alert again and again until
        // none is left.
        while (!motor::native::pendingAlerts().empty())
            motor::native::cancelAlert(motor::native::pendingAlerts()[0].id);
        motor::net::setProbeAnswer(std::nullopt);
        icono::PantallaCarga(false);
        // An exception caught inside a callback does not fail a test by itself. This check, made
        // before the engine is torn down, turns it into a failure.
        EXPECT_TRUE(motor::containedErrors().empty());
        EngineTest::TearDown();
    }
    static void tocar(const std::string& id) { ASSERT_TRUE(automation::tap(automation::byId(id))) << id; }
    // Collects, in log order, the answer types that really reached the server. An empty result
    // means that no answer was sent.
    std::vector<std::string> respuestas() {
        std::vector<std::string> tipos;
        for (const auto& e : backend.server().requestLog().entries())
            if (e.route == "ServicioDisponibilidad/ActualizarRespuestaSolicitud")
                for (const auto& f : e.fields)
                    if (f.name == "TipoRespuesta") tipos.push_back(f.value);
        return tipos;
    }
    // As a member it is constructed before SetUp and destroyed after TearDown, so it is there for
    // as long as screens may be open.
    obrix_test::DemoBackend backend;
};

TEST_F(PazYSalvo, TheAnswerIsSixForAFinishedShiftAndSevenOtherwiseAndTheStateIsKept) {
    struct Caso {
        const char* codigo;
        std::optional<std::string> estado;
        int tipo;
    };
    // The order matters: the last case gives no state and expects 6 only because the case before
    // it set "FE". After "PFE" or "TC" it would have to be 7.
    const Caso casos[] = {{"9226", "FE", 6}, {"9227", "PFE", 7}, {"9224", "TC", 7}, {"9226", "FE", 6},
                          {"9226", std::nullopt, 6}};  // no state given: the last one stays
    for (const auto& c : casos) {
        pazysalvo::main(c.codigo, c.estado);
        EXPECT_EQ(pazysalvo::tipoRespuesta(), c.tipo) << c.codigo;
        // The request carries the code that main was last given as its first field and the answer
        // type, as text, as its second.
        const auto p = pazysalvo::FinalizarTurno(pazysalvo::tipoRespuesta());
        EXPECT_EQ(p.campos.at(0).valor, c.codigo);
        EXPECT_EQ(p.campos.at(1).valor, std::to_string(c.tipo));
    }
}

TEST_F(PazYSalvo, AcceptingOpensTheRatingForTheClearancesOwnShift) {
    pazysalvo::main("9226", "FE");
    tocar("aceptar_pazysalvo");
    ASSERT_TRUE(obrix_test::waitFor([] { return pantalla::abierta("calificacionNegocio"); }));
    EXPECT_FALSE(pantalla::abierta("pazysalvo"));
    EXPECT_EQ(respuestas(), std::vector<std::string>{"6"});
    // The business name is found from the shift code alone, which shows that the rating was opened
    // for 9226.
    EXPECT_TRUE(automation::find(automation::containing("Restaurante La Candelaria")));
}

TEST_F(PazYSalvo, OfflineOrAFailedAnswerKeepsTheScreenForAnotherTry) {
    pazysalvo::main("9227", "PFE");
    // Set after the screen is open and before the tap, so that only the answer meets the missing
    // connection.
    motor::net::setProbeAnswer(false);
    tocar("aceptar_pazysalvo");
    ASSERT_TRUE(obrix_test::waitFor([] { return !motor::native::pendingAlerts().empty(); }));
    EXPECT_EQ(motor::native::pendingAlerts()[0].message, "Parece que ha ocurrido algo, revisa tu conexión a internet");
    EXPECT_TRUE(pantalla::abierta("pazysalvo"));
    EXPECT_TRUE(respuestas().empty());
}

TEST_F(PazYSalvo, TheLinkWakesAfterHalfASecondAndTheDocumentViewSendsNothing) {
    pazysalvo::main("9226", "FE");
    // Looks the link up afresh at each use instead of keeping a position from an earlier moment.
    auto enlace = [] { return automation::find(automation::byText("paz y salvo (ver aquí el documento)")); };
    ASSERT_TRUE(enlace());
    // This tap comes before the link is awake and must have no effect. The same tap after 500 ms
    // opens the document.
    motor::touch::tap(enlace()->center.x, enlace()->center.y);
    EXPECT_FALSE(pantalla::abierta("paz"));
    motor::clock::advance(500);
    motor::touch::tap(enlace()->center.x, enlace()->center.y);
    ASSERT_TRUE(pantalla::abierta("paz"));
    // Exactly one request is expected, and it goes to the viewer's address built around the
    // document's own address.
    EXPECT_EQ(motor::native::recordedWebActions(),
              std::vector<std::string>{"request " + documento::direccionVisor(propiedades::host() +
                                                                             "/Archivos/Obrix/PazYsalvo/9226pazYsalvo.pdf")});
    // The overlay holds every touch for two seconds, whatever the view has loaded.
    EXPECT_FALSE(automation::tap(automation::byId("aceptar_paz")) && !pantalla::abierta("paz"));
    motor::clock::advance(2000);
    tocar("aceptar_paz");
    EXPECT_FALSE(pantalla::abierta("paz"));
    EXPECT_TRUE(pantalla::abierta("pazysalvo"));
    // Leaves time for a stray answer to reach the server before its log is read.
    automation::wait(100);
    EXPECT_TRUE(respuestas().empty());
}

TEST(PazDocumento, OnlyAPlainDigitCodeNamesADocument) {
    // An empty address stands for no document. Signs, spaces, letters and path parts are all
    // refused, so the code can be placed in the path as it is.
    for (const char* malo : {"", "12a", "../1", "1 2", "-3"}) EXPECT_EQ(paz::direccionDocumento(malo), "") << malo;
    EXPECT_EQ(paz::direccionDocumento("9226"), propiedades::host() + "/Archivos/Obrix/PazYsalvo/9226pazYsalvo.pdf");
}

}  // namespace

namespace {

// The clearance and the rating that follows it on every device shape, saved for looking at.
TEST_F(PazYSalvo, ScreenshotsOnEveryDeviceShape) {
    const std::string dir = std::string(OBRIX_TEST_OUTPUT_DIR) + "/pazysalvo";
    std::filesystem::create_directories(dir);
    for (const char* perfil : {"phone", "tablet", "wide"}) {
        // The engine is restarted for each profile, and the font size is set again afterwards
        // because it must fit the new screen.
        motor::shutdown();
        startEngine(perfil);
        fijarFontsize();
        pazysalvo::main("9226", "FE");
        // Goes past the half second after which the link wakes, so the picture shows the screen
        // with its link active.
        automation::advance(600);
        EXPECT_TRUE(automation::screenshot(dir + "/pazysalvo_" + perfil + ".png"));
        calificacionNegocio::calificacionTurno({.NOMBRE = "Hotel Andino Chapinero", .CODIGO = "3",
                                                .CODIGO_SERVICIO_DISPONIBILIDAD = "9226"});
        automation::advance(100);
        EXPECT_TRUE(automation::screenshot(dir + "/calificacion_" + perfil + ".png"));
    }
}

}  // namespace
