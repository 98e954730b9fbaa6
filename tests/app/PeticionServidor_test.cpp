/*
 * Checks how PeticionServidor builds a request, judges the reply and tells the user about a
 * failure. A fake transport holds scripted answers by route, and the manual clock moves a request
 * through its steps, so nothing touches a network or waits in real time. The tests compare the
 * exact body sent, the result given to the callback, the alerts on screen and whether the loading
 * overlay is up. Alerts stay until closed, so tests that provoke several close them between steps.
 */
#include <gtest/gtest.h>

#include "PeticionServidor/PeticionServidor.h"
#include "Vista/icono_carga.h"
#include "fontsize.h"
#include "motor/native/alert.h"
#include "motor/net/fake_transport.h"
#include "motor/time/clock.h"
#include "tests/support/app_fixture.h"

using motor::net::FakeAnswer;
using PeticionServidor::Estilo;
using PeticionServidor::Resultado;
using obrix_test::alertas;
using obrix_test::cerrarAlertas;

namespace {

class Convencion : public obrix_test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        fijarFontsize();
    }
    // Sends and runs the whole probe -> post -> reply chain on the manual clock.
    std::optional<PeticionServidor::Respuesta> enviar(const PeticionServidor::Peticion& p) {
        // Stays empty if the callback has not run by the time the clock has been advanced, which
        // callers check before reading it. The callback writes to this local variable, so the
        // helper suits answers without a delay; a delayed one is sent directly, as in the overlay
        // test.
        std::optional<PeticionServidor::Respuesta> got;
        PeticionServidor::enviar(p, [&](const PeticionServidor::Respuesta& r) { got = r; });
        // Advancing by 0 runs the work already due without letting time pass.
        motor::clock::advance(0);
        return got;
    }
    // As a member it exists before SetUp runs and lasts for the whole test.
    motor::net::FakeTransport fake;
};

TEST_F(Convencion, ExactBodies) {
    struct Case {
        std::vector<PeticionServidor::Campo> campos;
        bool planos;
        std::string esperado;
    };
    // Values go out in Base64 ("a" becomes YQ==), and an empty value still sends its name. With
    // plain values the text is percent-encoded instead: a blank becomes "+", "ñ" its two UTF-8
    // bytes %C3%B1, while "-" and ":" stay as they are.
    const std::vector<Case> cases = {
        {{}, false, "QUERY=Version/ValidarVersion"},
        {{{"usuario", "a"}, {"clave", ""}}, false, "QUERY=Version/ValidarVersion&usuario=YQ==&clave="},
        // ">>?" encodes with "+" and "/" and "="; they go out unchanged.
        {{{"v", ">>?"}, {"w", "\xfb\xff"}}, false, "QUERY=Version/ValidarVersion&v=Pj4/&w=+/8="},
        {{{"fecha_final", "2026-3-10"}, {"hora_final", "9:5:3"}, {"nombre", "Peña Díaz"}},
         true,
         "QUERY=Version/ValidarVersion&fecha_final=2026-3-10&hora_final=9:5:3&nombre=Pe%C3%B1a+D%C3%ADaz"},
    };
    for (const auto& c : cases) {
        PeticionServidor::Peticion p;
        p.ruta = "Version/ValidarVersion";
        p.campos = c.campos;
        p.valoresPlanos = c.planos;
        EXPECT_EQ(PeticionServidor::cuerpo(p), c.esperado);
    }
    // The cases above call the body builder alone; this request goes through the transport, to
    // show that the same body is really sent and that the route travels in it.
    PeticionServidor::Peticion p;
        p.ruta = "Version/ValidarVersion";
    fake.answer("Version/ValidarVersion", FakeAnswer::json(R"({"version":51})"));
    enviar(p);
    EXPECT_EQ(fake.last().body, "QUERY=Version/ValidarVersion");
    EXPECT_NE(fake.last().url.find("/index.php"), std::string::npos);
}

TEST_F(Convencion, StatusStyles) {
    struct Case {
        const char* what;
        Estilo estilo;
        FakeAnswer answer;
        Resultado expected;
        // The alerts expected, compared by title, text and button; an empty list means that the
        // user must see none.
        std::vector<obrix_test::Alerta> shown;
    };
    // The style decides which key is read and what its absence means: {} fails under Flag but
    // passes under FlagNoFalso. A refusal without a text shows no alert. For the styles that read
    // JSON, a body that parses is judged even with status 500; one that does not parse gives
    // NoJson on a successful status and a transport failure on 500. NoExaminado looks at the
    // status alone, so 404 fails although its body is valid JSON.
    const std::vector<Case> cases = {
        {"flag true", Estilo::Flag, FakeAnswer::json(R"({"flag":true})"), Resultado::Exito, {}},
        {"flag false", Estilo::Flag, FakeAnswer::json(R"({"flag":false,"error":"Correo no registrado."})"),
         Resultado::FalloEstado, {obrix_test::Alerta{"", "Correo no registrado.", "Aceptar"}}},
        {"flag absent is no success", Estilo::Flag, FakeAnswer::json(R"({})"), Resultado::FalloEstado, {}},
        {"flag absent is no failure either", Estilo::FlagNoFalso, FakeAnswer::json(R"({})"), Resultado::Exito, {}},
        {"error_message", Estilo::ErrorMessage, FakeAnswer::json(R"({"error_message":"Clave errada"})"),
         Resultado::FalloEstado, {obrix_test::Alerta{"", "Clave errada", "Aceptar"}}},
        {"code 0 refuses", Estilo::Code, FakeAnswer::json(R"({"code":0})"), Resultado::FalloEstado, {}},
        {"code \"0\" refuses too", Estilo::Code, FakeAnswer::json(R"({"code":"0"})"), Resultado::FalloEstado, {}},
        {"code 15", Estilo::Code, FakeAnswer::json(R"({"code":"15"})"), Resultado::Exito, {}},
        {"exito Ok", Estilo::Exito, FakeAnswer::json(R"({"exito":"Ok"})"), Resultado::Exito, {}},
        {"exito ok is not Ok", Estilo::Exito, FakeAnswer::json(R"({"exito":"ok"})"), Resultado::FalloEstado, {}},
        {"error present", Estilo::Error, FakeAnswer::json(R"({"error":"Sin datos"})"), Resultado::FalloEstado,
         {obrix_test::Alerta{"", "Sin datos", "OK"}}},
        {"message OK", Estilo::Message, FakeAnswer::json(R"({"message":"OK"})"), Resultado::Exito, {}},
        {"message error", Estilo::Message, FakeAnswer::json(R"({"message":"error","body":"Horario cruzado"})"),
         Resultado::FalloEstado, {obrix_test::Alerta{"Obrix", "Horario cruzado", "OK"}}},
        {"message other", Estilo::Message, FakeAnswer::json(R"({"message":"x"})"), Resultado::FalloEstado, {}},
        {"OK OK", Estilo::OK, FakeAnswer::json(R"({"OK":"OK"})"), Resultado::Exito, {}},
        {"OK with error", Estilo::OK, FakeAnswer::json(R"({"error":"No existe"})"), Resultado::FalloEstado,
         {obrix_test::Alerta{"Obrix", "No existe", "Ok"}}},
        {"response type", Estilo::TipoRespuesta, FakeAnswer::json(R"({"TIPO_RESPUESTA":"1"})"), Resultado::Exito, {}},
        {"any JSON array", Estilo::CualquierJson, FakeAnswer::json(R"([1,2])"), Resultado::Exito, {}},
        {"not JSON", Estilo::CualquierJson, FakeAnswer::text("<html>error</html>"), Resultado::NoJson, {}},
        {"null is not JSON", Estilo::Flag, FakeAnswer::text("null"), Resultado::NoJson, {}},
        {"500 with JSON is judged", Estilo::Error, FakeAnswer::json(R"({"error":"Caído"})", 500),
         Resultado::FalloEstado, {obrix_test::Alerta{"", "Caído", "OK"}}},
        {"500 without JSON is a transport failure", Estilo::Error, FakeAnswer::httpError(500, "oops"),
         Resultado::FalloTransporte, {obrix_test::Alerta{"", "Algo ha salido mal, no se ha podido cargar los datos", "OK"}}},
        {"not examined takes any 2xx", Estilo::NoExaminado, FakeAnswer::text("garbage"), Resultado::Exito, {}},
        {"not examined fails outside 2xx", Estilo::NoExaminado, FakeAnswer::json("{}", 404),
         Resultado::FalloTransporte, {obrix_test::Alerta{"", "Algo ha salido mal, no se ha podido cargar los datos", "OK"}}},
        {"transport error", Estilo::CualquierJson, FakeAnswer::transportError(), Resultado::FalloTransporte,
         {obrix_test::Alerta{"", "Algo ha salido mal, no se ha podido cargar los datos", "OK"}}},
    };
    for (const auto& c : cases) {
        // Each answer serves one request, so the same route can be scripted afresh for the next
        // case.
        fake.answerOnce("Ruta/Prueba", c.answer);
        PeticionServidor::Peticion p;
        p.ruta = "Ruta/Prueba";
        p.estilo = c.estilo;
        // The phrase is the second half of the message; "Algo ha salido mal, " is put before it,
        // as the expected alerts show. Cases that are not transport failures must ignore it.
        p.falloTransporte = PeticionServidor::Aviso::conFrase("no se ha podido cargar los datos");
        auto r = enviar(p);
        // Stops before the optional is read, since an empty one has no result to compare.
        ASSERT_TRUE(r.has_value()) << c.what;
        EXPECT_EQ(r->resultado, c.expected) << c.what;
        EXPECT_EQ(alertas(), c.shown) << c.what;
        EXPECT_FALSE(icono::cargaVisible()) << c.what;  // the overlay never stays up
        // Leftover alerts would be counted against the next case.
        cerrarAlertas();
    }
}

TEST_F(Convencion, OverlayIsUpOnlyWhileWaiting) {
    // The reply is held back for 500 ms, which opens a window in which the overlay can be
    // observed.
    fake.answer("Ruta/Lenta", FakeAnswer::json("{}").after(500));
    PeticionServidor::Peticion p;
        p.ruta = "Ruta/Lenta";
    PeticionServidor::enviar(p);
    // Gets the request under way but not answered, the state in which the overlay must show.
    motor::clock::advance(0);
    EXPECT_TRUE(icono::cargaVisible());
    motor::clock::advance(500);
    EXPECT_FALSE(icono::cargaVisible());
    // The same request again with waiting turned off: the overlay must stay down even while the
    // reply is pending.
    p.espera = false;
    PeticionServidor::enviar(p);
    motor::clock::advance(0);
    EXPECT_FALSE(icono::cargaVisible());
    // Lets the second reply arrive, so no request is left open when the test ends.
    motor::clock::advance(500);
}

TEST_F(Convencion, OfflineSendsNothingAndShowsThePhrase) {
    fake.setReachable(false);
    PeticionServidor::Peticion p;
        p.ruta = "Persona/ActualizarInformacionBasica";
    p.sinConexion = PeticionServidor::Aviso::conFrase("No se ha podido enviar los datos");
    auto r = enviar(p);
    // The callback runs even though nothing was sent, so a caller learns of the lost connection
    // the same way as of a reply.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->resultado, Resultado::SinConexion);
    EXPECT_TRUE(fake.requests().empty());
    EXPECT_FALSE(icono::cargaVisible());
    // Offline, the phrase comes first and the advice about the connection is added after it, the
    // reverse of the transport failure, where the fixed words lead.
    EXPECT_EQ(alertas(), (std::vector<obrix_test::Alerta>{obrix_test::Alerta{"", "No se ha podido enviar los datos, revisa tu conexión a internet", "OK"}}));
    // Closed before the second attempt, so that the next comparison sees the canned alert alone.
    cerrarAlertas();
    p.sinConexion = PeticionServidor::Aviso::canned();
    enviar(p);
    EXPECT_EQ(alertas(), (std::vector<obrix_test::Alerta>{obrix_test::Alerta{"", "Parece que ha ocurrido algo, revisa tu conexión a internet", "OK"}}));
    cerrarAlertas();
}

// Reading a reply as text does not fail on its shape: numbers are written without needless
// decimals (1500, not 1500.0), and null, a missing key or a reply that is an array all give "". A
// caller therefore cannot tell null from absent.
TEST_F(Convencion, ReplyTextsReadNumbersAndAbsentKeys) {
    const auto r = motor::Json::parse(R"({"a":"texto","n":1500,"f":0.5,"z":null,"b":true})");
    EXPECT_EQ(PeticionServidor::texto(r, "a"), "texto");
    EXPECT_EQ(PeticionServidor::texto(r, "n"), "1500");
    EXPECT_EQ(PeticionServidor::texto(r, "f"), "0.5");
    EXPECT_EQ(PeticionServidor::texto(r, "z"), "");
    EXPECT_EQ(PeticionServidor::texto(r, "absent"), "");
    EXPECT_EQ(PeticionServidor::texto(motor::Json::array(), "a"), "");
}

}  // namespace
