#pragma once
// The calendar's tap handlers: a grid day, a strip column, the month arrows. Each is a factory
// of the touch listener of one touch area, holding its calendar weakly.
#include <memory>

#include "Calendario/estado.h"
#include "motor/scene/object.h"

namespace controlBotonesCalendario {

motor::TouchListener selecDay(std::weak_ptr<calendario::detalle::Mensual> m, int dia);
motor::TouchListener selecDaySemana(std::weak_ptr<calendario::detalle::Semanal> s, int columna);
// paso +1 for the next month, -1 for the previous one.
motor::TouchListener imprimirmes(std::weak_ptr<calendario::detalle::Mensual> m, int paso);

}  // namespace controlBotonesCalendario
