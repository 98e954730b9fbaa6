#pragma once
// Shared pieces of the home's tests: a signed-in worker's state and a complete worker record.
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
#include "motor/net/probe_override.h"
#include "motor/scene/display.h"
#include "motor/secure/secure_store.h"
#include "motor/time/clock.h"
#include "motor/touch/touch.h"
#include "tests/support/app_fixture.h"

namespace obrix_test {

// The home's fields as they are for a signed-in worker before the home's first drawing.
inline void trabajadorConectado() {
    estadoDeArranque();
    ::codigo_persona = "101";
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

// The shared app fixture with a signed-in worker's state.
class HomeBase : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        trabajadorConectado();
    }
    void perfilDeDispositivo(const std::string& nombre) {
        reiniciar(nombre);
        trabajadorConectado();
    }
};

// A signed-in worker of role 201 whose screens talk to a real back end; a reachability probe a
// case switched off is the real one again after it.
class TrabajadorEnLinea : public HomeBase {
protected:
    void SetUp() override {
        HomeBase::SetUp();
        menu_trab_prin::codigo_rol_persona = "201";
    }
    void TearDown() override {
        motor::net::setProbeAnswer(std::nullopt);
        HomeBase::TearDown();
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
