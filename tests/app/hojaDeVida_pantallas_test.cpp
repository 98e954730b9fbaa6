// The studies and work-experience screens against the demo back end: what the lists draw from
// replies of every shape, the forms' level drop-down of its own, and a save offline.
#include <gtest/gtest.h>

#include "Pantallas/Persona/fichaEstudios.h"
#include "Pantallas/Persona/fichaExperiencia.h"
#include "Vista/Componentes/componente.h"
#include "Vista/icono_carga.h"
#include "Vista/pantalla.h"
#include "Vista/valoresFormulario.h"
#include "backend/admin/faults.h"
#include "backend/admin/request_log.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "motor/net/probe_override.h"
#include "tests/app/menu_trab_prin_support.h"
#include "tests/support/app_fixture.h"
#include "tests/support/demo_backend.h"

namespace {

using obrix::backend::admin::Fault;
using obrix::backend::admin::FaultKind;

// Both lists load from this one route, so the tests count its answers to know when a load is over,
// and plant their faults on it.
constexpr const char* kResumen = "Persona/ConsultarDatosExperienciaEstudioAreas";

class HojaDeVida : public obrix_test::TrabajadorEnLinea {
protected:
    // Counts the logged requests for a route, leaving out entries whose status is 0. A test that
    // expects 0 here therefore says that nothing was answered with a status.
    int pedidas(const std::string& ruta) {
        int n = 0;
        for (const auto& e : backend.server().requestLog().entries()) n += e.route == ruta && e.status != 0 ? 1 : 0;
        return n;
    }
    // Opens `abrir` and waits for its load to be answered and drawn.
    void abrirLista(void (*abrir)()) {
        // The count is taken before opening, so that answers to earlier loads cannot end the wait.
        // The wait also ends on an alert, because offline no answered request is ever logged. The
        // last pump has a condition that is never true: it runs to its limit and lets the screen
        // finish drawing after the load icon goes.
        const int antes = pedidas(kResumen);
        abrir();
        obrix_test::esperar([&] { return pedidas(kResumen) > antes || !obrix_test::alertas().empty(); });
        obrix_test::esperar([] { return !icono::cargaVisible(); });
        obrix_test::pumpUntil([] { return false; }, 50);
    }
    // Card ids end in 0, 1, 2 and so on, and counting stops at the first missing one. Cards after
    // a gap would not be counted.
    static int tarjetas(const std::string& bloque) {
        int n = 0;
        while (!obrix_test::objeto(bloque + "_" + std::to_string(n)).isNull()) ++n;
        return n;
    }
    // As a member of the derived fixture, the back end is built after the base fixture and
    // destroyed before it.
    obrix_test::DemoBackend backend;
};

// One reply and what must be on screen after it. `estudios` picks the studies or the experience
// screen, an empty `fallo` leaves the demo data in place, and `boton` says whether the button to
// the form must exist.
struct CasoLista {
    const char* nombre;
    bool estudios;
    std::optional<Fault> fallo;
    int tarjetas;
    bool boton;
};

TEST_F(HojaDeVida, TheListsDrawWhatTheReplyHoldsAndOfferTheFormOnlyAfterALoad) {
    const auto respuesta = [](const char* cuerpo) { return Fault{.kind = FaultKind::Reply, .body = cuerpo}; };
    // The rows fall into two groups. A reply that parses as JSON always brings the button, even
    // with nothing to draw; one that is not JSON, or a server error, brings neither cards nor
    // button. Within the first group, three institutions with a single level still draw 3 cards,
    // while experience without CARGO draws none although EMPRESA has an entry.
    const CasoLista casos[] = {
        {"the seed's studies", true, std::nullopt, 2, true},
        {"the seed's experience", false, std::nullopt, 2, true},
        {"no block", true, respuesta("{}"), 0, true},
        {"a refusal of the role", false, respuesta(R"({"error":"No existe un rol con ese código."})"), 0, true},
        {"experience without CARGO", false, respuesta(R"({"EXPERIENCIA":{"EMPRESA":["Hotel"],"TIPO":[1]}})"), 0, true},
        {"a block that is no list", true, respuesta(R"({"ESTUDIOS":"nada"})"), 0, true},
        {"columns shorter than the count", true,
         respuesta(R"({"ESTUDIOS":{"INSTITUCION":["SENA","UNAL","Otra"],"NIVEL_ACADEMICO":["Técnico"]}})"), 3, true},
        {"not JSON", true, Fault{.kind = FaultKind::NotJson}, 0, false},
        {"a server error", false, Fault{.kind = FaultKind::Http500}, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Faults outlast a case, so they are cleared first; otherwise a row without its own fault
        // would get the previous row's reply.
        backend.server().faults().clearAll();
        if (c.fallo) backend.server().faults().set(kResumen, *c.fallo);
        abrirLista(c.estudios ? fichaEstudios::visualizacionEstudios : fichaExperiencia::visualizacionExperiencia);
        EXPECT_EQ(tarjetas(c.estudios ? "ESTUDIOS" : "EXPERIENCIA"), c.tarjetas);
        EXPECT_EQ(!obrix_test::objeto(c.estudios ? "agregar_estudio" : "agregar_experiencia").isNull(), c.boton);
        // Holds for the failed loads too: with a connection present, a bad reply leaves the screen
        // bare but raises no alert.
        EXPECT_TRUE(obrix_test::alertas().empty());
    }
    // Offline: the search alert, no cards, no way to the form; the back arrow leads to the hub.
    backend.server().faults().clearAll();
    // From here the connection probe says no, so abrirLista returns through its alert condition
    // and not through the request count.
    motor::net::setProbeAnswer(false);
    abrirLista(fichaEstudios::visualizacionEstudios);
    EXPECT_EQ(obrix_test::alertas(),
              (std::vector<obrix_test::Alerta>{{"", "No se ha podido realizar la búsqueda, revisa tu conexión a internet", "OK"}}));
    // Must be closed before going back: the wait for the hub's alert below would otherwise be met
    // by this one.
    obrix_test::cerrarAlertas();
    EXPECT_EQ(tarjetas("ESTUDIOS"), 0);
    EXPECT_TRUE(obrix_test::objeto("agregar_estudio").isNull());
    ASSERT_TRUE(obrix_test::tocarId("volver_estudios"));
    EXPECT_TRUE(pantalla::abierta("fichaPerfil"));
    // The hub's own refresh meets the same missing connection.
    EXPECT_TRUE(obrix_test::esperar([] { return !obrix_test::alertas().empty(); }));
    obrix_test::cerrarAlertas();
}

// The level is chosen on this form, each time it opens: an earlier visit's choice and a choice in
// another drop-down do not count, and the drop-down opens after others have been used.
TEST_F(HojaDeVida, TheLevelIsThisFormsOwnChoiceEachTimeItOpens) {
    const std::string combo = "combo_fichaEstudios.nivel_escolaridad";
    // This drop-down shares the name nivel_escolaridad with the form's, but its ids lack the
    // "fichaEstudios." part. Choosing in it would leak into the form if the form read a value kept
    // under the bare name.
    motor::Object otro = componente::crearcombo({{"Uno", "1"}, {"Dos", "2"}}, 384, 300, "Otro", {}, std::nullopt,
                                                motor::Object{}, "nivel_escolaridad");
    obrix_test::tocar(obrix_test::conId(otro, "combo_nivel_escolaridad"));
    obrix_test::tocar(obrix_test::conId(otro, "combo_nivel_escolaridad_2"));
    otro.remove();

    fichaEstudios::nuevosEstudios();
    EXPECT_EQ(fichaEstudios::nivelElegido(), std::nullopt);
    // Each round opens the drop-down with one tap and closes it with the next, which must remove
    // the options. The second round shows that closing leaves it able to open again.
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_TRUE(obrix_test::tocarId(combo));
        ASSERT_FALSE(obrix_test::objeto(combo + "_10").isNull()) << vez;
        ASSERT_TRUE(obrix_test::tocarId(combo));
        EXPECT_TRUE(obrix_test::objeto(combo + "_1").isNull()) << vez;
    }
    ASSERT_TRUE(obrix_test::tocarId(combo));
    // The option's id suffix and its value differ: the one ending in _9 carries level "10". The
    // test reads the value from the form and the label from the screen.
    ASSERT_TRUE(obrix_test::tocarId(combo + "_9"));
    EXPECT_EQ(fichaEstudios::nivelElegido(), "10");
    EXPECT_FALSE(obrix_test::textoEnPantalla(" Maestria").isNull());

    // Back on the list, loaded again.
    const int antes = pedidas(kResumen);
    // Leaving the form reloads the list, so the wait asks for both a new answer and a hidden load
    // icon; the icon alone could already be hidden before the load starts.
    ASSERT_TRUE(obrix_test::tocarId("volver_nuevo_estudio"));
    ASSERT_TRUE(obrix_test::esperar([&] { return pedidas(kResumen) > antes && !icono::cargaVisible(); }));
    EXPECT_TRUE(fichaEstudios::listaVisible());
    fichaEstudios::nuevosEstudios();
    EXPECT_EQ(fichaEstudios::nivelElegido(), std::nullopt);
    EXPECT_EQ(valoresFormulario::texto("titulo_input"), "");
}

TEST_F(HojaDeVida, OfflineASaveShowsTheRegistroAlertSendsNothingAndKeepsTheForm) {
    fichaExperiencia::nuevaExperiencia();
    // The fields are filled through their form variables, without typing. Each is given a value so
    // that the save gets past the form's checks and reaches the connection probe.
    const std::pair<const char*, const char*> valores[] = {
        {"cargo_input", "Barista"},          {"dia_inputInicio", "1"},     {"mes_inputInicio", "2"},
        {"year_inputInicio", "2020"},        {"dia_inputFin", "3"},        {"mes_inputFin", "4"},
        {"year_inputFin", "2021"},           {"nombreNegocio_input", "Café"}, {"jefe_input", "Ana"},
        {"jefeTelefono_input", "3001112233"}, {"TextCiudad", "Cali"}};
    for (const auto& [variable, valor] : valores) valoresFormulario::set(variable, std::string(valor));
    // The industry tick toggles and stays on the form.
    EXPECT_FALSE(fichaExperiencia::industria());
    // Turned on before the save, because a tick still at its initial false could not show whether
    // the form was kept or reset.
    ASSERT_TRUE(obrix_test::tocarId("industria_experiencia"));
    EXPECT_TRUE(fichaExperiencia::industria());
    // Switched off only after the form is open and filled, so the save is the step that meets the
    // missing connection.
    motor::net::setProbeAnswer(false);
    ASSERT_TRUE(obrix_test::tocarId("guardar_experiencia"));
    // The wait's result is not checked; if no alert comes, the comparison below fails and shows
    // the list as it stands.
    obrix_test::esperar([] { return !obrix_test::alertas().empty(); });
    EXPECT_EQ(obrix_test::alertas(),
              (std::vector<obrix_test::Alerta>{
                  {"Registro", "No se ha podido realizar la actualización, revisa tu conexión a internet", "OK"}}));
    obrix_test::cerrarAlertas();
    EXPECT_FALSE(icono::cargaVisible());
    EXPECT_EQ(pedidas("Persona/AgregarExperiencia"), 0);
    EXPECT_TRUE(fichaExperiencia::formularioVisible());
    EXPECT_EQ(valoresFormulario::texto("cargo_input"), "Barista");
    EXPECT_TRUE(fichaExperiencia::industria());
}

}  // namespace
