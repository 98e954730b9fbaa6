// The history of finished shifts against the demo back end: one card per shift in the order
// received, a card to its detail and back to a freshly loaded history, the ways home, and the
// replies that leave no list.
#include <gtest/gtest.h>

#include "Pantallas/Persona/fichaHistorial.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "backend/admin/faults.h"
#include "backend/admin/request_log.h"
#include "fontsize.h"
#include "menu_trab/campos.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/net/probe_override.h"
#include "tests/app/menu_trab_prin_support.h"
#include "tests/support/app_fixture.h"
#include "tests/support/demo_backend.h"

namespace {

// The same text serves as the key for counting entries in the request log and for placing a fault
// on the route, so both act on the call the history screen makes.
constexpr const char* kRuta = "Historial/ConsultarHistorialServiciosPersona";

class Historial : public obrix_test::TrabajadorEnLinea {
protected:
    // The overlay can be hidden while another screen is open, so the screen itself has to be open
    // as well.
    static bool cargada() { return pantalla::abierta("fichaHistorial") && !icono::cargaVisible(); }
    // Walks the whole log on each call. The log is not emptied between cases, so a caller notes
    // the count before opening the screen and waits for it to grow.
    int pedidas() {
        int n = 0;
        for (const auto& e : backend.server().requestLog().entries()) n += e.route == kRuta ? 1 : 0;
        return n;
    }
    // Built with the fixture object, hence before SetUp() runs, and new for each test, as
    // GoogleTest makes one fixture object per test.
    obrix_test::DemoBackend backend;
};

TEST_F(Historial, OneCardPerFinishedShiftInOrderAndEachOpensItsDetail) {
    fichaHistorial::listadoHistorial();
    // An open screen without overlay may still hold no list, as the server error case further down
    // shows, so the wait also asks for "volver".
    ASSERT_TRUE(obrix_test::esperar([] { return cargada() && !obrix_test::objeto("volver").isNull(); }));
    EXPECT_FALSE(obrix_test::textoEnPantalla(
                     "Aquí encuentras el registro de todos los turnos terminados hasta el día de hoy")
                     .isNull());
    // The seed's three finished shifts of the role, newest first, 6.1 fontsize apart.
    std::vector<double> ys;
    // The ids end in the card's position counted from 0, not in the shift's code: three cards give
    // ver_detalles_0 to ver_detalles_2.
    for (int i = 0; i < 3; ++i) {
        auto area = obrix_test::conId(obrix_test::pantallaAbierta("fichaHistorial"), "ver_detalles_" + std::to_string(i));
        // Ends the test before bounds are asked of a missing object and before ys[2] is read from
        // a shorter vector.
        ASSERT_FALSE(area.isNull()) << i;
        ys.push_back(area.contentBounds().yMin);
    }
    EXPECT_TRUE(obrix_test::conId(obrix_test::pantallaAbierta("fichaHistorial"), "ver_detalles_3").isNull());
    // The difference is signed, so a card drawn on the wrong side of its predecessor fails as well
    // as one at the wrong distance.
    EXPECT_NEAR(ys[1] - ys[0], 6.1 * fontsize, 0.5);
    EXPECT_NEAR(ys[2] - ys[1], 6.1 * fontsize, 0.5);

    ASSERT_TRUE(obrix_test::tocarId("ver_detalles_1"));
    EXPECT_FALSE(pantalla::abierta("fichaHistorial"));
    ASSERT_TRUE(obrix_test::esperar([] { return pantalla::abierta("fichaDetalleTurno") && !icono::cargaVisible(); }));
    std::string servicio;
    // A later match overwrites an earlier one, so servicio ends as the code of the last detail
    // request; with no such request it stays empty and the comparison fails.
    for (const auto& e : backend.server().requestLog().entries())
        if (e.route == "ServicioDisponibilidad/ConsultarTurnoDetalle")
            for (const auto& f : e.fields)
                if (f.name == "codServDisp") servicio = f.value;
    EXPECT_EQ(servicio, "9003");  // the second newest of 9002, 9003 and 9004
}

TEST_F(Historial, TheBackArrowAndVolverLeadHome) {
    for (const char* salida : {"regresar", "volver"}) {
        SCOPED_TRACE(salida);
        // Each way out needs the same start, so the second pass signs the worker in and sets the
        // role again instead of going on from the home the first pass reached.
        reiniciar("phone");
        obrix_test::trabajadorConectado();
        menu_trab_prin::codigo_rol_persona = "201";
        fichaHistorial::listadoHistorial();
        ASSERT_TRUE(obrix_test::esperar([] { return cargada() && !obrix_test::objeto("volver").isNull(); }));
        ASSERT_TRUE(obrix_test::tocarId(salida));
        EXPECT_FALSE(pantalla::abierta("fichaHistorial"));
        EXPECT_EQ(menu_trab_prin::pantalla, "menu_trab_prin");
        obrix_test::esperar([] { return !icono::cargaVisible(); });
        obrix_test::cerrarAlertas();
    }
}

TEST_F(Historial, RepliesWithoutAListShowNoCards) {
    struct Caso {
        const char* nombre;
        std::optional<obrix::backend::admin::FaultKind> fallo;
        bool sinConexion;
        bool explicacion;  // the explanation and "volver" are drawn
    };
    const Caso casos[] = {
        {"not JSON", obrix::backend::admin::FaultKind::NotJson, false, true},
        {"server error", obrix::backend::admin::FaultKind::Http500, false, false},
        {"offline", std::nullopt, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Without this the offline case would still carry the fault of the server error case
        // before it.
        backend.server().faults().clearAll();
        if (c.fallo) backend.server().faults().set(kRuta, {.kind = *c.fallo});
        // An answer of false makes the probe report no connection; nullopt forces no answer, which
        // also undoes the offline setting for a case that follows.
        motor::net::setProbeAnswer(c.sinConexion ? std::optional<bool>(false) : std::nullopt);
        const int antes = pedidas();
        fichaHistorial::listadoHistorial();
        // The offline case is expected to end in an alert and the others in a logged request, so
        // either one ends the wait.
        obrix_test::esperar([&] { return pedidas() > antes || !obrix_test::alertas().empty(); });
        obrix_test::esperar([] { return !icono::cargaVisible(); });
        // The condition never holds, so the loop runs for its full limit and a card drawn late
        // would still be caught below.
        obrix_test::pumpUntil([] { return false; }, 100);
        EXPECT_TRUE(pantalla::abierta("fichaHistorial"));
        EXPECT_FALSE(obrix_test::objeto("regresar").isNull());
        EXPECT_TRUE(obrix_test::objeto("ver_detalles_0").isNull());
        EXPECT_EQ(!obrix_test::objeto("volver").isNull(), c.explicacion);
        if (c.sinConexion) {
            EXPECT_EQ(obrix_test::mensajesDeAlerta(),
                      std::vector<std::string>{"No se ha podido realizar la acción, revisa tu conexión a internet"});
        }
        obrix_test::cerrarAlertas();
    }
}

}  // namespace
