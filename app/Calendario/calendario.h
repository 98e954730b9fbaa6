#pragma once
// The app's own calendar: the month grid (one day or several picked, month arrows, the server's
// special dates as stars) and the week strip (weekdays picked, each bound to its next date). A
// pick is not handed to the opener: it is written into the day-selection store (calendario_bd),
// and in single mode the grid then calls the opener's day callback. Every opener sets dateActual
// to today first; the grid draws that date picked without storing it.
#include <functional>
#include <string>
#include <vector>

#include "motor/scene/object.h"
#include "motor/time/clock.h"

namespace calendario {

struct Fecha {
    int day = 1;
    int month = 1;
    int year = 2026;
    bool operator==(const Fecha&) const = default;
};

// The date the grid draws picked; openers set it to today.
inline Fecha dateActual;
Fecha hoy();

using DiaCallback = std::function<void(int day, int month, int year)>;

// Draws the current month into a new group inserted into `parent` and returns the group.
// mode "single" or "multiple"; pastDays 1 lets past days be picked and earlier months be shown.
motor::Object calendarioMensual(double posY, double height, motor::Object parent, const std::string& mode,
                                DiaCallback callback = {}, int pastDays = 0);
// Draws the week strip into `parent` ("multiple" is the only mode).
void calendarioSemanal(double posY, double height, motor::Object parent, const std::string& mode);

// ---- Dates -----------------------------------------------------------------------------------
// Days of a month: February has 29 in every year divisible by 4.
int cantidadDiasMes(int month, int year);
// A month outside 1 to 12 rolls into the adjacent year.
void normalizarMes(int& month, int& year);
// Column (0 = Sunday) of the 1st of the month on the grid.
int columnaDelPrimero(int month, int year);
// A date plus whole days, rolling over by the month lengths above.
Fecha sumarDias(Fecha f, int dias);
// The week strip's dates, Monday first: each column's next date on its weekday, today included.
std::vector<Fecha> fechasSemana(const motor::DateTime& hoy);

// ---- What a grid shows (tests, automation) ---------------------------------------------------
enum class Tipo { Ordinario, Pasado, Especial };
struct DiaVisible {
    int day = 0;
    Tipo tipo = Tipo::Ordinario;
    bool tocable = false;
    bool seleccionado = false;
    bool marcado = false;
};
struct MesVisible {
    bool abierto = false;
    int month = 0;
    int year = 0;
    bool flechaAnterior = false;
    std::vector<DiaVisible> dias;
};
// The grid on screen (the one drawn last while it is alive).
MesVisible mesVisible();
// The strip's columns' dates and picks (empty when no strip is alive).
std::vector<std::pair<Fecha, bool>> semanaVisible();

}  // namespace calendario
