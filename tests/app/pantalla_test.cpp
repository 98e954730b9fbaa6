// The screen scaffold: one group per drawing, found by the screen's id, tokens that stop holding
// once the drawing is gone, and leaving that removes before the next screen is drawn.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Vista/pantalla.h"
#include "motor/scene/display.h"
#include "motor/time/clock.h"
#include "motor/time/timer.h"
#include "tests/support/engine_fixture.h"

namespace {

// Two screens with different ids let a test tell the end of one drawing from the end of another.
// Each Pantalla outlives its drawings and can be opened and closed repeatedly.
class Scaffold : public obrix_test::EngineTest {
protected:
    pantalla::Pantalla una{"pantallaUna"};
    pantalla::Pantalla otra{"pantallaOtra"};
};

TEST_F(Scaffold, OpeningAgainReplacesTheDrawingAndEndsItsTokens) {
    motor::Object primera = una.abrir();
    EXPECT_EQ(primera.id(), "pantallaUna");
    EXPECT_EQ(primera.parent(), motor::display::stage());
    // The token belongs to the drawing that is current when it is taken, not to the screen. It
    // must fail after the second abrir even though a screen with the same id is open again.
    auto vieja = una.vigente();
    EXPECT_TRUE(vieja());

    motor::Object segunda = una.abrir();
    EXPECT_FALSE(primera.alive());
    EXPECT_TRUE(segunda.alive());
    EXPECT_FALSE(vieja());
    EXPECT_TRUE(una.vigente()());
    EXPECT_EQ(pantalla::actual(), "pantallaUna");
}

TEST_F(Scaffold, ATokenFailsOnceTheScreenIsClosedLeftOrItsGroupRemovedByAnother) {
    struct Caso {
        const char* nombre;
        std::function<void(pantalla::Pantalla&)> quitar;
    };
    // The third case removes the group without calling any closing method of the screen, so a
    // token has to notice that the group itself is gone.
    const Caso casos[] = {
        {"cerrar", [](pantalla::Pantalla& p) { p.cerrar(); }},
        {"salirA", [](pantalla::Pantalla& p) { p.salirA({}); }},
        {"grupo quitado", [](pantalla::Pantalla& p) { p.grupo().remove(); }},
        {"cerrarTodas", [](pantalla::Pantalla&) { pantalla::cerrarTodas(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        una.abrir();
        int llamadas = 0;
        // The wrapper passes its argument on only while the drawing lives. The call before quitar
        // adds 1 and the one after adds nothing, so the sum stays at 1.
        auto tarde = una.mientrasVigente([&](int n) { llamadas += n; });
        tarde(1);
        c.quitar(una);
        tarde(1);
        EXPECT_EQ(llamadas, 1);
        EXPECT_FALSE(una.visible());
        EXPECT_FALSE(pantalla::abierta("pantallaUna"));
    }
}

TEST_F(Scaffold, TheEndOfADrawingRunsItsHooksOnceWhicheverWayItEnds) {
    struct Caso {
        const char* nombre;
        std::function<void(pantalla::Pantalla&)> terminar;
    };
    const Caso casos[] = {
        {"cerrar", [](pantalla::Pantalla& p) { p.cerrar(); }},
        {"salirA", [](pantalla::Pantalla& p) { p.salirA({}); }},
        {"abierta de nuevo", [](pantalla::Pantalla& p) { p.abrir(); }},
        {"navegar desde su grupo", [](pantalla::Pantalla& p) { pantalla::navegar(p.grupo(), {}); }},
        {"cerrarTodas", [](pantalla::Pantalla&) { pantalla::cerrarTodas(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        una.abrir();
        int llamadas = 0;
        una.alTerminar([&] { ++llamadas; });
        // Placed between two counting hooks, so a count of 2 proves that the exception did not
        // stop the hook after it.
        una.alTerminar([] { throw std::runtime_error("a failing hook ends only itself"); });
        una.alTerminar([&] { ++llamadas; });
        otra.abrir();
        EXPECT_EQ(llamadas, 0) << "another screen leaves this drawing alone";
        c.terminar(una);
        EXPECT_EQ(llamadas, 2);
        // Matters most for the "abierta de nuevo" case, which leaves a new drawing standing.
        // Closing that one must not run the hooks registered for the earlier drawing.
        una.cerrar();
        EXPECT_EQ(llamadas, 2) << "once";
        // The throwing hook leaves a contained error behind; it is cleared so that it does not
        // carry over.
        motor::clearContainedErrors();
    }
}

TEST_F(Scaffold, LeavingRemovesFirstAndContainsAFailingEntry) {
    una.abrir();
    // Starts as true so that the check below also fails if the entry function is never run.
    bool unaVivaAlAbrir = true;
    una.salirA([&] {
        unaVivaAlAbrir = una.visible();
        otra.abrir();
    });
    EXPECT_FALSE(unaVivaAlAbrir);
    EXPECT_EQ(pantalla::actual(), "pantallaOtra");

    otra.salirA([] { throw std::runtime_error("pantalla rota"); });
    EXPECT_FALSE(otra.visible());
    EXPECT_EQ(motor::containedErrors().size(), 1u);
    motor::clearContainedErrors();
    // The old screen was already removed when the entry threw, so no screen is current.
    EXPECT_EQ(pantalla::actual(), "");
}

TEST_F(Scaffold, NavigatingFromAScreensGroupClosesThatScreen) {
    motor::Object g = una.abrir();
    auto token = una.vigente();
    // Only the group is handed over; navegar has to find the screen that owns it and close it
    // before running the entry.
    pantalla::navegar(g, [&] { otra.abrir(); });
    EXPECT_FALSE(token());
    EXPECT_FALSE(una.visible());
    EXPECT_TRUE(otra.visible());
}

TEST_F(Scaffold, ALateTimerDoesNothingToAScreenThatWasOpenedAgain) {
    motor::Object g = una.abrir();
    int dibujos = 0;
    // Due at 100, well within the 200 advanced below. The callback is tied to the first drawing,
    // so the reopened screen must not be touched.
    motor::timer::performWithDelay(100, una.mientrasVigente([&](int) { ++dibujos; }));
    una.abrir();
    motor::clock::advance(200);
    EXPECT_EQ(dibujos, 0);
    (void)g;
}

}  // namespace
