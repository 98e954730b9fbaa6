// The welcome and sign-in screens as the worker uses them: taps on the drawn controls, typing
// through the native input driver, replies scripted by the fake transport (and the real demo
// back end at the end), and what the store, the module fields and the screen show afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Pantallas/Persona/fichaInicioLogin.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "Vista/valoresFormulario.h"
#include "busqueda_parametros.h"
#include "filesqlite/filesqlite.h"
#include "fontsize.h"
#include "limites.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/automation/driver.h"
#include "motor/codec/base64.h"
#include "motor/device/system.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/native/input_driver.h"
#include "motor/net/fake_transport.h"
#include "motor/render/screenshot.h"
#include "motor/secure/secure_store.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "pantalla_provisional.h"
#include "tests/support/app_fixture.h"
#include "tests/support/demo_backend.h"

namespace {

using motor::clock::advance;
using motor::net::FakeAnswer;
namespace automation = motor::automation;
namespace driver = motor::native::driver;

constexpr const char* kRuta = "Login/ConsultarLoginVidizuv";

using obrix_test::alertas;
using obrix_test::Alerta;
using obrix_test::cerrarAlertas;

class InicioLogin : public obrix_test::AppTest {
protected:
    // The worker taps a field, types, and closes it with a tap on the blocker.
    static void escribir(double yCampo, const std::string& texto) {
        motor::touch::tap(384, yCampo);
        // An ASSERT leaves only the function it stands in, and that function must return void. A
        // failure here ends escribir(), while the test that called it goes on with its next line.
        ASSERT_FALSE(motor::native::keyboardFocus().isNull());
        driver::type(motor::native::keyboardFocus(), texto);
        motor::touch::tap(384, limites::top() + 10);
        // The focus must be gone before the next step, since a tap made while a field is open
        // meets the blocker and not the control below it.
        ASSERT_TRUE(motor::native::keyboardFocus().isNull());
    }
    // The two fields lie 1.8 fontsize apart around y = 512: with a fontsize of 40 the taps would
    // land at 504 and 576. These figures have to follow the form's layout if it moves.
    static double yCorreo() { return 512 - 0.2 * fontsize; }
    static double yClave() { return 512 + 1.6 * fontsize; }
    // An empty text leaves its field untouched, so the case shows a field that was never opened,
    // not one that was typed into and emptied.
    static void escribirLogin(const std::string& correo, const std::string& clave) {
        if (!correo.empty()) escribir(yCorreo(), correo);
        if (!clave.empty()) escribir(yClave(), clave);
    }
    static void tocar(const std::string& id) { ASSERT_TRUE(obrix_test::tocarId(id)); }
    // Judges by the module's own record of the current screen, which changes when the home is
    // entered, and not by what is drawn.
    static bool enInicio() { return menu_trab_prin::pantalla == "menu_trab_prin"; }
    static bool esperar(const std::function<bool()>& hecho) { return obrix_test::esperar(hecho); }
};

// Replies scripted by the fake transport.
class InicioLoginGuion : public InicioLogin {
protected:
    // The call on the next line reaches this class's reiniciar(), so the first start is primed in
    // the same way as each restart inside a loop.
    void SetUp() override {
        InicioLogin::SetUp();
        reiniciar("phone");
    }
    void reiniciar(const std::string& perfil) {
        InicioLogin::reiniciar(perfil);
        // Reachability and the record of requests are set back after the restart. An offline case
        // or the requests of an earlier case would otherwise show in the next one.
        fake.setReachable(true);
        fake.clearRecord();
        // Whatever the home asks once it opens gets an empty reply, so its own overlay goes too.
        fake.answerUnmatched(FakeAnswer::json("{}"));
    }
    // A member, so it exists before SetUp() uses it through reiniciar() and lasts until the
    // fixture is destroyed.
    motor::net::FakeTransport fake;
};

// The automation types into a field named by the field's id, as the protocol says; the eye has an
// id of its own, so naming the password field never reaches it.
TEST_F(InicioLoginGuion, AutomationTypesIntoAFieldNamedByItsId) {
    fichaInicioLogin::fichaLogin();
    struct Caso {
        const char* id;
        const char* texto;
        const char* variable;
    };
    for (const Caso c : {Caso{"email", "ana@obrix.co", "email_input"}, Caso{"password", "Clave2024", "password_input"}}) {
        SCOPED_TRACE(c.id);
        // The command names the field by id and no tap comes before it, so it has to open the
        // field for typing by itself.
        const auto r = automation::execute({{"cmd", "type"}, {"id", c.id}, {"text", c.texto}});
        EXPECT_EQ(r.value("ok", false), true) << r.dump();
        EXPECT_EQ(valoresFormulario::texto(c.variable), c.texto);
        motor::touch::tap(384, limites::top() + 10);  // closes the field
    }
    const auto ojo = automation::find(automation::byId("password_ojo"));
    const auto campo = automation::find(automation::byId("password"));
    // Both lookups give optionals that are dereferenced on the next line, so the test ends here if
    // either is empty.
    ASSERT_TRUE(ojo && campo);
    EXPECT_NE(ojo->object, campo->object);
}

TEST_F(InicioLoginGuion, EmptyFieldsAreReportedInOrderAndNothingIsSent) {
    struct Caso {
        std::string correo;
        std::string clave;
        std::optional<std::string> aviso;  // nullopt: the request goes
    };
    // With both fields empty only the e-mail is reported, so its check comes first and ends the
    // attempt. The last case shows that the text is tested for being empty without being trimmed.
    const std::vector<Caso> casos = {
        {"", "", "El campo de E-mail se encuentra vacío."},
        {"", "Clave2024", "El campo de E-mail se encuentra vacío."},
        {"ana@obrix.co", "", "El campo de la contraseña se encuentra vacío."},
        {"   ", "Clave2024", std::nullopt},  // blanks are not empty: sent as typed
    };
    // A refusal keeps the worker on the form, so the one case that does send ends without moving
    // on to the home.
    fake.answer(kRuta, FakeAnswer::json(R"({"error_message":"No"})"));
    for (const auto& c : casos) {
        SCOPED_TRACE("'" + c.correo + "' / '" + c.clave + "'");
        // Alerts and the record outlive a case, and the checks below compare whole lists, so both
        // are emptied first.
        cerrarAlertas();
        fake.clearRecord();
        fichaInicioLogin::fichaLogin();
        escribirLogin(c.correo, c.clave);
        tocar("btn_no_negocio");
        // The clock does not move, yet work already due is run, including a scripted reply that
        // has no delay.
        advance(0);
        EXPECT_FALSE(icono::cargaVisible());
        if (c.aviso) {
            EXPECT_EQ(alertas(), (std::vector<Alerta>{{"", *c.aviso, "Aceptar"}}));
            EXPECT_TRUE(fake.probes().empty());  // the checks come before the probe
            EXPECT_TRUE(fake.requests().empty());
        } else {
            ASSERT_EQ(fake.requestsTo(kRuta).size(), 1u);
            // The three blanks arrive encoded as typed, so nothing between the field and the
            // request trims them.
            EXPECT_EQ(fake.last().field("user"), motor::codec::base64Encode(c.correo));
        }
    }
}

TEST_F(InicioLoginGuion, TheRequestCarriesTheLoginAsTypedInOrderAndInBase64) {
    // Case and a leading blank kept; a password whose Base64 holds "+" and "/".
    const std::string correo = " Ana.Gómez@Obrix.co";
    // In UTF-8 "aa?" encodes to "YWE/" and "aa>" to "YWE+", which puts both special characters
    // into the sent text; the final ñ takes two bytes and adds "w7E=".
    const std::string clave = "aa?aa>ñ";
    // The reply never comes, so the state while waiting can be checked at the end without racing
    // an answer.
    fake.answer(kRuta, FakeAnswer::never());
    fichaInicioLogin::fichaLogin();
    escribirLogin(correo, clave);
    tocar("btn_no_negocio");
    advance(0);
    ASSERT_EQ(fake.requests().size(), 1u);
    const auto& sent = fake.last();
    using motor::codec::base64Encode;
    // The whole body is compared, so a changed order, a renamed field or an added one fails. QUERY
    // is the one value sent in plain text; the other five are Base64.
    EXPECT_EQ(sent.body, "QUERY=Login/ConsultarLoginVidizuv&user=" + base64Encode(correo) +
                             "&password=" + base64Encode(clave) + "&tipo_rol=" + base64Encode("2") +
                             "&funcionalidad=" + base64Encode("1") +
                             "&codigoDispositivo=" + base64Encode(motor::device::deviceId()));
    // Percent escaping would have turned the two characters into %2F and %2B, and this search
    // would find nothing.
    EXPECT_NE(sent.body.find("&password=YWE/YWE+"), std::string::npos);  // "+" and "/" not escaped
    EXPECT_TRUE(sent.url.ends_with("/index.php")) << sent.url;
    EXPECT_TRUE(icono::cargaVisible());  // the screen waits for the reply
}

TEST_F(InicioLoginGuion, EachReplyOutcome) {
    // A case counts as signed in when codigo is filled; otherwise avisos is the full list of
    // alerts expected, and an empty list means that no alert may appear.
    struct Caso {
        std::string nombre;
        bool alcanzable;
        FakeAnswer respuesta;
        std::vector<Alerta> avisos;
        std::string codigo;  // "" : not signed in
    };
    const std::string sinConexion = "No se ha podido enviar los datos, revisa tu conexión a internet";
    const std::string fallo = "Algo ha salido mal, no se ha podido verificar la información, intentalo nuevamente.";
    // The server's own text comes in an alert closed with "Aceptar", the app's own failure texts
    // in one closed with "OK". A whole number is accepted as number or as text, while 10.5, "abc"
    // and [101] count as failures. A reply that is not JSON ends without an alert.
    const std::vector<Caso> casos = {
        {"accepted, code as a number", true, FakeAnswer::json(R"({"codigo_persona":101})"), {}, "101"},
        {"accepted, code as a text", true, FakeAnswer::json(R"({"codigo_persona":"102"})"), {}, "102"},
        {"refused", true, FakeAnswer::json(R"({"error_message":"El correo o la contraseña no son correctos."})"),
         {{"", "El correo o la contraseña no son correctos.", "Aceptar"}}, ""},
        {"transport failure", true, FakeAnswer::transportError(), {{"", fallo, "OK"}}, ""},
        {"server error page", true, FakeAnswer::httpError(500, "<html>"), {{"", fallo, "OK"}}, ""},
        {"not JSON", true, FakeAnswer::text("<html>"), {}, ""},
        // Replies that carry no usable person code are no sign-in, whatever their style says.
        {"an empty object", true, FakeAnswer::json("{}"), {{"", fallo, "OK"}}, ""},
        {"a list", true, FakeAnswer::json("[1,2,3]"), {{"", fallo, "OK"}}, ""},
        {"code false", true, FakeAnswer::json(R"({"code":false})"), {{"", fallo, "OK"}}, ""},
        {"a person code that is no number", true, FakeAnswer::json(R"({"codigo_persona":"abc"})"), {{"", fallo, "OK"}}, ""},
        {"a fractional person code", true, FakeAnswer::json(R"({"codigo_persona":10.5})"), {{"", fallo, "OK"}}, ""},
        {"a person code as a list", true, FakeAnswer::json(R"({"codigo_persona":[101]})"), {{"", fallo, "OK"}}, ""},
        {"a server error with a JSON body", true, FakeAnswer::httpError(500, R"({"message":"Internal"})"),
         {{"", fallo, "OK"}}, ""},
        {"offline", false, FakeAnswer::json(R"({"codigo_persona":101})"), {{"", sinConexion, "OK"}}, ""},
    };
    const std::string correo = "ana@obrix.co";
    const std::string clave = "Secreta.2024";
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        reiniciar("phone");
        // A login and a cached record of another worker, left by an earlier run.
        ASSERT_TRUE(filesqlite::Insertar_Valores_Login("vieja@obrix.co", "vieja"));
        ASSERT_TRUE(filesqlite::Insertar_Valores_Persona({.CODIGO_PERSONA = "7", .PRIMER_NOMBRE = "Otra"}));
        // Comes after reiniciar(), which makes the transport reachable again and would undo an
        // offline case set earlier.
        fake.setReachable(c.alcanzable);
        fake.answer(kRuta, c.respuesta);
        fichaInicioLogin::fichaLogin();
        escribirLogin(correo, clave);
        tocar("btn_no_negocio");
        advance(0);

        EXPECT_FALSE(icono::cargaVisible());
        // Offline, the probe stops the attempt, so the accepting reply scripted for that case is
        // never asked for.
        EXPECT_EQ(fake.requestsTo(kRuta).size(), c.alcanzable ? 1u : 0u);
        const auto login = filesqlite::Ver_Datos_Login();
        // One row in either outcome: a sign-in replaces the older login and a failure leaves it.
        // The check also guards the login[0] reads below.
        ASSERT_EQ(login.size(), 1u);
        if (!c.codigo.empty()) {
            EXPECT_EQ(::codigo_persona, c.codigo);
            // The person code is held in two places, a global text and an optional of the home
            // module, and a sign-in has to fill both. After a failure the first is empty and the
            // second has no value.
            EXPECT_EQ(menu_trab_prin::codigo_persona, c.codigo);
            EXPECT_EQ(menu_trab::salida, 1);
            EXPECT_EQ(login[0]["CORREO_ELECTRONICO"], correo);
            EXPECT_EQ(login[0]["CLAVE"], clave);
            EXPECT_EQ(motor::secure::get(correo), clave);  // the secret is in secure storage
            EXPECT_FALSE(motor::secure::get("vieja@obrix.co").has_value());
            EXPECT_TRUE(filesqlite::Ver_Datos_Persona().empty());  // the home loads the new worker
            EXPECT_FALSE(pantalla::abierta("fichaLogin"));
            EXPECT_TRUE(enInicio());
        } else {
            // Equality of the whole list catches a second alert for the same failure as well as a
            // missing one.
            EXPECT_EQ(alertas(), c.avisos);
            EXPECT_TRUE(::codigo_persona.empty());
            EXPECT_FALSE(menu_trab_prin::codigo_persona.has_value());
            EXPECT_EQ(menu_trab::salida, 0);
            EXPECT_EQ(login[0]["CORREO_ELECTRONICO"], "vieja@obrix.co");  // the kept login stays
            EXPECT_EQ(filesqlite::Ver_Datos_Persona().size(), 1u);
            EXPECT_TRUE(pantalla::abierta("fichaLogin"));
            EXPECT_FALSE(enInicio());
            // What was typed stays for another try.
            EXPECT_EQ(valoresFormulario::texto("email_input"), correo);
            EXPECT_EQ(valoresFormulario::texto("password_input"), clave);
        }
    }
}

TEST_F(InicioLoginGuion, AfterARefusalASecondTapSendsTheSameLoginAgain) {
    // The single answer is used up by the first request and the standing answer then serves the
    // second, so the two taps get a refusal and an acceptance.
    fake.answerOnce(kRuta, FakeAnswer::json(R"({"error_message":"Clave incorrecta."})"));
    fake.answer(kRuta, FakeAnswer::json(R"({"codigo_persona":"101"})"));
    fichaInicioLogin::fichaLogin();
    escribirLogin("ana@obrix.co", "Clave2024");
    tocar("btn_no_negocio");
    advance(0);
    ASSERT_EQ(alertas(), (std::vector<Alerta>{{"", "Clave incorrecta.", "Aceptar"}}));
    // The alert is answered before the second tap, as a worker would have to do.
    motor::native::pressAlertButton("Aceptar");
    tocar("btn_no_negocio");
    advance(0);
    const auto sent = fake.requestsTo(kRuta);
    ASSERT_EQ(sent.size(), 2u);
    // Nothing is typed between the two taps, so equal bodies show that the fields kept their
    // contents through the refusal.
    EXPECT_EQ(sent[0].body, sent[1].body);
    EXPECT_TRUE(enInicio());
}

TEST_F(InicioLoginGuion, AReplyForASignInScreenThatIsGoneKeepsTheLoginButOpensNothing) {
    // The delay leaves room to draw the form anew between the request, sent at advance(0), and the
    // reply, delivered at advance(500).
    fake.answer(kRuta, FakeAnswer::json(R"({"codigo_persona":"101"})").after(500));
    fichaInicioLogin::fichaLogin();
    escribirLogin("ana@obrix.co", "Clave2024");
    tocar("btn_no_negocio");
    advance(0);
    fichaInicioLogin::fichaLogin();  // drawn anew while the reply is on its way
    advance(500);
    EXPECT_FALSE(icono::cargaVisible());
    // The sign-in itself counts even though its form is gone: code and login are kept, and only
    // the move to the home is left out.
    EXPECT_EQ(::codigo_persona, "101");
    EXPECT_EQ(filesqlite::Ver_Datos_Login().size(), 1u);
    EXPECT_TRUE(pantalla::abierta("fichaLogin"));
    EXPECT_FALSE(enInicio());
}

TEST_F(InicioLoginGuion, WelcomeButtonsLeaveForTheSignInAndTheSignUp) {
    struct Caso {
        std::string boton;
        bool login;
        bool explicacion;  // the explainer before the sign-up
    };
    // The id btn_no_negocio is used on both screens: on the welcome it opens the sign-in, while on
    // the sign-in form it sends the login.
    for (const auto& c : {Caso{"btn_no_negocio", true, false}, Caso{"btn_negocio", false, true}}) {
        SCOPED_TRACE(c.boton);
        reiniciar("phone");
        fichaInicioLogin::fichaInicio();
        ASSERT_TRUE(automation::find(automation::byText("Registrarme")).has_value());
        // The touch is injected in two phases so that the state between them can be checked. The
        // buttons are found by place, 4.2 and 2.9 fontsize above the bottom edge, and both phases
        // must use the same point.
        motor::touch::inject(motor::Phase::Began, 384, limites::bottom() - (c.login ? 4.2 : 2.9) * fontsize);
        EXPECT_TRUE(pantalla::abierta("fichaInicio"));  // only the end of the touch leaves
        motor::touch::inject(motor::Phase::Ended, 384, limites::bottom() - (c.login ? 4.2 : 2.9) * fontsize);
        EXPECT_FALSE(pantalla::abierta("fichaInicio"));
        EXPECT_EQ(pantalla::abierta("fichaLogin"), c.login);
        EXPECT_EQ(pantalla::abierta("explicacion"), c.explicacion);
    }
}

TEST_F(InicioLoginGuion, SignInLinksLeaveAndComingBackShowsEmptyFields) {
    struct Caso {
        std::string area;
        std::string pantalla;  // the screen the link opens, by its group's id
        std::string volver;    // that screen's way back
    };
    for (const auto& c : {Caso{"olvido_clave", "RestaurarClave", "btn_volver"},
                          Caso{"registrate", "explicacion", ""}}) {
        SCOPED_TRACE(c.area);
        reiniciar("phone");
        fichaInicioLogin::fichaLogin();
        // Filling both fields first gives the later checks something to find if leaving did not
        // clear the form.
        escribirLogin("ana@obrix.co", "Clave2024");
        tocar(c.area);
        EXPECT_FALSE(pantalla::abierta("fichaLogin"));
        ASSERT_TRUE(pantalla::abierta(c.pantalla));
        // The explainer offers no way back; the sign-in screen is opened again as a later visit would.
        if (c.volver.empty())
            fichaInicioLogin::fichaLogin();
        else
            tocar(c.volver);
        ASSERT_TRUE(pantalla::abierta("fichaLogin"));
        EXPECT_EQ(valoresFormulario::texto("email_input"), "");
        EXPECT_EQ(valoresFormulario::texto("password_input"), "");
        EXPECT_TRUE(automation::find(automation::byText("E-mail ")).has_value());
        EXPECT_TRUE(automation::find(automation::byText("Contraseña")).has_value());
        // Nine asterisks, as many as the typed password has characters. With both prompts back and
        // no mask left, the cleared state shows on screen as well as in the stored form values.
        EXPECT_EQ(automation::findAll(automation::byText("*********")).size(), 0u);
        EXPECT_TRUE(fake.requests().empty());
    }
}

TEST_F(InicioLogin, AgainstTheDemoBackEndTheLoginIsKeptForTheNextStart) {
    // This test uses the base fixture, so no fake transport stands in the way and the requests
    // reach the demo back end. Replies take real time, which is why it waits on conditions instead
    // of calling advance().
    obrix_test::DemoBackend backend;
    // A wrong password: the server's own text, and the worker stays.
    fichaInicioLogin::fichaLogin();
    escribirLogin("valentina.gomez@correo.example", "Equivocada1");
    tocar("btn_no_negocio");
    ASSERT_TRUE(esperar([] { return !motor::native::pendingAlerts().empty(); }));
    EXPECT_EQ(alertas(), (std::vector<Alerta>{{"", "El correo o la contraseña no son correctos, verifícalos e intenta de nuevo.",
                                               "Aceptar"}}));
    EXPECT_FALSE(icono::cargaVisible());
    // A refused login must not be stored, or the next start would try it silently.
    EXPECT_TRUE(filesqlite::Ver_Datos_Login().empty());
    cerrarAlertas();

    // The form is drawn anew so that both fields are empty; typing into the old one would add to
    // the refused password.
    fichaInicioLogin::fichaLogin();
    escribirLogin("valentina.gomez@correo.example", "Valentina2024");
    tocar("btn_no_negocio");
    ASSERT_TRUE(esperar([] { return enInicio(); }));
    EXPECT_EQ(::codigo_persona, "101");
    EXPECT_EQ(menu_trab_prin::codigo_persona, "101");
    EXPECT_EQ(motor::secure::get("valentina.gomez@correo.example"), "Valentina2024");

    // The next start signs in silently with the kept login.
    busqueda_parametros::buscar_sesiones();
    ASSERT_TRUE(esperar([] { return busqueda_parametros::returncodigo_persona() == "101"; }));
}

TEST_F(InicioLogin, ScreenshotsOnEveryDeviceKeepEveryControlOnScreen) {
    const std::string dir = std::string(OBRIX_TEST_OUTPUT_DIR) + "/signin";
    std::filesystem::create_directories(dir);
    // Pairs a screen's drawing function with the texts that have to be found on it, so one loop
    // serves both screens.
    struct Pantalla {
        std::string nombre;
        void (*dibujar)();
        std::vector<std::string> textos;
    };
    const std::vector<Pantalla> pantallas = {
        {"inicio", fichaInicioLogin::fichaInicio,
         {"Aquí te ayudamos a conectar", "a encontrar la", "oferta", "ideal", "Iniciar sesión", "Registrarme"}},
        {"login", fichaInicioLogin::fichaLogin,
         {"E-mail ", "Contraseña", "¿Olvidaste tu contraseña?", "¿No tienes una cuenta?", "Regístrate",
          "Iniciar sesión"}},
    };
    for (const std::string perfil : {"phone", "tablet", "wide"}) {
        for (const auto& p : pantallas) {
            SCOPED_TRACE(perfil + " " + p.nombre);
            // Restarted for each pair of device and screen, which makes six runs. Sizes such as
            // fontsize and limites belong to the device, so the drawing has to come after the
            // restart.
            reiniciar(perfil);
            p.dibujar();
            advance(20);
            for (const auto& t : p.textos) {
                const auto found = automation::find(automation::byText(t));
                // The lookup's result is dereferenced below, so a missing text ends the test here
                // and is named in the message.
                ASSERT_TRUE(found.has_value()) << t;
                // On screen: the line within the visible top and bottom, its box centre within the
                // sides (the boxes are wider than their words, so their ends may lie outside).
                EXPECT_GE(found->bounds.yMin, limites::top()) << t;
                EXPECT_LE(found->bounds.yMax, limites::bottom()) << t;
                EXPECT_GT(found->center.x, limites::left()) << t;
                EXPECT_LT(found->center.x, limites::right()) << t;
            }
            // The name joins screen and device, as in login_tablet.png, so no run overwrites the
            // picture of another.
            ASSERT_TRUE(motor::render::saveScreenshot(dir + "/" + p.nombre + "_" + perfil + ".png"));
        }
    }
}

}  // namespace
