// The routes of the start-up road, each with its reply shape and its route's way of refusing.
#include "backend/store/seed.h"
#include "tests/backend/demo_server.h"

namespace {

using nlohmann::json;
using obrix_test::Fields;

// Short forms of the calls that several tests repeat. The two sign-ins lead to the same accounts
// but refuse differently: one answers code 0, the other an error_message.
class BackendStartupRoutes : public obrix_test::DemoServerTest {
protected:
    // Success is code 1 with the person's code, refusal is code 0 alone. The role type can be
    // varied so that a test can try one that is not a worker's.
    json silentSignIn(const std::string& email, const std::string& password, const std::string& roleType = "2") {
        return call("Login/IniciarSesion", {{"CorreoElect", email}, {"Clave", password}, {"codigoDispositivo", "equipo-1"}, {"tipo_rol", roleType}});
    }
    // Always asks for role type "2", so it cannot be used to test a wrong role.
    json signIn(const std::string& email, const std::string& password) {
        return call("Login/ConsultarLoginVidizuv",
                    {{"user", email}, {"password", password}, {"tipo_rol", "2"}, {"funcionalidad", "1"}, {"codigoDispositivo", "equipo-1"}});
    }
    json record(const std::string& person) { return call("Persona/ConsultarDatosPersona", {{"i_codigo_persona", person}, {"token", " "}}); }
    // Returns the raw result, not parsed JSON, because the older scripts refuse with plain text.
    // The result can be empty if the request failed, so check it before reading the body.
    httplib::Result older(const std::string& script, const std::string& route, const Fields& fields) {
        return postRaw(script, obrix_test::formBody(route, fields));
    }
};

// The version keeps the JSON type the admin gave it. The text "52" and the number 52 are different
// values in these comparisons, so a conversion on the way would fail here.
TEST_F(BackendStartupRoutes, VersionIsANumberUnlessTheAdminSetsAText) {
    EXPECT_EQ(call("Version/ValidarVersion"), json({{"VERSION", 51}}));
    admin("POST", "/admin/version", {{"version", "52"}});
    EXPECT_EQ(call("Version/ValidarVersion"), json({{"VERSION", "52"}}));
    admin("POST", "/admin/version", {{"version", 53}});
    EXPECT_EQ(call("Version/ValidarVersion")["VERSION"], 53);
}

TEST_F(BackendStartupRoutes, SeedAccountsSignInBothWaysAndWrongOnesAreRefusedInEachStyle) {
    // Runs over the seed's own list, so an account added there is tested without a change here.
    // Both sign-ins must give the same person code.
    for (const auto& account : obrix::backend::store::seedAccounts()) {
        EXPECT_EQ(silentSignIn(account.email, account.password), json({{"code", 1}, {"codigo_persona", account.personCode}}));
        EXPECT_EQ(signIn(account.email, account.password), json({{"codigo_persona", account.personCode}}));
    }
    struct Refusal {
        std::string email, password, roleType;
    };
    // Each row is one step away from an account that works, so a refusal can only come from that
    // step.
    const Refusal refusals[] = {
        {"valentina.gomez@correo.example", "valentina2024", "2"},   // case of the password matters
        {"valentina.gomez@correo.example", "", "2"},
        {"nadie@correo.example", "Valentina2024", "2"},
        {" valentina.gomez@correo.example", "Valentina2024", "2"},  // blanks are not trimmed
        {"valentina.gomez@correo.example", "Valentina2024", "1"},   // not the worker role
    };
    for (const auto& r : refusals) {
        // The full reply is compared, so a refusal must not carry a person code or hint at which
        // part was wrong.
        EXPECT_EQ(silentSignIn(r.email, r.password, r.roleType), json({{"code", 0}})) << r.email << "/" << r.password;
        // The wrong-role row is left out here, since signIn sends role type "2" itself and would
        // succeed with the good password.
        if (r.roleType == "2") {
            auto reply = signIn(r.email, r.password);
            // Fatal, because the next line reads the message.
            ASSERT_TRUE(reply.contains("error_message")) << reply;
            EXPECT_TRUE(reply["error_message"].is_string() && !reply["error_message"].get<std::string>().empty());
            EXPECT_FALSE(reply.contains("codigo_persona"));
        }
    }
    // The e-mail, like a real account's, matches whatever its letter case.
    EXPECT_EQ(silentSignIn("Valentina.Gomez@Correo.Example", "Valentina2024")["code"], 1);
}

TEST_F(BackendStartupRoutes, RecoveryCodeSetsANewPasswordOnceAndOnlyWithTheRightCode) {
    // The e-mail is right and the document is not, so one of the two is not enough to start a
    // recovery.
    auto unknown = call("Login/RestaurarClave", {{"user", "valentina.gomez@correo.example"}, {"documento", "999"}, {"tipo_rol", "2"}});
    EXPECT_EQ(unknown["flag"], false);
    EXPECT_TRUE(unknown["error"].is_string());

    auto sent = call("Login/RestaurarClave", {{"user", "valentina.gomez@correo.example"}, {"documento", "1020304050"}, {"tipo_rol", "2"}});
    EXPECT_EQ(sent, json({{"flag", true}, {"I_CODIGO_PERSONA", 101}}));
    // The reply says only that a code was sent. The admin route is how the test gets to see it.
    std::string code = admin("GET", "/admin/recovery-code?persona=101")["codigo"];
    ASSERT_EQ(code.size(), 6u);
    // Picks a guess that surely differs from the real code. A fixed "000000" would be right by
    // chance once the code happened to be that.
    std::string wrong = code == "000000" ? "111111" : "000000";

    // Encodes with "+" and "/": the new password must come through the raw body unchanged.
    const std::string newPassword = "clave~~~???";
    auto change = [&](const std::string& password, const std::string& typed) {
        return call("Login/UpdateClaveCambio", {{"codigoPersona", "101"}, {"password", password}, {"IMEI", "equipo-1"}, {"codigoValidacion", typed}});
    };
    // A single wrong guess must leave the code usable, as the change further down still depends on
    // it.
    auto refusedWrong = change(newPassword, wrong);
    EXPECT_EQ(refusedWrong["flag"], false);
    EXPECT_TRUE(refusedWrong["error"].is_string());
    // Sent with the right code, so length is the only fault. Counted in bytes it would be 12 and
    // pass the minimum of 7; counted in characters it is 6 and fails. The refusal must not use up
    // the code either.
    auto refusedShort = change("áéíóúñ", code);  // six characters, twelve bytes
    EXPECT_EQ(refusedShort["flag"], false);
    EXPECT_EQ(refusedShort["error"], "La clave debe tener mínimo 7 caracteres.");

    EXPECT_EQ(change(newPassword, code), json({{"flag", true}}));
    // The new password works and the old one no longer does, so the change replaced it and did not
    // add a second one.
    EXPECT_EQ(silentSignIn("valentina.gomez@correo.example", newPassword)["code"], 1);
    EXPECT_EQ(silentSignIn("valentina.gomez@correo.example", "Valentina2024")["code"], 0);
    // The new password is long enough, so only the spent code can be the reason for the refusal.
    EXPECT_EQ(change("otraClave123", code)["flag"], false) << "a code serves once";
}

TEST_F(BackendStartupRoutes, RecoveryCodeDiesAfterFiveWrongGuesses) {
    call("Login/RestaurarClave", {{"user", "camila.rodriguez@correo.example"}, {"documento", "1012345678"}, {"tipo_rol", "2"}});
    std::string code = admin("GET", "/admin/recovery-code?persona=103")["codigo"];
    std::string wrong = code == "000000" ? "111111" : "000000";
    // The password is long enough to be accepted, so the code decides every reply. It stands last,
    // at index 3, where it is replaced after the wrong guesses.
    Fields fields = {{"codigoPersona", "103"}, {"password", "nuevaClave1"}, {"IMEI", "x"}, {"codigoValidacion", wrong}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(call("Login/UpdateClaveCambio", fields)["flag"], false);
    fields[3].second = code;
    // The right code comes sixth and is refused, which shows that the wrong guesses were counted
    // on the server and cancelled it.
    EXPECT_EQ(call("Login/UpdateClaveCambio", fields)["flag"], false);
}

TEST_F(BackendStartupRoutes, CompleteRecordCarriesEveryFieldInItsForm) {
    auto r = record("101");
    // These must be JSON strings even where they hold digits, such as the parts of the birth date
    // or TERMINOS. The list after it must be JSON numbers. Moving a key from one to the other
    // changes the reply's contract.
    const char* texts[] = {"C_NOMBRES_TRAB", "C_APELLIDOS_TRAB", "C_TELEFONO", "C_DIA_NAC", "C_MES_NAC", "C_YEAR_NAC",
                           "MENSAJE_UBICACION", "PERFIL_OBX", "C_ESTADO_ACT", "C_ESTADO", "SEGUNDO_NOMBRE", "SEGUNDO_APELLIDO",
                           "C_DIRECCION", "C_DIRECCION_ALT", "C_CORREO_ELEC", "C_IDENTIFICACION", "C_LOCACION", "C_BARRIO",
                           "C_LOCACION_FREC", "C_BARRIO_FREC", "TERMINOS", "TITULO_BANNER", "SUB_BANNER"};
    const char* numbers[] = {"I_COD_PERSONA", "I_CODIGO_ROL", "I_CALIFICACION", "D_VALOR", "I_CIUDAD", "I_LOCACION_BARRIO",
                             "I_LOCACION_LOCALIDAD_FREC", "I_LOCACION_BARRIO_FREC", "COUNT_FOTOS", "EDAD", "I_TIPO_IDEN",
                             "DOCUMENTO_SALUD", "DOCUMENTO_RUT"};
    // The key is looked for first because reading a missing key with [] on a non-const JSON object
    // would add it as null.
    for (const char* key : texts) EXPECT_TRUE(r.contains(key) && r[key].is_string()) << key;
    for (const char* key : numbers) EXPECT_TRUE(r.contains(key) && r[key].is_number()) << key;
    EXPECT_EQ(r["I_COD_PERSONA"], 101);
    EXPECT_EQ(r["I_CODIGO_ROL"], 201);
    EXPECT_EQ(r["D_VALOR"], 12000);
    EXPECT_EQ(r["TERMINOS"], "1");
    EXPECT_EQ(r["COUNT_FOTOS"], 2);
    EXPECT_EQ(r["BLOQUE_HABILIDADES"], json({{"CANTIDAD_HABILIDADES", 3}}));
    // Paths and names are parallel lists, so a length mismatch would pair a file with the wrong
    // name.
    for (const char* block : {"BLOQUE_DOCUMENTOS", "BLOQUE_DOCUMENTOS_LABORALES"}) {
        ASSERT_TRUE(r[block]["RUTA_ARCHIVO"].is_array()) << block;
        EXPECT_EQ(r[block]["RUTA_ARCHIVO"].size(), r[block]["NOMBRE_ARCHIVO"].size()) << block;
    }
    const auto& places = r["UBICACION_PERSONA"];
    // Each location is one position across all seven columns, so two locations mean two entries in
    // each of them.
    for (const char* column : {"LATITUD", "LONGITUD", "DIRECCION", "NOMBRE_SEDE", "CIUDAD", "LOCALIDAD", "TIPO"}) {
        ASSERT_TRUE(places[column].is_array()) << column;
        EXPECT_EQ(places[column].size(), 2u) << column;
    }
    EXPECT_EQ(places["TIPO"][0], 3) << "the home location comes first";
    // For a worker who is not on shift these keys are left out altogether, not sent as null or 0.
    // Worker 104 below shows them present.
    EXPECT_FALSE(r.contains("CODIGO_SERV_DISP"));
    EXPECT_FALSE(r.contains("CODIGO_AREA"));
}

TEST_F(BackendStartupRoutes, SeedWorkersShowEachTestOfTheHome) {
    // A missing birth date is sent as zeros of the usual width, so the three texts keep their form
    // and are never null.
    auto incomplete = record("102");
    EXPECT_EQ(incomplete["C_DIA_NAC"], "00");
    EXPECT_EQ(incomplete["C_MES_NAC"], "00");
    EXPECT_EQ(incomplete["C_YEAR_NAC"], "0000");
    EXPECT_EQ(incomplete["TERMINOS"], "0");
    EXPECT_EQ(incomplete["C_ESTADO"], "PENDIENTE ENTREVISTA");
    EXPECT_NE(incomplete["TITULO_BANNER"], "");

    auto noPlaces = record("103");
    // A worker without locations still gets the block, with empty lists in it, together with a
    // message about it.
    EXPECT_TRUE(noPlaces["UBICACION_PERSONA"]["LONGITUD"].empty());
    EXPECT_NE(noPlaces["MENSAJE_UBICACION"], "");
    EXPECT_EQ(noPlaces["D_VALOR"], 0);
    EXPECT_EQ(noPlaces["C_ESTADO"], "I");

    auto onShift = record("104");
    EXPECT_EQ(onShift["CODIGO_SERV_DISP"], 9001);
    EXPECT_EQ(onShift["CODIGO_AREA"], 3);

    // An unknown person gets only an error. An empty record would look like a worker with no data.
    auto missing = record("999");
    EXPECT_TRUE(missing["error"].is_string());
    EXPECT_FALSE(missing.contains("C_NOMBRES_TRAB"));
}

TEST_F(BackendStartupRoutes, AdminStateSwitchChangesStateAndBanner) {
    // The blank banner before the switch proves that the text read later comes from the change of
    // state.
    EXPECT_EQ(record("101")["TITULO_BANNER"], "");
    EXPECT_EQ(admin("POST", "/admin/worker/state", {{"persona", 101}, {"estado", "PENDIENTE ENTREVISTA"}})["ok"], true);
    auto r = record("101");
    EXPECT_EQ(r["C_ESTADO"], "PENDIENTE ENTREVISTA");
    // Compared with worker 102, who is in the same state from the start. The banner thus follows
    // the state, and its wording can change without touching this test.
    EXPECT_EQ(r["TITULO_BANNER"], record("102")["TITULO_BANNER"]);
    // Sent with the plain client so that the status can be read. Admin routes answer an unknown
    // person with 404, unlike the app's routes, which put an error in the reply.
    auto unknown = client->Post("/admin/worker/state", R"({"persona": 999, "estado": "I"})", "application/json");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

TEST_F(BackendStartupRoutes, TermsAcceptanceTurnsTerminosToOne) {
    EXPECT_EQ(call("Persona/AceptarTerminosYCondiciones", {{"codigo_persona", "102"}}), json({{"exito", "Ok"}}));
    EXPECT_EQ(record("102")["TERMINOS"], "1");
    // Only the absence of "Ok" is asked for, so the wording of the refusal is left open.
    EXPECT_NE(call("Persona/AceptarTerminosYCondiciones", {{"codigo_persona", "999"}})["exito"], "Ok");
}

TEST_F(BackendStartupRoutes, GeneralParametersCarryLinksReasonsTextsAndFlags) {
    auto p = call("ParametrosGenerales/ParametrosYAreas");
    // The parameters have no names here: they are known by their position in this list, so
    // inserting one in the middle would shift all that follow.
    const auto& values = p["PARAMETROS"]["VALOR"];
    ASSERT_GE(values.size(), 12u);
    for (std::size_t position : {6u, 12u}) {
        ASSERT_TRUE(values[position - 1].is_string());
        EXPECT_EQ(values[position - 1].get<std::string>().rfind("https://", 0), 0u) << "position " << position;
    }
    for (const char* reasons : {"CANCELACION_OBRIX", "RECHAZO_OBRIX"}) {
        ASSERT_FALSE(p[reasons]["CODIGO"].empty()) << reasons;
        // Codes and descriptions are paired by position, so the two lists must be equally long.
        EXPECT_EQ(p[reasons]["CODIGO"].size(), p[reasons]["DESCRIPCION"].size()) << reasons;
    }
    const auto& notice = p["REGISTRO_OBRIX"];
    EXPECT_TRUE(notice["mensajeRegistro"].is_string());
    ASSERT_FALSE(notice["Mensaje"].empty());
    EXPECT_EQ(notice["Mensaje"].size(), notice["Evento"].size());
    for (const char* terms : {"TYC", "TYC2", "TYC3"}) EXPECT_TRUE(p[terms].is_string() && !p[terms].get<std::string>().empty()) << terms;
    EXPECT_TRUE(p.contains("AREAS"));

    // Checked first because an empty list would let the loop pass without fetching a single flag.
    ASSERT_FALSE(p["IDIOMA"]["I_CODIGO"].empty());
    // The image's name is built from the language code, so a language added to the list needs its
    // picture on the server too.
    for (const auto& code : p["IDIOMA"]["I_CODIGO"]) {
        auto flag = client->Get(path("imagenes/Idiomas/idioma" + std::to_string(code.get<int>()) + ".png").c_str());
        ASSERT_TRUE(flag);
        EXPECT_EQ(flag->status, 200) << code;
        EXPECT_EQ(flag->get_header_value("Content-Type"), "image/png");
        // The eight bytes that open a PNG file. They show that an image came back and not an error
        // page under an image type.
        EXPECT_EQ(flag->body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    }
}

TEST_F(BackendStartupRoutes, EmergencyStateFollowsActivationAndSwitchOff) {
    // Asks for the state of a role code, which is not the person code: worker 101 has role 201.
    auto state = [&](const std::string& role) { return call("ServicioDisponibilidad/ConsultarTurnosActivosYCursoVidizuv", {{"CodRol", role}}); };
    EXPECT_EQ(state("201")["ACTIVO"], 0);
    // Role 205 starts with a booked availability in the seed, while 201 starts with none and is
    // used for the whole cycle below.
    EXPECT_EQ(state("205"), json({{"ACTIVO", 1}, {"CODIGO_DISPONIBILIDAD", 7001}}));
    EXPECT_TRUE(state("999")["error"].is_string());

    // Withdraws an availability. JSON means that it was done, plain text that it was refused.
    auto eliminar = [&](const std::string& code) { return older("selectpersonas.php", "ELIMINAR_HORARIO", {{"codigo_disponibilidad", code}}); };
    auto booked = eliminar("7001");
    ASSERT_TRUE(booked);
    EXPECT_FALSE(obrix_test::isJson(booked->body)) << "a booked availability cannot be withdrawn";

    // A complete request that is accepted as it stands. The bad variants below are copies with one
    // field changed, so it must stay valid for them to prove anything.
    const Fields activation = {{"codigo_vidizuv", "201"},       {"tipo_servicio", "1"},           {"fecha_colocacion", "27-12-2026"},
                               {"hora_colocacion", "9:5:7"},     {"fecha_disponibilidad", "27-12-2026"}, {"hora_disponibilidad", "09:00 AM"},
                               {"cantidad_horas", "2.5"},        {"localidad", "5"},               {"valor_persona", "12000"},
                               {"activacion_notificacion", "1"}, {"c_estado", "A"},                {"zona_horario", "GTM-5"},
                               {"fecha_final_necesidad", "27-12-2026"}, {"hora_final_necesidad", "11:30 AM"}};
    auto added = older("ingresarDatos.php", "INSERT_DISPONIBILIDAD", activation);
    ASSERT_TRUE(added);
    // With false as the last argument a parse failure gives a discarded value instead of throwing,
    // so the test can print the body that came.
    auto addedJson = json::parse(added->body, nullptr, false);
    ASSERT_FALSE(addedJson.is_discarded()) << added->body;
    auto now = state("201");
    EXPECT_EQ(now["ACTIVO"], 1);
    // The code given on creation must be the one the state reports, since it is the key for the
    // withdrawal.
    EXPECT_EQ(now["CODIGO_DISPONIBILIDAD"], addedJson["codigo_disponibilidad"]);

    std::string code = std::to_string(now["CODIGO_DISPONIBILIDAD"].get<int64_t>());
    auto removed = postRaw("selectpersonas.php", "QUERY=ELIMINAR_HORARIO&codigo_disponibilidad=" + code);
    ASSERT_TRUE(removed);
    EXPECT_TRUE(obrix_test::isJson(removed->body)) << removed->body;
    EXPECT_EQ(state("201")["ACTIVO"], 0);
    // A second withdrawal of the same code is refused, so repeating the request is not silently
    // taken as success.
    EXPECT_FALSE(obrix_test::isJson(eliminar(code)->body)) << "already removed";

    struct BadActivation {
        const char* field;
        const char* value;
    };
    // The hours fail once at 11 and once at 2.25, though 2.5 is accepted above. The other two are
    // an unknown role and an empty time.
    for (const auto& bad : {BadActivation{"cantidad_horas", "11"}, BadActivation{"cantidad_horas", "2.25"},
                            BadActivation{"codigo_vidizuv", "999"}, BadActivation{"hora_disponibilidad", ""}}) {
        // A fresh copy each round, so that one bad value does not carry over into the next case.
        Fields fields = activation;
        for (auto& [name, value] : fields) {
            if (name == bad.field) value = bad.value;
        }
        auto refused = older("ingresarDatos.php", "INSERT_DISPONIBILIDAD", fields);
        ASSERT_TRUE(refused);
        EXPECT_FALSE(obrix_test::isJson(refused->body)) << bad.field << "=" << bad.value;
    }
    // The refusals must also have left nothing behind. A row stored before its fields were checked
    // would show up here.
    EXPECT_EQ(state("201")["ACTIVO"], 0);
}

TEST_F(BackendStartupRoutes, NotificationsComeAsCountAndFourAlignedLists) {
    auto n = call("Notificaciones/ConsultaNotificaciones", {{"CodigoPersona", "101"}});
    EXPECT_EQ(n["tam"], 5);
    // Text, code, date and time of one notification share a position, and tam gives the common
    // length.
    for (const char* column : {"C_NOTIFIC", "I_COD_NOTIFIC", "D_FEC_NOTIF", "D_HOR_NOTIF"}) EXPECT_EQ(n[column].size(), 5u) << column;
    // The dates are compared as text, which agrees with time only while their text sorts in date
    // order. Equal dates are allowed.
    EXPECT_GE(n["D_FEC_NOTIF"][0].get<std::string>(), n["D_FEC_NOTIF"][4].get<std::string>()) << "newest first";
    bool longText = false;
    for (const auto& text : n["C_NOTIFIC"]) longText = longText || text.get<std::string>().size() > 100;
    EXPECT_TRUE(longText) << "the seed has a text longer than the list's 100-byte cut";

    // No notifications is a normal reply with tam 0; an unknown person is an error. The two must
    // stay distinct.
    EXPECT_EQ(call("Notificaciones/ConsultaNotificaciones", {{"CodigoPersona", "103"}})["tam"], 0);
    EXPECT_TRUE(call("Notificaciones/ConsultaNotificaciones", {{"CodigoPersona", "999"}})["error"].is_string());
}

TEST_F(BackendStartupRoutes, HoursWorkedComeWithTamOnlyWhenThereAreFinishedShifts) {
    auto hours = postJson("index.php", obrix_test::formBody("ConsultarHistorialServiciosPersona", {{"codigo_rol", "201"}}));
    // Three finished shifts give both counters the same value, and their hours add up to 18.5.
    EXPECT_EQ(hours["tam"], 3);
    EXPECT_EQ(hours["coin"], 3);
    double total = 0;
    for (const auto& h : hours["Horas_totales"]) total += h.get<double>();
    EXPECT_DOUBLE_EQ(total, 18.5);

    auto none = postJson("index.php", obrix_test::formBody("ConsultarHistorialServiciosPersona", {{"codigo_rol", "203"}}));
    // Without finished shifts tam is missing, not 0, while coin is still sent as 0. Code that
    // reads the reply must look for tam first.
    EXPECT_FALSE(none.contains("tam"));
    EXPECT_EQ(none["coin"], 0);
}

TEST_F(BackendStartupRoutes, SignOutRecordIsJsonWhenCompleteAndTextOtherwise) {
    // The unpadded date and time and the all-zero start are accepted as they are.
    const Fields record = {{"fecha_ingreso", "00-00-0000"}, {"hora_ingreso", "00:00:00"}, {"codigo_administrador", "201"},
                           {"fecha_final", "5-3-2024"},     {"hora_final", "9:5:7"},     {"imei", "equipo-1"},
                           {"funcionalidad", "4"},          {"zona_horario", "GMT-5"}};
    auto accepted = older("ingresarDatos.php", "INSERT_SESION", record);
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(obrix_test::isJson(accepted->body)) << accepted->body;

    Fields unknownRole = record;
    // Index 2 is codigo_administrador, so the order of the record above matters. Taking its first
    // three fields leaves out the end date and all after it.
    unknownRole[2].second = "999";
    Fields missing(record.begin(), record.begin() + 3);
    for (const auto& fields : {unknownRole, missing}) {
        auto refused = older("ingresarDatos.php", "INSERT_SESION", fields);
        ASSERT_TRUE(refused);
        // The refusal is still status 200. Only the body, which is not JSON, tells it from
        // success.
        EXPECT_EQ(refused->status, 200);
        EXPECT_FALSE(obrix_test::isJson(refused->body)) << refused->body;
    }
}

TEST_F(BackendStartupRoutes, OlderStubsAnswerJsonWhenTheirFieldsCameAndChangeNothing) {
    struct Stub {
        const char* script;
        const char* route;
        Fields fields;
    };
    // One row for each stub, with the fields it asks for. The first has no route name, as its
    // script does a single thing. The Base64 in the password fields is "clave1", which must not
    // become anyone's password.
    const Stub stubs[] = {
        {"send_notification.php", "", {{"token", "abc"}, {"mensaje_vidizuv", "El negocio Café Laureles quiere prolongar tu servicio,¡Revisalo!"}}},
        {"obrix_base_datos/proceso_turno.php", "UPDATE_ESTADO_SERVICIO", {{"c_estado", "Prolongar servicio"}, {"codigo_servicio_disponibilidad", "9001"}}},
        {"updatedatos.php", "UPDATE_DATOS", {{"correo", "x@correo.example"}, {"respuesta_desplegable", "1"}, {"numero_documento", "1"}, {"contrasena", "Y2xhdmUx"}, {"codigo_persona", "101"}}},
        {"ingresarDatos.php", "INSERT_CLAVE", {{"codigo_rol", "201"}, {"contrasena", "Y2xhdmUx"}, {"fecha_inicial", "5-3-2019"}, {"fecha_final", "5-3-2019"}, {"zona_horario", "GTM-5"}}},
        {"selectpersonas.php", "UPDATE_CONTRASENA", {{"contrasena", "Y2xhdmUx"}, {"terminosycondiciones", "1"}, {"codigo_persona", "101"}, {"codigo_recuperacion", "123456"}}},
        {"selectnegocios.php", "VERIFICAR", {{"field_correo", "valentina.gomez@correo.example"}, {"field_documento", "1020304050"}}},
    };
    for (const auto& stub : stubs) {
        auto answered = older(stub.script, stub.route, stub.fields);
        ASSERT_TRUE(answered) << stub.script;
        EXPECT_TRUE(obrix_test::isJson(answered->body)) << stub.script << " " << answered->body;
        // The same call with no fields at all must be refused, so JSON above means that the fields
        // were looked at.
        auto refused = older(stub.script, stub.route, {});
        ASSERT_TRUE(refused);
        EXPECT_FALSE(obrix_test::isJson(refused->body)) << stub.script << " without fields";
    }
    // Index 5 is the last row, so new rows would have to go after it. This stub looks up a real
    // account and answers with lists of one code each.
    auto verified = json::parse(older("selectnegocios.php", "VERIFICAR", stubs[5].fields)->body);
    EXPECT_EQ(verified, json({{"I_CODIGO", {101}}, {"I_CODIGO_ROL", {201}}}));
    // Several stubs were sent a new password or e-mail for person 101. The old sign-in and the old
    // e-mail show that none of it was stored.
    EXPECT_EQ(silentSignIn("valentina.gomez@correo.example", "Valentina2024")["code"], 1) << "no password was changed";
    EXPECT_EQ(record("101")["C_CORREO_ELEC"], "valentina.gomez@correo.example");
}

TEST_F(BackendStartupRoutes, DataSurvivesARestartOnTheSameFolder) {
    call("Persona/AceptarTerminosYCondiciones", {{"codigo_persona", "102"}});
    // The client goes first, so no open connection is left when the server stops. The new server
    // gets the same options and so the same folder.
    client.reset();
    server->stop();
    server = std::make_unique<obrix::backend::Server>(options);
    ASSERT_TRUE(server->start()) << server->lastError();
    // A new client is needed because the restarted server may listen on another port.
    client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    EXPECT_EQ(record("102")["TERMINOS"], "1");
    // The reset brings back the seed's value while the server runs, so the acceptance kept over
    // the restart is gone again.
    EXPECT_EQ(admin("POST", "/admin/reset")["ok"], true);
    EXPECT_EQ(record("102")["TERMINOS"], "0");
}

}  // namespace
