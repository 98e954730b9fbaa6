// The day list's back target by its opener, the add screen's time field with its picker, and the
// hourly price field's events.
#include <gtest/gtest.h>

#include "Calendario/Persistencia/calendario_bd.h"
#include "Controlador/controlImput_hora.h"
#include "Vista/input_hora.h"
#include "Vista/valoresFormulario.h"
#include "Vista/pantalla.h"
#include "horarios.h"
#include "ingresar_horarios.h"
#include "menu_trab_prin/controles.h"
#include "motor/codec/base64.h"
#include "motor/widgets/picker_wheel.h"
#include "pantalla_provisional.h"
#include "tests/app/menu_trab_prin_support.h"

using motor::clock::advance;
using motor::net::FakeAnswer;
using obrix_test::conId;

namespace {

// Runs the screens over scripted replies. As a member, the transport exists before SetUp and
// outlives TearDown, so it is there while screens are opened and closed.
class Horarios : public obrix_test::HomeBase {
protected:
    // The base is set up first, then the replies: a day without schedules, no special dates and an
    // empty personal record. The hourly price is set here because the add screen takes its
    // starting price from it.
    void SetUp() override {
        HomeBase::SetUp();
        fake.answer("DisponibilidadVidizuv/ConsultarDisponibilidadDiaria", FakeAnswer::json(R"({"error": "sin horarios"})"));
        fake.answer("ParametrosGenerales/ConsultarFechasEspecialesCalendario", FakeAnswer::json(R"({"tam": 0})"));
        fake.answer("Persona/ConsultarDatosPersona", FakeAnswer::json("{}"));
        menu_trab_prin::valor_hora = "15000";
    }
    // Screens and home are removed before the base is torn down, the reverse of the set-up order.
    void TearDown() override {
        pantalla::cerrarTodas();
        menu_trab_prin::destroyInterface();
        HomeBase::TearDown();
    }
    void tocar(const std::string& id) { obrix_test::tocar(conId(motor::display::stage(), id)); }
    motor::net::FakeTransport fake;
};

// The profile hub's opening returns to the hub; an opening without an origin (after an add, a
// delete or "Cancelar") returns home, and the role code stays.
TEST_F(Horarios, TheBackArrowFollowsTheOpener) {
    // One opening of the day list: a missing `rol` leaves the role of the previous opening in
    // force, and a missing `origen` sends the back arrow home.
    struct Paso {
        std::optional<std::string> rol;
        std::optional<int> origen;
        bool alPerfil;
    };
    // The steps depend on their order. The second gives no role and must still send "202", left by
    // the first. Its origin 7 leads to the profile just as 1 does, so being present is what counts
    // in these steps.
    const Paso pasos[] = {{"202", 1, true}, {std::nullopt, 7, true}, {"201", std::nullopt, false}};
    const char* roles[] = {"202", "202", "201"};
    for (size_t i = 0; i < std::size(pasos); ++i) {
        SCOPED_TRACE(i);
        horarios::agregarHorarios(pasos[i].rol, pasos[i].origen);
        advance(100);  // every reply, including those of the home drawn before
        obrix_test::cerrarAlertas();  // the scripted record's alerts over that home
        EXPECT_TRUE(obrix_test::textoEnPantalla(
                        "Ups, no tienes horarios para este día . Actualiza tus horarios o selecciona otro día.")
                        .isNull() == false);
        // The role travels in base64. The last request is read because those of earlier steps stay
        // recorded.
        EXPECT_EQ(fake.requestsTo("DisponibilidadVidizuv/ConsultarDisponibilidadDiaria").back().field("codigo_vidizuv"),
                  motor::codec::base64Encode(roles[i]));
        // A day is picked first, under the same 1 that is read back below; without it, an empty
        // selection after leaving would prove nothing.
        calendario_bd::insertar_dia_seleccionado(12, 3, 2026, 1);
        tocar("regresar");
        advance(100);
        EXPECT_FALSE(horarios::visible());
        EXPECT_EQ(calendario_bd::ver_dias_seleccionados(1).tam, 0) << "leaving clears the picks";
        EXPECT_EQ(pantalla::abierta("fichaPerfil"), pasos[i].alPerfil);  // the profile hub
        EXPECT_EQ(menu_trab_prin::inicioDibujado(), !pasos[i].alPerfil);
        // Clears both possible destinations, so the next step cannot find a hub or home left by
        // this one.
        pantalla::cerrarTodas();
        menu_trab_prin::destroyInterface();
    }
}

TEST_F(Horarios, TheTimeFieldOpensThePickerOnItsTimeAndWritesTheChoice) {
    ingresar_horarios::main(1);
    advance(0);
    EXPECT_EQ(valoresFormulario::texto("valor_hora_nuevo"), "15000");
    // These three text objects are kept for the whole test: the picker is opened on them, and a
    // saved choice is written back into them.
    const motor::Object hora = conId(motor::display::stage(), "desde_hora");
    const motor::Object minuto = conId(motor::display::stage(), "desde_minuto");
    const motor::Object medio = conId(motor::display::stage(), "desde_indicador");
    struct Caso {
        const char* nombre;
        const char* boton;
        std::vector<std::string> elegido;  // hour, minute, half
        std::vector<std::string> textos;   // the three texts afterwards
    };
    // Only "guardar" writes. After the first row sets 12:00 PM, the next two choose 03:30 and
    // 04:30 AM but leave through the close button or beside the wheel, so the texts stay. The last
    // row picks the wheel label "01" and the text becomes "1".
    const Caso casos[] = {
        {"save", "guardar", {"12", "00", "PM"}, {"12", "00", "PM"}},
        {"close", "cerrar", {"03", "30", "AM"}, {"12", "00", "PM"}},
        {"around the wheel", "fuera_selector", {"04", "30", "AM"}, {"12", "00", "PM"}},
        {"minutes 30, one digit hour", "guardar", {"01", "30", "AM"}, {"1", "30", "AM"}},
    };
    // What the picker must open on: the field's first time, then the texts each case leaves
    // behind.
    std::vector<std::string> antes{"7", "30", "AM"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        input::input_select_hora(hora, minuto, medio);
        auto rueda = motor::widgets::Picker::find("rueda_hora");
        ASSERT_TRUE(rueda.alive());
        // It opens on what the texts show.
        EXPECT_EQ(std::stoi(rueda.value(0).label), std::stoi(antes[0]));
        EXPECT_EQ(rueda.value(1).label, antes[1]);
        EXPECT_EQ(rueda.value(2).label, antes[2]);
        for (int col = 0; col < 3; ++col) rueda.selectLabel(col, c.elegido[static_cast<size_t>(col)]);
        if (std::string(c.boton) == "fuera_selector") {
            // A touch at the screen's top, away from the wheel and its bar.
            motor::touch::tap(384, 150);
            advance(0);
        } else {
            tocar(c.boton);
        }
        EXPECT_FALSE(motor::widgets::Picker::find("rueda_hora").alive());
        EXPECT_EQ((std::vector<std::string>{hora.text(), minuto.text(), medio.text()}), c.textos);
        antes = c.textos;
    }
}

TEST_F(Horarios, ThePriceFieldWritesEachTextAndPutsTheDefaultBack) {
    // The variable starts filled, so the first Began event has something to clear.
    valoresFormulario::set("precio", std::string("15000"));
    motor::native::TextField campo = input::input_valor_hora(384, 500, {}, motor::display::newGroup(), {}, "precio", "$15000");
    const auto listener = controlImput::ajustarValorHora("precio", "$15000");
    using F = motor::native::InputPhase;
    struct Paso {
        F fase;
        const char* texto;  // what the field holds when the event comes
        std::string campo, variable;
    };
    // Traced in order: Began empties field and variable whatever they hold, Editing copies each
    // text into both, and Ended keeps "20" but turns an empty field into "$15000". That default is
    // stored in the variable with its dollar sign, unlike a typed price.
    const Paso pasos[] = {
        {F::Began, "$15000", "", ""},   {F::Editing, "2", "2", "2"},   {F::Editing, "20", "20", "20"},
        {F::Ended, "20", "20", "20"},   {F::Began, "20", "", ""},      {F::Ended, "", "$15000", "$15000"},
        {F::Began, "$15000", "", ""},   {F::Editing, "18000", "18000", "18000"},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(std::string(motor::native::phaseName(p.fase)) + " " + p.texto);
        // The listener is called by hand, so the field is first given the text it would hold when
        // a real event arrives.
        campo.setText(p.texto);
        listener(motor::native::InputEvent{p.fase, p.texto, campo});
        EXPECT_EQ(campo.text(), p.campo);
        EXPECT_EQ(valoresFormulario::texto("precio"), p.variable);
    }
}

}  // namespace
