#pragma once
// Shared pieces of the home's tests: a fresh run of the home's state, a complete worker record,
// and finding and tapping what the home drew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fontsize.h"
#include "ingresar_trabajador.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/codec/json.h"
#include "motor/device/system.h"
#include "motor/files/paths.h"
#include "motor/native/alert.h"
#include "motor/net/fake_transport.h"
#include "motor/scene/display.h"
#include "motor/secure/secure_store.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/environment.h"

namespace obrix_test {

// The home's fields as they are when the app starts.
inline void estadoDeArranque() {
    menu_trab_prin::codigo_persona.reset();
    ::codigo_persona = "101";
    menu_trab_prin::codigo_rol_persona.clear();
    menu_trab_prin::numero_ingreso = 0;
    menu_trab_prin::pantalla.clear();
    menu_trab_prin::registro = 0;
    menu_trab_prin::token = " ";
    menu_trab_prin::perfil = menu_trab_prin::Perfil{};
    menu_trab_prin::valor_hora.clear();
    menu_trab_prin::TituloBanner.clear();
    menu_trab_prin::SubBanner.clear();
    menu_trab_prin::inicial = false;
    menu_trab_prin::DatosRegistroObrix.reset();
    menu_trab_prin::linkEntrevista.clear();
    menu_trab::salida = 1;
    ingresar_trabajador::ingreso = 1;
}

// Valentina's complete record, as the server sends it.
inline motor::Json registroCompleto() {
    return motor::Json::parse(R"({
        "I_COD_PERSONA": 101, "I_CODIGO_ROL": 201,
        "C_NOMBRES_TRAB": "Valentina", "C_APELLIDOS_TRAB": "Gómez",
        "SEGUNDO_NOMBRE": "María", "SEGUNDO_APELLIDO": "Ríos", "C_TELEFONO": "3001234567",
        "C_DIA_NAC": "14", "C_MES_NAC": "05", "C_YEAR_NAC": "1995", "EDAD": 30,
        "C_DIRECCION": "Calle 72 # 10-34", "C_DIRECCION_ALT": "Apto 301",
        "C_CORREO_ELEC": "valentina.gomez@correo.example", "C_IDENTIFICACION": "1020304050",
        "I_CIUDAD": 11, "C_LOCACION": "Bogotá", "I_LOCACION_BARRIO": 5, "C_BARRIO": "Chapinero",
        "I_LOCACION_LOCALIDAD_FREC": 12, "C_LOCACION_FREC": "Bogotá",
        "I_LOCACION_BARRIO_FREC": 6, "C_BARRIO_FREC": "Teusaquillo",
        "PERFIL_OBX": "Mesera con cinco años de experiencia", "I_CALIFICACION": 4, "D_VALOR": 18000,
        "C_ESTADO_ACT": "Mesera", "C_ESTADO": "A", "TERMINOS": "1",
        "TITULO_BANNER": "", "SUB_BANNER": "",
        "BLOQUE_HABILIDADES": {"CANTIDAD_HABILIDADES": 3},
        "UBICACION_PERSONA": {"LATITUD": [4.657, 4.621], "LONGITUD": [-74.059, -74.068],
                              "DIRECCION": ["Calle 72 # 10-34", "Carrera 7 # 32-16"],
                              "NOMBRE_SEDE": ["Casa", "Universidad"], "CIUDAD": ["Bogotá", "Bogotá"],
                              "LOCALIDAD": ["Chapinero", "Teusaquillo"], "TIPO": [3, 4]},
        "MENSAJE_UBICACION": "Registra tus ubicaciones para recibir turnos cerca de ti",
        "BLOQUE_DOCUMENTOS": {"RUTA_ARCHIVO": ["Archivos/Obrix/Rut/Rut101.jpg"], "NOMBRE_ARCHIVO": ["RUT"]},
        "BLOQUE_DOCUMENTOS_LABORALES": {"RUTA_ARCHIVO": [], "NOMBRE_ARCHIVO": []},
        "COUNT_FOTOS": 2})");
}

// The first object under root (depth first) that holds.
template <class Pred>
motor::Object buscar(motor::Object root, Pred pred) {
    for (int i = 0; i < root.numChildren(); ++i) {
        motor::Object c = root.child(i);
        if (pred(c)) return c;
        if (motor::Object found = buscar(c, pred); !found.isNull()) return found;
    }
    return {};
}

inline motor::Object textoEnPantalla(const std::string& t) {
    return buscar(motor::display::stage(),
                  [&](const motor::Object& o) { return o.kind() == motor::Kind::Text && o.text() == t; });
}

inline motor::Object conId(motor::Object root, const std::string& id) {
    return buscar(root, [&](const motor::Object& o) { return o.id() == id; });
}

inline void tocar(const motor::Object& o) {
    const motor::Bounds b = o.contentBounds();
    motor::touch::tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
    motor::clock::advance(0);
}

inline std::vector<std::string> mensajesDeAlerta() {
    std::vector<std::string> out;
    for (const auto& a : motor::native::pendingAlerts()) out.push_back(a.message);
    return out;
}

inline void cerrarAlertas() {
    while (!motor::native::pendingAlerts().empty()) motor::native::cancelAlert(motor::native::pendingAlerts()[0].id);
}

// A fresh data folder, secure storage in memory, recorded system services and the home's state of
// a new run.
class HomeBase : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        motor::files::setDataRoot(freshDir(std::string("home-") + ::testing::UnitTest::GetInstance()->current_test_info()->name()));
        motor::secure::useMemoryBackend();
        motor::device::setRecording(true);
        fijarFontsize();
        estadoDeArranque();
    }
    void TearDown() override {
        cerrarAlertas();
        motor::device::clearRecording();
        EngineTest::TearDown();
    }
    void perfilDeDispositivo(const std::string& nombre) {
        cerrarAlertas();
        startEngine(nombre);
        fijarFontsize();
    }
};

// The same with every request answered by a script.
class HomeTest : public HomeBase {
protected:
    void responder(const motor::Json& registro) {
        fake.answer("Persona/ConsultarDatosPersona", motor::net::FakeAnswer::json(motor::codec::encodeJson(registro)));
    }
    // Draws the home and lets every immediate reply arrive.
    void abrirInicio() {
        menu_trab_prin::main();
        motor::clock::advance(0);
    }
    size_t pedidosDeRegistro() const { return fake.requestsTo("Persona/ConsultarDatosPersona").size(); }
    size_t descargasDeFoto() const {
        size_t n = 0;
        for (const auto& r : fake.requests()) n += r.method == "GET" && r.url.find("/Archivos/Obrix/Foto/") != std::string::npos;
        return n;
    }
    motor::net::FakeTransport fake;
};

}  // namespace obrix_test
