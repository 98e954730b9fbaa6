#pragma once
// What the app's tests share: the alerts shown and closing them, pumping the event loop until a
// condition holds, finding and touching what is on screen (by id through the automation verbs, or
// by a test of the object), and a fresh run of the app's module state for each case.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Vista/pantalla.h"
#include "motor/scene/object.h"
#include "tests/support/engine_fixture.h"

namespace obrix_test {

// ---- alerts -----------------------------------------------------------------------------------

// One native alert as the worker sees it: title, message and its first button.
struct Alerta {
    std::string titulo;
    std::string mensaje;
    std::string boton;
    bool operator==(const Alerta&) const = default;
    friend void PrintTo(const Alerta& a, std::ostream* os) {
        *os << "{\"" << a.titulo << "\", \"" << a.mensaje << "\", \"" << a.boton << "\"}";
    }
};

std::vector<Alerta> alertas();
std::vector<std::string> mensajesDeAlerta();
// Closes the pending alerts the way the back key does (their handlers get 0); an alert whose answer
// shows it again is left after a few rounds.
void cerrarAlertas();

// ---- time -------------------------------------------------------------------------------------

// Runs the Qt event loop until done() holds or limitMs of real time pass; returns done().
bool pumpUntil(const std::function<bool()>& done, int limitMs = 5000);
// The same, also running the engine's timers that are due on the manual clock each round (real
// replies arrive on the event loop, the app's own timers on the clock).
bool esperar(const std::function<bool()>& done, int limitMs = 5000);

// ---- what is on screen ------------------------------------------------------------------------

// The first object under root (depth first) for which pred holds; null when none.
motor::Object buscar(motor::Object root, const std::function<bool(const motor::Object&)>& pred);
motor::Object conId(motor::Object root, const std::string& id);
// A text object anywhere on the stage showing exactly `t`.
motor::Object textoEnPantalla(const std::string& t);
// What the automation's `find` with this id answers (null when nothing is found).
motor::Object objeto(const std::string& id);
// A screen's own group, open on the stage, by its id (null when it is not shown).
motor::Object pantallaAbierta(const std::string& id);

// A tap at the centre of o, then the timers due at once.
void tocar(const motor::Object& o);
// The automation's `tap` on the object with this id; fails the case when none can be touched.
::testing::AssertionResult tocarId(const std::string& id);

// ---- cases ------------------------------------------------------------------------------------

// prefix + the running case's name, for folders and screenshots of the case.
std::string nombreDelCaso(const std::string& prefijo = "");

// The app's module fields as a new run of the app has them, nobody signed in.
void estadoDeArranque();

// A fresh engine on a profile, a fresh data folder, secure storage in memory, recorded system
// services, the app's font size and its module state of a new run; at the end every alert closed
// and nothing contained by the engine.
class AppTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts again on `perfil` ("phone", "tablet", "wide", ...), with the same fresh state.
    void reiniciar(const std::string& perfil);
    // Checked at the end of each case (a case that provokes a contained error on purpose says so).
    bool sinErroresContenidos = true;

private:
    int vuelta_ = 0;
};

}  // namespace obrix_test
