#pragma once
// The calendar's own state: a grid's shown month and cells, a strip's columns. Listeners hold
// them through weak handles, so a touch or reply that reaches a calendar its opener removed does
// nothing.
#include <memory>
#include <string>
#include <vector>

#include "Calendario/calendario.h"
#include "motor/scene/object.h"

namespace calendario::detalle {

struct Celda {
    int dia = 0;
    Tipo tipo = Tipo::Ordinario;
    bool seleccionado = false;
    double x = 0;
    double y = 0;
    motor::Object numero;
    motor::Object area;  // null for a past day that cannot be picked
    motor::Object marca;
};

struct Mensual {
    motor::Object grupo;  // what the opener was given
    motor::Object fondo;
    motor::Object dias;   // rebuilt at every month change
    int month = 0;
    int year = 0;
    std::string modo;
    DiaCallback callback;
    int pastDays = 0;
    double posY = 0;
    double alto = 0;
    unsigned dibujo = 0;  // which drawing of a month is shown: a late reply names an older one
    bool flechaAnterior = false;
    std::vector<Celda> celdas;
    bool vivo() const { return grupo.alive(); }
    bool grupoVivo() const { return vivo(); }
};

struct Columna {
    Fecha fecha;
    double x = 0;  // the touch area's centre
    double y = 0;
    bool seleccionado = false;
    motor::Object area;
    motor::Object marca;
};

struct Semanal {
    motor::Object dias;
    std::vector<Columna> columnas;
    bool grupoVivo() const { return dias.alive(); }
};

// Draws (or redraws) a month of the grid.
void dibujarMes(const std::shared_ptr<Mensual>& m, int month, int year, int pastDays);
// The number's colour for its kind, or white over a mark.
void colorear(const Celda& c);
// Draws a day's picked mark under its number.
void marcar(Mensual& m, Celda& c);
void marcarColumna(Semanal& s, Columna& c);

}  // namespace calendario::detalle
