// The automation's module operations: run by name with their arguments, listed, and refused
// clearly when unknown or given arguments that do not fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Vista/pantalla.h"
#include "automatizacion_pantallas.h"
#include "motor/automation/driver.h"
#include "tests/support/app_fixture.h"

namespace {

using motor::automation::Json;

class Operaciones : public obrix_test::AppTest {};

TEST_F(Operaciones, RunByNameWithTextArgumentsAndRefusedWhenUnknownOrMisfed) {
    // Registers the real screens' operations, which the search for
    // "registro_trab.regresar_primero" in the list below needs.
    automatizacion_pantallas::registrarVerbos();
    std::vector<std::string> recibidos;
    pantalla::registrarOperacion("prueba.eco", [&](const std::vector<std::string>& args) {
        if (args.size() > 3) throw std::invalid_argument("at most three arguments");
        recibidos = args;
    });
    const Json listado = motor::automation::execute({{"cmd", "operations"}});
    // A reply without the list becomes an empty array, so it fails at the search below.
    const auto nombres = listado.value("operations", Json::array());
    EXPECT_NE(std::find(nombres.begin(), nombres.end(), "registro_trab.regresar_primero"), nombres.end());

    // The operation takes nothing but text, so the number 7 and the boolean true have to arrive as
    // "7" and "true". Three arguments is also the most this one accepts.
    const Json corrida = motor::automation::execute({{"cmd", "runOperation"}, {"name", "prueba.eco"}, {"args", {"a", 7, true}}});
    EXPECT_EQ(corrida.value("ok", false), true) << corrida.dump();
    EXPECT_EQ(recibidos, (std::vector<std::string>{"a", "7", "true"}));

    struct Caso {
        const char* que;
        Json orden;
    };
    // The last case gets as far as the operation: four arguments exceed its three, it throws, and
    // execute has to turn that exception into a refusal.
    const Caso rechazos[] = {
        {"unknown", {{"cmd", "runOperation"}, {"name", "prueba.nada"}}},
        {"no name", {{"cmd", "runOperation"}}},
        {"arguments not a list", {{"cmd", "runOperation"}, {"name", "prueba.eco"}, {"args", "a"}}},
        {"an argument that is a block", {{"cmd", "runOperation"}, {"name", "prueba.eco"}, {"args", {Json::object()}}}},
        {"arguments the operation refuses", {{"cmd", "runOperation"}, {"name", "prueba.eco"}, {"args", {1, 2, 3, 4}}}},
    };
    // The default is true here and false for the accepted run above, so a reply with no "ok" at
    // all fails in either place.
    for (const auto& c : rechazos) EXPECT_FALSE(motor::automation::execute(c.orden).value("ok", true)) << c.que;
    // A refusal leaves what ran before as it was.
    EXPECT_EQ(recibidos, (std::vector<std::string>{"a", "7", "true"}));
}

}  // namespace
