// The emergency activation screen as the worker uses it: the bar live after 800 ms, the screen's
// own picker, the 10-hour limit, and saving with the local copy and the "Activación" notice; and
// the toolkit's date picker.
#include <gtest/gtest.h>

#include "Calendario/calendario.h"
#include "Vista/Componentes/componente.h"
#include "filesqlite/filesqlite.h"
#include "menu_trab_prin/menu_trab_prin.h"
#include "modificar_horarios/modificar_horarios.h"
#include "motor/render/screenshot.h"
#include "menu_trab_prin/controles.h"
#include "motor/widgets/picker_wheel.h"
#include "motor/widgets/scroll_view.h"
#include "tests/app/menu_trab_prin_support.h"

using motor::clock::advance;
using motor::net::FakeAnswer;
using obrix_test::conId;

namespace {

// Opens the screen over a home whose role, person and valor_hora are already set, with fake
// answering the requests. SetUp lets no time pass, so the 800 ms wait of the bar is still running
// when a test begins: a test that needs the bar has to advance the clock itself.
class Emergencia : public obrix_test::HomeBase {
protected:
    void SetUp() override {
        HomeBase::SetUp();
        menu_trab_prin::codigo_rol_persona = "201";
        menu_trab_prin::codigo_persona = "101";
        menu_trab_prin::valor_hora = "18000";
        fake.answer("Persona/ConsultarDatosPersona", FakeAnswer::json("{}"));
        modificar_horarios::main();  // at 9:30 AM
        // Advancing by 0 lets the work due now run without bringing the bar any nearer to its 800
        // ms.
        advance(0);
    }
    void TearDown() override {
        // The screen goes before the home it was opened over, and the base last.
        modificar_horarios::destroyInterface();
        menu_trab_prin::destroyInterface();
        HomeBase::TearDown();
    }
    motor::Object stage() { return motor::display::stage(); }
    void tocar(const std::string& id) { obrix_test::tocar(conId(stage(), id)); }
    std::string texto(const std::string& id) { return conId(stage(), id).text(); }
    // Picks on the screen's wheel and saves.
    void elegir(const std::string& caja, const std::string& h, const std::string& m, const std::string& medio) {
        tocar(caja);
        auto rueda = motor::widgets::Picker::find("rueda_horario");
        ASSERT_TRUE(rueda.alive());
        rueda.selectLabel(0, h);
        rueda.selectLabel(1, m);
        rueda.selectLabel(2, medio);
        tocar("guardar");
    }
    motor::net::FakeTransport fake;
};

TEST_F(Emergencia, TheBarWaitsAndThePickerAlwaysOpensOnFiveThirty) {
    EXPECT_FALSE(obrix_test::textoEnPantalla("09:30 AM").isNull());
    tocar("caja_inicio");  // disabled until a picker has closed
    EXPECT_FALSE(motor::widgets::Picker::find("rueda_horario").alive());
    tocar("btn_cancelar");
    EXPECT_TRUE(modificar_horarios::visible()) << "the bar is not live yet";
    advance(800);

    tocar("caja_fin");
    // The wheel's opening position does not come from the times on the screen: it stands at 05:30
    // AM although the start is 09:30 AM.
    auto rueda = motor::widgets::Picker::find("rueda_horario");
    ASSERT_TRUE(rueda.alive());
    EXPECT_EQ(rueda.value(0).label, "05");
    EXPECT_EQ(rueda.value(1).label, "30");
    EXPECT_EQ(rueda.value(2).label, "AM");
    // The view behind is held still while the wheel is up, so closing without a choice has to
    // release it as well.
    EXPECT_TRUE(motor::widgets::ScrollView::find("scroll_horario_activo").locked());
    tocar("cerrar");  // nothing changes, and the view scrolls again
    EXPECT_FALSE(motor::widgets::ScrollView::find("scroll_horario_activo").locked());
    EXPECT_TRUE(obrix_test::textoEnPantalla("5:30 AM").isNull());

    // The start box opens now too; a new start empties the end.
    elegir("caja_fin", "01", "00", "PM");
    // From 09:30 AM to 01:00 PM.
    EXPECT_EQ(texto("duracion"), "3.5h");
    // Keeping the end would have given 1.5h here. The new start drops it instead, so the duration
    // goes blank until an end is picked again.
    elegir("caja_inicio", "11", "30", "AM");
    EXPECT_FALSE(obrix_test::textoEnPantalla("11:30 AM").isNull());
    EXPECT_TRUE(obrix_test::textoEnPantalla("1:00 PM").isNull());
    EXPECT_EQ(texto("duracion"), "");
    tocar("btn_guardar");
    // Gives a request the chance to leave, so that the empty list below means none was made.
    advance(0);
    EXPECT_TRUE(fake.requestsTo("INSERT_DISPONIBILIDAD").empty()) << "no end, nothing sent";
    tocar("btn_cancelar");
    EXPECT_FALSE(modificar_horarios::visible());
    EXPECT_TRUE(menu_trab_prin::inicioDibujado());
}

TEST_F(Emergencia, MoreThanTenHoursIsRefusedAndTheSaveFailsOrSucceeds) {
    advance(800);
    elegir("caja_fin", "08", "00", "PM");  // 10.5 hours after 09:30 AM
    EXPECT_EQ(obrix_test::mensajesDeAlerta(), std::vector<std::string>{"Solo puedes estar disponible máximo 10 horas"});
    obrix_test::cerrarAlertas();
    // The refused end is not kept: with no end there is no duration.
    EXPECT_EQ(texto("duracion"), "");
    // 09:30 AM to 07:30 PM is exactly 10 hours, which is accepted: the limit itself is allowed.
    // This end stays in place for the saves below.
    elegir("caja_fin", "07", "30", "PM");
    EXPECT_EQ(texto("duracion"), "10h");

    // An empty alerta means that no alert at all may appear; aviso tells whether the activation
    // notice must be on the screen.
    struct Case {
        const char* nombre;
        FakeAnswer respuesta;
        std::string alerta;
        bool aviso;
    };
    // The success comes last because its notice stays open and is used after the loop. The
    // failures leave the screen open, so the same times can be saved again. A reply that arrives
    // but is not JSON has its own message, different from the one for a failed transport.
    const std::vector<Case> cases = {
        {"transport failure", FakeAnswer::transportError(), "Algo ha salido mal, No se ha podido agregar el horario indicado", false},
        {"not JSON", FakeAnswer::text("Error: reservado"), "No se ha podido agregar el horario indicado, intentalo nuevamente", false},
        {"any JSON", FakeAnswer::json(R"({"resultado": "ok"})"), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        // With the table emptied first, the single row found below must come from this round's
        // save.
        filesqlite::Eliminar_disponibilidad();
        fake.answerOnce("INSERT_DISPONIBILIDAD", c.respuesta);
        tocar("btn_guardar");
        advance(0);
        // The whole list is compared, so a second alert, or one left from the round before, would
        // fail too.
        EXPECT_EQ(obrix_test::mensajesDeAlerta(), c.alerta.empty() ? std::vector<std::string>{}
                                                                    : std::vector<std::string>{c.alerta});
        obrix_test::cerrarAlertas();
        EXPECT_EQ(!conId(stage(), "aviso_activacion").isNull(), c.aviso);
        // The local copy is replaced whatever the reply.
        const auto filas = filesqlite::Ver_Datos_disponibilidad();
        ASSERT_EQ(filas.size(), 1u);
        EXPECT_EQ(filas[0]["CODIGO_PERSONA"], "101");
        EXPECT_EQ(filas[0]["ESTADO"], "A");
        // The parts are stored in 24-hour form without padding: 09:30 AM becomes 9:30:0.
        EXPECT_EQ(filas[0]["HORA_DISPONIBILIDAD"], "9:30:0");
    }
    EXPECT_FALSE(obrix_test::textoEnPantalla("Tu periodo de activación durará 2 horas.\nSi sigues disponible en ese momento,\n "
                                             "podrás volverte a activar.")
                     .isNull());
    // The notice is the one left by the last round; accepting it closes the screen and draws the
    // home.
    tocar("aceptar_activacion");
    EXPECT_FALSE(modificar_horarios::visible());
    EXPECT_TRUE(menu_trab_prin::inicioDibujado());
}

// ---- The date picker -----------------------------------------------------------------------------

class SelectorFecha : public obrix_test::HomeBase {
protected:
    void SetUp() override {
        HomeBase::SetUp();
        // A calendar without special dates; the answer is in place before the first opening asks
        // for it.
        fake.answer("ParametrosGenerales/ConsultarFechasEspecialesCalendario", FakeAnswer::json(R"({"tam": 0})"));
        destino = motor::display::newText({.text = "sin fecha"});
    }
    // The calendar is given destino and writes the date into its text on saving. Advancing by 0
    // lets the reply with the special dates arrive before the test taps a day.
    void abrir() {
        componente::calendario("Fecha", {}, destino);
        advance(0);
    }
    void tocar(const std::string& id) { obrix_test::tocar(conId(motor::display::stage(), id)); }
    motor::Object destino;
    motor::net::FakeTransport fake;
};

// The picked day outlives the calendar, so the steps build on each other and their order matters.
// The first save needs a run in which no day has been picked yet.
TEST_F(SelectorFecha, ThePickIsKeptForTheRunAndWrittenOnSave) {
    abrir();
    ASSERT_TRUE(motor::render::saveScreenshot(std::string(OBRIX_TEST_OUTPUT_DIR) + "/selector-fecha-phone.png"));
    // Saving without a day gives the alert and leaves the calendar open, with the target
    // unwritten.
    tocar("btn_Guardar");
    EXPECT_EQ(obrix_test::mensajesDeAlerta(), std::vector<std::string>{"Debes seleccionar un día"});
    obrix_test::cerrarAlertas();
    EXPECT_TRUE(componente::calendarioAbierto());
    // Past days can be picked; two taps keep the second.
    tocar("dia_3");
    tocar("dia_5");
    tocar("btn_Guardar");
    // Day, month and year go without leading zeros, and the calendar had opened on March 2026.
    EXPECT_EQ(destino.text(), "5/3/2026");
    EXPECT_FALSE(componente::calendarioAbierto());
    // The back arrow leaves the target alone; a later opening saves the earlier pick.
    abrir();
    // One month back from March is February. The tap on the day is what keeps the pick; leaving by
    // the arrow only skips writing it to the target.
    tocar("mes_anterior");
    tocar("dia_20");
    tocar("regresar");
    EXPECT_EQ(destino.text(), "5/3/2026");
    abrir();
    // No day is tapped in this opening: the 20th of February comes from the one before.
    tocar("btn_Guardar");
    EXPECT_EQ(destino.text(), "20/2/2026");
}

}  // namespace
