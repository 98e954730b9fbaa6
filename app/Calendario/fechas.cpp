// The calendar's date rules.
#include "Calendario/calendario.h"

namespace calendario {

Fecha hoy() {
    const motor::DateTime d = motor::clock::now();
    return {d.day, d.month, d.year};
}

int cantidadDiasMes(int month, int year) {
    switch (month) {
        case 2: return year % 4 == 0 ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11: return 30;
        default: return 31;
    }
}

void normalizarMes(int& month, int& year) { motor::date::normalizeMonth(year, month); }

// The engine's weekday starts at 1 for Sunday, so one is taken off: a month starting on a
// Wednesday (4) begins in column 3.
int columnaDelPrimero(int month, int year) { return motor::date::weekday(year, month, 1) - 1; }

Fecha sumarDias(Fecha f, int dias) {
    // Going day by day meets each month end: 31 December 2026 plus 1 becomes 1 of month 13, then 1
    // January 2027. Zero or a negative `dias` returns the date unchanged.
    for (int i = 0; i < dias; ++i) {
        if (++f.day > cantidadDiasMes(f.month, f.year)) {
            f.day = 1;
            ++f.month;
            normalizarMes(f.month, f.year);
        }
    }
    return f;
}

std::vector<Fecha> fechasSemana(const motor::DateTime& ahora) {
    const Fecha hoy{ahora.day, ahora.month, ahora.year};
    // Monday-first columns: Monday is 0, Sunday 6.
    const int columnaHoy = (ahora.weekday + 5) % 7;
    std::vector<Fecha> columnas(7);
    // Adding 7 keeps the offset within 0 to 6: on a Wednesday (columnaHoy 2) Monday is 5 days
    // ahead and Wednesday 0.
    for (int c = 0; c < 7; ++c) columnas[static_cast<size_t>(c)] = sumarDias(hoy, (c - columnaHoy + 7) % 7);
    return columnas;
}

}  // namespace calendario
