#pragma once
// The calendar's day-selection store: the SQLite file "Calendario.db" in the documents folder,
// apart from the app's local store, with the one table dia_seleccionado (day, month, year, tipo;
// tipo 1 a day picked on the month grid, 2 on the week strip). No key: a day picked twice is
// stored twice. Each operation opens the file, runs one statement with its values bound, and
// closes it again. Failures are not reported: a missing table is made again by the next calendar
// drawn, and a reader then answers no rows.
#include <string>
#include <vector>

#include "motor/codec/json.h"

namespace calendario_bd {

struct Dia {
    int day = 0;
    int month = 0;
    int year = 0;
    int tipo = 0;
    bool operator==(const Dia&) const = default;
};

// The days record: the rows of one kind in storage order, and their number.
struct Dias {
    std::vector<Dia> dias;
    int tam = 0;
};

void crear_tabla_seleccionado();
void insertar_dia_seleccionado(int day, int month, int year, int tipo);
void eliminar_dia_seleccionado(int day, int month, int year, int tipo);
void eliminar_todos_dias();
void eliminar_tabla_seleccionado();
Dias ver_dias_seleccionados(int tipo);
// The last matching row, or a record of zeros when none matches.
Dia ver_dia_seleccionado(int day, int month, int year, int tipo);

// The record as the server takes it: {"dias": [{"day", "month", "year", "tipo"}, ...], "tam": n}.
motor::Json comoJson(const Dias& dias);

// Whether the table exists (tests).
bool tablaExiste();

}  // namespace calendario_bd
