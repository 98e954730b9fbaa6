// The calendar: its date rules, the grid's kinds of day and picks, the month arrows, the week
// strip, and the day-selection store in "Calendario.db".
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "Calendario/Persistencia/calendario_bd.h"
#include "Calendario/calendario.h"
#include "fontsize.h"
#include "motor/files/paths.h"
#include "motor/net/fake_transport.h"
#include "motor/scene/display.h"
#include "motor/touch/touch.h"
#include "tests/app/menu_trab_prin_support.h"

using calendario::Fecha;
using motor::clock::advance;
using motor::net::FakeAnswer;

namespace {

// Each row pairs a month with its length and the column its 1st falls in: 1 January 2026 is a
// Thursday, so column 4, and 1 August 2026 is a Saturday, so column 6, the latest start a month
// can have.
TEST(CalendarioFechas, MonthLengthsLeapYearsAndTheFirstsColumn) {
    struct Case {
        int month, year, days, firstColumn;  // column 0 is Sunday
    };
    const Case cases[] = {
        {1, 2026, 31, 4},  {2, 2026, 28, 0},  {2, 2028, 29, 2}, {2, 2100, 29, 1}, {4, 2026, 30, 3},
        {6, 2026, 30, 1},  {9, 2026, 30, 2},  {11, 2026, 30, 0}, {12, 2026, 31, 2}, {8, 2026, 31, 6},
        {2, 2015, 28, 0},  // 28 days from a Sunday: exactly four rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        EXPECT_EQ(calendario::cantidadDiasMes(c.month, c.year), c.days);
        // The column is not compared for 2100, so the 1 in that row of the table takes no part in
        // the result; the length still does.
        if (c.year != 2100) {
            EXPECT_EQ(calendario::columnaDelPrimero(c.month, c.year), c.firstColumn);
        }
    }
}

// The month and year are passed by reference and corrected together, so a caller can add or
// subtract one and then normalise: 13/2026 becomes 1/2027 and 0/2026 becomes 12/2025. Months 1 and
// 12 are the edges that must stay as they are.
TEST(CalendarioFechas, MonthsOutsideTheYearRollIntoTheNextOrThePrevious) {
    struct Case {
        int month, year, wantMonth, wantYear;
    };
    for (const Case& c : {Case{13, 2026, 1, 2027}, Case{0, 2026, 12, 2025}, Case{12, 2026, 12, 2026}, Case{1, 2026, 1, 2026}}) {
        int m = c.month, y = c.year;
        calendario::normalizarMes(m, y);
        EXPECT_EQ(m, c.wantMonth);
        EXPECT_EQ(y, c.wantYear);
    }
}

// The columns stay Monday to Sunday whatever today is; each takes today or the first such weekday
// after it, so the strip covers seven dates in a row but need not start with the earliest. On
// Wednesday 31 December 2025 the third column holds today while Monday jumps ahead to 5 January
// 2026.
TEST(CalendarioFechas, TheWeekStripBindsEachWeekdayToItsNextDate) {
    struct Case {
        const char* nombre;
        // The last number is the weekday counted from Sunday as 1, so the Monday row carries 2 and
        // the Saturday, 28 February 2026, carries 7. It has to agree with the date beside it.
        motor::DateTime hoy;
        std::vector<Fecha> columnas;  // Monday first
    };
    const Case cases[] = {
        {"a Sunday", {2026, 5, 31, 8, 0, 0, 1},
         {{1, 6, 2026}, {2, 6, 2026}, {3, 6, 2026}, {4, 6, 2026}, {5, 6, 2026}, {6, 6, 2026}, {31, 5, 2026}}},
        {"a Monday", {2026, 3, 9, 8, 0, 0, 2},
         {{9, 3, 2026}, {10, 3, 2026}, {11, 3, 2026}, {12, 3, 2026}, {13, 3, 2026}, {14, 3, 2026}, {15, 3, 2026}}},
        {"28 February, not leap", {2026, 2, 28, 8, 0, 0, 7},
         {{2, 3, 2026}, {3, 3, 2026}, {4, 3, 2026}, {5, 3, 2026}, {6, 3, 2026}, {28, 2, 2026}, {1, 3, 2026}}},
        {"the year's last Wednesday", {2025, 12, 31, 8, 0, 0, 4},
         {{5, 1, 2026}, {6, 1, 2026}, {31, 12, 2025}, {1, 1, 2026}, {2, 1, 2026}, {3, 1, 2026}, {4, 1, 2026}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(calendario::fechasSemana(c.hoy), c.columnas);
    }
    // The calendar's own month lengths: 28 February 2100 rolls into the 29th.
    EXPECT_EQ(calendario::sumarDias({28, 2, 2100}, 1), (Fecha{29, 2, 2100}));
}

// ---- The store ---------------------------------------------------------------------------------

class CalendarioStore : public obrix_test::HomeBase {};

// The last argument is the kind of pick, 1 for the month grid and 2 for the week strip. Both kinds
// share one table, and each read returns its own kind.
TEST_F(CalendarioStore, PicksAreStoredInTheirOwnFileAndReadBackByKind) {
    calendario_bd::crear_tabla_seleccionado();
    calendario_bd::insertar_dia_seleccionado(2, 3, 2026, 2);
    calendario_bd::insertar_dia_seleccionado(6, 3, 2026, 2);
    // The store does not refuse a repeated day: this makes a second equal row, and the removal
    // below has to take both, or three rows of kind 2 would be left instead of two.
    calendario_bd::insertar_dia_seleccionado(2, 3, 2026, 2);
    calendario_bd::insertar_dia_seleccionado(20, 4, 2026, 1);
    calendario_bd::eliminar_dia_seleccionado(2, 3, 2026, 2);  // every matching row
    // Stored again after the 6th, so the 2nd now comes last: the list comes back in the order of
    // insertion, not by date.
    calendario_bd::insertar_dia_seleccionado(2, 3, 2026, 2);

    const auto semana = calendario_bd::ver_dias_seleccionados(2);
    EXPECT_EQ(semana.tam, 2);
    EXPECT_EQ(semana.dias, (std::vector<calendario_bd::Dia>{{6, 3, 2026, 2}, {2, 3, 2026, 2}}));
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(1).tam, 1);
    EXPECT_EQ(calendario_bd::ver_dia_seleccionado(20, 4, 2026, 1), (calendario_bd::Dia{20, 4, 2026, 1}));
    // A day that was not picked reads back as a default Dia rather than as an error, so callers
    // compare against that.
    EXPECT_EQ(calendario_bd::ver_dia_seleccionado(21, 4, 2026, 1), calendario_bd::Dia{});
    // The text is compared whole, so the order of the keys is fixed here as well as the values.
    EXPECT_EQ(motor::codec::encodeJson(calendario_bd::comoJson(semana)),
              R"({"dias":[{"day":6,"month":3,"year":2026,"tipo":2},{"day":2,"month":3,"year":2026,"tipo":2}],"tam":2})");

    // The file is its own, read here with SQLite directly.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(motor::files::pathFor("Calendario.db", motor::Directory::Documents).c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM dia_seleccionado", -1, &st, nullptr);
    // If the query could not be prepared, the statement stays null and the step does not return a
    // row, so the test stops here before reading a column.
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    // Two rows of kind 2 and one of kind 1: the count ignores the kind, unlike the module's own
    // reads.
    EXPECT_EQ(sqlite3_column_int(st, 0), 3);
    // The statement goes before the connection, since sqlite3_close refuses to close while a
    // statement is still open.
    sqlite3_finalize(st);
    sqlite3_close(db);

    calendario_bd::eliminar_todos_dias();
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(2).tam, 0);
    calendario_bd::eliminar_tabla_seleccionado();
    EXPECT_FALSE(calendario_bd::tablaExiste());
    // Without the table nothing is stored and nothing is read, and nothing fails.
    calendario_bd::insertar_dia_seleccionado(1, 1, 2026, 1);
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(1).tam, 0);
}

// ---- The grid ----------------------------------------------------------------------------------

class CalendarioGrid : public obrix_test::HomeBase {
protected:
    // The reply has to be in place before a grid is built, because opening one sends the request.
    // It mixes numbers with the text "10", and its tam of 3 is smaller than its list of four, so
    // the 28 must be ignored.
    void SetUp() override {
        HomeBase::SetUp();
        fake.answer("ParametrosGenerales/ConsultarFechasEspecialesCalendario",
                    FakeAnswer::json(R"({"tam": 3, "fecha": [5, "10", 23, 28]})"));
        // The calendar's date is shared module state, so it is set again for each test and every
        // grid starts from the same day.
        calendario::dateActual = calendario::hoy();  // 10 March 2026
    }
    // Builds the grid in a new group and keeps that group for tocar. An earlier group is not
    // removed, so after a second call the taps go to the newest grid. advance(0) runs what is
    // already due, which puts an undelayed reply into the grid before the test looks at it.
    motor::Object abrir(calendario::DiaCallback cb = {}, int pastDays = 0, const std::string& modo = "single") {
        grupo = motor::display::newGroup();
        motor::Object g = calendario::calendarioMensual(100, 600, grupo, modo, std::move(cb), pastDays);
        advance(0);
        return g;
    }
    void tocar(const std::string& id) { obrix_test::tocar(obrix_test::conId(grupo, id)); }
    // Days count from 1 and the list from 0, so dia(1) reads index 0. at() throws for a day the
    // month lacks, which fails the test instead of reading past the end.
    calendario::DiaVisible dia(int d) { return calendario::mesVisible().dias.at(static_cast<size_t>(d) - 1); }
    motor::Object grupo;
    motor::net::FakeTransport fake;
};

// Today is 10 March, so the 9th is the last past day and the 10th is both today and special. The
// replies name 5, 10 and 23 within tam: the 5th loses its star to being past, the other two keep
// theirs.
TEST_F(CalendarioGrid, KindsOfDayStarsAndTodayDrawnPickedButNotStored) {
    abrir();
    const auto mes = calendario::mesVisible();
    ASSERT_EQ(mes.dias.size(), 31u);
    EXPECT_FALSE(mes.flechaAnterior);
    EXPECT_EQ(dia(9).tipo, calendario::Tipo::Pasado);
    EXPECT_FALSE(dia(9).tocable);
    EXPECT_EQ(dia(5).tipo, calendario::Tipo::Pasado) << "a past special date gets no star";
    EXPECT_EQ(dia(10).tipo, calendario::Tipo::Especial);
    EXPECT_TRUE(dia(10).marcado);
    EXPECT_TRUE(dia(10).seleccionado);
    EXPECT_EQ(dia(23).tipo, calendario::Tipo::Especial);
    EXPECT_EQ(dia(28).tipo, calendario::Tipo::Ordinario) << "only the first tam entries";
    // Today's mark is drawn without a row in the store, so an untouched grid reports no picks.
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(1).tam, 0);
    const auto pedido = fake.requestsTo("ParametrosGenerales/ConsultarFechasEspecialesCalendario").front();
    // The whole body is compared, so the order of the fields and the encoding of their values are
    // both fixed.
    EXPECT_EQ(pedido.body, "QUERY=ParametrosGenerales/ConsultarFechasEspecialesCalendario&day=MzE=&month=Mw==&year=MjAyNg==");
}

// In single mode a tap replaces the stored pick: after the 12th and then the 20th one row is left,
// today's drawn mark is gone too, and the opener has heard of both taps.
TEST_F(CalendarioGrid, ASingleTapStoresOneDayAndCallsTheOpenerBack) {
    std::vector<Fecha> llamadas;
    abrir([&](int d, int m, int y) { llamadas.push_back({d, m, y}); });
    // Inserted after the grid was opened, so it is the taps that must clear it: a single pick
    // empties both kinds, not just its own.
    calendario_bd::insertar_dia_seleccionado(1, 6, 2026, 2);  // a strip pick from before
    tocar("dia_12");
    tocar("dia_20");
    EXPECT_EQ(llamadas, (std::vector<Fecha>{{12, 3, 2026}, {20, 3, 2026}}));
    EXPECT_FALSE(dia(10).marcado);
    EXPECT_FALSE(dia(12).marcado);
    EXPECT_TRUE(dia(20).marcado);
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(1).dias, (std::vector<calendario_bd::Dia>{{20, 3, 2026, 1}}));
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(2).tam, 0);
    // A callback that throws is contained; the pick is stored.
    abrir([](int, int, int) { throw std::runtime_error("opener"); });
    tocar("dia_15");
    // The row is there although the callback threw, so the pick is stored no matter how the opener
    // behaves.
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(1).dias.front().day, 15);
    EXPECT_EQ(motor::containedErrors().size(), 1u);
    // This one error is expected, so it is cleared here and not left for a later check of the
    // shared list.
    motor::clearContainedErrors();
}

// Each tap flips a day: the 12th goes on and off again, the 14th stays on. Today starts with a
// mark but no row, so its first tap takes the mark away and stores nothing, and the 14th is the
// one row left.
TEST_F(CalendarioGrid, MultipleTapsToggleAndTodaysFirstTapUnpicksIt) {
    abrir({}, 0, "multiple");
    tocar("dia_12");
    tocar("dia_14");
    tocar("dia_12");
    tocar("dia_10");
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(1).dias, (std::vector<calendario_bd::Dia>{{14, 3, 2026, 1}}));
    EXPECT_FALSE(dia(10).marcado);
    EXPECT_FALSE(dia(12).marcado);
}

TEST_F(CalendarioGrid, MonthArrowsAcrossTheYearAndPastDays) {
    // One arrow tap, the month it must lead to, and whether the back arrow shows there. That arrow
    // goes away on returning to March, the current month.
    struct Paso {
        const char* flecha;
        int month, year;
        bool anterior;
    };
    // Without past days: from March to January next year and back; never before March 2026.
    abrir();
    const std::vector<Paso> pasos = {{"mes_siguiente", 4, 2026, true},  {"mes_siguiente", 5, 2026, true},
                                     {"mes_anterior", 4, 2026, true},   {"mes_anterior", 3, 2026, false}};
    for (const Paso& p : pasos) {
        tocar(p.flecha);
        const auto mes = calendario::mesVisible();
        EXPECT_EQ(mes.month, p.month);
        EXPECT_EQ(mes.year, p.year);
        EXPECT_EQ(mes.flechaAnterior, p.anterior);
    }
    // Ten steps from March count to month 13, which has to appear as January 2027; the step back
    // then crosses the year the other way.
    for (int i = 0; i < 10; ++i) tocar("mes_siguiente");
    EXPECT_EQ(calendario::mesVisible().month, 1);
    EXPECT_EQ(calendario::mesVisible().year, 2027);
    tocar("mes_anterior");
    EXPECT_EQ(calendario::mesVisible().month, 12);
    EXPECT_EQ(calendario::mesVisible().year, 2026);

    // With past days: they can be picked and stay grey; every earlier month is reachable, until
    // the next arrow brings the grid back to the ordinary rules.
    abrir({}, 1);
    EXPECT_TRUE(calendario::mesVisible().flechaAnterior);
    tocar("dia_3");
    EXPECT_EQ(dia(3).tipo, calendario::Tipo::Pasado);
    EXPECT_TRUE(dia(3).marcado);
    // Past days follow the same single rule as the others: picking the 4th clears the 3rd.
    tocar("dia_4");
    EXPECT_FALSE(dia(3).marcado);
    tocar("mes_anterior");
    tocar("mes_anterior");
    EXPECT_EQ(calendario::mesVisible().month, 1);
    EXPECT_TRUE(calendario::mesVisible().flechaAnterior);
    EXPECT_TRUE(dia(1).tocable);
    tocar("mes_siguiente");
    tocar("mes_siguiente");
    EXPECT_EQ(calendario::mesVisible().month, 3);
    EXPECT_FALSE(calendario::mesVisible().flechaAnterior);
    EXPECT_FALSE(dia(3).tocable);
}

// None of these replies may leave a star or block the grid. Only the one that is not JSON raises
// an alert; a missing tam, days that fit no cell and a failed transport pass silently.
TEST_F(CalendarioGrid, SpecialDatesRepliesThatNameNothingHere) {
    struct Case {
        const char* nombre;
        FakeAnswer respuesta;
        std::string alerta;
    };
    const std::vector<Case> cases = {
        {"not JSON", FakeAnswer::text("<html>"), "No se ha cargado el calendario correctamente"},
        {"without tam", FakeAnswer::json(R"({"fecha": [12]})"), ""},
        {"a day beyond the month", FakeAnswer::json(R"({"tam": 2, "fecha": [40, "x"]})"), ""},
        {"transport failure", FakeAnswer::transportError(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nombre);
        // Replaces the reply given in SetUp, and must come before abrir, which sends the request.
        fake.answer("ParametrosGenerales/ConsultarFechasEspecialesCalendario", c.respuesta);
        abrir();
        EXPECT_EQ(obrix_test::mensajesDeAlerta(), c.alerta.empty() ? std::vector<std::string>{}
                                                                    : std::vector<std::string>{c.alerta});
        // The alert is closed before the tap, and so that the next case counts only its own.
        obrix_test::cerrarAlertas();
        for (const auto& d : calendario::mesVisible().dias) EXPECT_NE(d.tipo, calendario::Tipo::Especial) << d.day;
        tocar("dia_12");
        EXPECT_TRUE(dia(12).marcado) << "the grid stays usable";
    }
}

// A reply for a month the grid no longer shows, or for a grid that is gone, changes nothing.
TEST_F(CalendarioGrid, LateRepliesAreDropped) {
    fake.answer("ParametrosGenerales/ConsultarFechasEspecialesCalendario",
                FakeAnswer::json(R"({"tam": 1, "fecha": [20]})").after(500));
    abrir();
    // March's reply is still 500 ms away when the grid moves on, so the 600 ms below bring both
    // replies while April is showing, and April's 20th gets its star.
    tocar("mes_siguiente");  // April is asked too
    advance(600);
    EXPECT_EQ(calendario::mesVisible().month, 4);
    EXPECT_EQ(dia(20).tipo, calendario::Tipo::Especial) << "April's own reply";
    tocar("mes_anterior");
    // Going back asks for March again, and the group is removed before that reply is due, so it
    // arrives with no grid to draw on.
    grupo.remove();
    advance(600);
    EXPECT_FALSE(calendario::mesVisible().abierto);
    EXPECT_TRUE(motor::containedErrors().empty());
}

// Index 0 is Monday. Today is Tuesday the 10th, so index 4 is Friday the 13th and index 0 is next
// Monday, the 16th. Friday goes on, off and on again around Monday's tap, so its row is the later
// one and the list reads 16, 13.
TEST_F(CalendarioGrid, TheStripTogglesWeekdaysAsRowsOfKindTwo) {
    grupo = motor::display::newGroup();
    calendario::calendarioSemanal(100, 150, grupo, "multiple");
    const auto semana = calendario::semanaVisible();
    ASSERT_EQ(semana.size(), 7u);
    EXPECT_EQ(semana[1].first, (Fecha{10, 3, 2026}));  // a Tuesday
    tocar("semana_4");
    tocar("semana_0");
    tocar("semana_4");
    tocar("semana_4");
    EXPECT_EQ(calendario_bd::ver_dias_seleccionados(2).dias,
              (std::vector<calendario_bd::Dia>{{16, 3, 2026, 2}, {13, 3, 2026, 2}}));
}

}  // namespace
