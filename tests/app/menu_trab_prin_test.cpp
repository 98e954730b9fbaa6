// The signed-in worker and the worker record: where the person code and the record come from,
// the record's three tests, the cached row and the photo refresh.
#include <gtest/gtest.h>

#include <map>

#include "Vista/icono_carga.h"
#include "filesqlite/filesqlite.h"
#include "menu_trab_prin/controles.h"
#include "motor/codec/base64.h"
#include "motor/engine.h"
#include "motor/push/push.h"
#include "Vista/pantalla.h"
#include "pantalla_provisional.h"
#include "tests/app/menu_trab_prin_support.h"

using motor::Json;
using motor::clock::advance;
using motor::net::FakeAnswer;

namespace {

const std::string kIncompleto = "Tu registro quedó incompleto. Por favor, termínalo antes de continuar";
const std::string kSinUbicaciones = "Registra tus ubicaciones para recibir turnos cerca de ti";

// The profile's screens are in the app: the controls that led to their stand-ins open them.
bool provisionalEs(const std::string& nombre) {
    static const std::map<std::string, std::string> reales = {
        {"Perfil", "fichaPerfil"}, {"Información identidad", "actualizar_datos"}, {"Ubicaciones", "actualizar_ubicacion"}};
    if (auto real = reales.find(nombre); real != reales.end()) return pantalla::abierta(real->second);
    return pantalla::abierta("pantalla_provisional") && pantalla_provisional::nombreActual() == nombre;
}

class InicioRegistro : public obrix_test::HomeTest {};

// Each record from the server goes through the tests in order; at most one alert shows, the home
// is filled behind it, and its button leaves for the editor that completes what is missing.
TEST_F(InicioRegistro, TheThreeTestsOfARecordFromTheServer) {
    struct Case {
        const char* nombre;
        std::function<void(Json&)> cambiar;
        std::string alerta;     // "" for none
        std::string editor;     // the stand-in "Aceptar" opens
        std::string lineaNombre;
    };
    const std::vector<Case> cases = {
        {"complete", [](Json&) {}, "", "", "Valentina Gómez"},
        {"empty names", [](Json& r) { r["C_NOMBRES_TRAB"] = ""; r["C_APELLIDOS_TRAB"] = ""; }, kIncompleto,
         "Información identidad", " "},
        {"no first name", [](Json& r) { r.erase("C_NOMBRES_TRAB"); }, kIncompleto, "Información identidad", " Gómez"},
        {"null surname", [](Json& r) { r["C_APELLIDOS_TRAB"] = nullptr; }, kIncompleto, "Información identidad",
         "Valentina "},
        {"empty phone", [](Json& r) { r["C_TELEFONO"] = ""; }, kIncompleto, "Información identidad", "Valentina Gómez"},
        {"day 00", [](Json& r) { r["C_DIA_NAC"] = "00"; }, kIncompleto, "Información identidad", "Valentina Gómez"},
        {"day \"0\"", [](Json& r) { r["C_DIA_NAC"] = "0"; }, kIncompleto, "Información identidad", "Valentina Gómez"},
        {"day number 0", [](Json& r) { r["C_DIA_NAC"] = 0; }, kIncompleto, "Información identidad", "Valentina Gómez"},
        {"month 00", [](Json& r) { r["C_MES_NAC"] = "00"; }, kIncompleto, "Información identidad", "Valentina Gómez"},
        {"month number 0", [](Json& r) { r["C_MES_NAC"] = 0; }, kIncompleto, "Información identidad", "Valentina Gómez"},
        {"year 0000", [](Json& r) { r["C_YEAR_NAC"] = "0000"; }, kIncompleto, "Información identidad",
         "Valentina Gómez"},
        {"year \"0\"", [](Json& r) { r["C_YEAR_NAC"] = "0"; }, kIncompleto, "Información identidad", "Valentina Gómez"},
        {"birth date absent", [](Json& r) { r.erase("C_DIA_NAC"); r.erase("C_MES_NAC"); r.erase("C_YEAR_NAC"); }, "", "",
         "Valentina Gómez"},
        {"no locations", [](Json& r) { r.erase("UBICACION_PERSONA"); }, kSinUbicaciones, "Ubicaciones",
         "Valentina Gómez"},
        {"one location", [](Json& r) { r["UBICACION_PERSONA"]["LONGITUD"] = Json::array({-74.05}); }, kSinUbicaciones,
         "Ubicaciones", "Valentina Gómez"},
        {"locations not a block", [](Json& r) { r["UBICACION_PERSONA"] = "ninguna"; }, kSinUbicaciones, "Ubicaciones",
         "Valentina Gómez"},
        {"both missing", [](Json& r) { r["C_MES_NAC"] = "00"; r.erase("UBICACION_PERSONA"); }, kIncompleto,
         "Información identidad", "Valentina Gómez"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nombre);
        perfilDeDispositivo("phone");
        Json r = obrix_test::registroCompleto();
        c.cambiar(r);
        responder(r);
        abrirInicio();

        EXPECT_FALSE(icono::cargaVisible());
        EXPECT_EQ(menu_trab_prin::controles().nombre.text(), c.lineaNombre);
        EXPECT_EQ(menu_trab_prin::controles().precio.text(), "$18,000");
        EXPECT_TRUE(menu_trab_prin::controles().btn_menu.enabled());
        EXPECT_EQ(menu_trab_prin::numero_ingreso, 1);
        if (c.alerta.empty()) {
            EXPECT_TRUE(obrix_test::mensajesDeAlerta().empty());
            continue;
        }
        ASSERT_EQ(obrix_test::mensajesDeAlerta(), std::vector<std::string>{c.alerta});
        EXPECT_EQ(motor::native::pendingAlerts()[0].buttons, std::vector<std::string>{"Aceptar"});
        ASSERT_TRUE(motor::native::pressAlertButton("Aceptar"));
        EXPECT_TRUE(provisionalEs(c.editor));
        EXPECT_FALSE(menu_trab_prin::inicioDibujado());
        EXPECT_NE(menu_trab_prin::pantalla, "menu_trab_prin");

        // Back on the home, it is filled from the row and asks nothing: no alert until the next load.
        // (The editors lead back through the profile hub, whose back arrow draws the home.)
        motor::clock::advance(10);
        fake.clearRecord();
        pantalla::cerrarTodas();
        menu_trab_prin::main();
        EXPECT_TRUE(menu_trab_prin::inicioDibujado());
        EXPECT_EQ(pedidosDeRegistro(), 0u);
        EXPECT_TRUE(obrix_test::mensajesDeAlerta().empty());
    }
}

// A shift in progress opens its detail at once, but only while the home is the screen shown; a
// reply that finds the home left keeps the record and shows nothing.
TEST_F(InicioRegistro, AShiftInProgressOpensTheDetailOnlyFromTheHome) {
    for (const bool sigueEnInicio : {true, false}) {
        SCOPED_TRACE(sigueEnInicio ? "home shown" : "home left");
        perfilDeDispositivo("phone");
        Json r = obrix_test::registroCompleto();
        r["CODIGO_SERV_DISP"] = 9001;
        r["CODIGO_AREA"] = 3;
        r["C_TELEFONO"] = "";  // its alert belongs to the home as well
        fake.answer("Persona/ConsultarDatosPersona", FakeAnswer::json(motor::codec::encodeJson(r)).after(50));
        fake.answer("ServicioDisponibilidad/ConsultarTurnoDetalle", FakeAnswer::json("{}"));
        menu_trab_prin::main();
        advance(0);
        if (!sigueEnInicio) {
            // Another screen took over while the request was under way.
            menu_trab_prin::pantalla = "notificaciones";
            menu_trab_prin::destroyInterface();
            pantalla_provisional::main("Notificaciones");
        }
        advance(50);
        // The detail of that shift is asked for, the home its back target.
        const auto detalle = fake.requestsTo("ServicioDisponibilidad/ConsultarTurnoDetalle");
        EXPECT_EQ(detalle.size(), sigueEnInicio ? 1u : 0u);
        EXPECT_EQ(menu_trab_prin::pantalla, sigueEnInicio ? "fichaDetalleTurno" : "notificaciones");
        EXPECT_EQ(provisionalEs("Notificaciones"), !sigueEnInicio);
        EXPECT_EQ(obrix_test::mensajesDeAlerta().size(), sigueEnInicio ? 1u : 0u);
        EXPECT_FALSE(menu_trab_prin::inicioDibujado());
        EXPECT_EQ(menu_trab_prin::numero_ingreso, 1);
        ASSERT_EQ(filesqlite::Ver_Datos_Persona().size(), 1u);
        EXPECT_EQ(menu_trab_prin::returncodigo_rol(), "201");
        obrix_test::cerrarAlertas();
        if (!sigueEnInicio) continue;

        // The detail's back arrow draws the home from the row, with no new request.
        fake.clearRecord();
        obrix_test::tocar(obrix_test::conId(motor::display::stage(), "volver"));
        EXPECT_TRUE(menu_trab_prin::inicioDibujado());
        EXPECT_EQ(menu_trab_prin::pantalla, "menu_trab_prin");
        EXPECT_EQ(pedidosDeRegistro(), 0u);
        EXPECT_EQ(menu_trab_prin::controles().nombre.text(), "Valentina Gómez");
    }
}

// The record comes from the server on the first drawing of a run, when no row is kept, and after
// something set the reload mark to 0; otherwise from the row.
TEST_F(InicioRegistro, ServerOrLocalCopy) {
    struct Case {
        const char* nombre;
        bool filaGuardada;
        int numeroIngreso;
        bool pideAlServidor;
    };
    const std::vector<Case> cases = {
        {"first drawing of the run, row kept", true, 0, true},
        {"no row", false, 1, true},
        {"row kept, record received", true, 1, false},
        {"neither", false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nombre);
        filesqlite::Eliminar_Datos_persona();
        if (c.filaGuardada)
            filesqlite::Insertar_Valores_Persona({.CODIGO_PERSONA = "101", .CODIGO_ROL = "201", .ESTADO = "A",
                                                  .PRIMER_NOMBRE = "Vale", .PRIMER_APELLIDO = "Local",
                                                  .CALIFICACION = "2", .PRECIO_HORA = "25000", .AREA_D = "Barista"});
        menu_trab_prin::numero_ingreso = c.numeroIngreso;
        Json r = obrix_test::registroCompleto();
        responder(r);
        fake.clearRecord();
        abrirInicio();
        EXPECT_EQ(pedidosDeRegistro(), c.pideAlServidor ? 1u : 0u);
        const auto& c0 = menu_trab_prin::controles();
        EXPECT_EQ(c0.nombre.text(), c.pideAlServidor ? "Valentina Gómez" : "Vale Local");
        EXPECT_EQ(c0.area.text(), c.pideAlServidor ? "Mesera" : "Barista");
        EXPECT_EQ(c0.precio.text(), c.pideAlServidor ? "$18,000" : "$25,000");
        EXPECT_TRUE(c0.btn_menu.enabled());
        EXPECT_EQ(menu_trab_prin::numero_ingreso, 1);
        obrix_test::cerrarAlertas();
    }
}

// Failures leave the home drawn without the worker, its menu button disabled and the reload mark
// at 0, so the next drawing tries again.
TEST_F(InicioRegistro, FailedLoadsLeaveTheHomeWithoutTheWorker) {
    struct Case {
        const char* nombre;
        bool alcanzable;
        FakeAnswer respuesta;
        std::vector<std::string> alertas;
    };
    const std::vector<Case> cases = {
        {"offline", false, FakeAnswer::json("{}"),
         {"No se ha podido cargar los datos, revisa tu conexión a internet"}},
        {"transport error", true, FakeAnswer::transportError(), {"Algo ha salido mal, no se ha podido cargar los datos"}},
        {"not JSON", true, FakeAnswer::text("<html>error</html>"), {}},
        // Replies that hold none of the record's keys are no record: the request failed.
        {"a list, not a record", true, FakeAnswer::json("[1, 2]"), {"Algo ha salido mal, no se ha podido cargar los datos"}},
        {"an empty object", true, FakeAnswer::json("{}"), {"Algo ha salido mal, no se ha podido cargar los datos"}},
        {"the server's refusal", true, FakeAnswer::json(R"({"error":"No existe la persona"})"),
         {"Algo ha salido mal, no se ha podido cargar los datos"}},
        {"a server error with a JSON body", true, FakeAnswer::httpError(500, R"({"message":"Internal"})"),
         {"Algo ha salido mal, no se ha podido cargar los datos"}},
        {"every key null", true, FakeAnswer::json(R"({"C_NOMBRES_TRAB":null,"I_COD_PERSONA":null})"),
         {"Algo ha salido mal, no se ha podido cargar los datos"}},
        {"keys of kinds nothing reads", true,
         FakeAnswer::json(R"({"C_NOMBRES_TRAB":[1],"I_COD_PERSONA":true,"UBICACION_PERSONA":"x"})"),
         {"Algo ha salido mal, no se ha podido cargar los datos"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nombre);
        perfilDeDispositivo("phone");
        fake.setReachable(c.alcanzable);
        fake.answer("Persona/ConsultarDatosPersona", c.respuesta);
        fake.clearRecord();
        abrirInicio();
        EXPECT_EQ(obrix_test::mensajesDeAlerta(), c.alertas);
        if (!c.alcanzable) {
            EXPECT_EQ(pedidosDeRegistro(), 0u);
        }
        EXPECT_FALSE(icono::cargaVisible());
        EXPECT_FALSE(menu_trab_prin::controles().btn_menu.enabled());
        EXPECT_EQ(menu_trab_prin::controles().nombre.text(), "");
        EXPECT_EQ(menu_trab_prin::controles().precio.text(), "$0");
        EXPECT_EQ(menu_trab_prin::numero_ingreso, 0);
    }
}

// The request names the worker by the code its source gives, with the device's push token.
TEST_F(InicioRegistro, TheRequestCarriesThePersonCodeOfItsSourceAndTheToken) {
    struct Case {
        const char* nombre;
        int salida;
        std::optional<std::string> codigoDelInicio;
        bool registradoParaPush;
        std::string codigoEnviado;
    };
    const std::vector<Case> cases = {
        {"signed in, home holds none", 1, std::nullopt, false, "101"},
        {"signed in, home's own", 1, "57", true, "57"},
        {"signed up", 2, "58", false, "58"},
        // No silent sign-in ran in this process: its code is empty and replaces the home's, and a
        // request without a person code is never sent.
        {"silent sign-in", 0, "57", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nombre);
        perfilDeDispositivo("phone");
        motor::push::reset();
        if (c.registradoParaPush) {
            motor::push::registerForPush();
            for (int i = 0; i < 100 && !motor::push::deviceToken(); ++i) motor::processEvents();
            ASSERT_TRUE(motor::push::deviceToken());
        }
        const std::string tokenEnviado = c.registradoParaPush ? *motor::push::deviceToken() : " ";
        menu_trab::salida = c.salida;
        menu_trab_prin::codigo_persona = c.codigoDelInicio;
        fake.answer("Persona/ConsultarDatosPersona", FakeAnswer::never());
        fake.clearRecord();
        abrirInicio();
        if (c.codigoEnviado.empty()) {
            EXPECT_EQ(pedidosDeRegistro(), 0u);
            EXPECT_FALSE(icono::cargaVisible());
            EXPECT_EQ(obrix_test::mensajesDeAlerta(), std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(pedidosDeRegistro(), 1u);
        const auto sent = fake.requestsTo("Persona/ConsultarDatosPersona")[0];
        EXPECT_EQ(sent.body, "QUERY=Persona/ConsultarDatosPersona&i_codigo_persona=" +
                                 motor::codec::base64Encode(c.codigoEnviado) +
                                 "&token=" + motor::codec::base64Encode(tokenEnviado));
        EXPECT_EQ(menu_trab_prin::token, tokenEnviado);
        EXPECT_TRUE(icono::cargaVisible());
    }
    motor::push::reset();
}

// The record's values reach the fields and accessors other screens read, and the local row holds
// exactly its 23 columns, values bound as they came (absent ones as "").
TEST_F(InicioRegistro, RecordValuesReachTheFieldsAndTheCachedRow) {
    Json r = obrix_test::registroCompleto();
    r["C_NOMBRES_TRAB"] = "O'Brien\"; DROP TABLE DATOS_PERSONA; --";
    r.erase("C_DIRECCION_ALT");
    r.erase("C_BARRIO_FREC");
    responder(r);
    abrirInicio();

    namespace m = menu_trab_prin;
    EXPECT_EQ(m::returncodigo(), "101");
    EXPECT_EQ(m::returncodigo_rol(), "201");
    EXPECT_EQ(m::retunrvalorpersona(), "18000");
    EXPECT_FALSE(m::returninicial());
    EXPECT_EQ(m::returnnombre_persona(), "O'Brien\"; DROP TABLE DATOS_PERSONA; -- Gómez");
    EXPECT_EQ(m::TextPerfilObx, "Mesera con cinco años de experiencia");
    EXPECT_EQ(m::edadPersona, "30");
    EXPECT_EQ(m::conteoAlbum, 2);
    EXPECT_EQ(m::bloqueHabilidad.at("CANTIDAD_HABILIDADES"), 3);
    EXPECT_EQ(m::bloqueDocumento.at("NOMBRE_ARCHIVO").at(0), "RUT");
    EXPECT_EQ(m::UbicacionPersona.at("TIPO").size(), 2u);
    EXPECT_EQ(m::perfil.TERMINOS, "1");

    const auto filas = filesqlite::Ver_Datos_Persona();
    ASSERT_EQ(filas.size(), 1u);
    const std::map<std::string, std::string> esperado = {
        {"CODIGO_PERSONA", "101"}, {"CODIGO_ROL", "201"}, {"ESTADO", "A"},
        {"PRIMER_NOMBRE", "O'Brien\"; DROP TABLE DATOS_PERSONA; --"}, {"SEGUNDO_NOMBRE", "María"},
        {"PRIMER_APELLIDO", "Gómez"}, {"SEGUNDO_APELLIDO", "Ríos"},
        {"CORREO_ELECTRONICO", "valentina.gomez@correo.example"}, {"DIRECCION", "Calle 72 # 10-34"},
        {"TELEFONO", "3001234567"}, {"CALIFICACION", "4"}, {"PRECIO_HORA", "18000"}, {"AREA_D", "Mesera"},
        {"DOCUMENTO", "1020304050"}, {"DIRECCION_ALT", ""}, {"I_LOCA", "11"}, {"C_LOCA", "Bogotá"},
        {"I_BARRIO", "5"}, {"C_BARRIO", "Chapinero"}, {"I_LOCA_FREC", "12"}, {"C_LOCA_FREC", "Bogotá"},
        {"I_BARRIO_FREC", "6"}, {"C_BARRIO_FREC", ""},
    };
    EXPECT_EQ(filas[0].columnas, esperado);
}

// A record without its codes keeps the worker signed in as before.
TEST_F(InicioRegistro, ARecordWithoutCodesKeepsTheSignedInWorker) {
    menu_trab_prin::codigo_persona = "101";
    menu_trab_prin::codigo_rol_persona = "201";
    Json r = obrix_test::registroCompleto();
    r.erase("I_COD_PERSONA");
    r.erase("I_CODIGO_ROL");
    responder(r);
    abrirInicio();
    EXPECT_EQ(menu_trab_prin::returncodigo(), "101");
    EXPECT_EQ(menu_trab_prin::returncodigo_rol(), "201");
}

// A reply fills the home as currently drawn: drawn again while the request was under way (a push
// notification), the newer drawing gets the worker and the removed one stays as it was.
TEST_F(InicioRegistro, AReplyFillsTheHomeAsCurrentlyDrawn) {
    fake.answer("Persona/ConsultarDatosPersona",
                FakeAnswer::json(motor::codec::encodeJson(obrix_test::registroCompleto())).after(100));
    menu_trab_prin::main();
    advance(0);
    const motor::Object primero = menu_trab_prin::controles().nombre;
    menu_trab_prin::destroyInterface();
    menu_trab_prin::main();
    advance(100);
    EXPECT_FALSE(primero.alive());
    EXPECT_EQ(primero.text(), "");
    EXPECT_EQ(menu_trab_prin::controles().nombre.text(), "Valentina Gómez");
    EXPECT_EQ(menu_trab_prin::controles().estrellas.numChildren(), 5);
    EXPECT_EQ(pedidosDeRegistro(), 2u);
    EXPECT_FALSE(icono::cargaVisible());
}

// The photo is downloaded on the first drawing of a run and again only after the mark is set
// again (sign-out); a code that is not plain digits never reaches a path.
TEST_F(InicioRegistro, ThePhotoIsDownloadedWhenTheMarkAsksForIt) {
    struct Paso {
        const char* nombre;
        bool marcar;  // sign-out sets the mark before this drawing
        std::string codigo;
        size_t descargas;
    };
    const std::vector<Paso> pasos = {
        {"first drawing", false, "101", 1},
        {"second drawing", false, "101", 0},
        {"after sign-out", true, "102", 1},
        {"next drawing", false, "102", 0},
        {"a code that is not digits", true, "../101", 0},
    };
    fake.answer("Persona/ConsultarDatosPersona", FakeAnswer::never());
    for (const auto& p : pasos) {
        SCOPED_TRACE(p.nombre);
        if (p.marcar) ingresar_trabajador::ingreso = 1;
        menu_trab_prin::codigo_persona = p.codigo;
        fake.clearRecord();
        abrirInicio();
        EXPECT_EQ(descargasDeFoto(), p.descargas);
        if (p.descargas) {
            EXPECT_NE(fake.requests()[0].url.find("/Archivos/Obrix/Foto/Foto" + p.codigo + ".jpg"), std::string::npos);
        }
        EXPECT_EQ(ingresar_trabajador::ingreso, 0);
        icono::PantallaCarga(false);
    }
}

}  // namespace
