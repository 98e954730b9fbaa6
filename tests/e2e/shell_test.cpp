// The app shell's last pieces on the app binary against the demo back end: the password recovery
// from the sign-in link to a sign-in with the new password, incoming notifications sent through
// the app's push socket (on the home, on another screen, at launch, without texts), and the
// toolkit gallery's drop-down writing its form variable.
#include <unistd.h>

#include "tests/e2e/app_session.h"

namespace e2e {
namespace {

constexpr const char* kRestaurar = "Login/RestaurarClave";
constexpr const char* kCambiar = "Login/UpdateClaveCambio";
// The worker's record. The notification tests count its answers to tell whether the home was drawn
// anew.
constexpr const char* kRegistro = "Persona/ConsultarDatosPersona";

// Steps of the password recovery shared by its tests. The code and the new password go to the
// server together from the last screen, so the middle screen can be passed with a wrong code.
class Recuperacion : public EndToEndTest {
protected:
    // From the sign-in link to the second screen, with the code asked for.
    bool pedirCodigo(AppSession& app, const Worker& w) {
        // The steps stop at the first that fails, and the result is then false. The field names
        // are matched as the screen has them, with the blank after "E-mail". On success the
        // "Código enviado" dialog is still open, and the caller has to close it.
        return reachSignIn(app) && app.tapId("olvido_clave") && app.shows("Recupera tu contraseña") &&
               app.typeInto({{"text", "E-mail "}}, w.email) && app.typeInto({{"text", "Documento"}}, w.document) &&
               app.tapText("Solicitar código") && app.waitUntil([&] { return app.shows("Código enviado"); });
    }
    static void teclearCodigo(AppSession& app, const std::string& codigo) {
        // One command per digit, as on a keyboard. The digit is made into a string because a bare
        // char would enter the JSON as a number.
        for (char d : codigo) app.must({{"cmd", "type"}, {"text", std::string(1, d)}});
    }
    // The code the server "e-mailed" to the worker, replaced by one the case picks.
    void fijarCodigo(const std::string& persona, const std::string& codigo) {
        // Call this after a code has been asked for: it replaces the one the server then holds for
        // the worker.
        const Json r = backend.admin("/admin/recovery-code", {{"persona", persona}, {"codigo", codigo}});
        ASSERT_EQ(r.value("ok", false), true) << r.dump();
    }
    // Returns once the button is tapped, without waiting for the server. The caller waits for the
    // success dialog or for the refusal.
    bool nuevaClave(AppSession& app, const std::string& clave) {
        return app.typeInto({{"text", "Nueva contraseña"}}, clave) &&
               app.typeInto({{"text", "Confirmar contraseña"}}, clave) && app.tapText("Cambiar contraseña");
    }
};

// Goes the whole way and then tries both passwords in the app, since only a sign-in shows that the
// change took effect.
TEST_F(Recuperacion, FromTheSignInLinkThroughTheThreeScreensToASignInWithTheNewPassword) {
    auto app = start();
    ASSERT_TRUE(pedirCodigo(*app, kValentina));
    const auto pedido = backend.requests(kRestaurar);
    ASSERT_EQ(pedido.size(), 1u);
    EXPECT_EQ(fieldOf(pedido[0], "user"), kValentina.email);
    EXPECT_EQ(fieldOf(pedido[0], "documento"), kValentina.document);
    EXPECT_EQ(fieldOf(pedido[0], "tipo_rol"), "2");
    app->screenshot("recuperacion-codigo-enviado");
    ASSERT_TRUE(app->tapText("Aceptar"));
    ASSERT_TRUE(app->shows("Ingresa el código"));
    app->screenshot("recuperacion-codigo");

    // A code with a leading zero travels as typed.
    fijarCodigo("101", "012345");
    teclearCodigo(*app, "012345");
    // This tap only leads to the next screen; the code is judged when the new password is sent.
    ASSERT_TRUE(app->tapText("Validar código"));
    ASSERT_TRUE(app->shows("¡Para que tu cuenta sea sólo tuya!"));
    EXPECT_TRUE(backend.requests(kCambiar).empty()) << "only the last screen sends the code";
    app->screenshot("recuperacion-clave");
    ASSERT_TRUE(nuevaClave(*app, "Bogota2026"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Recuperaste tu contraseña"); }));
    const auto cambio = backend.requests(kCambiar);
    ASSERT_EQ(cambio.size(), 1u);
    EXPECT_EQ(fieldOf(cambio[0], "codigoPersona"), "101");
    // Treated as a number, the code would arrive as 12345 and no longer match.
    EXPECT_EQ(fieldOf(cambio[0], "codigoValidacion"), "012345");
    EXPECT_EQ(fieldOf(cambio[0], "password"), "***") << "the log never shows a password";
    // "(absent)" stands for a field that was not sent, so this asks only that the field is there,
    // whatever its value.
    EXPECT_NE(fieldOf(cambio[0], "IMEI"), "(absent)");
    ASSERT_TRUE(app->tapText("Aceptar"));
    ASSERT_TRUE(onSignIn(*app));

    // The old password is refused, the new one signs in.
    ASSERT_TRUE(typeLogin(*app, kValentina));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    // Fields emptied by a way out and back.
    ASSERT_TRUE(app->tapId("olvido_clave"));
    ASSERT_TRUE(app->tapText("Volver"));
    // A copy, so that the worker shared by the tests keeps the first password.
    Worker nueva = kValentina;
    nueva.password = "Bogota2026";
    ASSERT_TRUE(signIn(*app, nueva));
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Recuperacion, TheServerRefusesAWrongCodeOnTheLastScreenAndAnUnknownWorkerOnTheFirst) {
    auto app = start();
    // Unknown document: the server's text, and the worker stays on the first screen.
    Worker otro = kValentina;
    // The e-mail stays right and only the document is wrong: the server must match the two
    // together.
    otro.document = "999";
    ASSERT_TRUE(reachSignIn(*app));
    ASSERT_TRUE(app->tapId("olvido_clave"));
    ASSERT_TRUE(app->typeInto({{"text", "E-mail "}}, otro.email));
    ASSERT_TRUE(app->typeInto({{"text", "Documento"}}, otro.document));
    ASSERT_TRUE(app->tapText("Solicitar código"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    EXPECT_EQ(app->alertMessage(), "No encontramos una cuenta con ese correo y ese documento, revísalos e intenta de nuevo.");
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    EXPECT_TRUE(app->shows("Recupera tu contraseña"));
    EXPECT_FALSE(app->shows("Código enviado"));

    // "Volver" leads to the sign-in screen, and the right document then gets a code.
    ASSERT_TRUE(app->tapText("Volver"));
    ASSERT_TRUE(onSignIn(*app));
    ASSERT_TRUE(pedirCodigo(*app, kValentina));
    ASSERT_TRUE(app->tapText("Aceptar"));
    const Json codigo = backend.adminGet("/admin/recovery-code?persona=101");
    // The wrong code is made from the real one, so it is sure to differ and keeps its length. The
    // first digit goes up by one and a 9 becomes 1: 482913 gives 582913, and 912345 gives 112345.
    std::string equivocado = codigo.value("codigo", std::string("000000"));
    equivocado[0] = equivocado[0] == '9' ? '1' : static_cast<char>(equivocado[0] + 1);
    teclearCodigo(*app, equivocado);
    // The wrong code is let through here. The refusal comes only after the new password has been
    // sent.
    ASSERT_TRUE(app->tapText("Validar código"));
    ASSERT_TRUE(nuevaClave(*app, "Bogota2026"));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alertMessage().empty(); }));
    EXPECT_EQ(app->alertMessage(), "El código de verificación no es válido o ya venció. Solicita uno nuevo.");
    ASSERT_TRUE(app->pressAlert("Aceptar"));
    EXPECT_TRUE(app->shows("¡Para que tu cuenta sea sólo tuya!")) << "the screen stays with what was typed";
    // The old password still signs in.
    EXPECT_TRUE(backend.call("Login/ConsultarLoginVidizuv", {{"user", kValentina.email},
                                                             {"password", kValentina.password},
                                                             {"tipo_rol", "2"},
                                                             {"funcionalidad", "1"},
                                                             {"codigoDispositivo", "x"}})
                    .contains("codigo_persona"));
    // "Volver" from the last screen leads to the first: a new code must be asked for.
    ASSERT_TRUE(app->tapText("Volver"));
    EXPECT_TRUE(app->shows("Recupera tu contraseña"));
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Recuperacion, SendingTheCodeAgainKeepsTheScreenAndTheDigitsTyped) {
    auto app = start();
    ASSERT_TRUE(pedirCodigo(*app, kValentina));
    ASSERT_TRUE(app->tapText("Aceptar"));
    teclearCodigo(*app, "123");
    ASSERT_TRUE(app->tapText("Pulsa aquí para que volvamos a enviarlo"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Código enviado"); }));
    // One request from the first screen and one from the link that sends the code again.
    EXPECT_EQ(backend.requests(kRestaurar).size(), 2u);
    ASSERT_TRUE(app->tapText("Aceptar"));
    EXPECT_FALSE(app->shows("Código enviado"));
    EXPECT_TRUE(app->shows("Ingresa el código"));
    // The digits stay: three more make six, and the new code is the one that counts.
    fijarCodigo("101", "123456");
    teclearCodigo(*app, "456");
    ASSERT_TRUE(app->tapText("Validar código"));
    ASSERT_TRUE(nuevaClave(*app, "Medellin2026"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Recuperaste tu contraseña"); }));
    EXPECT_EQ(fieldOf(backend.requests(kCambiar).at(0), "codigoValidacion"), "123456");
    EXPECT_EQ(fieldOf(backend.requests(kCambiar).at(0), "codigoPersona"), "101");
    EXPECT_EQ(quit(*app), 0);
}

// ---- Notifications -----------------------------------------------------------------------------

class Push : public EndToEndTest {
protected:
    Launch conSocket(std::vector<std::string> sets = {}) {
        Launch l = launch();
        // A short path: a Unix socket's name has little room.
        socket = "/tmp/obrix-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(++n) + ".sock";
        // The list is the function's own copy, so the caller's settings are kept and the socket is
        // added after them.
        sets.push_back("push.socket=" + socket);
        l.sets = sets;
        return l;
    }
    // The back end pushes through the app's socket, as a notification would arrive.
    Json enviar(const std::string& titulo, const std::string& cuerpo) {
        // Uses the path of the latest conSocket. The reply's "answer" is "ok" when the push went
        // through, which the tests check before they look at the screen.
        return backend.admin("/admin/push", {{"socket", socket}, {"title", titulo}, {"body", cuerpo}, {"data", Json::object()}});
    }
    // The channel opens with the registration, 4000 ms into the run.
    static void registrar(AppSession& app) {
        // 100 ms beyond the 4000 at which the channel opens, followed by a short pause for the
        // socket itself.
        app.advance(4100);
        app.wait(50);
    }
    std::string socket;
    int n = 0;
};

TEST_F(Push, OnTheHomeTheAlertShowsAndTheHomeIsDrawnAnewFromTheServer) {
    auto app = start(conSocket());
    ASSERT_TRUE(reachHome(*app, kValentina));
    registrar(*app);
    ASSERT_TRUE(app->waitUntil([&] { return backend.idle(); }));
    // Counted once the back end is idle, so the first load of the home is already in it and each
    // push adds exactly one.
    const int antes = backend.answered(kRegistro);
    const Json r = enviar("Nuevo turno", "Tienes una nueva solicitud de turno");
    ASSERT_EQ(r.value("answer", ""), "ok") << r.dump();
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    const auto a = app->alerts().front();
    EXPECT_EQ(a.value("title", ""), "Nuevo turno");
    EXPECT_EQ(a.value("message", ""), "Tienes una nueva solicitud de turno");
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kRegistro) == antes + 1; }));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows(kValentina.name); }));
    EXPECT_TRUE(onHome(*app));
    app->screenshot("push-sobre-inicio");
    // Closed before the next push, or the check that an empty notification raises no alert would
    // find this one.
    ASSERT_TRUE(app->pressAlert("OK"));

    // No texts at all: no alert, and the home is still drawn anew.
    ASSERT_EQ(enviar("", "").value("answer", ""), "ok");
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kRegistro) == antes + 2; }));
    // Checked after the reload was answered, so the push is known to have been handled by then.
    EXPECT_TRUE(app->alerts().empty());
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// The counterpart of the test on the home: the alert comes at once, but the reload is put off
// until the home is shown again.
TEST_F(Push, OnAnotherScreenOnlyTheAlertAndTheRecordReloadsAtTheNextHome) {
    auto app = start(conSocket());
    ASSERT_TRUE(reachHome(*app, kValentina));
    registrar(*app);
    ASSERT_TRUE(app->waitUntil([&] { return backend.idle(); }));
    ASSERT_TRUE(app->tapId("horarios"));
    ASSERT_TRUE(app->waitUntil([&] { return !onHome(*app); }));
    // Taken after leaving the home, so that only loads from here on count.
    const int antes = backend.answered(kRegistro);
    ASSERT_EQ(enviar("Turno cancelado", "El negocio canceló tu turno").value("answer", ""), "ok");
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    EXPECT_EQ(app->alertMessage(), "El negocio canceló tu turno");
    // Time for an unwanted reload to reach the back end before its absence is checked.
    app->wait(200);
    EXPECT_EQ(backend.answered(kRegistro), antes) << "the home is not drawn behind another screen";
    ASSERT_TRUE(app->pressAlert("OK"));
    ASSERT_TRUE(app->tapId("regresar"));  // the day list's back arrow
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered(kRegistro) == antes + 1; })) << "the next home reloads";
    EXPECT_EQ(quit(*app), 0);
}

TEST_F(Push, TheLaunchNotificationIsShownAtTheEndOfStartUpAndTheFirstHomeLoadsTheRecord) {
    // The notification is given as a launch setting and does not come through the socket, so
    // registrar is not needed before the alert.
    auto app = start(conSocket({R"(push.launch={"title":"Turno confirmado","body":"Te esperamos el sábado","data":{}})"}));
    ASSERT_TRUE(app->waitUntil([&] { return !app->alerts().empty(); }));
    EXPECT_EQ(app->alerts().front().value("title", ""), "Turno confirmado");
    EXPECT_EQ(app->alertMessage(), "Te esperamos el sábado");
    EXPECT_TRUE(backend.requests(kRegistro).empty()) << "nothing is redrawn at launch";
    ASSERT_TRUE(app->pressAlert("OK"));
    ASSERT_TRUE(reachHome(*app, kValentina));
    // Exactly one load, the one for the first home: the launch notification adds none of its own.
    EXPECT_EQ(backend.answered(kRegistro), 1);
    EXPECT_EQ(quit(*app), 0);
}

// The badge counts what came after the last reading of the list. Three readings from the server
// mark the stages: the first home, the return from the list, and the home drawn anew by the push.
TEST_F(Push, TheBellOpensTheListAndAfterReadingTheBadgeCountsOnlyNewOnes) {
    auto app = start(conSocket());
    ASSERT_TRUE(reachHome(*app, kValentina));
    // The app has the reply once the bell starts its swing.
    ASSERT_TRUE(app->waitUntil([&] { return app->find({{"id", "numero_campana"}, {"anywhere", true}}).has_value(); }));
    app->advance(3000);
    EXPECT_FALSE(app->showsId("insignia")) << "no seen count yet: the bell swings without a number";
    ASSERT_TRUE(app->tapId("campana"));
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Notificaciones"); }));
    EXPECT_TRUE(app->alerts().empty());
    // The worker has five notifications, numbered from 1; a sixth row must not exist.
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(app->showsId("ver_notificacion_" + std::to_string(n))) << n;
    EXPECT_FALSE(app->showsId("ver_notificacion_6"));
    // The list is drawn from what the home had already loaded, so the count stays at one.
    EXPECT_TRUE(backend.requests("Notificaciones/ConsultaNotificaciones").size() == 1u) << "the list asks nothing";
    app->screenshot("notificaciones");
    // The long one is cut on the row and whole behind its arrow.
    const auto cortada = app->find({{"contains", "..."}});
    ASSERT_TRUE(cortada.has_value());
    const std::string corte = (*cortada)["object"].value("text", "");
    // The last three bytes are the dots. At least four make sure that some text is left to compare
    // and that the subtraction below cannot wrap round.
    ASSERT_GE(corte.size(), 4u);
    int largas = 0;
    for (int n = 1; n <= 5; ++n) {
        ASSERT_TRUE(app->tapId("ver_notificacion_" + std::to_string(n)));
        const std::string completo = app->alertMessage();
        ASSERT_TRUE(app->pressAlert("Aceptar"));
        // Lengths are in bytes, where an accented letter takes two in UTF-8. Texts of 100 bytes or
        // fewer are not compared with the cut row.
        if (completo.size() <= 100) continue;
        ++largas;
        // Compares the row's text without its dots with the start of the whole one: a row of 50
        // bytes is compared over 47.
        EXPECT_EQ(completo.substr(0, corte.size() - 3), corte.substr(0, corte.size() - 3));
    }
    // With exactly one long text, the cut row found above can only belong to it.
    EXPECT_EQ(largas, 1) << "the seed has one notification over 100 bytes";
    ASSERT_TRUE(app->tapId("regresar"));
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Notificaciones/ConsultaNotificaciones") == 2; }));
    app->wait(200);
    app->advance(3000);
    EXPECT_FALSE(app->showsId("insignia")) << "everything was seen";

    // A new one arrives: the home is drawn anew and the badge counts it alone.
    registrar(*app);
    // Sent without enviar because this push also names the worker, 101. Five notifications were
    // seen, so one more must give a badge of 1.
    const Json r = backend.admin("/admin/push", {{"socket", socket}, {"title", "Nuevo turno"}, {"body", "Mesera, sábado"},
                                                  {"data", Json::object()}, {"persona", 101}});
    ASSERT_EQ(r.value("answer", ""), "ok") << r.dump();
    ASSERT_TRUE(app->waitUntil([&] { return backend.answered("Notificaciones/ConsultaNotificaciones") == 3; }));
    ASSERT_TRUE(app->pressAlert("OK"));
    const auto numero = [&] { return app->find({{"id", "numero_campana"}, {"anywhere", true}}); };
    // The label can be missing or still empty while the home is drawn anew, so both are ruled out
    // before it is read.
    ASSERT_TRUE(app->waitUntil([&] { return numero().has_value() && (*numero())["object"].value("text", "") != ""; }));
    EXPECT_EQ((*numero())["object"].value("text", ""), "1");
    // The number is set before the badge shows; the app's clock has to move on through the bell's
    // swing.
    app->advance(3000);
    EXPECT_TRUE(app->showsId("insignia"));
    app->screenshot("notificaciones-insignia");
    EXPECT_EQ(app->containedErrors(), Json::array());
    EXPECT_EQ(quit(*app), 0);
}

// ---- The gallery's drop-down ----------------------------------------------------------------------

TEST_F(EndToEndTest, TheGallerysDropDownWritesItsFormVariable) {
    Launch l = launch();
    // The gallery is opened from the command line, so no sign-in comes first.
    l.extraArgs = {"--gallery", "toolkit"};
    auto app = start(l);
    ASSERT_TRUE(app->waitUntil([&] { return app->shows("Galería del toolkit"); }));
    // The first command goes to the top, and its reply tells how far the list can scroll.
    // Positions below the top are negative, so the second goes to the far end by negating that
    // length.
    const Json s = app->must({{"cmd", "scroll"}, {"id", "galeria-toolkit"}, {"position", 0}});
    app->must({{"cmd", "scroll"}, {"id", "galeria-toolkit"}, {"position", -s["scroll"].value("maxScroll", 0.0)}});
    ASSERT_TRUE(app->tapText("Tipo de documento"));
    ASSERT_TRUE(app->shows("Pasaporte"));
    app->screenshot("galeria-desplegable-abierto");
    ASSERT_TRUE(app->tapId("combo_galeria_combo_2"));
    EXPECT_FALSE(app->find({{"id", "combo_galeria_combo_1"}}).has_value()) << "the list closed";
    ASSERT_TRUE(app->tapText("Leer los desplegables"));
    // The form variable holds the code of the chosen option, 2, and not its label.
    EXPECT_TRUE(app->showsPiece("galeria_combo: 2"));
    ASSERT_TRUE(app->tapText("Mostrar el diálogo"));
    ASSERT_TRUE(app->shows("Código enviado"));
    app->screenshot("galeria-dialogo");
    ASSERT_TRUE(app->tapText("Aceptar"));
    EXPECT_FALSE(app->shows("Código enviado"));
    EXPECT_EQ(app->quit(), 0);
}

}  // namespace
}  // namespace e2e
