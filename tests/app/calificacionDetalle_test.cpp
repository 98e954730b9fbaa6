// The business's rating form for a worker: it asks for its own eight rows and the thumbs, and once
// they are answered it goes without sending anything (no route takes a business's rating of a
// worker); the favourite mark stays on the form.
#include <gtest/gtest.h>

#include "Pantallas/Calificacion/calificacionDetalle.h"
#include "Vista/M.h"
#include "Vista/pantalla.h"
#include "Vista/valoresFormulario.h"
#include "motor/automation/driver.h"
#include "motor/native/alert.h"
#include "tests/support/app_fixture.h"

namespace {

namespace automation = motor::automation;

class CalificacionDetalle : public obrix_test::AppTest {
protected:
    static void responder(int hasta) {
        for (int i = 1; i <= hasta; ++i) valoresFormulario::set("calificacion" + std::to_string(i), 4.0);
    }
    static bool enviar() {
        auto q = automation::byId("enviar_encuesta");
        q.anywhere = true;
        auto lejos = automation::find(q);
        if (!lejos) return false;
        // Scrolled into view first, as the worker scrolls to it (positions run negative).
        M::scrollView().scrollToPosition(300 - lejos->object.y());
        return automation::tap(automation::byId("enviar_encuesta"));
    }
};

TEST_F(CalificacionDetalle, EveryRowAndTheThumbsAreAskedForAndNothingIsSent) {
    struct Caso {
        int filas;
        bool pulgar;
        bool cierra;
    };
    const Caso casos[] = {{0, false, false}, {8, false, false}, {7, true, false}, {8, true, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.filas) + (c.pulgar ? " with thumbs" : ""));
        // Stale answers of an earlier form count for nothing: the form starts unset.
        valoresFormulario::set("calif1", 1.0);
        calificacionDetalle::calificacionTurno({.CODIGO = "101", .NOMBRES = "Valentina Gómez", .FAVORITO = true,
                                                .CODIGO_SERVICIO_DISPONIBILIDAD = "9241"});
        EXPECT_FALSE(valoresFormulario::get("calificacion1"));
        responder(c.filas);
        if (c.pulgar) valoresFormulario::set("califlike", 0.0);
        ASSERT_TRUE(enviar());
        if (c.cierra) {
            EXPECT_FALSE(pantalla::abierta("calificacionDetalle"));
            EXPECT_TRUE(obrix_test::alertas().empty());
        } else {
            EXPECT_TRUE(pantalla::abierta("calificacionDetalle"));
            EXPECT_EQ(obrix_test::alertas(), (std::vector<obrix_test::Alerta>{{"Obrix", "Por favor califica todos los ítems.", "OK"}}));
            obrix_test::cerrarAlertas();
        }
    }
}

TEST_F(CalificacionDetalle, TheFavouriteMarkShowsTheBusinesssChoiceAndChangesOnTheFormOnly) {
    calificacionDetalle::calificacionTurno({.CODIGO = "101", .NOMBRES = "Valentina Gómez", .FAVORITO = true,
                                            .CODIGO_SERVICIO_DISPONIBILIDAD = "9241"});
    EXPECT_TRUE(obrix_test::objeto("favorito_si").isVisible());
    ASSERT_TRUE(obrix_test::tocarId("favorito"));
    EXPECT_TRUE(obrix_test::objeto("favorito_no").isVisible());
    EXPECT_FALSE(obrix_test::objeto("favorito_si").isVisible());
}

}  // namespace
