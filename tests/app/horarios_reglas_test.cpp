// The availability rules: the shown times as sent, the order check, the emergency start from the
// clock and its duration, and the records as they go out.
#include <gtest/gtest.h>

#include "Controlador/Horarios/controlHorarios.h"
#include "Controlador/controlBotones_horarios.h"
#include "PeticionServidor/PeticionServidor.h"
#include "menu_trab/menu_trab.h"
#include "menu_trab_prin/campos.h"
#include "modificar_horarios/modificar_horarios.h"
#include "tests/support/engine_fixture.h"

using controlBotones::Hora24;
using modificar_horarios::Hora;

namespace {

// Each pair of shown times goes through horaInicio and horaFin, and horarioValido then judges the
// two results. Midnight depends on its side: 12:00 AM is hour 0 as a start but 23:59 as an end, so
// the whole-day row is in order, while an end of 12:30 AM stays 0:30. Noon stays 12, and 5:30 PM
// becomes 17:30.
TEST(HorariosConversion, ShownTimesAsSentAndTheirOrder) {
    struct Case {
        const char* desde[3];
        const char* hasta[3];
        Hora24 inicio, fin;
        // The order is strict and within one day: equal times fail, and 9:00 AM to 12:30 AM fails
        // because 9:00 is compared with 0:30.
        bool valido;
    };
    const Case cases[] = {
        {{"12", "00", "AM"}, {"12", "00", "AM"}, {0, "00"}, {23, "59"}, true},   // the whole day
        {{"12", "00", "AM"}, {"12", "30", "AM"}, {0, "00"}, {0, "30"}, true},
        {{"12", "30", "AM"}, {"1", "00", "AM"}, {0, "30"}, {1, "00"}, true},
        {{"7", "30", "AM"}, {"5", "30", "PM"}, {7, "30"}, {17, "30"}, true},
        {{"11", "30", "AM"}, {"12", "00", "PM"}, {11, "30"}, {12, "00"}, true},
        {{"12", "30", "PM"}, {"11", "30", "PM"}, {12, "30"}, {23, "30"}, true},
        {{"9", "00", "AM"}, {"12", "30", "AM"}, {9, "00"}, {0, "30"}, false},   // ends before it starts
        {{"5", "30", "PM"}, {"5", "00", "PM"}, {17, "30"}, {17, "00"}, false},  // the same hour, earlier minutes
        {{"12", "30", "AM"}, {"12", "30", "AM"}, {0, "30"}, {0, "30"}, false},  // no time at all
        {{"3", "00", "PM"}, {"3", "00", "PM"}, {15, "00"}, {15, "00"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.desde[0]) + ":" + c.desde[1] + c.desde[2] + " - " + c.hasta[0] + ":" + c.hasta[1] + c.hasta[2]);
        const Hora24 inicio = controlBotones::horaInicio(c.desde[0], c.desde[1], c.desde[2]);
        const Hora24 fin = controlBotones::horaFin(c.hasta[0], c.hasta[1], c.hasta[2]);
        EXPECT_EQ(inicio, c.inicio);
        EXPECT_EQ(fin, c.fin);
        EXPECT_EQ(controlBotones::horarioValido(inicio, fin), c.valido);
    }
}

// The start is the nearest half hour, with minutes 15 and 45 falling back: 9:15 gives 9:00, 9:16
// gives 9:30, 9:45 still gives 9:30, and 12:46 moves on to 1:00 PM. Crossing noon or midnight also
// flips the half of the day, as 11:50 and 23:50 show.
TEST(HorariosEmergencia, TheStartFromTheClock) {
    struct Case {
        int hour, minute;
        Hora inicio;
        const char* texto;
    };
    const Case cases[] = {
        {9, 15, {9, 0, "AM"}, "09:00 AM"},    {9, 16, {9, 30, "AM"}, "09:30 AM"},   {9, 45, {9, 30, "AM"}, "09:30 AM"},
        {0, 5, {12, 0, "AM"}, "12:00 AM"},    {12, 40, {12, 30, "PM"}, "12:30 PM"}, {9, 50, {10, 0, "AM"}, "10:00 AM"},
        {11, 50, {12, 0, "PM"}, "12:00 PM"},  {23, 50, {12, 0, "AM"}, "12:00 AM"},  {12, 46, {1, 0, "PM"}, "01:00 PM"},
        {21, 59, {10, 0, "PM"}, "10:00 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        motor::DateTime ahora;
        ahora.hour = c.hour;
        ahora.minute = c.minute;
        const Hora h = modificar_horarios::inicioDesdeReloj(ahora);
        EXPECT_EQ(h, c.inicio);
        EXPECT_EQ(modificar_horarios::textoReloj(h), c.texto);
    }
    // A chosen time is written without the leading zero that textoReloj puts before the 9; the
    // activation record below carries both forms.
    EXPECT_EQ(modificar_horarios::textoElegido({9, 0, "AM"}), "9:00 AM");
    EXPECT_EQ(modificar_horarios::textoElegido({12, 30, "PM"}), "12:30 PM");
}

// An end that is not later than the start belongs to the next day, so 24 hours are added: 9:30 PM
// to 7:30 AM is 7.5 - 21.5 + 24 = 10. Equal times therefore last 24 hours, not 0.
TEST(HorariosEmergencia, DurationOverMidnightAndTheTenHourLimit) {
    struct Case {
        Hora inicio, fin;
        double horas;
        const char* texto;
    };
    const Case cases[] = {
        {{9, 0, "AM"}, {9, 30, "AM"}, 0.5, "0.5h"},  {{9, 30, "AM"}, {9, 0, "AM"}, 23.5, "23.5h"},
        {{1, 0, "AM"}, {3, 0, "PM"}, 14, "14h"},     {{10, 30, "AM"}, {8, 30, "PM"}, 10, "10h"},
        {{9, 30, "PM"}, {7, 30, "AM"}, 10, "10h"},   {{8, 0, "PM"}, {6, 30, "AM"}, 10.5, "10.5h"},
        {{9, 0, "PM"}, {12, 0, "AM"}, 3, "3h"},      {{9, 0, "AM"}, {12, 0, "PM"}, 3, "3h"},
        {{12, 30, "PM"}, {1, 0, "AM"}, 12.5, "12.5h"}, {{4, 0, "PM"}, {4, 0, "PM"}, 24, "24h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(modificar_horarios::textoElegido(c.inicio) + " - " + modificar_horarios::textoElegido(c.fin));
        const double h = modificar_horarios::duracion(c.inicio, c.fin);
        EXPECT_DOUBLE_EQ(h, c.horas);
        // Whole durations lose their decimals, 14 giving 14h, while halves keep one.
        EXPECT_EQ(modificar_horarios::textoDuracion(h), c.texto);
    }
}

class HorariosRegistros : public obrix_test::EngineTest {
protected:
    // The base SetUp is not called, because the engine has to start with a date of its own and a
    // clock that moves only when told to.
    void SetUp() override {
        motor::StartOptions o;
        o.profile = "phone";
        o.manualClock = true;
        o.hasStartTime = true;
        // Started just before midnight: the record keeps the start's date and time.
        motor::clock::parseDateTime("2026-02-28T23:50:07", o.startTime);
        motor::start(o);
        // Half an hour later it is 00:20:07 on 1 March, so a record built from the current time
        // would show another day.
        motor::clock::advance(30 * 60 * 1000);
        // The availability record takes its person code from this global; the activation record
        // gets one inside the Activacion.
        menu_trab_prin::codigo_rol_persona = "201";
    }
};

// The whole body is compared as one string, which pins the order of the fields and their encoding
// as well: spaces go out as + and colons unchanged.
TEST_F(HorariosRegistros, TheActivationRecordAsItGoesOut) {
    struct Case {
        modificar_horarios::Activacion a;
        std::string cuerpo;
    };
    // Day, month and seconds are not padded, so 23:50:07 is sent as 23:50:7.
    const std::string inicio =
        "QUERY=INSERT_DISPONIBILIDAD&codigo_vidizuv=201&tipo_servicio=1&fecha_colocacion=28-2-2026&hora_colocacion=23:50:7"
        "&fecha_disponibilidad=28-2-2026";
    // The hours drop an empty decimal part, 10 against 2.5, and an empty price goes out as 0.
    const Case cases[] = {
        {{"201", "09:30 PM", "7:30 AM", 10, "18000"},
         inicio + "&hora_disponibilidad=09:30+PM&cantidad_horas=10&localidad=5&valor_persona=18000"
                  "&activacion_notificacion=1&c_estado=A&zona_horario=GTM-5&fecha_final_necesidad=28-2-2026"
                  "&hora_final_necesidad=7:30+AM"},
        {{"201", "12:00 AM", "2:30 AM", 2.5, ""},
         inicio + "&hora_disponibilidad=12:00+AM&cantidad_horas=2.5&localidad=5&valor_persona=0"
                  "&activacion_notificacion=1&c_estado=A&zona_horario=GTM-5&fecha_final_necesidad=28-2-2026"
                  "&hora_final_necesidad=2:30+AM"},
    };
    for (const Case& c : cases) {
        const auto p = modificar_horarios::registroActivacion(c.a);
        EXPECT_EQ(PeticionServidor::cuerpo(p), c.cuerpo);
        EXPECT_EQ(p.script, "/ingresarDatos.php");
    }
}

// The days keep their stored order, 2 March before 27 February, and tam carries the count given in
// dias. The hour is joined to the minute text unpadded, so 0 and "00" give 0:00, and the price
// keeps its $ sign.
TEST_F(HorariosRegistros, TheAvailabilityRecordCarriesTheDaysAsStored) {
    calendario_bd::Dias dias{{{2, 3, 2026, 2}, {27, 2, 2026, 2}}, 2};
    const auto p = controlHorarios::horarioDisponibilidad("DisponibilidadVidizuv/ingresarHorarioSemanal", dias, 0, "00",
                                                          23, "59", "$18000");
    ASSERT_EQ(p.campos.size(), 5u);
    EXPECT_EQ(p.campos[0].valor, "201");
    EXPECT_EQ(p.campos[1].valor,
              R"({"dias":[{"day":2,"month":3,"year":2026,"tipo":2},{"day":27,"month":2,"year":2026,"tipo":2}],"tam":2})");
    EXPECT_EQ(p.campos[2].valor, "0:00");
    EXPECT_EQ(p.campos[3].valor, "23:59");
    EXPECT_EQ(p.campos[4].valor, "$18000");
    EXPECT_EQ(p.estilo, PeticionServidor::Estilo::Message);
}

}  // namespace
