// The end of a shift on the app binary against the demo back end: "Finalizar turno" to the
// clearance, its document link waking after half a second, the acceptance (6 for a finished shift,
// 7 otherwise) that stops the shift's position reports and opens the business rating; the rating
// refused without stars, sent with its comments, kept offline, and its complaint chat.
#include <algorithm>

#include "tests/e2e/shifts_fixture.h"

namespace e2e {
namespace {

constexpr const char* kRespuesta = "ServicioDisponibilidad/ActualizarRespuestaSolicitud";
constexpr const char* kCoordenadas = "Georreferenciacion/InsertarCoordenadas";
constexpr const char* kEncuesta = "Calificacion/InsertarCalificacionNegocio";
constexpr const char* kEnlace = "paz y salvo (ver aquí el documento)";

class EndOfShift : public Shifts {
protected:
    void SetUp() override {
        Shifts::SetUp();
        // Web views record what they are asked to show: no case depends on the outside viewer.
        qputenv("MOTOR_WEB_VIEW", "recording");
    }
    static std::string lastWebAddress(AppSession& app) {
        const Json answer = app.send({{"cmd", "webView"}});
        return answer["url"].is_string() ? answer["url"].get<std::string>() : std::string();
    }
    int reportsFor(const std::string& code) {
        int n = 0;
        for (const auto& r : backend.requests(kCoordenadas)) n += fieldOf(r, "codigo_servicio_disponibilidad") == code;
        return n;
    }
    // Request 9201 accepted from the list: its reply opens the rating under an alert.
    bool reachRating(AppSession& app) {
        if (!openList(app)) return false;
        app.advance(800);
        if (!openTab(app, "Solicitudes") || !openRow(app, 1, "9201") || !app.tapId("solicitar")) return false;
        return app.waitUntil([&] { return !app.alertMessage().empty(); }) && app.pressAlert("OK") &&
               app.showsId("calificacionNegocio");
    }
    // A control of the form, scrolled into view first.
    static bool tapInForm(AppSession& app, const std::string& id) {
        for (int i = 0; i < 6 && !app.showsId(id); ++i) app.must({{"cmd", "scroll"}, {"dy", -250}});
        app.advance(1000);  // the drag's glide settles
        return app.tapId(id);
    }
    // Star n of rating row `row` (0: the first row on screen); both rows name their stars 1 to 5.
    static bool tapStar(AppSession& app, int row, int n) {
        const auto found = app.find({{"id", std::to_string(n)}});
        if (!found) return false;
        std::vector<Json> matches((*found)["matches"].begin(), (*found)["matches"].end());
        std::sort(matches.begin(), matches.end(),
                  [](const Json& a, const Json& b) { return a["center"]["y"].get<double>() < b["center"]["y"].get<double>(); });
        if (row >= static_cast<int>(matches.size())) return false;
        return app.send({{"cmd", "tap"}, {"x", matches[row]["center"]["x"]}, {"y", matches[row]["center"]["y"]}}).value("ok", false);
    }
    static bool answerEveryQuestion(AppSession& app) {
        return tapStar(app, 0, 5) && tapStar(app, 1, 4) && tapInForm(app, "calif1_si") && tapInForm(app, "calif2_no") &&
               tapInForm(app, "calif3_si");
    }
    std::map<std::string, std::string> sentRating() {
        std::map<std::string, std::string> fields;
        const auto sent = backend.requests(kEncuesta);
        if (!sent.empty())
            for (const auto& f : sent.back().fields) fields[f.name] = f.value;
        return fields;
    }
};

struct ClearanceCase {
    const char* name;
    friend void PrintTo(const ClearanceCase& c, std::ostream* os) { *os << c.name; }
    std::string state;  // INDICATIVO_ESTADO of the shift when it is finished
    std::string sent;   // TipoRespuesta
};
class Clearance : public EndOfShift, public ::testing::WithParamInterface<ClearanceCase> {};

TEST_P(Clearance, FinishingGoesThroughTheClearanceToTheRatingAndStopsTheShiftsReports) {
    const ClearanceCase& c = GetParam();
    auto app = start(withPosition());
    ASSERT_TRUE(reachHome(*app, kValentina));
    // On the way to 9221: its series reports every ten seconds.
    ASSERT_TRUE(openConfirmed(*app));
    ASSERT_TRUE(app->tapId("btn_iniciar_turno"));
    ASSERT_TRUE(app->waitUntil([&] { return onShiftList(*app) && tabOpen(*app, "En espera"); }));
    app->advance(10000);
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kCoordenadas) == 1; }));

    // The shift is over: its detail offers "Finalizar turno".
    setShift({{"codigo", 9221}, {"boton", 4}, {"indicativo", c.state}});
    ASSERT_TRUE(openTab(*app, "Confirmados"));
    ASSERT_TRUE(openRow(*app, 1, "9221"));
    ASSERT_TRUE(app->tapId("btn_finalizar_turno"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("pazysalvo"); }));
    EXPECT_TRUE(app->shows("Paz y salvo"));
    EXPECT_FALSE(app->showsId("fichaDetalleTurno"));
    EXPECT_FALSE(app->showsId("regresar")) << "the clearance has no way back";
    app->screenshot(std::string("clearance-") + c.name);

    // The link sleeps for half a second, then shows the clearance document through the viewer.
    ASSERT_TRUE(app->tapText(kEnlace));
    EXPECT_FALSE(app->showsId("paz"));
    app->advance(500);
    ASSERT_TRUE(app->tapText(kEnlace));
    ASSERT_TRUE(app->showsId("paz"));
    EXPECT_EQ(lastWebAddress(*app),
              "https://docs.obrix.example/viewer?url=" + backend.baseUrl() + "/Archivos/Obrix/PazYsalvo/9221pazYsalvo.pdf&embedded=true");
    app->advance(2000);  // the overlay goes down
    app->screenshot(std::string("clearance-document-") + c.name);
    ASSERT_TRUE(app->tapId("aceptar_paz"));
    EXPECT_FALSE(app->showsId("paz"));
    EXPECT_TRUE(app->showsId("pazysalvo"));
    EXPECT_EQ(backend.answered(kRespuesta), 1) << "reading the document sends nothing";

    ASSERT_TRUE(app->tapId("aceptar_pazysalvo"));
    ASSERT_TRUE(app->waitUntil([&] { return app->showsId("calificacionNegocio") && !loading(*app); }));
    const auto answers = backend.requests(kRespuesta);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(fieldOf(answers.back(), "CodigoServDisp"), "9221");
    EXPECT_EQ(fieldOf(answers.back(), "TipoRespuesta"), c.sent);
    EXPECT_TRUE(app->shows("Califica el negocio"));
    EXPECT_TRUE(app->holds("Hotel Andino Chapinero")) << "the rating names the clearance's business";
    EXPECT_FALSE(app->showsId("pazysalvo"));

    // The accepted clearance stopped the shift's series.
    app->advance(30000);
    app->wait(300);
    EXPECT_EQ(reportsFor("9221"), 1);
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

INSTANTIATE_TEST_SUITE_P(States, Clearance,
                         ::testing::Values(ClearanceCase{"finished", "FE", "6"}, ClearanceCase{"inProgress", "TC", "7"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(EndOfShift, TheRatingIsRefusedWithoutStarsThenSentWithItsCommentsAndTheHomeOpens) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(reachRating(*app));
    app->screenshot("rating-form");

    // The thumbs alone are not enough.
    ASSERT_TRUE(tapInForm(*app, "calif1_si"));
    ASSERT_TRUE(tapInForm(*app, "calif2_no"));
    ASSERT_TRUE(tapInForm(*app, "calif3_si"));
    ASSERT_TRUE(tapInForm(*app, "enviar_encuesta"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    EXPECT_EQ(app->alerts().front().value("title", std::string()), "Obrix");
    EXPECT_EQ(app->alertMessage(), "Por favor califica todos los ítems.");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(backend.requests(kEncuesta).empty());

    app->must({{"cmd", "scroll"}, {"position", 0}});
    ASSERT_TRUE(tapStar(*app, 0, 5));
    ASSERT_TRUE(tapStar(*app, 1, 4));
    // The first comment typed, the second left empty.
    ASSERT_TRUE(tapInForm(*app, "observacion1_linea"));
    app->must({{"cmd", "type"}, {"text", "Muy buen trato del equipo"}});
    app->must({{"cmd", "clearFocus"}});
    ASSERT_TRUE(tapInForm(*app, "enviar_encuesta"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kEncuesta) == 1 && onHome(*app); }));
    const std::map<std::string, std::string> expected = {
        {"CodServDisp", "9201"},    {"Calificacion1", "5"},  {"Calificacion2", "4"},
        {"Recomendacion1", "1"},    {"Recomendacion2", "0"}, {"Recomendacion3", "1"},
        {"Comentarios1", "Muy buen trato del equipo"},       {"Comentarios2", " "}};
    EXPECT_EQ(sentRating(), expected);
    EXPECT_FALSE(app->showsId("calificacionNegocio"));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(EndOfShift, OfflineTheRatingStaysWithItsAnswersAndTheComplaintChatOpensOutside) {
    auto app = start();
    ASSERT_TRUE(reachHome(*app, kValentina));
    ASSERT_TRUE(reachRating(*app));
    ASSERT_TRUE(answerEveryQuestion(*app));

    app->must({{"cmd", "probe"}, {"reachable", false}});
    ASSERT_TRUE(tapInForm(*app, "enviar_encuesta"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    EXPECT_EQ(app->alertMessage(), "No se ha podido realizar la búsqueda, revisa tu conexión a internet");
    ASSERT_TRUE(app->pressAlert("OK"));
    EXPECT_TRUE(app->showsId("calificacionNegocio"));
    EXPECT_TRUE(backend.requests(kEncuesta).empty());

    // The complaint chat is the outside app's business: recorded, never launched here.
    app->must({{"cmd", "canOpen"}, {"answer", true}});
    ASSERT_TRUE(tapInForm(*app, "queja_formal"));
    EXPECT_EQ(app->openedUrls(), std::vector<std::string>{"https://chat.obrix.example/queja"});
    EXPECT_TRUE(app->showsId("calificacionNegocio"));

    // Online again, the same answers go with the next tap.
    app->must({{"cmd", "probe"}, {"reachable", nullptr}});
    ASSERT_TRUE(tapInForm(*app, "enviar_encuesta"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kEncuesta) == 1 && onHome(*app); }));
    const auto sent = sentRating();
    EXPECT_EQ(sent.at("Calificacion1"), "5");
    EXPECT_EQ(sent.at("Calificacion2"), "4");
    EXPECT_EQ(sent.at("Recomendacion2"), "0");
    EXPECT_EQ(sent.at("Comentarios1"), " ");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

}  // namespace
}  // namespace e2e
