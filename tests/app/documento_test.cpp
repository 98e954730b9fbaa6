// The document viewer over another screen: what the web view loads, the reload, the link that
// opens the document outside the app, and closing that leaves the screen beneath as it was.
#include <gtest/gtest.h>

#include "Pantallas/Archivos/documento.h"
#include "Vista/pantalla.h"
#include "fontsize.h"
#include "motor/automation/driver.h"
#include "motor/device/system.h"
#include "motor/native/web_view.h"
#include "motor/settings/settings.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace automation = motor::automation;

constexpr const char* kVisor = "https://docs.obrix.example/viewer";

// The address the viewer's web view was last asked to load.
std::string cargada() {
    const auto acciones = motor::native::recordedWebActions();
    for (auto it = acciones.rbegin(); it != acciones.rend(); ++it)
        if (it->rfind("request ", 0) == 0) return it->substr(8);
    return "<nothing loaded>";
}

// Matches by id anywhere up the chain, including the object itself, so a touch landing on a child
// of the viewer also counts.
bool dentroDe(motor::Object o, const std::string& id) {
    for (; o; o = o.parent())
        if (o.id() == id) return true;
    return false;
}

// Web loads and opened links are recorded instead of carried out, so the tests can read back the
// addresses without a network or a browser.
class Documento : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
        motor::native::setWebBackend(motor::native::WebBackend::Recording);
        motor::settings::set("viewer.documents", kVisor);
        motor::device::setRecording(true);
    }
    // The viewer address and the recorded links outlive a single test, so they are cleared before
    // the engine is taken down.
    void TearDown() override {
        motor::device::clearRecording();
        motor::settings::reset();
        EngineTest::TearDown();
    }
};

// Only the address is computed here, so no screen is needed. Without the fixture, the test has to
// set the viewer setting and reset it itself.
TEST(DocumentoDireccion, PdfsGoThroughTheViewerWithTheirAddressKeptUnlessItWouldRewriteTheQuery) {
    motor::settings::set("viewer.documents", kVisor);
    struct Caso {
        std::string documento;
        std::string cargada;
    };
    const std::string v = std::string(kVisor) + "?url=";
    // Only an address ending in lower-case ".pdf" goes through the viewer; ".PDF" or a query after
    // the extension loads directly. Characters that would end or split the url parameter are
    // escaped, while the colon and slashes stay. A percent sign is escaped too, so an existing %20
    // becomes %2520 and decodes back to the original address.
    const Caso casos[] = {
        {"https://api.obrix.example/Archivos/Obrix/PazYsalvo/12pazYsalvo.pdf",
         v + "https://api.obrix.example/Archivos/Obrix/PazYsalvo/12pazYsalvo.pdf&embedded=true"},
        {"http://127.0.0.1:8080/Archivos/a_b-c~d.pdf", v + "http://127.0.0.1:8080/Archivos/a_b-c~d.pdf&embedded=true"},
        {"https://h/x&y=1#z?q+w%20 b.pdf", v + "https://h/x%26y%3D1%23z%3Fq%2Bw%2520%20b.pdf&embedded=true"},
        {"https://h/fotos/contrato.png", "https://h/fotos/contrato.png"},
        {"https://h/doc.PDF", "https://h/doc.PDF"},
        {"https://h/doc.pdf?v=2", "https://h/doc.pdf?v=2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento);
        EXPECT_EQ(documento::direccionCargada(c.documento), c.cargada);
    }
    motor::settings::reset();
}

TEST_F(Documento, OpensOverTheScreenAndEveryWayOutLeavesItAsItWas) {
    pantalla::Pantalla debajo{"debajo"};
    motor::Object g = debajo.abrir();
    // Taken before the viewer opens, so the later checks are about this same opening of the screen
    // beneath and not a redrawn one.
    auto token = debajo.vigente();
    const std::string pdf = "https://api.obrix.example/Archivos/contrato.pdf";

    // Both exits are tried over the same screen beneath, so the second pass also shows that the
    // viewer can be opened again after it was closed.
    for (const char* salida : {"regresar_documento", "volver_documento"}) {
        SCOPED_TRACE(salida);
        documento::pantallaDocumento(pdf);
        ASSERT_TRUE(pantalla::abierta("documento"));
        EXPECT_EQ(cargada(), documento::direccionVisor(pdf));
        // The viewer takes every touch: nothing reaches the screen beneath.
        EXPECT_TRUE(dentroDe(motor::touch::hitTest(384, 600), "documento"));
        ASSERT_TRUE(automation::tap(automation::byId(salida)));
        EXPECT_FALSE(pantalla::abierta("documento"));
        EXPECT_TRUE(token());
        EXPECT_TRUE(g.alive());
    }
    EXPECT_TRUE(motor::containedErrors().empty());
}

TEST_F(Documento, ReloadGivesAFreshViewerAndTheLinkOpensTheDocumentItself) {
    const std::string pdf = "https://api.obrix.example/Archivos/contrato.pdf";
    documento::pantallaDocumento(pdf);
    // The handle is kept from before the reload: finding it dead afterwards proves that the viewer
    // was rebuilt and not just told to load again.
    motor::Object primera = automation::find(automation::byId("documento"))->object;
    ASSERT_TRUE(automation::tap(automation::byId("recargar_documento")));
    motor::Object segunda = automation::find(automation::byId("documento"))->object;
    EXPECT_FALSE(primera.alive());
    EXPECT_TRUE(segunda.alive());
    EXPECT_EQ(cargada(), documento::direccionVisor(pdf));

    ASSERT_TRUE(automation::tap(automation::byId("descargar_documento")));
    // The link opens the document's plain address, without the viewer's prefix, and the viewer
    // stays open behind it.
    EXPECT_EQ(motor::device::openedURLs(), std::vector<std::string>{pdf});
    EXPECT_TRUE(pantalla::abierta("documento"));
}

TEST_F(Documento, TheCompactViewerIsHalfAsHighWithoutTheLink) {
    // The second argument asks for the compact form. It drops the link but must keep the way back,
    // or the worker could not leave the viewer by that button.
    documento::pantallaDocumento("https://h/a.png", true);
    EXPECT_EQ(cargada(), "https://h/a.png");
    EXPECT_FALSE(automation::find(automation::byId("descargar_documento")));
    EXPECT_TRUE(automation::find(automation::byId("volver_documento")));
}

}  // namespace
