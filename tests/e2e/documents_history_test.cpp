// The document viewer and the history of finished shifts on the app binary against the demo back
// end: a shift's document rows opening the viewer on the composed address (a path with characters
// that would rewrite the outside viewer's query is percent-encoded, an ordinary one goes byte for
// byte), its reload, download and "volver"; the history's cards with their totals, a card's detail
// and the way back to a reloaded history, a long history scrolled to its end, and a reply that is
// not JSON.
#include "tests/e2e/shifts_fixture.h"

namespace e2e {
namespace {

constexpr const char* kHistorial = "Historial/ConsultarHistorialServiciosPersona";
constexpr const char* kDetalle = "ServicioDisponibilidad/ConsultarTurnoDetalle";
constexpr const char* kVisor = "https://docs.obrix.example/viewer?url=";

class DocumentsAndHistory : public Shifts {
protected:
    void SetUp() override {
        Shifts::SetUp();
        qputenv("MOTOR_WEB_VIEW", "recording");
    }
    static Json webView(AppSession& app) { return app.send({{"cmd", "webView"}}); }
    static bool onHistory(AppSession& app) { return app.showsId("fichaHistorial") && app.shows("Historial") && !loading(app); }
    // The home's hours worked open the history.
    static bool openHistory(AppSession& app) {
        return app.waitUntil([&] { return onHome(app) && app.showsId("horas") && !loading(app); }) && app.tapId("horas") &&
               app.waitUntil([&] { return onHistory(app) && app.showsId("volver"); });
    }
};

TEST_F(DocumentsAndHistory, ADocumentRowOpensTheViewerOverTheListOnItsComposedAddress) {
    // Three documents of the shift: a PDF whose path holds "&", "#", "?", "+", "%" and blanks, an
    // ordinary PDF, and a picture, which the web view loads directly.
    const std::string raro = "Archivos/Negocio/Documentos/Carta & menú #2 100%+a?b.pdf";
    setShift({{"codigo", 9221},
              {"extras", {{"BLOQUE_DOCUMENTOS",
                           {{"RUTA_ARCHIVO", {raro, "Archivos/Negocio/Documentos/Reglamento3.pdf", "Archivos/Obrix/Rut/Rut101.jpg"}},
                            {"NOMBRE_ARCHIVO", {"Carta del turno", "Reglamento interno", "RUT"}}}}}}});
    auto app = start();
    // The outside browser is the phone's business: every address is taken, and recorded.
    app->must({{"cmd", "canOpen"}, {"answer", true}});
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openConfirmed(*app));
    ASSERT_TRUE(scrollTo(*app, "fila_documentos"));
    ASSERT_TRUE(app->tapId("fila_documentos"));
    ASSERT_TRUE(app->showsId("documentos_turno"));

    const std::string base = backend.baseUrl() + "/";
    struct Row {
        const char* id;
        std::string address;  // the document's full address
        std::string loaded;   // what the web view is asked to show
    };
    const Row rows[] = {
        {"documento_1", base + raro,
         kVisor + base + "Archivos/Negocio/Documentos/Carta%20%26%20men%C3%BA%20%232%20100%25%2Ba%3Fb.pdf&embedded=true"},
        {"documento_2", base + "Archivos/Negocio/Documentos/Reglamento3.pdf",
         kVisor + base + "Archivos/Negocio/Documentos/Reglamento3.pdf&embedded=true"},
        {"documento_3", base + "Archivos/Obrix/Rut/Rut101.jpg", base + "Archivos/Obrix/Rut/Rut101.jpg"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.id);
        app->must({{"cmd", "webView"}, {"clear", true}});
        app->must({{"cmd", "openedUrls"}, {"clear", true}});
        ASSERT_TRUE(app->tapId(r.id));
        ASSERT_TRUE(app->showsId("documento"));
        EXPECT_TRUE(app->shows("Documentos"));
        EXPECT_EQ(webView(*app)["url"], r.loaded);
        if (std::string(r.id) == "documento_1") app->screenshot("document-viewer");

        // The reload asks for the same address again; the download opens the document itself
        // outside the app.
        ASSERT_TRUE(app->tapId("recargar_documento"));
        EXPECT_EQ(webView(*app)["requested"], Json::array({r.loaded, r.loaded}));
        ASSERT_TRUE(app->tapId("descargar_documento"));
        EXPECT_EQ(app->openedUrls(), std::vector<std::string>{r.address});
        EXPECT_TRUE(app->showsId("documento")) << "the download leaves the viewer open";

        // "volver" takes only the viewer away: the documents list stays as it was.
        ASSERT_TRUE(app->tapId("volver_documento"));
        EXPECT_FALSE(app->showsId("documento"));
        EXPECT_TRUE(app->showsId("documentos_turno"));
    }
    // The back arrow too.
    ASSERT_TRUE(app->tapId("documento_2"));
    ASSERT_TRUE(app->tapId("regresar_documento"));
    EXPECT_FALSE(app->showsId("documento"));
    EXPECT_TRUE(app->showsId("documentos_turno"));
    EXPECT_TRUE(app->showsId("fichaDetalleTurno"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(DocumentsAndHistory, TheHistoryShowsEachFinishedShiftWithItsTotalsAndACardsDetailComesBackToIt) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHistory(*app));
    EXPECT_EQ(fieldOf(backend.requests(kHistorial).back(), "codigo_rol"), "201");
    // Newest first: 4.5 hours at 13,000, 8 at 12,000, 6 at 12,000.
    EXPECT_TRUE(app->shows("Aquí encuentras el registro de todos los turnos terminados hasta el día de hoy"));
    EXPECT_TRUE(app->holds("Código del turno: 9004"));
    EXPECT_TRUE(app->holds("4.5($58,500)"));
    EXPECT_TRUE(app->holds("$13,000"));
    EXPECT_TRUE(app->holds("Código del turno: 9003"));
    EXPECT_TRUE(app->holds("8($96,000)"));
    EXPECT_TRUE(app->holds("Código del turno: 9002"));
    EXPECT_TRUE(app->holds("6($72,000)"));
    EXPECT_FALSE(app->holds("Código del turno: 9005")) << "another worker's shift";
    EXPECT_FALSE(app->showsId("ver_detalles_3"));
    app->screenshot("history");

    // "Ver detalles" on the newest card: that shift's detail, whose back arrow loads the history again.
    ASSERT_TRUE(app->tapId("ver_detalles_0"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftDetail(*app, "9004"); }));
    EXPECT_EQ(fieldOf(backend.requests(kDetalle).back(), "codServDisp"), "9004");
    EXPECT_TRUE(app->holds("Restaurante La Candelaria"));
    EXPECT_FALSE(app->showsId("btn_finalizar_turno")) << "a finished shift has nothing left to do";
    app->screenshot("history-detail");
    ASSERT_TRUE(app->tapId("volver_detalle"));
    ASSERT_TRUE(app->waitUntil([&] { return onHistory(*app) && app->holds("Código del turno: 9004"); }));
    EXPECT_EQ(backend.requests(kHistorial).size(), 2u);

    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    ASSERT_TRUE(openHistory(*app));
    ASSERT_TRUE(app->tapId("regresar"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(DocumentsAndHistory, ALongHistoryScrollsToItsOldestCardAndAReplyThatIsNotJsonShowsNoCards) {
    ASSERT_EQ(backend.admin("/admin/long-history", {{"rol", 201}, {"cantidad", 500}}).value("added", 0), 500);
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHistory(*app));
    EXPECT_TRUE(app->showsId("ver_detalles_0"));
    EXPECT_FALSE(app->showsId("ver_detalles_502"));
    // The oldest card is drawn with the first ones (the list reaches as far as it will); those
    // between come as the list moves towards them.
    EXPECT_TRUE(app->holds("Código del turno: 9509"));
    EXPECT_FALSE(app->holds("Código del turno: 9002"));
    const double mitad = app->send({{"cmd", "scrollState"}})["scroll"].value("maxScroll", 0.0) / 2;
    ASSERT_GT(mitad, 10000);
    app->must({{"cmd", "scroll"}, {"position", -mitad}});
    app->advance(100);
    const auto enMedio = app->find({{"contains", "Código del turno: "}});
    ASSERT_TRUE(enMedio.has_value()) << "the cards in the middle are drawn once the list is there";
    EXPECT_GE((*enMedio).value("count", 0), 2);
    app->must({{"cmd", "scroll"}, {"position", -1.0e9}});
    app->advance(100);
    EXPECT_TRUE(app->showsId("ver_detalles_502"));
    EXPECT_FALSE(app->showsId("ver_detalles_0"));
    app->screenshot("history-long-end");
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));

    ASSERT_EQ(backend.admin("/admin/fault", {{"route", kHistorial}, {"kind", "not-json"}, {"times", 1}}).value("ok", false), true);
    ASSERT_TRUE(app->tapId("horas"));
    ASSERT_TRUE(app->waitUntil([&] { return onHistory(*app) && app->showsId("volver"); }));
    EXPECT_TRUE(app->shows("Aquí encuentras el registro de todos los turnos terminados hasta el día de hoy"));
    EXPECT_FALSE(app->holds("Código del turno: 9004"));
    EXPECT_FALSE(app->showsId("ver_detalles_0"));
    EXPECT_EQ(app->alertMessage(), "");
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

class HistoryOnProfiles : public DocumentsAndHistory, public ::testing::WithParamInterface<const char*> {};

TEST_P(HistoryOnProfiles, TheHistoryAndTheViewerAreDrawnOnEveryProfile) {
    setShift({{"codigo", 9221},
              {"extras", {{"BLOQUE_DOCUMENTOS", {{"RUTA_ARCHIVO", {"Archivos/Negocio/Documentos/Reglamento3.pdf"}},
                                                 {"NOMBRE_ARCHIVO", {"Reglamento interno"}}}}}}});
    Launch l = launch();
    l.profile = GetParam();
    auto app = start(l);
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(openHistory(*app));
    app->screenshot(std::string("profile-") + GetParam() + "-historial");
    ASSERT_TRUE(app->tapId("volver"));
    ASSERT_TRUE(app->waitUntil([&] { return onHome(*app); }));
    ASSERT_TRUE(openConfirmed(*app));
    ASSERT_TRUE(scrollTo(*app, "fila_documentos"));
    ASSERT_TRUE(app->tapId("fila_documentos") && app->tapId("documento_1"));
    ASSERT_TRUE(app->showsId("documento"));
    app->screenshot(std::string("profile-") + GetParam() + "-documento");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(Profiles, HistoryOnProfiles, ::testing::Values("tablet"));

}  // namespace
}  // namespace e2e
